/*
 * Turns the designer's text plan into a list of StagePlan, one line at a time. readPlan drops
 * whatever follows a "#" and splits the rest at white space, and PlanReader takes the first word
 * to mean a rhythm, a new section or else a stage. Rhythms and section settings are kept between
 * lines, so a stage must come after the section and the rhythm it uses. Plan words become the
 * game's constants through the tables at the top, and a word looked up in vain ends the reading
 * with an error that carries the line number.
 */
#include "playtest/design/plan.hpp"

#include <fmt/core.h>

#include <cmath>
#include <iterator>
#include <map>
#include <sstream>

#include "framework/data/constants.hpp"

namespace {

using Words = std::map<std::string, int>;

const Words goals{{"coins", GQTARGET_COIN}, {"dishes", GQTARGET_PANZI}, {"likes", GQTARGET_ZAN}};
const Words limits{{"clock", GQCONDITION_TIME}, {"guests", GQCONDITION_NUM}};
const Words stopRules{{"burning", GQLIMIT_SHAOJIAO}, {"binning", GQLIMIT_DIULAJI}, {"anger", GQLIMIT_SHENGQI}};
const Words styles{{"plain", -1}, {"fancy", 1}};
const Words guests{{"scientist", SPECIALCUSTOMER_KEXUEJIA},      {"oldMan", SPECIALCUSTOMER_LAOREN},
                   {"guitarist", SPECIALCUSTOMER_JITA},          {"dancer", SPECIALCUSTOMER_WUDAOJIA},
                   {"photographer", SPECIALCUSTOMER_SHEYINGSHI}, {"bigEater", SPECIALCUSTOMER_PANGZI},
                   {"santa", SPECIALCUSTOMER_SHENGDANLAOREN}};
const Words boosters{{"magicPan", DAOJU_KUAISHU}, {"heatControl", DAOJU_BUHU},    {"doublePrice", DAOJU_XIAOFEI},
                     {"cake", DAOJU_HUIFUYIGE},   {"pudding", DAOJU_QUANBUHUIFU}, {"moreCustomers", DAOJU_ADDMAN},
                     {"moreTime", DAOJU_ADDTIME}};

constexpr int rewardStep = 5;

// The result refers into the map itself, so it is good only while that entry stays in place.
template <class Meaning>
const Meaning& meaningOf(const std::string& word, const std::map<std::string, Meaning>& known) {
    if (!known.contains(word)) throw std::runtime_error("unknown word \"" + word + "\"");
    return known.at(word);
}

/// "stars=6" is "stars" and "6".
std::pair<std::string, std::string> splitAt(const std::string& text, const std::string& mark) {
    // The first mark alone splits the text. Without a mark the whole text is the first part, which
    // lets readPlan cut comments with this too.
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return {text, ""};
    return {text.substr(0, at), text.substr(at + mark.size())};
}

// "3,5,8" gives 3, 5 and 8, and an empty text gives an empty list. A piece that does not begin
// with a number makes std::stoi throw.
std::vector<int> numbersIn(const std::string& list) {
    std::vector<int> numbers;
    std::istringstream pieces(list);
    for (std::string piece; std::getline(pieces, piece, ',');) numbers.push_back(std::stoi(piece));
    return numbers;
}

// Extras are applied from left to right on top of the section's own settings, so followCurves()
// has to run first: it overwrites neverOrdered, which "also" and "without" then change.
void readExtra(StagePlan& plan, const std::string& word) {
    const auto [key, value] = splitAt(word, "=");
    guanqia& record = plan.record;
    if (key == "no") {
        record.failedStop = meaningOf(value, stopRules);
    } else if (key == "first") {
        plan.firstOrder = numbersIn(value);
    } else if (key == "also") {
        for (const int dish : numbersIn(value)) std::erase(plan.neverOrdered, dish);
    } else if (key == "without") {
        for (const int dish : numbersIn(value)) plan.neverOrdered.push_back(dish);
    } else if (key == "with") {
        plan.feature = value;
    } else if (key == "stars") {
        record.unlockStart = std::stoi(value);
    } else if (key == "gems") {
        record.specialRewardNum[0] = std::stoi(value);
    } else if (key == "gift") {
        record.specialRewardNum[1] = 1;
        record.specialRewardType[1] = meaningOf(value, boosters);
    } else if (styles.contains(word)) {
        plan.elaborateness = styles.at(word);
    } else {
        // A mistyped key ends up here as well: "star=6" is looked up whole among the guests and
        // reported as unknown. A guest named twice comes twice.
        plan.guests.push_back(specialCustomer(meaningOf(word, guests)));
    }
}

/// Takes a plan in line by line. The stages of a section are numbered in the order in which they come.
class PlanReader {
public:
    // Needs at least one word.
    void read(const std::vector<std::string>& words) {
        if (words[0] == "rhythm") return readRhythm(words);
        if (words[0] == "restaurant" || words[0] == "specials") return beginSection(words);
        plans.push_back(readStage(words));
    }

