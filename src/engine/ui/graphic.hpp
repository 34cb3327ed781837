#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"

struct Painter;

/// What a node looks like. Derive from it for a custom mesh or a touch filter.
class Graphic : public Component {
public:
    Color color;
    /// Drawn without its colours.
    bool grey = false;

    virtual void draw(const Painter& painter) = 0;

    /// On a node that takes touches: whether a press at this canvas point, inside the rectangle, would stop here.
    virtual bool covers(Vec2 /*point*/) const { return true; }
    /// The same question for a real press, which a filter may also act on.
    virtual bool catchesPress(Vec2 point) { return covers(point); }
};
