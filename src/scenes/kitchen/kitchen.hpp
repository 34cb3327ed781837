#pragma once

#include <vector>

#include "engine/node.hpp"
#include "framework/data/enums.hpp"

/// What the rest of a restaurant needs of its kitchen.
struct KitchenParts {
    Node& root;
    Node& trashBin;  ///< Its rig flaps the lid with the clip "1".
    /// Free places on the parlour's worktop for the tutorial's ready-made sundaes.
    std::vector<Ref<Node>> tutorialSpots;
};

/// Builds the worktop with the restaurant's stations and its recipe book.
KitchenParts addKitchen(Node& canvas, RestaurantType restaurant);
