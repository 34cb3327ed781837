#pragma once

namespace platform {

/// From now on Ctrl-C, SIGTERM and a closed terminal only raise a flag, so that the program can end in order.
/// They also interrupt a read that is waiting.
void catchStopSignals();
bool stopSignalled();

}  // namespace platform
