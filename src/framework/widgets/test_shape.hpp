#pragma once

#include "engine/render/painter.hpp"
#include "engine/ui/graphic.hpp"

/// Draws a shape of its own instead of a picture (chonghui, redrawn), to try out custom meshes.
class chonghui : public Graphic {
public:
    void draw(const Painter& painter) override {
        const MeshVertex corners[] = {
            {{-100, 0}, {1, 0, 0}}, {{100, 0}, {0, 0, 0}}, {{0, 100}, {0, 0, 1}}, {{0, -100}, {0, 1, 0}}};
        constexpr int triangles[] = {0, 1, 2, 2, 3, 0};
        painter.mesh(corners, triangles);
    }
};
