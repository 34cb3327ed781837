#pragma once

#include <vector>

#include "engine/component.hpp"

class Rig;

/// The effects (tx, texiao) of the map that answer a tap and mean nothing to the game.
class bigMapTx : public Component {
public:
    Ref<Node> m_waterPool;
    std::vector<Ref<Rig>> m_treeOne;

    /// Turns the fountain off or on.
    void clickWaterPool();
    /// Shakes the first tree.
    void clickTreePool();
    /// Writes the record (jl, jilu) of dishes served, for debugging.
    void saveJl();
};
