#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "playtest/driver/driver.hpp"

struct Findings {
    int pictures = 0;
    int screens = 0;
    std::vector<std::string> faults;
};

/// A screen that some taps lead to. One without a name is only passed through.
struct Stop {
    std::string name;
    std::vector<std::string> taps;
};

/// Keeps the pictures of one tour, and what is wrong with the screens in them.
class Album {
public:
    /// Long enough for any dialog to have opened.
    static constexpr double settlingTime = 1.2;

    Album(Driver& game, std::string folder, std::string tour, bool films);

    Driver& game;

    /// Launches as a player who has finished the tutorial and every earlier level.
    void launchAt(int level);
    /// Opens the map, with no calendar coming up by itself.
    void openMap();

    /// Taps each in turn as soon as it can be tapped.
    void tap(const std::vector<std::string>& paths);
    /// Waits, checks the screen and saves it.
    void picture(const std::string& name, double wait = settlingTime);
    /// Checks a screen that differs only in its words from one that has a picture.
    void check(const std::string& name, double wait = 0);
    void visit(const std::vector<Stop>& stops);
    /// Lets some time pass, and saves frames of it if films were asked for.
    void film(const std::string& name, double seconds);

    void complain(const std::string& fault);
    const Findings& findings() const { return findings_; }

private:
    void save(const std::string& name);

    std::string folder_, tour_;
    std::string screen_ = "start";
    bool films_;
    Findings findings_;
    std::set<std::string> reported_;
};

/// A walk through some screens, from a game that has not been launched yet. Its name begins those of its pictures.
struct Tour {
    std::string name;
    std::function<void(Album&)> walk;
};

std::vector<Tour> startTours();
std::vector<Tour> restaurantTours();
std::vector<Tour> mapTours();
std::vector<Tour> shopTours();
std::vector<Tour> rewardTours();
std::vector<Tour> tutorialTours();
std::vector<Tour> stageOverlapTours();

/// The short name of restaurant 1 to 4, for file names.
std::string restaurantTag(int restaurant);
/// Gives every ingredient, appliance and dining room a level.
void upgradeEverything(int level);
