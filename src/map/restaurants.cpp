/*
 * Plays the ceremony for a restaurant that is opened or upgraded and shows what each restaurant on
 * the map has to offer. unlockCanTing prepares the first level behind a ready gate, but the gate
 * counts as opened only once reveal runs. showUnlockResTx schedules reveal, showTeachLock and
 * hideTeackLock, which share the ceremony objects and isShared. For income, refreshCanTingLevel
 * sets the bubbles afresh, refreshIncome updates them and can add more, and getMoney collects.
 */
#include <fmt/core.h>

#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/custom_text.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"
#include "map/restaurant_gates.hpp"
#include "map/world_map.hpp"
#include "platform/services.hpp"
#include "shop/popup.hpp"

namespace {

// Seconds from the start of a ceremony.
constexpr float revealAt = 2;
constexpr float cheerAt = 2.5f;
// Must stay later than cheerAt, because hideTeackLock destroys the helper that showTeachLock
// creates.
constexpr float endAt = 5.5f;

constexpr float collectEffectTime = 2.35f;
constexpr float coinSoundDelay = 0.5f;

/// How the clock has moved on since a restaurant's income was last collected, read field by field.
struct SinceCollection {
    bool laterDayOrHour;
    // The difference of the minute fields alone, so it can be negative: from 10:50 to 11:05 it is
    // 5 - 50 = -45, with laterDayOrHour true.
    int minutes;
};

SinceCollection sinceCollection(int restaurant) {
    // Restaurants count from 1, but this list is indexed from 0.
    const DateTime then = DateTime::parse(profile().m_lastTime.at(restaurant - 1)).value();
    const DateTime now = platform::now();
    return {now.day() > then.day() || now.hour() > then.hour(), now.minute() - then.minute()};
}

// More than 2 minutes are wanted here, while fallsDueOnTheMap is content with 2: collected at
// 10:10, a bubble is not yet due on arrival at 10:12 but may appear during the visit.
bool isDueOnArrival(int restaurant) {
    const SinceCollection since = sinceCollection(restaurant);
    return since.laterDayOrHour || since.minutes > 2;
}

bool fallsDueOnTheMap(int restaurant) {
    const SinceCollection since = sinceCollection(restaurant);
    return since.minutes >= 2 || (since.laterDayOrHour && restaurant <= RESTAURANT_TYPE_NIUPAI);
}

/// Bounces a restaurant's picture in, and then its caption.
void present(Node& ceremony, const char* caption, int restaurant, int level) {
    Node& picture = ceremony.child("picture");
    picture.image().setSprite(restaurantPicture(restaurant, level));
    Node& banner = ceremony.child(caption);
    banner.child("name").get<CustomText>().flushTextKey(restaurantName(restaurant));
    tween::scale(picture, 1, 1).ease(Ease::OutBounce).then(banner, [&banner] { popIn(banner, 0.3f); });
}

}  // namespace

void bigMapView::refreshUnlockSigns() {
    for (const RestaurantGate& gate : RestaurantGate::all) {
        // The buttons are indexed from 0, so the gate of restaurant 2 marks button 1.
        Node& sign = m_cantingBut[gate.restaurant - 1]->child("unlock").setActive(gate.closed());
        sign.child("num").label().setText(progressText(gate.stars(), gate.starsNeeded));
        sign.child("ready").setActive(gate.ready());
    }
}

// restaurant must be 2 to 4, for the first has no gate. With the stars earned the popup offers to
// unlock; otherwise it names the restaurant before, where they are to be found.
void bigMapView::showRestaurantStars(int restaurant) {
    const RestaurantGate& gate = RestaurantGate::of(restaurant);
    const bool earned = gate.stars() >= gate.starsNeeded;
    Node& body = m_needGq_NoStar->child(0);
    for (const char* part : {"unlock", "unlockImage"}) body.child(part).setActive(earned);
    for (const char* part : {"find", "lockImage"}) body.child(part).setActive(!earned);
    body.child("title/Text").get<CustomText>().flushTextKey(restaurantName(restaurant));
    body.child("picture").image().setSprite(restaurantPicture(restaurant, 1));
    body.child("lockImage/where").get<CustomText>().flushTextKey(restaurantName(restaurant - 1));
    body.child("num").label().setText(progressText(gate.stars(), gate.starsNeeded));
    // For restaurant 3 this is 2, so findGq looks for unfinished levels where the missing stars
    // are earned.
    m_curNeedFinRes = restaurant - 1;
    openPopup(*m_needGq_NoStar, 0.45f);
}

