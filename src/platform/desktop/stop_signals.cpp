#include "platform/desktop/stop_signals.hpp"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = true; };
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) sigaction(stop, &action, nullptr);
    // A server that hangs up, or a reader that goes away, is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);
}

bool stopSignalled() {
    return signalled;
}

}  // namespace platform
