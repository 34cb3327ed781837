#include "playtest/design/layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/random.hpp"
#include "playtest/robot/career.hpp"
#include "scenes/kitchen/recipes.hpp"

namespace {

/// The first dish of every recipe book is the one that a machine makes: a cone, a drink or soup.
constexpr int sideDish = 0;
constexpr float usualSideShare = 0.28f, featuredSideShare = 0.45f;
constexpr float featureWeight = 4;
constexpr int largestOrder = 3;

constexpr float tempoPerEase = 0.94f;
constexpr int patiencePerEase = 2, patiencePerDish = 4, lessonPatience = 45;
/// A customer limit counts an arrival a second late, so a shorter gap could let one too many in.
constexpr int shortestGap = 2;
/// The last guest of a customer limit comes this long before the planned end.
constexpr int lastGuestSeconds = 10;
/// Rows beyond the limit, for the customers and the seconds that guests, costumes and revives add.
constexpr int spareRows = 4;

/// Draws dishes from those that a stage's kitchen can make.
class Menu {
public:
    Menu(const Tables& data, const StagePlan& plan, Random& random) : random_(random) {
        const int reached = stageRecordOf(mainLevelOf(plan.stage), 0);
        const auto isLocked = [&](int ingredient) { return data.foodUpgrade.at(ingredient).lockNum > reached; };
        bool hasFeature = plan.feature.empty();
        for (const Food& dish : recipeBook(restaurantOfStage(plan.stage))) {
            if (std::ranges::any_of(dish.needFood, isLocked) || std::ranges::count(plan.neverOrdered, dish.foodId))
                continue;
            const bool featured = !plan.feature.empty() && dish.name.find(plan.feature) != std::string::npos;
            hasFeature |= featured;
            if (dish.foodId == sideDish) {
                sideShare_ = featured ? featuredSideShare : usualSideShare;
            } else {
                const float style = std::pow(2.5f, float(plan.elaborateness * int(dish.needFood.size())));
                mains_.emplace_back(dish.foodId, total_ += style * (featured ? featureWeight : 1));
            }
        }
        if (!hasFeature) throw std::runtime_error(plan.record.name + " has no dish with " + plan.feature);
    }

    int main() {
        const float pick = random_.real(0, total_);
        return std::ranges::lower_bound(mains_, pick, {}, &std::pair<int, float>::second)->first;
    }

    /// Side dishes come at an even rate, since their machines cannot catch up with a run of them.
    std::vector<int> order(int size) {
        std::vector<int> dishes;
        while (int(dishes.size()) < size) {
            sidesDue_ += sideShare_ * random_.real(0.5f, 1.5f);
            dishes.push_back(sidesDue_ >= 1 ? sideDish : main());
            if (dishes.back() == sideDish) --sidesDue_;
        }
        std::ranges::stable_partition(dishes, [](int dish) { return dish != sideDish; });
        return dishes;
    }

private:
    Random& random_;
    std::vector<std::pair<int, float>> mains_;  // each with the sum of the weights so far
    float total_ = 0;
    float sideShare_ = 0, sidesDue_ = 0.5f;
};

/// Fills a stage with customers one after another.
class Layout {
public:
    Layout(const Tables& data, const StagePlan& plan, int ease)
        : plan_(plan), ease_(ease), random_(plan.stage), menu_(data, plan, random_) {}

    StageRows rows() {
        StageRows rows{plan_.record, {}};
        const bool timed = plan_.record.fqLimit == GQCONDITION_TIME;
        const int lastArrival = plan_.seconds - (timed ? 0 : lastGuestSeconds);
        while (clock_ < lastArrival) rows.customers.push_back(next(rows.customers));
        rows.record.fqLimitNum = timed ? plan_.seconds : int(rows.customers.size());
        for (int spare = 0; spare < spareRows; ++spare) rows.customers.push_back(next(rows.customers));
        return rows;
    }

private:
    levelCustomer next(const std::vector<levelCustomer>& earlier) {
        levelCustomer customer{.m_id = plan_.stage, .m_breakTime = earlier.empty() ? 1 : gapAfter(earlier)};
        clock_ += customer.m_breakTime;
        const int size = int(plan_.orderSize + random_.real(-0.25f, 1.25f));
        customer.m_food = menu_.order(std::clamp(size, 1, largestOrder));
        customer.m_reward = int(plan_.tip + random_.real(0, 1));
        if (!earlier.empty() && isGuestDue()) customer.m_customerId = plan_.guests[guestsSeated_++];
        const float temper = playPart(customer);
        customer.m_time = int(temper * (plan_.patience + patiencePerDish * float(customer.m_food.size() - 1))) +
                          patiencePerEase * ease_;
        if (earlier.empty() && !plan_.firstOrder.empty()) {
            customer.m_food = plan_.firstOrder;
            customer.m_time = std::max(customer.m_time, lessonPatience);
        }
        return customer;
    }

    int gapAfter(const std::vector<levelCustomer>& earlier) {
        const float tempo = plan_.tempo * std::pow(tempoPerEase, float(ease_));
        const float dishes = (float(earlier.back().m_food.size()) + plan_.orderSize) / 2;
        const int beat = plan_.rhythm[(earlier.size() - 1) % plan_.rhythm.size()];
        // What one gap gains by rounding the next one gives back, so that the tempo holds.
        owed_ += 60 * dishes / tempo * float(beat) / 100;
        const int gap = std::max(shortestGap, int(std::lround(owed_)));
        owed_ -= float(gap);
        return gap;
    }

    /// Special guests are spread over the first two thirds, which leaves their favours time to count.
    bool isGuestDue() const {
        const int count = int(plan_.guests.size());
        return guestsSeated_ < count && clock_ >= plan_.seconds * 2 / 3 * (guestsSeated_ + 1) / (count + 1);
    }

    /// Gives a special guest an order and a tip in character, and returns how patient they are.
    float playPart(levelCustomer& customer) {
        switch (customer.m_customerId) {
            case SPECIALCUSTOMER_LAOREN: return 1.3f;
            case SPECIALCUSTOMER_WUDAOJIA:
                customer.m_food.resize(1);
                customer.m_reward *= 3;
                return 0.8f;
            case SPECIALCUSTOMER_PANGZI:
                customer.m_food.assign(largestOrder, menu_.main());
                customer.m_reward *= 2;
                return 1.2f;
            case SPECIALCUSTOMER_SHENGDANLAOREN: customer.m_food = {menu_.main(), menu_.main()}; return 1;
            default: return 1;
        }
    }

    const StagePlan& plan_;
    int ease_;
    Random random_;
    Menu menu_;
    int clock_ = 0;
    float owed_ = 0;
    int guestsSeated_ = 0;
};

}  // namespace

StageRows layOut(const Tables& data, const StagePlan& plan, int ease) {
    return Layout(data, plan, ease).rows();
}
