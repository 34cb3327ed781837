/*
 * Builds the framed and scrolling pieces of the kit: panels, veils, dialogs, bars, lists and
 * scroll views. A builder hangs a node under the given parent, sets it up from its options and
 * returns it, so that the caller can add content. The builders stack on one another: a dialog is a
 * panel on a veil, and rows, columns and grids share one layout helper.
 */
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "framework/widgets/dialog_veil.hpp"
#include "scenes/kit/kit.hpp"

namespace ui {

namespace {

void addRibbon(Node& panel, const PanelOptions& options) {
    // Without a width of its own the ribbon takes 74% of the panel's, kept between 240 and 400: a
    // panel 340 wide gets 251.6, one 280 wide gets 240 instead of 207.2.
    const float width =
        options.ribbonWidth > 0 ? options.ribbonWidth : std::clamp(options.size.x * 0.74f, 240.f, 400.f);
    Node& ribbon =
        image(panel, "title", {.sprite = "UI/kit/ribbon", .at = {0, options.size.y / 2 - 8}, .size = {width, 64}});
    label(ribbon, "Text", {options.title, options.titleText, {0, 5}, {width - 92, 38}, 30, Ink::Light});
}

Node& list(Node& parent, std::string name, const ListOptions& options, LayoutGroup::Flow flow) {
    Node& node = group(parent, std::move(name), {options.at, options.size});
    LayoutGroup& layout = node.add<LayoutGroup>();
    layout.flow = flow;
    layout.spacing = options.spacing;
    layout.cellSize = options.cellSize;
    layout.columns = options.columns;
    return node;
}

Slider& addScrollbar(Node& parent, const std::string& name, const ScrollOptions& view) {
    const bool upright = !view.horizontal;
    // The track's middle lies 10 outside the view's edge and half its thickness is 6, which leaves
    // a gap of 4.
    const Vec2 offset = upright ? Vec2(view.size.x / 2 + 10, 0) : Vec2(0, -view.size.y / 2 - 10);
    const Vec2 size = upright ? Vec2(12, view.size.y) : Vec2(view.size.x, 12);
    Node& track = image(parent, name, {.sprite = "UI/kit/scroll_track", .at = view.at + offset, .size = size});
    Scrollbar& bar = track.add<Scrollbar>();
    bar.vertical = upright;
    bar.handle =
        image(track, "Handle", {.sprite = "UI/kit/scroll_thumb", .size = upright ? Vec2(12, 56) : Vec2(56, 12)});
    return bar;
}

}  // namespace

Node& panel(Node& parent, std::string name, const PanelOptions& options) {
    Node& node = image(parent, std::move(name), {.sprite = "UI/kit/panel", .at = options.at, .size = options.size});
    node.takesTouches = true;
    // Either a text key or literal text brings the ribbon; with neither, the panel stays plain.
    if (options.title != TextKey_Idx_none || !options.titleText.empty()) addRibbon(node, options);
    return node;
}

Node& dim(Node& parent, std::string name, float alpha) {
    Node& node = image(parent, std::move(name),
                       {.sprite = "UI/kit/white", .size = canvasSize, .color = Color::hex(0x1c0f18, alpha)});
    node.takesTouches = true;
    // A clear one, such as the guide's mask or a shield against taps, leaves the close buttons under it alone.
    if (alpha > 0) node.add<DialogVeil>();
    return node;
}

Dialog dialog(Node& parent, std::string name, const PanelOptions& options) {
    // The panel is a child of the veil, so hiding the root hides the whole dialog.
    Node& root = dim(parent, std::move(name));
    return {root, panel(root, "body", options)};
}

Node& bar(Node& parent, std::string name, const BarOptions& options) {
    Node& node = image(parent, std::move(name), {.sprite = "UI/kit/bar_back", .at = options.at, .size = options.size});
    Slider& slider = node.add<Slider>();
    slider.vertical = options.vertical;
    slider.fill = image(group(node, "Fill Area").stretch(3), "Fill", {.sprite = options.fill}).stretch().image();
    return node;
}

Node& row(Node& parent, std::string name, const ListOptions& options) {
    return list(parent, std::move(name), options, LayoutGroup::Flow::Row);
}

Node& column(Node& parent, std::string name, const ListOptions& options) {
    return list(parent, std::move(name), options, LayoutGroup::Flow::Column);
}

Node& grid(Node& parent, std::string name, const ListOptions& options) {
    return list(parent, std::move(name), options, LayoutGroup::Flow::Grid);
}

Node& scrollView(Node& parent, std::string name, const ScrollOptions& options) {
    // The name is copied here, not moved, because the scrollbar's name is made from it below.
    Node& node = group(parent, name, {options.at, options.size});
    // Anchor and pivot share this point, so the content starts at the view's top left, or at the
    // middle of its left side, and grows away from there.
    const Vec2 corner = options.horizontal ? Vec2(0, 0.5f) : Vec2(0, 1);
    ScrollView& view = node.add<ScrollView>();
    view.horizontal = options.horizontal;
    view.vertical = !options.horizontal;
    view.content = group(node, "Content", {.size = options.contentSize}).setAnchor(corner).setPivot(corner);
    // The bar is a sibling of the view, not its child, and takes its place from the options once.
    if (options.scrollbar) view.scrollbar = addScrollbar(parent, name + "Bar", options);
    return node;
}

}  // namespace ui
