#include "playtest/robot/survey.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "playtest/robot/figures.hpp"

namespace {

using Who = Trial::Who;
using Trials = std::vector<Trial>;

/// How far the mean goal of a restaurant's first or last levels may lie from its figure.
constexpr float shareTolerance = 0.05f;
constexpr int levelsAveraged = 3;
constexpr int levelCount = restaurantCount * levelsPerRestaurant;

bool isWithin(int stage, int firstLevel, int levels) {
    return !isSpecialLevel(stage) && mainLevelOf(stage) >= firstLevel && mainLevelOf(stage) < firstLevel + levels;
}

int firstHardLevel(int restaurant) {
    return firstLevelOf(restaurant + 1) - figures::hardLevels;
}

int wins(const Trials& trials) {
    return int(std::ranges::count_if(trials, [](const Trial& trial) { return trial.outcome.won; }));
}

/// Collects findings. A figure about some levels is checked only if all their stages were played.
class Checker {
public:
    Checker(const Tables& data, const Trials& trials) : data_(data), trials_(trials) {}

    std::vector<Finding> check() {
        if (const Trials steady = by(Who::steady); !steady.empty()) {
            note(wins(steady) == int(steady.size()), "steady wins {} of {}", wins(steady), steady.size());
            checkLengths(steady);
            checkSlips(steady);
            if (!by(Who::steady, 0, levelCount).empty()) checkPurse(steady);
        }
        if (const Trials slow = by(Who::slow, 0, figures::gentleLevels); !slow.empty())
            note(wins(slow) == int(slow.size()), "slow wins {} of the first {} stages", wins(slow), slow.size());
        for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
            checkShare(restaurant, "first", firstLevelOf(restaurant), figures::firstGoalShare);
            checkShare(restaurant, "last", firstLevelOf(restaurant + 1) - levelsAveraged, figures::lastGoalShare);
            checkLosses(restaurant, Who::slow, "slow");
            checkLosses(restaurant, Who::noUpgrades, "steady with no upgrades");
        }
        if (const Trials idle = by(Who::idle); !idle.empty())
            note(wins(idle) == 0, "doing nothing wins {} of {}", wins(idle), idle.size());
        return findings_;
    }

private:
    template <class... Values>
    void note(bool holds, fmt::format_string<Values...> text, Values&&... values) {
        findings_.push_back({holds, fmt::format(text, std::forward<Values>(values)...)});
    }

    Trials by(Who who) const {
        Trials found = trials_;
        std::erase_if(found, [&](const Trial& trial) { return trial.who != who; });
        return found;
    }

    Trials by(Who who, int firstLevel, int levels) const {
        Trials found = by(who);
        std::erase_if(found, [&](const Trial& trial) { return !isWithin(trial.step->stage, firstLevel, levels); });
        return int(found.size()) == levels * stagesPerLevel ? found : Trials();
    }

    const guanqia& record(const Trial& trial) const { return recordOf(data_, trial.step->stage); }

    void checkLengths(const Trials& steady) {
        const auto [shortest, longest] =
            std::ranges::minmax(steady, {}, [](const Trial& t) { return t.outcome.seconds; });
        note(shortest.outcome.seconds >= figures::shortestStage && longest.outcome.seconds <= figures::longestStage,
             "a stage lasts from {:.0f} s ({}) to {:.0f} s ({})", shortest.outcome.seconds, record(shortest).name,
             longest.outcome.seconds, record(longest).name);
    }

    void checkSlips(const Trials& steady) {
        const auto tight = std::ranges::count_if(steady, [&](const Trial& trial) {
            const guanqia& stage = record(trial);
            return stage.fqLimit == GQCONDITION_NUM && stage.gqTarget[0] != GQTARGET_COIN &&
                   trial.outcome.result <= stage.gqTargetNum;
        });
        note(tight == 0, "{} goals of dishes or likes under a customer limit leave no room for a slip", tight);
    }

    void checkPurse(const Trials& steady) {
        int earned = 0;
        bool covered = true;
        for (const Trial& trial : steady) {
            covered &= trial.step->spent <= earned;
            if (trial.outcome.won) earned += trial.outcome.coins;
        }
        note(covered, "earlier earnings {} every upgrade played with: {} earned, {} spent",
             covered ? "cover" : "do not cover", earned, steady.back().step->spent);
    }

    void checkShare(int restaurant, const char* which, int firstLevel, float figure) {
        const Trials steady = by(Who::steady, firstLevel, levelsAveraged);
        if (steady.empty()) return;
        float share = 0;
        for (const Trial& trial : steady)
            share += float(record(trial).gqTargetNum) / float(trial.outcome.result) / float(steady.size());
        note(std::abs(share - figure) <= shareTolerance,
             "restaurant {}: the goals of the {} {} levels are {:.0f}% of what steady achieves", restaurant, which,
             levelsAveraged, 100 * share);
    }

    void checkLosses(int restaurant, Who who, const char* name) {
        const Trials hard = by(who, firstHardLevel(restaurant), figures::hardLevels);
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

Player Trial::player() const {
    if (who == Who::idle) return {};
    return {who == Who::slow || who == Who::slowNoUpgrades ? slowPace : steadyPace,
            who == Who::steady || who == Who::slow};
}

std::vector<Trial> fullSurvey(const std::vector<CareerStep>& career) {
    Trials trials;
    for (const CareerStep& step : career) {
        const bool hard = isWithin(step.stage, firstHardLevel(restaurantOfStage(step.stage)), figures::hardLevels);
        trials.push_back({&step, Who::steady, {}});
        if (hard || isWithin(step.stage, 0, figures::gentleLevels)) trials.push_back({&step, Who::slow, {}});
        if (hard) trials.push_back({&step, Who::noUpgrades, {}});
        trials.push_back({&step, Who::idle, {}});
    }
    return trials;
}

std::vector<Finding> checkFigures(const Tables& data, const std::vector<Trial>& trials) {
    return Checker(data, trials).check();
}
