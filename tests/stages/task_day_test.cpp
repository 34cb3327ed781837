// Every daily task can be done in a day by a player who replays the best stage open on the first day it is drawn.

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "framework/data/constants.hpp"
#include "framework/data/game_data.hpp"
#include "map/world_map.hpp"
#include "playtest/robot/parallel.hpp"
#include "playtest/robot/trial.hpp"
#include "support/game_test.hpp"

namespace {

/// What a full bar of energy pays for.
const int playsInADay = SavedProfile().m_power / bigMapView::energyPerStage;

/// The robot never burns or bins food, nor uses a booster. Each of these counts once a dish or a booster, so a player
/// who means to does the task in one stage.
bool countsAMishap(int task) {
    static const std::set<int> mishaps{DAILYTARGET_USEDJ3,         DAILYTARGET_DIUQI10,       DAILYTARGET_SHAOJIAO10,
                                       DAILYTARGET_ONE_DIUQI,      DAILYTARGET_TWO_DIUQI,     DAILYTARGET_THR_DIUQI,
                                       DAILYTARGET_TWO_SHAOJIAO10, DAILYTARGET_THR_SHAOJIAO10};
    return mishaps.contains(task);
}

/// The highest level open on the first day that a task can be drawn.
int levelWhenDrawn(const dailyTaskItem& task) {
    return std::max(task.unlockNum + 1, 0);
}

}  // namespace

TEST(LongDailyTasks, EachIsDoneInADaysPlay) {
    const Tables data = shippedTables({});
    std::vector<CareerStep> stages = planCareer(data);
    std::erase_if(stages, [](const CareerStep& step) { return isSpecialLevel(step.stage); });
    const Player player{.pace = steadyPace, .countsTasks = true};
    const std::vector<Outcome> outcomes = inParallel(stages.size(), std::min(coreCount(), 3), [&](std::size_t i) {
        return playTrial(DriverOptions{}, data, stages[i], player);
    });

    for (const auto& [id, task] : data.dailyTaskData) {
        if (countsAMishap(id)) continue;
        const int lastOpen = stageRecordOf(levelWhenDrawn(task), 0);
        int best = 0, bestStage = -1;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (stages[i].stage > lastOpen || outcomes[i].taskProgress.at(id) <= best) continue;
            best = outcomes[i].taskProgress[id];
            bestStage = stages[i].stage;
        }
        const int plays = best > 0 ? (task.targetNum + best - 1) / best : 0;
        std::cout << fmt::format("{:2} {:<40} {:<28} target {:4}  best {:4} on {:5}  plays {}\n", id, task.des,
                                 task.des_two, task.targetNum, best,
                                 bestStage < 0 ? "-" : recordOf(data, bestStage).name, plays);
        EXPECT_TRUE(plays > 0 && plays <= playsInADay) << task.des << ", " << task.des_two;
    }
}
