/*
 * Lays out a scene that shows the kit's pieces side by side, with sample texts and numbers.
 * registerShowcase hands build to the engine, and build fills the scene's canvas, starting with
 * the sky so that it lies behind the rest. Each helper adds its own part to the canvas and shares
 * no state with the others, so one can be changed alone.
 */
#include "scenes/kit/showcase.hpp"

#include "engine/particles.hpp"
#include "engine/ui/slider.hpp"
#include "scenes/kit/kit.hpp"

namespace {

void addTexts(Node& canvas) {
    Node& panel = ui::panel(canvas, "texts", {.titleText = "Text 文字", .at = {-330, 110}, .size = {340, 290}});
    ui::closeButton(panel);
    ui::label(
        panel, "english",
        {.text = "A long sentence wraps between its words, and shrinks to fit.", .at = {0, 70}, .size = {280, 54}});
    // Chinese puts no spaces between words, so this text tests breaks between characters, where
    // the English label tests breaks between words.
    ui::label(panel, "chinese",
              {.text = "很长的中文句子也会自动换行，标点不会出现在行首。",
               .at = {0, 10},
               .size = {280, 54},
               .align = Align::Left});
    ui::label(panel, "prize", {.text = "+250 金币", .at = {0, -42}, .fontSize = 34, .ink = ui::Ink::Gold});
    ui::inputField(panel, "field", {.text = "Type here", .at = {0, -94}, .size = {270, 44}});
}

void addControls(Node& canvas) {
    Node& panel = ui::panel(canvas, "controls", {.titleText = "Controls", .at = {30, 110}, .size = {350, 290}});
    // Two columns put the four buttons in two rows. The cell size repeats the buttons' own size,
    // so change both together.
    Node& buttons = ui::grid(panel, "buttons", {.at = {0, 46}, .cellSize = {146, 52}, .columns = 2});
    ui::button(buttons, "green", {.text = "Start", .size = {146, 52}});
    ui::button(buttons, "video", {.text = "观看", .size = {146, 52}, .look = ui::Look::Blue, .icon = ui::videoMark});
    ui::button(buttons, "red", {.text = "Quit", .size = {146, 52}, .look = ui::Look::Red});
    ui::button(buttons, "off", {.text = "500", .size = {146, 52}, .icon = "UI/icon/coin"}).get<Button>().interactable =
        false;

    Node& bar = ui::bar(panel, "slider", {.at = {0, -40}, .size = {290, 26}});
    Slider& slider = bar.get<Slider>();
    // The flag and the handle are set here because ui::bar sets up neither.
    slider.interactable = true;
    slider.handle = ui::image(bar, "Handle", {.sprite = "UI/kit/knob"});
    slider.setValue(0.6f);
    ui::counter(panel, "coins", "UI/icon/coin", {-80, -94}).child("num").label().setNumber(2480);
    ui::dropdown(panel, "dropdown", {"Parlour", "Steak house", "寿司店"}, {.at = {76, -94}, .size = {140, 44}});
}

void addList(Node& canvas) {
    constexpr int rows = 12;
    Node& panel = ui::panel(canvas, "list", {.titleText = "List", .at = {360, 0}, .size = {280, 510}});
    // Twelve rows of 64 make the content 768 high in a view of 430, so there is something to
    // scroll. Each button is 56 high, which leaves 8 of its share for the gap.
    Node& view = ui::scrollView(
        panel, "view", {.at = {-8, -10}, .size = {210, 430}, .contentSize = {210, rows * 64}, .scrollbar = true});
    Node& column = ui::column(view.child("Content"), "rows", {});
    for (int i = 1; i <= rows; ++i) {
        ui::button(column, "row" + std::to_string(i),
                   {.text = "Row " + std::to_string(i), .size = {200, 56}, .look = ui::Look::Cream});
    }
}

void addPictures(Node& canvas) {
    Node& row = ui::row(canvas, "fills", {.at = {-330, -100}, .spacing = {14, 0}});
    for (Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        // The position stays zero because the row's layout places the icons.
        Image& image = ui::icon(row, "fill", "UI/icon/coin", {0, 0}, 64).image();
        image.fill = fill;
        image.fillAmount = 0.65f;
    }
    ui::icon(row, "grey", "UI/icon/coin", {0, 0}, 64).image().grey = true;
    ui::rays(canvas, "rays", {-420, -210}, 150);
    // The booster has the same position as the rays and is added after them, so it lies on top.
    ui::badge(ui::icon(canvas, "booster", "UI/view/daoju/dj_3", {-420, -210}, 72), "count", {28, -24})
        .child("num")
        .label()
        .setNumber(3);
    ui::group(canvas, "sparkles", {.at = {-270, -240}})
        .add<Particles>(ParticleStyle{.sprites = {"UI/kit/sparkle"}, .rate = 14, .angleRange = {50, 130}});
    ui::rig(canvas, "customer", {.rig = "customer", .skin = "guitarist", .clip = "standby1", .at = {-90, -230}});
    // With its skin named, the chef here looks the same whatever wornChefSkin returns.
    ui::rig(canvas, "chef", {.rig = "chef", .skin = "0", .clip = "wave", .at = {60, -280}, .scale = 0.75f});
}

void build(Scene& scene) {
    Node& canvas = *scene.canvas;
    ui::image(canvas, "sky", {.sprite = "UI/kit/white", .size = canvasSize, .color = Color::hex(0x7fd4ff)});
    addPictures(canvas);
    addTexts(canvas);
    addControls(canvas);
    addList(canvas);
}

}  // namespace

void registerShowcase(Engine& engine) {
    engine.addScene("showcase", {.build = build, .atlases = {"ui", "chef", "customers"}});
}
