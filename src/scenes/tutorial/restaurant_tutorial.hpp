#pragma once

class Node;
class canting;

/// Adds a restaurant's director with its lessons, once the dining room, the kitchen and the status bar are there.
void addRestaurantTutorial(Node& canvas, canting& level);

/// A darkened screen with a GuidView and nothing else, for pointing something out.
Node& buildHighlight(Node& parent);
