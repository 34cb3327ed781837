#include "framework/widgets/dialog_veil.hpp"

#include <algorithm>
#include <ranges>

#include "engine/node.hpp"
#include "engine/ui/graphic.hpp"

namespace {

/// The node and its ancestors, from the top down.
std::vector<const Node*> lineOf(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* at = &node; at; at = at->parent()) line.push_back(at);
    std::ranges::reverse(line);
    return line;
}

/// Later in the order of drawing: below a later sibling of one of the other's ancestors, or below the other itself.
bool drawnAfter(const Node& later, const Node& earlier) {
    const std::vector<const Node*> one = lineOf(later), other = lineOf(earlier);
    if (one.front() != other.front()) return false;
    const auto [mine, theirs] = std::ranges::mismatch(one, other);
    if (mine == one.end()) return false;  // an ancestor of the other, or the other itself
    if (theirs == other.end()) return true;
    return (*mine)->siblingIndex() > (*theirs)->siblingIndex();
}

}  // namespace

void DialogVeil::onCreate() {
    all_.push_back(this);
}

void DialogVeil::onDestroy() {
    std::erase(all_, this);
}

bool DialogVeil::covers(const Node& below) const {
    const Graphic* veil = node().graphic();
    return veil && veil->color.a > 0 && node().shown() && !below.isInside(node()) && drawnAfter(node(), below);
}

void StepsAsideForDialogs::onLayout() {
    const bool covered =
        std::ranges::any_of(DialogVeil::all(), [this](const DialogVeil* veil) { return veil->covers(node()); });
    if (covered == aside_) return;
    aside_ = covered;
    if (covered) opacity_ = std::exchange(node().opacity, 0.f);
    if (!covered) node().opacity = opacity_;
}
