/*
 * Shows the order, patience and rewards of whoever sits at one seat. The bubble serves one
 * customer after another, so open clears what the last one left before it fills the slots. A slot
 * shows or hides through its plate's node, and showSlots, retire and the count of slots left all
 * rely on that. The entrance runs on unscaled time, so it plays even while a dialog has stopped
 * the game.
 */
#include "level/order_bubble.hpp"

#include <algorithm>

#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "kitchen/recipe_book.hpp"
#include "level/customer.hpp"
#include "level/dish_picture.hpp"
#include "level/level_controller.hpp"

namespace {

constexpr float calmAbove = 0.75f, warnBelow = 0.35f, pulseBelow = 0.25f;
constexpr Color calm = Color::bytes(127, 245, 69), uneasy = Color::bytes(245, 142, 0), angry = Color::bytes(178, 9, 9);
constexpr float popSeconds = 0.55f;
constexpr float pulseSeconds = 0.35f;
constexpr float warningAlpha = 0.6f;

}  // namespace

void OrderBubble::open(roleLogic& customer, const std::vector<int>& dishes) {
    customer_ = customer;
    heart->node().hide();
    combo->node().hide();
    warning->hide().image().color.a = warningAlpha;
    showPatience(1, 1);

    node().show().setScale(0);
    body->show().image().color.a = 0;
    tween::scale(node(), 1, popSeconds).ease(Ease::OutBack).unscaled();
    tween::fade(*body, 1, popSeconds).unscaled();

    showSlots(int(dishes.size()));
    // At most three dishes fit; a fourth makes at() throw.
    for (std::size_t k = 0; k < dishes.size(); ++k) showDish(slots.at(k), dishes[k]);
}

void OrderBubble::showDish(Slot& slot, int dish) {
    const auto picture =
        DishPicture::of(canting::instance->m_cantingType, foodManager::instance->m_AllFood.at(dish).needFood);
    // The smaller ratio makes the whole dish fit without distortion. A 200 by 100 picture in a
    // room of 100 by 80 gives 0.5 and 0.8, so it is drawn at 0.5 and the marks are scaled by 2 to
    // make up for it. Neither side of the picture may be 0.
    const float fit = std::min(dishRoom.x / picture.size.x, dishRoom.y / picture.size.y);
    slot.plate->setSprite(picture.plate);
    slot.holder->setSprite(picture.vessel);
    slot.holder->node().setSize(picture.size).setScale(fit);
    for (std::size_t j = 0; j < slot.layers.size(); ++j) {
        // All layers are written, since those past the end of this recipe may still show an
        // earlier dish.
        slot.layers[j]->setSprite(j < picture.layers.size() ? picture.layers[j] : "");
    }
    // The marks keep their size whatever the dish is scaled to.
    slot.tick->node().hide().setScale(1 / fit);
    slot.questionMark->hide().setScale(1 / fit);
    tween::shakeScale(slot.plate->node(), 0.6f, {.strength = {0.5f, 0.5f, 0.1f}}).unscaled();
}

bool OrderBubble::belongsTo(const roleLogic& customer) const {
    return customer_ == &customer;
}

Node& OrderBubble::holder(int slot) const {
    return slots.at(slot).holder->node();
}

void OrderBubble::showSlots(int count) {
    for (int k = 0; k < slotCount; ++k) slots[k].plate->node().setActive(k < count);
}

void OrderBubble::retire(int slot) {
    // Slots keep their index when others are hidden, so callers can go on using the same numbers.
    const auto shown = std::ranges::count_if(slots, [](const Slot& s) { return s.plate->node().active(); });
    if (shown > 1) slots.at(slot).plate->node().hide();
}

void OrderBubble::tick(int slot) {
    slots.at(slot).tick->node().show();
    slots.at(slot).tick->play("gou", false);
    Node& dish = holder(slot);
    // The dish rests at its fitted scale, not at 1, so the bump must return to the value read
    // here.
    const float rest = dish.scale().x;
    tween::scale(dish, rest + 0.2f, 0.15f).then(dish, [&dish, rest] { tween::scale(dish, rest, 0.25f); });
}

void OrderBubble::coverDishes(bool covered) {
    for (Slot& slot : slots) slot.questionMark->setActive(covered);
}

void OrderBubble::showPatience(float share, float ratio) {
    patienceBar->setValue(share);
    Color& fill = patienceBar->fill->color;
    if (ratio > calmAbove) fill = calm;
    // A ratio of 0.5 is uneasy. At exactly 0.75 or 0.35 no case applies and the colour stays as it
    // was.
    if (ratio > warnBelow && ratio < calmAbove) fill = uneasy;
    if (ratio < warnBelow) fill = angry;

    warning->setActive(ratio < warnBelow);
    // Lets a running beat or fade finish; starting it afresh on each call would hold it at its
    // beginning.
    if (!warning->active() || tween::running(*warning)) return;
    if (ratio < pulseBelow) {
        playAnim();
    } else if (warning->image().color.a > 0) {
        tween::fade(*warning, 0, pulseSeconds);
    }
}

/// One beat of the red warning.
void OrderBubble::playAnim() {
    warning->setScale(1).image().color.a = 0;
    tween::scale(*warning, Vec3(1.04f, 1.02f, 1), pulseSeconds).loop(2, true);
    tween::fade(*warning, warningAlpha, pulseSeconds).loop(2, true);
}

void OrderBubble::showHeart() {
    heart->node().show();
    heart->restart();
}

void OrderBubble::showCombo(int position, int coins) {
    combo->node().show();
    // The animations are numbered from 1, so the third serve of a chain plays "1" and the fifth
    // "3".
    combo->play(std::to_string(position - 2), false);
    comboText->setText("+" + std::to_string(coins));
    Node& text = comboText->node().setScale(0);
    // An earlier combo may still be growing this same text, and two tweens would compete for its
    // scale.
    tween::kill(text);
    tween::scale(text, 1, 1.5f).ease(Ease::OutQuart).then(*this, [this] { combo->node().hide(); });
}
