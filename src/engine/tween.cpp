#include "engine/tween.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/scheduler.hpp"
#include "engine/ui/graphic.hpp"

Tween::Tween(Node& target, float duration, Begin begin)
    : target_(target), begin_(std::move(begin)), duration_(duration) {}

Tween::~Tween() = default;

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::unscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::loop(int times, bool yoyo) {
    times_ = times;
    yoyo_ = yoyo;
    return *this;
}

Tween& Tween::thenHide() {
    return target_ ? then(*target_, &Node::hide) : *this;
}

Tween& Tween::thenDestroy() {
    return target_ ? then(*target_, &Node::destroy, 0.f) : *this;
}

void Tween::advance(float scaledTime, float unscaledTime) {
    const float step = unscaled_ ? unscaledTime : scaledTime;
    elapsed_ += step;
    const float played = elapsed_ - delay_;
    if (step <= 0 || played < 0) return;
    if (!apply_) apply_ = begin_(*target_);

    const bool over = duration_ <= 0 || (times_ >= 0 && played >= duration_ * times_ - 1e-5f);
    const int round = over ? times_ - 1 : int(played / duration_);
    const float share = over ? 1 : played / duration_ - round;
    if (over) kill();
    apply_(eased(ease_, yoyo_ && round % 2 ? 1 - share : share));
    if (over) completed_();
}

namespace {

/// Tweens whatever `get` reads and `set` writes.
template <class Value, class Get, class Set>
Tween& property(Node& node, Value to, float seconds, Get get, Set set) {
    return engine().scheduler().addTween(node, seconds, [=](Node& target) {
        return [=, &target, from = Value(get(target))](float t) { set(target, t == 1 ? to : mix(from, to, t)); };
    });
}

/// The corners of a shake's zigzag, which starts and ends at rest.
std::vector<Vec3> zigzag(float seconds, const Shake& shake) {
    Random& random = engine().cosmetic;
    const int turns = std::max(2, int(shake.vibrato * seconds));
    std::vector<Vec3> corners{Vec3(0)};
    float angle = random.real(0, 360);
    for (int i = 1; i < turns; ++i) {
        angle += 180 + random.real(-shake.randomness, shake.randomness);
        const Vec3 direction{std::cos(toRadians(angle)), std::sin(toRadians(angle)), i % 2 ? 1 : -1};
        corners.push_back(direction * shake.strength * (shake.fadeOut ? 1 - float(i) / turns : 1));
    }
    corners.emplace_back(0);
    return corners;
}

template <class Get, class Set>
Tween& shaken(Node& node, float seconds, const Shake& shake, Get get, Set set) {
    const auto begin = [=](Node& target) {
        return [=, &target, rest = get(target), corners = zigzag(seconds, shake)](float t) {
            const float along = clamp01(t) * (corners.size() - 1);
            const std::size_t leg = std::min(std::size_t(along), corners.size() - 2);
            set(target, rest + mix(corners[leg], corners[leg + 1], eased(Ease::InOutSine, along - leg)));
        };
    };
    return engine().scheduler().addTween(node, seconds, begin).ease(Ease::Linear);
}

const auto getPosition = [](Node& node) { return node.position(); };
const auto setPosition = [](Node& node, auto value) { node.setPosition(value); };
const auto getScale = [](Node& node) { return node.scale(); };
const auto setScale = [](Node& node, Vec3 value) { node.setScale(value); };
const auto getRotation = [](Node& node) { return node.rotation(); };
const auto setRotation = [](Node& node, Vec3 value) { node.setRotation(value); };

void requireGraphic(const Node& node) {
    if (!node.graphic()) throw std::logic_error(node.path() + " has no graphic to fade or tint");
}

}  // namespace

namespace tween {

Tween& move(Node& node, Vec3 to, float seconds) {
    return property(node, to, seconds, getPosition, setPosition);
}

Tween& move(Node& node, Vec2 to, float seconds) {
    return property(node, to, seconds, getPosition, setPosition);
}

Tween& moveX(Node& node, float to, float seconds) {
    return property(
        node, to, seconds, [](Node& n) { return n.position().x; }, std::mem_fn(&Node::setX));
}

Tween& moveY(Node& node, float to, float seconds) {
    return property(
        node, to, seconds, [](Node& n) { return n.position().y; }, std::mem_fn(&Node::setY));
}

Tween& moveWorld(Node& node, Vec3 to, float seconds) {
    return property(node, to, seconds, std::mem_fn(&Node::worldPosition), std::mem_fn(&Node::setWorldPosition));
}

Tween& jump(Node& node, Vec2 to, float height, float seconds) {
    const auto begin = [=](Node& target) {
        return [=, &target, from = Vec2(target.position())](float t) {
            target.setPosition(mix(from, to, t) + Vec2(0, 4 * height * t * (1 - t)));
        };
    };
    return engine().scheduler().addTween(node, seconds, begin).ease(Ease::Linear);
}

Tween& scale(Node& node, Vec3 to, float seconds) {
    return property(node, to, seconds, getScale, setScale);
}

Tween& scale(Node& node, float to, float seconds) {
    return scale(node, Vec3(to), seconds);
}

Tween& scaleY(Node& node, float to, float seconds) {
    const auto set = [](Node& n, float y) { n.setScale({n.scale().x, y, n.scale().z}); };
    return property(
        node, to, seconds, [](Node& n) { return n.scale().y; }, set);
}

Tween& rotate(Node& node, Vec3 to, float seconds) {
    return property(node, to, seconds, getRotation, setRotation);
}

Tween& rotate(Node& node, float degreesAboutZ, float seconds) {
    return rotate(node, Vec3(0, 0, degreesAboutZ), seconds);
}

Tween& fade(Node& node, float to, float seconds) {
    requireGraphic(node);
    const auto set = [](Node& n, float alpha) { n.graphic()->color.a = alpha; };
    return property(
        node, to, seconds, [](Node& n) { return n.graphic()->color.a; }, set);
}

Tween& color(Node& node, Color to, float seconds) {
    requireGraphic(node);
    const auto set = [](Node& n, Color color) { n.graphic()->color = color; };
    return property(
        node, to, seconds, [](Node& n) { return n.graphic()->color; }, set);
}

Tween& opacity(Node& node, float to, float seconds) {
    return property(node, to, seconds, std::mem_fn(&Node::opacity), [](Node& n, float value) { n.opacity = value; });
}

Tween& shakePosition(Node& node, float seconds, Shake shake) {
    return shaken(node, seconds, shake, getPosition, setPosition);
}

Tween& shakeRotation(Node& node, float seconds, Shake shake) {
    return shaken(node, seconds, shake, getRotation, setRotation);
}

Tween& shakeScale(Node& node, float seconds, Shake shake) {
    return shaken(node, seconds, shake, getScale, setScale);
}

Tween& value(Node& node, float from, float to, float seconds, std::function<void(float)> set) {
    return property(
        node, to, seconds, [from](Node&) { return from; }, [set](Node&, float value) { set(value); });
}

bool running(const Node& node) {
    return std::ranges::any_of(engine().scheduler().tweens(), [&](const auto& t) { return t->target() == &node; });
}

void kill(const Node& node) {
    for (const auto& each : engine().scheduler().tweens()) {
        if (each->target() == &node) each->kill();
    }
}

}  // namespace tween
