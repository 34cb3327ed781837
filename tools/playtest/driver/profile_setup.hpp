#pragma once

#include <functional>
#include <string>

class Driver;

// Short cuts to a later point of the game, for tests and pictures. They edit the profile of a launched game;
// nothing they give has been earned.

void finishTutorial();

/// Clears every stage before a level, with its stars and restaurants, and opens that level's first stage.
void advanceToLevel(int level);

/// Destroys the running stage, if there is one. It points into the tables, so do this before replacing their rows.
void leaveStage();

/// Says which stage of a main level the next restaurant scene plays.
void chooseStage(int level, int stage = 0);

/// Goes straight into a stage of a main level, taking no energy.
void openStage(Driver& driver, int level, int stage = 0);
void openSpecialLevel(Driver& driver, int id);

/// For the scene of a restaurant: the highest open level if that is one of its own, else its first.
void chooseStageFor(const std::string& scene);

/// Goes straight to a scene; a restaurant plays the stage that chooseStageFor picks.
void openScene(Driver& driver, const std::string& scene);

/// As long as a robot or a tour lets a stage go on, in seconds of play.
inline constexpr double longestStage = 900;

/// Does `each` until the running stage is over. Throws when it has lasted longer than the limit, or its scene has gone.
void untilTheStageEnds(Driver& driver, const std::function<void()>& each, double limit = longestStage);
