/*
 * Mirrors the saved profile on the map's top bar and handles the taps that buy or earn energy.
 * Each frame polls the profile, so code that changes a balance need not tell the bar. The shown
 * coins and diamonds are kept apart from the real ones, which lets them lag behind and count up.
 * The energy video answers later, through watchSuccess.
 */
#include "shop/currency_bar.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"
#include "map/world_map.hpp"
#include "platform/services.hpp"
#include "rewards/activity_centre.hpp"
#include "shop/shop_screen.hpp"

namespace {

constexpr float countUpSeconds = 2;
constexpr float popupSeconds = 0.3f;
constexpr float secondsPerEnergy = 120;
constexpr double newPlayerEventSeconds = eventHours * 3600;
// One bit for each goal: three goals would make 0b111, which is 7. The event ends early once
// m_hasGetActiveVal equals this mask.
constexpr int allEventRewards = (1 << eventGoals.size()) - 1;
/// By the spins taken today; the last holds for any more.
constexpr int wheelRestMinutes[] = {0, 2, 3, 4, 6};

bool energyIsFull() {
    return profile().m_power >= profile().m_maxPower;
}

bool newPlayerEventRuns() {
    const PlayerManager& player = profile();
    return player.m_isGetActive && player.m_hasGetActiveVal != allEventRewards &&
           platform::now().secondsSince(player.m_starActiveTime) < newPlayerEventSeconds;
}

bool wheelIsReady() {
    // Two spins ask for 3 minutes, so 180 seconds since m_choujiangTime; nine are clamped to index
    // 4 and ask for 6 minutes. With no spins the time does not matter.
    const int spins = std::clamp<int>(profile().m_choujiangNum, 0, std::size(wheelRestMinutes) - 1);
    return spins == 0 || platform::now().secondsSince(profile().m_choujiangTime) >= wheelRestMinutes[spins] * 60;
}

void open(Node& popup) {
    popup.moveToFront();
    openPopup(popup, popupSeconds);
}

void close(Node& popup) {
    playClick();
    closePopup(popup, popupSeconds).ease(Ease::InBack);
}

}  // namespace

void moneyOrPowerView::onCreate() {
    m_curTexCoin = profile().m_curMoney;
    m_curTexRmb = profile().m_curRmb;
}

void moneyOrPowerView::onFrame() {
    showCurrencies();
    showEnergy();
    showActivities();
}

void moneyOrPowerView::showCurrencies() {
    const int coins = profile().m_curMoney, diamonds = profile().m_curRmb;
    // Coins spent during a count-up show only after it has ended, and then at once, without a
    // tween.
    if (isShowTween && m_curTexCoin > coins) m_curTexCoin = coins;
    if (m_curTexRmb > diamonds) m_curTexRmb = diamonds;
    countUp(m_curTexCoin, isShowTween, coins);
    countUp(m_curTexRmb, isShowTweenRmb, diamonds);
    m_money->setNumber(m_curTexCoin);
    m_rmb->setNumber(m_curTexRmb);
}

// The target is fixed when a count starts, so a gain that comes meanwhile gets its own count once
// `idle` is true again. From 100 to 300, a share of 0.5 shows 200. The tween's lambdas hold
// references to `shown` and `idle`, which must therefore be members, not locals.
void moneyOrPowerView::countUp(int& shown, bool& idle, int target) {
    if (!idle || shown >= target) return;
    idle = false;
    // The tween runs over a share, since a float cannot hold every balance.
    auto show = [&shown, from = double(shown), target](float share) {
        shown = int(std::lerp(from, double(target), double(share)));
    };
    tween::value(*m_moneyTip, 0, 1, countUpSeconds, show).then(*this, [&idle] { idle = true; });
}

void moneyOrPowerView::showEnergy() {
    const PlayerManager& player = profile();
    m_tili->setText(progressText(player.m_power, player.m_maxPower));
    m_powerFull->setText(energyIsFull() ? localised("Power full！", "能量已满！") : "");

    Node& time = m_powerAddTip->child("pancel/time");
    time.label().setEnabled(!energyIsFull());
    time.child("Text").setActive(!energyIsFull()).label().setText(player.getPowerAddTime());
    // The float divisor keeps the fraction: 30 from getPowerTimeInt fills 0.75 of the icon.
    time.child("ico").image().fillAmount = 1 - player.getPowerTimeInt() / secondsPerEnergy;

    const bool unlimited = player.hasUnlimitedEnergy();
    m_powerTip->child("add").setActive(!unlimited);
    m_powerTip->child("num").setActive(!unlimited);
    m_powerTip->child("max").setActive(unlimited);
}

void moneyOrPowerView::showActivities() {
    const PlayerManager& player = profile();
    m_newActiveBut->setActive(newPlayerEventRuns());
    m_rotateActiveTip->setActive(wheelIsReady());

    const bool rewardDue = player.m_curOnlineTime > secondsPerOnlineReward;
    m_onlineBut->setActive(player.m_onLineRewardNum < SavedProfile::onlineRewardsPerDay);
    m_onLineTip->setActive(rewardDue);
    m_aonlineText->node().setActive(!rewardDue);
    // The subtraction cannot go below zero here, and at exactly secondsPerOnlineReward the text
    // reads 00:00 while the reward is not yet due.
    if (!rewardDue) m_aonlineText->setText(getStrTime(secondsPerOnlineReward - int(player.m_curOnlineTime)));
}

std::string moneyOrPowerView::getStrTime(int val) {
    return fmt::format("{:02}:{:02}", val / 60, val % 60);
}

void moneyOrPowerView::showPowerAdd(bool isTrue) {
    if (!isTrue) return close(*m_powerAddTip);
    playClick();
    open(energyIsFull() ? *m_powerTipMax : *m_powerAddTip);
}

void moneyOrPowerView::closePowerAddMax(bool) {
    close(*m_powerTipMax);
}

void moneyOrPowerView::addPowerByRmb() {
    playClick();
    // The price is tested before the energy, so 99 diamonds lead to the shop even when the energy
    // is full.
    if (profile().m_curRmb < refillPrice) return node().get<bigMapView>().showShop(shopView::boosterTab);
    if (energyIsFull()) return open(*m_powerTipMax);
    profile().spend(DAOJU_RMB, refillPrice);
    profile().m_power = profile().m_maxPower;
}

void moneyOrPowerView::watch() {
    playClick();
    playRewardVideo({*this, &moneyOrPowerView::watchSuccess});
}

void moneyOrPowerView::watchSuccess() {
    // The energy may have filled up during the video, so it is tested again. 25 of 30 becomes 30,
    // not 35, and a stock above the maximum is left as it is, where std::min alone would cut it.
    if (!energyIsFull()) profile().m_power = std::min(profile().m_power + videoEnergy, profile().m_maxPower);
}

void moneyOrPowerView::showActiveView(int idx) {
    playClick();
    instantiate(m_activeView, node()).get<activeViewManager>().m_curActiveID = idx;
}
