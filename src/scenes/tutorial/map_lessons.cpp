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
    const std::string window = "upgrades/body/";
    const Cue nextLevel{fmt::format("world/Content/gqPawn/{}", highest), Rect::around({0, 0}, {64, 64})};
    const std::vector<Lesson> lessons{
        {lesson::upgrade,
         1,
         lastLevel,
         {{"hud/upgrade"},
          {.path = fmt::format("{}devices/grid/{}", window, int(DEVICE_YUANTONGJIQI)), .waits = true},
          {window + "devices/detail/upgradeBut"},
          {window + "close"},
          nextLevel,
          {.path = "levelPanel/body/start", .skips = true}}},
        {lesson::costumes, wardrobeLevel, wardrobeLevel, {{.path = "hud/wardrobe", .skips = true}}},
        {lesson::boosters, 6, 6, {{"levelPanel/body/content/select", Rect::around({0, -14}, {380, 100})}}},
        {lesson::achievements, 7, lastLevel, {{"hud/achievements"}}},
        {lesson::tasks, 9, lastLevel, {{"hud/tasks"}}},
        {lesson::restaurant, 12, lastLevel, {{"hud/upgrade"}}},
    };
    stageLessons(map, lessons, highest);
}

void addWardrobeLessons(clothView& wardrobe) {
    const Cue cap{fmt::format("cabinet/slots/slot_{}", tables().clothData.at(CLOTHTYPR_BQM).m_showIdx)};
    const Lesson costumes{
        lesson::costumes,
        wardrobeLevel,
        lastLevel,
        {{"cabinet/slots"}, cap, {"details/bonuses/bonus_0"}, {"details/buy"}, {.path = "back", .skips = true}},
        1};
    stageLessons(wardrobe.node(), {costumes}, profile().m_curGqNuM);
}
