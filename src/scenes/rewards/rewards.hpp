#pragma once

class Node;
struct MapScreen;

// The reward screens of the world map. They need the atlas "rewards", and their parent is the map's root object.

/// The lucky wheel, the online rewards and the new-player event; the opener chooses one.
Node& buildActivityCentre(Node& map);
/// Its body, child 0, waits above the canvas for the opener to slide it in.
Node& buildAchievements(Node& map);
Node& buildDailyTasks(Node& map);
Node& buildGiftCode(Node& map);

/// Hands the screens above to the map and its currency bar, and adds the sign-in and settings panels.
void addRewards(const MapScreen& screen);
