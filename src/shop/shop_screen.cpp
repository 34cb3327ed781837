/*
 * Runs the shop panel from its slide in to the moment it slides out and destroys its parent.
 * onCreate picks the tab that open left in the app controller, and onFrame copies balances, offers
 * and booster stock from the profile, so a purchase needs no refresh of its own. Boosters are paid
 * for at once, while a coin bundle is only noted in m_curGetNum and m_curSpeedNum and charged when
 * confirm runs. isCanShowTx limits the shop to one purchase popup at a time, and needUpdate keeps
 * the countdown to the next free coins running.
 */
#include "shop/shop_screen.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "platform/services.hpp"
#include "shop/popup.hpp"
#include "shop/products.hpp"
#include "shop/reward_presenter.hpp"

using qzt::Globle;

namespace {

constexpr const char* selectedTabSprite = "UI/view/shop/shop_1";
constexpr const char* otherTabSprite = "UI/view/shop/shop_4";
constexpr float slideOutSeconds = 0.25f;
constexpr float popupCloseSeconds = 0.3f;
constexpr float restAfterBundle = 1;

bool inRestaurant() {
    return shopAbout::instace->isInResturant;
}

// The shop can be open while the time scale is 0, which is why its tweens are unscaled: they would
// stand still otherwise.
bool paused() {
    return engine().timeScale == 0;
}

bool hasFreeCoinsLeft() {
    return profile().m_playerWatchAdForCoinTimes < Globle::AdForCoinMaxTimes;
}

}  // namespace

shopView& shopView::open(const Template& shop, Node& view, int tab, float seconds) {
    // Set before the template is instantiated, because onCreate takes the tab from there.
    app().m_showShopIndex = tab;
    Node& panel = instantiate(shop, view).child(0);
    tween::move(panel, Vec2(0, 0), seconds).ease(Ease::OutBack).unscaled();
    return panel.get<shopView>();
}

void shopView::onCreate() {
    m_coin->setActive(inRestaurant());
    m_rmb->setActive(inRestaurant());
    app().isShowShop = true;
    // With payment off, the button keeps the state that the template gave it.
    if (!Globle::isNoPay) zhoukaByBut->setActive(profile().isVip);

    // Taking the tab also resets it to -1, so a request holds for one shop. A request for 0 opens
    // the coin tab now; a shop created later without a request reads -1 and opens tab 1.
    const int tab = std::exchange(app().m_showShopIndex, -1);
    selectPawn(tab == -1 ? boosterTab : tab);
    showPrices();
    onFrame();
}

void shopView::onFrame() {
    m_coin->child("num").label().setNumber(profile().m_curMoney);
    m_rmb->child("num").label().setNumber(profile().m_curRmb);
    showOffers();
    showBoosterStock();
    if (needUpdate) showCooldown();
}

void shopView::onDestroy() {
    // The popup hangs under the opener, not under this panel, so it would outlive the shop if it
    // were left alone here.
    if (m_tarGm) m_tarGm->destroy();
}

void shopView::selectPawn(int index) {
    playClick();
    for (int tab = 0; tab < SHOP_PAWN_NUM; ++tab) {
        m_btnPawn->child(tab).image().setSprite(tab == index ? selectedTabSprite : otherTabSprite);
        m_otherPawn->child(tab).setActive(tab == index);
    }
    // needUpdate is false at first, so the countdown starts only once the coin tab has been
    // opened.
    if (index == coinTab) updateFirstCoin();
}

void shopView::close() {
    // A second tap during the slide would otherwise restart it and show the pause panel twice.
    if (std::exchange(closing_, true)) return;
    if (!isShowPause) playClick();
    // The slide in from open may still be moving this same node and would pull against the slide
    // out.
    tween::kill(node());
    tween::move(node(), Vec2(0, offScreenY), slideOutSeconds).unscaled().then(*node().parent(), &Node::destroy, 0.f);
    if (isShowPause && canting::instance) canting::instance->m_cantingView->showPausePancel();
    setTimeScale(1);
}

Node& shopView::opener() const {
    return *node().parent()->parent();
}

// What is on show.

void shopView::showPrices() {
    for (int product = 0; product < m_zuanshiPancel->childCount(); ++product) {
        m_zuanshiPancel->child(product).child("priceBut/num").label().setText(priceText(product));
    }
}

void shopView::showOffers() {
    if (!Globle::isNoPay) {
        m_buy->setActive(!profile().isVip);
        m_hasBuy->setActive(profile().isVip);
    }
    // For these two products the price button and the "bought" mark take turns.
    for (int product : {SHOP_TYPE_XINCHUSHILIBAO, SHOP_TYPE_SHENGDANJIE}) {
        Node& entry = m_zuanshiPancel->child(product);
        entry.child("priceBut").setActive(isOnOffer(product));
        entry.child("bought").setActive(!isOnOffer(product));
    }
    for (const Ref<Node>& button : offerButtons) button->setActive(!paused());
}

void shopView::showBoosterStock() {
    for (int entry = 0; entry < std::ssize(boostersOnSale); ++entry) {
        djPancel->child(entry).child("djNum").child(0).label().setNumber(profile().owned(boostersOnSale[entry].kind));
    }
}

// Buying.

