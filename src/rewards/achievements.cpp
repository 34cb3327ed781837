/*
 * Runs the achievements panel: it sorts the achievements into groups, fills a row for each, and
 * pays for the tiers reached. An achievement has three tiers, and a tier can pay on being claimed
 * and once more as a bonus for watching an advert. An Achievement joins the table row to the
 * player's record by reference, so getReward writes through it into the profile. Buttons carry a
 * position in m_achievelistMain, which is valid until refreshData sorts it again, so reloadData
 * has to follow.
 */
#include "rewards/achievements.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/list_view.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"

namespace {

constexpr int tierCount = 3;
constexpr float englishFontSize = 16;
constexpr float mapPositions[restaurantCount] = {0, 0.2f, 0.65f, 0.65f};

// Gives tierCount when no flag is false, so a result of 3 means every tier is done.
int firstFalse(const std::array<bool, tierCount>& flags) {
    return int(std::ranges::find(flags, false) - flags.begin());
}

/// An achievement's row of the table, together with how far the player has come.
struct Achievement {
    explicit Achievement(int id)
        : item(tables().achieveData.at(id)),
          record(profile().m_achieveList.at(id)),
          bonusTaken(profile().m_achieveAdDic[id]) {}

    const achieveItem& item;
    achIsTar& record;
    std::array<bool, tierCount>& bonusTaken;

    int claimedCount() const { return int(std::ranges::count(record.isTarget, true)); }
    int firstOpenTier() const { return firstFalse(record.isTarget); }
    // With all three tiers claimed firstOpenTier is 3, past the last tier, so the last one, 2,
    // stays on show.
    int shownTier() const { return std::min(firstOpenTier(), tierCount - 1); }
    bool isReached(int tier) const { return record.curVal >= item.achTarVal[tier]; }
    bool isClaimable(int tier) const { return isReached(tier) && !record.isTarget[tier]; }
    bool isBonusOpen(int tier) const { return record.isTarget[tier] && !bonusTaken[tier]; }

    bool isAnyBonusOpen() const { return isBonusOpen(0) || isBonusOpen(1) || isBonusOpen(2); }
};

void showMedal(Node& row, int claimed) {
    row.child("pai").image().setSprite("UI/view/success/success_" + std::to_string(claimed));
    for (int i = 0; i < tierCount; ++i)
        row.child("star").child(i).image().setSprite(i < claimed ? earnedStar : emptyStar);
}

void showTier(Node& row, const Achievement& achievement) {
    const achieveItem& item = achievement.item;
    const int tier = achievement.shownTier();
    Label& text = row.child("des").label();
    text.setText(item.achDes[tier]);
    if (!isChinese()) text.fontSize = englishFontSize;
    showProgress(row.child("Slider"), row.child("Slider/Text"), achievement.record.curVal, item.achTarVal[tier]);
    Node& reward = row.child("reward").setSize(isBooster(item.rewardType[tier]) ? Vec2(41, 35) : Vec2(32, 32));
    showReward(reward, reward.child("Text"), item.rewardType[tier], item.achRewardNum[tier]);
}

/// Rows are reused, so a button has to forget the row it served before.
Node& freshButton(Node& row, const char* name, bool shown) {
    Node& button = row.child(name).setActive(shown);
    button.get<Button>().tapped.clear();
    return button;
}

}  // namespace

void chengjiuView::onCreate() {
    initPanel();
    m_listView->fCellNumber.remove(*m_listView);
    m_listView->fcellAtIndex.remove(*m_listView);
    m_listView->fCellNumber.add(*this, &chengjiuView::ScrollCellNum);
    m_listView->fcellAtIndex.add(*this, &chengjiuView::scrollListItem);
    // The achievements must be sorted before the view reloads, since scrollListItem looks its rows
    // up in m_achievelistMain.
    refreshData();
    reloadData();
}

