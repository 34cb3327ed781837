/*
 * Runs what the panels share: the entrance, the frame clocks, the diamond rain and the way out.
 * After the start, onFrame refreshes both countdowns and lets a new burst fall whenever
 * effectStart is set and the interval has passed. hideTransform slides the panel away, and leave
 * then stops the rain and destroys the node. The diamonds are borrowed from a pool and hang on a
 * layer beside this node, so they outlive the centre and have to be handed back separately.
 */
#include "rewards/activity_centre.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "framework/data/constants.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/object_pool.hpp"
#include "framework/widgets/falling_diamond.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"

namespace {

constexpr float panelTime = 0.4f;
const Vec2 aboveTheCanvas{0, 600};

constexpr float rainInterval = 2;
constexpr int diamondsPerSide = 20;
constexpr float rainWidth = 300;  // at each side
constexpr float rainHeight = 100;

}  // namespace

void activeViewManager::onStart() {
    showEvent();
    showPanel();
    if (m_curActiveID == wheelPanel && qzt::Globle::isNoPay) {
        updateCirclePanel(false);
        updateTxt();
    }
    intOnline();
}

void activeViewManager::onFrame() {
    updateTime();
    m_time += frameTime();
    // The clock also runs while nothing falls, so once it stands at 2 or more, setting effectStart
    // brings a burst on the next frame.
    if (effectStart && m_time >= rainInterval) {
        m_time = 0;
        showDiamondRainEft();
    }
}

void activeViewManager::updateTime() {
    updateCoolDown();
    updateOnlineCountdown();
}

void activeViewManager::showPanel() {
    Node& panel = node().child(m_curActiveID).show();
    if (m_curActiveID == onlinePanel) {
        popIn(panel, panelTime);
    } else {
        tween::move(panel.setPosition(aboveTheCanvas), Vec2(0, 0), panelTime).ease(Ease::OutBack);
    }
}

void activeViewManager::hideTransform() {
    // The order matters: a tap refused during a spin leaves m_isClosing false, so a later tap can
    // still close. A second tap during the slide ends here.
    if (m_isSpinning || std::exchange(m_isClosing, true)) return;
    playClick();
    tween::move(node().child(m_curActiveID), aboveTheCanvas, panelTime)
        .ease(Ease::InBack)
        .then(*this, &activeViewManager::leave);
}

void activeViewManager::leave() {
    effectStart = false;
    fadeDiamonds();
    node().destroy();
}

std::string activeViewManager::getStrTime(int seconds) {
    // Minutes are not split into hours: 125 gives "02 : 05" and 3600 gives "60 : 00".
    return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

void activeViewManager::playAudio() {
    playJingle();
}

Node& activeViewManager::rainLayer() const {
    return node().parent()->child("eftParent");
}

void activeViewManager::showDiamondRainEft() {
    for (auto create : {&activeViewManager::createOneRmbEft1, &activeViewManager::createOneRmbEft2}) {
        for (int i = 0; i < diamondsPerSide; ++i) {
            // The random delays spread the 40 drops over one second, and the last falls before the
            // next burst is due.
            after(engine().cosmetic.real(0.5f, 1.5f), create);
        }
    }
}

void activeViewManager::dropDiamond(bool onTheLeft) {
    // Drops scheduled before the rain was stopped still arrive here, and this test discards them.
    if (!effectStart) return;
    Node* diamond = GameobjectPool::getIntance().getObject(rmbEft::poolName);
    if (!diamond) return;
    Node& layer = rainLayer();
    layer.moveToFront();
    // Keeps the middle free: on a layer 1000 wide this is 200 to 500 from the centre, negated for
    // the left side.
    const float fromMiddle = layer.size().x / 2 - engine().cosmetic.real(0, rainWidth);
    diamond->setParent(layer, Node::Keep::Local);
    diamond->setPosition(Vec3(onTheLeft ? -fromMiddle : fromMiddle, rainHeight, 0)).show();
}

void activeViewManager::fadeDiamonds() {
    for (Node* diamond : rainLayer().children()) {
        if (!diamond->active()) continue;
        // The callback is bound to the diamond and not to the centre, which is destroyed right
        // after the fade begins.
        tween::fade(*diamond, 0, 0.5f).then(*diamond, [diamond] {
            // One that reached the bottom meanwhile is back in the pool already.
            if (diamond->active()) GameobjectPool::getIntance().recleObject(rmbEft::poolName, *diamond);
        });
    }
}
