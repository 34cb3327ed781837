/*
 * Plays the popup's looping demonstrations, each on a timer of its own that onFrame advances.
 * showSelect rewinds all the timers before it shows a page, and closeView hides every page along
 * with the popup, because showSelect does not hide the others.
 */
#include "level/booster_descriptions.hpp"

#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/services/audio_manager.hpp"

namespace {

constexpr float cycle = 1.5f, action = 1;  // seconds

void demonstrateGain(float& timer, Node& picture, Label& number, int result) {
    timer += frameTime();
    if (timer <= cycle) return;
    timer = 0;
    number.setNumber(20);
    // The picture grows for 1 s of the 1.5 s cycle, and the result then stands for the remaining
    // half second before the number returns to 20.
    tween::scale(picture.setScale(0), 1, action).then(number, &Label::setNumber, result);
}

/// Returns whether the gauge is still filling.
bool demonstrateGauge(float& timer, Image& gauge) {
    timer += frameTime();
    const bool filling = timer < action;
    // The seconds serve directly as the filled fraction only because action is 1. Another length
    // would need a division.
    if (filling) gauge.fillAmount = timer;
    gauge.node().parent()->setActive(filling);
    if (timer > cycle) timer = 0;
    return filling;
}

}  // namespace

void djDes::onFrame() {
    demonstrateGain(m_timerTime, *m_GmTime, *m_manNumTextTime, 50);
    demonstrateGain(m_timerCus, *m_GmCus, *m_manNumTextCus, 23);
    const bool raw = demonstrateGauge(m_timerMagic, *m_sliderImage);
    m_niupaiImage->setSprite(raw ? "UI/food1/sheng_0_1" : "UI/food1/shu_0_1");
    demonstrateGauge(m_timerWen, *m_sliderWen);
}

void djDes::showSelect(int i) {
    // While time is stopped the click does nothing, not even make a sound.
    if (engine().timeScale == 0) return;
    playClick();
    // Otherwise what a page shows on opening would depend on how long the stage had been running.
    restartDemonstrations();
    Node& page = m_pawn->show().child(i).show();
    tween::scale(page.setScale(0), 1, 0.25f).ease(Ease::OutBack).unscaled();
}

void djDes::restartDemonstrations() {
    // Starting at 1.5 - 0.1 = 1.4 s brings the first gain 0.1 s after opening, not after a whole
    // cycle.
    m_timerTime = m_timerCus = cycle - firstGainAfter;
    m_timerMagic = m_timerWen = 0;
}

void djDes::closeView() {
    playClick();
    for (Node* page : m_pawn->children()) page->hide();
    m_pawn->hide();
}
