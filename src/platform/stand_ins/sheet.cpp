/*
 * Builds the plain windows of the platform layer and runs their life. addSheet lays a veil and a
 * titled panel under a parent and attaches a Sheet, which holds the engine from its creation to
 * its destruction; the other helpers add pictures, texts and buttons. Closing takes two steps:
 * close stores the callback and asks for the node's destruction, and onDestroy releases the hold
 * and calls back.
 */
#include "platform/stand_ins/sheet.hpp"

#include "engine/engine.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "platform/services.hpp"

namespace platform {
namespace {

constexpr Color ink = Color::hex(0x4a2618);

/// Darkens everything behind its rectangle.
class Veil : public Graphic {
public:
    void draw(const Painter& painter) override {
        const auto corners = painter.quad(node().rect(), {}, Color::hex(0x140a06, 0.75f));
        painter.list.addQuads({}, corners);
    }
};

void addCaption(Node& parent, const std::string& text, Vec2 at, Vec2 size, float fontSize) {
    Label& caption = addText(parent, "caption", text, at, size, fontSize);
    caption.color = Color{};
    caption.outlineWidth = 2.5f;
    caption.outlineColor = ink;
}

}  // namespace

void Sheet::close(std::function<void()> then) {
    // Once the node is doomed, a second close would overwrite the stored callback, so it is
    // dropped.
    if (node().doomed()) return;
    then_ = std::move(then);
    node().destroy();
}

void Sheet::onCreate() {
    engine().setHeld(true);
}

void Sheet::onFrame() {
    if (onBack && engine().keyDown(Key::Back)) onBack();
}

void Sheet::onDestroy() {
    // The hold is released first, so the callback finds the game running.
    engine().setHeld(false);
    if (then_) then_();
}

Sheet& addSheet(Node& parent, const std::string& name, const std::string& title, Vec2 size) {
    // The root spans the canvas, so the veil covers the whole game and touches stop at the sheet.
    Node& root = parent.addChild(name).setSize(canvasSize);
    root.add<Veil>();
    root.takesTouches = true;
    addPicture(root, "panel", "UI/kit/panel", {0, 0}, size);
    // Half the height less 8 puts the ribbon's centre just inside the panel's top edge: a panel
    // 340 high has its edge at 170 and the ribbon at 162.
    Node& ribbon = addPicture(root, "title", "UI/kit/ribbon", {0, size.y / 2 - 8}, {340, 64});
    addCaption(ribbon, title, {0, 5}, {240, 44}, 28);
    return root.add<Sheet>();
}

Node& addPicture(Node& parent, const std::string& name, std::string_view sprite, Vec2 at, Vec2 size) {
    Node& picture = parent.addChild(name).setPosition(at).setSize(size);
    picture.add<Image>(sprite);
    return picture;
}

Label& addText(Node& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size, float fontSize) {
    Label& label = parent.addChild(name).setPosition(at).setSize(size).add<Label>();
    label.fontSize = fontSize;
    label.color = ink;
    label.setText(text);
    return label;
}

Node& addButton(Node& parent, const std::string& name, std::string_view sprite, const std::string& text, Vec2 at) {
    Node& button = addPicture(parent, name, sprite, at, {160, 56});
    button.add<Button>().sinksWhenHeld = true;
    addCaption(button, text, {0, 3}, {136, 40}, 26);
    return button;
}

std::string inDeviceLanguage(const char* english, const char* chinese) {
    return services().app.language == DeviceLanguage::chinese ? chinese : english;
}

}  // namespace platform
