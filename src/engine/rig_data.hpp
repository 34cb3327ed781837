#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ease.hpp"
#include "engine/math.hpp"

class Catalogue;
struct Sprite;

/// Where a bone sits on its parent, or a slot on its bone.
struct RigPose {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine transform() const { return Affine::of(position, rotation, scale); }
};

/// One number over time.
struct RigTrack {
    struct Key {
        float time, value;
        std::optional<Ease> ease;  ///< Of the stretch that ends here; none for a step.
    };
    std::vector<Key> keys;

    float at(float time, float whenEmpty) const;
};

struct RigClip {
    struct BoneTracks {
        int bone;
        RigTrack x, y, rotation, scale, scaleX, scaleY;
    };
    struct SlotTracks {
        int slot;
        RigTrack attachment;  ///< Steps through attachment numbers.
        RigTrack alpha;
    };
    float duration = 0;
    std::vector<BoneTracks> bones;
    std::vector<SlotTracks> slots;
};

/// The sprite, if any, for each attachment number.
struct RigSkin {
    std::vector<const Sprite*> sprites;
};

/// A rig file with every name resolved.
struct RigData {
    struct Bone {
        int parent;  ///< -1 for none.
        RigPose rest;
    };
    struct Slot {
        int bone;
        int attachment;
        Affine place;
        float alpha;
    };
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, RigSkin, std::less<>> skins;
    std::map<std::string, RigClip, std::less<>> clips;

    /// Throws when the text is not a rig.
    static RigData parse(const std::string& json, const Catalogue& catalogue);
};
