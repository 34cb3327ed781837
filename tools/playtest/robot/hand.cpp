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

bool Hand::hesitate(const Ref<Node>& aim) {
    // Each tap goes nowhere by the same chance, so the wasted ones before a tap that counts are as many as that
    // chance makes them, and their share of all taps is the pace's.
    while (random_.chance(pace_.wasted)) {
        rest();
        waitUntilFree();
        if (!aim || !game_.canTap(*aim)) return false;
    }
    return true;
}

bool Hand::tap(Node& target, int taps) {
    const Ref<Node> aim = target;
    waitUntilFree();
    if (!aim || !game_.canTap(*aim)) return false;
    for (int i = 0; i < taps; ++i) {
        if (!hesitate(aim)) return false;
    }
    rest();
    game_.tap(*aim);
    return true;
}

bool Hand::tap(Node& target) {
    return tap(target, 1);
}

bool Hand::doubleTap(Node& target) {
    const Ref<Node> aim = target;
    // The hesitations of both taps come before the first, since nothing can come between them.
    if (!tap(target, 2)) return false;
    game_.wait(betweenDoubleTaps);
    if (!aim || !game_.canTap(*aim)) return true;
    rest();
    game_.tap(*aim);
    return true;
}
