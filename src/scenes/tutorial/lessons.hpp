#pragma once

class Node;
class canting;
class clothView;

// Each gives a scene its tutorial director, with the lessons that belong to the level being played or to the player's
// progress. Call it once the things that the lessons point at are there.

/// Also gives the level its ready-made dishes.
void addRestaurantLessons(canting& level);
void addMapLessons(Node& map);
void addWardrobeLessons(clothView& wardrobe);