// The tapped restaurant does not matter: gates open in table order, so if the gate of restaurant 2
// is ready, that one opens. With none ready, the first closed one shows its stars, and with all
// open nothing happens.
void bigMapView::unlockCanTing(int /*index*/) {
    // A ceremony in progress blocks another, since the steps share one set of members.
    if (m_curUnlockResGm) return;
    const RestaurantGate* gate = RestaurantGate::firstReady();
    if (!gate) {
        if (const RestaurantGate* closed = RestaurantGate::firstClosed()) showRestaurantStars(closed->restaurant);
        return;
    }
    isShowUnlockTx = false;
    const int level = firstLevelOf(gate->restaurant);
    profile().m_gq.at(level).one = stageOpen;
    profile().m_curGqNuM = level;
    profile().m_NextGqNum = level + 1;
    m_needGq_NoStar->hide();
    // 0 and 1 are not used for an opening. reveal looks the restaurant up again with firstReady,
    // which still finds it because the gate has not been marked opened.
    showUnlockResTx(false, 0, 1);
    initMapView();
}

void bigMapView::showUnlockResTx(bool isUpgrade, int tarLev, int curRes) {
    // Remembers the kind of ceremony for the delayed steps: true for an upgrade, false for an
    // opening.
    isShared = isUpgrade;
    m_curUnlockResGm = instantiate(m_unlockRes, node());
    after(revealAt, &bigMapView::reveal, tarLev, curRes);
    after(cheerAt, &bigMapView::showTeachLock);
    after(endAt, &bigMapView::hideTeackLock);
}

void bigMapView::reveal(int tarLev, int curRes) {
    Node& ceremony = *m_curUnlockResGm;
    tween::moveY(ceremony.child("hide"), 600, 0.5f);
    tween::scale(ceremony.child("tx"), 1.2f, 1).ease(Ease::OutBounce);
    if (isShared) {
        ceremony.child("tx/Text").get<CustomText>().flushTextKey(key_shengjichenggong);
        ceremony.child("desUp/level").label().setText(fmt::format("lv.{}", tarLev));
        present(ceremony, "desUp", curRes, tarLev);
    } else if (const RestaurantGate* gate = RestaurantGate::firstReady()) {
        // From here on firstReady passes over this gate. The signs are redrawn after it, as they
        // read the same flag.
        profile().*gate->opened = true;
        refreshUnlockSigns();
        present(ceremony, "des", gate->restaurant, 1);
    }
}

void bigMapView::showTeachLock() {
    playSound("au_New");
    for (const Ref<Node>& effect : m_lockTx) effect->show().moveToFront();
    m_curTeachGm = instantiate(m_teachGm, node());
    tween::moveX(m_curTeachGm->child("role"), -300, 0.5f);
}

void bigMapView::hideTeackLock() {
    for (const Ref<Node>& effect : m_lockTx) effect->hide();
    m_curTeachGm->destroy();
    m_curUnlockResGm->destroy();
    // Follows an opening only, and only while m_isShared in the profile is false. That is a
    // separate flag from the member isShared.
    if (!isShared && !profile().m_isShared) popup::open(m_unUpSharePre, node(), 0.35f);
}

void bigMapView::refreshCanTingLevel() {
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        // Tested before isDueOnArrival, so the stored time is parsed only for a restaurant that
        // has coins waiting.
        const bool waiting = profile().getTimeMoneyRes(restaurant) > 0;
        m_getCoinMoney[restaurant - 1]->setActive(waiting && isDueOnArrival(restaurant));
        // Exactly the picture whose number equals the restaurant's level stays on, so the old one
        // disappears after an upgrade.
        for (int level = 1; level <= maxUpgradeLevel; ++level) {
            Node& look = m_cantingBut[restaurant - 1]->child("lv" + std::to_string(level));
            look.setActive(level == profile().m_cantingLevel.at(restaurant));
        }
    }
}

void bigMapView::refreshIncome() {
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        Node& bubble = *m_getCoinMoney[restaurant - 1];
        const int coins = profile().getTimeMoneyRes(restaurant);
        bubble.child(0).child(0).label().setNumber(coins);
        // A bubble is switched on here but never off, so one that is already showing just gets its
        // new number.
        if (coins > 0 && !bubble.active() && fallsDueOnTheMap(restaurant)) bubble.show();
    }
}

void bigMapView::getMoney(int i) {
    // Restaurant 1 owns bubble 0; at() throws for a number outside the list.
    m_curTx = m_getCoinMoney.at(i - 1);
    hideTxMoney();
    instantiate(m_getMooneyTx, node()).destroy(collectEffectTime);
    after(coinSoundDelay, playJingle);
    profile().getTimeMoney(i);
}
