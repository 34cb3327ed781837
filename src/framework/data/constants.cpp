/*
 * Turns the numbers of durations, rewards, languages and restaurants into captions, sprite paths
 * and scene names. Nothing is stored here: results depend on the arguments and, for names and
 * captions, on the current language.
 */
#include "framework/data/constants.hpp"

#include <fmt/core.h>

#include <cmath>

std::string qzt::Globle::GetTime(float seconds) {
    // Each part is rounded down first because the format would round 59.7 up to 60. 3725 seconds
    // give 1, 2 and 5, so "01:02:05"; hours may grow beyond two digits.
    const float h = std::floor(seconds / 3600);
    const float m = std::floor(seconds / 60 - h * 60);
    const float s = std::floor(seconds - m * 60 - h * 3600);
    return fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", h, m, s);
}

std::string qzt::Globle::getIconPathByItemType(int kind) {
    if (isBooster(kind)) return incoType::dj + std::to_string(kind);
    // Any kind other than a booster or diamonds gets the coin sprite.
    return kind == DAOJU_RMB ? incoType::rmbIco : incoType::coinIco;
}

std::string languageCode(qzt::res_Location language) {
    switch (language) {
        case qzt::res_Location_en: return "en";
        case qzt::res_Location_cht: return "cht";
        case qzt::res_Location_ch: return "ch";
        case qzt::res_Location_max: return "max";
        default: return "none";
    }
}

std::string djName::booster(int kind) {
    return isBooster(kind) ? localised(english[kind], chinese[kind]) : "";
}

std::string djName::item(int kind) {
    if (kind == DAOJU_COIN) return localised("Coins", "金币");
    if (kind == DAOJU_RMB) return localised("Diamonds", "钻石");
    return booster(kind);
}

std::optional<std::string> djName::getDjName(int idx, int num) {
    const std::string prefix = localised(gongxiEn, gongxiCh);
    // A booster's caption ignores the number: in English, kind 3 gives "Congratulations:Cake",
    // while 50 of kind 10 give "Congratulations:50Diamonds".
    if (isBooster(idx)) return prefix + booster(idx);
    if (num == -1) return std::nullopt;
    if (idx == DAOJU_COIN) return prefix + std::to_string(num) + localised("Coin", "金币");
    if (idx == DAOJU_RMB) return prefix + std::to_string(num) + localised("Diamonds", "钻石");
    return std::nullopt;
}

const char* sceneOfRestaurant(int restaurant) {
    switch (restaurant) {
        case RESTAURANT_TYPE_NIUPAI: return AllMap::NIUPAIDIAN;
        case RESTAURANT_TYPE_HAIXIAN: return AllMap::HAIXAIN;
        case RESTAURANT_TYPE_SHOUSI: return AllMap::SHOUSI;
        default: return AllMap::BINGJILING;
    }
}

std::string foodFolderOf(int restaurant) {
    // Takes the last character of the scene name, so those names must end in a single digit:
    // restaurant 1 is "canting2" and gives "UI/food2/".
    return fmt::format("UI/food{}/", std::string_view(sceneOfRestaurant(restaurant)).back());
}
