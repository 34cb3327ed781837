/*
 * Connects the special levels with their buttons: a button hides at the start while the first
 * stage of its main level is locked, and a tap hands its id to the map.
 */
#include "map/special_level_button.hpp"

#include <stdexcept>

#include "framework/profile/player_manager.hpp"
#include "map/world_map.hpp"

const SpecialLevel& SpecialLevel::withId(int id) {
    for (const SpecialLevel& level : specialLevels) {
        if (level.id == id) return level;
    }
    // Callers get a valid reference or an exception, so they have no null to test.
    throw std::out_of_range("special level " + std::to_string(id) + " is not on the map");
}

specialGq::specialGq(bigMapView& map, SpecialLevel level)
    : m_curGqId(level.id), m_lastGqid(level.revealedBy), m_bigmapView(map) {}

void specialGq::onCreate() {
    node().onTap(*this, &specialGq::click);
}

void specialGq::onStart() {
    if (profile().m_gq.at(m_lastGqid).one == stageLocked) node().hide();
}

void specialGq::click() {
    m_bigmapView->showSelectSpecialGq(m_curGqId);
}
