/*
 * Translates the events of a stage into progress on daily tasks and achievements in the player's
 * profile. The tables at the top say which tasks and achievements belong to an event; the report
 * functions pick the rows that apply and pass the amounts on to getDailyTask and getAchieve.
 * Nothing here remembers what was reported, so a repeated call counts again and the caller must
 * report an event once. Restaurants are numbered from 1 while arrays start at 0, so entries listed
 * per restaurant must stay in restaurant order.
 */
#include "level/progress_reports.hpp"

#include <algorithm>
#include <array>

#include "framework/data/constants.hpp"
#include "framework/profile/player_manager.hpp"

namespace {

/// A daily task of the whole game and its twins in restaurants 1 to 4.
struct TaskFamily {
    dailyTarget anywhere;
    std::array<dailyTarget, restaurantCount> own;

    // One event advances two tasks: 20 coins in restaurant 3 put 20 on anywhere and 20 on own[2].
    // at() throws for a restaurant that has no entry.
    void add(RestaurantType restaurant, int amount = 1) const {
        profile().getDailyTask(anywhere, amount);
        profile().getDailyTask(own.at(restaurant - 1), amount);
    }
};

constexpr TaskFamily customers{DAILYTARGET_NORMALROLE30,
                               {DAILYTARGET_ONE_NORMALROLE30, DAILYTARGET_TWO_NORMALROLE30,
                                DAILYTARGET_THR_NORMALROLE30, DAILYTARGET_FOUR_CUSTOMER30}};
constexpr TaskFamily fiveCombos{DAILYTARGET_COMMBO5_THREE,
                                {DAILYTARGET_ONE_GETCOMBO5_THREE, DAILYTARGET_TWO_GETCOMBO5_THREE,
                                 DAILYTARGET_THR_GETCOMBO5_THREE, DAILYTARGET_FOUR_COMMBO_3}};
constexpr TaskFamily comboRewards{DAILYTARGET_GETCOIN50_BUYCOMBO,
                                  {DAILYTARGET_ONE_COIN50_BUYCOMBO, DAILYTARGET_TWO_COIN50_BUYCOMBO,
                                   DAILYTARGET_THR_COIN50_BUYCOMBO, DAILYTARGET_FOUR_GETCOIN_COMMBO_50}};
constexpr TaskFamily tips{DAILYTARGET_GETXIAOFEI300,
                          {DAILYTARGET_ONE_GETXIAOFEI300, DAILYTARGET_TWO_GETXIAOFEI300, DAILYTARGET_THR_GETXIAOFEI300,
                           DAILYTARGET_FOUR_XIAOFEI300}};
constexpr TaskFamily likes{
    DAILYTARGET_GETZAN30,
    {DAILYTARGET_ONE_GETZAN30, DAILYTARGET_TWO_GETZAN30, DAILYTARGET_THR_GETZAN30, DAILYTARGET_FOUR_GETZAN_30}};
// The fourth entry is a dailyTarget too, whatever its prefix suggests, or it could not stand in
// this array.
constexpr TaskFamily coinsEarned{DAILYTARGET_GETCOIN2000,
                                 {DAILYTARGET_ONE_GETCOIN2000, DAILYTARGET_TWO_GETCOIN2000, DAILYTARGET_THR_GETCOIN2000,
                                  ACHNOCANTING_FOUR_GETCOIN2000}};
constexpr TaskFamily wins{DAILYTARGET_GETGQ3,
                          {DAILYTARGET_ONE_GQ3, DAILYTARGET_TWO_GQ3, DAILYTARGET_THR_GQ3, DAILYTARGET_FOUR_3GEGUANQIA}};

constexpr std::array customersServed{ACHNOCANTING_ONE_GETROLE, ACHNOCANTING_TWO_GETROLE, ACHNOCANTING_THREE_GETROLE,
                                     ACHNOCANTING_FOUR_JIEDAIKEREN};

/// The special customers whose visits are counted.
struct Celebrity {
    specialCustomer kind;
    achieveTarget achievement;
    TaskFamily tasks;
};
constexpr Celebrity celebrities[] = {
    {SPECIALCUSTOMER_KEXUEJIA,
     ACHNOCANTING_KEXUEJIA,
     {DAILYTARGET_KEXUEJIA,
      {DAILYTARGET_ONE_KEXUEJIA, DAILYTARGET_TWO_KEXUEJIA, DAILYTARGET_THR_KEXUEJIA, DAILYTARGET_FOUR_KEXUEJIA}}},
    {SPECIALCUSTOMER_LAOREN,
     ACHNOCANTING_LAOREN,
     {DAILYTARGET_SHUIJIAO,
      {DAILYTARGET_ONE_LAOYEYE, DAILYTARGET_TWO_LAOYEYE, DAILYTARGET_THR_LAOYEYE, DAILYTARGET_FOUR_LAOYEYE}}},
    {SPECIALCUSTOMER_JITA,
     ACHNOCANTING_JITA,
     {DAILYTARGET_JITA, {DAILYTARGET_ONE_JITA, DAILYTARGET_TWO_JITA, DAILYTARGET_THR_JITA, DAILYTARGET_FOUR_JITASHOU}}},
    {SPECIALCUSTOMER_SHEYINGSHI,
     ACHNOCANTING_SHEYINGSHI,
     {DAILYTARGET_SHEYING,
      {DAILYTARGET_ONE_SHEYING, DAILYTARGET_TWO_SHEYING, DAILYTARGET_THR_SHEYING, DAILYTARGET_FOUR_SHEYINGSHI}}},
};

/// A dish counts for the first row of its restaurant whose ingredients it all holds.
struct DishKind {
    RestaurantType restaurant;
    // Tested as a subset: the recipe may hold more than these, and an empty list fits any recipe.
    std::vector<int> ingredients;
    achieveTarget achievement;
    dailyTarget task;
};
// Order decides where several rows fit. In RESTAURANT_TYPE_SHOUSI a dish with FOODTYPE_MIFAN and
// FOODTYPE_SANWENYU stops at the first row, while one of FOODTYPE_SANWENYU alone fits none of the
// three specific rows and falls to the empty one. That row must stay last, or it would take every
// dish of its restaurant. The other restaurants have no such row, so a dish without a match there
// counts for nothing.
const DishKind dishKinds[] = {
    {RESTAURANT_TYPE_BINGJILING, {FOODTYPE_BINGJILING}, ACHNOCANTING_BINGJILING, DAILYTARGET_ONE_SELL_BINGJILING30},
    {RESTAURANT_TYPE_BINGJILING,
     {FOODTYPE_YUANTONGBINGJILING},
     ACHNOCANTING_YUANTONGBINGJILING,
     DAILYTARGET_ONE_SELL_YUANTONG},
    {RESTAURANT_TYPE_NIUPAI, {FOODTYPE_NIUPAI}, ACHNOCANTING_NIUPAI, DAILYTARGET_TWO_SELL_NIUPAI},
    {RESTAURANT_TYPE_NIUPAI, {FOODTYPE_YIMIAN}, ACHNOCANTING_YIMIAN, DAILYTARGET_TWO_SELL_YIMIAN},
    {RESTAURANT_TYPE_NIUPAI, {FOODTYPE_HONGJIU}, ACHNOCANTING_HONGJIU, DAILYTARGET_TWO_SELL_HONGJIU},
    {RESTAURANT_TYPE_HAIXIAN, {FOODTYPE_LONGXIA}, ACHNOCANTING_LONGXIA, DAILYTARGET_THR_SELL_LONGXIA},
    {RESTAURANT_TYPE_HAIXIAN, {FOODTYPE_HAIYU}, ACHNOCANTING_HAIYU, DAILYTARGET_THR_SELL_HAIYU},
    {RESTAURANT_TYPE_HAIXIAN, {FOODTYPE_XIGUAZHI}, ACHNOCANTING_XIGUAZHI, DAILYTARGET_THR_SELL_XIGUAZHI},
    {RESTAURANT_TYPE_SHOUSI,
     {FOODTYPE_MIFAN, FOODTYPE_SANWENYU},
     ACHNOCANTING_ZHIZUOSHOUWOSHOUSI,
     DAILYTARGET_FOUR_SELL_SHOUWOSHOUSI},
    {RESTAURANT_TYPE_SHOUSI,
     {FOODTYPE_JINQIANGYU},
     ACHNOCANTING_ZHIZUOSHOUWOSHOUSI,
     DAILYTARGET_FOUR_SELL_SHOUWOSHOUSI},
    {RESTAURANT_TYPE_SHOUSI, {FOODTYPE_TIANXIA}, ACHNOCANTING_ZHIZUOSHOUWOSHOUSI, DAILYTARGET_FOUR_SELL_SHOUWOSHOUSI},
    {RESTAURANT_TYPE_SHOUSI, {}, ACHNOCANTING_ZHIZUOJUNJIANSHOUSI, DAILYTARGET_FOUR_SELL_JUNJIANSHOUSI},
};

/// The tasks that a win without burnt food, and one without discarded food, count for in each restaurant.
struct CleanWin {
    // The lists differ in length by restaurant, and an empty one, such as the fourth restaurant's
    // nothingBurnt, adds nothing.
    std::vector<dailyTarget> nothingBurnt, nothingDiscarded;
};
const CleanWin cleanWins[restaurantCount] = {
    {{DAILYTARGET_GETGQ3_BUSHAO}, {DAILYTARGET_GETGQ3_BUDIU, DAILYTARGET_ONE_GETGQ3_BUDIU}},
    {{DAILYTARGET_GETGQ3_BUSHAO, DAILYTARGET_TWO_GETGQ3_BUSHAO},
     {DAILYTARGET_GETGQ3_BUDIU, DAILYTARGET_TWO_GETGQ3_BUDIU}},
    {{DAILYTARGET_GETGQ3_BUSHAO, DAILYTARGET_THR_GETGQ3_BUSHAO},
     {DAILYTARGET_GETGQ3_BUDIU, DAILYTARGET_THR_GETGQ3_BUDIU}},
    {{}, {DAILYTARGET_FOUR_BUDIUQISHIWU3}},
};

void addToEach(const std::vector<dailyTarget>& tasks) {
    for (const dailyTarget task : tasks) profile().getDailyTask(task, 1);
}

}  // namespace

