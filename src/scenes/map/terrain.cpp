/*
 * Lays out all that stands still on the map: the sea, the islands as stacked bands, and the
 * scenery on them. For each island a planter first reserves the room that roads, levels and
 * buildings need, then sets the landmarks and fills the gaps at random with fixed seeds. The
 * scenery of all islands goes into one node above the land, which sorts it by depth.
 */
#include <cmath>
#include <numbers>

#include "engine/catalogue.hpp"
#include "scenes/map/map_parts.hpp"
#include "scenes/map/terrain_graphics.hpp"

namespace {

// How far the shore and the cliff are shifted down, so that they show below the southern edge of
// the ground.
constexpr float cliffHeight = 9;

// The name must be in the catalogue, since the result is dereferenced at once.
const Sprite& mapSprite(const std::string& name) {
    return *catalogue().sprite("UI/map/" + name);
}

std::string spriteOf(const char* what, const Island& island) {
    return "UI/map/" + std::string(what) + "_" + std::to_string(island.restaurant);
}

/// Cuts across an island from north to south, closer together at its ends.
std::vector<Band::Rung> crossSections(const Island& island) {
    constexpr int count = 140;
    std::vector<Band::Rung> rungs;
    for (int i = 0; i <= count; ++i) {
        // The coast turns sharply at the capes, so the cosine crowds the cuts there. On an island
        // 1660 wide the first step is about 0.2 and one in the middle about 19.
        const float x = mix(island.left, island.right, (1 - std::cos(std::numbers::pi_v<float> * i / count)) / 2);
        rungs.push_back({{x, island.north(x)}, {x, island.south(x)}});
    }
    return rungs;
}

/// Anticlockwise and closed, so that the land is on its left.
Path coastOf(const Island& island, float drop) {
    const std::vector<Band::Rung> rungs = crossSections(island);
    Path coast;
    for (const Band::Rung& rung : rungs) coast.push_back(rung.bottom - Vec2(0, drop));
    // Starts one rung in, because both coasts meet at the eastern end and that point is already
    // there. At the western end the top equals the bottom, so the last point repeats the first and
    // Band sees a closed path.
    for (auto rung = rungs.rbegin() + 1; rung != rungs.rend(); ++rung) coast.push_back(rung->top - Vec2(0, drop));
    return coast;
}

/// Finds room on an island for scenery. Its seed is fixed, so the map is the same on every visit.
class Planter {
public:
    // Reserves circles for what is drawn elsewhere or must stay open. Places on other islands are
    // reserved too, which does no harm, as they are too far away to matter. Most centres lie above
    // the foot, in the middle of the picture.
    Planter(const Island& island, Scenery& scenery) : island_(island), scenery_(scenery), random_(island.restaurant) {
        for (Vec2 point : spaceEvenly(island.road(), 90)) reserve(point, 26);
        for (Vec2 level : island.levelPlaces()) reserve(level + Vec2(0, 12), 44);
        for (Vec2 van : specialLevelPlaces) reserve(van - Vec2(0, 8), 70);
        reserve(island.building + Vec2(0, 66), 132);
        reserve(fountainPlace, 62);
        reserve(appleTreePlace + Vec2(0, 45), 42);
        reserve(bigWheelPlace + Vec2(0, 66), 76);
        reserve(windmillPlace + Vec2(0, 50), 48);
    }

    // Doesn't ask whether there is room, so a landmark stands where the table puts it. It only
    // keeps later scattering away.
    void place(const Sprite& sprite, Vec2 foot, float scale = 1) {
        taken_.push_back(roomFor(sprite, foot, scale));
        scenery_.add(sprite, foot, scale);
    }

    // Counts attempts, not plants: one that hits a taken spot is dropped, so the loop ends even on
    // a full island. The names must not be empty. An extra random draw anywhere in here would
    // change the rest of the island.
    void scatter(const std::vector<const char*>& names, int attempts) {
        while (attempts-- > 0) {
            const Sprite& sprite = mapSprite(names[random_.range(0, int(names.size()))]);
            const Vec2 foot = anywhere(24);
            const float scale = random_.real(0.8f, 1.05f);
            if (isFree(roomFor(sprite, foot, scale))) place(sprite, foot, scale);
        }
    }

