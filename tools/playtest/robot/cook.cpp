#include "playtest/robot/cook.hpp"

#include <algorithm>
#include <optional>

#include "framework/profile/player_manager.hpp"
#include "kitchen/recipe_book.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "playtest/driver/driver.hpp"
#include "playtest/robot/hand.hpp"

namespace {

constexpr int framesBetweenLooks = 4;
/// The share of a guest's patience below which a cook who holds a pudding uses it.
constexpr float patienceToSave = 0.25f;

struct Move {
    Node* target;
    bool twice = false;
};
using Choice = std::optional<Move>;

const std::vector<Food>& book() {
    return foodManager::instance->m_AllFood;
}

bool contains(const Ingredients& all, int ingredient) {
    return std::ranges::count(all, ingredient) > 0;
}

bool isPartOf(const Ingredients& part, const Ingredients& whole) {
    return std::ranges::all_of(part, [&](int ingredient) { return contains(whole, ingredient); });
}

/// Whether a plate that holds these would take one more.
bool takes(Ingredients plate, int ingredient) {
    plate.push_back(ingredient);
    return std::ranges::any_of(book(),
                               [&](const Food& dish) { return std::ranges::is_permutation(dish.needFood, plate); });
}

/// A plate that is on its way to no dish in particular: a cup, a bare scoop, rice or a plain steak.
bool isBlank(const Ingredients& plate) {
    return plate.size() == 1 || (plate.size() == 2 && contains(plate, FOODTYPE_BINGJILING));
}

/// Fish and lobster compete for the same bowls, so neither is cooked before it is ordered.
bool hasOwnPlates(int base) {
    return base == FOODTYPE_NIUPAI || base == FOODTYPE_YIMIAN;
}

/// Picks the next tap from one glance. It finishes one dish at a time, since an ingredient goes to the first plate
/// that takes it, and it keeps the machines busy meanwhile.
class Decision {
public:
    explicit Decision(const Glance& glance) : see_(glance) {
        for (const int dish : glance.orders) wanted_.push_back(&book().at(dish).needFood);
    }

    /// The moves worth making, the most pressing first.
    std::vector<Move> moves() const {
        std::vector<Move> found;
        for (const auto consider :
             {&Decision::rescue, &Decision::refill, &Decision::cookOrdered, &Decision::serve, &Decision::garnish,
              &Decision::waste, &Decision::plate, &Decision::pressJuice, &Decision::cookAhead, &Decision::clearAway}) {
            if (const Choice choice = (this->*consider)()) found.push_back(*choice);
        }
        return found;
    }

private:
    int freePlatesFor(int base) const {
        return int(std::ranges::count_if(see_.freePlaces, [&](int place) {
            return !hasOwnPlates(base) || place % 2 == (base == FOODTYPE_NIUPAI ? 1 : 0);
        }));
    }

    int onTheHeat(int base) const { return int(std::ranges::count(see_.cooking, base, &Glance::Cooking::base)); }

    Choice rescue() const {
        for (const auto& food : see_.cooking) {
            if (food.aboutToBurn && freePlatesFor(food.base) > 0) return Move{food.node};
        }
        return {};
    }

    Choice refill() const { return see_.emptyMachines.empty() ? Choice() : Move{see_.emptyMachines.front()}; }

    Choice pressJuice() const { return see_.idleJuicer ? Move{see_.idleJuicer} : Choice(); }

    /// The orders that no plate is on its way to. The fullest plates choose first.
    std::vector<const Ingredients*> unplatedOrders() const {
        auto orders = wanted_;
        auto plates = see_.plated;
        std::ranges::stable_sort(plates, std::greater(), [](const auto& dish) { return dish.ingredients.size(); });
        for (const auto& dish : plates) {
            const auto order =
                std::ranges::find_if(orders, [&](auto* each) { return isPartOf(dish.ingredients, *each); });
            if (order != orders.end()) orders.erase(order);
        }
        return orders;
    }

    Choice cookOrdered() const {
        std::map<int, int> needed;
        for (const Ingredients* order : unplatedOrders()) {
            for (const auto& tray : see_.trays) {
                if (contains(*order, tray.base) && ++needed[tray.base] > onTheHeat(tray.base) && tray.hasRoom)
                    return Move{tray.node};
            }
        }
        return {};
    }

    Choice cookAhead() const {
        for (const auto& tray : see_.trays) {
            if (tray.hasRoom && hasOwnPlates(tray.base) && onTheHeat(tray.base) < freePlatesFor(tray.base))
                return Move{tray.node};
        }
        return {};
    }

    Choice serve() const {
        for (const int order : see_.orders) {
            const auto side = std::ranges::find(see_.sides, order, &Glance::Side::dish);
            if (side != see_.sides.end()) return Move{side->node};
            for (const auto& dish : see_.plated) {
                if (dish.safeToTap && std::ranges::is_permutation(dish.ingredients, book()[order].needFood))
                    return Move{dish.node};
            }
        }
        return {};
    }

