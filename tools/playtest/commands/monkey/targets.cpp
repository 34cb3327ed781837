/*
 * Finds what a press could act on by walking the node tree, and turns a chosen node into a point
 * that really hits it. The walk keeps one list in tree order, and a backdrop that fills the screen
 * removes what was listed before it. That only thins the list, so a target may still be covered.
 * The engine's own hit test decides this in reachablePoint, which callers therefore need before
 * they tap.
 */
#include "playtest/commands/monkey/targets.hpp"

#include <cctype>

#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

namespace {

Rect screen() {
    return Rect::around({0, 0}, canvasSize);
}

// A button decides for itself: one that is disabled is not given a second chance as a plain touch
// handler.
bool listens(const Node& node) {
    if (const auto* button = node.tryGet<Button>()) return button->running() && button->interactable;
    const auto* handler = node.tryGet<TouchHandler>();
    return handler && handler->running();
}

/// A node that has no size of its own is pressed through its children.
std::optional<Rect> touchArea(const Node& node) {
    if (!node.active()) return std::nullopt;
    if (const Rect own = node.canvasRect(); node.takesTouches && own.size().x > 0 && own.size().y > 0) {
        // Clipped to the screen, so that points picked inside can be pressed. A node with a size
        // of its own that lies wholly outside gives nothing, and its children are not tried.
        return own.overlaps(screen()) ? std::optional(own.intersection(screen())) : std::nullopt;
    }
    for (const auto& child : node.childList()) {
        if (const auto area = touchArea(*child)) return area;
    }
    return std::nullopt;
}

bool fillsScreen(const Rect& area) {
    // Allows one unit of slack for rounding.
    return area.size().x >= canvasSize.x - 1 && area.size().y >= canvasSize.y - 1;
}

/// Forgets what lies under the backdrop of a dialog, which spares a hit test for each.
void dropCovered(const Node& backdrop, std::vector<Target>& targets) {
    // Keeps a target whose middle shows through a gap in the backdrop's graphic, and one that
    // contains the backdrop. Its area can be used without a test because collect lists only nodes
    // that have one.
    std::erase_if(targets, [&](const Target& target) {
        const bool showsThrough = backdrop.graphic() && !backdrop.graphic()->covers(touchArea(*target.node)->center());
        return !showsThrough && !backdrop.isInside(*target.node);
    });
}

void collect(Node& node, std::vector<Target>& targets) {
    if (!node.active()) return;
    if (node.takesTouches) {
        const std::optional<Rect> area = touchArea(node);
        // Done before the node itself is listed, so that a backdrop does not remove itself. Its
        // children come later and are kept too.
        if (area && fillsScreen(*area) && fillsScreen(node.canvasRect())) dropCovered(node, targets);
        if (area && listens(node)) targets.push_back({node});
    }
    for (const auto& child : node.childList()) collect(*child, targets);
}

}  // namespace

std::vector<Target> targetsOnScreen() {
    // Brings the rectangles up to date before they are measured.
    engine().layout();
    std::vector<Target> targets;
    // The scene is skipped while the engine is held or its input is off, but the overlay is always
    // searched. Sharing the list lets a full-screen sheet of the overlay drop the scene's targets.
    if (!engine().held() && engine().scene().input->running()) collect(*engine().scene().root, targets);
    collect(engine().overlay(), targets);
    for (Target& target : targets) target.path = target.node->path();
    return targets;
}

std::optional<Vec2> reachablePoint(const Node& node, Random& random) {
    const std::optional<Rect> area = touchArea(node);
    if (!area) return std::nullopt;
    const auto anywhere = [&] { return area->min + area->size() * Vec2{random.real(0, 1), random.real(0, 1)}; };
    // All three points are made before the first is tested, so a node with an area uses the same
    // number of random draws whichever point succeeds.
    for (const Vec2 point : {anywhere(), area->center(), anywhere()}) {
        if (engine().touches.handlerAt(point) == &node) return point;
    }
    return std::nullopt;
}

// Digits in the scene's name stay and those below it go: "Map2/list/row13/buy" becomes
// "Map2/list/row/buy". The path needs a slash, since substr throws without one.
std::string kindOf(const Target& target) {
    const std::size_t afterScene = target.path.find('/');
    std::string below = target.path.substr(afterScene);
    std::erase_if(below, [](unsigned char character) { return std::isdigit(character); });
    return target.path.substr(0, afterScene) + below;
}

bool quitsTheGame(const Target& target) {
    return target.path.find("/exit/") != std::string::npos && target.node->name == "yes";
}
