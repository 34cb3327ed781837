#include "playtest/robot/campaign.hpp"

#include <fmt/core.h>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/level_controller.hpp"
#include "map/restaurant_gates.hpp"
#include "map/special_level_button.hpp"
#include "map/world_map.hpp"
#include "playtest/driver/driver.hpp"
#include "playtest/driver/guide_follower.hpp"
#include "playtest/robot/career.hpp"
#include "playtest/robot/cook.hpp"
#include "shop/products.hpp"

namespace {

constexpr double hour = 3600;
/// Seconds without the end of a stage after which the robot counts as stuck.
constexpr double longestStall = 600;
/// The chance, after a stage, that the game is closed for a little while.
constexpr float breakChance = 0.04f;
/// Boosters of a revive, or to use in a stage, that a player who buys boosters holds for a stage.
constexpr int severalHeld = 2;

bool isWon(int stage) {
    if (isSpecialLevel(stage)) return profile().m_specialGq.at(stage).one != stageLocked;
    return profile().m_gq.at(mainLevelOf(stage)).stage(stage % stagesPerLevel) == stageCleared;
}

/// An ingredient or an appliance belongs to the restaurant where it is unlocked.
RestaurantType restaurantOf(const foodUpgrade& item) {
    return restaurantOfLevel(item.lockNum / stagesPerLevel);
}

/// In one restaurant, or in all.
int upgradesOwned(std::optional<RestaurantType> only = {}) {
    const auto counts = [&](RestaurantType where) { return !only || where == *only; };
    int count = 0;
    for (const auto& [id, level] : profile().m_cantingLevel) count += counts(RestaurantType(id)) ? level - 1 : 0;
    for (const auto& [id, level] : profile().m_foodLev)
        count += counts(restaurantOf(tables().foodUpgrade.at(id))) ? level - 1 : 0;
    for (const auto& [id, level] : profile().m_DeviceLev)
        count += counts(restaurantOf(tables().deciveUpgrade.at(id))) ? level - 1 : 0;
    return count;
}

/// Whether the map would let the player start it now, opening its restaurant first if need be.
bool isOpen(int stage) {
    if (isSpecialLevel(stage)) return profile().m_gq.at(SpecialLevel::withId(stage).revealedBy).one != stageLocked;
    const int level = mainLevelOf(stage);
    const RestaurantType restaurant = restaurantOfLevel(level);
    if (!profile().isRestaurantOpen(restaurant))
        return stage == stageRecordOf(level, 0) && level == firstLevelOf(restaurant) &&
               RestaurantGate::of(restaurant).ready();
    const int starsNeeded = tables().levelData.at(stageRecordOf(level, 0)).unlockStart;
    return profile().m_gq.at(level).stage(stage % stagesPerLevel) == stageOpen &&
           profile().m_cantingLockStar.at(restaurant) >= starsNeeded;
}

/// What the fail panel offers for a loss: a booster against the stop rule that struck, or one that stretches the limit.
int boosterAgainst(const guanqia& stage, bool stoppedByRule) {
    if (!stoppedByRule) return stage.fqLimit == GQCONDITION_TIME ? DAOJU_ADDTIME : DAOJU_ADDMAN;
    if (stage.failedStop == GQLIMIT_SHAOJIAO) return DAOJU_BUHU;
    if (stage.failedStop == GQLIMIT_SHENGQI) return DAOJU_QUANBUHUIFU;  // a pudding gives every guest patience again
    return DAOJU_NONE;                                                  // nothing keeps a cook from binning
}

}  // namespace

Campaign::Campaign(Driver& game, Pace pace, std::uint64_t seed, std::ostream& diary, bool buysBoosters,
                   Persistence persistence)
    : game_(game),
      diary_(diary),
      whim_(~seed),
      hand_(game, pace, seed),
      navigator_(game, hand_),
      buysBoosters_(buysBoosters),
      persistence_(persistence) {}

