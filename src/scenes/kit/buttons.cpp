/*
 * Builds the clickable pieces of the kit. Each starts as an image, and pressable gives it the
 * shared feel of a button. The dropdown instead gets its own component and uses button to make its
 * rows.
 */
#include "engine/ui/dropdown.hpp"
#include "framework/widgets/dialog_veil.hpp"
#include "scenes/kit/kit.hpp"

namespace ui {

namespace {

/// The face of a button lies this far above its middle, because of the lip below.
constexpr float faceHeight = 2.5f;

std::string spriteFor(Look look) {
    // In the order of Look, whose value is the index: Look::Gold is 4 and gives
    // "UI/kit/button_gold". A new look needs its name at the same place.
    constexpr const char* names[] = {"green", "red", "blue", "grey", "gold", "cream"};
    return std::string("UI/kit/button_") + names[int(look)];
}

}  // namespace

Node& pressable(Node& node) {
    Button& button = node.getOrAdd<Button>();
    button.sinksWhenHeld = button.greysWhenOff = true;
    return node;
}

Node& button(Node& parent, std::string name, const ButtonOptions& options) {
    const Vec2 size = options.size;
    Node& node =
        pressable(image(parent, std::move(name), {.sprite = spriteFor(options.look), .at = options.at, .size = size}));
    const bool hasIcon = !options.icon.empty();
    // An icon with neither key nor text stands alone, without a "Text" child. A button without an
    // icon gets "Text" even when empty, so it can be filled later.
    if (hasIcon && options.key == TextKey_Idx_none && options.text.empty()) {
        icon(node, "icon", options.icon, {0, faceHeight}, std::min(size.x, size.y) * 0.66f);
        return node;
    }
    const float iconSize = hasIcon ? std::min(36.f, size.y * 0.6f) : 0;
    // The icon starts 12 units from the left edge. At 150 x 56 it is 33.6 wide and centred at
    // -46.2, so it spans -63 to -29.4.
    if (hasIcon) icon(node, "icon", options.icon, {12 + (iconSize - size.x) / 2, faceHeight}, iconSize);
    // The caption takes the rest: at 150 x 56 it is 92.4 wide around 16.8, from the icon's edge at
    // -29.4 to 63, 12 short of the right edge.
    label(node, "Text",
          {.key = options.key,
           .text = options.text,
           .at = {iconSize / 2, faceHeight},
           .size = {size.x - iconSize - 24, size.y - 14},
           .fontSize = options.fontSize,
           .ink = options.look == Look::Cream ? Ink::Paper : Ink::Light});
    return node;
}

Node& pictureButton(Node& parent, std::string name, const ImageOptions& options) {
    return pressable(image(parent, std::move(name), options));
}

Node& closeButton(Node& panel, std::string name) {
    Node& button =
        pictureButton(panel, std::move(name), {.sprite = "UI/kit/close", .at = panel.size() * 0.5f - Vec2(12, 12)});
    button.add<StepsAsideForDialogs>();
    return button;
}

Node& dropdown(Node& parent, std::string name, std::vector<std::string> choices, const GroupOptions& options) {
    Node& node = image(parent, std::move(name), {.sprite = "UI/kit/field", .at = options.at, .size = options.size});
    Dropdown& choice = node.add<Dropdown>();
    choice.options = std::move(choices);
    choice.caption = label(node, "Text", {.size = options.size - Vec2(24, 8)}).label();
    // Copies the size, because `options` may be gone by the time the list makes its rows.
    choice.rowTemplate = [size = options.size](Node& list) -> Node& {
        return button(list, "option", {.size = size, .look = Look::Cream, .fontSize = 20});
    };
    return node;
}

}  // namespace ui
