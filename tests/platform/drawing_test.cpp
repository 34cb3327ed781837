#define STB_IMAGE_IMPLEMENTATION
#include <SDL.h>
#include <gmock/gmock.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/rig.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/widgets/chef.hpp"
#include "platform/desktop/installation.hpp"
#include "platform/sdl/display.hpp"
#include "playtest/driver/temp_folder.hpp"
#include "support/game_test.hpp"

using namespace platform;

namespace {

void addScenes(Engine& engine) {
    engine.addScene("Start", {[](Scene&) {}, {"ui"}});
    engine.addScene("title", {[](Scene&) {}, {"ui", "title"}});
}

/// Draws at one pixel a unit, with bars above and below the canvas, on each of the two renderers.
class Drawing : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int side = 1024;

    Drawing() : GameTest({.pictureWidth = side, .pictureHeight = side, .scenes = addScenes}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        game.launch();
    }

    static Image& addImage(const char* sprite, Vec2 at, Vec2 size, Color color = {}) {
        Image& image = engine().scene().canvas->addChild("image").setPosition(at).setSize(size).add<Image>(sprite);
        image.color = color;
        return image;
    }

    void takePicture() {
        game.step();
        const std::string file = game.dataFolder() + "/shot.png";
        game.shot(file);
        int width = 0, height = 0, channels = 0;
        picture.reset(stbi_load(file.c_str(), &width, &height, &channels, STBI_rgb));
        ASSERT_TRUE(picture && width == side && height == side) << "no picture";
    }

    std::array<int, 3> colorAt(int x, int y) const {
        const unsigned char* pixel = &picture[((side / 2 - y) * side + side / 2 + x) * 3];
        return {pixel[0], pixel[1], pixel[2]};
    }

    static auto about(int red, int green, int blue) {
        const auto near = [](int part) { return testing::AllOf(testing::Ge(part - 3), testing::Le(part + 3)); };
        return testing::ElementsAre(near(red), near(green), near(blue));
    }

    std::unique_ptr<unsigned char[], decltype(&stbi_image_free)> picture{nullptr, stbi_image_free};
};

}  // namespace

TEST_P(Drawing, BlendsGreysAndKeepsToTheCanvas) {
    addImage("UI/kit/white", {0, 0}, {4000, 4000}, {0, 0, 1});
    addImage("UI/kit/white", {200, 100}, {100, 100}, {1, 0, 0, 0.5f});
    addImage("UI/kit/button_green", {-200, 100}, {100, 100}).grey = true;
    takePicture();

    EXPECT_THAT(colorAt(0, 280), about(0, 0, 255));
    EXPECT_THAT(colorAt(0, 296), about(0, 0, 0));
    EXPECT_THAT(colorAt(200, 100), about(128, 0, 127));
    const int grey = colorAt(-200, 100)[0];
    EXPECT_GT(grey, 80);
    EXPECT_THAT(colorAt(-200, 100), about(grey, grey, grey));
    EXPECT_EQ(game.display().toCanvas(712, 412), Vec2(200, 100));
}

TEST_P(Drawing, OutlinesChineseTextAtEverySize) {
    Label& label = engine().scene().canvas->addChild("label").add<Label>();
    label.setText("十");
    label.outlineColor = {1, 0, 0};
    label.outlineWidth = 6;
    // Enough sizes to fill the font's pages, so that the last is drawn after they have been emptied.
    for (label.fontSize = 300; label.fontSize > 200; --label.fontSize) game.display().draw(engine());
    takePicture();

    std::string crossing;
    for (int y = -120; y < 120; ++y) {
        const auto color = colorAt(50, y);
        const char kind = color[1] > 127 ? 'W' : color[0] > 127 ? 'R' : '.';
        if (!crossing.ends_with(kind)) crossing += kind;
    }
    EXPECT_EQ(crossing, ".RWR.");
}

TEST_P(Drawing, AtlasPagesComeAndGoWithTheirScene) {
    const Textures& textures = game.display().textures();
    game.open("Start");
    const std::size_t alone = textures.atlasBytes();
    game.open("title");
    EXPECT_GT(textures.atlasBytes(), alone);
    game.open("Start");
    EXPECT_EQ(textures.atlasBytes(), alone);
}

