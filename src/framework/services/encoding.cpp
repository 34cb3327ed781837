/*
 * Prepares bytes for web requests: OpenSSL does the digest and Base64, and a loop over single
 * bytes does the percent-encoding.
 */
#include "framework/services/encoding.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

std::string md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return {digest, digest + size};
}

std::string base64(std::string_view bytes) {
    // Each started group of three bytes takes four characters, and EVP_EncodeBlock adds a zero
    // byte: 16 bytes need 24 + 1. The resize then cuts that zero off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())));
    return text;
}

std::string encodeQueryValue(std::string_view value, std::string_view also) {
    std::string encoded;
    for (const char character : value) {
        // Formatting needs the unsigned value: é, C3 A9 in UTF-8, becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(character);
        const bool isSpecial = byte == '&' || byte == '#' || byte == '%' || also.find(character) != also.npos;
        if (byte <= ' ' || byte > '~' || isSpecial) {
            encoded += fmt::format("%{:02X}", byte);
        } else {
            encoded += character;
        }
    }
    return encoded;
}
