#pragma once

#include "engine/catalogue.hpp"
#include "platform/desktop/page_files.hpp"
#include "platform/font.hpp"

namespace platform {

/// The baked resources of one folder. They outlive every game that is played with them.
struct Assets {
    explicit Assets(const std::string& folder)
        : catalogue(folder), pages(catalogue), font(catalogue.fontFiles("copy_hanzi")) {}

    Catalogue catalogue;
    PageFiles pages;
    Font font;
};

}  // namespace platform
