#pragma once

#include <string>

#include "framework/data/enums.hpp"

struct foodUpgrade;

/// The two lists of things that can be upgraded in a kitchen.
enum class ItemKind { ingredient, appliance };

/// One ingredient or appliance, as the player has it.
struct UpgradeItem {
    ItemKind kind;
    int id;

    const foodUpgrade& row() const;
    int& level() const;
    bool maxed() const;
    bool unlocked() const;
    /// The price of its next level.
    int cost() const;
    /// The sprite of its present level, and the one its tile shows.
    std::string picture() const;
    std::string tilePicture() const;
};

/// The ingredients or the appliances of one restaurant, whose ids follow one another.
struct ItemRange {
    ItemKind kind;
    int first;
    int count;
    int preselected;
    achieveTarget achievement;  ///< Counts their upgrades.

    static const ItemRange& of(ItemKind kind, int restaurant);

    bool contains(int id) const { return id >= first && id < first + count; }
    /// The unlocked item of the lowest level, and among those the one that the table ranks first.
    int recommended() const;
};
