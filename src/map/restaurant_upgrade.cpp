/*
 * Fills the restaurant tab of the upgrade window and carries out the upgrade. refreshCjData shows
 * either the step to the next level or the totals of the highest one. shengjiChengjian checks the
 * gates, pays and raises the level, then redraws the tab and saves. Display, gates and price all
 * read the same chengJianData row by the present level, so its lists have to stay aligned.
 */
#include <fmt/core.h>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/widgets/reward_display.hpp"
#include "map/restaurant_gates.hpp"
#include "map/upgrade_window.hpp"
#include "map/world_map.hpp"
#include "platform/services.hpp"

namespace {

constexpr int firstLevelWithIncome = 2;
/// With this many stages cleared, the way to the next level scrolls the map to its end.
constexpr float stagesAtMapEnd = 180;

// Entry level - 1 belongs to the present level and entry level to the next: at level 1 the row
// shows entries 0 and 1. It therefore needs a level that still has a successor.
void showBonus(Node& row, const std::vector<int>& byLevel, int level) {
    row.child("now").label().setNumber(byLevel.at(level - 1));
    row.child("next").label().setNumber(byLevel.at(level));
}

void showGate(Node& row, int have, int need) {
    showProgress(row.child("Slider"), row.child("val"), have, need);
}

}  // namespace

void upgradeView::refreshCjData() {
    const chengJianData& ladder = tables().chengjianData.at(m_cantingId);
    const int level = profile().m_cantingLevel.at(m_cantingId);
    level < maxUpgradeLevel ? showNextLevel(ladder, level) : showHighestLevel(ladder);
}

// refreshCjData calls this only below maxUpgradeLevel, as pictures, bonuses and requirements of
// level + 1 are read.
void upgradeView::showNextLevel(const chengJianData& ladder, int level) {
    Node& pictures = m_cjPancel->child("upImage");
    pictures.child("now").image().setSprite(restaurantPicture(m_cantingId, level));
    pictures.child("next").image().setSprite(restaurantPicture(m_cantingId, level + 1));
    pictures.child("level").label().setText(fmt::format("lv.{}", level + 1));

    showBonus(m_cjDes->child("limit/time"), ladder.m_addTime, level);
    showBonus(m_cjDes->child("limit/xiaofei"), ladder.m_addMoney, level);      // tips
    showBonus(m_cjDes->child("limit/chanliang"), ladder.m_moneySpeed, level);  // output
    showBonus(m_cjDes->child("limit/chucun"), ladder.m_maxMoney, level);       // storage

    // Requirements are indexed by the level being left: going from 1 to 2 needs entry 1.
    showGate(m_cjDes->child("gn/star"), profile().m_cantingLockStar.at(m_cantingId), ladder.m_needGq.at(level));
    showGate(m_cjDes->child("gn/money"), profile().m_cantingMoney.at(m_cantingId), ladder.m_needMoney.at(level));
    showGate(m_cjDes->child("gn/man"), profile().m_cantingCustomer.at(m_cantingId), ladder.m_needCustomer.at(level));
    m_cjDes->child("gn/speed/money").label().setNumber(ladder.m_upgradeNeedMoney.at(level));
}

void upgradeView::showHighestLevel(const chengJianData& ladder) {
    // Bonus lists count from 0, so the highest level is found one below its number.
    constexpr int top = maxUpgradeLevel - 1;
    max_jiangli->setText(fmt::format("+{}", ladder.m_addMoney.at(top)));
    max_waitTime->setText(fmt::format("+{}", ladder.m_addTime.at(top)));
    max_jinbichanliang->setText(fmt::format("+{}", ladder.m_moneySpeed.at(top)));
    max_jinbichuliang->setNumber(ladder.m_maxMoney.at(top));
    m_maxCj->image().setSprite(restaurantPicture(m_cantingId, maxUpgradeLevel));
}

void upgradeView::shengjiChengjian() {
    const chengJianData& ladder = tables().chengjianData.at(m_cantingId);
    const int level = profile().m_cantingLevel.at(m_cantingId);
    // The price is read with the old level, before raiseRestaurant increases it.
    if (passesGates(ladder, level)) raiseRestaurant(ladder.m_upgradeNeedMoney.at(level));
    // Runs whether or not the upgrade went through. It goes through showTab again, so reaching the
    // highest level swaps the next-level pane for the one with the totals.
    clickCj();
    profile().saveFile();
}

/// Opens the popup of the first gate that is not passed.
bool upgradeView::passesGates(const chengJianData& ladder, int level) {
    if (profile().m_cantingLockStar.at(m_cantingId) < ladder.m_needGq.at(level)) {
        m_needStar->child("num").label().setNumber(ladder.m_needGq.at(level));
        showPopup(*m_needStar);
    } else if (profile().m_cantingMoney.at(m_cantingId) < ladder.m_needMoney.at(level)) {
        showNeedBuyCoin();
    } else if (profile().m_cantingCustomer.at(m_cantingId) < ladder.m_needCustomer.at(level)) {
        showPopup(*m_needCustomer);
    } else if (profile().m_curMoney < ladder.m_upgradeNeedMoney.at(level)) {
        showNeedBuyCoin();
    } else {
        return true;
    }
    return false;
}

// Expects passesGates to have agreed, since it tests nothing itself. price belongs to the level
// being left.
void upgradeView::raiseRestaurant(int price) {
    reportSpending(price);
    profile().spend(DAOJU_COIN, price);
    // Pre-increment, so everything below works with the new level.
    const int level = ++profile().m_cantingLevel.at(m_cantingId);
    map().showUnlockResTx(true, level, m_cantingId);
    // Income is counted from a stored time, so the count gets its start when level 2 is reached.
    // m_lastTime is indexed from 0, m_cantingLevel from 1.
    if (level == firstLevelWithIncome) profile().m_lastTime.at(m_cantingId - 1) = platform::now().text();
    analytics().cantingUpgrade(m_cantingId, level);
    // The map behind the window shows one picture per level, so it has to be told about the new
    // one.
    map().refreshCanTingLevel();
    profile().getAchieve(ACHNOCANTING_UPGRADECANTING, 1);
}

void upgradeView::goTargetGq() {
    // With 90 stages cleared the map stands at 0.5, halfway along.
    map().m_bigMapLu->setValue(float(profile().m_mainGqNum) / stagesAtMapEnd);
    map().showSelectGqView(app().m_nextId);
    // The window and its popups go at once, without their closing animations, to leave the level
    // on the map in view.
    for (const Ref<Node>& part : {m_needStar, m_needgetMoney, m_needCustomer, m_upgradeView, m_maskImage}) part->hide();
}