void report::arrival(RestaurantType restaurant, specialCustomer kind) {
    // A kind without a row here still counts as a customer, since the lines after the loop run for
    // everybody.
    for (const Celebrity& celebrity : celebrities) {
        if (celebrity.kind != kind) continue;
        celebrity.tasks.add(restaurant);
        profile().getAchieve(celebrity.achievement, 1);
    }
    customers.add(restaurant);
    profile().getAchieve(customersServed.at(restaurant - 1), 1);
    // Indexed by the restaurant's own number, not by one less as in the tables above.
    ++profile().m_cantingCustomer[restaurant];
}

void report::dishSold(RestaurantType restaurant, const std::vector<int>& recipe) {
    const auto inRecipe = [&](int ingredient) { return std::ranges::count(recipe, ingredient) > 0; };
    for (const DishKind& kind : dishKinds) {
        if (kind.restaurant != restaurant || !std::ranges::all_of(kind.ingredients, inRecipe)) continue;
        profile().getAchieve(kind.achievement, 1);
        profile().getDailyTask(kind.task, 1);
        return;
    }
}

void report::comboStep(RestaurantType restaurant, int position) {
    // Only the exact position counts, so a chain that reaches 5 has advanced the achievements for
    // 3, 4 and 5 once each. After 6 extendCombo goes on with 2, so a longer chain passes 3 again
    // and counts again.
    if (position == 3) profile().getAchieve(ACHNOCANTING_COMMBO_3, 1);
    if (position == 4) profile().getAchieve(ACHNOCANTING_COMMBO_4, 1);
    if (position == 5) {
        profile().getAchieve(ACHNOCANTING_COMMBO_5, 1);
        fiveCombos.add(restaurant);
    }
}

