/*
 * Gives the engine tests a small running engine with known fonts, sprites and a rig, and helpers
 * to drive it by hand. The constructor opens an empty scene, so a canvas exists before the test
 * body starts. Time passes only when a test asks for frames, 0.01 s at a time through `frame`.
 * Probes write their hooks into the shared log, which tests read to check the order of events.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/catalogue.hpp"
#include "engine/devices.hpp"
#include "engine/engine.hpp"
#include "playtest/driver/temp_folder.hpp"

/// A font whose Latin letters are half as wide as they are tall, and whose other characters are square.
class BlockFont : public GlyphSource {
public:
    // The replacement character counts as missing.
    bool has(char32_t character) override { return character != U'\ufffd'; }
    float advance(char32_t character) override { return character < 128 ? 0.5f : 1; }
    Glyph glyph(char32_t character, int size, int) override {
        return {.box = {{0, 0}, {advance(character) * size, size}}};
    }
};

/// Writes down its hooks, and runs whatever a test gives it.
struct Probe : Component {
    // Holds the fixture's log by reference, so the log must outlive the probe.
    Probe(std::vector<std::string>& log) : log(log) {}

    void note(const std::string& what) { log.push_back(node().name + " " + what); }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onFixedStep() override { ++fixedSteps; }
    void onFrame() override {
        if (eachFrame) eachFrame();
    }
    void onDestroy() override { note("destroy"); }

    std::vector<std::string>& log;
    std::function<void()> eachFrame;
    int fixedSteps = 0;
};

/// An engine with two sprites, a rig and an empty scene, and nothing of the game.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        game.addScene("empty", {.build = [](Scene&) {}});
        open("empty");
    }
    void TearDown() override {
        // A test that provokes errors must set `expectedErrors`; otherwise an unexpected report
        // fails it even if its own checks passed.
        EXPECT_EQ(game.errors().size(), expectedErrors) << testing::PrintToString(game.errors());
    }

    Node& canvas() { return *game.scene().canvas; }
    Node& box(Node& parent, const std::string& name, Vec2 at = {0, 0}, Vec2 size = {100, 100}) {
        return parent.addChild(name).setPosition(at).setSize(size);
    }
    Probe& probe(Node& parent, const std::string& name) { return box(parent, name).add<Probe>(log); }
    // The request is carried out by a frame, so the new scene is in place on return. References to
    // the old canvas must not be used afterwards.
    void open(const std::string& scene) {
        game.loadScene(scene);
        frame();
    }
    void frame() { game.frame(0.01f); }
    void run(float seconds) {
        // Counts whole frames instead of adding up floats, so 0.95 s is exactly 95 frames.
        for (long i = std::lround(seconds * 100); i > 0; --i) frame();
    }
    void send(InputEvent::Kind kind, Vec2 point) {
        game.post({.kind = kind, .point = point});
        frame();
    }
    // The events arrive in three separate frames, so a drag or a tap also moves time on by 0.03 s.
    void drag(Vec2 from, Vec2 to) {
        send(InputEvent::Kind::Press, from);
        send(InputEvent::Kind::Move, to);
        send(InputEvent::Kind::Release, to);
    }
    void tap(Vec2 point) { drag(point, point); }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // The order matters. The catalogue reads files from the folder, and the engine points at the
    // catalogue and the font. Being declared last, the engine is also destroyed first, while the
    // log can still take the probes' last notes.
    TempFolder folder;
    Catalogue resources{writeCatalogue(folder.path())};
    BlockFont font;
    std::vector<std::string> log;
    std::size_t expectedErrors = 0;
    Engine game{{.catalogue = &resources, .glyphs = &font}};

private:
    static std::string writeCatalogue(const std::string& path) {
        // The unnamed streams close at the end of their statements, so both files are complete
        // before the catalogue opens them. The trim of `art/Plain` leaves out its left half, which
        // the drawing tests rely on.
        std::ofstream(path + "/catalogue.json") << R"({
            "pages": [{"atlas": "a", "file": "a", "width": 100, "height": 100}, {"atlas": "b", "file": "b", "width": 100, "height": 100}],
            "sprites": {
                "art/Plain": {"page": 0, "rect": [0, 0, 20, 20], "size": [20, 10], "trim": [10, 0, 10, 10], "origin": [10, 10]},
                "art/frame": {"page": 1, "rect": [0, 0, 60, 60], "size": [30, 30], "trim": [0, 0, 30, 30], "origin": [0, 0], "slice": [10, 10, 10, 10]}},
            "aliases": {"art/other": "art/plain"}, "blanks": ["art/blank"], "rigs": {"arm": "arm.json"}})";
        std::ofstream(path + "/arm.json") << R"({
            "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
            "slots": [{"name": "held", "bone": "hand", "attachment": "thing"}],
            "skins": {"default": {"thing": "art/plain"}, "framed": {"thing": "art/frame"}},
            "clips": {"lift": {"duration": 1, "bones": {"root": {"rotation": [[0, 0], [1, 90]]}}},
                      "drop": {"duration": 0.5, "slots": {"held": {"attachment": [[0.2, ""]]}}}, "raise": "lift"}})";
        return path;
    }
};
