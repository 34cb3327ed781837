#pragma once

#include <string>
#include <vector>

class Driver;

/// What is wrong with the guides on a screen at rest: a frame that runs off the screen, or a chef or bubble over the
/// hole or over something that the words speak of.
std::vector<std::string> guideFaults(const Driver& game);
