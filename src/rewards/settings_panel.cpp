/*
 * Handles the settings panel, whose switches act on the app at once. Opening it keeps a copy of
 * both switches in isClip and isMusic, and closing without saving puts that copy back.
 */
#include "framework/app/app_controller.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/popup.hpp"
#include "platform/services.hpp"
#include "rewards/sign_in.hpp"

namespace {
constexpr float panelTime = 0.35f;
}

void dailyReportView::openSettingView() {
    playClick();
    isClip = app().isPlayClip;
    isMusic = app().isPlayBgMus;
    refreshDate();
    openPopup(*m_settingPancel, panelTime);
}

void dailyReportView::closeSetting(bool isSave) {
    playClick();
    if (!isSave) {
        // Compares the switch as it stands with the copy. Flipped once, the music is set going
        // again by the restored value; flipped twice, it is back where it was and is left alone.
        const bool isMusicChanged = std::exchange(app().isPlayBgMus, isMusic) != isMusic;
        app().isPlayClip = isClip;
        showSwitches();
        if (isMusicChanged) audioManager::instance->playBgMusic();
    }
    closePopup(*m_settingPancel, panelTime).ease(Ease::InBack);
}

void dailyReportView::stopMus() {
    app().isPlayBgMus = !app().isPlayBgMus;
    showSwitches();
    audioManager::instance->playBgMusic();
    playClick();
}

void dailyReportView::stopAudio() {
    app().isPlayClip = !app().isPlayClip;
    showSwitches();
    playClick();
}

void dailyReportView::showSwitches() {
    // These nodes mark the off state, hence the negation.
    m_musicBg->setActive(!app().isPlayBgMus);
    m_audioBg->setActive(!app().isPlayClip);
}

void dailyReportView::shared() {
    platform::services().shell.openLink(sharedUrl);
}
