#pragma once

#include "engine/component.hpp"
#include "framework/data/enums.hpp"

/// A picture of the dining room that follows the restaurant's level.
class decorationDevice : public Component {
public:
    decorationTYPE m_type = DECORATION_ONE_YANGSAN;
    RestaurantType m_resta = RESTAURANT_TYPE_BINGJILING;

    void onStart() override;
};
