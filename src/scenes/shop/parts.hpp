#pragma once

#include <string>

#include "scenes/kit/kit.hpp"
#include "shop/products.hpp"

/// A product that has an offer popup of its own.
struct Pack {
    shopType product;
    offer::Index offer;
    const char* picture;
};
/// In the order of their products.
inline constexpr Pack packs[] = {{SHOP_TYPE_XINCHUSHILIBAO, offer::newChef, "UI/shop/pack_new_chef"},
                                 {SHOP_TYPE_QINGSHUANGLIBAO, offer::holiday, "UI/shop/pack_holiday"},
                                 {SHOP_TYPE_MEISHILIBAO, offer::gourmet, "UI/shop/pack_gourmet"},
                                 {SHOP_TYPE_ZHOUKALIBAO, offer::weeklyCard, "UI/shop/pack_weekly"},
                                 {SHOP_TYPE_SHENGDANJIE, offer::christmas, "UI/shop/pack_christmas"}};

/// A green button "priceBut" whose label is "num".
Node& addPriceButton(Node& parent, ui::ButtonOptions options);
/// A tick and a word, which stand where a button is no longer needed.
Node& addDoneMark(Node& parent, std::string name, TextKey_Idx word, const ui::GroupOptions& box, float fontSize = 22);
/// A counter whose button "add" leads to more of it.
Node& addWallet(Node& parent, std::string name, std::string icon, Vec2 at, float width);
/// The chef in the costume she is wearing.
Node& addDressedChef(Node& parent, std::string clip, Vec2 feet, float scale);
