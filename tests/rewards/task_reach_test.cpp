// A daily task may be drawn only when stages that count towards it are open.

#include <algorithm>

#include "framework/data/constants.hpp"
#include "rewards_test.hpp"

// Looks in the game's tables, without playing, for a stage that can advance a task on the first
// day it may be drawn. Each test hands over five tasks and a condition that says which stages
// count.
class TaskReach : public RewardsTest {
protected:
    using Condition = std::function<bool(int stageRecord)>;

    /// The tasks are those of any restaurant, and of restaurants 1 to 4.
    static void expectStagesFor(const std::array<int, restaurantCount + 1>& tasks, const Condition& counts) {
        for (int restaurant = 0; restaurant <= restaurantCount; ++restaurant) {
            // Index 0 holds the task for any restaurant; its search starts at restaurant 1, hence
            // the `std::max` below.
            const dailyTaskItem& task = tables().dailyTaskData.at(tasks[restaurant]);
            // On the first day on which it can be drawn, only one stage of the highest level is open.
            const int lastOpen = stageRecordOf(task.unlockNum + 1, 0);
            // The search stops one past `lastOpen` if nothing counts, which is what the check
            // below detects. The limit also keeps the condition from being asked about stages that
            // are not open yet.
            int stage = stageRecordOf(firstLevelOf(std::max(restaurant, 1)), 0);
            while (stage <= lastOpen && !counts(stage)) ++stage;
            EXPECT_LE(stage, lastOpen) << task.des << ", " << task.des_two;
        }
    }

    // `guest` is captured by value because the returned function outlives this call. One row that
    // pairs the guest with the stage is enough.
    static Condition visitedBy(specialCustomer guest) {
        return [guest](int stage) {
            return std::ranges::any_of(tables().levelCustomerData, [&](const auto& row) {
                return row.second.m_id == stage && row.second.m_customerId == guest;
            });
        };
    }
};

TEST_F(TaskReach, LikesAndSpecialGuestsCanBeFoundOnceTheirTasksAreDrawn) {
    // A launch is enough, since only the loaded tables are read.
    game.launch();
    // Likes count only where they are the stage's first target.
    expectStagesFor({DAILYTARGET_GETZAN30, DAILYTARGET_ONE_GETZAN30, DAILYTARGET_TWO_GETZAN30, DAILYTARGET_THR_GETZAN30,
                     DAILYTARGET_FOUR_GETZAN_30},
                    [](int stage) { return tables().levelData.at(stage).gqTarget[0] == GQTARGET_ZAN; });
    expectStagesFor(
        {DAILYTARGET_JITA, DAILYTARGET_ONE_JITA, DAILYTARGET_TWO_JITA, DAILYTARGET_THR_JITA, DAILYTARGET_FOUR_JITASHOU},
        visitedBy(SPECIALCUSTOMER_JITA));
    expectStagesFor({DAILYTARGET_SHEYING, DAILYTARGET_ONE_SHEYING, DAILYTARGET_TWO_SHEYING, DAILYTARGET_THR_SHEYING,
                     DAILYTARGET_FOUR_SHEYINGSHI},
                    visitedBy(SPECIALCUSTOMER_SHEYINGSHI));
    expectStagesFor({DAILYTARGET_KEXUEJIA, DAILYTARGET_ONE_KEXUEJIA, DAILYTARGET_TWO_KEXUEJIA, DAILYTARGET_THR_KEXUEJIA,
                     DAILYTARGET_FOUR_KEXUEJIA},
                    visitedBy(SPECIALCUSTOMER_KEXUEJIA));
    expectStagesFor({DAILYTARGET_SHUIJIAO, DAILYTARGET_ONE_LAOYEYE, DAILYTARGET_TWO_LAOYEYE, DAILYTARGET_THR_LAOYEYE,
                     DAILYTARGET_FOUR_LAOYEYE},
                    visitedBy(SPECIALCUSTOMER_LAOREN));
}
