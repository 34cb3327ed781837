/*
 * Gives certain customers their own behaviour: dozing off, and the shows and favours that follow a
 * completed order. sleepIfDrowsy adds up frame time and switches between awake and asleep through
 * setAsleep. beginThanks starts effects that timed callbacks hide again, while finishThanks
 * changes the stage itself, by extending its limit or calling addCustomerTime. The snoring and the
 * sound of SPECIALCUSTOMER_SHEYINGSHI share the one voice source.
 */
#include "engine/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/services/audio_manager.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "level/order_bubble.hpp"

namespace {

constexpr float awakeSeconds = 5, asleepSeconds = 6, noddingOffSeconds = 2.2f;
constexpr float wakesContentAbove = 0.6f;
constexpr float inventedSeconds = 10;
constexpr float tooLateToInvent = 0.5f;

Node& clockEffect() {
    return canting::instance->m_canvas->child("time_tx");
}

}  // namespace

// A stopped game or muted sounds only bring the volume to 0, so the snore can come back; in the
// GET and LEAVE states the source itself is switched off.
void roleLogic::tuneSnore() {
    voice->setVolume(engine().timeScale != 0 && app().isPlayClip ? 1 : 0);
    if (m_curState == CUSTOMERSTATE_GET || m_curState == CUSTOMERSTATE_LEAVE) voice->setEnabled(false);
}

void roleLogic::sleepIfDrowsy() {
    m_keshuiTimer += frameTime();
    // The timer starts over at each switch: 5 seconds awake, then 6 asleep, with sleep2 from 2.2
    // seconds into the sleep.
    if (m_keshuiTimer > (m_isKeshui ? asleepSeconds : awakeSeconds)) {
        setAsleep(!m_isKeshui);
    } else if (m_isKeshui && m_keshuiTimer > noddingOffSeconds) {
        animate("sleep2");
    }
}

void roleLogic::setAsleep(bool asleep) {
    m_isKeshui = asleep;
    m_keshuiTimer = 0;
    voice->setEnabled(asleep);
    m_timerGm->coverDishes(asleep);
    if (asleep) return animate("sleep1");
    m_timerGm->showSlots(int(m_allFood.size()));
    // The wrong way round on purpose: the mood changes, and so ends the sleeping animation, on this same frame.
    m_isHungry = patienceRatio() >= wakesContentAbove;
}

/// The show a customer puts on for a completed order.
void roleLogic::beginThanks() {
    // The first two cases return and so never play m_getAllFoodClip; SPECIALCUSTOMER_KEXUEJIA
    // falls through to it after starting the clock.
    switch (m_curSpecialType) {
        case SPECIALCUSTOMER_SHENGDANLAOREN:
            node().child("moneyTx").show().setRotation(node().rotation());  // so that it reads the right way round
            return after(1.5f, &roleLogic::hideMoneyTx);
        case SPECIALCUSTOMER_SHEYINGSHI:
            voice->setVolume(app().isPlayClip ? 1 : 0);
            voice->setEnabled(true);
            after(1.5f, &roleLogic::hideAudio);
            return after(1.5f, &roleLogic::createPhoto);
        case SPECIALCUSTOMER_KEXUEJIA:
            clockEffect().show().rig().restart();
            after(1.1f, &roleLogic::hideTxTime);
            [[fallthrough]];
        default: playSound(m_getAllFoodClip);
    }
}

/// The favour that follows the show.
void roleLogic::finishThanks() {
    canting& stage = level();
    if (m_curSpecialType == SPECIALCUSTOMER_KEXUEJIA) {
        // m_gqLimitNum holds seconds here: 12 left become 22, but with less than 0.5 left nothing
        // is added.
        if (stage.m_gqLimit == GQCONDITION_TIME && stage.m_gqLimitNum >= tooLateToInvent)
            stage.m_gqLimitNum += inventedSeconds;
    } else if (m_curSpecialType == SPECIALCUSTOMER_JITA) {
        stage.addCustomerTime();
        for (roleLogic* listener : stage.waitingCustomers()) listener->m_timerGm->showHeart();
    } else if (m_curSpecialType == SPECIALCUSTOMER_SHEYINGSHI && stage.m_gqLimit == GQCONDITION_NUM) {
        // Under this limit the same field counts customers, so the stage gains one more.
        stage.m_gqLimitNum += 1;
        stage.m_cantingView->changColorTip();
    }
}

void roleLogic::hideTxTime() {
    clockEffect().hide();
    level().m_cantingView->changColorTip();
}

void roleLogic::hideMoneyTx() {
    node().child("moneyTx").hide();
}

void roleLogic::hideAudio() {
    voice->setEnabled(false);
}

void roleLogic::createPhoto() {
    level().m_cantingView->createPhoto(m_timerGm->node());
}
