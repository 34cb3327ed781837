/*
 * Checks rigs, which are JSON files, and stores those that pass in the catalogue. A checker goes
 * from bones to slots, skins and clips, collecting the names that each part defines and looking up
 * those it refers to. The first mistake throws before anything of that rig is stored, and is
 * reported against its file.
 */
#include <set>

#include "catalogue.hpp"
#include "steps.hpp"

namespace bake {
namespace {

using nlohmann::json;
using Names = std::set<std::string>;

const Names boneTracks = {"x", "y", "rotation", "scale", "scaleX", "scaleY"};
const Names slotTracks = {"attachment", "alpha"};
const Names eases = {"smooth", "linear", "in", "out", "back", "step"};

/// The member of that name, or an empty one.
const json& member(const json& object, const char* name) {
    // A null value iterates as an empty list, so callers can loop over a missing member. The test
    // comes first because a const json object must not be indexed with a key it lacks.
    static const json none;
    return object.contains(name) ? object[name] : none;
}

void require(const Names& known, const std::string& name, const std::string& kind) {
    if (!known.contains(name)) throw std::runtime_error("unknown " + kind + " \"" + name + "\"");
}

void declare(Names& known, const std::string& name) {
    if (!known.insert(name).second) throw std::runtime_error("\"" + name + "\" is defined twice");
}

/// Makes sure that everything a rig names exists and that its keys are in order.
class RigChecker {
public:
    explicit RigChecker(const Catalogue& catalogue) : catalogue_(catalogue) {}

    void check(const json& rig) {
        for (const json& bone : member(rig, "bones")) {
            // The parent is looked up before the bone itself is declared, so parents must stand
            // earlier in the list and no bone can be its own parent.
            if (bone.contains("parent")) require(bones_, bone["parent"], "parent");
            declare(bones_, bone.at("name"));
        }
        for (const json& slot : member(rig, "slots")) {
            if (slot.contains("bone")) require(bones_, slot["bone"], "bone");
            declare(slots_, slot.at("name"));
        }
        for (const json& skin : member(rig, "skins")) checkSkin(skin);
        // Waits until every skin is read, since any of them may define the attachment.
        for (const json& slot : member(rig, "slots")) checkAttachment(slot.value("attachment", ""));
        for (const json& clip : member(rig, "clips")) checkClip(clip, rig["clips"]);
    }

private:
    void checkSkin(const json& skin) {
        for (const auto& [attachment, sprite] : skin.items()) {
            // Several skins may supply the same attachment, so a repeated name is no error here.
            attachments_.insert(attachment);
            if (sprite != "") checkSprite(sprite);
        }
    }

    void checkSprite(const std::string& name) const {
        if (!catalogue_.hasPicture(name)) throw std::runtime_error("unknown sprite \"" + name + "\"");
    }

    void checkAttachment(const std::string& name) const {
        // A name that no skin defines must be a picture if it holds a slash; without one it is
        // accepted as it is.
        if (!attachments_.contains(name) && name.find('/') != name.npos) checkSprite(name);
    }

    void checkClip(const json& clip, const json& clips) const {
        // A clip given as a string stands for another clip of the same rig. It has no members, so
        // the track checks below find nothing to do.
        if (clip.is_string() && !clips.contains(clip.get<std::string>())) {
            throw std::runtime_error("unknown clip " + clip.dump());
        }
        checkTracks(member(clip, "bones"), bones_, boneTracks);
        checkTracks(member(clip, "slots"), slots_, slotTracks);
    }

    void checkTracks(const json& targets, const Names& knownTargets, const Names& knownTracks) const {
        for (const auto& [target, tracks] : targets.items()) {
            require(knownTargets, target, "bone or slot");
            for (const auto& [track, keys] : tracks.items()) {
                require(knownTracks, track, "track");
                checkKeys(keys, track == "attachment");
            }
        }
    }

    void checkKeys(const json& keys, bool ofAttachments) const {
        // Starting at 0 rules out negative times. Times of 0, 0.5 and 0.5 pass, as equal ones are
        // allowed, while 0.5 followed by 0.2 throws.
        double previous = 0;
        for (const json& key : keys) {
            const double time = key.at(0);
            if (time < previous) throw std::runtime_error("keys out of order: " + keys.dump());
            previous = time;
            if (ofAttachments) checkAttachment(key.at(1));
            if (!ofAttachments && !key.at(1).is_number()) throw std::runtime_error("not a number: " + key.dump());
            if (key.size() > 2) require(eases, key[2], "ease");
        }
    }

    const Catalogue& catalogue_;
    Names bones_, slots_, attachments_;
};

}  // namespace

void bakeRigs(const fs::path& folder, Catalogue& catalogue) {
    for (const fs::path& file : findFiles(folder, ".json")) {
        blaming(file, [&] {
            const json rig = json::parse(readFile(file));
            // A new checker for each rig keeps the names of one from satisfying another.
            RigChecker(catalogue).check(rig);
            const std::string name = resourceName(file, folder);
            catalogue.add("rigs", name, catalogue.store("rigs/" + name + ".json", rig.dump()), file);
        });
    }
}

}  // namespace bake
