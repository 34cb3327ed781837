#pragma once

#include <string_view>

#include "engine/ease.hpp"
#include "engine/math.hpp"

class Node;
class Rig;
class Tween;

/// The ways in which a station shows that it works: its gauge, its animation, its lid and its sound.
namespace kitchen {

/// How long a gauge takes to come or go.
inline constexpr float gaugeSeconds = 0.5f;

/// Scales a gauge to nothing and returns the scale it had.
Vec3 collapseGauge(Node& gauge);
/// Grows a gauge back, if it is collapsed.
void popGauge(Node& gauge, Vec3 scale, Ease ease = Ease::OutBack, float seconds = gaugeSeconds);
/// Shrinks a gauge and then hides it.
void dismissGauge(Node& gauge, Ease ease = Ease::InBack, float seconds = gaugeSeconds);
void fillGauge(Node& gauge, float share);

/// Plays a clip from its start, now or as soon as the rig is shown.
void startClip(Rig& rig, std::string_view clip, bool loop);
/// The same, unless that clip was the last one started.
void keepClip(Rig& rig, std::string_view clip, bool loop);

/// Where a lid is, how far it is turned and how solid it looks.
struct LidPose {
    Vec2 position;
    float degrees;
    float alpha;
};
/// Stops whatever a lid was doing and takes it to a pose. Returns its fade.
Tween& swingLid(Node& lid, const LidPose& pose, float seconds);
/// The same, arriving at its place before it has turned and faded.
Tween& swingLid(Node& lid, const LidPose& pose, float seconds, float moveSeconds);

/// Silences a station's own sound while the game is paused or the sound is switched off.
void tuneWorkingSound(Node& station);
void setWorkingSound(Node& station, bool on);

}  // namespace kitchen
