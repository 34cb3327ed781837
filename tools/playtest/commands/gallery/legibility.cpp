/*
 * Finds text too small to read and buttons too small to tap among the visible nodes. It starts
 * from the text problems that the driver itself reports and adds its own, so callers get one list.
 * Both limits are eased by the same rounding.
 */
#include "playtest/commands/gallery/legibility.hpp"

#include <fmt/core.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "playtest/driver/driver.hpp"

namespace {

// In canvas units.
constexpr float smallestText = 16;
constexpr float smallestTarget = 44;
constexpr float rounding = 0.5f;

void checkText(Node& node, std::vector<std::string>& faults) {
    auto* label = dynamic_cast<Label*>(node.graphic());
    if (!label || !label->enabled() || label->text().empty()) return;
    // The length of the transformed y axis brings in the scale of the node and its ancestors. A
    // fitted size of 20 at scale 0.7 is drawn 14 high, which fails, while 15.5 just passes.
    const float size = label->fittedFontSize() * lengthOf(node.canvasTransform().y);
    if (size + rounding >= smallestText) return;
    faults.push_back(fmt::format("{} \"{}\" is only {:.0f} units high", node.path(), label->text(), size));
}

void checkTarget(const Driver& game, Node& node, std::vector<std::string>& faults) {
    if (!node.takesTouches || !node.tryGet<Button>()) return;
    const Vec2 size = node.canvasRect().size();
    // The shorter side decides, so 60x40 is too small. Whether the button can be tapped is asked
    // last, and only of small ones; one that cannot be reached is no fault.
    if (std::min(size.x, size.y) + rounding >= smallestTarget || !game.canTap(node)) return;
    faults.push_back(fmt::format("{} is only {:.0f}x{:.0f} units to tap", node.path(), size.x, size.y));
}

}  // namespace

std::vector<std::string> legibilityFaults(const Driver& game) {
    std::vector<std::string> faults = game.textProblems();
    for (Node* node : game.visibleNodes()) {
        checkText(*node, faults);
        checkTarget(game, *node, faults);
    }
    return faults;
}
