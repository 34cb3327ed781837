#pragma once

#include <functional>
#include <vector>

#include "platform/desktop/launch_options.hpp"

class Catalogue;
class Engine;

namespace platform {

/// Plays the game in a window until it is closed, the game quits or a signal asks to stop, and then ends it in order.
/// `firstAtlases` are those of the first scene, which are read while the window opens, and so is whatever
/// `readAhead` reads of the catalogue. Throws std::runtime_error with one line when it cannot start, and StartRefused,
/// after a message box where there is a display, when the game stopped itself.
void playInWindow(const LaunchOptions& options, const std::function<void(Engine&)>& registerScenes,
                  const std::vector<std::string>& firstAtlases,
                  const std::function<void(const Catalogue&)>& readAhead = {});

}  // namespace platform
