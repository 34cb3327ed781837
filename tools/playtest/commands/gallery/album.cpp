/*
 * Carries out the steps of a tour on a running game and records its pictures and faults. `visit`
 * taps its way to each stop, and `picture` runs the checks before it saves. Every fault goes
 * through `complain`, which adds the tour and the current screen, so `screen_` must be set before
 * a check starts.
 */
#include "playtest/commands/gallery/album.hpp"

#include <fmt/core.h>

#include "framework/profile/player_manager.hpp"
#include "playtest/commands/gallery/guide_checks.hpp"
#include "playtest/commands/gallery/layering.hpp"
#include "playtest/commands/gallery/legibility.hpp"
#include "playtest/driver/profile_setup.hpp"

Album::Album(Driver& game, std::string folder, std::string tour, bool films)
    : game(game), folder_(std::move(folder)), tour_(std::move(tour)), films_(films) {}

void Album::launchAt(int level) {
    game.launch();
    finishTutorial();
    advanceToLevel(level);
}

void Album::openMap() {
    profile().lisShowQiandao = true;
    game.open(AllMap::DADITU);
    game.wait(settlingTime);
}

void Album::tap(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) game.tapWhenReady(path);
}

void Album::picture(const std::string& name, double wait) {
    check(name, wait);
    // The count is raised after use, so numbers start at 00: the first picture of tour "map",
    // named "open", is saved as "map-00-open.png".
    save(fmt::format("{:02}-{}", findings_.pictures++, name));
}

void Album::check(const std::string& name, double wait) {
    game.wait(wait);
    screen_ = name;
    ++findings_.screens;
    for (const std::string& fault : legibilityFaults(game)) complain(fault);
    for (const std::string& fault : guideFaults(game)) complain(fault);
    for (const std::string& fault : layeringFaults(game)) complain(fault);
}

void Album::visit(const std::vector<Stop>& stops) {
    for (const Stop& stop : stops) {
        tap(stop.taps);
        // A stop without a name gets the same settling time but no checks, and does not count as a
        // screen.
        if (stop.name.empty()) {
            game.wait(settlingTime);
        } else {
            picture(stop.name);
        }
    }
}

void Album::film(const std::string& name, double seconds) {
    constexpr int frames = 12;
    for (int frame = 0; frame < frames; ++frame) {
        // Time passes whether or not films are saved, so a tour runs the same either way. For 3
        // seconds the frames fall at 0.25, 0.5 and so on up to 3.
        game.wait(seconds / frames);
        if (films_) save(fmt::format("film-{}-{:02}", name, frame));
    }
}

void Album::complain(const std::string& fault) {
    // Duplicates are told by the fault's text alone, not by the screen. A fault that stays in
    // sight over five screens is listed once, under the first.
    if (reported_.insert(fault).second) findings_.faults.push_back(fmt::format("{} at {}: {}", tour_, screen_, fault));
}

void Album::save(const std::string& name) {
    game.shot(fmt::format("{}/{}-{}.png", folder_, tour_, name));
}

std::string restaurantTag(int restaurant) {
    constexpr std::array tags{"parlour", "steak", "seafood", "sushi"};
    // `at` throws for a restaurant outside 1 to 4; 0 turns into a huge index and throws too.
    return tags.at(restaurant - 1);
}

void upgradeEverything(int level) {
    for (auto* levels : {&profile().m_foodLev, &profile().m_DeviceLev, &profile().m_cantingLevel}) {
        // Only entries that the profile already holds are changed; none are added.
        for (auto& [id, itsLevel] : *levels) itsLevel = level;
    }
    // Has to follow the loop, which sets rice along with the rest.
    profile().m_foodLev.at(FOODTYPE_MIFAN) = 1;  // Rice has no upgrade.
}
