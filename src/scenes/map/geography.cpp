/*
 * Holds the fixed layout of the islands and works out every shape on them from it. The coasts are
 * heights over x, made from a half height that closes at both capes and a slow wobble. The road
 * and the level places both come from one smooth curve through an island's bends, so the levels
 * lie on the road. The results depend on nothing but the constants, so repeated calls agree.
 */
#include "scenes/map/geography.hpp"

#include <cmath>

namespace {

// Both coasts meet at this height at the two ends of an island, where its girth is 0.
constexpr float middleHeight = -10;
constexpr float halfHeight = 212;
constexpr float capeLength = 200;
/// How far the road runs on past an island's first and last level, to meet a bridge.
constexpr float approach = 52;

/// Half the height of an island, which falls to nothing at its ends.
float girth(const Island& island, float x) {
    // The exponent of a superellipse: 2 would round the capes like an ellipse, and 2.6 makes them
    // blunter.
    constexpr float squareness = 2.6f;
    // 0 wherever both ends are at least capeLength away, 1 at an end. Inland the unclamped value
    // is negative, and a fractional power of it would be NaN. At 100 from an end it is 0.5, which
    // gives a half height of about 198 out of 212.
    const float intoCape = clamp01(1 - std::min(x - island.left, island.right - x) / capeLength);
    return halfHeight * std::pow(1 - std::pow(intoCape, squareness), 1 / squareness);
}

// A factor between 0.937 and 1.063 with waves about 333 and 182 long. Because it multiplies the
// girth, it cannot push the coasts apart at the ends.
float bays(float x) {
    return 1 + 0.045f * std::sin(x / 53) + 0.018f * std::sin(x / 29);
}

/// A Catmull-Rom curve through the points.
Path curveThrough(const Path& points) {
    constexpr int steps = 12;
    const int last = int(points.size()) - 1;
    Path curve;
    for (int i = 0; i < last; ++i) {
        // The first and last points stand in for the neighbours they lack. The points must not be
        // empty, since the last one is read below.
        const Vec2 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            // At t = 0 this is b and at t = 1 it would be c, so the curve passes through each
            // given point. Stopping short of t = 1 avoids a duplicate, as the next piece begins
            // with c; 16 bends give 15 * 12 + 1 = 181 points.
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace

// Built at the first call and kept, so references to an island or its lists stay valid. The order
// counts: neighbours in the array are neighbours on the map, and the bridges are placed between
// them.
const std::array<Island, restaurantCount>& islands() {
    // clang-format off
    static const std::array<Island, restaurantCount> all{{
        {.restaurant = 1, .left = 40, .right = 1700, .building = {320, -8},
         .bends = {{215, -128}, {330, -108}, {450, -132}, {565, -85}, {625, 35}, {735, 108}, {848, 55}, {892, -62},
                   {995, -132}, {1105, -88}, {1160, 32}, {1265, 108}, {1385, 68}, {1432, -48}, {1520, -128}, {1625, -118}},
         .landmarks = {{"cottage_pink", {1520, 105}}, {"cottage_blue", {1600, 30}}, {"cottage_blue", {122, 20}},
                       {"lollipop_pink", {1250, -8}}, {"lollipop_mint", {1310, -4}}},
         .growth = {"tree", "tree", "tree", "apple_tree", "shrub", "lollipop_pink", "lollipop_mint"},
         .groundCover = {"flowers", "tuft_green", "tuft_green"}},
        {.restaurant = 2, .left = 1815, .right = 3285, .building = {1985, -8},
         .bends = {{1892, -118}, {2030, -128}, {2150, -92}, {2212, 18}, {2300, 105}, {2415, 88}, {2468, -20},
                   {2540, -120}, {2655, -120}, {2725, -20}, {2790, 90}, {2910, 108}, {2988, 20}, {3035, -88},
                   {3120, -132}, {3210, -118}},
         .landmarks = {{"barn", {2335, -120}}, {"mesa", {2555, 118}}, {"mesa", {3135, 75}}, {"cow", {2600, -5}},
                       {"fence", {2572, 28}}, {"fence", {2630, 28}}, {"hay", {2320, -20}}, {"cow", {3150, -10}}},
         .growth = {"cactus", "cactus", "cactus", "rock_red", "rock_red", "hay", "cow", "fence"},
         .groundCover = {"tuft_dry"}},
        {.restaurant = 3, .left = 3400, .right = 4610, .building = {3570, -8},
         .bends = {{3476, -118}, {3600, -130}, {3715, -105}, {3775, 0}, {3828, 105}, {3935, 115}, {3992, 12},
                   {4022, -100}, {4115, -140}, {4195, -70}, {4220, 50}, {4305, 120}, {4402, 80}, {4425, -25},
                   {4460, -105}, {4536, -118}},
         .landmarks = {{"lagoon", {3878, -120}}, {"lighthouse", {4525, 15}}, {"hut_blue", {4072, 100}},
                       {"hut_red", {4138, 92}}, {"sunshade", {4108, -10}}, {"palm", {3872, -62}}},
         .growth = {"palm", "palm", "palm", "sunshade", "barrel", "shrub"},
         .groundCover = {"starfish", "shell", "shell", "crab", "tuft_green", "tuft_green"}},
        {.restaurant = 4, .left = 4725, .right = 6104, .building = {4895, -8},
         .bends = {{4800, -118}, {4920, -130}, {5040, -105}, {5108, 0}, {5168, 105}, {5282, 110}, {5342, 0},
                   {5390, -110}, {5498, -138}, {5585, -60}, {5620, 60}, {5720, 120}, {5825, 70}, {5858, -48},
                   {5925, -122}, {6010, -78}},
         .landmarks = {{"pond", {5225, -125}}, {"mountain", {5462, 105}}, {"gate", {5468, -25}},
                       {"pagoda", {5724, -165}}, {"pagoda", {5985, 20}}, {"cherry_tree", {5225, -55}},
                       {"cherry_tree", {5040, 95}}, {"cherry_tree", {5880, 140}}, {"cherry_tree", {5722, 10}}},
         .growth = {"cherry_tree", "cherry_tree", "cherry_tree", "maple", "bamboo", "bamboo", "stone_lamp", "rock_grey"},
         .groundCover = {"tuft_moss", "tuft_moss", "flowers"}},
    }};
    // clang-format on
    return all;
}

float Island::north(float x) const {
    return middleHeight + girth(*this, x) * bays(x);
}

// The shift of 700 gives this coast other bays than the northern one, which it would otherwise
// mirror.
float Island::south(float x) const {
    return middleHeight - girth(*this, x) * bays(x + 700);
}

Path Island::road() const {
    Path road = curveThrough(bends);
    // The first island has no bridge to its west and the last none to its east, so those ends get
    // no approach.
    if (restaurant > 1) road.insert(road.begin(), {bends.front().x - approach, bridgeHeight});
    if (restaurant < restaurantCount) road.push_back({bends.back().x + approach, bridgeHeight});
    return road;
}

// Leaves out the approaches, so the first and last levels stand exactly on the first and last
// bends.
Path Island::levelPlaces() const {
    return spaceEvenly(curveThrough(bends), levelsPerRestaurant);
}

float lengthOf(const Path& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += lengthOf(path[i] - path[i - 1]);
    return length;
}

// Walks the path once and drops a point after each `spacing` of length. It needs a path that isn't
// empty and a count of at least 2. Segments of 4 and 6 with a count of 3 give points at 0, 5 and
// 10.
Path spaceEvenly(const Path& path, int count) {
    const float spacing = lengthOf(path) / float(count - 1);
    Path points;
    // The distance from the start of the current segment to the next point; what is left over
    // carries into the next segment.
    float ahead = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = lengthOf(path[i] - path[i - 1]);
        // The limit of count - 1 keeps rounding from adding a point just before the last. A
        // segment of no length never enters the loop, so nothing is divided by 0.
        for (; ahead < length && int(points.size()) < count - 1; ahead += spacing) {
            points.push_back(mix(path[i - 1], path[i], ahead / length));
        }
        ahead -= length;
    }
    points.push_back(path.back());
    return points;
}
