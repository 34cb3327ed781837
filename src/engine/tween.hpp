#pragma once

#include <functional>

#include "engine/ease.hpp"
#include "engine/event.hpp"
#include "engine/math.hpp"

class Node;

/// A change over time that dies with its node:
/// `tween::scale(body, 1, 0.25f).ease(Ease::OutBack).unscaled().then(*this, &shopView::opened);`
///
/// It takes its start value at its first step. Of two on one property the later wins, and both complete.
class Tween : public Tracked {
public:
    /// Given the node at the first step, returns what applies each eased share of the change.
    using Begin = std::function<std::function<void(float)>(Node&)>;

    Tween(Node& target, float duration, Begin begin);
    ~Tween() override;

    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    Tween& unscaled(bool unscaled = true);
    /// Plays `times` times in all, or for ever with -1; with `yoyo` every second time runs backwards.
    Tween& loop(int times, bool yoyo = false);
    /// Adds a completion callback, written as for Callback.
    template <class Owner, class... Handler>
    Tween& then(Owner& owner, Handler... handler) {
        completed_.add(owner, handler...);
        return *this;
    }
    Tween& thenHide();
    Tween& thenDestroy();
    /// Stops it where it is, without completing.
    void kill() { expire(); }

    Node* target() const { return alive() ? target_.get() : nullptr; }
    void advance(float scaledTime, float unscaledTime);

private:
    Ref<Node> target_;
    Begin begin_;
    std::function<void(float)> apply_;
    Event<> completed_;
    float duration_;
    float elapsed_ = 0;
    float delay_ = 0;
    int times_ = 1;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool yoyo_ = false;
};

/// How a shake moves: how far, how many turns a second, and how many degrees each may stray from straight back.
struct Shake {
    Vec3 strength{1, 1, 1};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

namespace tween {

/// To a local position.
Tween& move(Node& node, Vec3 to, float seconds);
Tween& move(Node& node, Vec2 to, float seconds);
Tween& moveX(Node& node, float to, float seconds);
Tween& moveY(Node& node, float to, float seconds);
Tween& moveWorld(Node& node, Vec3 to, float seconds);
/// To a local position along an arc of the given height.
Tween& jump(Node& node, Vec2 to, float height, float seconds);
Tween& scale(Node& node, Vec3 to, float seconds);
Tween& scale(Node& node, float to, float seconds);
Tween& scaleY(Node& node, float to, float seconds);
/// Through every degree between the angles, so 720 is two turns.
Tween& rotate(Node& node, Vec3 to, float seconds);
Tween& rotate(Node& node, float degreesAboutZ, float seconds);
/// The alpha of the node's graphic.
Tween& fade(Node& node, float to, float seconds);
Tween& color(Node& node, Color to, float seconds);
/// The opacity of the node with everything below it.
Tween& opacity(Node& node, float to, float seconds);
Tween& shakePosition(Node& node, float seconds, Shake shake);
Tween& shakeRotation(Node& node, float seconds, Shake shake);
Tween& shakeScale(Node& node, float seconds, Shake shake);
/// Hands each value to `set`, which may use the node and its components.
Tween& value(Node& node, float from, float to, float seconds, std::function<void(float)> set);

/// Whether any tween on the node is waiting or playing.
bool running(const Node& node);
/// Stops the node's tweens where they are, without completing them.
void kill(const Node& node);

}  // namespace tween
