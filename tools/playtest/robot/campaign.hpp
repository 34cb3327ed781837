#pragma once

#include <array>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "playtest/robot/hand.hpp"
#include "playtest/robot/navigator.hpp"

/// How far a player who buys boosters goes when it is stuck, so that a campaign always ends: replays of won stages in
/// the whole game, and tries of one stage that a booster in hand brings back after it was set aside.
struct CampaignPersistence {
    int replays = 200, comebacks = 10;
};

/// A new player's way through the whole game, by touches alone, at some pace. It spends only coins that it has earned
/// or could not refuse, and takes no purchase or reward video. After a few losses of a stage it moves on to the next
/// open one, and comes back once it has bought an upgrade for that restaurant or won a few other stages there, as a
/// person would. It takes no booster or revive, and never replays a won stage, unless it is told to buy boosters: then,
/// after two losses of a stage, it buys with its coins a booster against each thing that has beaten it there (More Time
/// or More Customers for the limit, Heat Control for burning, puddings for an angry guest) and uses them in its next
/// tries. When every open stage is set aside and it cannot pay for the boosters or the upgrade it wants, it keeps its
/// savings and replays the won stage that has paid it best, waiting for energy as the game asks, until it can; a stage
/// set aside comes back whenever it holds all the boosters that it wants there.
class Campaign {
public:
    /// Losses of a stage in a row after which it is set aside.
    static constexpr int lossesBeforeMovingOn = 3;
    /// Wins elsewhere in its restaurant after which a stage that was set aside is tried again, so many times.
    static constexpr int winsBeforeComingBack = 3, triesOnComingBack = 1;
    /// Losses of a stage after which a player who buys boosters buys them for it.
    static constexpr int lossesBeforeBoosters = 2;
    using Persistence = CampaignPersistence;

    struct Tally {
        int stages = 0, won = 0;
        std::array<int, restaurantCount> wonIn{};  ///< Main stages, by restaurant from the first.
        int specialsWon = 0;
        std::map<int, int> attempts;  ///< By stage.
        int upgrades = 0, restarts = 0, waitsForEnergy = 0;
        int restaurantsOpen = 1;
        std::map<int, int> boostersBought, boostersUsed;  ///< By kind.
        int coinsOnBoosters = 0;
        int replays = 0, coinsFromReplays = 0;  ///< Of won stages, by a player who buys boosters.
    };

    /// The game must have just been launched. Lost stages, finished restaurants and boosters bought are told to
    /// `diary`.
    Campaign(Driver& game, Pace pace, std::uint64_t seed, std::ostream& diary, bool buysBoosters = false,
             Persistence persistence = {});

    /// Plays until every stage is won or none that is open can be won any more. Throws DriverError if there is no way
    /// on from a scene, a lesson was missed, or it asked for a purchase or a reward video.
    void play();
    const Tally& tally() const { return tally_; }

private:
    /// How a player remembers a stage that did not go well.
    struct Setback {
        int losses = 0;
        int wonBefore = 0, upgradesBefore = 0;  ///< In its restaurant, when it was set aside.
        std::set<int> boosters;                 ///< Against each thing that has beaten it.
        int comebacks = 0;                      ///< Tries that a booster in hand brought it back for.
    };
    /// What a stage has paid, for a player who looks for one to replay.
    struct Takings {
        int coins = 0, plays = 0;
    };

    bool followLesson();
    void visitMap();
    bool buyUpgrade(int keep);
    int savingsForBoosters();
    std::vector<int> boostersWanted(int stage);
    std::optional<int> boosterLacking(int stage, bool toTheFull);
    bool buyBooster();
    bool buyBoosterToComeBack();
    void purchase(int kind, int stage);
    bool hasSomethingToSaveFor();
    std::optional<int> stageToReplay();
    std::optional<int> nextStage();
    bool isWorthATry(int stage);
    void playStage();
    void recordPlay(int stage, bool replay);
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
    std::map<int, Takings> takings_;
    Tally tally_;
    double lastProgress_ = 0;
    bool buysBoosters_;
    Persistence persistence_;
    bool wantsBreak_ = false;
    bool finished_ = false;
};