    std::vector<StagePlan> plans;

private:
    void readRhythm(const std::vector<std::string>& words) {
        // A second rhythm of the same name replaces the first. The first gap is read with at(), so
        // a rhythm always has one or more.
        std::vector<int>& gaps = rhythms_[words.at(1)] = {std::stoi(words.at(2))};
        for (std::size_t i = 3; i < words.size(); ++i) gaps.push_back(std::stoi(words[i]));
    }

    void beginSection(const std::vector<std::string>& words) {
        special_ = words[0] == "specials";
        first_ = next_ = special_ ? firstSpecialLevel : stageRecordOf(firstLevelOf(std::stoi(words.at(1))), 0);
        // Starting afresh keeps the curves of the previous section from leaking into this one.
        section_ = {{"never", ""}};
        for (const std::string& word : words)
            section_.insert_or_assign(splitAt(word, "=").first, splitAt(word, "=").second);
    }

    /// The value of a curve such as "tempo=11..36" some way along.
    float along(const std::string& curve, float progress) const {
        // Halfway along, "tempo=11..36" gives 23.5. Both ends must be written, since std::stof
        // throws on an empty text.
        const auto [from, to] = splitAt(meaningOf(curve, section_), "..");
        return std::lerp(std::stof(from), std::stof(to), progress);
    }

    StagePlan readStage(const std::vector<std::string>& words) {
        if (words.size() < 5) throw std::runtime_error("expected a name, a goal, a limit, seconds and a rhythm");
        StagePlan plan;
        plan.stage = next_++;
        // The stages of one level share its number as their id, through the whole division. A
        // special stage uses its own number.
        plan.record = {.name = words[0],
                       .id = special_ ? plan.stage : plan.stage / stagesPerLevel,
                       .gqTarget = {meaningOf(words[1], goals)},
                       .failedStop = 0,
                       .fqLimit = meaningOf(words[2], limits),
                       .isSpecial = special_};
        plan.seconds = std::stoi(words[3]);
        plan.rhythm = meaningOf(words[4], rhythms_);
        followCurves(plan);
        for (std::size_t i = 5; i < words.size(); ++i) readExtra(plan, words[i]);
        return plan;
    }

    void followCurves(StagePlan& plan) const {
        const int length = special_ ? 3 : levelsPerRestaurant * stagesPerLevel;
        // Three special stages get 0, 0.5 and 1. The length is fixed rather than counted, so a
        // section with fewer stages ends short of 1.
        plan.progress = float(plan.stage - first_) / float(length - 1);
        plan.tempo = along("tempo", plan.progress);
        plan.orderSize = along("order", plan.progress);
        plan.patience = along("patience", plan.progress);
        plan.tip = along("tip", plan.progress);
        // Cuts down to a multiple of the step: 38.7 becomes 38, then 7 steps, then 35.
        plan.record.unlockReward[0] = int(along("reward", plan.progress)) / rewardStep * rewardStep;
        plan.neverOrdered = numbersIn(section_.at("never"));
    }

    std::map<std::string, std::vector<int>> rhythms_;
    std::map<std::string, std::string> section_;
    bool special_ = false;
    int first_ = 0, next_ = 0;
};

}  // namespace

std::vector<StagePlan> readPlan(std::istream& text) {
    PlanReader reader;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Blank lines and comments count too, so the number agrees with a text editor's.
        ++number;
        std::istringstream content(splitAt(line, "#").first);
        const std::vector<std::string> words{std::istream_iterator<std::string>(content), {}};
        try {
            if (!words.empty()) reader.read(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} of the plan: {}", number, error.what()));
        }
    }
    return reader.plans;
}
