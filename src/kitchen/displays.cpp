/*
 * Shared helpers with which stations drive their gauge, rig, lid and working sound. A station
 * collapses its gauge once, keeps the returned scale, and later pops, fills and dismisses the
 * gauge with it. The helpers hold no state: each reads what it needs from the node or rig it is
 * given.
 */
#include "kitchen/displays.hpp"

#include "engine/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/app/app_controller.hpp"

namespace kitchen {

Vec3 collapseGauge(Node& gauge) {
    const Vec3 scale = gauge.scale();
    gauge.setScale(0);
    return scale;
}

void popGauge(Node& gauge, Vec3 scale, Ease ease, float seconds) {
    // Safe to call on every frame of a refill: once the gauge has a size or a tween is running,
    // the call does nothing.
    if (gauge.scale().x != 0 || tween::running(gauge)) return;
    tween::scale(gauge.show(), scale, seconds).ease(ease);
}

void dismissGauge(Node& gauge, Ease ease, float seconds) {
    tween::kill(gauge);
    tween::scale(gauge, 0, seconds).ease(ease).then(gauge, [&gauge] { gauge.setScale(0).hide(); });
}

void fillGauge(Node& gauge, float share) {
    gauge.child(0).image().fillAmount = clamp01(share);
}

void startClip(Rig& rig, std::string_view clip, bool loop) {
    rig.startingClip = clip;
    rig.startingLoop = loop;
    rig.restart();
}

void keepClip(Rig& rig, std::string_view clip, bool loop) {
    // Compares with the last clip started, not with what is playing, so a finished clip that does
    // not loop stays finished.
    if (rig.startingClip != clip) startClip(rig, clip, loop);
}

Tween& swingLid(Node& lid, const LidPose& pose, float seconds) {
    return swingLid(lid, pose, seconds, seconds);
}

Tween& swingLid(Node& lid, const LidPose& pose, float seconds, float moveSeconds) {
    tween::kill(lid);
    tween::move(lid, pose.position, moveSeconds);
    tween::rotate(lid, pose.degrees, seconds);
    return tween::fade(lid, pose.alpha, seconds);
}

void tuneWorkingSound(Node& station) {
    const bool heard = engine().timeScale != 0 && app().isPlayClip;
    AudioSource& sound = station.get<AudioSource>();
    // The volume is written only when it has to change, though stations call this every frame.
    if (heard != (sound.volume() > 0)) sound.setVolume(heard ? 1 : 0);
}

void setWorkingSound(Node& station, bool on) {
    station.get<AudioSource>().setEnabled(on);
}

}  // namespace kitchen
