#pragma once

#include <string>

#include "engine/node.hpp"

/// Scatters coins or diamonds, lets them rest, and flies them to a counter. One burst runs at a time.
class UICurrencyCollect : public Component {
public:
    int minIcon = 5;
    int maxIcon = 20;
    int maxCurrency = 1000;  // from this amount on a burst has maxIcon icons
    float range = 80;        // radius of the scatter, in world units
    float timeToBoom = 0.4f;
    float timeToStop = 0.1f;
    float timeToCollect = 0.5f;
    std::string sprite;

    /// Where the icons appear, in the world: the node's own place when it starts.
    Vec3& startPos() { return _startPos; }
    bool isPlaying() const { return bool(parentOfCurrency); }
    /// `to` is a world position.
    void BoombToCollectCurrency(int count, Vec3 to);
    void StopAni();

    void onStart() override { _startPos = node().worldPosition(); }

private:
    Routine burst(int iconCount, Vec3 to);
    /// Returns where each icon is to scatter to.
    std::vector<Vec3> makeIcons(int count);
    std::vector<Vec3> iconPositions() const;
    void placeIcons(const std::vector<Vec3>& from, const std::vector<Vec3>& to, float share);

    Vec3 _startPos{0, 0, 0};
    Ref<Node> parentOfCurrency;  // holds the icons of the running burst
};
