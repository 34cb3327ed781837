/*
 * Describes what can be upgraded in each kitchen and reads its state from the tables and the
 * profile. An id means something only together with its kind, which selects the table, the level
 * list and the sprite suffix.
 */
#include "map/upgrade_catalogue.hpp"

#include <fmt/core.h>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"

namespace {

struct Kitchen {
    ItemRange ingredients;
    ItemRange appliances;
};

using enum ItemKind;

// Entry 0 is restaurant 1. Ids do not follow restaurant order: ingredients 9 to 17 belong to
// restaurant 1 and 0 to 8 to restaurant 2.
constexpr std::array<Kitchen, restaurantCount> kitchens{{
    {{ingredient, 9, 9, 9, ACHNOCANTING_ONE_UPGRADEFOOD}, {appliance, 4, 4, 4, ACHNOCANTING_ONE_UPGRADEDEVICE}},
    {{ingredient, 0, 9, 0, ACHNOCANTING_TWO_UPGRADEFOOD}, {appliance, 0, 4, 1, ACHNOCANTING_TWO_UPGRADEDEVICE}},
    {{ingredient, 18, 9, 18, ACHNOCANTING_THREE_UPGRADEFOOD}, {appliance, 8, 4, 8, ACHNOCANTING_THREE_UPGRADEDEVICE}},
    {{ingredient, 27, 9, 27, ACHNOCANTING_FOUR_SHENGJICAIPIN}, {appliance, 12, 4, 12, ACHNOCANTING_FOUR_SHENGJICHUJU}},
}};

constexpr int pasta = 2;

// Ingredient 20 is in neither 9 to 17 nor 0 to 8 but in 18 to 26, so the folder is that of
// restaurant 3. An id in no range ends in an exception from kitchens.at.
std::string artFolderOf(const UpgradeItem& item) {
    int restaurant = 1;
    while (!ItemRange::of(item.kind, restaurant).contains(item.id)) ++restaurant;
    return foodFolderOf(restaurant);
}

}  // namespace

const foodUpgrade& UpgradeItem::row() const {
    return (kind == ingredient ? tables().foodUpgrade : tables().deciveUpgrade).at(id);
}

// A reference into the profile, so assigning to it changes the player's level.
int& UpgradeItem::level() const {
    return (kind == ingredient ? profile().m_foodLev : profile().m_DeviceLev).at(id);
}

bool UpgradeItem::maxed() const {
    return level() >= maxUpgradeLevel;
}

bool UpgradeItem::unlocked() const {
    return stageRecordOf(profile().m_curGqNuM, 0) >= row().lockNum;
}

int UpgradeItem::cost() const {
    return (level() == 1 ? row().speedMoneyOne : row().speedMoneyTwo).at(0);
}

std::string UpgradeItem::picture() const {
    // Ingredient 9 at level 2 gives "9_2_u" after the folder.
    return fmt::format("{}{}_{}_{}", artFolderOf(*this), id, level(), kind == ingredient ? 'u' : 'd');
}

std::string UpgradeItem::tilePicture() const {
    return kind == ingredient && id == pasta ? fmt::format("{}i_{}_{}", artFolderOf(*this), id, level()) : picture();
}

const ItemRange& ItemRange::of(ItemKind kind, int restaurant) {
    const Kitchen& kitchen = kitchens.at(restaurant - 1);
    return kind == ingredient ? kitchen.ingredients : kitchen.appliances;
}

int ItemRange::recommended() const {
    UpgradeItem best{kind, first};
    // An ingredient must beat the first one's own level, an appliance only the highest level, so
    // an unlocked appliance below it can replace the first even at an equal level.
    int bestLevel = kind == ingredient ? best.level() : maxUpgradeLevel;
    for (UpgradeItem item{kind, first}; contains(item.id); ++item.id) {
        if (!item.unlocked()) continue;
        // Level counts before tjNum, and smaller wins: level 1 with tjNum 5 beats level 2 with
        // tjNum 1. On a full tie the earlier item stays.
        if (std::pair(item.level(), item.row().tjNum) >= std::pair(bestLevel, best.row().tjNum)) continue;
        best = item;
        bestLevel = item.level();
    }
    return best.id;
}
