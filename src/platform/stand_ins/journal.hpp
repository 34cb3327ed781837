#pragma once

#include <string>
#include <vector>

#include "platform/adverts.hpp"
#include "platform/host.hpp"

namespace platform {

/// What the game has asked of the stand-ins, oldest first. Only the driver keeps one.
struct Journal {
    struct Notice {
        std::string title;
        std::string content;
        int secondsFromNow = 0;
    };

    std::vector<std::string> toasts;
    std::vector<std::string> alerts;        ///< their texts
    std::vector<std::string> exitWarnings;  ///< their texts
    std::vector<std::string> links;
    std::vector<Purchase> purchases;
    std::vector<Notice> notices;
    std::vector<AdvertRequest> adverts;
    int ratings = 0;
};

}  // namespace platform
