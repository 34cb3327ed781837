#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.hpp"

struct RigData;
struct RigClip;
struct RigSkin;

/// A cut-out character or effect, drawn with its root bone at the node's pivot.
/// Unknown rig, clip and skin names are reported like any unknown resource.
class Rig : public Graphic {
public:
    Rig() = default;
    explicit Rig(std::string_view rig) { setRig(rig); }

    /// What plays from creation and after restart(); empty for the rest pose.
    std::string startingClip;
    bool startingLoop = true;
    float speed = 1;
    bool unscaled = false;
    /// For a figure shown at a small share of its size, whose thin outlines would otherwise break up.
    bool smoothed = false;
    /// Raised with the clip's name each time a clip or one round of a loop ends.
    Event<std::string> completed;

    void setRig(std::string_view rig);
    const std::string& rigName() const { return rigName_; }
    void setSkin(std::string_view skin);
    const std::string& skin() const { return skinName_; }

    /// Starts a clip from its beginning and empties the queue. One that does not loop holds its last pose.
    void play(std::string_view clip, bool loop);
    /// The same, unless that clip is the current one.
    void keepPlaying(std::string_view clip, bool loop);
    /// Plays a clip once the current one, or its current round, has ended.
    void queue(std::string_view clip, bool loop);
    /// Goes back to the starting clip.
    void restart();
    const std::string& clip() const { return current_.name; }
    bool hasClip(std::string_view clip) const;
    bool finished() const { return finished_; }

    void onCreate() override;
    /// The engine calls it on each frame in which the rig is shown.
    void advance(float scaledTime, float unscaledTime);
    void draw(const Painter& painter) override;

private:
    struct Playback {
        std::string name;
        const RigClip* clip = nullptr;
        bool loop = false;
        float time = 0;
    };
    Playback prepare(std::string_view clip, bool loop) const;
    void switchTo(Playback next);

    std::string rigName_;
    std::string skinName_;
    const RigData* data_ = nullptr;
    const RigSkin* skin_ = nullptr;
    Playback current_;
    Playback previous_;  ///< Faded out over the first moments of the current clip.
    float sinceSwitch_ = 0;
    std::vector<Playback> queue_;
    bool finished_ = false;
};
