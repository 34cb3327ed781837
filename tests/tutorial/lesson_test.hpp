#pragma once

#include "framework/profile/player_manager.hpp"
#include "playtest/driver/guide_follower.hpp"
#include "support/game_test.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/tutorial_director.hpp"

/// The whole game, with the means to walk through its lessons.
class LessonTest : public GameTest {
protected:
    static teachManager& director() { return *teachManager::instance; }

    /// Launches as a player who has come to a level and has only this lesson left.
    void launchFor(int step, int level) {
        launchAtLevel(level);
        profile().m_teachStep.at(step).isFinsh = false;
        profile().lisShowQiandao = true;
    }

    GuidView& awaitGuide() {
        game.untilTrue([] { return visibleGuide() != nullptr; }, Driver::usualLimit, "a guide");
        return *visibleGuide();
    }

    /// Follows the guides until that of a sub-step is up.
    void followTo(int subStep) {
        for (awaitGuide(); director().m_teachNum < subStep; awaitGuide()) {
            const int before = director().m_teachNum;
            followGuide(game);
            if (director().m_teachNum == before) throw DriverError("the guide did not take its tap");
        }
    }

    void expectFreeToPlay() {
        game.wait(1);
        EXPECT_FALSE(director().m_curGm);
        EXPECT_FALSE(director().m_mask->shown());
        EXPECT_TRUE(engine().scene().input->enabled());
        EXPECT_EQ(engine().timeScale, 1);
    }
};
