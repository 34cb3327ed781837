/*
 * Sells a finished dish, from finding its taker to the dish's flight to the order bubble. getFood
 * picks the first waiting customer who ordered it, then charge extends the combo and adds the
 * coins, and handOver sends the dish off and strikes it from the order. Money and order change at
 * once; only the tick in the bubble waits for the dish to arrive.
 */
#include <algorithm>

#include "engine/animator.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/recipe_book.hpp"
#include "kitchen/served_items.hpp"
#include "level/bonuses.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "level/order_bubble.hpp"
#include "level/progress_reports.hpp"

namespace {

constexpr int longestCombo = 6;

int priceOf(int ingredient) {
    // Levels count from 1: a food at level 3 takes money[2].
    return tables().foodUpgrade.at(ingredient).money.at(profile().m_foodLev.at(ingredient) - 1);
}

/// Santa pays double for what is on a plate, but not for drinks, cones or soup.
int basePrice(const Node& food, const roleLogic& customer) {
    int price = 0;
    if (const auto* plate = food.tryGet<zhushi>()) {
        for (const int ingredient : plate->m_curFood) price += priceOf(ingredient);
        if (customer.m_curSpecialType == SPECIALCUSTOMER_SHENGDANLAOREN) price *= 2;
    }
    if (food.tryGet<jiushui>()) price += priceOf(FOODTYPE_HONGJIU);
    if (food.tryGet<xiguazhi>()) price += priceOf(FOODTYPE_XIGUAZHI);
    if (food.tryGet<yuantong>()) price += priceOf(FOODTYPE_YUANTONGBINGJILING);
    if (food.tryGet<doufutang>()) price += priceOf(FOODTYPE_DOUFUTANG);
    return price;
}

void liftOff(Node& food) {
    food.setSiblingIndex(0);
    // A second tap on its way to the customer must not sell it again.
    if (auto* button = food.findBelow<Button>()) button->interactable = false;
    if (auto* animator = food.tryGet<Animator>()) animator->setEnabled(false);
    const auto* plate = food.tryGet<zhushi>();
    if (plate && (plate->m_shicaiType == FOODTYPE_HAIYU || plate->m_shicaiType == FOODTYPE_LONGXIA))
        food.child("panzi").show();
    tween::scale(food, 0.5f, 0.2f);
}

}  // namespace

// Returns false when nobody waiting wants the dish; nothing has then been charged, moved or
// counted.
bool canting::getFood(Node& food, int foodID) {
    for (const auto& customer : m_curCustomer) {
        const std::vector<int>& order = m_curCustomAndFood.at(customer.get());
        const auto wanted = std::ranges::find(order, foodID);
        if (customer->m_curState != CUSTOMERSTATE_WAIT || wanted == order.end()) continue;
        charge(*customer, food);
        report::dishSold(m_cantingType, foodManager::instance->m_AllFood.at(foodID).needFood);
        handOver(food, *customer, int(wanted - order.begin()));
        return true;
    }
    return false;
}

void canting::charge(roleLogic& customer, const Node& food) {
    // Double Price applies to the combo coins twice over.
    const int comboCoins = extendCombo() * bonus::priceFactor();
    // With a factor of 2 and no costume bonus, a dish of 10 sold as the third of a chain earns (10
    // + 2 * 2) * 2 = 28.
    const int price = (basePrice(food, customer) + comboCoins) * bonus::priceFactor();
    m_curMoney += price;
    customer.m_curSpeed += price;
    profile().getAchieve(ACHNOCANTING_HUODEJINBI, price);
}

int canting::extendCombo() {
    const int position = m_commboNum + 1;
    if (position >= 2) ++m_getCommboNum;
    report::comboStep(m_cantingType, position);
    // The first serve earns 0 for the chain and the sixth 5, each plus the costume's share. The
    // total below adds them up before any price factor.
    const int coins = position - 1 + bonus::costume().commboMoney;
    m_allCommboReward += coins;

    // The sixth serve sets the number back to 1, so the next is position 2 and still earns a chain
    // coin.
    m_commboNum = position >= longestCombo ? 1 : position;
    m_commboTimer = 0;
    m_isStartCommbo = true;
    m_cantingView->SetCommboNum(m_commboNum);
    return coins;
}

void canting::handOver(Node& food, roleLogic& customer, int position) {
    std::vector<int>& order = m_curCustomAndFood.at(&customer);
    // The slot is looked up before the erase below, which moves the later entries down.
    const int slot = customer.GetFood(position, order[position]);
    OrderBubble& bubble = *customer.m_timerGm;
    liftOff(food);
    tween::moveWorld(food, bubble.holder(slot).worldPosition(), 0.4f)
        .then(bubble, &OrderBubble::tick, slot)
        .thenDestroy();

    // Struck off while the dish still flies, so that a second one served meanwhile goes to another
    // entry or customer.
    order.erase(order.begin() + position);
    if (!order.empty()) return;
    customer.isGetAllfood = true;
    customer.changeStates();
}
