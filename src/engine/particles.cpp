/*
 * Spawns particles, ages and moves them once a frame, and draws them with a fade in and out.
 * play() and stop() walk the node tree and switch the emitters they find through setPlaying(),
 * which onEnable() also uses. onFrame() turns the rate into whole particles and carries the
 * fraction over, and both it and setPlaying() create particles through emit(). Random values come
 * from the engine's cosmetic generator.
 */
#include "engine/particles.hpp"

#include "engine/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/render/painter.hpp"

namespace {

float pick(Vec2 range) {
    return engine().cosmetic.real(range.x, range.y);
}

template <class T>
T pick(const std::vector<T>& choices) {
    // range() leaves out its upper bound, so the size itself is a valid limit.
    return choices.empty() ? T{} : choices[engine().cosmetic.range(0, int(choices.size()))];
}

template <class Fn>
void forEachEmitter(const Node& node, Fn fn) {
    if (auto* emitter = node.tryGet<Particles>()) fn(*emitter);
    for (const auto& child : node.childList()) forEachEmitter(*child, fn);
}

}  // namespace

Particles::Particles(ParticleStyle style) : style_(std::move(style)) {
    for (const std::string& name : style_.sprites) sprites_.push_back(catalogue().sprite(name));
}

void Particles::play() {
    forEachEmitter(node(), [](Particles& emitter) { emitter.setPlaying(true); });
}

void Particles::stop() {
    forEachEmitter(node(), [](Particles& emitter) { emitter.setPlaying(false); });
}

void Particles::onEnable() {
    if (style_.playOnEnable) setPlaying(true);
}

void Particles::setPlaying(bool playing) {
    // Asking a steady emitter to play again, as rules do on every frame, must not repeat its burst.
    if (playing && (!playing_ || style_.rate == 0 || particles_.empty())) emit(style_.burst);
    playing_ = playing;
}

void Particles::emit(int count) {
    const Rect area = node().rect();
    for (int i = 0; i < count; ++i) {
        particles_.push_back(
            {.sprite = pick(sprites_),
             .color = pick(style_.colors),
             .position = {pick(Vec2(area.min.x, area.max.x)), pick(Vec2(area.min.y, area.max.y))},
             .velocity = Affine::of({0, 0}, pick(style_.angleRange), {1, 1}).x * pick(style_.speedRange),
             .scale = pick(style_.scaleRange),
             .spin = pick(style_.spinRange),
             .life = pick(style_.lifeRange),
             .age = 0});
    }
}

void Particles::onFrame() {
    const float time = style_.unscaled ? engine().unscaledFrameTime() : frameTime();
    for (Particle& particle : particles_) {
        particle.age += time;
        particle.velocity += style_.gravity * time;
        particle.position += particle.velocity * time;
    }
    // Expired particles go before draw() divides age by life, and new ones are added afterwards,
    // so they start unmoved and at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (playing_) owed_ += style_.rate * time;
    // At a rate of 30 and a frame of 0.05 s, 1.5 is owed: one particle goes out and 0.5 stays. A
    // fraction left at stop() waits for the next play.
    emit(int(owed_));
    owed_ -= int(owed_);
}

void Particles::draw(const Painter& painter) {
    for (const Particle& particle : particles_) {
        if (!particle.sprite) continue;
        const float age = particle.age / particle.life;
        // Fades in over the first tenth of the life and out over the last third: alpha is 0.5 at
        // age 0.05 and 0.3 at age 0.9.
        const float alpha = clamp01(age * 10) * clamp01((1 - age) * 3);
        const Vec2 scale(particle.scale * mix(1.f, style_.endScale, age));
        painter.sprite(*particle.sprite, Affine::of(particle.position, particle.spin * particle.age, scale),
                       particle.color * color.withAlpha(color.a * alpha));
    }
}
