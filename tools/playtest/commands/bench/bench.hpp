#pragma once

#include <string_view>

#include "platform/sdl/speakers.hpp"
#include "playtest/driver/driver.hpp"

// The parts of the bench. Each prints its figures; none of them fails on a slow one.

/// The first picture and the peak memory, against those of an empty window. It must run first.
void benchAgainstEmptyWindow(const DriverOptions& options);
void benchBusyFrames(const DriverOptions& options);
void benchSceneLoads(const DriverOptions& options);
void benchDialogs(const DriverOptions& options);

/// The game with a display and speakers, and a player who has come as far as the last level.
class BenchGame {
public:
    explicit BenchGame(DriverOptions options, int level = 79);

    Driver* operator->() { return &driver_; }
    Driver& operator*() { return driver_; }
    /// Plays frames and shows each.
    void show(int frames = 1);

private:
    platform::Speakers speakers_;
    Driver driver_;
};

/// Milliseconds since it was made.
class Stopwatch {
public:
    /// What this thread has spent on a core, which other programs hardly disturb.
    double work() const;
    double elapsed() const;

    Stopwatch();

private:
    double workAtStart_;
    double timeAtStart_;
};

enum class Aim { atMost, atLeast };

void printHeading(std::string_view heading);
void printFigure(std::string_view what, double value, std::string_view unit);
void printFigure(std::string_view what, double value, std::string_view unit, Aim aim, double target);
