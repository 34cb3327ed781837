#pragma once

#include <string>
#include <string_view>

/// The 16 bytes of the MD5 digest.
std::string md5(std::string_view bytes);

/// Standard Base64, with padding.
std::string base64(std::string_view bytes);

/// Percent-encodes what could end a query value: `&`, `#`, `%`, spaces, control characters and non-ASCII bytes, and
/// the characters of `also`. By default `+` and `=` stay, as the cloud's account key needs.
std::string encodeQueryValue(std::string_view value, std::string_view also = "");
