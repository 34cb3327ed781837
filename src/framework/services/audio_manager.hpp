#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.hpp"

class AudioSource;

/// The sound player of a scene: its music, and effects that are kept from piling up.
class audioManager : public Component {
public:
    static inline Ref<audioManager> instance;

    /// Adds a sound player on a node of its own. `music` is a name below "audio/", or empty for none.
    static audioManager& addTo(Node& parent, std::string_view music);

    audioManager() { instance = this; }

    Ref<AudioSource> m_audio;
    /// Every effect is throttled. A restaurant turns this off, and its effects play at once until `isStageOver`.
    bool isNeedDeltaClip = true;
    std::function<bool()> isStageOver = [] { return false; };
    bool isplayClip = true;  // one throttled effect may play

    /// Plays the effect "audio/" + name, unless it is throttled or effects are off.
    void playClip(std::string_view name);
    /// Starts or stops the music to match the player's switch.
    void playBgMusic();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    float m_timer = 0;
};

/// Plays an effect on the scene's sound player, if it has one.
void playSound(std::string_view name);

inline void playClick() {
    playSound("au_Click");
}
