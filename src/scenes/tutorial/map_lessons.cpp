// The lessons outside the restaurants, by the player's highest level. A visit teaches the first that is unfinished.

#include <fmt/core.h>

#include "framework/data/constants.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "map/world_map.hpp"
#include "scenes/tutorial/lessons.hpp"
#include "scenes/tutorial/staging.hpp"
#include "shop/wardrobe.hpp"

namespace {

// Upper bound for the lessons that stay open once their first level is reached.
constexpr int lastLevel = qzt::Globle::m_finFqIdx;
constexpr int wardrobeLevel = bigMapView::wardrobeLevel;

}  // namespace

// The profile's highest level picks the lessons and also names the node of the level to play next.
// Paths are only text here; stageLessons looks up those of the lessons it lists.
void addMapLessons(Node& map) {
    const int highest = profile().m_curGqNuM;
    const std::string window = "upgrades/body/", panel = "levelPanel/body/";
    const std::string coneMachine = fmt::format("{}devices/grid/{}", window, int(DEVICE_YUANTONGJIQI));
    // What the words speak of. On the map that is also the row of buttons they teach, and in the upgrade window the
    // restaurants it upgrades. A booster is told by its name under it.
    const Spot coins{"hud/currencies/jinbi"}, tabs[] = {{window + "foodTab"}, {window + "deviceTab"}};
    std::vector<Spot> buttons;
    for (const char* button : {"shop", "tasks", "achievements", "wardrobe", "freeDiamonds", "weeklyCard", "packs"}) {
        buttons.push_back({fmt::format("hud/{}", button)});
    }
    std::vector<Spot> restaurants;
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        restaurants.push_back({fmt::format("{}restaurant{}", window, restaurant)});
    }
    const std::vector<Spot> stages{{panel + "content/star/1"}, {panel + "content/star/2"}, {panel + "content/star/3"}};
    std::vector<Spot> boosters;
    for (const char* booster : {"dj0", "dj1", "dj2"}) {
        const std::string disc = panel + "content/select/" + booster;
        // Disc and name are listed as two spots, so dj0 alone adds select/dj0 and select/dj0/name,
        // and the three boosters make six.
        boosters.insert(boosters.end(), {{disc}, {disc + "/name"}});
    }
    const Spot terms{panel + "content/limit"};
    // Takes the first list by value and returns the longer copy, so shared lists such as buttons
    // and restaurants stay as they are for the cues that follow.
    const auto both = [](std::vector<Spot> some, const std::vector<Spot>& more) {
        some.insert(some.end(), more.begin(), more.end());
        return some;
    };
    // "More cones in less time" are the figures over the upgrade button.
    std::vector<Spot> figures;
    // Two lines of three parts give six spots, such as gongnengMain/time/now.
    for (const char* line : {"time", "num"}) {
        for (const char* part : {"Text", "now", "next"}) {
            figures.push_back({fmt::format("{}devices/detail/figures/gongnengMain/{}/{}", window, line, part)});
        }
    }
    // Centred on the button's own node, since an area is measured from the node that its path
    // names.
    const Rect upgradeButton = Rect::around({0, 0}, {148, 32});
    // The frames of the start button and of the boosters stop short of each other.
    const Rect startButton = Rect::around({0, 0}, {246, 36}), boosterRow = Rect::around({0, -10}, {380, 92});
    const Cue nextLevel{.path = fmt::format("world/Content/gqPawn/{}", highest),
                        .area = Rect::around({0, 0}, {64, 64}),
                        .names = buttons};
    // The ranges overlap, so one visit can list several lessons, and their order here is their
    // order in the director's lists. With a highest level of 6, boosters is in; at 7 it is out and
    // achievements begins.
    const std::vector<Lesson> lessons{
        {lesson::upgrade,
         1,
         lastLevel,
         {{.path = "hud/upgrade", .names = both({coins, {nextLevel.path}}, buttons)},
          {.path = coneMachine, .waits = true, .names = both({tabs[0], tabs[1]}, restaurants)},
          {.path = window + "devices/detail/upgradeBut",
           .area = upgradeButton,
           .names = both(both({{window + "devices/detail"}}, figures), restaurants)},
          {.path = window + "close", .names = both({{coneMachine}}, restaurants)},
          nextLevel,
          {.path = panel + "start",
           .area = startButton,
           .skips = true,
           .names = both(both(stages, boosters), {terms})}}},
        {lesson::costumes, wardrobeLevel, wardrobeLevel, {{.path = "hud/wardrobe", .skips = true, .names = buttons}}},
        {lesson::boosters,
         6,
         6,
         {{.path = panel + "content/select", .area = boosterRow, .names = both(stages, {terms, {panel + "start"}})}}},
        {lesson::achievements, 7, lastLevel, {{.path = "hud/achievements", .names = buttons}}},
        {lesson::tasks, 9, lastLevel, {{.path = "hud/tasks", .names = buttons}}},
        {lesson::restaurant, 12, lastLevel, {{.path = "hud/upgrade", .names = buttons}}},
    };
    stageLessons(map, lessons, highest);
}

void addWardrobeLessons(clothView& wardrobe) {
    // The cap's slot is found through the table, so the cue follows it if m_showIdx changes: an
    // index of 4 gives cabinet/slots/slot_4.
    const Cue cap{fmt::format("cabinet/slots/slot_{}", tables().clothData.at(CLOTHTYPR_BQM).m_showIdx)};
    // The map lists this same step with one cue, which takes row 0. The final 1 is firstRow, so
    // the five cues here take rows 1 to 5 of the step; another cue on the map would need a higher
    // start here.
    const Lesson costumes{lesson::costumes,
                          wardrobeLevel,
                          lastLevel,
                          {{"cabinet/slots"},
                           {.path = cap.path, .names = {{"room/alcove"}}},
                           {.path = "details/bonuses/bonus_0", .names = {{"room/alcove"}}},
                           {.path = "details/buy", .names = {{"room/alcove"}}},
                           {.path = "back", .skips = true}},
                          1};
    stageLessons(wardrobe.node(), {costumes}, profile().m_curGqNuM);
}
