#include "playtest/commands/gallery/layering.hpp"

#include <fmt/core.h>

#include <ranges>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "playtest/driver/driver.hpp"

namespace {

// The veil of the kit's dialogs darkens by 0.6; the upgrade window's by 0.5.
constexpr float faintestDimming = 0.3f;
/// In canvas units: less than this of a counter under a ribbon is the ribbon's shadow or rounding.
constexpr float slightestCover = 2;

const Image* pictureOf(const Node& node, std::string_view sprite) {
    const auto* image = dynamic_cast<const Image*>(node.graphic());
    return image && image->enabled() && image->spriteName() == sprite ? image : nullptr;
}

/// The opacity of a node as drawn, through the opacity of its ancestors.
float drawnAlpha(const Node& node, const Graphic& graphic) {
    float alpha = graphic.color.a;
    for (const Node* above = &node; above; above = above->parent()) alpha *= above->opacity;
    return alpha;
}

bool onScreen(const Node& node) {
    return node.canvasRect().overlaps(Rect::around({0, 0}, canvasSize));
}

/// A dialog is a veil over the whole canvas with a panel in it.
bool isDialog(const Node& node) {
    if (!pictureOf(node, "UI/kit/white") || node.childCount() == 0 || !node.child(0).shown()) return false;
    const Vec2 size = node.canvasRect().size();
    return size.x >= canvasSize.x - 1 && size.y >= canvasSize.y - 1;
}

bool isCloseButton(const Node& node) {
    return pictureOf(node, "UI/kit/close") && node.tryGet<Button>() && onScreen(node);
}

std::string where(const Node& node) {
    const Vec2 at = node.canvasRect().center();
    return fmt::format("{} at {:.0f},{:.0f}", node.path(), at.x, at.y);
}

}  // namespace

std::vector<std::string> layeringFaults(const Driver& game) {
    const std::vector<Node*> drawn = game.visibleNodes();  // in the order they are drawn
    std::vector<std::string> faults;

    for (const Node* veil : drawn | std::views::filter([](Node* node) { return isDialog(*node); })) {
        const float alpha = drawnAlpha(*veil, *veil->graphic());
        if (alpha < faintestDimming)
            faults.push_back(fmt::format("{} leaves the screen behind it undimmed ({:.2f})", veil->path(), alpha));
    }

    std::vector<const Node*> closers;
    for (const Node* node : drawn) {
        if (isCloseButton(*node)) closers.push_back(node);
    }
    if (closers.size() > 1) {
        std::string list;
        for (const Node* closer : closers) list += (list.empty() ? "" : ", ") + where(*closer);
        faults.push_back(fmt::format("{} close buttons show at once: {}", closers.size(), list));
    }

    for (auto counter = drawn.begin(); counter != drawn.end(); ++counter) {
        if (!pictureOf(**counter, "UI/kit/pill") || !onScreen(**counter)) continue;
        const Rect figure = (*counter)->canvasRect();
        for (auto above = std::next(counter); above != drawn.end(); ++above) {
            if (!pictureOf(**above, "UI/kit/ribbon") || !(*above)->canvasRect().overlaps(figure)) continue;
            const Vec2 covered = (*above)->canvasRect().intersection(figure).size();
            if (std::min(covered.x, covered.y) < slightestCover) continue;
            faults.push_back(fmt::format("the ribbon {} covers {:.0f} units of the height of the counter {}",
                                         (*above)->path(), covered.y, (*counter)->path()));
        }
    }
    return faults;
}
