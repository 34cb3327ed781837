/*
 * Decides which paces play which stages, has them played and compares the outcomes with the
 * balance figures. fullSurvey makes trials that point into the career, playTrials fills in their
 * outcomes from worker processes, and checkFigures turns them into findings. A check whose trials
 * are absent or incomplete adds no finding, so a partial survey gives a shorter list rather than
 * false failures. The order of the trials matters, since the purse check adds up coins as the
 * career goes on.
 */
#include "playtest/robot/survey.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "playtest/robot/figures.hpp"
#include "playtest/robot/parallel.hpp"

namespace {

using Who = Trial::Who;
using Trials = std::vector<Trial>;

constexpr int levelsAveraged = 3;
constexpr int levelCount = restaurantCount * levelsPerRestaurant;
constexpr int stagesPerRestaurant = levelsPerRestaurant * stagesPerLevel;
/// The goals of a restaurant's last levels take at least this much more of the casual result than its first.
constexpr float shareRise = 0.1f;

// The range takes in firstLevel but not firstLevel + levels. Special levels belong to no range.
bool isWithin(int stage, int firstLevel, int levels) {
    return !isSpecialLevel(stage) && mainLevelOf(stage) >= firstLevel && mainLevelOf(stage) < firstLevel + levels;
}

// If the next restaurant starts at level 20, the hard levels are 15 to 19. This also asks for the
// level after the last restaurant.
int firstHardLevel(int restaurant) {
    return firstLevelOf(restaurant + 1) - figures::hardLevels;
}

int wins(const Trials& trials) {
    return int(std::ranges::count_if(trials, [](const Trial& trial) { return trial.outcome.won; }));
}

/// Collects findings. A figure about some levels is checked only if all their stages were played.
class Checker {
public:
    // Keeps references only, so the tables and trials must outlive the checker.
    Checker(const Tables& data, const Trials& trials) : data_(data), trials_(trials) {}

    std::vector<Finding> check() {
        checkSteady();
        checkCasual();
        checkBeginner();
        // Here and for the idle pace a single stage that goes the wrong way breaks the figure.
        if (const Trials slow = by(Who::slow, 0, figures::gentleLevels); !slow.empty())
            note(wins(slow) == int(slow.size()), "slow wins {} of the first {} stages", wins(slow), slow.size());
        for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
            checkLosses(restaurant, Who::beginner, true, "beginner");
            checkLosses(restaurant, Who::slow, true, "slow");
            checkLosses(restaurant, Who::casual, false, "casual with no upgrades");
        }
        if (const Trials idle = by(Who::idle); !idle.empty())
            note(wins(idle) == 0, "doing nothing wins {} of {}", wins(idle), idle.size());
        return findings_;
    }

private:
    template <class... Values>
    void note(bool holds, fmt::format_string<Values...> text, Values&&... values) {
        // Findings that hold are recorded too, so the report shows the numbers either way.
        findings_.push_back({holds, fmt::format(text, std::forward<Values>(values)...)});
    }

    // Filters a copy and keeps the order of the trials, which checkPurse needs. Bare trials come
    // only when upgrades is false, so they never mix with the others.
    Trials by(Who who, bool upgrades = true) const {
        Trials found = trials_;
        std::erase_if(found, [&](const Trial& trial) { return trial.who != who || trial.upgrades != upgrades; });
        return found;
    }

    // Gives all the stages of these levels or none. Completeness is judged by the number of trials
    // alone, so a stage should appear once for each pace and upgrade setting.
    Trials by(Who who, int firstLevel, int levels, bool upgrades = true) const {
        Trials found = by(who, upgrades);
        std::erase_if(found, [&](const Trial& trial) { return !isWithin(trial.step->stage, firstLevel, levels); });
        return int(found.size()) == levels * stagesPerLevel ? found : Trials();
    }

    const guanqia& record(const Trial& trial) const { return recordOf(data_, trial.step->stage); }

