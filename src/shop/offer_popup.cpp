/*
 * Runs every kind of offer popup through one component, whose `id` decides what is hidden,
 * refreshed or reported. The weekly card and the one-off packs are redrawn from the profile each
 * frame, because a payment is answered long after buy has returned. Rewards go into the profile
 * first and are then handed to shopAbout, which only announces them.
 */
#include "shop/offer_popup.hpp"

#include "engine/ui/label.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/host_bridge.hpp"
#include "framework/widgets/popup.hpp"
#include "platform/services.hpp"
#include "shop/products.hpp"
#include "shop/reward_presenter.hpp"
#include "shop/weekly_card.hpp"

namespace {

/// Up to this level the player has seen too few adverts to be told that a purchase removes them.
constexpr int lastLevelWithoutTip = 2;
constexpr float shareCloseSeconds = 0.35f;

void showForLanguage(Node& english, Node& chinese) {
    english.setActive(!isChinese());
    chinese.setActive(isChinese());
}

}  // namespace

void libaoView::onCreate() {
    if (id == libao_PINGLUN) analytics().customMsg("pinglun_", "zhanshi");
    const bool keepsTip = id == libao_PINGLUN || id == libao_XINCHUNLIBAO || id == libao_FENXIANG;
    // The tip goes for a player who has paid before or is at level 2 or lower; the three kinds
    // above keep it regardless.
    if (!keepsTip && (profile().isChongqian || profile().m_curGqNuM <= lastLevelWithoutTip))
        panel().child("tip").hide();
    if (id == libao_FENXIANG) showForLanguage(panel().child("en"), panel().child("ch"));
    playClick();
    profile().saveFile();
    // Sets the buttons now, so that they do not wait for the first frame.
    onFrame();
}

void libaoView::onFrame() {
    if (id == libao_ZHOUKA) refreshData();
    if (id == libao_XINCHUSHI || id == libao_XINCHUNLIBAO) showWhetherBought();
}

void libaoView::showWhetherBought() {
    // A pack's popup has the id of its product.
    panel().child("priceBut").setActive(isOnOffer(id));
    panel().child("bought").setActive(!isOnOffer(id));
}

void libaoView::refreshData() {
    WeeklyCard card(profile(), platform::now());
    // Comes before isVip is read, so that a card which ends here is drawn in its new state.
    card.endIfSpent();
    panel().child("buy").setActive(!profile().isVip);
    Node& status = panel().child("hasBuy").setActive(profile().isVip);
    if (!profile().isVip) return;

    const int waiting = card.daysWaiting();
    status.child("num").label().setNumber(card.daysShown());
    status.child("get").setActive(waiting > 0);
    status.child("noget").setActive(waiting == 0);
    // With no day waiting the panel shows the pay of one day instead of zeros; with three waiting
    // it shows the pay of three. Whatever is not diamonds lands in the coin label.
    for (const Reward& reward : WeeklyCard::pay(std::max(waiting, 1))) {
        status.child(reward.kind == DAOJU_RMB ? "rmb/num" : "coin/num").label().setNumber(reward.amount);
    }
}

// A tap with nothing to collect ends before the click and the save. The save comes last so that it
// includes the grant.
void libaoView::getReward() {
    const int days = WeeklyCard(profile(), platform::now()).collect();
    if (days == 0) return;
    grant(WeeklyCard::pay(days));
    shopAbout::instace->replaceQueue(WeeklyCard::pay(days));
    playClick();
    profile().saveFile();
}

void libaoView::buy(int type) {
    analytics().libaoShowClick(type);
    playClick();
    requestPayment(type);
    profile().saveFile();
}

void libaoView::hideTransform(Ref<Node> trans) {
    // std::exchange returns the old value, so only the first call closes the popup. The flag is
    // never set back, and it also stops pinglun.
    if (std::exchange(closing_, true)) return;
    playClick();
    closePopup(*trans, popup::offer).ease(Ease::InBack).unscaled();
}

void libaoView::shared() {
    platform::services().shell.openLink(sharedUrl);
}

void libaoView::pinglun() {
    if (closing_) return;
    androidMethd::Rate();
    analytics().customMsg("pinglun_", "pinglun");
    profile().isPingLun = true;
}

void shareView::close() {
    dismissPopup(node(), shareCloseSeconds).unscaled();
}

void shareView::sharedEnd(bool isSuccess, const std::string&) {
    if (!isSuccess) return androidMethd::showToast(localised("shared failed!", "分享失败!"));
    const std::vector<Reward> thanks{{DAOJU_RMB, 30}, {DAOJU_BUHU, 1}, {DAOJU_QUANBUHUIFU, 1}};
    profile().m_isShared = true;
    // What follows uses the local list and no member, since the component goes with its node.
    node().destroy();
    grant(thanks);
    shopAbout::instace->replaceQueue(thanks);
}
