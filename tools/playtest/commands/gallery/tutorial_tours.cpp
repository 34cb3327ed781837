// Every page of the guide, reached by following it.
#include <fmt/core.h>

#include "framework/profile/player_manager.hpp"
#include "playtest/commands/gallery/album.hpp"
#include "playtest/driver/guide_follower.hpp"
#include "playtest/driver/profile_setup.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

constexpr double guideEntrance = 1.7;

// A missing director means that the lesson has not begun, not that it is over. A completed lesson
// still counts as going on while another page is pending.
bool lessonIsOver() {
    const Ref<teachManager>& director = teachManager::instance;
    return director && (director->m_curIndex < 0 || (director->isCompleete && !director->guidePending()));
}

// Each round pictures the visible page, then makes the move it asks for. Without a move to make,
// it looks for the end of the lesson, confirms a purchase that is in the way, or lets time pass.
void followLesson(Album& album) {
    Driver& game = album.game;
    // The limit counts rounds, not frames, as following the guide may take many frames in one
    // round.
    for (int moves = 0; moves < Driver::usualLimit * Driver::framesPerSecond * 2; ++moves) {
        if (visibleGuide()) {
            teachManager& director = *teachManager::instance;
            album.picture(fmt::format("lesson{}-{}", director.m_curStep, director.row().id), guideEntrance);
        }
        // Comes before the test for the end, so that a page still on the screen is followed first.
        if (followGuide(game)) continue;
        if (lessonIsOver()) return;
        if (game.canTap("purchased/ok")) game.tap("purchased/ok");
        game.step();
    }
    throw DriverError("the lesson does not end");
}

void showRestaurantLessons(Album& album) {
    album.game.launch();
    // Level 7 has a second lesson on its second play.
    for (const int level : {0, 2, 3, 4, 5, 6, 7, 7, 20, 21, 22, 23, 24, 25, 27, 40, 41, 43, 60, 61}) {
        advanceToLevel(level);
        openStage(album.game, level);
        followLesson(album);
    }
}

void showMapLessons(Album& album) {
    constexpr std::pair<int, int> lessons[] = {{1, lesson::upgrade},  {3, lesson::costumes},
                                               {6, lesson::boosters}, {7, lesson::achievements},
                                               {9, lesson::tasks},    {12, lesson::restaurant}};
    album.game.launch();
    for (const auto& [level, step] : lessons) {
        // Closes the whole tutorial before one step is reopened below, so that the map has just
        // that lesson to give. In the other order the step would be closed again.
        finishTutorial();
        advanceToLevel(level);
        profile().m_teachStep.at(step).isFinsh = false;
        album.openMap();
        // This lesson starts from a level's own button, so level 6 taps gqPawn/6 before following
        // it.
        if (step == lesson::boosters) album.tap({fmt::format("gqPawn/{}", level)});
        followLesson(album);
    }
}

}  // namespace

std::vector<Tour> tutorialTours() {
    return {{"guide-stage", showRestaurantLessons}, {"guide-map", showMapLessons}};
}
