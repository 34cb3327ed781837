/*
 * Adds the `gallery` subcommand, which walks tours through the game's screens, saves pictures and
 * reports faults. The tours of all areas are gathered and filtered by name, then walked one after
 * another. Each walk pairs a fresh Driver with an Album that collects the findings, and
 * `makeGallery` adds these up. A single fault makes the exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "platform/desktop/stop_signals.hpp"
#include "playtest/commands/commands.hpp"
#include "playtest/commands/gallery/album.hpp"

namespace {

struct GalleryFlags {
    std::string folder;
    std::string only;
    bool films = false;
};

std::vector<Tour> allTours() {
    std::vector<Tour> tours;
    for (const auto area :
         {startTours, restaurantTours, mapTours, shopTours, rewardTours, tutorialTours, stageOverlapTours}) {
        // Each area builds its vector anew, so its tours can be moved out of the temporary instead
        // of copied.
        std::ranges::move(area(), std::back_inserter(tours));
    }
    return tours;
}

/// Every tour has a new player and a game of its own, so that one which loses its way spoils no other.
Findings walk(const Tour& tour, DriverOptions options, const GalleryFlags& gallery) {
    // `options` is a copy, so this touches no other tour. A folder given on the command line would
    // otherwise be shared, and one tour's progress would leak into the next.
    options.launch.dataFolder.clear();
    Driver game(options);
    Album album(game, gallery.folder, tour.name, gallery.films);
    try {
        tour.walk(album);
    } catch (const std::exception& error) {
        // A stop signal can surface as an exception too. It has to end the whole run, whereas any
        // other exception becomes a fault of this tour and the next one goes on.
        if (platform::stopSignalled()) throw;
        album.complain(error.what());
    }
    // Closed before the errors are read, so that those which come up during closing are counted as
    // well.
    game.close();
    for (const std::string& error : game.errors()) album.complain(error);
    return album.findings();
}

int makeGallery(const DriverOptions& options, const GalleryFlags& gallery) {
    std::vector<Tour> tours = allTours();
    // Without --only the prefix is empty, and every name begins with it. With "map", a tour named
    // "map-1" would stay and "shop-1" would go.
    std::erase_if(tours, [&](const Tour& tour) { return !tour.name.starts_with(gallery.only); });
    if (tours.empty()) throw DriverError("no tour's name begins with " + gallery.only);
    // Made only after the names are checked, so a mistyped --only leaves no empty folder behind.
    std::filesystem::create_directories(gallery.folder);

    int pictures = 0, screens = 0, faults = 0;
    for (const Tour& tour : tours) {
        const Findings found = walk(tour, options, gallery);
        // Printed as each tour ends, so the faults found so far are already out if a later tour
        // breaks off the run.
        for (const std::string& fault : found.faults) fmt::print(stderr, "{}\n", fault);
        pictures += found.pictures;
        screens += found.screens;
        faults += int(found.faults.size());
    }
    fmt::print("{} pictures in {}, {} screens checked, {} faults\n", pictures, gallery.folder, screens, faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace

Command addGalleryCommand(CLI::App& program) {
    // Shared for the same reason as in the other commands: the parser writes to it and the
    // callback reads it after this function has returned.
    const auto gallery = std::make_shared<GalleryFlags>();
    CLI::App* command = program.add_subcommand("gallery", "Take a picture of every scene, dialog and tab")
                            ->footer(
                                "Fails on text that overflows its box, lacks a glyph or is too small to read,\n"
                                "on buttons too small to tap, on the opening chef over a piece of the kitchen,\n"
                                "on guests who walk through each other, on a win's stars over the status bar,\n"
                                "on two close buttons in sight at once, on a dialog that leaves the screen\n"
                                "behind it undimmed, and on a ribbon over a counter of coins or diamonds.");
    command->add_option("DIR", gallery->folder, "Where the pictures go")->required();
    command->add_option("--only", gallery->only, "Only the tours whose names begin so, such as map or shop-offers");
    command->add_flag("--films", gallery->films, "Also write numbered frames of what moves");
    return {command, [gallery](const PlaytestFlags& flags) { return makeGallery(flags.driver, *gallery); }};
}
