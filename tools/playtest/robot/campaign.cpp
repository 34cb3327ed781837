#include "playtest/robot/campaign.hpp"

#include <fmt/core.h>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/level_controller.hpp"
#include "map/world_map.hpp"
#include "playtest/driver/driver.hpp"
#include "playtest/driver/guide_follower.hpp"
#include "playtest/robot/career.hpp"
#include "playtest/robot/cook.hpp"

namespace {

constexpr double hour = 3600;
/// Seconds without the end of a stage after which the robot counts as stuck.
constexpr double longestStall = 600;
/// The chance, after a stage, that the game is closed for a little while.
constexpr float breakChance = 0.04f;

bool isWon(int stage) {
    if (isSpecialLevel(stage)) return profile().m_specialGq.at(stage).one != stageLocked;
    return profile().m_gq.at(mainLevelOf(stage)).stage(stage % stagesPerLevel) == stageCleared;
}

int upgradesOwned() {
    int count = 0;
    for (const auto* kind : {&profile().m_foodLev, &profile().m_DeviceLev, &profile().m_cantingLevel}) {
        for (const auto& [id, level] : *kind) count += level - 1;
    }
    return count;
}

}  // namespace

Campaign::Campaign(Driver& game, std::uint64_t seed, std::ostream& diary)
    : game_(game), diary_(diary), whim_(~seed), hand_(game, steadyPace, seed), navigator_(game, hand_) {}

void Campaign::play() {
    stages_ = allStages(tables());
    tally_.stages = int(stages_.size());
    while (tally_.won < tally_.stages) {
        watchProgress();
        if (followLesson()) continue;
        if (canting::instance) {
            playStage();
        } else if (game_.scene() == AllMap::DADITU) {
            visitMap();
        } else if (game_.scene() == AllMap::ZHUJIEMIAN) {
            navigator_.leaveTitle();
        } else if (game_.scene() == AllMap::CLOTH) {
            navigator_.leaveWardrobe();
        } else {
            game_.step();
        }
    }
    for (const teachItem& step : profile().m_teachStep) {
        if (!step.isFinsh) throw DriverError(fmt::format("step {} of the tutorial was never finished", step.id));
    }
    // The wardrobe's lesson has the player buy the cap with what the first levels paid.
    if (!profile().m_clothData.at(CLOTHTYPR_BQM)) throw DriverError("the wardrobe's lesson could not pay for the cap");
}

bool Campaign::followLesson() {
    if (!visibleGuide()) return followGuide(game_);
    followGuide(game_);
    hand_.rest();
    return true;
}

void Campaign::visitMap() {
    if (std::exchange(wantsBreak_, false)) return restart(whim_.real(0, hour));
    const int stage = *std::ranges::find_if_not(stages_, isWon);
    const RestaurantType restaurant = restaurantOfStage(stage);
    const auto upgrade = nextUpgrade(tables(), profile(), restaurant);
    if (upgrade && upgrade->cost <= profile().m_curMoney && profile().isRestaurantOpen(restaurant)) {
        navigator_.buy(*upgrade, restaurant);
    } else if (profile().m_power < bigMapView::energyPerStage) {
        waitForEnergy();
    } else {
        navigator_.start(stage);
    }
}

void Campaign::playStage() {
    const Ref<canting> level = canting::instance;
    const int stage = level->curLevelID;
    Cook cook(game_, hand_);
    while (!level->m_isGameOver) {
        watchProgress();
        if (!followLesson()) cook.work();
    }
    const std::string result = fmt::format("{} of {}", level->m_curTargetNum, level->m_gqTargetNum);
    const bool byNextButton = whim_.chance(0.5f);
    while (level) {
        watchProgress();
        if (!followLesson()) navigator_.leaveRestaurant(byNextButton);
    }
    if (!isWon(stage)) diary_ << fmt::format("lost {} with {}\n", recordOf(tables(), stage).name, result);
    recordPlay(stage);
}

void Campaign::recordPlay(int stage) {
    const std::string& name = recordOf(tables(), stage).name;
    tally_.won = stagesWon();
    tally_.upgrades = upgradesOwned();
    if (++tally_.attempts[stage] >= mostAttempts && !isWon(stage))
        throw DriverError(fmt::format("{} was not won in {} attempts", name, mostAttempts));
    if (isWon(stage) && (stage + 1) % (levelsPerRestaurant * stagesPerLevel) == 0) {
        diary_ << fmt::format("won {} after {:.1f} hours, with {} upgrades and {} coins\n", name, hand_.now() / hour,
                              tally_.upgrades, profile().m_curMoney);
    }
    lastProgress_ = hand_.now();
    wantsBreak_ = whim_.chance(breakChance);
}

/// Either with the game left open, or overnight.
void Campaign::waitForEnergy() {
    ++tally_.waitsForEnergy;
    if (whim_.chance(0.5f)) return restart(whim_.real(8 * hour, 20 * hour));
    game_.skip(whim_.real(hour / 2, 2 * hour));
    game_.wait(2);
}

void Campaign::restart(double secondsAway) {
    const auto progress = [this] { return std::tuple(stagesWon(), upgradesOwned(), profile().m_curMoney); };
    const auto before = progress();
    game_.restart(secondsAway);
    ++tally_.restarts;
    if (progress() != before) throw DriverError("a restart changed the stages won, the upgrades or the coins");
}

void Campaign::watchProgress() {
    if (!game_.errors().empty()) throw DriverError("the game reported an error");
    if (hand_.now() - lastProgress_ > longestStall)
        throw DriverError("there is no way on from the scene " + game_.scene());
}

int Campaign::stagesWon() const {
    return int(std::ranges::count_if(stages_, isWon));
}
