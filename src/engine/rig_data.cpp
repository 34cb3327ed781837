/*
 * Parses a rig's JSON into numbered bones, slots, clips and skins, and evaluates the keyed tracks
 * inside the clips. read() depends on its order: bones, then the slots that name them, then clips
 * that name both. Skins come last because slots and clips hand out attachment numbers as they are
 * read, and a skin's sprite list needs the final count. Absent optional parts read as empty, while
 * an unknown bone, slot or ease name throws.
 */
#include "engine/rig_data.hpp"

#include <nlohmann/json.hpp>

#include "engine/catalogue.hpp"

float RigTrack::at(float time, float whenEmpty) const {
    if (keys.empty()) return whenEmpty;
    // Keys must be sorted by time. The first strictly later key is found, so a time equal to a
    // key's gives that key's value, and the division below never meets two equal times.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key, an eased key's value already holds, while a stepped one takes effect
    // only at its time.
    if (next == keys.begin()) return next->ease ? next->value : whenEmpty;
    const Key& last = *std::prev(next);
    // The ease belongs to the key being approached; without one, the last value holds until then.
    if (next == keys.end() || !next->ease) return last.value;
    // Linear keys of 10 at 1 s and 20 at 3 s give 15 at 2 s.
    return mix(last.value, next->value, eased(*next->ease, (time - last.time) / (next->time - last.time)));
}

namespace {

using Json = nlohmann::json;

const Json& member(const Json& object, const std::string& name) {
    // Static, so that the returned reference outlives the call.
    static const Json none = Json::object();
    return object.contains(name) ? object[name] : none;
}

RigPose readPose(const Json& json) {
    return {{json.value("x", 0.f), json.value("y", 0.f)},
            json.value("rotation", 0.f),
            Vec2(json.value("scaleX", 1.f), json.value("scaleY", 1.f)) * json.value("scale", 1.f)};
}

RigTrack readTrack(const Json& owner, const std::string& name) {
    static const std::map<std::string, std::optional<Ease>> eases{{"smooth", Ease::InOutSine}, {"linear", Ease::Linear},
                                                                  {"in", Ease::InQuad},        {"out", Ease::OutQuad},
                                                                  {"back", Ease::OutBack},     {"step", std::nullopt}};
    RigTrack track;
    for (const Json& key : member(owner, name)) {
        // A key is a time, a value and, if wanted, the name of an ease.
        track.keys.push_back({key.at(0), key.at(1), eases.at(key.size() > 2 ? key[2].get<std::string>() : "smooth")});
    }
    return track;
}

/// Turns the names of one file into numbers.
class RigReader {
public:
    RigReader(const Json& file, const Catalogue& catalogue) : file_(file), catalogue_(catalogue) {}

    RigData read() {
        for (const Json& bone : file_.at("bones")) readBone(bone);
        for (const Json& slot : member(file_, "slots")) readSlot(slot);
        const Json& clips = member(file_, "clips");
        for (const auto& [name, clip] : clips.items()) {
            // A clip given as a string takes the definition of the clip it names.
            rig_.clips[name] = readClip(clip.is_string() ? clips.at(clip.get<std::string>()) : clip);
        }
        // Made even when the file lists no skins, as Rig::setSkin() falls back to it.
        rig_.skins["default"] = readSkin("default");
        for (const auto& skin : member(file_, "skins").items()) rig_.skins[skin.key()] = readSkin(skin.key());
        return std::move(rig_);
    }

private:
    int attachment(const std::string& name) {
        // The size is taken before the insertion, so new names get 0, 1, 2 and so on, and a known
        // name keeps its number.
        return attachments_.try_emplace(name, attachments_.size()).first->second;
    }

    void readBone(const Json& bone) {
        // The parent must have been read already or at() throws, which guarantees the order that
        // Rig::draw() relies on.
        rig_.bones.push_back({bone.contains("parent") ? bones_.at(bone["parent"]) : -1, readPose(bone)});
        bones_[bone.at("name")] = int(rig_.bones.size()) - 1;
    }

    void readSlot(const Json& slot) {
        slots_[slot.at("name")] = int(rig_.slots.size());
        rig_.slots.push_back({slot.contains("bone") ? bones_.at(slot["bone"]) : 0,
                              attachment(slot.value("attachment", "")), readPose(slot).transform(),
                              slot.value("alpha", 1.f)});
    }

    RigClip readClip(const Json& json) {
        RigClip clip{json.value("duration", 0.f)};
        for (const auto& [name, t] : member(json, "bones").items()) {
            clip.bones.push_back({bones_.at(name), readTrack(t, "x"), readTrack(t, "y"), readTrack(t, "rotation"),
                                  readTrack(t, "scale"), readTrack(t, "scaleX"), readTrack(t, "scaleY")});
        }
        for (const auto& [name, tracks] : member(json, "slots").items()) {
            RigTrack changes;
            for (const Json& key : member(tracks, "attachment"))
                changes.keys.push_back({key.at(0), float(attachment(key.at(1)))});
            clip.slots.push_back({slots_.at(name), changes, readTrack(tracks, "alpha")});
        }
        return clip;
    }

    RigSkin readSkin(const std::string& name) const {
        const Json& own = member(member(file_, "skins"), name);
        const Json& shared = member(member(file_, "skins"), "default");
        RigSkin skin{std::vector<const Sprite*>(attachments_.size())};
        for (const auto& [key, number] : attachments_) {
            // The skin's own entry wins, then the default skin's; a key with a slash can stand for
            // a sprite name itself.
            const std::string direct = key.find('/') == key.npos ? "" : key;
            skin.sprites[number] = catalogue_.sprite(own.value(key, shared.value(key, direct)));
        }
        return skin;
    }

    const Json& file_;
    const Catalogue& catalogue_;
    RigData rig_;
    std::map<std::string, int> bones_, slots_, attachments_;
};

}  // namespace

RigData RigData::parse(const std::string& json, const Catalogue& catalogue) {
    return RigReader(Json::parse(json), catalogue).read();
}
