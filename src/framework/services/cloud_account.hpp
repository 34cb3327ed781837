#pragma once

#include <string>

#include "framework/services/http_utils.hpp"

/// The digest under which the cloud knows the current account. All guests share one.
std::string cloudAccountKey();

/// The keys that name the current account in an upload or a download.
HttpUtils::Query cloudQuery();
