/*
 * Simulates a career in which each stage is won once, in order of play. Before a stage the player
 * buys upgrades for its restaurant, a copy of the profile is recorded, and only then are the
 * estimated takings added. One profile is carried through the whole loop, so every step depends on
 * the purchases and takings before it. The lookups accept main and special stages alike and pick
 * the table by the kind of stage.
 */
#include "playtest/robot/career.hpp"

#include <algorithm>

#include "map/special_level_button.hpp"
#include "playtest/robot/shopping.hpp"
#include "scenes/kitchen/recipes.hpp"

namespace {

/// Those who come later than this before the time runs out are not counted on.
constexpr int lastOrders = 15;
/// Of what the guests would pay, the share that is counted on, since a casual player does not serve them all.
constexpr float billsCountedOn = 0.85f;

std::vector<levelCustomer> customersServed(const Tables& data, int stage) {
    const guanqia& record = recordOf(data, stage);
    std::vector<levelCustomer> served;
    int seconds = 0;
    for (const levelCustomer& customer : customersOf(data, stage)) {
        seconds += customer.m_breakTime;
        // In a timed stage the running sum of gaps is the guest's arrival: with a limit of 60 and
        // gaps of 20, 20 and 10, the values tested are 35, 55 and 65, so two guests count. Under
        // another limit this is the head count including this guest.
        const int used = record.fqLimit == GQCONDITION_TIME ? seconds + lastOrders : int(served.size()) + 1;
        if (used <= record.fqLimitNum) served.push_back(customer);
    }
    return served;
}

/// The list price and the tip, with nothing for combos or bonuses.
int billOf(const Tables& data, const SavedProfile& player, const levelCustomer& customer) {
    int bill = customer.m_reward;
    for (const int dish : customer.m_food) {
        for (const int ingredient : recipeBook(restaurantOfStage(customer.m_id)).at(dish).needFood)
            bill += data.foodUpgrade.at(ingredient).money.at(player.m_foodLev.at(ingredient) - 1);
    }
    return bill;
}

void winOnPaper(const Tables& data, SavedProfile& player, int stage) {
    const RestaurantType restaurant = restaurantOfStage(stage);
    // The stage's reward counts in full and only the bills are scaled: a reward of 100 and bills
    // of 99 give 100 + 84, the fraction being dropped.
    int takings = recordOf(data, stage).unlockReward[0];
    const auto served = customersServed(data, stage);
    int bills = 0;
    for (const levelCustomer& customer : served) bills += billOf(data, player, customer);
    takings += int(billsCountedOn * float(bills));
    player.m_curMoney += takings;
    if (isSpecialLevel(stage)) return;
    player.m_cantingMoney.at(restaurant) += takings;
    player.m_cantingCustomer.at(restaurant) += int(served.size());
    ++player.m_cantingLockStar.at(restaurant);
}

/// Returns what was spent.
int shopOnPaper(const Tables& data, SavedProfile& player, RestaurantType restaurant) {
    const int before = player.m_curMoney;
    // The next upgrade is looked up afresh after each purchase, because the raised level changes
    // the answer. Shopping stops at the first one that is too dear, without looking for a cheaper
    // one.
    while (const auto upgrade = nextUpgrade(data, player, restaurant)) {
        if (upgrade->cost > player.m_curMoney) break;
        player.m_curMoney -= upgrade->cost;
        ++upgrade->levelIn(player);
    }
    return before - player.m_curMoney;
}

}  // namespace

int mainLevelOf(int stage) {
    return isSpecialLevel(stage) ? SpecialLevel::withId(stage).revealedBy : stage / stagesPerLevel;
}

RestaurantType restaurantOfStage(int stage) {
    return restaurantOfLevel(isSpecialLevel(stage) ? stage : mainLevelOf(stage));
}

const guanqia& recordOf(const Tables& data, int stage) {
    return isSpecialLevel(stage) ? data.SpeciallevelData.at(stage) : data.levelData.at(stage);
}

std::vector<levelCustomer> customersOf(const Tables& data, int stage) {
    std::vector<levelCustomer> customers;
    for (const auto& [row, customer] : data.levelCustomerData) {
        if (customer.m_id == stage) customers.push_back(customer);
    }
    return customers;
}

std::vector<int> allStages(const Tables& data) {
    std::vector<int> stages;
    // Special levels go in first, so that the stable sort leaves each ahead of the main stages of
    // the level that reveals it.
    for (const auto& [id, record] : data.SpeciallevelData) stages.push_back(id);
    for (int row = 0; row < int(data.levelData.size()); ++row) stages.push_back(row);
    std::ranges::stable_sort(stages, {}, mainLevelOf);
    return stages;
}

std::vector<CareerStep> planCareer(const Tables& data) {
    std::vector<CareerStep> career;
    SavedProfile player = SavedProfile::newPlayer(data, DateTime());
    // The tutorial spends some of a new player's coins, so none of them are counted on.
    player.m_curMoney = 0;
    int spent = 0;
    for (const int stage : allStages(data)) {
        player.m_curGqNuM = mainLevelOf(stage);
        spent += shopOnPaper(data, player, restaurantOfStage(stage));
        // The copy is taken after shopping and before the win, so it holds the purse and upgrades
        // with which the stage is entered.
        career.push_back({stage, player, spent});
        winOnPaper(data, player, stage);
    }
    return career;
}