INSTANTIATE_TEST_SUITE_P(On, Drawing, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

namespace {

namespace fs = std::filesystem;

/// The game's baked assets, linked file by file into a folder of their own, where a page can be baked again.
struct LinkedAssets {
    LinkedAssets() {
        for (const fs::directory_entry& entry : fs::directory_iterator(findAssetFolder())) {
            const fs::path own = fs::path(folder.path()) / entry.path().filename();
            if (entry.path().filename() != "atlas") {
                fs::create_symlink(entry.path(), own);
                continue;
            }
            fs::create_directory(own);
            for (const fs::directory_entry& page : fs::directory_iterator(entry.path()))
                fs::create_symlink(page.path(), own / page.path().filename());
        }
    }

    /// Puts another picture in a page's place as the bake does: written beside it, then renamed over it.
    void bakeAgain(const AtlasPage& page, const AtlasPage& picture) const {
        const std::string draft = page.file + ".draft";
        fs::copy_file(picture.file, draft);
        fs::rename(draft, page.file);
    }

    TempFolder folder;
};

void addChefScenes(Engine& engine) {
    engine.addScene("Start", {[](Scene&) {}, {"ui"}});
    engine.addScene("chef", {[](Scene& scene) { scene.canvas->addChild("chef").add<Rig>("chef").setSkin(chefSkin(0)); },
                             {"ui", "chef"}});
}

class RebakedAssets : public LinkedAssets, public GameTest {
protected:
    RebakedAssets() : GameTest({.scenes = addChefScenes, .assetFolder = folder.path()}) { game.launch(); }

    std::string picture(const std::string& scene) {
        game.open(scene);
        game.step();
        const std::string file = game.dataFolder() + "/shot.png";
        game.shot(file);
        std::ifstream bytes(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(bytes), {}};
    }

    const AtlasPage& page(const std::string& atlas) const {
        const std::vector<AtlasPage>& pages = catalogue().pages();
        return *std::ranges::find(pages, atlas, &AtlasPage::atlas);
    }
};

}  // namespace

// A build may bake the assets again while the game runs, packing the sprites anew. The chef's page goes with the
// loading scene and comes back with the next; it has to come back as it was when the catalogue was read.
TEST_F(RebakedAssets, APageLoadedAgainIsTheOneThatTheCatalogueDescribes) {
    const std::string chef = picture("chef");
    ASSERT_TRUE(picture("Start") != chef) << "the chef is not drawn";

    bakeAgain(page("chef"), page("ui"));
    picture("Start");
    EXPECT_TRUE(picture("chef") == chef) << "the chef is drawn from another picture than the catalogue describes";
}

// A link opens in a browser, a program of its own that has no use for the atlas pages that the game holds open.
TEST(AtlasPages, AreNotHandedToAProgramThatTheGameStarts) {
    const TempFolder folder;
    // Stands in for the desktop's opener, and lists what it was handed.
    folder.write("xdg-open", "#!/bin/sh\nls -l /proc/$$/fd >\"$0.part\" && mv \"$0.part\" \"$0.fds\"\n");
    fs::permissions(folder.file("xdg-open"), fs::perms::owner_all);
    const Assets assets(findAssetFolder());
    ASSERT_FALSE(assets.catalogue.pages().empty());

    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder.path() + ":" + path).c_str(), 1);
    const int opened = SDL_OpenURL("https://example.invalid/");
    setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(opened, 0) << SDL_GetError();
    for (int tenth = 0; tenth < 100 && !fs::exists(folder.file("xdg-open.fds")); ++tenth)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const std::string handed = folder.read("xdg-open.fds");
    EXPECT_THAT(handed, testing::HasSubstr("xdg-open.part")) << "the opener's own output is among them";
    EXPECT_THAT(handed,
                testing::Not(testing::HasSubstr(fs::path(assets.catalogue.pages().front().file).parent_path())));
}
