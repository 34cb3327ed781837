#pragma once

class Album;

/// Complains of an order bubble, or a dish in it, that comes closer to the status bar than a clear gap.
void checkOrdersBelowStatusBar(Album& album);
