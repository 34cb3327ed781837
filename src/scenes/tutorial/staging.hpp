#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tutorial/tutorial_director.hpp"

/// A thing on the screen: a node below the one that the lesson is staged on, or a part of it.
struct Spot {
    std::string path;
    std::optional<Rect> area = {};
};

/// What one sub-step points at, and when.
struct Cue {
    std::string path;          ///< Below the node that the lesson is staged on.
    std::optional<Rect> area;  ///< A part of that node to frame, in place of the whole.
    bool waits = false;        ///< For the game to say so; otherwise it follows the sub-step before.
    Readiness ready = nullptr;
    bool skips = false;  ///< The target is a button that tells the tutorial nothing, so its tap is made to.
    /// What its words speak of besides the target, below the same node; the chef and her bubble keep clear of them.
    std::vector<Spot> names = {};
};

struct Lesson {
    int step;
    int fromLevel, toLevel;
    std::vector<Cue> cues;
    int firstRow = 0;  ///< Of the step's rows in the table, for a lesson that began in another scene.
};

/// Adds the open scene's director and lists in it, in order, the lessons whose levels include `level`.
teachManager& stageLessons(Node& stage, const std::vector<Lesson>& lessons, int level);
