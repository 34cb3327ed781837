#pragma once

#include <string>
#include <string_view>

#include "engine/component.hpp"

/// A sound that belongs to a node. It stops when the node is hidden or the source is disabled.
class AudioSource : public Component {
public:
    /// A full resource name, such as "audio/music_map".
    std::string clip;
    bool loop = false;
    /// Streamed and looped; only one piece of music plays at a time.
    bool isMusic = false;
    bool playOnEnable = true;

    void play();
    void stop();
    /// Started and not stopped since.
    bool playing() const { return playing_; }
    /// Plays another sound to its end, over whatever is sounding.
    void playOneShot(std::string_view sound) const;
    float volume() const { return volume_; }
    void setVolume(float volume);

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    float volume_ = 1;
    int voice_ = 0;
    bool playing_ = false;
};