    /// A place at least about `inset` from the coast.
    Vec2 anywhere(float inset) {
        // Keeps further from the ends than from the coasts, because the capes are narrow. With an
        // inset of 24 it stays 38.4 away, where the half height is already about 150, so the range
        // of heights below is never reversed.
        const float x = random_.real(island_.left + 1.6f * inset, island_.right - 1.6f * inset);
        return {x, random_.real(island_.south(x) + inset, island_.north(x) - inset)};
    }

private:
    struct Circle {
        Vec2 centre;
        float radius;
    };

    static Circle roomFor(const Sprite& sprite, Vec2 foot, float scale) {
        const Vec2 size = sprite.trim.size() * scale;
        // The circle is centred on the visible part of the picture, not on its foot. Its radius is
        // a little under half the longer side, so corners may overlap, plus a gap of 4: a picture
        // of 100 by 60 gets 46.
        return {foot + Vec2(0, (sprite.origin.y - sprite.trim.center().y) * scale),
                std::max(size.x, size.y) * 0.42f + 4};
    }
    void reserve(Vec2 centre, float radius) { taken_.push_back({centre, radius}); }
    bool isFree(Circle room) const {
        return std::ranges::none_of(taken_, [&](const Circle& other) {
            return lengthOf(other.centre - room.centre) < other.radius + room.radius;
        });
    }

    const Island& island_;
    Scenery& scenery_;
    Random random_;
    // Belongs to one island, while the scenery is shared by all of them.
    std::vector<Circle> taken_;
};

void addSea(Node& parent) {
    Scenery& waves = parent.addChild("waves").add<Scenery>();
    Random random(1);
    // Two rows of waves beyond the coasts, which stay between about -235 and 215. The random shift
    // of up to 16 in height keeps the rows from reaching land.
    for (float x = 0; x < mapWidth; x += 130) {
        for (float y : {-272.f, 258.f})
            waves.add(mapSprite("wave"), Vec2(x, y) + random.insideUnitCircle() * Vec2(50, 16));
    }
}

void addIsland(Node& parent, const Island& island, Scenery& scenery) {
    Node& land = parent.addChild("island" + std::to_string(island.restaurant));
    // From here the order of the children is their depth: shore, cliff, ground, verge, patches,
    // road.
    land.addChild("shore").add<Band>(spriteOf("shore", island), coastOf(island, cliffHeight));
    land.addChild("cliff").add<Band>(spriteOf("cliff", island), coastOf(island, cliffHeight));
    land.addChild("ground").add<Band>(spriteOf("ground", island), crossSections(island));
    land.addChild("verge").add<Band>(spriteOf("verge", island), coastOf(island, 0));

    Planter planter(island, scenery);
    Scenery& patches = land.addChild("patches").add<Scenery>();
    for (int i = 0; i < 26; ++i) {
        // Patches lie flat under the road, so they neither ask for room nor take any. Their scale
        // runs through 0.6, 0.8, 1, 1.2 and 1.4.
        patches.add(*catalogue().sprite(spriteOf("patch", island)), planter.anywhere(75), 0.6f + 0.2f * float(i % 5));
    }
    land.addChild("road").add<Band>(spriteOf("road", island), island.road());

    // Landmarks come first because their places are fixed. Growth follows, and ground cover gets
    // the room that is left.
    for (const Landmark& landmark : island.landmarks) planter.place(mapSprite(landmark.sprite), landmark.at);
    planter.scatter(island.growth, 420);
    planter.scatter(island.groundCover, 330);
}

}  // namespace

void addTerrain(Node& parent) {
    addSea(parent);
    Node& land = parent.addChild("islands");
    Scenery& scenery = parent.addChild("scenery").add<Scenery>();
    for (const Island& island : islands()) addIsland(land, island, scenery);
    for (int i = 1; i < restaurantCount; ++i) {
        // The middle of the water between two islands: 1700 and 1815 give 1757.5.
        const float channel = (islands()[i - 1].right + islands()[i].left) / 2;
        scenery.add(mapSprite("bridge_" + std::to_string(i)), {channel, bridgeHeight});
    }
    // These go in without a planter; each planter has already kept their places free.
    scenery.add(mapSprite("fountain"), fountainPlace);
    scenery.add(mapSprite("wheel_stand"), bigWheelPlace);
    scenery.add(mapSprite("mill_stand"), windmillPlace);
}
