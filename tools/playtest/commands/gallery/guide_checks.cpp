/*
 * Checks each visible tutorial guide for parts that run off the screen or cover what the player
 * should see. `checkGuide` first builds a list of rectangles to keep clear, then holds the frame,
 * the chef and the bubble against it. All rectangles are in canvas units, and each fault is added
 * as text to one shared list.
 */
#include "playtest/commands/gallery/guide_checks.hpp"

#include <fmt/core.h>

#include "playtest/driver/driver.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/highlight_mask.hpp"

namespace {

constexpr float rounding = 0.5f;

std::string describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// Takes half a unit off each side so that mere touching is no fault. A box ending at 20 beside one
// starting at 19.7 is treated as ending at 19.5, and they do not overlap.
Rect shrunk(const Rect& rect) {
    return {rect.min + rounding, rect.max - rounding};
}

bool within(const Rect& rect, const Rect& area) {
    // Two opposite corners are enough, as both rectangles are upright and have no holes.
    return area.contains(rect.min) && area.contains(rect.max);
}

struct Kept {
    std::string what;
    Rect where;
};

/// The hole, and what the words speak of, on the canvas.
std::vector<Kept> keptClear(const GuidView& guide) {
    // The hole must stay first: `checkFrame` skips index 0 to leave it out.
    std::vector<Kept> kept{{"the hole", guide.node().canvasTransform().bounds(guide.spotlight())}};
    for (const Ref<Node>& thing : guide.named) {
        // Things that are gone or hidden are passed over here, as they have no place to keep
        // clear; `checkNames` reports the ones that are gone.
        if (thing && thing->shown()) kept.push_back({thing->path(), thing->canvasRect()});
    }
    return kept;
}

/// A name that covers nothing, or is gone, could never be kept clear.
void checkNames(const GuidView& guide, std::vector<std::string>& faults) {
    for (const Ref<Node>& thing : guide.named) {
        if (!thing) {
            faults.emplace_back("the guide names something that is gone");
            // The reference is empty, so the size below must not be asked for.
            continue;
        }
        const Vec2 size = thing->canvasRect().size();
        // Less than one unit either way is enough to count as empty: a thing 200 wide and 0 high
        // is reported.
        if (size.x < 1 || size.y < 1)
            faults.push_back(fmt::format("the guide names {}, which is empty", thing->path()));
    }
}

/// Its body and the caption under it.
std::vector<Kept> bubbleParts(const GuidView& guide) {
    std::vector<Kept> parts{{"the bubble", guide.m_tip->canvasRect()}};
    if (guide.mTxtPanel->shown()) parts.push_back({"the bubble's caption", guide.mTxtPanel->canvasRect()});
    return parts;
}

void checkClear(const std::string& who, const Rect& rect, const std::vector<Kept>& kept,
                std::vector<std::string>& faults) {
    for (const auto& [what, where] : kept) {
        // Only the moving part is shrunk, so an overlap has to be deeper than the rounding to
        // count.
        if (!shrunk(rect).overlaps(where)) continue;
        faults.push_back(fmt::format("{} {} is over {} {}", who, describe(rect), what, describe(where)));
    }
}

/// How much of a thing the frame may cross, across and along, before it hides it.
constexpr float crossable = 0.25f;

/// The frame stands about the hole. It may cross the edge of what holds the target, but not hide much of anything
/// else that the words speak of.
void checkFrame(const GuidView& guide, const std::vector<Kept>& kept, std::vector<std::string>& faults) {
    if (!guide.xuxian->shown() || !guide.mMaskPanel || !guide.mMaskPanel->mrectclip) return;
    const Rect frame = guide.xuxian->canvasRect();
    const Rect hole = guide.node().canvasTransform().bounds(guide.mMaskPanel->hole());
    // Starts after the hole, which the frame surrounds by design.
    for (std::size_t i = 1; i < kept.size(); ++i) {
        const auto& [what, where] = kept[i];
        // Three cases pass: the frame does not reach the thing, the thing lies inside the hole and
        // so within the frame's ring, or it holds the hole's centre and is thus what contains the
        // target.
        if (!shrunk(frame).overlaps(where) || within(shrunk(where), hole) || where.contains(hole.center())) continue;
        // Shares are taken for each direction, and both must reach the limit. On a thing of
        // 100x40, a frame covering 50x8 hides 0.5 and 0.2 and passes; covering 50x10 hides 0.5 and
        // 0.25 and is reported.
        const Vec2 hidden = frame.intersection(where).size() / where.size();
        if (hidden.x >= crossable && hidden.y >= crossable)
            faults.push_back(fmt::format("the frame {} is over {} {}", describe(frame), what, describe(where)));
    }
}

void checkGuide(const GuidView& guide, std::vector<std::string>& faults) {
    const Rect screen = Rect::around({0, 0}, canvasSize);
    const Rect frame = guide.xuxian->canvasRect();
    if (guide.xuxian->shown() && !within(shrunk(frame), screen)) {
        faults.push_back(fmt::format("the frame {} runs off the screen", describe(frame)));
    }
    checkNames(guide, faults);
    const std::vector<Kept> kept = keptClear(guide);
    checkFrame(guide, kept, faults);
    if (guide.m_Role && guide.m_Role->shown() && guide.chefBody) {
        // Measured by the chef's body, not by the whole `m_Role` node.
        checkClear("the chef", guide.chefBody->canvasRect(), kept, faults);
    }
    // A bubble can be shown yet scaled down to nothing; it then covers nothing and is not checked.
    if (guide.m_tip && guide.m_tip->shown() && guide.m_tip->scale().x > 0) {
        for (const auto& [part, where] : bubbleParts(guide)) {
            checkClear(part, where, kept, faults);
            if (!within(shrunk(where), screen))
                faults.push_back(fmt::format("{} {} runs off the screen", part, describe(where)));
            // A list of one lets `checkClear` compare the bubble with the chef as well, who is not
            // among the things in `kept`.
            if (guide.chefBody) checkClear(part, where, {{"the chef", guide.chefBody->canvasRect()}}, faults);
        }
    }
}

}  // namespace

std::vector<std::string> guideFaults(const Driver& game) {
    std::vector<std::string> faults;
    for (Node* node : game.visibleNodes()) {
        if (const auto* guide = node->tryGet<GuidView>()) checkGuide(*guide, faults);
    }
    return faults;
}
