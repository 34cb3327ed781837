/*
 * Plays a scene's looping music and its one-shot effects through one AudioSource, heeding the
 * app's separate switches for each. onFrame keeps renewing a single permit, isplayClip, which
 * playClip spends; playSound finds the player through the shared instance.
 */
#include "framework/services/audio_manager.hpp"

#include "engine/audio_source.hpp"
#include "engine/engine.hpp"
#include "framework/app/app_controller.hpp"

namespace {

constexpr float throttlePeriod = 0.35f;

std::string resourceOf(std::string_view name) {
    return "audio/" + std::string(name);
}

}  // namespace

audioManager& audioManager::addTo(Node& parent, std::string_view music) {
    Node& node = parent.addChild("audioManager");
    AudioSource& source = node.add<AudioSource>();
    source.isMusic = source.loop = true;
    source.playOnEnable = !music.empty() && app().isPlayBgMus;
    if (!music.empty()) source.clip = resourceOf(music);
    audioManager& player = node.add<audioManager>();
    player.m_audio = source;
    return player;
}

void audioManager::onCreate() {
    m_audio = node().get<AudioSource>();
}

void audioManager::onStart() {
    if (!app().isPlayBgMus) m_audio->stop();
}

void audioManager::onFrame() {
    m_timer += frameTime();
    if (m_timer <= throttlePeriod) return;
    // The permit is renewed on a fixed beat, not counted from the last effect, so two effects can
    // still fall close together around a renewal.
    isplayClip = true;
    m_timer = 0;
}

void audioManager::playClip(std::string_view name) {
    if (!app().isPlayClip) return;
    // The win and lose sounds are exempt, as they are due just when the stage is over.
    const bool playsAtOnce = !isNeedDeltaClip && (!isStageOver() || name == "au_Lose" || name == "au_Victory");
    if (!playsAtOnce && !isplayClip) return;
    isplayClip = false;
    m_audio->playOneShot(resourceOf(name));
}

void audioManager::playBgMusic() {
    app().isPlayBgMus ? m_audio->play() : m_audio->stop();
}

void playSound(std::string_view name) {
    if (audioManager::instance) audioManager::instance->playClip(name);
}
