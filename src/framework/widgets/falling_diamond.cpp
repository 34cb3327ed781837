/*
 * Gives a diamond a new random fall, spin, size and angle whenever it is enabled, which resets one
 * that comes back from the pool, and recycles it when it enters the bottom trigger.
 */
#include "framework/widgets/falling_diamond.hpp"

#include "engine/engine.hpp"
#include "engine/physics.hpp"
#include "engine/ui/image.hpp"
#include "framework/services/object_pool.hpp"

void rmbEft::onEnable() {
    Random& random = engine().cosmetic;
    const float gravity = random.real(1, 10);
    node().get<FallingBody>().gravityScale = gravity;
    // Faster falls spin faster: gravity 2 turns 180 degrees a second, in either direction.
    m_rotateSpeed = gravity * (random.chance(0.5f) ? 90.f : -90.f);
    node().setScale(random.real(0.3f, 0.8f));
    m_rotation = {0, 0, random.real(1, 90)};
    node().setRotation(m_rotation);
    node().image().color = Color();
}

void rmbEft::onFrame() {
    m_rotation.z += m_rotateSpeed * frameTime();
    node().setRotation(m_rotation);
}

void RmbEftBottom::onCreate() {
    node().getOrAdd<Trigger>().entered.add(*this, &RmbEftBottom::collect);
}

void RmbEftBottom::collect(Node& object) {
    if (object.tag == rmbEft::tag) GameobjectPool::getIntance().recleObject(rmbEft::poolName, object);
}
