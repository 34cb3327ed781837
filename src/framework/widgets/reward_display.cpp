/*
 * Fills in a screen's reward and progress widgets, and celebrates with an effect that destroys
 * itself after burstSeconds and a jingle scheduled through the screen.
 */
#include "framework/widgets/reward_display.hpp"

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

std::string progressText(int progress, int goal) {
    return fmt::format("{}/{}", progress, goal);
}

void showProgress(Node& bar, Node& text, int progress, int goal) {
    // The comparison caps the bar and also keeps a goal of 0 out of the division. 12 of 27 fills
    // 0.44; 30 of 27 fills 1, though the text still reads "30/27".
    bar.get<Slider>().setValue(progress >= goal ? 1 : float(progress) / float(goal));
    text.label().setText(progressText(progress, goal));
}

void playJingle() {
    playSound("au_Gold2");
}

void showBurst(const Template& effect, Node& parent) {
    instantiate(effect, parent).setPosition(Vec3(0)).setScale(1).destroy(burstSeconds);
}

void celebrate(Component& screen, const Template& effect, Node& parent) {
    showBurst(effect, parent);
    screen.after(0.3f, playJingle);
}
