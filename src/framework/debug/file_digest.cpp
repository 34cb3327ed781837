/*
 * Reads a whole file into memory, hashes it with MD5 and spells out the digest bytes in
 * hexadecimal.
 */
#include "framework/debug/file_digest.hpp"

#include <fmt/core.h>

#include "framework/services/encoding.hpp"
#include "platform/file_utils.hpp"

std::string FileMD5Helper::GenerateFileMD5Upper(const std::string& path) {
    const std::optional<std::string> bytes = FileUtils::read(path);
    return bytes ? byteArrayToString(md5(*bytes)) : "";
}

std::string FileMD5Helper::byteArrayToString(std::string_view bytes) {
    std::string digits;
    // Unsigned, so that bytes above 127 do not turn negative; the padding makes byte 10 "0A".
    for (const unsigned char byte : bytes) digits += fmt::format("{:02X}", byte);
    return digits;
}
