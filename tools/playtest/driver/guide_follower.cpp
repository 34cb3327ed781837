/*
 * Lets an automatic player obey the tutorial one action at a time: a guide in sight is answered
 * first, and the hold on the screen matters only without one.
 */
#include "playtest/driver/guide_follower.hpp"

#include "playtest/driver/driver.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

/// Long enough for the chef to have come in and spoken.
constexpr double glanceSeconds = 0.6;

bool screenIsHeld(const teachManager& director) {
    if (director.m_curGm) return director.m_curGm->shown();
    const bool masked = director.m_mask && director.m_mask->shown() && director.m_mask->takesTouches;
    const bool guideComing =
        director.guidePending() && !director.isCompleete && (!director.isShowTeachPan || director.target().shown());
    return masked || guideComing || !engine().scene().input->enabled();
}

}  // namespace

GuidView* visibleGuide() {
    const Ref<teachManager>& director = teachManager::instance;
    const bool waiting = director && director->m_curGm && director->m_curGm->shown() && !director->isClickTeach;
    return waiting ? &director->m_curGm->get<GuidView>() : nullptr;
}

bool followGuide(Driver& game) {
    if (const Ref<GuidView> guide = visibleGuide()) {
        game.wait(glanceSeconds);
        // The wait plays frames in which the guide may close or give way to another. The null test
        // comes first because an emptied Ref would equal a null visibleGuide() and then be
        // dereferenced.
        if (guide && guide == visibleGuide()) game.tap(guide->xuxian->canvasRect().center());
        return true;
    }
    if (!teachManager::instance || !screenIsHeld(*teachManager::instance)) return false;
    game.step();
    return true;
}
