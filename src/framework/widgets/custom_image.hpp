#pragma once

#include "engine/ui/image.hpp"
#include "framework/data/enums.hpp"

/// An image that has a picture for each language.
class CustomImage : public Image {
public:
    using Image::Image;

    bool m_isLocationSprite = false;
    /// The picture of one language. Every occurrence of that language's code in it stands for the game's language.
    std::string m_defaultImgpath;
    qzt::res_Location m_defaultanguage = qzt::res_Location_none;

    void cheackLocationSprite();

    void onCreate() override { cheackLocationSprite(); }
};
