#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file longer than its reader allows. Nothing of it has been read.
struct FileTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whole files, read and written at once.
struct FileUtils {
    static constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

    /// Nothing when the file is missing or cannot be read.
    static std::optional<std::string> read(const std::string& path);
    /// Nothing when there is nothing at the path. Throws std::system_error when something is there and cannot be read,
    /// a link to nowhere included, and FileTooLarge when it holds more than `limit` bytes.
    static std::optional<std::string> readIfPresent(const std::string& path, std::size_t limit = unlimited);

    /// Writes beside the file, syncs and renames, so that the path holds either the old bytes or the new ones
    /// whenever the process dies. Whatever is in the way of that draft is removed, and a link there is never followed.
    /// The folder must exist. Throws std::system_error, and then no draft is left.
    static void CreateFileWithBinary(const std::string& path, std::string_view bytes);
    /// Where CreateFileWithBinary writes its draft.
    static std::string draftOf(const std::string& path) { return path + ".new"; }
    /// Removes a draft that a write cut short left behind, unless it is a folder with something in it.
    static void removeDraft(const std::string& path);

    /// Gives the file `from` the name `to` as well, which must be free, and copies it where the file system cannot.
    /// Throws std::system_error.
    static void duplicate(const std::string& from, const std::string& to);
    /// Keeps a second name for a damaged file, `path.damaged`, or failing that `path.damaged-2` and so on, which no
    /// later one takes. Returns that name. Throws std::system_error.
    static std::string keepDamaged(const std::string& path);
};
