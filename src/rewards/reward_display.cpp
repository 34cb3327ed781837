/*
 * Small helpers that fill in reward icons, amounts and progress bars, and play the effects of a
 * payout.
 */
#include "rewards/reward_display.hpp"

#include <fmt/format.h>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "framework/data/constants.hpp"
#include "framework/services/audio_manager.hpp"

void showReward(Node& icon, Node& amountText, int kind, int amount) {
    icon.image().setSprite(qzt::Globle::getIconPathByItemType(kind));
    amountText.label().setNumber(amount);
}

void showProgress(Node& bar, Node& text, int progress, int goal) {
    // `goal` must not be 0. Progress 3 of 4 sets the bar to 0.75.
    bar.get<Slider>().setValue(float(progress) / float(goal));
    text.label().setText(fmt::format("{}/{}", progress, goal));
}

void showBurst(const Template& effect, Node& parent) {
    constexpr float lifetime = 2.5f;
    // The effect removes itself, so callers keep no handle to it.
    instantiate(effect, parent).setPosition(Vec3(0)).setScale(1).destroy(lifetime);
}

void celebrate(Component& screen, const Template& effect, Node& parent) {
    showBurst(effect, parent);
    // Timed by the screen, not by `parent`, which only holds the effect.
    screen.after(0.3f, [] { playSound("au_Gold2"); });
}
