#pragma once

#include <array>

#include "engine/component.hpp"

class bigMapView;

/// A level beside the road, played in the ice-cream parlour.
struct SpecialLevel {
    int id;
    int revealedBy;  ///< The main level that must be open.

    static const SpecialLevel& withId(int id);
};

/// All are revealed after the parlour's last ingredient, so they are played in its whole kitchen.
inline constexpr std::array<SpecialLevel, 3> specialLevels{{{1000, 15}, {1001, 30}, {1002, 50}}};

/// The button of a special level (gq, guanqia) on the map. It hides for the visit while the level is not revealed.
class specialGq : public Component {
public:
    specialGq(bigMapView& map, SpecialLevel level);

    int m_curGqId;
    int m_lastGqid;  // the main level that reveals it
    Ref<bigMapView> m_bigmapView;

    void onCreate() override;
    void onStart() override;
    void click();
};
