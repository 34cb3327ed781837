/*
 * Builds the pieces that carry text. All of them get it from label, which adds a CustomText to a
 * plain group and colours it by its ink. The others put such labels on an image under fixed child
 * names, by which other code finds them.
 */
#include "engine/ui/input_field.hpp"
#include "framework/widgets/custom_text.hpp"
#include "scenes/kit/kit.hpp"

namespace ui {

namespace {

void applyInk(Label& label, Ink ink) {
    // In the order of Ink, whose value is the index.
    constexpr Color colors[] = {brown, caramel, Color{}, gold};
    label.color = colors[int(ink)];
    if (ink != Ink::Light && ink != Ink::Gold) return;
    label.outlineColor = brown;
    // Grows with the text within limits: size 22 gives 2.42, size 16 would give 1.76 and is raised
    // to 2. The font size must therefore be set before this is called.
    label.outlineWidth = std::clamp(label.fontSize * 0.11f, 2.f, 6.f);
}

}  // namespace

Node& label(Node& parent, std::string name, const LabelOptions& options) {
    Node& node = group(parent, std::move(name), {options.at, options.size});
    Label& text = node.add<CustomText>(options.key);
    text.fontSize = options.fontSize;
    text.align = options.align;
    // Only without a key, so that an empty `text` does not overwrite the one from the table.
    if (options.key == TextKey_Idx_none) text.setText(options.text);
    applyInk(text, options.ink);
    return node;
}

Node& counter(Node& parent, std::string name, std::string sprite, Vec2 at, float width) {
    Node& node = image(parent, std::move(name), {.sprite = "UI/kit/pill", .at = at, .size = {width, 32}});
    // The icon is wider than the capsule is high and juts out on the left: at width 130 it spans
    // -81 to -37, and the capsule begins at -65. The number runs from -35 to 57.
    icon(node, "icon", std::move(sprite), {6 - width / 2, 0}, 44);
    label(node, "num", {.at = {11, 0}, .size = {width - 38, 28}, .fontSize = 21, .ink = Ink::Light});
    return node;
}

Node& badge(Node& parent, std::string name, Vec2 at) {
    Node& node = image(parent, std::move(name), {.sprite = "UI/kit/badge", .at = at, .size = {28, 28}});
    label(node, "num", {.fontSize = 16, .ink = Ink::Light});
    return node;
}

Node& dot(Node& parent, std::string name, Vec2 at) {
    Node& node = image(parent, std::move(name), {.sprite = "UI/kit/dot", .at = at});
    node.idleMotion = IdleMotion{.pulse = 0.12f, .period = 0.9f};
    return node;
}

Node& inputField(Node& parent, std::string name, const LabelOptions& options) {
    Node& node = image(parent, std::move(name), {.sprite = "UI/kit/field", .at = options.at, .size = options.size});
    const Vec2 inside = options.size - Vec2(28, 8);
    InputField& field = node.add<InputField>();
    // Filled in by position, so it depends on the order of the fields in LabelOptions. Ink and
    // alignment are fixed here, whatever the options say.
    field.placeholder = label(node, "Placeholder",
                              {options.key, options.text, {0, 0}, inside, options.fontSize, Ink::Heading, Align::Left});
    field.placeholder->opacity = 0.6f;
    // Has the same box, size and alignment as the placeholder, so typed text appears exactly where
    // the hint stood.
    field.label = label(node, "Text", {.size = inside, .fontSize = options.fontSize, .align = Align::Left}).label();
    return node;
}

}  // namespace ui
