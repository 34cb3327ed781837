/*
 * Measures the bubble of every waiting order, stretched over the dishes painted in its panel, and
 * reports to the album each painted part of the status bar that comes too near.
 */
#include "playtest/commands/gallery/order_checks.hpp"

#include <fmt/core.h>

#include "playtest/commands/gallery/album.hpp"
#include "playtest/commands/gallery/footprints.hpp"

namespace {

/// Less than this between a bubble and the bar, and the one seems to hang from the other.
constexpr float clearance = 12;

std::string describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace

void checkOrdersBelowStatusBar(Album& album) {
    Driver& game = album.game;
    for (Node* body : game.nodes("seats/wait")) {
        Rect bubble = body->canvasRect();
        if (const auto dishes = paintedBox(body->child("Panel"))) {
            bubble.include(dishes->min);
            bubble.include(dishes->max);
        }
        // Grown by 12 on every side, so a bubble that ends at y = 300 is reported with a part that
        // starts at 310, though the two do not touch.
        const Rect kept{bubble.min - clearance, bubble.max + clearance};
        for (Node* part : game.node("status").children()) {
            const auto box = paintedBox(*part);
            if (!box || !box->overlaps(kept)) continue;
            album.complain(fmt::format("the order {} {} comes within {:.0f} of the status bar's {} {}",
                                       body->parent()->name, describe(bubble), clearance, part->name, describe(*box)));
        }
    }
}
