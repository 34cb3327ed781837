#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_group.hpp"
#include "framework/data/text_keys.hpp"

/// The pieces every screen is made of. Each builder adds a named node to a parent and returns it.
/// Options are listed in one order throughout: what it shows, `at`, `size`, then the rest.
/// `at` is measured from the middle of the parent's rectangle.
namespace ui {

inline constexpr Color brown = Color::hex(0x4a2618);
inline constexpr Color caramel = Color::hex(0xa85e2c);
inline constexpr Color gold = Color::hex(0xffe066);

struct GroupOptions {
    Vec2 at{0, 0};
    Vec2 size{0, 0};
};
/// A node that shows nothing itself.
Node& group(Node& parent, std::string name, const GroupOptions& options = {});
/// A group as large as the canvas.
Node& screen(Node& parent, std::string name);

struct ImageOptions {
    std::string sprite;
    Vec2 at{0, 0};
    Vec2 size{0, 0};  ///< The sprite's own unless given.
    float scale = 1;
    Color color;
    bool keepAspect = false;
};
Node& image(Node& parent, std::string name, const ImageOptions& options);
/// A picture fitted into a square, whatever sprite it is given later.
Node& icon(Node& parent, std::string name, std::string sprite, Vec2 at, float size = 40);
/// A tan card on the paper of a panel, unless another sprite is given.
Node& card(Node& parent, std::string name, Vec2 at, Vec2 size, const char* sprite = "UI/kit/card");
/// A slowly turning sunburst, to stand behind a prize.
Node& rays(Node& parent, std::string name, Vec2 at, float size);

enum class Ink {
    Paper,    ///< Brown, for cream and tan grounds.
    Heading,  ///< Caramel, for captions on paper.
    Light,    ///< White with an outline, for coloured grounds.
    Gold      ///< Gold with an outline, for prizes.
};
struct LabelOptions {
    TextKey_Idx key = TextKey_Idx_none;  ///< A text of the text table, or else:
    std::string text;
    Vec2 at{0, 0};
    Vec2 size{0, 0};  ///< The box that the text wraps in and shrinks to; 0 sets no limit.
    float fontSize = 22;
    Ink ink = Ink::Paper;
    Align align = Align::Center;
};
/// Its label is a CustomText, so rules may change its key as well as its text.
Node& label(Node& parent, std::string name, const LabelOptions& options);

enum class Look { Green, Red, Blue, Grey, Gold, Cream };
struct ButtonOptions {
    TextKey_Idx key = TextKey_Idx_none;
    std::string text;
    Vec2 at{0, 0};
    Vec2 size{150, 56};
    Look look = Look::Green;
    std::string icon;  ///< Left of the caption, or alone in the middle. A video button has `ui::videoMark`.
    float fontSize = 24;
};
inline constexpr const char* videoMark = "UI/icon/play";
/// Has the children "icon", if it was given one, and "Text", unless it is an icon alone.
/// It sinks while held and turns grey while not interactable.
Node& button(Node& parent, std::string name, const ButtonOptions& options);
/// A button that is one picture.
Node& pictureButton(Node& parent, std::string name, const ImageOptions& options);
/// Makes any node behave as a button of the kit does.
Node& pressable(Node& node);
/// The red cross on the upper right corner of a panel.
Node& closeButton(Node& panel, std::string name = "close");

struct PanelOptions {
    TextKey_Idx title = TextKey_Idx_none;
    std::string titleText;
    Vec2 at{0, 0};
    Vec2 size{420, 280};
    float ribbonWidth = 0;  ///< Follows the panel's width unless given.
};
/// Paper in a wooden frame that stops touches. A title goes on a ribbon, "title", with the label "Text".
/// Keep content 24 units inside the sides and the bottom, and 44 below the top.
Node& panel(Node& parent, std::string name, const PanelOptions& options);
/// Darkens the whole canvas and stops touches.
Node& dim(Node& parent, std::string name, float alpha = 0.6f);

struct Dialog {
    Node& root;  ///< The dimmed screen: show, hide or destroy this.
    Node& body;  ///< Its child 0, the panel "body": add to this and scale it.
};
Dialog dialog(Node& parent, std::string name, const PanelOptions& options);

struct BarOptions {
    std::string fill = "UI/kit/bar_green";
    Vec2 at{0, 0};
    Vec2 size{200, 26};
    bool vertical = false;
};
/// A Slider from 0 to 1 whose image is "Fill Area"/"Fill".
Node& bar(Node& parent, std::string name, const BarOptions& options);
/// A dark capsule with an "icon" on its left end and the label "num".
Node& counter(Node& parent, std::string name, std::string icon, Vec2 at, float width = 130);
/// A red disc with the label "num".
Node& badge(Node& parent, std::string name, Vec2 at);
/// The pulsing dot that says there is something to collect.
Node& dot(Node& parent, std::string name, Vec2 at);

struct ListOptions {
    Vec2 at{0, 0};
    Vec2 size{0, 0};
    Vec2 spacing{8, 8};
    Vec2 cellSize{0, 0};
    int columns = 1;
};
/// Groups that keep their active children centred; see LayoutGroup.
Node& row(Node& parent, std::string name, const ListOptions& options);
Node& column(Node& parent, std::string name, const ListOptions& options);
Node& grid(Node& parent, std::string name, const ListOptions& options);

struct ScrollOptions {
    Vec2 at{0, 0};
    Vec2 size{0, 0};
    Vec2 contentSize{0, 0};
    bool horizontal = false;
    bool scrollbar = false;  ///< Added to the parent, beside the view.
};
/// A ScrollView. Its child "Content" is anchored and pivoted at the top left (the left middle if horizontal).
Node& scrollView(Node& parent, std::string name, const ScrollOptions& options);

/// An InputField; the options describe its placeholder.
Node& inputField(Node& parent, std::string name, const LabelOptions& options);
Node& dropdown(Node& parent, std::string name, std::vector<std::string> choices, const GroupOptions& options);

struct RigOptions {
    std::string rig;
    std::string skin;
    std::string clip;
    Vec2 at{0, 0};
    float scale = 1;
    bool loop = true;
    bool unscaled = false;
};
Node& rig(Node& parent, std::string name, const RigOptions& options);
/// The chef, in the costume that the player wears unless a skin is given.
Node& chef(Node& parent, std::string name, RigOptions options);

}  // namespace ui
