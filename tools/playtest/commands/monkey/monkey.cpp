// A monkey's life: its profile, the choice of each move and the checks that follow it.
#include "playtest/commands/monkey/monkey.hpp"

#include <fmt/core.h>

#include <cmath>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/profile/save_format.hpp"
#include "level/level_controller.hpp"
#include "playtest/commands/monkey/targets.hpp"
#include "playtest/driver/profile_setup.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

/// The lessons of the map, and the highest level by which a player has surely had each.
constexpr std::pair<int, int> mapLessons[] = {
    {lesson::firstSundae, 1},  {lesson::upgrade, 2}, {lesson::costumes, 4},
    {lesson::achievements, 9}, {lesson::tasks, 12},  {lesson::restaurant, 15},
};

// The second argument completes the sentence: -3 and "coins" give "the player has -3 coins".
void requireNotNegative(int amount, std::string_view what) {
    if (amount < 0) throw DriverError(fmt::format("the player has {} {}", amount, what));
}

}  // namespace

// Every choice of a life is drawn from random_ in a fixed order, here and in the moves. Adding,
// removing or reordering a draw changes what each seed replays. The multiplication keeps
// neighbouring seeds from starting the generator at neighbouring values.
Monkey::Monkey(DriverOptions options, Coverage& coverage, bool trace)
    : random_(options.seed * 2654435761u), game_(options), coverage_(coverage), trace_(trace) {
    using enum platform::System;
    using enum platform::DeviceLanguage;
    // Lives take the restaurants in turn, so that any four in a row have each one open.
    const int restaurant = 1 + int(options.seed % restaurantCount);
    const int first = firstLevelOf(restaurant), last = first + levelsPerRestaurant - 1;
    // The upper bound of range is exclusive, so range(1, 13) gives 1 to 12 and last + 1 lets the
    // last level be drawn. A quarter of the lives in the first restaurant begin at level 0, as a
    // new player.
    level_ = restaurant == 1 ? oneOf({0, random_.range(1, 13), random_.range(1, 13), last})
                             : oneOf({first + random_.range(0, 8), last, random_.range(first, last + 1)});
    // Level 0 keeps its lessons without a draw, since begin leaves such a profile untouched.
    hasLessons_ = level_ == 0 || random_.chance(0.6f);
    game_.installation().language = options.launch.language.value_or(oneOf({english, chinese}));
    game_.installation().settings.app.system = oneOf({android, android, android, android, iphone, other});
}

std::string Monkey::describe() const {
    return fmt::format("level {}, {} lessons", level_, hasLessons_ ? "with" : "no");
}

// A move is finished before the frames are counted again, so a life may run past its target. It
// then has to show that its last state is no dead end and that it survives a restart.
void Monkey::play(long long frames) {
    begin();
    while (game_.framesPlayed() < frames) makeMove(chooseMove());
    makeMove({"prove a way forward", 0, &Monkey::proveWayForward});
    makeMove({"restart", 0, &Monkey::restart});
}

// The launch comes first, because the profile is changed in the running game. Level 0 stops there
// and plays what a first launch gives.
void Monkey::begin() {
    game_.launch();
    if (level_ == 0) return;
    fillProfile();
    if (random_.chance(0.3f)) openStage(game_, level_);
}

