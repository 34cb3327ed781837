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

// Neither waits nor carries a readiness test, so it simply follows the sub-step before it.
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
// The wine and the juice tray pass true for waits; the cone and the dish on the first place follow
// straight after the sub-step before.
Cue serve(const std::string& place, bool waits = false) {
    return {.path = "kitchen/" + place, .waits = waits, .ready = ready::toServe};
}

/// The same cue, with what its words speak of.
Cue naming(Cue cue, std::vector<Spot> names) {
    // The cue is a copy, so shared ones such as steakTray keep their own names. The new list
    // replaces an earlier one and is not added to it.
    cue.names = std::move(names);
    return cue;
}

// Builds the lessons of all levels at once out of plain paths, without touching a node. That
// matters because a path is looked up only for a lesson whose level matches, so an ice cream level
// is not asked for a grill.
std::vector<Lesson> restaurantLessons() {
    // What the words speak of.
    const Spot guests{"seats", Rect::around({0, 128}, {1024, 170})},
        guest{"seats", Rect::around({-132, 138}, {226, 176})};
    const Spot plates{"kitchen/table"}, trash{"kitchen", Rect::around({-270, -252}, {60, 64})};
    // The first place on the table to open, where the first dish of every restaurant is made.
    const std::string firstPlace = "plates/place5";
    const Spot firstCup{"kitchen/" + firstPlace}, coneMachine{"kitchen/coneMachine"};
    const Spot grill{"kitchen/grill"}, hob{"kitchen/hob"}, stove{"kitchen/stove"}, goalBar{"status/goal"};
    const Spot chips{"kitchen/bin14"}, firstSundae{"kitchen/spot0"}, carrots{"kitchen/bin20"}, fish{"kitchen/bin18"};
    const Spot combos{"status/combo"}, readySundaes{"kitchen", Rect::around({-120, -243}, {180, 88})};

    // The third value is waits, so firstGuest comes only when the game says so, while diningRoom
    // does not wait.
    const Cue diningRoom{"seats", Rect::around({0, 128}, {580, 160})}, firstGuest{"seats", guest.area, true};
    const Cue combo{"status/combo"}, goal{"status/goal"}, limit{"status/limit"}, rule{"status/rule"};
    // Frames the same rectangle that trash names, x from -300 to -240 and y from -284 to -220, so
    // moving one moves both.
    const Cue bin{"kitchen", trash.area};
    const Cue table{"kitchen", Rect::around({-150, -122}, {270, 170})};
    const Cue pastaPot{"kitchen", Rect::around({240, -162}, {92, 76})};
    const Cue sundaes{readySundaes.path, readySundaes.area};
    const Cue cone = serve("coneMachine/place0"), dish = serve(firstPlace);
    // The steak cue waits for the piece on slot1 to be done. The steak lesson then points at the
    // same node again with a plain station, which makes a second sub-step without a wait.
    const Cue steakTray = station("bin0"), steak = done("grill/slot1/food"), pot = done("stove/tang1");
    // Framed whole, the stove would have its frame across the fish in front of it.
    const Cue stoveAboveTheCatch{"kitchen", Rect::around({350, -106}, {310, 166})};
    // One node, two cues: cooker does not wait, while rice waits and also carries ready::atRest.
    // The sushi lesson uses cooker twice before rice, so the same machine gets three sub-steps in
    // a row.
    const Cue cooker = station("riceCooker"), rice{.path = cooker.path, .waits = true, .ready = ready::atRest};
    // Turns one level number into both ends of the range, so each lesson made here belongs to
    // exactly one level. firstRow stays 0.
    const auto in = [](int level, int step, std::vector<Cue> cues) {
        return Lesson{step, level, level, std::move(cues)};
    };
    const auto onThePlate = [&](const Cue& cue) { return naming(cue, {plates}); };
    const auto toTheGuest = [&](const Cue& cue) { return naming(cue, {guest}); };
    const auto readyToServe = [&](const Cue& cue) { return naming(cue, {plates, guest}); };

    // Two entries may share a level: level 7 lists likes with rows 0 and 1, then discardRule with
    // row 0 of its own step.
    return {
        in(0, lesson::firstSundae,
           {diningRoom, firstGuest, station("freezer"), naming(done("freezer"), {firstCup}),
            naming(portion("sauce11"), {firstCup}), toTheGuest(dish), toTheGuest(cone), goal}),
        in(2, lesson::combo, {combo, naming(table, {combos, goalBar})}),
        in(3, lesson::toppings,
           {naming(sundaes, {chips}), naming(station("bin14"), {firstSundae}),
            naming(firstGuest, {readySundaes, coneMachine}), toTheGuest(station("spot0")), toTheGuest(station("spot1")),
            toTheGuest(cone), combo}),
        in(4, lesson::angerRule, {naming(rule, {guests})}),
        in(5, lesson::timeLimit, {naming(limit, {goalBar})}),
        in(6, lesson::discarding, {naming(station("spot0"), {guest, trash}), naming(bin, {plates, guest})}),
        in(7, lesson::likes, {naming(goal, {guests}), firstGuest}),
        in(7, lesson::discardRule, {naming(rule, {trash})}),

        in(20, lesson::steak,
           {station("grill"), naming(steakTray, {grill}), steak, onThePlate(station("grill/slot1/food")),
            toTheGuest(dish)}),
        in(21, lesson::wine, {toTheGuest(serve("wine0/holder", true))}),
        in(22, lesson::sideDish,
           {firstGuest, naming(steakTray, {grill}), onThePlate(steak), onThePlate(station("bin3")), toTheGuest(dish)}),
        in(23, lesson::burnRule, {naming(rule, {grill})}),
        in(24, lesson::burntFood, {station("grill")}),
        in(25, lesson::pasta,
           {pastaPot, naming(station("bin2"), {hob}), onThePlate(done("hob/guo1/food")), onThePlate(station("bin8")),
            readyToServe(station("bin4"))}),
        in(27, lesson::pepperSauce,
           {firstGuest, naming(steakTray, {grill}), onThePlate(steak), onThePlate(station("bin5")), toTheGuest(dish)}),

        in(40, lesson::seafood,
           {naming(stoveAboveTheCatch, {fish}), naming(station("bin18"), {stove}), naming(station("stock24"), {stove}),
            onThePlate(pot), onThePlate(portion("stock24")), toTheGuest(dish), toTheGuest(station("juicer")),
            toTheGuest(serve("juiceTray/place0", true))}),
        in(41, lesson::carrot,
           {naming(station("bin18"), {carrots, stove}), station("stock24"), onThePlate(pot),
            onThePlate(portion("stock24")), onThePlate(station("bin20")), toTheGuest(dish)}),
        in(43, lesson::lobster,
           {naming(station("bin19"), {stove}), station("stock25"), onThePlate(pot), onThePlate(portion("stock25")),
            toTheGuest(dish)}),

        in(60, lesson::sushi,
           {cooker, cooker, onThePlate(rice), onThePlate(station("bin32")), readyToServe(station("bin31"))}),
        in(61, lesson::salmon,
           {station("bin28"), cooker, onThePlate(rice), onThePlate(station("bin28")), readyToServe(station("bin29"))}),
    };
}

