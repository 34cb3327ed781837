/*
 * Plays a burst as a single coroutine: icons appear at the start position, spread to random
 * targets, pause and fly to the counter. parentOfCurrency holds the icons and is also the playing
 * flag, so it is set before the routine starts and emptied when it ends.
 */
#include "framework/widgets/currency_burst.hpp"

#include "engine/engine.hpp"
#include "engine/routine.hpp"
#include "engine/ui/image.hpp"

void UICurrencyCollect::BoombToCollectCurrency(int count, Vec3 to) {
    if (isPlaying()) return;
    parentOfCurrency = node().addChild("parentOfCurrency").setWorldPosition(_startPos);
    // There are two sizes of burst, with nothing between: by default 999 gives 5 icons and 1000
    // gives 20.
    start(burst(count >= maxCurrency ? maxIcon : minIcon, to));
}

void UICurrencyCollect::StopAni() {
    if (!isPlaying()) return;
    stopRoutines();
    parentOfCurrency->destroyNow();
}

Routine UICurrencyCollect::burst(int iconCount, Vec3 to) {
    const std::vector<Vec3> scattered = makeIcons(iconCount);
    for (float t = 0; t < timeToBoom;) {
        // Time is added before the icons are placed, so the last step has a share of 1 or more;
        // placeIcons() clamps it and they land exactly on their targets.
        t += frameTime();
        placeIcons(iconPositions(), scattered, t / timeToBoom);
        co_await nextFrame();
    }
    co_await seconds(timeToStop);

    const std::vector<Vec3> rested = iconPositions(), counter(rested.size(), to);
    for (float t = 0; t < timeToCollect;) {
        t += frameTime();
        placeIcons(rested, counter, t / timeToCollect);
        co_await nextFrame();
    }
    std::exchange(parentOfCurrency, {})->destroy();
}

std::vector<Vec3> UICurrencyCollect::makeIcons(int count) {
    std::vector<Vec3> targets;
    for (int i = 0; i < count; ++i) {
        parentOfCurrency->addChild("icon").add<Image>(sprite).setNativeSize();
        targets.push_back(_startPos + Vec3(engine().cosmetic.insideUnitCircle() * range, 0));
    }
    return targets;
}

std::vector<Vec3> UICurrencyCollect::iconPositions() const {
    std::vector<Vec3> positions;
    for (const Node* icon : parentOfCurrency->children()) positions.push_back(icon->worldPosition());
    return positions;
}

void UICurrencyCollect::placeIcons(const std::vector<Vec3>& from, const std::vector<Vec3>& to, float share) {
    for (int i = 0; i < std::ssize(from); ++i) {
        parentOfCurrency->child(i).setWorldPosition(mix(from[i], to[i], clamp01(share)));
    }
}