void report::comboCoins(RestaurantType restaurant) {
    comboRewards.add(restaurant);
}

void report::tip(RestaurantType restaurant, int coins) {
    // The amount is in coins, not events: a tip of 5 moves both achievements and both tasks by 5.
    profile().getAchieve(ACHNOCANTING_HUODEJINBI, coins);
    profile().getAchieve(ACHNOCANTING_XIAOFEI, coins);
    tips.add(restaurant, coins);
}

void report::like(RestaurantType restaurant) {
    likes.add(restaurant);
    profile().getAchieve(ACHNOCANTING_GETZAN, 1);
}

void report::earnings(RestaurantType restaurant, int coins) {
    coinsEarned.add(restaurant, coins);
}

void report::win(RestaurantType restaurant, bool burntFood, bool discardedFood) {
    // This comes first because its at() throws for a restaurant outside the tables, before the
    // plain subscripts below use the number.
    wins.add(restaurant);
    // In the second restaurant a win with nothing burnt or discarded advances the two tasks of
    // wins and two from each list, six in all.
    if (!burntFood) addToEach(cleanWins[restaurant - 1].nothingBurnt);
    if (!discardedFood) addToEach(cleanWins[restaurant - 1].nothingDiscarded);
}

void report::boosterUsed(achieveTarget achievement) {
    profile().getAchieve(achievement, 1);
    // One task is shared by all boosters, while the achievement depends on the caller. useFuhuoDj
    // reports a video revive here as well, though no booster leaves the stock.
    profile().getDailyTask(DAILYTARGET_USEDJ3, 1);
}