void Campaign::play() {
    stages_ = allStages(tables());
    tally_.stages = int(stages_.size());
    while (tally_.won < tally_.stages && !finished_) {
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
    // A player who is stuck before a lesson's stage never sees it.
    for (const teachItem& step : profile().m_teachStep) {
        if (!step.isFinsh && tally_.won == tally_.stages)
            throw DriverError(fmt::format("step {} of the tutorial was never finished", step.id));
    }
    const auto isReward = [](const auto& advert) { return advert.kind == platform::AdvertKind::reward; };
    if (!game_.journal().purchases.empty() || std::ranges::any_of(game_.journal().adverts, isReward))
        throw DriverError("the robot asked for a purchase or a reward video");
    // The wardrobe's lesson has the player buy the cap with what the first levels paid.
    const bool wasShown = profile().m_curGqNuM > bigMapView::wardrobeLevel;
    if (wasShown && !profile().m_clothData.at(CLOTHTYPR_BQM))
        throw DriverError("the wardrobe's lesson could not pay for the cap");
}

bool Campaign::followLesson() {
    if (!visibleGuide()) return followGuide(game_);
    followGuide(game_);
    hand_.rest();
    return true;
}

void Campaign::visitMap() {
    if (std::exchange(wantsBreak_, false)) return restart(whim_.real(0, hour));
    // A player who buys boosters keeps its savings when it is stuck: it buys what brings a stage back, or earns it.
    const bool stuck = buysBoosters_ && !nextStage();
    if (buyBooster() || (stuck && buyBoosterToComeBack()) || navigator_.closeShop() ||
        buyUpgrade(savingsForBoosters())) {
        return;
    }
    std::optional<int> stage = nextStage();
    if (!stage && buysBoosters_) stage = stageToReplay();
    if (!stage) {
        // With nothing left to try, savings are spent on the kitchen after all.
        if (!buyUpgrade(0)) finished_ = true;
    } else if (profile().m_power < bigMapView::energyPerStage) {
        waitForEnergy();
    } else {
        std::vector<int> picks;
        for (const int kind : boostersWanted(*stage)) {
            if (kind < preLevelBoosterCount) picks.push_back(kind);
        }
        navigator_.start(*stage, picks);
    }
}

/// For a player who buys boosters, what would help with a stage that has beaten it often enough: a booster against each
/// thing that has beaten it.
std::vector<int> Campaign::boostersWanted(int stage) {
    const auto setback = setbacks_.find(stage);
    if (!buysBoosters_ || isWon(stage) || setback == setbacks_.end() || setback->second.losses < lossesBeforeBoosters)
        return {};
    return {setback->second.boosters.begin(), setback->second.boosters.end()};
}

/// The first of the boosters wanted for a stage of which it holds none, or, `toTheFull`, fewer than it likes to hold.
std::optional<int> Campaign::boosterLacking(int stage, bool toTheFull) {
    for (const int kind : boostersWanted(stage)) {
        if (profile().owned(kind) < (toTheFull && kind >= preLevelBoosterCount ? severalHeld : 1)) return kind;
    }
    return std::nullopt;
}

/// A player who has chosen to buy a booster for a stage keeps its price back from the kitchen until it is bought.
int Campaign::savingsForBoosters() {
    const auto saves = [this](int stage) { return !isWon(stage) && isOpen(stage) && boosterLacking(stage, false); };
    return std::ranges::any_of(stages_, saves) ? boosterPrice.amount : 0;
}

/// Buys a booster for the next stage, if it wants one and has the coins: one to pick before the start, or up to two to
/// revive with or to use in the stage, one after the other.
bool Campaign::buyBooster() {
    const std::optional<int> stage = nextStage();
    const std::optional<int> kind = stage ? boosterLacking(*stage, true) : std::nullopt;
    if (!kind || profile().m_curMoney < boosterPrice.amount) return false;
    purchase(*kind, *stage);
    return true;
}

/// Buys, if it has the coins, a booster that the earliest stage set aside wants and it lacks, to bring that stage back
/// with all that it wants.
bool Campaign::buyBoosterToComeBack() {
    for (const int stage : stages_) {
        if (isWon(stage) || !isOpen(stage) || setbacks_[stage].comebacks >= persistence_.comebacks) continue;
        const std::optional<int> kind = boosterLacking(stage, true);
        if (!kind) continue;
        if (profile().m_curMoney < boosterPrice.amount) return false;
        purchase(*kind, stage);
        return true;
    }
    return false;
}

void Campaign::purchase(int kind, int stage) {
    const int coins = profile().m_curMoney;
    navigator_.buyBooster(kind);
    // A gift that a popup on the way gave is no purchase.
    if (const int spent = coins - profile().m_curMoney; spent > 0) {
        ++tally_.boostersBought[kind];
        tally_.coinsOnBoosters += spent;
        diary_ << fmt::format("bought {} with {} coins, for {}\n", djName::booster(kind), spent,
                              recordOf(tables(), stage).name);
    }
}

/// Whether a player stuck with every open stage set aside has a reason to earn coins: a booster that would bring one
/// back, or an upgrade for the restaurant of one.
bool Campaign::hasSomethingToSaveFor() {
    for (const int stage : stages_) {
        if (isWon(stage) || !isOpen(stage)) continue;
        if (boosterLacking(stage, true) && setbacks_[stage].comebacks < persistence_.comebacks) return true;
        const RestaurantType restaurant = restaurantOfStage(stage);
        if (profile().isRestaurantOpen(restaurant) && nextUpgrade(tables(), profile(), restaurant)) return true;
    }
    return false;
}

/// The won stage that has paid most for each time it was played, for a player who has something to save for and
/// replays left.
std::optional<int> Campaign::stageToReplay() {
    if (tally_.replays >= persistence_.replays || !hasSomethingToSaveFor()) return std::nullopt;
    std::optional<int> best;
    double mostPaid = 0;
    for (const auto& [stage, taken] : takings_) {
        const double paid = double(taken.coins) / taken.plays;
        if (isWon(stage) && !isSpecialLevel(stage) && paid > mostPaid) {
            best = stage;
            mostPaid = paid;
        }
    }
    return best;
}

/// Buys what it can, keeping so many coins, for the restaurants of the stages still to win, set aside or not, the
/// earliest first.
bool Campaign::buyUpgrade(int keep) {
    for (const int stage : stages_) {
        const RestaurantType restaurant = restaurantOfStage(stage);
        if (isWon(stage) || !isOpen(stage) || !profile().isRestaurantOpen(restaurant)) continue;
        const auto upgrade = nextUpgrade(tables(), profile(), restaurant);
        if (!upgrade || upgrade->cost > profile().m_curMoney - keep) continue;
        navigator_.buy(*upgrade, restaurant);
        return true;
    }
    return false;
}

/// The first stage that is open, not won, and not set aside.
std::optional<int> Campaign::nextStage() {
    for (const int stage : stages_) {
        if (!isWon(stage) && isOpen(stage) && isWorthATry(stage)) return stage;
    }
    return std::nullopt;
}

/// A stage set aside is tried again once the kitchen is better or the player has got better elsewhere.
bool Campaign::isWorthATry(int stage) {
    Setback& setback = setbacks_[stage];
    if (setback.losses < lossesBeforeMovingOn) return true;
    const bool armed =
        !boostersWanted(stage).empty() && !boosterLacking(stage, true) && setback.comebacks < persistence_.comebacks;
    if (!armed && tally_.wonIn.at(restaurantOfStage(stage) - 1) < setback.wonBefore + winsBeforeComingBack &&
        upgradesOwned(restaurantOfStage(stage)) == setback.upgradesBefore) {
        return false;
    }
    setback.comebacks += armed ? 1 : 0;
    setback.losses = lossesBeforeMovingOn - triesOnComingBack;
    return true;
}

void Campaign::playStage() {
    const Ref<canting> level = canting::instance;
    const int stage = level->curLevelID;
    const bool replay = isWon(stage);
    const std::vector<int> boosters = boostersWanted(stage);
    const auto wants = [&](int kind) { return std::ranges::find(boosters, kind) != boosters.end(); };
    const bool revives = wants(DAOJU_ADDTIME) || wants(DAOJU_ADDMAN);
    for (int kind = 0; kind < preLevelBoosterCount; ++kind)
        tally_.boostersUsed[kind] += profile().isBoosterActive(kind);
    const int puddings = profile().owned(DAOJU_QUANBUHUIFU);
    Cook cook(game_, hand_, wants(DAOJU_QUANBUHUIFU));
    std::string result;
    std::optional<bool> byNextButton;
    bool stoppedByRule = false;
    int earned = 0;
    while (level) {
        watchProgress();
        if (followLesson()) continue;
        if (!level->m_isGameOver) {
            cook.work();
            continue;
        }
        result = fmt::format("{} of {}", level->m_curTargetNum, level->m_gqTargetNum);
        earned = level->isEnd ? level->m_curMoney : 0;
        if (!byNextButton) byNextButton = whim_.chance(0.5f);
        stoppedByRule |= game_.visible("stopRule");
        const std::array<int, 2> reviving{profile().owned(DAOJU_ADDTIME), profile().owned(DAOJU_ADDMAN)};
        if (revives && navigator_.reviveWithBooster()) {
            tally_.boostersUsed[DAOJU_ADDTIME] += reviving[0] - profile().owned(DAOJU_ADDTIME);
            tally_.boostersUsed[DAOJU_ADDMAN] += reviving[1] - profile().owned(DAOJU_ADDMAN);
            continue;
        }
        navigator_.leaveRestaurant(*byNextButton);
    }
    tally_.boostersUsed[DAOJU_QUANBUHUIFU] += puddings - profile().owned(DAOJU_QUANBUHUIFU);
    if (!isWon(stage)) diary_ << fmt::format("lost {} with {}\n", recordOf(tables(), stage).name, result);
    Takings& taken = takings_[stage];
    taken.coins += earned;
    ++taken.plays;
    if (replay) {
        ++tally_.replays;
        tally_.coinsFromReplays += earned;
        diary_ << fmt::format("replayed {} for {} coins\n", recordOf(tables(), stage).name, earned);
    }
    recordPlay(stage, replay);
    if (const int kind = boosterAgainst(recordOf(tables(), stage), stoppedByRule); !isWon(stage) && kind != DAOJU_NONE)
        setbacks_[stage].boosters.insert(kind);
}

void Campaign::recordPlay(int stage, bool replay) {
    const std::string& name = recordOf(tables(), stage).name;
    ++tally_.attempts[stage];
    count();
    if (!isWon(stage) && ++setbacks_[stage].losses >= lossesBeforeMovingOn) {
        const RestaurantType restaurant = restaurantOfStage(stage);
        Setback& setback = setbacks_[stage];
        setback.losses = lossesBeforeMovingOn;
        setback.wonBefore = tally_.wonIn.at(restaurant - 1);
        setback.upgradesBefore = upgradesOwned(restaurant);
        diary_ << fmt::format("set {} aside for now\n", name);
    }
    if (!replay && isWon(stage) && (stage + 1) % (levelsPerRestaurant * stagesPerLevel) == 0) {
        diary_ << fmt::format("won {} after {:.1f} hours, with {} upgrades and {} coins\n", name, hand_.now() / hour,
                              tally_.upgrades, profile().m_curMoney);
    }
    lastProgress_ = hand_.now();
    wantsBreak_ = whim_.chance(breakChance);
}

void Campaign::count() {
    tally_.won = tally_.specialsWon = 0;
    tally_.wonIn = {};
    for (const int stage : stages_) {
        if (!isWon(stage)) continue;
        ++tally_.won;
        ++(isSpecialLevel(stage) ? tally_.specialsWon : tally_.wonIn.at(restaurantOfStage(stage) - 1));
    }
    tally_.upgrades = upgradesOwned();
    tally_.restaurantsOpen = 1;
    for (int restaurant = 2; restaurant <= restaurantCount; ++restaurant)
        tally_.restaurantsOpen += profile().isRestaurantOpen(restaurant) ? 1 : 0;
}

/// Either with the game left open, or overnight.
void Campaign::waitForEnergy() {
    ++tally_.waitsForEnergy;
    if (whim_.chance(0.5f)) return restart(whim_.real(8 * hour, 20 * hour));
    game_.skip(whim_.real(hour / 2, 2 * hour));
    game_.wait(2);
}

void Campaign::restart(double secondsAway) {
    const auto progress = [this] {
        return std::tuple(std::ranges::count_if(stages_, isWon), upgradesOwned(), profile().m_curMoney);
    };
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
