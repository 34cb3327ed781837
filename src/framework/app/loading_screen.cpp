/*
 * Loads the next scene in the background while a bar fills, and lets that scene take over only
 * once the bar has shown 100. Each frame turns the progress of the load into a target, and the bar
 * glides towards it. Past half way, a return to the map may also count towards a full-screen
 * video.
 */
#include "framework/app/loading_screen.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/widgets/tap_feedback.hpp"
#include "platform/services.hpp"

namespace {
constexpr float heldBackProgress = 0.9f;
constexpr int firstLevelWithAdverts = 5;
constexpr int returnsPerAdvert = 3;
}  // namespace

void asynLoading::onStart() {
    showHint();
    ++app().showWatchNum;
    m_slider->setValue(0);
    if (engine().scene().name == AllMap::LOADING) AsyncLoading();
}

void asynLoading::AsyncLoading() {
    m_operation = engine().loadSceneInBackground(GlobeMethod::nextSceneName);
    m_operation->allowActivation = false;
}

void asynLoading::onFrame() {
    if (!m_operation) return;
    m_timer += frameTime();
    const float progress = m_operation->progress;
    // With activation held back, a load that waits at 0.9 would stop the bar at 90 and never reach
    // the 100 that releases it.
    m_targetValue = progress >= heldBackProgress ? 1 : progress;
    // Tests the percentage written in the previous frame, before the next line renews it.
    if (m_percent == 100) m_operation->allowActivation = true;  // The player has seen it by now.
    m_percent = int(m_slider->value() * 100);
    m_des->setText(fmt::format("({}/100)", m_percent));
    if (progress > 0.5f) countReturnToMap();
    moveBar();
}

void asynLoading::showHint() {
    const std::vector<std::string>& hints = isChinese() ? m_DesCh : m_DesEn;
    m_tip->setText(hints.empty() ? "" : hints[engine().cosmetic.range(0, int(hints.size()))]);
}

/// Every third return from a stage plays a full-screen video, unless the player is new or has paid.
void asynLoading::countReturnToMap() {
    if (profile().m_curGqNuM < firstLevelWithAdverts || profile().isChongqian) return;
    // This is reached in every frame past half way, so clearing the flag makes a stage count once.
    // The scene is tested first, so a trip elsewhere leaves the flag set.
    if (GlobeMethod::nextSceneName != AllMap::DADITU || !std::exchange(app().isShowWatch, false)) return;
    int& returns = qzt::Globle::fullScreenAdNum;
    returns = saturatingAdd(returns, 1);
    if (returns >= returnsPerAdvert) {
        adverts().LoadFullScreenVideoAd();
        returns = 0;
    }
    platform::services().stored.setInt("fullScreenAdNum", returns);
    platform::services().stored.save();
}

void asynLoading::moveBar() {
    // The timer keeps growing, so the bar catches up ever faster; the snap within 0.01 lets it
    // land exactly on 1.
    const float value = mix(m_slider->value(), m_targetValue, clamp01(m_timer * m_loadingSpeed));
    m_slider->setValue(std::abs(value - m_targetValue) < 0.01f ? m_targetValue : value);
}
