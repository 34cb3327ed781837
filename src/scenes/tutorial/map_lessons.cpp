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

constexpr int lastLevel = qzt::Globle::m_finFqIdx;
constexpr int wardrobeLevel = bigMapView::wardrobeLevel;

}  // namespace

void addMapLessons(Node& map) {
    const int highest = profile().m_curGqNuM;
    const std::string window = "upgrades/body/", panel = "levelPanel/body/";
    const Cue nextLevel{fmt::format("world/Content/gqPawn/{}", highest), Rect::around({0, 0}, {64, 64})};
    const std::string coneMachine = fmt::format("{}devices/grid/{}", window, int(DEVICE_YUANTONGJIQI));
    // What the words speak of.
    const Spot coins{"hud/currencies/jinbi"}, tabs[] = {{window + "foodTab"}, {window + "deviceTab"}};
    const std::vector<Spot> stages{{panel + "content/star/1"}, {panel + "content/star/2"}, {panel + "content/star/3"}};
    const std::vector<Spot> boosters{
        {panel + "content/select/dj0"}, {panel + "content/select/dj1"}, {panel + "content/select/dj2"}};
    const Spot terms{panel + "content/limit"};
    const auto both = [](std::vector<Spot> some, const std::vector<Spot>& more) {
        some.insert(some.end(), more.begin(), more.end());
        return some;
    };
    const std::vector<Lesson> lessons{
        {lesson::upgrade,
         1,
         lastLevel,
         {{.path = "hud/upgrade", .names = {coins}},
          {.path = coneMachine, .waits = true, .names = {tabs[0], tabs[1]}},
          {.path = window + "devices/detail/upgradeBut", .names = {{window + "devices/detail"}}},
          {.path = window + "close", .names = {{coneMachine}}},
          nextLevel,
          {.path = panel + "start", .skips = true, .names = both(both(stages, boosters), {terms})}}},
        {lesson::costumes, wardrobeLevel, wardrobeLevel, {{.path = "hud/wardrobe", .skips = true}}},
        {lesson::boosters,
         6,
         6,
         {{.path = panel + "content/select",
           .area = Rect::around({0, -14}, {380, 100}),
           .names = both(stages, {terms, {panel + "start"}})}}},
        {lesson::achievements, 7, lastLevel, {{"hud/achievements"}}},
        {lesson::tasks, 9, lastLevel, {{"hud/tasks"}}},
        {lesson::restaurant, 12, lastLevel, {{"hud/upgrade"}}},
    };
    stageLessons(map, lessons, highest);
}

void addWardrobeLessons(clothView& wardrobe) {
    const Cue cap{fmt::format("cabinet/slots/slot_{}", tables().clothData.at(CLOTHTYPR_BQM).m_showIdx)};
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
