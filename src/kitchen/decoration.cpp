/*
 * Picks the sprite at start from the restaurant's level; at level 2 its name begins with "2_".
 */
#include "kitchen/decoration.hpp"

#include <fmt/core.h>

#include "engine/node.hpp"
#include "engine/ui/image.hpp"
#include "framework/profile/player_manager.hpp"

void decorationDevice::onStart() {
    const int level = profile().m_cantingLevel.at(m_resta);
    node().image().setSprite(fmt::format("UI/decoration/{}_{}_{}", level, int(m_resta), int(m_type)));
}
