#pragma once

#include <array>
#include <vector>

#include "engine/math.hpp"
#include "framework/data/constants.hpp"

// Places on the map are measured from its left end and from the middle of its height.

inline constexpr float mapWidth = 6144;

using Path = std::vector<Vec2>;

/// A picture that stands with its foot on a place. Its name is below "UI/map/".
struct Landmark {
    const char* sprite;
    Vec2 at;
};

/// The island of one restaurant.
struct Island {
    int restaurant;
    float left, right;
    Vec2 building;  ///< Its foot.
    /// The road from the first level to the last bends through these.
    Path bends;
    std::vector<Landmark> landmarks;
    /// Scattered wherever there is room; a name listed twice is twice as common.
    std::vector<const char*> growth, groundCover;

    /// The heights of the northern and the southern coast.
    float north(float x) const;
    float south(float x) const;
    /// The road from end to end of the island.
    Path road() const;
    Path levelPlaces() const;
};

const std::array<Island, restaurantCount>& islands();

/// The height at which the road crosses from one island to the next.
inline constexpr float bridgeHeight = -118;

// What answers a tap, and what turns.
inline const Vec2 fountainPlace{738, -92};
inline const Vec2 appleTreePlace{545, 75};
inline const Vec2 bigWheelPlace{1005, 30};
inline const Vec2 windmillPlace{2652, 75};
inline const std::array<Vec2, 3> specialLevelPlaces{{{1288, -85}, {2878, -85}, {4325, -105}}};

/// `count` points evenly spaced along a path, from its first point to its last.
Path spaceEvenly(const Path& path, int count);
float lengthOf(const Path& path);
