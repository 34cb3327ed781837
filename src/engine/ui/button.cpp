#include "engine/ui/button.hpp"

void Button::onPress(const Touch&) {
    held_ = interactable;
    if (held_) pressed();
}

void Button::onRelease(const Touch&) {
    if (std::exchange(held_, false)) released();
}

void Button::onTap(const Touch&) {
    if (interactable) tapped();
}
