// Taps, drags and keys, all sent the way the window sends them.
#include <fmt/core.h>

#include "playtest/driver/driver.hpp"

namespace {

using Kind = InputEvent::Kind;

/// The part of the node's rectangle that neither the canvas nor a clipping ancestor cuts off.
std::optional<Rect> unclippedArea(const Node& node) {
    Rect area = node.canvasRect();
    Rect window = Rect::around({0, 0}, canvasSize);
    // Starts at the parent, as a node clips its children but not itself. A node from x 100 to 300
    // in a list that clips at 240 keeps 100 to 240.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren) window = window.intersection(above->canvasRect());
    }
    if (!area.overlaps(window)) return std::nullopt;
    return area.intersection(window);
}

// Asks the game's own touch routing who would get the press. A node with a TouchHandler must be
// the very handler found; for others the node that was hit decides.
bool pressReaches(const Node& target, Vec2 point) {
    const TouchRouter& touches = engine().touches;
    if (target.tryGet<TouchHandler>()) return touches.handlerAt(point) == &target;
    const Node* hit = touches.nodeAt(point);
    // With nothing hit the pointer is null and the result false; a hit inside the target is as
    // good as one on it.
    if (!hit || hit->isInside(target)) return hit;
    // A picture or a label is reached through the nearest ancestor that takes its touches.
    const Node* receiver = &target;
    while (receiver && !receiver->takesTouches) receiver = receiver->parent();
    // Without such an ancestor receiver is null, which no hit equals.
    return hit == receiver;
}

/// Tries the middle of a node first, then a grid over it, then its visible children.
std::optional<Vec2> findTapPoint(const Node& target, const Node& part) {
    constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    if (!part.active()) return std::nullopt;
    if (const auto area = unclippedArea(part)) {
        // Tries up to 25 points, the middle row first. In an area from x 100 to 300 each row goes
        // 200, 160, 240, 120, 280.
        for (const float y : shares) {
            for (const float x : shares) {
                const Vec2 point = area->min + area->size() * Vec2(x, y);
                if (pressReaches(target, point)) return point;
            }
        }
    }
    // Children may reach beyond their parent's rectangle or lie where it is uncovered. The press
    // is still judged against the target, not the child.
    for (const Node* child : part.children()) {
        if (const auto point = findTapPoint(target, *child)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> findTapPoint(const Node& target) {
    // Rectangles must be up to date before any point is worked out from them.
    engine().layout();
    return target.shown() ? findTapPoint(target, target) : std::nullopt;
}

// The order matters: each answer assumes that the earlier ones do not apply. Cover is looked for
// only at the middle of the area left visible.
std::string whyNotTappable(const Node& target) {
    if (!target.shown()) return "it is hidden";
    const auto area = unclippedArea(target);
    if (!area) return "it is off the screen or scrolled out of view";
    if (const Node* cover = engine().touches.nodeAt(area->center())) return "it is covered by " + cover->path();
    const Ref<InputModule>& input = engine().scene().input;
    return input && !input->running() ? "the scene's input is locked" : "nothing there takes touches";
}

}  // namespace

bool Driver::canTap(Node& target) const {
    return findTapPoint(target).has_value();
}

bool Driver::canTap(const std::string& path) const {
    // Visibility is asked first because node() throws when nothing matches. It also throws when
    // several nodes match, so an ambiguous path is an error here and not a false.
    return visible(path) && canTap(node(path));
}

void Driver::tap(Node& target) {
    const auto point = findTapPoint(target);
    if (!point) throw DriverError(fmt::format("cannot tap {}: {}", target.path(), whyNotTappable(target)));
    tap(*point);
}

void Driver::tap(Vec2 point) {
    press(point);
    release();
}

void Driver::tapWhenReady(const std::string& path, double limit) {
    // Slower than this a node counts as still, so that one which bobs for ever is tapped too.
    constexpr float unitsPerFrame = 1;
    std::optional<Rect> before;
    const auto ready = [&] {
        const auto now = canTap(path) ? std::optional(node(path).canvasRect()) : std::nullopt;
        // Remembers an untappable frame as well, so the node must be tappable in two tests running
        // before they are compared.
        const auto last = std::exchange(before, now);
        // Adds up how far two opposite corners moved, so growing counts as moving. Shifts of 0.4
        // each make 0.8 and pass; 0.6 each make 1.2 and do not.
        return now && last && lengthOf(now->min - last->min) + lengthOf(now->max - last->max) < unitsPerFrame;
    };
    try {
        untilTrue(ready, limit, path + " to take a tap");
    } catch (const DriverError& error) {
        // After the game has ended there are no nodes to ask about, and a node that can be tapped
        // now was merely never still; in both cases the first message says enough.
        if (!running() || canTap(path)) throw;
        const std::string why = visible(path) ? whyNotTappable(node(path)) : "it is not visible";
        throw DriverError(fmt::format("{}: {}", error.what(), why));
    }
    tap(path);
}

void Driver::doubleTap(const std::string& path) {
    const Vec2 point = node(path).canvasRect().center();
    using enum InputEvent::Kind;
    // Posted straight to the engine, since send() would play a frame after each event.
    for (const auto kind : {Press, Release, Press, Release}) engine().post({.kind = kind, .point = point});
    step();
}

void Driver::press(Vec2 point) {
    // Remembered because release() is given no point of its own.
    pointer_ = point;
    send({Kind::Press, point});
}

void Driver::moveTo(Vec2 point) {
    pointer_ = point;
    send({Kind::Move, point});
}

void Driver::release() {
    send({Kind::Release, pointer_});
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    // Half a second is 30 moves, or 32 frames with the press and the release. Even a drag of no
    // length makes one move, and the last move lands exactly on the end point.
    const int frames = std::max(1, static_cast<int>(seconds * framesPerSecond));
    press(from);
    for (int frame = 1; frame <= frames; ++frame) moveTo(mix(from, to, static_cast<float>(frame) / frames));
    release();
}

void Driver::wheel(Vec2 point, Vec2 notches) {
    send({Kind::Wheel, point, notches});
}

void Driver::key(Key key) {
    send({.kind = Kind::KeyDown, .key = key});
}

void Driver::type(const std::string& text) {
    // The whole text goes in as one event and takes one frame, however long it is.
    send({.kind = Kind::Text, .text = text});
}
