#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "scenes/map/geography.hpp"

struct Sprite;

// The map is far wider than the screen. These draw only the part of it that is in view.

/// A strip of ground, coast or road: one small sprite repeated along any length.
class Band : public Graphic {
public:
    /// One cut across the band: where the top and the bottom of the sprite go.
    struct Rung {
        Vec2 top, bottom;
    };

    Band(std::string_view sprite, std::vector<Rung> rungs);
    /// Lays the sprite's origin along a path, with its top to the left. A path that ends where it began is closed.
    Band(std::string_view sprite, const Path& path);

    void draw(const Painter& painter) override;

private:
    const Sprite* sprite_;
    std::vector<Rung> rungs_;
};

/// Any number of pictures that never move, the lower ones in front.
class Scenery : public Graphic {
public:
    void add(const Sprite& sprite, Vec2 foot, float scale = 1);
    void draw(const Painter& painter) override;

private:
    struct Prop {
        const Sprite* sprite;
        Affine place;
    };
    std::vector<Prop> props_;
};

/// Keeps the children of its node from being drawn while they are off the screen. They stay active.
class OffScreenCuller : public Component {
public:
    void onFrame() override { onLayout(); }
    void onLayout() override;

private:
    float culledAt_ = 1e9f;
};
