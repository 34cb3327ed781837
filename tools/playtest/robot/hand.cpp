#include "playtest/robot/hand.hpp"

#include <stdexcept>

#include "playtest/driver/driver.hpp"

namespace {

constexpr float mostJitter = 1.25f;
constexpr double betweenDoubleTaps = 0.15;

}  // namespace

std::optional<Pace> paceNamed(const std::string& name) {
    for (const NamedPace& each : namedPaces) {
        if (each.name == name) return each.pace;
    }
    throw std::out_of_range("there is no pace " + name);
}

double Hand::now() const {
    return double(game_.framesPlayed()) / Driver::framesPerSecond;
}

double Hand::jittered(double seconds) {
    return seconds * random_.real(1, mostJitter);
}

void Hand::waitUntilFree() {
    while (!isFree() && game_.running()) game_.step();
}

void Hand::rest() {
    freeAt_ = std::max(freeAt_, now()) + jittered(1 / pace_.tapsPerSecond);
}

bool Hand::tap(Node& target) {
    const Ref<Node> aim = target;
    waitUntilFree();
    if (!aim || !game_.canTap(*aim)) return false;
    if (pace_.wasted > 0 && random_.chance(pace_.wasted)) {
        rest();  // the tap that was meant for it went nowhere
        waitUntilFree();
        if (!aim || !game_.canTap(*aim)) return false;
    }
    rest();
    game_.tap(*aim);
    return true;
}

bool Hand::doubleTap(Node& target) {
    const Ref<Node> aim = target;
    if (!tap(target)) return false;
    game_.wait(betweenDoubleTaps);
    if (!aim || !game_.canTap(*aim)) return true;
    rest();
    game_.tap(*aim);
    return true;
}
