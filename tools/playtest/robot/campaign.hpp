#pragma once

#include <array>
#include <map>
#include <ostream>
#include <vector>

#include "playtest/robot/hand.hpp"
#include "playtest/robot/navigator.hpp"

/// A new player's way through the whole game, by touches alone, at some pace. It spends only coins that it has earned
/// or could not refuse, never replays a won stage for more, and takes no purchase or reward video. After a few losses
/// of a stage it moves on to the next open one, and comes back once it has bought an upgrade for that restaurant or won
/// a few other stages there, as a person would. It takes no booster or revive, unless it is told to buy boosters: then,
/// after two losses of a stage, it buys with its coins the booster for what beat it and uses it in its next tries.
class Campaign {
public:
    /// Losses of a stage in a row after which it is set aside.
    static constexpr int lossesBeforeMovingOn = 3;
    /// Wins elsewhere in its restaurant after which a stage that was set aside is tried again, so many times.
    static constexpr int winsBeforeComingBack = 3, triesOnComingBack = 1;
    /// Losses of a stage after which a player who buys boosters buys them for it.
    static constexpr int lossesBeforeBoosters = 2;

    struct Tally {
        int stages = 0, won = 0;
        std::array<int, restaurantCount> wonIn{};  ///< Main stages, by restaurant from the first.
        int specialsWon = 0;
        std::map<int, int> attempts;  ///< By stage.
        int upgrades = 0, restarts = 0, waitsForEnergy = 0;
        int restaurantsOpen = 1;
        std::map<int, int> boostersBought, boostersUsed;  ///< By kind.
        int coinsOnBoosters = 0;
    };

    /// The game must have just been launched. Lost stages, finished restaurants and boosters bought are told to
    /// `diary`.
    Campaign(Driver& game, Pace pace, std::uint64_t seed, std::ostream& diary, bool buysBoosters = false);

    /// Plays until every stage is won or none that is open can be won any more. Throws DriverError if there is no way
    /// on from a scene, a lesson was missed, or it asked for a purchase or a reward video.
    void play();
    const Tally& tally() const { return tally_; }

private:
    /// How a player remembers a stage that did not go well.
    struct Setback {
        int losses = 0;
        int wonBefore = 0, upgradesBefore = 0;  ///< In its restaurant, when it was set aside.
        int booster = DAOJU_NONE;               ///< What the fail panel offers for what beat it last.
    };

    bool followLesson();
    void visitMap();
    bool buyUpgrade(int keep);
    int savingsForBoosters();
    std::optional<int> boosterWanted(int stage);
    bool buyBooster();
    void useBoosters(int stage);
    std::optional<int> nextStage();
    bool isWorthATry(int stage);
    void playStage();
    void recordPlay(int stage);
    void waitForEnergy();
    void restart(double secondsAway);
    void watchProgress();
    void count();

    Driver& game_;
    std::ostream& diary_;
    Random whim_;
    Hand hand_;
    Navigator navigator_;
    std::vector<int> stages_;
    std::map<int, Setback> setbacks_;
    Tally tally_;
    double lastProgress_ = 0;
    bool buysBoosters_;
    bool wantsBreak_ = false;
    bool finished_ = false;
};
