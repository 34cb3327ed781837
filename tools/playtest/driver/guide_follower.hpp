#pragma once

class Driver;
class GuidView;

/// The tutorial guide that the player can see and has not answered yet, if there is one.
GuidView* visibleGuide();

/// Does one thing the tutorial asks for: taps where its guide points, or waits a frame while it holds the screen.
/// False when the player is free to play.
bool followGuide(Driver& game);
