#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written at once.
struct FileUtils {
    /// Nothing when the file is missing or cannot be read.
    static std::optional<std::string> read(const std::string& path);
    /// Nothing when the file is missing. Throws std::system_error when it is there and cannot be read.
    static std::optional<std::string> readIfPresent(const std::string& path);

    /// Writes beside the file, syncs and renames, so that the path holds either the old bytes or the new ones
    /// whenever the process dies. The folder must exist. Throws std::system_error.
    static void CreateFileWithBinary(const std::string& path, std::string_view bytes);
};
