#include "engine/ui/slider.hpp"
#include "level/order_bubble.hpp"
#include "scenes/level/parts.hpp"

namespace {

// In the space of a seat, whose origin is the tip of the bubble's tail.
constexpr float width = 130, margin = 10;
// The ceiling leaves a clear gap under the status bar and its pause button, and three rows still stand on the counter.
constexpr float tailLength = 14, usualBottom = -36, ceiling = 134;

/// How the dishes of an order are stacked.
struct Stacking {
    Vec2 dishRoom;
    float rowHeight;
    float stagger;  ///< How far the dishes stand to the left and the right by turns.
    float padding;  ///< What the bubble is taller than its rows.
    Vec2 tickAt;
};
const Stacking plates{{94, 63}, 58, 0, 2 * margin, {26, -14}};
/// Sundaes are tall and told by their tops, so each reaches up beside the foot of the one above.
const Stacking sundaes{{94, 82}, 54, 17, 33, {0, -20}};

/// Keeps a bubble as tall as the dishes in it. It grows upwards until it meets the status bar.
class FitToDishes : public Component {
public:
    explicit FitToDishes(const Stacking& stacking) : stacking_(stacking) {}

    void onLayout() override {
        const auto& bubble = node().get<OrderBubble>();
        const auto rows = std::ranges::count_if(bubble.slots, [](const auto& s) { return s.plate->node().active(); });
        placeDishes(bubble, rows > 1 ? stacking_.stagger : 0);
        const float height = rows * stacking_.rowHeight + stacking_.padding;
        const float y = std::min(usualBottom + height, ceiling) - height / 2;
        for (Node* frame : {bubble.body.get(), bubble.warning.get()}) frame->setSize({width, height}).setY(y);
        // These two belong with the customer, and so stay put.
        bubble.body->child("tail").setY(-y);
        bubble.combo->node().setY(comboHeight - y);
        bubble.heart->node().setY(heartHeight - y);
    }

private:
    static constexpr float comboHeight = 98, heartHeight = 44;

    static void placeDishes(const OrderBubble& bubble, float offset) {
        for (const OrderBubble::Slot& slot : bubble.slots) {
            if (!slot.plate->node().active()) continue;
            // A tall dish would peep out from behind its question mark.
            const bool covered = slot.questionMark->active();
            for (const auto& layer : slot.layers) layer->setEnabled(!covered);
            offset = -offset;
            slot.holder->node().setX(covered ? 0 : offset);
        }
    }

    const Stacking& stacking_;
};

OrderBubble::Slot addSlot(Node& panel, int index, const Stacking& stacking) {
    const Vec2 dishRoom = stacking.dishRoom;
    OrderBubble::Slot slot;
    Node& plate = ui::image(panel, "dish" + std::to_string(index), {.size = dishRoom, .keepAspect = true});
    Node& holder = ui::image(plate, "holder", {.size = dishRoom, .keepAspect = true});
    slot.plate = plate.image();
    slot.holder = holder.image();
    for (auto& layer : slot.layers) layer = ui::image(holder, "layer", {.keepAspect = true}).stretch().image();
    slot.questionMark = ui::image(holder, "wenhao", {.sprite = "UI/level/forgotten"});
    slot.tick = ui::rig(holder, "sucess", {.rig = "level/tick", .at = stacking.tickAt}).rig();
    return slot;
}

Slider& addPatienceBar(Node& body, float x) {
    Node& track = ui::image(body, "Slider", {.sprite = "UI/level/gauge"});
    track.setAnchors({0.5f, 0}, {0.5f, 1}).setSizeDelta({16, -2 * margin - 4}).setAnchoredPosition({x, 1});
    auto& bar = track.add<Slider>();
    bar.vertical = true;
    bar.fill = ui::image(ui::group(track, "Fill Area").stretch(3), "Fill", {.sprite = "UI/level/gauge_fill"})
                   .stretch()
                   .image();
    return bar;
}

}  // namespace

Node& addOrderBubble(Node& parent, std::string name, RestaurantType restaurant, int seat, lookType facing, Vec2 tail) {
    const Stacking& stacking = restaurant == RESTAURANT_TYPE_BINGJILING ? sundaes : plates;
    const float away = facing == LOOKTYPE_LEFT ? -1 : 1;
    const Vec2 middle{away * (tailLength + width / 2), 0};
    const Vec2 customer{-middle.x - away * 52, 0};
    const float barX = away * (width / 2 - 18);

    Node& node = ui::group(parent, std::move(name), {.at = tail}).hide();
    auto& bubble = node.add<OrderBubble>();
    node.add<FitToDishes>(stacking);
    bubble.seat = seat;
    bubble.facing = facing;
    bubble.dishRoom = stacking.dishRoom;

    Node& body = ui::image(node, "wait", {.sprite = "UI/kit/bubble", .at = middle});
    bubble.body = body;
    ui::image(body, "tail", {.sprite = "UI/kit/bubble_tail", .at = {-away * (width / 2 + 5), 0}})
        .setScale(Vec3(away, 1, 1));
    Node& dishes =
        ui::column(body, "Panel",
                   {.at = {-away * 10, 1}, .spacing = {0, 0}, .cellSize = {stacking.dishRoom.x, stacking.rowHeight}});
    for (int k = 0; k < OrderBubble::slotCount; ++k) bubble.slots[k] = addSlot(dishes, k, stacking);
    bubble.patienceBar = addPatienceBar(body, barX);
    // A like is given down to half of the bar, where its icon sits.
    bubble.like = ui::icon(body, "zan", "UI/icon/like", {barX + away * 3, 0}, 28).hide();
    bubble.heart = ui::rig(body, "xin", {.rig = "fx_hearts", .clip = "animation", .at = customer, .loop = false}).rig();
    Node& combo = ui::rig(body, "commbo", {.rig = "level/combo", .at = customer});
    bubble.combo = combo.rig();
    bubble.comboText = ui::label(combo, "Text", {.fontSize = 30, .ink = ui::Ink::Light}).label();

    bubble.warning = ui::image(node, "hide", {.sprite = "UI/level/warning", .at = middle});
    return node;
}