/// The chips are left for the player to sprinkle.
Template readyMadeSundae(int dish) {
    // The dish is captured by value, because the function returned here runs after readyMadeSundae
    // has ended.
    return [dish](Node& spot) -> Node& {
        constexpr RestaurantType parlour = RESTAURANT_TYPE_BINGJILING;
        Node& sundae = ui::group(spot, "sundae", {.size = stations::sundaeSize});
        auto& food = sundae.add<teachFood>();
        food.m_FoodId = dish;
        food.foodItem = ui::group(sundae, "layers");
        const DishPicture picture = DishPicture::of(parlour, recipeBook(parlour).at(dish).needFood);
        for (const std::string& layer : picture.layers) ui::image(*food.foodItem, "layer", {.sprite = layer});
        // Counts on the chips being the last layer of the picture, and on there being at least one
        // layer, since back() on an empty list is undefined.
        if (dish == teachFood::withChips) food.foodItem->children().back()->hide();
        return stations::bindTouches(sundae, food, &teachFood::Click);
    };
}

}  // namespace

void addRestaurantLessons(canting& level) {
    // The test of m_curGq guards the read of its id in the next line. If either test fails the
    // level is -1, below the table's lowest level of 0, so the director exists but lists no
    // lesson.
    const bool mainLevel = app().m_SpecialGq == -1 && app().m_curGq;
    teachManager& director = stageLessons(*level.m_canvas, restaurantLessons(), mainLevel ? app().m_curGq->id : -1);
    // No guide interrupts the start card, and the kitchen is not to be touched before the first one.
    director.isShowTeachPan = false;
    // One unfinished step is enough to raise the mask; with no lessons listed, any_of is false and
    // the mask stays off.
    director.m_mask->setActive(
        std::ranges::any_of(director.m_curTeachStep, [](int step) { return !profile().isStepFinished(step); }));

    // Set for any level, with lessons or without. The sundae with chips comes first and the
    // strawberry one second.
    level.m_teachFood = {readyMadeSundae(teachFood::withChips), readyMadeSundae(teachFood::strawberry)};
    level.m_teachFood_MiHoTao = readyMadeSundae(teachFood::kiwi);
}