void chengjiuView::initPanel() {
    m_adTipPanel = root().child("adTipPanel");
    m_adTipPanel->child("smallTip/btn_close").onTap(*this, &chengjiuView::hiePawn);
    m_adTipPanel->child("smallTip/btn_get").onTap(*this, &chengjiuView::claim);
    m_adTipPanel->child("smallTip/btn_ad").onTap(*this, &chengjiuView::watchDouble);
}

void chengjiuView::refreshData() {
    m_achieveListYes = m_achieveListExtra = m_achievelistNo = m_achievelistCom = m_achievelistMain = {};
    for (const auto& [id, item] : tables().achieveData) groupOf(id).push_back(id);
    // This is the order on screen: rewards to claim, bonuses to watch, unfinished, finished.
    for (const Group* group : {&m_achieveListYes, &m_achieveListExtra, &m_achievelistNo, &m_achievelistCom}) {
        m_achievelistMain.insert(m_achievelistMain.end(), group->begin(), group->end());
    }
}

chengjiuView::Group& chengjiuView::groupOf(int id) {
    const Achievement achievement(id);
    // An open bonus is tested first, as showAction offers it ahead of the next tier; otherwise a
    // row whose next tier is also reached would sit with the claimable ones.
    if (achievement.isAnyBonusOpen()) return m_achieveListExtra;
    if (profile().isAchievementClaimable(id)) return m_achieveListYes;
    return achievement.claimedCount() == tierCount ? m_achievelistCom : m_achievelistNo;
}

// True also means that there is nothing to watch: with no tier claimed, showAction passes 0 - 1 =
// -1 and shows no bonus button.
bool chengjiuView::hasWatchAd(int achieveId, int idx) {
    return achieveId < 0 || idx < 0 || profile().m_achieveAdDic[achieveId].at(idx);
}

void chengjiuView::reloadData() {
    m_listView->reloadData();
}

Node* chengjiuView::scrollListItem(TabviewView&, int idx) {
    Node& row = m_listView->reuseOrMakeRow();
    const Achievement achievement(m_achievelistMain.at(idx));
    showMedal(row, achievement.claimedCount());
    showTier(row, achievement);
    showAction(row, idx);
    return &row;
}

// Shows exactly one of four things. An open bonus for the last claimed tier hides the others;
// without one it is the way to an unreached goal, the claim button, or the finished mark once all
// tiers are claimed.
void chengjiuView::showAction(Node& row, int idx) {
    const Achievement achievement(m_achievelistMain.at(idx));
    const int open = achievement.firstOpenTier();
    const bool hasBonus = !hasWatchAd(achievement.item.id, open - 1);
    const bool reached = achievement.isReached(achievement.shownTier());
    freshButton(row, "btn_ad", hasBonus).onTap(*this, &chengjiuView::watchExtra, idx);
    freshButton(row, "noGet", !hasBonus && !reached).onTap(*this, &chengjiuView::goTarget, idx);
    freshButton(row, "get", !hasBonus && reached && open < tierCount)
        .onTap(*this, &chengjiuView::showGetRewardTip, idx);
    row.child("pas").setActive(!hasBonus && reached && open == tierCount);
}

void chengjiuView::showGetRewardTip(int idx) {
    playClick();
    const Achievement achievement(m_achievelistMain.at(idx));
    // Id and tier are remembered instead of the row, so a new sort while the popup is open cannot
    // change what is paid.
    m_offered = {achievement.item.id, achievement.shownTier()};
    Node& icon = m_adTipPanel->child("smallTip/icon");
    showReward(icon, m_adTipPanel->child("smallTip/txt_num"), achievement.item.rewardType[m_offered.index],
               achievement.item.achRewardNum[m_offered.index]);
    icon.image().setNativeSize();
    openPopup(*m_adTipPanel);
}

void chengjiuView::hiePawn() {
    playClick();
    closePopup(*m_adTipPanel);
}

void chengjiuView::claim() {
    getReward(m_offered, false, 1);
    hiePawn();
}