void shopView::buyCoin(int i) {
    // A second bundle would overwrite the amounts that confirm has yet to charge, so the press is
    // dropped while a purchase popup is open or closing.
    if (!isCanShowTx) return;
    const CoinBundle& bundle = coinBundles[i];
    playClick();
    analytics().everyShopBuy(fmt::format("{}Golds", bundle.coins));
    // The balance is only compared here, and confirm does the spending. With 50 diamonds a bundle
    // for 50 passes and one for 60 does not.
    if (profile().m_curRmb < bundle.diamonds) return showTooPoor();

    m_curGetNum = bundle.coins;
    m_curSpeedNum = bundle.diamonds;
    profile().getAchieve(ACHNOCANTING_BUYCOIN, bundle.coins);
    showSuccess(incoType::coinIco, std::to_string(bundle.coins), DAOJU_COIN, bundle.coins);
    analytics().daojuUse(fmt::format("钻石：{}", bundle.diamonds));
}

void shopView::buyDj(int i) {
    playClick();
    // i is the booster's kind, not its place in the list, so its analytics name has to be searched
    // for.
    for (const BoosterOnSale& booster : boostersOnSale) {
        if (booster.kind == i) analytics().everyShopBuy(booster.analyticsName);
    }
    if (profile().spend(boosterPrice.kind, boosterPrice.amount)) {
        profile().grant(i, 1);
        showSuccess(Globle::getIconPathByItemType(i), "1", i, -1);
        profile().getAchieve(ACHNOCANTING_DJ, 1);
    } else {
        showTooPoor();
    }
    selectPawn(boosterTab);
}

void shopView::buyRmb(int type) {
    analytics().everyShopBuy(tables().shopData.at(type).sku);
    if (type >= SHOP_TYPE_XINCHUSHILIBAO) analytics().libaoShowClick(type);
    playClick();
    requestPayment(type);
}

void shopView::showLiBao(int index) {
    if (paused()) return;
    playClick();
    popup::openOffer(m_libao, index, opener());
}

// Free coins.

void shopView::getFreeCoin() {
    playClick();
    if (!hasFreeCoinsLeft()) return showDesTip(localised("Please try tomorrow!", "请明日再试!"));
    playRewardVideo({*this, &shopView::watchSuccess}, VideoToast::watchFailed);
    analytics().adEvent("ads_freecoin");
}

void shopView::watchSuccess() {
    grant({freeCoins});
    createCoin();
    ++profile().m_playerWatchAdForCoinTimes;
    // The count and the time must both be stored before updateFirstCoin, which reads them for the
    // "(1/3)" label and the new wait.
    profile().m_lastWatchAdCoinTime = platform::now();
    updateFirstCoin();
}

void shopView::updateFirstCoin() {
    // At this point needUpdate means that videos are left today; showCooldown then narrows it to
    // whether a wait is running. With none left it stays false and onFrame leaves the entry alone.
    needUpdate = hasFreeCoinsLeft();
    for (const char* name : {"txt_tips", "txt_tips1", "txt_num", "btn_ad"}) {
        m_specialCoin->child(name).setActive(needUpdate);
    }
    for (const char* name : {"Text", "Button"}) m_specialCoin->child(name).setActive(!needUpdate);
    m_specialCoin->child("txt_time").hide();
    m_specialCoin->child("txt_num").label().setText(
        fmt::format("({}/{})", profile().m_playerWatchAdForCoinTimes, Globle::AdForCoinMaxTimes));
    if (needUpdate) showCooldown();
}

void shopView::showCooldown() {
    const double waited = platform::now().secondsSince(profile().m_lastWatchAdCoinTime);
    // Once the wait is over this turns false, the button comes back, and onFrame stops calling
    // this method.
    needUpdate = waited < Globle::AdForCoinInterval;
    Node& button = m_specialCoin->child("btn_ad");
    button.get<Button>().interactable = !needUpdate;
    for (Node* face : button.children()) face->setActive(!needUpdate);
    Node& clock = m_specialCoin->child("txt_time").setActive(needUpdate);
    // The wait is cut to whole seconds: with an interval of 300 and 12.7 waited, the clock gets
    // 288. Just before the end, at 299.9, it still gets 1.
    if (needUpdate) clock.label().setText(Globle::GetTime(float(Globle::AdForCoinInterval - std::trunc(waited))));
}

// The shop's own popups.

void shopView::showSuccess(const std::string& str, const std::string& num, int idx, int otherNum) {
    if (!std::exchange(isCanShowTx, false)) return;
    m_tarGm = popup::openReward(m_successTip, opener(), {str, num, idx, otherNum});
    popup::onConfirm(*m_tarGm, {*this, &shopView::confirm});
}

void shopView::confirm() {
    const int coins = std::exchange(m_curGetNum, -1);
    const int price = std::exchange(m_curSpeedNum, -1);
    // A booster sets no amounts, so its popup arrives here with -1 and spends nothing. For a
    // bundle, spend can still refuse, and then no coins are added.
    const bool boughtCoins = coins != -1 && profile().spend(DAOJU_RMB, price);
    if (boughtCoins) profile().addCoins(coins);
    if (!boughtCoins || inRestaurant()) return destoryTip();

    // The popup is shrunk out of sight but kept, since destoryTip still needs it to set
    // isCanShowTx again.
    m_tarGm->setScale(0);
    playClick();
    createCoin();
    after(restAfterBundle, &shopView::destoryTip);
}

void shopView::destoryTip() {
    // New purchase popups are allowed only after the closing animation, so m_tarGm is not replaced
    // while it is still in use.
    dismissPopup(*m_tarGm, popupCloseSeconds).unscaled().then(*this, [this] { isCanShowTx = true; });
}

void shopView::createCoin() {
    playJingle();
    celebrate(*this, m_coicTx, opener());
}

void shopView::showDesTip(const std::string& des) {
    popup::openMessage(m_showDesTip, node(), des);
}

void shopView::showTooPoor() {
    showDesTip(localised("Insufficient Balance!", "余额不足!"));
}
