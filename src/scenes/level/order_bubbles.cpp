#include "engine/ui/slider.hpp"
#include "level/order_bubble.hpp"
#include "scenes/level/parts.hpp"

namespace {

// In the space of a seat, whose origin is the tip of the bubble's tail.
constexpr float width = 130, rowHeight = 63, margin = 10;
constexpr float tailLength = 14, usualBottom = -36, ceiling = 148;
const Vec2 dishRoom{94, 63};

/// Keeps a bubble as tall as the dishes in it. It grows upwards until it meets the status bar.
class FitToDishes : public Component {
public:
    void onLayout() override {
        const auto& bubble = node().get<OrderBubble>();
        const auto rows = std::ranges::count_if(bubble.slots, [](const auto& s) { return s.plate->node().active(); });
        const float height = rows * rowHeight + 2 * margin;
        const float y = std::min(usualBottom + height, ceiling) - height / 2;
        for (Node* frame : {bubble.body.get(), bubble.warning.get()}) frame->setSize({width, height}).setY(y);
        // These two belong with the customer, and so stay put.
        bubble.body->child("tail").setY(-y);
        bubble.combo->node().setY(comboHeight - y);
        bubble.heart->node().setY(heartHeight - y);
    }

private:
    static constexpr float comboHeight = 98, heartHeight = 44;
};

OrderBubble::Slot addSlot(Node& panel, int index) {
    OrderBubble::Slot slot;
    Node& plate = ui::image(panel, "dish" + std::to_string(index), {.size = dishRoom, .keepAspect = true});
    Node& holder = ui::image(plate, "holder", {.size = dishRoom, .keepAspect = true});
    slot.plate = plate.image();
    slot.holder = holder.image();
    for (auto& layer : slot.layers) layer = ui::image(holder, "layer", {.keepAspect = true}).stretch().image();
    slot.questionMark = ui::image(holder, "wenhao", {.sprite = "UI/level/forgotten"});
    slot.tick = ui::rig(holder, "sucess", {.rig = "level/tick", .at = {26, -14}}).rig();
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

Node& addOrderBubble(Node& parent, std::string name, int seat, lookType facing, Vec2 tail) {
    const float away = facing == LOOKTYPE_LEFT ? -1 : 1;
    const Vec2 middle{away * (tailLength + width / 2), 0};
    const Vec2 customer{-middle.x - away * 52, 0};
    const float barX = away * (width / 2 - 18);

    Node& node = ui::group(parent, std::move(name), {.at = tail}).hide();
    auto& bubble = node.add<OrderBubble>();
    node.add<FitToDishes>();
    bubble.seat = seat;
    bubble.facing = facing;
    bubble.dishRoom = dishRoom;

    Node& body = ui::image(node, "wait", {.sprite = "UI/kit/bubble", .at = middle});
    bubble.body = body;
    ui::image(body, "tail", {.sprite = "UI/kit/bubble_tail", .at = {-away * (width / 2 + 5), 0}})
        .setScale(Vec3(away, 1, 1));
    Node& dishes =
        ui::column(body, "Panel", {.at = {-away * 10, 1}, .spacing = {0, 0}, .cellSize = {dishRoom.x, rowHeight}});
    for (int k = 0; k < OrderBubble::slotCount; ++k) bubble.slots[k] = addSlot(dishes, k);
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