    // Takes special levels in as well, unlike the checks by level. The purse is checked only when
    // every main level was played, since a gap would lack the coins of its wins.
    void checkSteady() {
        const Trials steady = by(Who::steady);
        if (steady.empty()) return;
        note(wins(steady) == int(steady.size()), "steady wins {} of {}", wins(steady), steady.size());
        checkLengths(steady);
        checkSlips(steady);
        if (!by(Who::steady, 0, levelCount).empty()) checkPurse(steady, "steady");
    }

    void checkCasual() {
        for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
            // Empty unless the whole restaurant was played, so checkShares below can count on its
            // first and last levels.
            const Trials casual = by(Who::casual, firstLevelOf(restaurant), levelsPerRestaurant);
            if (casual.empty()) continue;
            note(wins(casual) >= figures::casualWins, "restaurant {}: casual wins {} of {}", restaurant, wins(casual),
                 casual.size());
            checkShares(restaurant);
        }
        if (!by(Who::casual, 0, levelCount).empty()) checkPurse(by(Who::casual), "casual");
    }

    // The calm levels are among the beginner levels, so once the first set is complete the second
    // cannot be empty, which max requires.
    void checkBeginner() {
        const Trials first = by(Who::beginner, 0, figures::beginnerLevels);
        if (first.empty()) return;
        note(wins(first) == int(first.size()), "beginner wins {} of the first {} stages", wins(first), first.size());
        const Trials calm = by(Who::beginner, 0, figures::calmLevels);
        // max returns a copy of the trial, which this reference keeps alive.
        const Trial& angriest = std::ranges::max(calm, {}, [](const Trial& t) { return t.outcome.angry; });
        note(angriest.outcome.angry <= figures::angryInCalmLevels,
             "in the first {} levels, at most {} guests a stage walk out on beginner ({})", figures::calmLevels,
             angriest.outcome.angry, record(angriest).name);
    }

    // The trials must not be empty, which checkSteady has made sure of.
    void checkLengths(const Trials& steady) {
        const auto [shortest, longest] =
            std::ranges::minmax(steady, {}, [](const Trial& t) { return t.outcome.seconds; });
        note(shortest.outcome.seconds >= figures::shortestStage && longest.outcome.seconds <= figures::longestStage,
             "a stage lasts from {:.0f} s ({}) to {:.0f} s ({})", shortest.outcome.seconds, record(shortest).name,
             longest.outcome.seconds, record(longest).name);
    }

    // Where the number of customers is limited, a result that only equals the goal means that one
    // lost dish would lose the stage. With a goal of 20, a result of 20 counts as tight and 21
    // does not. Coin goals are left out.
    void checkSlips(const Trials& steady) {
        const auto tight = std::ranges::count_if(steady, [&](const Trial& trial) {
            const guanqia& stage = record(trial);
            return stage.fqLimit == GQCONDITION_NUM && stage.gqTarget[0] != GQTARGET_COIN &&
                   trial.outcome.result <= stage.gqTargetNum;
        });
        note(tight == 0, "{} goals of dishes or likes under a customer limit leave no room for a slip", tight);
    }

    /// The upgrades of each stage were bought on paper; the wins of this pace must have paid for them.
    void checkPurse(const Trials& played, const char* name) {
        int earned = 0;
        bool covered = true;
        for (const Trial& trial : played) {
            // spent is a running total, compared before this stage's own coins are added, because
            // its upgrades were bought before it was played. With 100 earned so far, a total of
            // 120 is not covered even if this stage pays 50. Lost stages add nothing.
            covered &= trial.step->spent <= earned;
            if (trial.outcome.won) earned += trial.outcome.coins;
        }
        note(covered, "the earlier wins of {} {} every upgrade played with: {} earned, {} spent", name,
             covered ? "cover" : "do not cover", earned, played.back().step->spent);
    }

    // Averages goal over result, stage by stage: a goal of 12 with a result of 20 gives 0.6. A
    // result of zero counts as 1 to avoid dividing by it. Incomplete levels would give 0, so
    // callers check first that they were played.
    float meanShare(int firstLevel) const {
        const Trials casual = by(Who::casual, firstLevel, levelsAveraged);
        float share = 0;
        for (const Trial& trial : casual) {
            share += float(record(trial).gqTargetNum) / float(std::max(1, trial.outcome.result)) / float(casual.size());
        }
        return share;
    }

    // A first share of 0.4 needs a last one of at least 0.5, so that a restaurant grows harder
    // towards its end.
    void checkShares(int restaurant) {
        const float first = meanShare(firstLevelOf(restaurant));
        const float last = meanShare(firstLevelOf(restaurant + 1) - levelsAveraged);
        note(last >= first + shareRise,
             "restaurant {}: the goals are {:.0f}% of what casual achieves in the first {} levels, {:.0f}% in the last",
             restaurant, 100 * first, levelsAveraged, 100 * last);
    }

    // Holds only if more stages are lost than won: 8 losses against 7 wins pass, and a tie does
    // not.
    void checkLosses(int restaurant, Who who, bool upgrades, const char* name) {
        const Trials hard = by(who, firstHardLevel(restaurant), figures::hardLevels, upgrades);
        const int losses = int(hard.size()) - wins(hard);
        if (hard.empty()) return;
        note(losses > wins(hard), "restaurant {}: {} loses {} of the last {} stages", restaurant, name, losses,
             hard.size());
    }

    const Tables& data_;
    const Trials& trials_;
    std::vector<Finding> findings_;
};

}  // namespace

