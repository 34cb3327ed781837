#pragma once

class Node;
class dailyReportView;
struct MapScreen;

// The reward screens of the world map. They need the atlas "rewards", and their parent is the map's root object.

/// The lucky wheel, the online rewards and the new-player event; the opener chooses one.
Node& buildActivityCentre(Node& map);
/// Its body, child 0, waits above the canvas for the opener to slide it in.
Node& buildAchievements(Node& map);
Node& buildDailyTasks(Node& map);
Node& buildGiftCode(Node& map);

// These two are built with the map, and wait hidden.
void addCalendar(Node& parent, dailyReportView& view);
void addSettings(Node& parent, dailyReportView& view);

/// Hands all of the above to the map and its currency bar.
void addRewards(const MapScreen& screen);
