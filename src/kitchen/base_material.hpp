#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "framework/data/enums.hpp"

/// What every piece of food in a kitchen says about itself.
class baseMaterial : public Component {
public:
    int id = FOODTYPE_NONE;  // the ingredient it brings to a plate
    std::string name;
    std::string description;
    RestaurantType restaurantType = RESTAURANT_TYPE_NONE;
    std::vector<int> money;
    int deviceId = DEVICE_NONE;
};

/// An ingredient (shicai), with the dishes it goes on.
class shicai : public baseMaterial {
public:
    std::vector<int> canAddFoddId;
};
