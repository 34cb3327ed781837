/*
 * Picks the next upgrade to save for. It gathers what the player's progress allows in one
 * restaurant, from the appliances, the ingredients and the restaurant itself, and returns the
 * cheapest by weighted price, whether or not the player can pay for it yet.
 */
#include "playtest/robot/shopping.hpp"

#include <algorithm>

namespace {

/// An appliance is worth this many ingredients of its price.
constexpr int applianceWorth = 2;

void addOffers(std::vector<Upgrade>& offers, Upgrade::Kind kind, const std::map<int, foodUpgrade>& table,
               const SavedProfile& player, RestaurantType restaurant) {
    for (const auto& [id, item] : table) {
        // lockNum counts stages, so the division gives the level that unlocks the item.
        const int firstLevel = item.lockNum / stagesPerLevel;
        if (restaurantOfLevel(firstLevel) != restaurant || firstLevel > player.m_curGqNuM) continue;
        Upgrade offer{kind, id, 0};
        const int level = offer.levelIn(player);
        // Level 1 pays the first price and a higher level the second. An item without a price is
        // not offered.
        offer.cost = (level == 1 ? item.speedMoneyOne : item.speedMoneyTwo).at(0);
        if (level < maxUpgradeLevel && offer.cost > 0) offers.push_back(offer);
    }
}

void addRestaurantOffer(std::vector<Upgrade>& offers, const Tables& data, const SavedProfile& player, int restaurant) {
    // The ladder is indexed by the present level, so the top level must be ruled out before any
    // lookup.
    const chengJianData& ladder = data.chengjianData.at(restaurant);
    const int level = player.m_cantingLevel.at(restaurant);
    if (level < maxUpgradeLevel && player.m_cantingLockStar.at(restaurant) >= ladder.m_needGq.at(level) &&
        player.m_cantingMoney.at(restaurant) >= ladder.m_needMoney.at(level) &&
        player.m_cantingCustomer.at(restaurant) >= ladder.m_needCustomer.at(level)) {
        offers.push_back({Upgrade::Kind::restaurant, restaurant, ladder.m_upgradeNeedMoney.at(level)});
    }
}

}  // namespace

std::optional<Upgrade> nextUpgrade(const Tables& data, const SavedProfile& player, RestaurantType restaurant) {
    std::vector<Upgrade> offers;
    addOffers(offers, Upgrade::Kind::appliance, data.deciveUpgrade, player, restaurant);
    addOffers(offers, Upgrade::Kind::ingredient, data.foodUpgrade, player, restaurant);
    addRestaurantOffer(offers, data, player, restaurant);
    if (offers.empty()) return std::nullopt;
    // An appliance at 900 counts as 450 and beats an ingredient at 500. On a tie the appliance
    // wins, since it was added first.
    return std::ranges::min(offers, {}, [](const Upgrade& offer) {
        return offer.kind == Upgrade::Kind::appliance ? offer.cost / applianceWorth : offer.cost;
    });
}
