/*
 * Gives the parts of the bench their common tools: a game that is stepped, drawn and presented
 * frame by frame, a stopwatch on two clocks, and the layout of the printed figures. A part makes a
 * game, times its work with a stopwatch and hands the result to `printFigure`.
 */
#include "playtest/commands/bench/bench.hpp"

#include <fmt/core.h>

#include <ctime>

#include "framework/profile/player_manager.hpp"
#include "platform/sdl/display.hpp"
#include "playtest/driver/profile_setup.hpp"

namespace {

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// The options keep a bare pointer, so the speakers must outlive the driver. `BenchGame` sees to
// that by declaring them before it.
DriverOptions withSpeakers(DriverOptions options, AudioOutput& speakers) {
    options.speakers = &speakers;
    return options;
}

std::string figure(std::string_view what, double value, std::string_view unit) {
    // Keeps about three digits: 123.4 prints as 123, 12.34 as 12.3, 1.234 as 1.23 and 0.1234 as
    // 0.123. Whole numbers get no decimals.
    const int decimals = value >= 100 || value == int(value) ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3;
    return fmt::format("  {:52}{:8.{}f} {:6}", what, value, decimals, unit);
}

}  // namespace

BenchGame::BenchGame(DriverOptions options, int level) : driver_(withSpeakers(std::move(options), speakers_)) {
    driver_.display();
    driver_.launch();
    finishTutorial();
    advanceToLevel(level);
    profile().lisShowQiandao = true;
    show();
}

void BenchGame::show(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        driver_.step();
        driver_.display().draw(engine());
        driver_.display().present();
    }
}

Stopwatch::Stopwatch()
    : workAtStart_(milliseconds(CLOCK_THREAD_CPUTIME_ID)), timeAtStart_(milliseconds(CLOCK_MONOTONIC)) {}

// The clock belongs to the calling thread, so this means something only on the thread that made
// the stopwatch.
double Stopwatch::work() const {
    return milliseconds(CLOCK_THREAD_CPUTIME_ID) - workAtStart_;
}

double Stopwatch::elapsed() const {
    return milliseconds(CLOCK_MONOTONIC) - timeAtStart_;
}

void printHeading(std::string_view heading) {
    fmt::print("{}\n", heading);
}

void printFigure(std::string_view what, double value, std::string_view unit) {
    fmt::print("{}\n", figure(what, value, unit));
}

void printFigure(std::string_view what, double value, std::string_view unit, Aim aim, double target) {
    // A value right on the target meets it. A miss is only marked in the text and stops nothing.
    const bool met = aim == Aim::atMost ? value <= target : value >= target;
    fmt::print("{} at {} {}{}\n", figure(what, value, unit), aim == Aim::atMost ? "most" : "least", target,
               met ? "" : "  MISSED");
}