void chengjiuView::watchDouble() {
    playRewardVideo({*this, &chengjiuView::watchSuccessDouble, m_offered}, VideoToast::watchFailed);
    analytics().adEvent("ads_doubuleachieve");
}

void chengjiuView::watchSuccessDouble(Tier tier) {
    hiePawn();
    // Doubling takes the claim and the bonus together, so no bonus video is offered for this tier
    // afterwards.
    getReward(tier, false, 2);
}

void chengjiuView::watchExtra(int idx) {
    // The row number is turned into an id now, since the list may have been sorted again by the
    // time the video ends.
    const int id = m_achievelistMain.at(idx);
    const Tier tier{id, firstFalse(Achievement(id).bonusTaken)};
    playRewardVideo({*this, &chengjiuView::watchSuccess, tier}, VideoToast::watchFailed);
}

void chengjiuView::watchSuccess(Tier tier) {
    getReward(tier, true, 1);
}

void chengjiuView::getReward(Tier tier, bool isExtra, int mul) {
    playClick();
    const Achievement achievement(tier.id);
    const int i = tier.index;
    // The state is tested again at payment, so a tier that was paid meanwhile, by a second tap or
    // a late video, pays nothing more.
    if (isExtra ? achievement.isBonusOpen(i) : achievement.isClaimable(i)) {
        analytics().achieveComplete(achievement.item.achDes[i], i);
        achievement.record.isTarget[i] = true;
        // A reward of 50 claimed with mul 2 pays 100 and uses up the bonus; with mul 1 it pays 50
        // and leaves the bonus open.
        if (isExtra || mul >= 2) achievement.bonusTaken[i] = true;
        pay(achievement.item.rewardType[i], mul * achievement.item.achRewardNum[i]);
        refreshData();
        reloadData();
    }
    profile().saveFile();
}

void chengjiuView::pay(int kind, int amount) {
    profile().grant(kind, amount);
    if (kind == DAOJU_COIN) createCoin();
    if (kind == DAOJU_RMB) createRmb();
}

void chengjiuView::createCoin() {
    celebrate(*this, m_coinPr, map());
}

void chengjiuView::createRmb() {
    celebrate(*this, m_rmbPr, map());
}

void chengjiuView::goTarget(int idx) {
    const achieveItem& item = tables().achieveData.at(m_achievelistMain.at(idx));
    const int destination = item.tarType, parameter = item.tarNum;
    if (destination == restaurantUpgrade && parameter == 0) return upgradeFirstPlainRestaurant();
    if (destination == mapPosition) {
        // namesRestaurant has to pass before parameter may index mapPositions. A restaurant not
        // yet reached falls through to the locked tip, as does a destination for which go returns
        // false.
        if (!namesRestaurant(parameter)) return;
        if (isReached(parameter)) return scrollMap(mapPositions[parameter]);
    } else if (go(destination, parameter)) {
        return;
    }
    const bool isSilent = destination == restaurantLevel && parameter == 1;
    if (!isSilent) playClick();
    showLockedTip();
}

void chengjiuView::upgradeFirstPlainRestaurant() {
    // Restaurants are tried in the order of their constants, and the first at level 1 or below is
    // opened. With all of them above 1 the player goes to the one in m_showCantingType.
    for (int restaurant = RESTAURANT_TYPE_BINGJILING; restaurant <= RESTAURANT_TYPE_HAIXIAN; ++restaurant) {
        if (profile().m_cantingLevel.at(restaurant) <= 1) return goToRestaurant(restaurantUpgrade, restaurant);
    }
    goToRestaurant(restaurantUpgrade, app().m_showCantingType);
}

void chengjiuView::close() {
    playClick();
    // The root is destroyed after the slide of 0.25 s, so the panel stays visible while it leaves.
    tween::move(node(), Vec2(0, offScreenY), 0.25f).then(root(), &Node::destroy, 0.f);
}
