/*
 * Chooses and opens the offers, and handles the video that doubles a stage's earnings. showLibao
 * makes the roll, bandsFor lists what this player can win, and chooseOffer turns both into a place
 * in m_LibaoGm, which needs an entry for every offer::Index. watch stores its buttons and amount
 * in members, because the answer arrives later in watchSuccess or offerDoubleAgain.
 */
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/audio_manager.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "shop/products.hpp"
#include "shop/reward_presenter.hpp"

namespace {

constexpr int rollCount = 130;
constexpr int firstLevelWithChoice = 3;
constexpr int firstVeteranLevel = 10;
const Vec2 loneButtonPlace{0, -89.6f};

/// The rolls that win an offer. A roll in no band gets the holiday pack.
struct Band {
    int first, last;
    offer::Index index;
};

// Both ends of a band are included, and the gaps are chances for the holiday pack. At level 12
// without the weekly card, 29 gives gourmet, 30 falls in a gap, 31 gives the card and 110 gives
// christmas.
std::vector<Band> bandsFor(const SavedProfile& player) {
    using namespace offer;
    const Band seasonal{101, 129, christmas};
    if (player.m_curGqNuM >= firstVeteranLevel) {
        if (player.isVip) return {{1, 44, weeklyCard}, seasonal};
        return {{1, 29, gourmet}, {31, 59, weeklyCard}, seasonal};
    }
    if (player.isgetNewlibao && player.isVip) return {};
    if (player.isgetNewlibao) return {{41, 99, gourmet}, seasonal};
    if (player.isVip) return {{41, 99, newChef}, seasonal};
    return {{1, 39, newChef}, {61, 99, gourmet}, seasonal};
}

}  // namespace

int chooseOffer(const SavedProfile& player, int roll) {
    if (player.m_curGqNuM < firstLevelWithChoice) return offer::holiday;
    // Stands before the bands, so from level 3 on the rating request wins over any roll until one
    // of the flags is set.
    if (!player.isPingLun && !player.m_IsPingLunDay) return offer::rating;
    for (const Band& band : bandsFor(player)) {
        const bool owned = band.index == offer::christmas && player.m_clothData.at(CLOTHTYPR_SHENGDAOFU);
        // An owned christmas costume makes its band count as a gap: 110 then ends at the holiday
        // pack.
        if (roll >= band.first && roll <= band.last && !owned) return band.index;
    }
    return offer::holiday;
}

void shopAbout::showLibao(bool isPlay) {
    if (qzt::Globle::isNoPay) return;
    if (isPlay) playClick();
    // The popup is remembered so that PauchesComplete can remove it after a purchase in a
    // restaurant.
    m_curGmLibao = popup::open(m_LibaoGm.at(chooseOffer(profile(), engine().random.range(0, rollCount))), *m_canvas);
}

void shopAbout::showShared() {
    playClick();
    popup::open(m_LibaoGm.at(offer::share), *m_canvas);
}

void shopAbout::showPinglun() {
    playClick();
    popup::open(m_LibaoGm.at(offer::rating), *m_canvas);
}

void shopAbout::showZhouka() {
    playClick();
    popup::open(m_zhouKaView, node());
}

void shopAbout::watch(Node& nextBut, Node& but, int money) {
    m_Nexbut = nextBut;
    m_doubleBut = but;
    m_money = money;
    // Prevents a second request while the video is pending; offerDoubleAgain enables the button
    // again.
    but.get<Button>().interactable = false;
    playRewardVideo({*this, &shopAbout::watchSuccess}, VideoToast::fetchFailed, {*this, &shopAbout::offerDoubleAgain});
}

void shopAbout::watchSuccess() {
    canting& level = *canting::instance;
    cantingView& view = *level.m_cantingView;
    view.isShowRewardTip = true;
    --profile().m_getDoubRewardNum;
    view.refreshShengYu(false);
    m_Nexbut->setPosition(loneButtonPlace);
    m_doubleBut->hide();

    profile().addCoins(m_money);
    app().isShowWatch = false;
    // Doubles the level's own total, 400 to 800, before refreshSuccess redraws the panel. The
    // profile was paid separately, from m_money.
    level.m_curMoney = saturatingAdd(level.m_curMoney, level.m_curMoney);
    view.refreshSuccess();
    profile().saveFile();
}

void shopAbout::offerDoubleAgain() {
    m_doubleBut->get<Button>().interactable = true;
    profile().saveFile();
}