// Each name must also stand in namedPaces, or Trial::player throws when it looks the pace up.
std::string nameOf(Who who) {
    switch (who) {
        case Who::steady: return "steady";
        case Who::casual: return "casual";
        case Who::middle: return "middle";
        case Who::beginner: return "beginner";
        case Who::slow: return "slow";
        case Who::idle: return "idle";
        case Who::other: break;
    }
    return "";
}

// Compares with nameOf, so the spelling is kept in one place. A new pace must join this list as
// well, or its name comes back as other.
Who whoIs(const std::string& name) {
    for (const Who who : {Who::steady, Who::casual, Who::middle, Who::beginner, Who::slow, Who::idle}) {
        if (nameOf(who) == name) return who;
    }
    return Who::other;
}

// For idle the pace is empty, which makes the trial run without a single tap.
Player Trial::player() const {
    if (who == Who::other) return {otherPace, upgrades};
    return {paceNamed(nameOf(who)), upgrades};
}

// An unnamed pace is spelled out, such as "1.5/s 0.8 s 10%", and a trial without upgrades adds ",
// bare".
std::string Trial::name() const {
    const std::string pace = who == Who::other ? fmt::format("{:g}/s {:g} s {:g}%", otherPace.tapsPerSecond,
                                                             otherPace.reaction, 100 * otherPace.wasted)
                                               : nameOf(who);
    return upgrades ? pace : pace + ", bare";
}

// The trials keep pointers to the steps, so the career must stay alive and unmoved while they are
// used. A hard stage gets six trials, a stage of the first three levels five, the next two levels
// four, and the remaining ones three, special levels included.
std::vector<Trial> fullSurvey(const std::vector<CareerStep>& career) {
    Trials trials;
    for (const CareerStep& step : career) {
        const bool hard = isWithin(step.stage, firstHardLevel(restaurantOfStage(step.stage)), figures::hardLevels);
        trials.push_back({&step, Who::steady});
        trials.push_back({&step, Who::casual});
        if (hard || isWithin(step.stage, 0, figures::beginnerLevels)) trials.push_back({&step, Who::beginner});
        if (hard || isWithin(step.stage, 0, figures::gentleLevels)) trials.push_back({&step, Who::slow});
        if (hard) trials.push_back({&step, Who::casual, false});
        trials.push_back({&step, Who::idle});
    }
    return trials;
}

void playTrials(const DriverOptions& options, const Tables& data, std::vector<Trial>& trials, int processes) {
    // The lambda runs in a forked child, where a change to trials would be lost. The outcome is
    // therefore returned, and stored by the parent in the same order.
    const auto outcomes = inParallel(trials.size(), processes, [&](std::size_t job) {
        return playTrial(options, data, *trials[job].step, trials[job].player());
    });
    for (std::size_t i = 0; i < trials.size(); ++i) trials[i].outcome = outcomes[i];
}

std::vector<Finding> checkFigures(const Tables& data, const std::vector<Trial>& trials) {
    return Checker(data, trials).check();
}
