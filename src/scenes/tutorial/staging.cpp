/*
 * Turns lesson tables into the lists that the scene's teachManager works through. stageLessons
 * creates the director, its guard and its mask, then keeps the lessons whose range includes the
 * level, both ends counted; list resolves the path of each cue below the stage and writes one
 * entry per lesson. The nodes that those paths name must therefore be there before the call.
 */
#include "scenes/tutorial/staging.hpp"

#include "scenes/kit/kit.hpp"
#include "scenes/tutorial/guide.hpp"
#include "tutorial/lesson_guard.hpp"

namespace {

// Without an area the node itself is the spot; with one, a new child group of that centre and size
// stands in for it.
Node& spotOf(const Spot& spot, Node& node, const char* name) {
    return spot.area ? ui::group(node, name, {.at = spot.area->center(), .size = spot.area->size()}) : node;
}

Node& targetOf(const Cue& cue, Node& stage, teachManager& director) {
    Node& node = stage.child(cue.path);
    if (cue.skips) node.onTap(director.node().add<skipTeach>(), &skipTeach::keySkipTeach);
    return spotOf({cue.path, cue.area}, node, "framed");
}

// The lists inside the entry grow by one per cue, so one index describes the same sub-step in each
// of them.
void list(const Lesson& lesson, Node& stage, teachManager& director) {
    teachNum entry{.step = lesson.step};
    for (const Cue& cue : lesson.cues) {
        entry.num.push_back(lesson.firstRow + int(entry.num.size()));
        entry.isCan.push_back(false);
        entry.isNeedWait.push_back(cue.waits);
        entry.target.emplace_back(targetOf(cue, stage, director));
        entry.isReady.push_back(cue.ready);
        auto& named = entry.named.emplace_back();
        for (const Spot& spot : cue.names) named.emplace_back(spotOf(spot, stage.child(spot.path), "named"));
    }
    director.m_curTeachStep.push_back(lesson.step);
    director.m_TeaccList.push_back(std::move(entry));
}

}  // namespace

teachManager& stageLessons(Node& stage, const std::vector<Lesson>& lessons, int level) {
    Scene& scene = engine().scene();
    // First in the scene, so that the director is there when the others are created.
    Node& node = scene.root->addChild("tutorial");
    node.setSiblingIndex(0);
    auto& director = node.add<teachManager>();
    node.add<LessonGuard>();
    director.m_canvas = scene.canvas;
    director.m_teachGm = buildGuide;
    director.m_mask = ui::dim(*scene.canvas, "tutorialMask", 0).hide();
    for (const Lesson& lesson : lessons) {
        if (level >= lesson.fromLevel && level <= lesson.toLevel) list(lesson, stage, director);
    }
    return director;
}