    /// The first of a run of taps that would all land on this plate and make the recipe, if there is such a run now.
    std::optional<int> nextIngredient(std::size_t place, const Ingredients& plate, const Ingredients& recipe) const {
        for (const int ingredient : recipe) {
            const auto intercepts = [&](const auto& dish) { return takes(dish.ingredients, ingredient); };
            if (contains(plate, ingredient) || !see_.supplies.contains(ingredient) || !takes(plate, ingredient) ||
                std::any_of(see_.plated.begin(), see_.plated.begin() + place, intercepts)) {
                continue;
            }
            Ingredients fuller = plate;
            fuller.push_back(ingredient);
            if (fuller.size() == recipe.size() || nextIngredient(place, fuller, recipe)) return ingredient;
        }
        return {};
    }

    /// The orders left once every finished dish has gone to one.
    std::vector<const Ingredients*> unmadeOrders() const {
        auto orders = wanted_;
        for (const auto& dish : see_.plated) {
            const auto isMade = [&](auto* order) { return std::ranges::is_permutation(dish.ingredients, *order); };
            if (const auto order = std::ranges::find_if(orders, isMade); order != orders.end()) orders.erase(order);
        }
        return orders;
    }

    /// A dish that has been begun comes before a blank one.
    Choice garnish() const {
        const auto orders = unmadeOrders();
        for (const bool blank : {false, true}) {
            for (const Ingredients* order : orders) {
                for (std::size_t place = 0; place < see_.plated.size(); ++place) {
                    const Ingredients& plate = see_.plated[place].ingredients;
                    if (isBlank(plate) != blank || !isPartOf(plate, *order)) continue;
                    if (const auto next = nextIngredient(place, plate, *order)) return Move{see_.supplies.at(*next)};
                }
            }
        }
        return {};
    }

    Choice plate() const {
        for (const auto& food : see_.cooking) {
            if (food.done && freePlatesFor(food.base) > 0) return Move{food.node};
        }
        const auto isEmptyCup = [](const auto& dish) {
            return dish.ingredients == Ingredients{FOODTYPE_BINGJILINGBEI};
        };
        if (see_.supplies.contains(FOODTYPE_BINGJILING) && std::ranges::any_of(see_.plated, isEmptyCup))
            return Move{see_.supplies.at(FOODTYPE_BINGJILING)};
        if (see_.supplies.contains(FOODTYPE_MIFAN) && !see_.freePlaces.empty())
            return Move{see_.supplies.at(FOODTYPE_MIFAN)};
        return {};
    }

    /// Pepper sauce cannot reach a pasta behind a plain steak until the steak has had some too.
    Choice waste() const {
        for (const Ingredients* order : unmadeOrders()) {
            const auto isReady = [&](const auto& dish) {
                return isPartOf(dish.ingredients, *order) && takes(dish.ingredients, FOODTYPE_HEIJIAOZHI);
            };
            if (contains(*order, FOODTYPE_YIMIAN) && contains(*order, FOODTYPE_HEIJIAOZHI) &&
                std::ranges::any_of(see_.plated, isReady)) {
                return Move{see_.supplies.at(FOODTYPE_HEIJIAOZHI)};
            }
        }
        return {};
    }

    /// Burnt food, and dishes whose customer has gone.
    Choice clearAway() const {
        if (canting::instance->m_gqStop == GQLIMIT_DIULAJI) return {};
        for (const auto& food : see_.cooking) {
            if (food.burnt) return Move{food.node, true};
        }
        for (const auto& dish : see_.plated) {
            if (isInTheWay(dish.ingredients)) return Move{dish.node, true};
        }
        return {};
    }

    bool isInTheWay(const Ingredients& plate) const {
        const bool isSeafood = contains(plate, FOODTYPE_HAIYU) || contains(plate, FOODTYPE_LONGXIA);
        if ((isBlank(plate) && !isSeafood) || wanted_.empty()) return false;
        return std::ranges::none_of(wanted_, [&](auto* order) { return isPartOf(plate, *order); });
    }

    const Glance& see_;
    std::vector<const Ingredients*> wanted_;
};

}  // namespace

Cook::Cook(Driver& game, Hand& hand, bool savesGuests)
    : game_(game), hand_(hand), eyes_(hand), savesGuests_(savesGuests) {}

/// A guest whose patience bar is nearly empty is seen in time to tap the pudding.
bool Cook::savesAGuest() {
    if (!savesGuests_ || profile().owned(DAOJU_QUANBUHUIFU) == 0 || !game_.visible("pudding")) return false;
    const auto aboutToGo = [](const roleLogic* guest) { return guest->patienceRatio() < patienceToSave; };
    return std::ranges::any_of(canting::instance->waitingCustomers(), aboutToGo) && hand_.tap(game_.node("pudding"));
}

void Cook::work() {
    const canting& stage = *canting::instance;
    if (!stage.m_isStart || stage.m_isGameOver) return game_.step();
    const Glance glance = eyes_.look();
    if (hand_.isFree()) {
        if (savesAGuest()) return;
        for (const Move& move : Decision(glance).moves()) {
            if (move.twice ? hand_.doubleTap(*move.target) : hand_.tap(*move.target)) return;
        }
    }
    const bool wasFree = hand_.isFree();
    for (int frame = 0; frame < framesBetweenLooks && wasFree == hand_.isFree(); ++frame) game_.step();
}
