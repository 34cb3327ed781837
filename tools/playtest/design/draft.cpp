#include "playtest/design/draft.hpp"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <span>

#include "playtest/design/layout.hpp"
#include "playtest/robot/career.hpp"
#include "playtest/robot/figures.hpp"
#include "playtest/robot/parallel.hpp"
#include "playtest/robot/trial.hpp"

namespace {

constexpr int mostEase = 12;
/// The share of their patience that the robot must leave to everybody; more where an angry customer ends the stage.
constexpr float patienceToSpare = 0.12f, patienceToSpareUnderRule = 0.3f;
/// Of its orders, the robot must turn this share into likes where likes are the goal.
constexpr float likedShare = 0.9f;
constexpr float secondsToSpare = 12;
constexpr int coinStep = 5;
/// A goal stays this far below the robot's second worst run, so that one bad run cannot lower it.
constexpr float poorRunShare = 0.92f;
/// The draft plays seeds of its own, from this one on, so that the checks can play others.
constexpr std::uint64_t draftSeed = 9001;
/// Steady proves that a stage can be kept up with, casual sets its goal, and the middle and beginner paces keep it
/// within reach of slower players.
constexpr const Pace* draftPaces[] = {&steadyPace, &casualPace, &middlePace, &beginnerPace};
enum { steadyRuns, casualRuns, middleRuns, beginnerRuns };

/// A stage on its way into the tables.
struct Draft {
    const StagePlan* plan;
    int ease = 0;
    int goal = 1;
    bool settled = false;
    std::vector<int> measuredWith;  // the upgrade levels
};

Tables assemble(Tables data, const std::vector<Draft>& drafts) {
    data.levelData.clear();
    data.SpeciallevelData.clear();
    data.levelCustomerData.clear();
    for (const Draft& draft : drafts) {
        StageRows rows = layOut(data, *draft.plan, draft.ease);
        rows.record.gqTargetNum = draft.goal;
        (rows.record.isSpecial ? data.SpeciallevelData[rows.record.id] : data.levelData.emplace_back()) = rows.record;
        for (const levelCustomer& row : rows.customers)
            data.levelCustomerData.emplace(int(data.levelCustomerData.size()) + 1, row);
    }
    return data;
}

std::vector<int> upgradeLevels(const SavedProfile& player) {
    std::vector<int> levels;
    for (const auto* kind : {&player.m_foodLev, &player.m_DeviceLev, &player.m_cantingLevel}) {
        for (const auto& [id, level] : *kind) levels.push_back(level);
    }
    return levels;
}

bool keepsUp(const guanqia& record, const Outcome& run) {
    const float least = record.failedStop == GQLIMIT_SHENGQI ? patienceToSpareUnderRule : patienceToSpare;
    const bool liked = record.gqTarget[0] != GQTARGET_ZAN || float(run.result) >= likedShare * float(run.orders);
    return !run.stopped && liked && run.leastPatience >= least && run.seconds <= figures::longestStage - secondsToSpare;
}

/// The runs of one stage, by pace.
struct Runs {
    std::span<const Outcome> steady, casual, middle, beginner;
};

/// Whether a main stage is in one of its restaurant's last levels, which need both pace and upgrades.
bool isHard(const StagePlan& plan) {
    const int level = mainLevelOf(plan.stage);
    return !plan.record.isSpecial && level >= firstLevelOf(restaurantOfStage(plan.stage) + 1) - figures::hardLevels;
}

bool isForBeginners(const StagePlan& plan) {
    return !plan.record.isSpecial && mainLevelOf(plan.stage) < figures::beginnerLevels;
}

/// The results of some runs, the worst first.
std::vector<int> sortedResults(std::span<const Outcome> runs) {
    std::vector<int> results;
    for (const Outcome& run : runs) results.push_back(run.result);
    std::ranges::sort(results);
    return results;
}

float median(const std::vector<int>& sorted) {
    const std::size_t half = sorted.size() / 2;
    return sorted.size() % 2 ? float(sorted[half]) : float(sorted[half - 1] + sorted[half]) / 2;
}

/// A share of the median, below the second worst run by a margin, so that the pace nearly always reaches it.
int goalWithin(const StagePlan& plan, std::span<const Outcome> runs, float share) {
    const std::vector<int> results = sortedResults(runs);
    const int poor = results.at(std::min<std::size_t>(1, results.size() - 1));
    const int goal = std::min(int(std::lround(share * median(results))), int(poorRunShare * float(poor)));
    return plan.record.gqTarget[0] == GQTARGET_COIN ? goal : std::min(goal, poor - figures::slips);
}

/// The runs that the stop rule did not end, if they are most of them; none if they are not.
std::vector<Outcome> finishedRuns(std::span<const Outcome> runs) {
    std::vector<Outcome> finished;
    std::ranges::copy_if(runs, std::back_inserter(finished), [](const Outcome& run) { return !run.stopped; });
    if (2 * finished.size() < runs.size()) finished.clear();
    return finished;
}

int goalFor(const StagePlan& plan, const Runs& runs) {
    // Special levels are as demanding as the second half of a restaurant.
    const float progress = plan.record.isSpecial ? (1 + plan.progress) / 2 : plan.progress;
    int goal = goalWithin(plan, runs.casual, std::lerp(figures::firstGoalShare, figures::lastGoalShare, progress));
    // The stop rule is what beats a slower pace where it ends most of its runs, not the goal.
    if (const std::vector<Outcome> middle = finishedRuns(runs.middle); !middle.empty())
        goal = std::min(goal, goalWithin(plan, middle, figures::middleGoalShare));
    // A beginner wins the first levels, and is a little short of the goals after them, more so as the restaurant goes
    // on: short by what a booster can make up. A level's first stage, which opens the next level, stays within reach.
    const bool opensLevel = !plan.record.isSpecial && plan.stage % stagesPerLevel == 0;
    const float openingShare =
        isHard(plan) ? figures::hardLevelOpeningBeginnerShare : figures::levelOpeningBeginnerShare;
    const float beginnerShare = std::min(std::lerp(figures::firstBeginnerShare, figures::lastBeginnerShare, progress),
                                         opensLevel ? openingShare : 2.0f);
    if (isForBeginners(plan)) return std::min(goal, goalWithin(plan, runs.beginner, 1));
    const std::vector<Outcome> finished = finishedRuns(runs.beginner);
    if (finished.empty()) return goal;
    // Nor does a beginner who keeps few guests happy bring a goal below what a restaurant's first stages ask of casual.
    const int floor = std::min(goal, goalWithin(plan, runs.casual, figures::firstGoalShare));
    return std::max(floor, std::min(goal, int(std::lround(beginnerShare * median(sortedResults(finished))))));
}

int roundedGoal(const StagePlan& plan, int goal) {
    if (plan.record.gqTarget[0] == GQTARGET_COIN) return (goal + coinStep / 2) / coinStep * coinStep;
    return std::max(1, goal);
}

/// Whether a slower player gets through a stage that some rule would end: one that forbids anger, or the first
/// levels, where hardly anybody may leave angry. On a level's first stage, which opens the next level, the middle pace
/// must get through it too.
bool isFair(const StagePlan& plan, const Runs& runs) {
    const auto isStopped = [](const Outcome& run) { return run.stopped; };
    const bool calm = mainLevelOf(plan.stage) < figures::calmLevels && !plan.record.isSpecial;
    const bool opensLevel = !plan.record.isSpecial && plan.stage % stagesPerLevel == 0;
    const auto isCalm = [&](const Outcome& run) { return !calm || run.angry == 0; };
    const bool beginners = isForBeginners(plan);
    return std::ranges::none_of(runs.casual, isStopped) &&
           (!beginners || std::ranges::none_of(runs.beginner, isStopped)) &&
           (!opensLevel || std::ranges::none_of(runs.middle, isStopped)) && std::ranges::all_of(runs.beginner, isCalm);
}

void judge(Draft& draft, const Runs& runs) {
    const guanqia& record = draft.plan->record;
    draft.settled = std::ranges::all_of(runs.steady, [&](const Outcome& run) { return keepsUp(record, run); }) &&
                    isFair(*draft.plan, runs);
    draft.goal = roundedGoal(*draft.plan, goalFor(*draft.plan, runs));
    if (!draft.settled && ++draft.ease > mostEase)
        throw std::runtime_error("the robot cannot keep up with " + record.name + ", however it is eased");
}

/// Plays the stages that have changed, or whose upgrades have, since they were last played. False if there are none.
bool measure(std::vector<Draft>& drafts, const Tables& data, const DraftOptions& options) {
    const std::vector<CareerStep> career = planCareer(data);
    std::vector<std::pair<Draft*, const CareerStep*>> due;
    for (Draft& draft : drafts) {
        const CareerStep& step = *std::ranges::find(career, draft.plan->stage, &CareerStep::stage);
        const std::vector<int> levels = upgradeLevels(step.player);
        if (std::exchange(draft.measuredWith, levels) != levels || !draft.settled) due.emplace_back(&draft, &step);
    }
    if (due.empty()) return false;
    fmt::print("playing {} stages\n", due.size());
    // Each stage has its runs of every pace side by side.
    const std::size_t runs = options.runs, perStage = runs * std::size(draftPaces);
    const auto outcomes = inParallel(due.size() * perStage, options.processes, [&](std::size_t job) {
        const auto& [draft, step] = due[job / perStage];
        const std::size_t pace = job % perStage / runs;
        DriverOptions driver = options.driver;
        driver.seed = draftSeed + job % runs;
        return playTrial(driver, data, *step, {*draftPaces[pace]});
    });
    for (std::size_t i = 0; i < due.size(); ++i) {
        const auto ofPace = [&](std::size_t pace) {
            return std::span(outcomes).subspan(i * perStage + pace * runs, runs);
        };
        judge(*due[i].first, {ofPace(steadyRuns), ofPace(casualRuns), ofPace(middleRuns), ofPace(beginnerRuns)});
    }
    return true;
}

std::string levelRow(const guanqia& stage) {
    return fmt::format("{},{},{},{},0,0,{},{},{},{},{},{:d},{},{}\n", stage.name, stage.id,
                       fmt::join(stage.gqTarget, "/"), stage.gqTargetNum, fmt::join(stage.unlockReward, "/"),
                       stage.failedStop, stage.fqLimit, stage.fqLimitNum, stage.unlockStart, stage.isSpecial,
                       fmt::join(stage.specialRewardNum, "/"), fmt::join(stage.specialRewardType, "/"));
}

void writeFile(const std::string& path, const std::string& text) {
    if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path);
}