void Monkey::fillProfile() {
    PlayerManager& player = profile();
    advanceToLevel(level_);
    if (!hasLessons_) finishTutorial();
    // Only closes lessons and never reopens one. At level 5 it closes those listed up to 4 and
    // leaves the achievements, listed at 9, to be met in play.
    for (const auto& [step, level] : mapLessons) player.m_teachStep.at(step).isFinsh |= level_ >= level;
    player.m_curMoney = oneOf({0, 500, 20'000, 2'000'000});
    player.m_curRmb = oneOf({0, 20, 5'000});
    player.m_power = oneOf({2, 50, 50, 50});
    for (auto& [kind, count] : player.m_daojuNum) count = oneOf({0, 1, 5});
    // Lives in the early levels end here, and so do half of the others. The rest also get upgrades
    // and progress to claim.
    if (level_ < levelsPerRestaurant / 2 || random_.chance(0.5f)) return;
    for (auto* levels : {&player.m_foodLev, &player.m_DeviceLev}) {
        for (auto& [id, level] : *levels) level = random_.range(1, maxUpgradeLevel + 1);
    }
    // As if much had been cooked and sold, so that there are rewards to claim and restaurants to upgrade.
    for (const auto& [id, record] : player.m_achieveList) player.getAchieve(id, oneOf({0, 50, 5'000}));
    for (const auto& [slot, task] : player.dailyTask) player.getDailyTask(task.id, oneOf({0, 5'000}));
    for (auto& [restaurant, served] : player.m_cantingCustomer) served = oneOf({0, 5'000});
    player.m_newAtciveVal = oneOf({0, 5'000});
    player.m_curOnlineTime = oneOf({0.f, 5'000.f});
}

// A weight counts against the sum of them all, which is 2081, so a kill comes about once in 2081
// moves. Changing a weight or the order of the rows changes what a seed replays.
const Monkey::Move Monkey::moves[] = {
    {"tap", 1200, &Monkey::tap},
    {"tap blindly", 120, &Monkey::tapBlindly},
    {"tap twice", 200, &Monkey::tapTwice},
    {"tap in one frame", 100, &Monkey::tapInOneFrame},
    {"hold", 40, &Monkey::hold},
    {"drag", 80, &Monkey::drag},
    {"turn the wheel", 20, &Monkey::turnWheel},
    {"press back", 25, &Monkey::pressBack},
    {"type", 20, &Monkey::type},
    {"wait long", 12, &Monkey::waitLong},
    {"jump the clock", 15, &Monkey::jumpClock},
    {"change the adverts", 10, &Monkey::changeAdverts},
    {"answer as the host", 3, &Monkey::answerAsHost},
    {"minimise", 6, &Monkey::minimise},
    {"restart", 2, &Monkey::restart},
    {"kill", 1, &Monkey::kill},
    {"obey the guide", 150, &Monkey::obeyGuide},
    {"head for a stage", 25, &Monkey::headForStage},
    {"cook", 25, &Monkey::cook},
    {"reach the goal", 15, &Monkey::reachGoal},
    {"prove a way forward", 12, &Monkey::proveWayForward},
};

// Walks the table and takes each weight off the roll until the roll fits. A roll of 1250 loses the
// 1200 of the first row, and the 50 left is below 120, so it blindly taps. The roll is below the
// total, so the walk cannot leave the table.
const Monkey::Move& Monkey::chooseMove() {
    int total = 0;
    for (const Move& move : moves) total += move.weight;
    const Move* chosen = moves;
    for (int roll = random_.range(0, total); roll >= chosen->weight; ++chosen) roll -= chosen->weight;
    return *chosen;
}

// The scene is noted before the move, which may lead elsewhere, and all frames of the move are
// credited to it. The checks come last, when a game that the move has ended is running again.
void Monkey::makeMove(const Move& move) {
    const long long start = game_.framesPlayed();
    const std::string scene = game_.scene();
    if (trace_) fmt::print("{:6} {}: {}\n", start, scene, move.name);
    (this->*move.make)();
    if (!game_.running()) restart();
    // Drawing must change nothing, and is where the sanitizers see the rest of the code.
    if (random_.chance(0.3f)) engine().draw(list_, {{0, 0}, canvasSize});
    coverage_.framesByScene[scene] += game_.framesPlayed() - start;
    check();
}

void Monkey::check() {
    // Errors gathered by the driver during a move come to light here, and the first is the one
    // reported.
    if (!game_.errors().empty()) throw DriverError(game_.errors().front());
    const PlayerManager& player = profile();
    requireNotNegative(player.m_curMoney, "coins");
    requireNotNegative(player.m_curRmb, "diamonds");
    requireNotNegative(player.m_power, "energy");
    requireNotNegative(player.m_RotateNum, "spins");
    requireNotNegative(player.m_getDoubRewardNum, "double rewards");
    for (const auto& [kind, count] : player.m_daojuNum) requireNotNegative(count, "of a booster");
    checkProfile(player, tables());

    // A finished stage can stay up through many checks, so it is remembered and counted once.
    if (canting::instance && canting::instance->isEnd && lastStageWon_ != canting::instance.get()) {
        lastStageWon_ = canting::instance;
        ++coverage_.stagesWon;
    }
}

// The origin is the middle of the canvas, so each coordinate runs over half its size to either
// side.
Vec2 Monkey::anywhere() {
    return canvasSize * Vec2{random_.real(-0.5f, 0.5f), random_.real(-0.5f, 0.5f)};
}

Vec2 Monkey::aim(std::string_view pathPart) {
    // The targets race, each handicapped by the taps its kind has had and by how many there are of it.
    std::vector<Target> targets = targetsOnScreen();
    // Usually spares the button that ends the program. One time in ten it stays in the race, and
    // makeMove restarts the game if it is hit.
    if (random_.chance(0.9f)) std::erase_if(targets, quitsTheGame);
    std::erase_if(targets, [&](const Target& target) { return target.path.find(pathPart) == std::string::npos; });
    std::vector<std::string> kinds;
    for (const Target& target : targets) kinds.push_back(kindOf(target));
    coverage_.buttonsSeen.insert(kinds.begin(), kinds.end());
    std::multimap<float, std::size_t> finishers;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const float crowd = std::sqrt(float(std::ranges::count(kinds, kinds[i])));
        const float handicap = crowd * float(1 + tapsByKind_[kinds[i]]);
        // A random time with an exponential spread, stretched by the handicap, makes the chance of
        // finishing first inversely proportional to the handicap. Between two single buttons, one
        // never tapped and one tapped three times, the handicaps are 1 and 4, so the fresh one
        // wins four times in five. A row among four of its kind has a handicap of 2 before any
        // tap.
        finishers.emplace(-std::log(1 - random_.real(0, 1)) * handicap, i);
    }
    // Runs from the earliest finisher on, passing over those that something covers. Only the one
    // really chosen has its taps counted.
    for (const auto& [time, i] : finishers) {
        const std::optional<Vec2> point = reachablePoint(*targets[i].node, random_);
        if (!point) continue;
        ++tapsByKind_[kinds[i]];
        coverage_.buttonsHit.insert(kinds[i]);
        if (trace_) fmt::print("         at {}\n", targets[i].path);
        return *point;
    }
    // With nothing to reach, or no path that matches, the caller still gets a point, which may hit
    // nothing.
    return anywhere();
}
