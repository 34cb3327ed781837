#pragma once

#include <string>
#include <string_view>

/// Fingerprints files.
struct FileMD5Helper {
    /// 32 upper-case hexadecimal digits; empty when the file cannot be read.
    static std::string GenerateFileMD5Upper(const std::string& path);
    static std::string byteArrayToString(std::string_view bytes);
};
