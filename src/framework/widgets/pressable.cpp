/*
 * Swells the node to swell_ on a press, with an optional sound, and returns it to 1.
 */
#include "framework/widgets/pressable.hpp"

#include "framework/services/audio_manager.hpp"
#include "framework/widgets/tap_feedback.hpp"

void Pressable::clickDown() {
    if (sound_) playSound(sound_);
    GlobeMethod::ClickDown(node(), seconds, swell_, swell_);
}

void Pressable::clickUp() {
    GlobeMethod::ClickUp(node(), seconds, swell_, 1);
}
