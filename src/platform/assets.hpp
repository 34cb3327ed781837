#pragma once

#include "engine/catalogue.hpp"
#include "platform/font.hpp"

namespace platform {

/// The baked resources of one folder. They outlive every game that is played with them.
struct Assets {
    explicit Assets(const std::string& folder) : catalogue(folder), font(catalogue.fontFiles("copy_hanzi")) {}

    Catalogue catalogue;
    Font font;
};

}  // namespace platform
