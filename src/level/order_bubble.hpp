#pragma once

#include <array>
#include <vector>

#include "engine/node.hpp"
#include "framework/data/enums.hpp"

class Slider;
class roleLogic;

/// The order over a seat: up to three dishes and the patience of whoever sits there.
class OrderBubble : public Component {
public:
    static constexpr int slotCount = 3;
    static constexpr int layerCount = 5;

    /// The place of one dish. Its own picture is the plate, under a holder with a layer for each ingredient.
    struct Slot {
        Ref<Image> plate, holder;
        std::array<Ref<Image>, layerCount> layers;
        Ref<Rig> tick;
        Ref<Node> questionMark;
    };

    // Set by the scene.
    int seat = 0;
    lookType facing = LOOKTYPE_LEFT;  // of the customer at this seat
    Vec2 dishRoom{0, 0};              // what a dish is scaled to fit
    Ref<Node> body;
    std::array<Slot, slotCount> slots;
    Ref<Slider> patienceBar;
    Ref<Node> warning;
    Ref<Node> like;
    Ref<Rig> heart;
    Ref<Rig> combo;
    Ref<Label> comboText;

    /// Pops up with a customer's order.
    void open(roleLogic& customer, const std::vector<int>& dishes);
    /// Calls that a customer delayed may come when the next one has ordered; they must ask this first.
    bool belongsTo(const roleLogic& customer) const;

    Node& holder(int slot) const;
    /// Shows the first `count` slots and no others.
    void showSlots(int count);
    /// Hides a slot, unless it is the only one left.
    void retire(int slot);
    /// Marks a slot whose dish has just landed.
    void tick(int slot);
    void coverDishes(bool covered);

    /// `share` fills the bar; `ratio`, taken against the customer's own patience, colours it.
    void showPatience(float share, float ratio);
    void showHeart();
    /// Celebrates the third, fourth or fifth serve of a chain.
    void showCombo(int position, int coins);

private:
    void showDish(Slot& slot, int dish);
    void playAnim();

    Ref<roleLogic> customer_;
};
