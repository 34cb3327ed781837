/*
 * Plays clips on a rig of bones and slots and draws the outcome as sprites. play() and queue()
 * look names up through prepare(), and switchTo() makes a clip current; advance() moves its time,
 * starts queued clips and raises `completed`. draw() leaves playback untouched: it poses the
 * bones, blends from the previous clip for a moment, chains children to parents and paints the
 * slots in order. Without rig data, clips stay null and nothing is drawn.
 */
#include "engine/rig.hpp"

#include <cmath>

#include "engine/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/render/painter.hpp"
#include "engine/rig_data.hpp"

namespace {

/// Seconds over which the bones pass from one looping clip to the next.
constexpr float blendTime = 0.12f;

// Tracks hold changes to the rest pose: positions and angles add, scales multiply, and an empty
// track yields 0 or 1, which alters nothing.
void poseBones(const RigData& rig, const RigClip* clip, float time, std::vector<RigPose>& poses) {
    poses.clear();
    for (const RigData::Bone& bone : rig.bones) poses.push_back(bone.rest);
    if (!clip) return;
    for (const RigClip::BoneTracks& tracks : clip->bones) {
        RigPose& pose = poses[tracks.bone];
        pose.position += Vec2(tracks.x.at(time, 0), tracks.y.at(time, 0));
        pose.rotation += tracks.rotation.at(time, 0);
        pose.scale *= Vec2(tracks.scaleX.at(time, 1), tracks.scaleY.at(time, 1)) * tracks.scale.at(time, 1);
    }
}

// Unlike bone tracks, these replace the slot's value; an empty track hands the original back.
void poseSlots(const RigData& rig, const RigClip* clip, float time, std::vector<RigData::Slot>& slots) {
    slots = rig.slots;
    if (!clip) return;
    for (const RigClip::SlotTracks& tracks : clip->slots) {
        RigData::Slot& slot = slots[tracks.slot];
        slot.attachment = int(tracks.attachment.at(time, float(slot.attachment)));
        slot.alpha = tracks.alpha.at(time, slot.alpha);
    }
}

RigPose blend(const RigPose& from, const RigPose& to, float t) {
    // The remainder turns the shorter way: from 350 to 10 degrees the difference of -340 becomes
    // 20, so halfway is 360.
    return {mix(from.position, to.position, t), from.rotation + std::remainder(to.rotation - from.rotation, 360.f) * t,
            mix(from.scale, to.scale, t)};
}

}  // namespace

void Rig::setRig(std::string_view rig) {
    rigName_ = rig;
    data_ = catalogue().rig(rig);
    // Playbacks point into the former rig's data, so they are dropped, and the rest pose shows
    // until a clip is played.
    current_ = previous_ = {};
    queue_.clear();
    setSkin("default");
}

void Rig::setSkin(std::string_view skin) {
    skinName_ = skin.empty() ? "default" : skin;
    if (!data_) return;
    auto found = data_->skins.find(skinName_);
    if (found == data_->skins.end()) {
        engine().reportError("unknown skin " + skinName_ + " of rig " + rigName_);
        found = data_->skins.find("default");
    }
    skin_ = &found->second;
}

bool Rig::hasClip(std::string_view clip) const {
    return data_ && data_->clips.contains(clip);
}

Rig::Playback Rig::prepare(std::string_view clip, bool loop) const {
    Playback playback{.name = std::string(clip), .loop = loop};
    if (hasClip(clip)) {
        playback.clip = &data_->clips.find(clip)->second;
    } else if (data_ && !clip.empty()) {
        engine().reportError("unknown clip " + playback.name + " of rig " + rigName_);
    }
    return playback;
}

void Rig::switchTo(Playback next) {
    // Two clips that both do not loop cut straight over. The outgoing clip keeps its time but no
    // longer advances, so the blend starts from a frozen pose.
    const bool blends = current_.clip != next.clip && (current_.loop || next.loop);
    previous_ = blends ? current_ : Playback{};
    current_ = std::move(next);
    sinceSwitch_ = 0;
    finished_ = false;
}

void Rig::play(std::string_view clip, bool loop) {
    queue_.clear();
    switchTo(prepare(clip, loop));
}

void Rig::keepPlaying(std::string_view clip, bool loop) {
    // Names are compared, so a finished clip holds its last pose instead of starting again.
    if (current_.name != clip) play(clip, loop);
}

void Rig::queue(std::string_view clip, bool loop) {
    // With nothing running, no end would ever come to start the queue.
    if (!current_.clip || finished_) return play(clip, loop);
    queue_.push_back(prepare(clip, loop));
}

void Rig::restart() {
    play(startingClip, startingLoop);
    previous_ = {};
}

void Rig::onCreate() {
    // A clip chosen before creation is kept.
    if (current_.name.empty()) restart();
}

void Rig::advance(float scaledTime, float unscaledTime) {
    // Counted in unscaled time and before the early return, so a blend completes even when the
    // game is slowed or the clip has finished.
    sinceSwitch_ += unscaledTime;
    if (!current_.clip || finished_) return;
    const float duration = current_.clip->duration;
    current_.time += (unscaled ? unscaledTime : scaledTime) * speed;
    if (current_.time < duration) return;

    // Copied, as switchTo() replaces the current playback before the name is reported.
    const std::string ended = current_.name;
    finished_ = !current_.loop || duration <= 0;
    // A loop keeps its excess: 1.3 s into a clip of 1 s goes on at 0.3 s.
    current_.time = finished_ ? duration : std::fmod(current_.time, duration);
    if (!queue_.empty()) {
        switchTo(queue_.front());
        queue_.erase(queue_.begin());
    }
    // Raised last, so that a handler calling play() is not overruled by the queue.
    completed(ended);
}

void Rig::draw(const Painter& painter) {
    if (!data_) return;
    // Scratch space, kept between calls so that drawing does not allocate.
    static std::vector<RigPose> poses, earlier;
    static std::vector<Affine> places;
    static std::vector<RigData::Slot> slots;

    poseBones(*data_, current_.clip, current_.time, poses);
    if (previous_.clip && sinceSwitch_ < blendTime) {
        poseBones(*data_, previous_.clip, previous_.time, earlier);
        // At 0.03 s after the switch, the new clip has a quarter of the weight.
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = blend(earlier[i], poses[i], sinceSwitch_ / blendTime);
    }
    places.clear();
    // Parents must come before their children, since their places are read in this same pass.
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const int parent = data_->bones[i].parent;
        places.push_back(parent < 0 ? poses[i].transform() : places[parent] * poses[i].transform());
    }
    poseSlots(*data_, current_.clip, current_.time, slots);
    for (const RigData::Slot& slot : slots) {
        const Sprite* sprite = skin_->sprites[slot.attachment];
        if (!sprite || slot.alpha <= 0) continue;
        const Affine place = places[slot.bone] * slot.place;
        const Color tint = color.withAlpha(color.a * slot.alpha);
        smoothed ? painter.smoothSprite(*sprite, place, tint) : painter.sprite(*sprite, place, tint);
    }
}
