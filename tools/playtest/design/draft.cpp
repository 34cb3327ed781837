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
/// A goal stays this far below the robot's worst run.
constexpr float worstRunShare = 0.92f;
/// The draft plays seeds of its own, from this one on, so that the checks can play others.
constexpr std::uint64_t draftSeed = 9001;
/// Steady proves that a stage can be kept up with, casual sets its goal, and beginners check the first levels.
constexpr const Pace* draftPaces[] = {&steadyPace, &casualPace, &beginnerPace};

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

/// The runs of one stage, by pace. Beginners play only the first levels.
struct Runs {
    std::span<const Outcome> steady, casual, beginner;
};

bool isForBeginners(const StagePlan& plan) {
    return !plan.record.isSpecial && mainLevelOf(plan.stage) < figures::beginnerLevels;
}

/// A share of the mean, below the worst run by a margin.
int goalFrom(const StagePlan& plan, std::span<const Outcome> runs, float share) {
    float mean = 0;
    for (const Outcome& run : runs) mean += float(run.result) / float(runs.size());
    const int worst = std::ranges::min(runs, {}, &Outcome::result).result;
    const int goal = std::min(int(std::lround(share * mean)), int(worstRunShare * float(worst)));
    return plan.record.gqTarget[0] == GQTARGET_COIN ? goal : std::min(goal, worst - figures::slips);
}

int goalFor(const StagePlan& plan, const Runs& runs) {
    // Special levels are as demanding as the second half of a restaurant.
    const float progress = plan.record.isSpecial ? (1 + plan.progress) / 2 : plan.progress;
    int goal = goalFrom(plan, runs.casual, std::lerp(figures::firstGoalShare, figures::lastGoalShare, progress));
    if (!runs.beginner.empty()) goal = std::min(goal, goalFrom(plan, runs.beginner, 1));
    if (plan.record.gqTarget[0] == GQTARGET_COIN) return (goal + coinStep / 2) / coinStep * coinStep;
    return std::max(1, goal);
}

/// Whether a slower player gets through a stage that some rule would end: one that forbids anger, or the first
/// levels, where hardly anybody may leave angry.
bool isFair(const StagePlan& plan, const Runs& runs) {
    const auto isStopped = [](const Outcome& run) { return run.stopped; };
    const bool calm = mainLevelOf(plan.stage) < figures::calmLevels && !plan.record.isSpecial;
    const auto isCalm = [&](const Outcome& run) { return !calm || run.angry == 0; };
    return std::ranges::none_of(runs.casual, isStopped) && std::ranges::none_of(runs.beginner, isStopped) &&
           std::ranges::all_of(runs.beginner, isCalm);
}

void judge(Draft& draft, const Runs& runs) {
    const guanqia& record = draft.plan->record;
    draft.settled = std::ranges::all_of(runs.steady, [&](const Outcome& run) { return keepsUp(record, run); }) &&
                    isFair(*draft.plan, runs);
    draft.goal = goalFor(*draft.plan, runs);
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
    // Each stage has its runs of every pace, beginners' included, side by side; those that it does not need are
    // skipped.
    const std::size_t runs = options.runs, perStage = runs * std::size(draftPaces);
    const auto outcomes = inParallel(due.size() * perStage, options.processes, [&](std::size_t job) {
        const auto& [draft, step] = due[job / perStage];
        const std::size_t pace = job % perStage / runs;
        if (draftPaces[pace] == &beginnerPace && !isForBeginners(*draft->plan)) return Outcome{};
        DriverOptions driver = options.driver;
        driver.seed = draftSeed + job % runs;
        return playTrial(driver, data, *step, {*draftPaces[pace]});
    });
    for (std::size_t i = 0; i < due.size(); ++i) {
        const auto ofPace = [&](std::size_t pace) {
            return std::span(outcomes).subspan(i * perStage + pace * runs, runs);
        };
        const bool beginners = isForBeginners(*due[i].first->plan);
        judge(*due[i].first, {ofPace(0), ofPace(1), beginners ? ofPace(2) : std::span<const Outcome>()});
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
