/*
 * Runs the opening of a stage as two timed chains that onStart begins together. In one the chef
 * walks in, points and leaves, and then the doors open; in the other a start card flies in, waits
 * and flies off. The chef's chain always ends in openKitchen, the card's only after the large
 * card, and whichever call comes first hides the mask.
 */
#include <vector>

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/touch.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/widgets/chef.hpp"
#include "framework/widgets/custom_text.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "level/stage_icons.hpp"
#include "level/tutorial_cues.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

// The chef walks along the floor that the scene gives her.
constexpr float chefOnStage = -238, chefInWings = -750;
const Vec2 cardAway{0, 443};
constexpr float chefEnters = 1.2f, chefStays = 1.5f, chefLeaves = 1;
constexpr float cardDelay = 0.5f, cardMoves = 0.5f, cardStays = 1.5f;

/// Once the start card flies off the kitchen looks open, but the clear mask stays over it until the doors open. The
/// taps that land on it meanwhile are kept, and made again on the kitchen as soon as the mask has gone.
class HeldTaps : public TouchHandler {
public:
    void onTap(const Touch& touch) override {
        if (holding) taps_.push_back(touch.position);
    }

    void handOn() {
        // Cleared before the events go out, so that a replayed tap which came back here would not
        // be stored again.
        holding = false;
        using enum InputEvent::Kind;
        // The exchange empties the list, so a second call has nothing to replay.
        for (const Vec2 point : std::exchange(taps_, {})) {
            for (const auto kind : {Press, Release}) engine().post({.kind = kind, .point = point});
        }
    }

    bool holding = false;

private:
    std::vector<Vec2> taps_;
};

void fillCell(Node& cell, const std::string& icon, int number) {
    cell.show().image().setSprite(icon);
    cell.child("num").label().setNumber(number);
}

}  // namespace

void cantingView::onStart() {
    refreshShengYu(true);
    m_pingLunBut->setActive(!profile().isPingLun && pastFirstLevels());
    m_pauseButton->setActive(profile().isStepFinished(lesson::firstSundae));
    showSwitches();
    refreshUI();
    refreshData();
    walkChefIn();
    after(cardDelay, &cantingView::refreshTip);
}

void cantingView::walkChefIn() {
    dressChef(*m_tarRole, "walk");
    tween::moveX(m_tarRole->node().setX(chefInWings).show(), chefOnStage, chefEnters).then(*this, [this] {
        m_tarRole->play("point", true);
    });
    after(chefEnters + chefStays, &cantingView::walkChefOut);
}

void cantingView::walkChefOut() {
    m_tarRole->play("walk", true);
    Node& chef = m_tarRole->node().setRotation(Vec3(0, 180, 0));
    tween::moveX(chef, chefInWings, chefLeaves)
        .ease(Ease::InQuad)
        .thenHide()
        .then(*this, &cantingView::openForBusiness);
}

void cantingView::openForBusiness() {
    // After the large card this changes nothing, as the mask is already hidden; after the small
    // card it is the call that hides it.
    openKitchen();
    canting::instance->m_isStart = true;
    cue::introEnded();
}

void cantingView::refreshTip() {
    Node& card = fillStartCard().show();
    tween::move(card, Vec2(0, 0), cardMoves).ease(Ease::OutBack);
    after(cardMoves + cardStays, &cantingView::dismissStartCard, Ref<Node>(card));
}

Node& cantingView::fillStartCard() {
    const canting& level = *canting::instance;
    // The small card has no place for a limit or a stop rule, so a timed stage or one with a stop
    // rule takes the large card.
    const bool goalOnly = !level.hasStopRule() && level.m_gqLimit == GQCONDITION_NUM;
    Node& card = goalOnly ? *m_startTipSmall : *m_startTip;
    fillCell(card.child("target/target"), goalIconOf(level.gqTarget), level.m_gqTargetNum);
    card.child("target/explanation").get<CustomText>().flushTextKey(goalTextOf(level.gqTarget));
    if (goalOnly) return card;

    if (level.m_gqLimit == GQCONDITION_TIME) {
        fillCell(card.child("target/stop/limit"), limitIconOf(GQCONDITION_TIME), level.m_gqData->fqLimitNum);
    }
    if (level.hasStopRule()) {
        Node& rule = card.child("target/stop/stop").show();
        rule.image().setSprite(stopIconOf(level.m_gqStop));
        rule.child(0).get<CustomText>().flushTextKey(stopRuleText(level.m_gqStop).full);
    }
    return card;
}

void cantingView::dismissStartCard(Ref<Node> card) {
    // The mask fades to clear but stays active, so it still catches taps; holding has to be on
    // from this moment to keep them.
    startTipmask->getOrAdd<HeldTaps>().holding = true;
    tween::color(*startTipmask, {0, 0, 0, 0}, cardMoves);
    tween::move(*card, cardAway, cardMoves).ease(Ease::InBack).thenHide().then(*this, &cantingView::showActiveBoosters);
    // After the large card the kitchen can be used a moment before the doors open.
    if (card == m_startTip) after(cardMoves, &cantingView::openKitchen);
}

void cantingView::openKitchen() {
    if (!startTipmask->shown()) return;
    // Hidden before the taps are handed on, or they would land on the mask again.
    startTipmask->hide();
    startTipmask->getOrAdd<HeldTaps>().handOn();
}
