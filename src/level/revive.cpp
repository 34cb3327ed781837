/*
 * Offers the player a way on when a stage's limit has run out: a booster from stock, a video, or a
 * trip to the shop. offerRevive sets isShowFu before it opens the offer, which stops the game's
 * time. Accepting goes through useFuhuoDj, which withdraws the offer and has canting::resume
 * extend the limit; declining withdraws it and calls isFalied.
 */
#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "level/progress_reports.hpp"
#include "shop/shop_screen.hpp"

namespace {

/// What a revive means under one kind of limit.
struct Revive {
    const char* part;  ///< Of the panel.
    float growSeconds;
    daojuType booster;
    int byBooster, byVideo;  ///< Seconds or customers gained.
    achieveTarget achievement;
    const char *videoEvent, *shopEvent;
};
constexpr Revive moreTime{"time", 0.6f, DAOJU_ADDTIME, 30, 15, ACHNOCANTING_USEDJ_6, "ads_freetime", "fail_buytime"};
constexpr Revive moreCustomers{"num", 0.8f, DAOJU_ADDMAN, 3, 2, ACHNOCANTING_USEDJ_7, "ads_freeguest", "fail_buyguest"};

const Revive& reviveFor(gqLimit limit) {
    // Any limit other than time is handled as a limit on customers.
    return limit == GQCONDITION_TIME ? moreTime : moreCustomers;
}

}  // namespace

void cantingView::showFuHuoDj(gqLimit type) {
    const Revive& revive = reviveFor(type);
    setTimeScale(0);
    Node& offer = m_fuhuOPancel->show().child(revive.part).show();
    tween::scale(offer.setScale(0), 1, revive.growSeconds).ease(Ease::OutBack).unscaled();

    const bool inStock = profile().owned(revive.booster) > 0;
    offer.child("use").setActive(inStock);
    offer.child("buy").setActive(!inStock);
    offer.child("watch").get<Button>().interactable = isWatchFuHuo;
}

void cantingView::useFuhuoDj(bool isUse) {
    const Revive& revive = reviveFor(canting::instance->m_gqLimit);
    if (isUse) {
        profile().spend(revive.booster, 1);
    } else {
        analytics().adEvent(revive.videoEvent);
    }
    report::boosterUsed(revive.achievement);
    withdrawRevive();
    // A time limit gains 30 seconds from the booster but 15 from the video, a customer limit 3
    // customers or 2.
    canting::instance->resume(isUse ? revive.byBooster : revive.byVideo);
}

void cantingView::withdrawRevive() {
    m_fuhuOPancel->hide().child(reviveFor(canting::instance->m_gqLimit).part).hide();
    isShowFu = false;
    // setPace rather than setTimeScale: if a video ends while the exit dialog is open, the game
    // must stay stopped until that is cancelled.
    setPace(1);
}

void cantingView::watchAddDj() {
    playRewardVideo({*this, &cantingView::watchSuccess});
}

void cantingView::watchSuccess() {
    // A slow video may end after the player has used a booster or given up.
    if (!isShowFu) return;
    // From now on showFuHuoDj finds this false and shows the watch button disabled.
    isWatchFuHuo = false;
    useFuhuoDj(false);
}

void cantingView::butFuHuo() {
    const gqLimit limit = canting::instance->m_gqLimit;
    showShop(shopView::boosterTab, true);
    isShowFuHuoPancel = limit == GQCONDITION_TIME ? 0 : 1;
    analytics().adEvent(reviveFor(limit).shopEvent);
}

void cantingView::closeFuHuo() {
    withdrawRevive();
    canting::instance->isFalied();
}
