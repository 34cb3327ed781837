#pragma once

#include <string>

class Node;

/// The way things swell under a finger, on scaled time; and the scene that the loading screen is to load.
struct GlobeMethod {
    static inline std::string nextSceneName;

    /// Grows to `scale`.
    static void ClickDown(Node& object, float time = 0.05f, float scale = 1.1f, float resetScale = 1);
    /// Shrinks back to `resetScale`.
    static void ClickUp(Node& object, float time = 0.05f, float scale = 1.1f, float resetScale = 1);
    /// Pops: grows, and then shrinks back.
    static void cliick(Node& object, float time, float scale, float resetScale = 1);
    /// Scales from one size to another, and then hides.
    static void viewTx(Node& object, float from, float to, float time);
};
