#pragma once

#include <map>
#include <ostream>
#include <vector>

#include "playtest/robot/hand.hpp"
#include "playtest/robot/navigator.hpp"

/// A new player's way through the whole game, by touches alone, at the steady pace. It spends only coins that it has
/// earned or could not refuse, never replays a stage for more, and takes no booster, revive, purchase or reward video.
class Campaign {
public:
    static constexpr int mostAttempts = 3;

    struct Tally {
        int stages = 0, won = 0;
        std::map<int, int> attempts;  ///< By stage.
        int upgrades = 0, restarts = 0, waitsForEnergy = 0;
    };

    /// The game must have just been launched. Lost stages and finished restaurants are told to `diary`.
    Campaign(Driver& game, std::uint64_t seed, std::ostream& diary);

    /// Plays until every stage is won. Throws DriverError if one takes too many attempts, there is no way on, or a
    /// lesson was missed.
    void play();
    const Tally& tally() const { return tally_; }

private:
    bool followLesson();
    void visitMap();
    void playStage();
    void recordPlay(int stage);
    void waitForEnergy();
    void restart(double secondsAway);
    void watchProgress();
    int stagesWon() const;

    Driver& game_;
    std::ostream& diary_;
    Random whim_;
    Hand hand_;
    Navigator navigator_;
    std::vector<int> stages_;
    Tally tally_;
    double lastProgress_ = 0;
    bool wantsBreak_ = false;
};
