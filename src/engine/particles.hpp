#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"

struct Sprite;

/// What an emitter throws out. Each Vec2 named as a range holds the lowest and the highest value.
struct ParticleStyle {
    std::vector<std::string> sprites;
    std::vector<Color> colors;  ///< One is picked for each particle; white without any.
    float rate = 0;             ///< Particles a second while playing.
    int burst = 0;              ///< Particles at the start of each play.
    Vec2 lifeRange{0.8f, 1.2f};
    Vec2 speedRange{40, 80};
    Vec2 angleRange{0, 360};  ///< Degrees anticlockwise from the right.
    Vec2 scaleRange{1, 1};
    Vec2 spinRange{0, 0};
    float endScale = 1;  ///< Share of its first size that a particle ends with.
    Vec2 gravity{0, 0};
    bool unscaled = false;
    bool playOnEnable = true;
};

/// Emits sprites from anywhere in its node's rectangle; they fade as they age.
class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style);

    /// Both also act on the emitters below this node. Particles already out live on.
    void play();
    void stop();
    bool playing() const { return playing_; }
    int count() const { return int(particles_.size()); }

    void onEnable() override;
    void onDisable() override { particles_.clear(); }
    void onFrame() override;
    void draw(const Painter& painter) override;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position, velocity;
        float scale, spin, life, age;
    };
    void setPlaying(bool playing);
    void emit(int count);

    ParticleStyle style_;
    std::vector<const Sprite*> sprites_;
    std::vector<Particle> particles_;
    float owed_ = 0;
    bool playing_ = false;
};
