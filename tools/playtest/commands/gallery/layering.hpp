#pragma once

#include <string>
#include <vector>

class Driver;

/// What is wrong with the dialogs of a screen at rest: two close buttons in sight at once, a dialog that leaves the
/// screen behind it undimmed, or a ribbon over a counter of coins, diamonds or energy.
std::vector<std::string> layeringFaults(const Driver& game);
