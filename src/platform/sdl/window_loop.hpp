#pragma once

#include <functional>

#include "platform/desktop/launch_options.hpp"

class Engine;

namespace platform {

/// Plays the game in a window until it is closed, the game quits or a signal asks to stop, and then ends it in order.
/// Throws std::runtime_error with one line when it cannot start.
void playInWindow(const LaunchOptions& options, const std::function<void(Engine&)>& registerScenes);

}  // namespace platform
