// The kitchen and the level complete these sub-steps by their numbers, so none can be added or moved on its own.
// Their words are the rows of assets/tables/data/teach.csv.

#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/dish_picture.hpp"
#include "level/level_controller.hpp"
#include "scenes/kitchen/recipes.hpp"
#include "scenes/kitchen/stations.hpp"
#include "scenes/tutorial/lessons.hpp"
#include "scenes/tutorial/staging.hpp"
#include "tutorial/readiness.hpp"
#include "tutorial/tutorial_food.hpp"

namespace {

Cue station(const std::string& path) {
    return {"kitchen/" + path};
}
/// Shown when it has finished cooking.
Cue done(const std::string& path) {
    return {.path = "kitchen/" + path, .waits = true};
}
Cue portion(const std::string& machine) {
    return {.path = "kitchen/" + machine, .ready = ready::portion};
}
Cue serve(const std::string& place, bool waits = false) {
    return {.path = "kitchen/" + place, .waits = waits, .ready = ready::toServe};
}

std::vector<Lesson> restaurantLessons() {
    const Cue diningRoom{"seats", Rect::around({0, 128}, {580, 160})};
    const Cue firstGuest{"seats", Rect::around({-132, 138}, {226, 176}), true};
    const Cue combo{"status/combo"}, goal{"status/goal"}, limit{"status/limit"}, rule{"status/rule"};
    const Cue bin{"kitchen", Rect::around({-270, -252}, {60, 64})};
    const Cue table{"kitchen", Rect::around({-150, -122}, {270, 170})};
    const Cue pastaPot{"kitchen", Rect::around({240, -162}, {92, 76})};
    const Cue sundaes{"kitchen", Rect::around({-120, -243}, {180, 88})};
    const Cue cone = serve("coneMachine/place0"), dish = serve("plates/place5");
    const Cue steakTray = station("bin0"), steak = done("grill/slot1/food"), pot = done("stove/tang1");
    const Cue cooker = station("riceCooker"), rice{.path = cooker.path, .waits = true, .ready = ready::atRest};
    const auto in = [](int level, int step, std::vector<Cue> cues) {
        return Lesson{step, level, level, std::move(cues)};
    };

    return {
        in(0, lesson::firstSundae,
           {diningRoom, firstGuest, station("freezer"), done("freezer"), portion("sauce11"), dish, cone, goal}),
        in(2, lesson::combo, {combo, table}),
        in(3, lesson::toppings,
           {sundaes, station("bin14"), firstGuest, station("spot0"), station("spot1"), cone, combo}),
        in(4, lesson::angerRule, {rule}),
        in(5, lesson::timeLimit, {limit}),
        in(6, lesson::discarding, {station("spot0"), bin}),
        in(7, lesson::likes, {goal, firstGuest}),
        in(7, lesson::discardRule, {rule}),

        in(20, lesson::steak, {station("grill"), steakTray, steak, station("grill/slot1/food"), dish}),
        in(21, lesson::wine, {serve("wine0/holder", true)}),
        in(22, lesson::sideDish, {firstGuest, steakTray, steak, station("bin3"), dish}),
        in(23, lesson::burnRule, {rule}),
        in(24, lesson::burntFood, {station("grill")}),
        in(25, lesson::pasta, {pastaPot, station("bin2"), done("hob/guo1/food"), station("bin8"), station("bin4")}),
        in(27, lesson::pepperSauce, {firstGuest, steakTray, steak, station("bin5"), dish}),

        in(40, lesson::seafood,
           {station("stove"), station("bin18"), station("stock24"), pot, portion("stock24"), dish, station("juicer"),
            serve("juiceTray/place0", true)}),
        in(41, lesson::carrot, {station("bin18"), station("stock24"), pot, portion("stock24"), station("bin20"), dish}),
        in(43, lesson::lobster, {station("bin19"), station("stock25"), pot, portion("stock25"), dish}),

        in(60, lesson::sushi, {cooker, cooker, rice, station("bin32"), station("bin31")}),
        in(61, lesson::salmon, {station("bin28"), cooker, rice, station("bin28"), station("bin29")}),
    };
}

/// The chips are left for the player to sprinkle.
Template readyMadeSundae(int dish) {
    return [dish](Node& spot) -> Node& {
        constexpr RestaurantType parlour = RESTAURANT_TYPE_BINGJILING;
        Node& sundae = ui::group(spot, "sundae", {.size = stations::sundaeSize});
        auto& food = sundae.add<teachFood>();
        food.m_FoodId = dish;
        food.foodItem = ui::group(sundae, "layers");
        const DishPicture picture = DishPicture::of(parlour, recipeBook(parlour).at(dish).needFood);
        for (const std::string& layer : picture.layers) ui::image(*food.foodItem, "layer", {.sprite = layer});
        if (dish == teachFood::withChips) food.foodItem->children().back()->hide();
        return stations::bindTouches(sundae, food, &teachFood::Click);
    };
}

}  // namespace

void addRestaurantLessons(canting& level) {
    const bool mainLevel = app().m_SpecialGq == -1 && app().m_curGq;
    teachManager& director = stageLessons(*level.m_canvas, restaurantLessons(), mainLevel ? app().m_curGq->id : -1);
    // No guide interrupts the start card, and the kitchen is not to be touched before the first one.
    director.isShowTeachPan = false;
    director.m_mask->setActive(
        std::ranges::any_of(director.m_curTeachStep, [](int step) { return !profile().isStepFinished(step); }));

    level.m_teachFood = {readyMadeSundae(teachFood::withChips), readyMadeSundae(teachFood::strawberry)};
    level.m_teachFood_MiHoTao = readyMadeSundae(teachFood::kiwi);
}
