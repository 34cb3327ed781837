/*
 * Cooks a batch of rice on a tap and hands it out one portion per tap. createFood chooses between
 * plateRice, startCooking and doing nothing, according to m_curNum and isMaking. onFrame counts
 * only while isMaking is set, and finishCooking clears it and fills the count.
 */
#include "kitchen/rice_cooker.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/tap_feedback.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen/upgrades.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace kitchen;

namespace {

constexpr float fastCookSeconds = 1.2f;
constexpr float quickMove = 0.35f;
const LidPose lidRaised{{0, 90}, 0, 1};
const LidPose lidAway{{-80, 110}, 48.5f, 0};
const Vec2 lidSealed{0, 55};

}  // namespace

void mifanguoDevice::onStart() {
    showRice();
    m_gaizi->image().setSprite(fmt::format("UI/food4/cover_{}", applianceLevel(DEVICE_MIFANGUO)));
    m_tarTimer = workSecondsInCostume(DEVICE_MIFANGUO);
    m_tarNum = portions(DEVICE_MIFANGUO);
}

void mifanguoDevice::showRice() const {
    const int level = applianceLevel(DEVICE_MIFANGUO);
    node().image().setSprite(m_curNum > 0 ? fmt::format("UI/food4/pan_{}", level)
                                          : fmt::format("UI/food4/13_{}_DEVICE", level));
}

void mifanguoDevice::createFood() {
    playSound("au_Food");
    advanceLessonAt({{lesson::sushi, 1}, {lesson::salmon, 1}});
    if (m_curNum != 0) {
        advanceLessonAt({{lesson::sushi, 2}, {lesson::salmon, 2}});
        plateRice();
    } else if (!isMaking) {
        // Reached only with no rice left and nothing cooking; a tap during cooking must not reset
        // the timer.
        startCooking();
    }
}

void mifanguoDevice::plateRice() {
    Node* plate = nullptr;
    // Searches from the last place to the first and stops at the first empty plate.
    for (int i = m_SpawnPos->childCount() - 1; !plate && i >= 0; --i) plate = emptyPlateAt(m_SpawnPos->child(i));
    // Without a free plate the portion stays in the cooker.
    if (!plate) return;
    --m_curNum;
    GlobeMethod::cliick(instantiate(m_create, *plate), 0.2f, 1.1f, 1);
    // Swaps in the empty picture when this was the last portion.
    showRice();
}

void mifanguoDevice::startCooking() {
    isMaking = true;
    timer = 0;
    // The lid is up after 0.35 s, but sealLid waits for the fade returned by swingLid, 0.55 s.
    // With the 0.35 s drop the lid is sealed at about 0.9 s, still within the fast cooking time of
    // 1.2 s.
    swingLid(*m_gaizi, lidRaised, 0.55f, quickMove).then(*this, &mifanguoDevice::sealLid);
    tween::scale(m_timerGm->show(), 1, quickMove);
}

void mifanguoDevice::sealLid() {
    tween::move(*m_gaizi, lidSealed, quickMove).ease(Ease::InBack);
    m_tx->show();
}

void mifanguoDevice::onFrame() {
    if (!isMaking) return;
    if (cooksFast()) m_tarTimer = fastCookSeconds;
    timer += frameTime();
    fillGauge(*m_timerGm, timer / m_tarTimer);
    if (timer > m_tarTimer) finishCooking();
}

void mifanguoDevice::finishCooking() {
    timer = 0;
    isMaking = false;
    m_curNum = m_tarNum;
    // A tutorial standing here has been waiting for the rice, so its guide may show now.
    if (tutor().at(lesson::sushi, 2) || tutor().at(lesson::salmon, 2)) showGuide();
    m_tx->hide();
    showRice();
    tween::scale(*m_timerGm, 0, quickMove);
    swingLid(*m_gaizi, lidAway, 0.8f);
}
