#pragma once

#include <string>
#include <string_view>

#include "framework/profile/save_streams.hpp"
#include "framework/profile/saved_profile.hpp"

/// A save that has been read whole, brought up to date and checked.
struct LoadedSave {
    SavedProfile profile;
    DateTime writtenAt;
};

/// The bytes of the save file.
std::string writeSave(SavedProfile profile, DateTime now);

/// Reads a save file, fills in what an older version lacks and starts a new day if one has come. Throws SaveError.
LoadedSave readSave(std::string_view bytes, const Tables& tables, DateTime now);

/// What travels to and from the cloud: the length of a save file, then the file.
std::string cloudBody(const std::string& saveBytes);

/// What the `local` profile would become with a cloud copy applied to it. Throws SaveError.
LoadedSave readCloudCopy(std::string_view body, const SavedProfile& local, const Tables& tables, DateTime now);

/// Throws SaveError when a value that the game uses as an index or a key leads nowhere.
void checkProfile(const SavedProfile& profile, const Tables& tables);