constexpr const char* levelHeader =
    "name,id,gqTarget,gqTargetNum,time,lockFood,unlockReward,failedStop,fqLimit,fqLimitNum,unlockStart,isSpecial,"
    "specialRewardNum,specialRewardType\n"
    "title,level,goal: 0 coins 1 dishes 2 likes,goal amount,unused,unused,first-clear coins,"
    "stop rule: 0 none 1 burnt 2 discarded 3 angry,limit: 1 time 2 customers,limit amount,stars needed,special level,"
    "diamonds/boosters,-/booster kind\n"
    "text,int,triple,int,int,int,triple,int,int,int,int,int,triple,triple\n"
    "drafted from assets/design/stages.plan; main stages in order; special levels have ids from 1000,,,,,,,,,,,,,\n";

}  // namespace

Tables draftStages(const std::vector<StagePlan>& plans, const DraftOptions& options) {
    const Tables shipped = shippedTables(options.driver);
    std::vector<Draft> drafts;
    for (const StagePlan& plan : plans) drafts.push_back({.plan = &plan});
    while (measure(drafts, assemble(shipped, drafts), options)) {
    }
    for (const Draft& draft : drafts) {
        if (draft.ease > 0) fmt::print("{} was eased by {}\n", draft.plan->record.name, draft.ease);
    }
    return assemble(shipped, drafts);
}

void writeStageTables(const Tables& data, const std::string& folder) {
    std::string levels = levelHeader;
    for (const guanqia& stage : data.levelData) levels += levelRow(stage);
    for (const auto& [id, stage] : data.SpeciallevelData) levels += levelRow(stage);
    writeFile(folder + "/level.csv", levels);

    std::string customers = "stage,dishes,patience,tip,note,gap,special\n";
    for (const auto& [number, row] : data.levelCustomerData) {
        customers += fmt::format("{},{},{},{},{},{},{}\n", row.m_id, fmt::join(row.m_food, "/"), row.m_time,
                                 row.m_reward, recordOf(data, row.m_id).name, row.m_breakTime, row.m_customerId);
    }
    writeFile(folder + "/customer.csv", customers);
}
