// The game against a program that only opens a window.
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/app/app_controller.hpp"
#include "platform/file_utils.hpp"
#include "playtest/commands/bench/bench.hpp"
#include "playtest/driver/profile_setup.hpp"

namespace {

// An odd number, so that the median is a launch that took place. The printed texts spell out this
// count and the next one, and must change with them.
constexpr int launches = 9;
constexpr int sceneChanges = 200;

/// A line such as "VmRSS" of a process's status.
double megabytes(pid_t process, const std::string& field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // Skips the name and its colon, and `stod` stops before the unit. The kernel counts in
        // units of 1024 bytes, so "VmRSS: 50000 kB" gives 51.2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) * 1024 / 1e6;
    }
    // A process that has ended has no such line even before it is waited for, so a child must
    // still be running when it is read.
    throw DriverError("cannot read the memory of a process");
}

/// A program beside this one, which runs while the object lives.
class Child {
public:
    Child(std::vector<std::string> words, const std::string& outputFile) {
        // Finds the program beside this executable, whatever the working directory. This comes
        // before the pointers below are taken, since a new string may move its characters.
        words[0] = std::filesystem::canonical("/proc/self/exe").replace_filename(words[0]);
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        // The argument list must end in a null pointer.
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
        // Passing on `environ` gives the child the SDL drivers that the bench command has set.
        const int error = posix_spawn(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        // `posix_spawn` returns its error. Throwing from the constructor also keeps the destructor
        // from running with an id of 0, which would send the signal to this whole process group.
        if (error) throw DriverError("cannot start " + words[0]);
    }
    // A copy would end and wait for the same process twice.
    Child(const Child&) = delete;
    ~Child() {
        kill(id_, SIGTERM);
        // Waiting clears the process away and makes sure that it has stopped writing before its
        // folder goes.
        waitpid(id_, nullptr, 0);
    }

    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
};

struct Launch {
    double milliseconds;
    double peakMegabytes;
};

/// Both programs tell of their first picture: the game in its log, the other on standard output.
Launch launch(bool isGame) {
    constexpr double patience = 20'000;
    // A new folder for each launch, so that the words of an earlier one cannot be found in it. It
    // is declared before the child and therefore outlives it.
    const TempFolder folder;
    const std::string output = folder.path() + "/output";
    const std::string news = isGame ? folder.path() + "/marivend.log" : output;
    using Words = std::vector<std::string>;
    const Stopwatch watch;
    const Child child(isGame ? Words{"marivend", "--data-dir", folder.path()} : Words{"empty_window"}, output);
    // The file may not be there yet, which counts as empty. Both programs must keep these two
    // words in their message.
    while (FileUtils::read(news).value_or("").find("first picture") == std::string::npos) {
        if (watch.elapsed() > patience) throw DriverError("no first picture came");
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Braces evaluate from left to right, so the time is taken before the memory is read, and the
    // child lives until both are done.
    return {watch.elapsed(), megabytes(child.id(), "VmHWM")};
}

Launch medianOf(std::vector<Launch> runs) {
    std::ranges::sort(runs, {}, &Launch::milliseconds);
    // With nine runs this is the fifth by time. Its memory comes from that same launch and is not
    // a median of its own.
    return runs[runs.size() / 2];
}

/// Opens the upgrade window on each restaurant's ingredients in turn, and closes it.
void lookAtEveryUpgrade(BenchGame& game) {
    game->tap("hud/upgrade");
    game->wait(1);
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        game->tap(fmt::format("upgrades/body/restaurant{}", restaurant));
        game->tap("upgrades/body/foodTab");
        game->wait(0.5);
        game.show(2);
    }
    game->tap("upgrades/body/close");
    game->wait(1);
}

/// Goes to and fro between the map and every other scene by way of the loading screen, as a player does, and looks
/// at the upgrades on the way. Gives the memory in use on each return to the map.
std::vector<double> tour(const DriverOptions& options) {
    // The restaurants come first and in their order, because the index plus one serves as the
    // restaurant's number below.
    const char* const outings[] = {AllMap::BINGJILING, AllMap::NIUPAIDIAN, AllMap::HAIXAIN, AllMap::SHOUSI,
                                   AllMap::CLOTH};
    BenchGame game(options);
    const auto visit = [&](const std::string& scene) {
        goToScene(scene);
        game.show(2);
        // The two frames before this draw the start of the change. Those after the wait draw the
        // scene once it has settled.
        game->until(scene);
        game->wait(8);
        game.show(2);
    };
    std::vector<double> inUse;
    for (int outing = 0; outing < sceneChanges / 2; ++outing) {
        // A hundred outings over five scenes visit each of them twenty times.
        const int which = outing % std::size(outings);
        // A restaurant needs a stage chosen before its scene opens; the last outing is not a
        // restaurant and skips this.
        if (which < restaurantCount) chooseStage(firstLevelOf(which + 1) + outing % levelsPerRestaurant);
        visit(outings[which]);
        visit(AllMap::DADITU);
        if (which == 0) lookAtEveryUpgrade(game);
        // Read on the map each time, after the upgrades if they were opened, so that the readings
        // compare like with like.
        inUse.push_back(megabytes(getpid(), "VmRSS"));
    }
    return inUse;
}

}  // namespace

void benchAgainstEmptyWindow(const DriverOptions& options) {
    printHeading("Against an empty window (time on the clock, the median of nine launches)");
    std::vector<Launch> empties, games;
    for (int round = 0; round < launches; ++round) {
        // Taking turns spreads a slow spell of the machine over both programs.
        empties.push_back(launch(false));
        games.push_back(launch(true));
    }
    const Launch empty = medianOf(empties), game = medianOf(games);
    printFigure("first picture of the empty window", empty.milliseconds, "ms");
    printFigure("first picture of the game", game.milliseconds, "ms");
    printFigure("times as long", game.milliseconds / empty.milliseconds, "", Aim::atMost, 1.5);

    const std::vector<double> inUse = tour(options);
    // The highest point in the life of this process, so anything run before the tour would count
    // too.
    const double peak = megabytes(getpid(), "VmHWM");
    // 100 readings give 20, and each stands for two scene changes, hence the 40 in the text below.
    const auto fifth = std::ssize(inUse) / 5;
    // Compares the highest reading of each end, so that one low reading cannot pass for growth. If
    // memory fell, the difference is negative and meets the target.
    const double early = *std::max_element(inUse.begin(), inUse.begin() + fifth);
    const double late = *std::max_element(inUse.end() - fifth, inUse.end());
    printFigure("peak memory of the empty window", empty.peakMegabytes, "MB");
    printFigure("peak memory of the game over 200 scene changes", peak, "MB");
    printFigure("more", peak - empty.peakMegabytes, "MB", Aim::atMost, 100);
    printFigure("growth from the first 40 changes to the last 40", late - early, "MB", Aim::atMost, 2);
}
