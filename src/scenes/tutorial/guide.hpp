#pragma once

class GuidView;
class Node;

/// Makes a canvas-sized node a dark mask with a hole, a dashed frame ("Image") and a pointing hand ("arrow").
GuidView& addSpotlight(Node& screen);

/// Adds to a spotlight the chef ("role") and her speech bubble ("des"), who make an entrance.
GuidView& addTalkingSpotlight(Node& screen);

/// The tutorial's guide: a spotlight, the chef ("role") and her speech bubble ("des").
Node& buildGuide(Node& parent);
