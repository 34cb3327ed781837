/*
 * Answers taps on the map's ornaments; the tree list must not be empty, since at(0) would throw.
 */
#include "map/decorations.hpp"

#include "engine/node.hpp"
#include "engine/rig.hpp"
#include "framework/debug/statistics_writer.hpp"

void bigMapTx::clickWaterPool() {
    Rig& water = m_waterPool->rig();
    water.setEnabled(!water.enabled());
}

void bigMapTx::clickTreePool() {
    m_treeOne.at(0)->restart();
}

void bigMapTx::saveJl() {
    text::instance->createOrOpenFile();
}
