/*
 * Runs the bake program as a separate process on small source trees and checks what it writes. A
 * test passes a map of paths to texts; `bake` writes them under a temporary folder, starts the
 * program and parses the resulting catalogue. The other helpers look names up in that catalogue to
 * decode pages, texts and sounds, so they need a successful bake first. The output and cache
 * folders survive from one bake to the next within a test, while the sources are replaced.
 */
#include <gmock/gmock.h>
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using Files = std::map<std::string, std::string>;
using Rgba = std::array<uint8_t, 4>;

// Counts both channels of interleaved stereo, so half a second of sound is 44100 values.
constexpr size_t samplesASecond = 2 * 44100;
constexpr Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// `block` takes its colour from the manifest through currentColor. `borrowed` points at a `tile`
// that is not in this sheet, so a test using it must supply art/common.svg unless it wants the
// failure. The two `opt` layers of `grill` cover the red one at certain levels: green from level 2
// on, blue at level 3.
const std::string shapes = R"svg(<svg>
    <symbol id="block" viewBox="0 0 8 8"><rect class="body" width="8" height="8" fill="currentColor"/></symbol>
    <symbol id="speck" viewBox="-10 -20 40 30"><rect width="4" height="2" fill="#f00" opacity="0.5"/></symbol>
    <symbol id="borrowed" viewBox="0 0 8 8"><use href="#tile"/></symbol>
    <symbol id="grill" viewBox="0 0 8 8">
        <rect width="8" height="8" fill="#f00"/>
        <rect class="opt from2" width="8" height="8" fill="#0f0"/>
        <rect class="opt lv3" width="8" height="8" fill="#00f"/>
    </symbol>
</svg>)svg";

// The atlas line comes first, so a manifest may open with top-level keys such as `prefix` before
// its first table header.
Files sheet(const std::string& manifest, const std::string& svg = shapes) {
    return {{"art/a/shapes.svg", svg}, {"art/a/shapes.toml", "atlas = 'ui'\n" + manifest}};
}

/// Runs the real program on sources written to a temporary folder.
class Bake : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, which is why the pattern is a mutable string.
        std::string pattern = testing::TempDir() + "bake-XXXXXX";
        folder = mkdtemp(pattern.data());
    }

    void TearDown() override { fs::remove_all(folder); }

    // Standard error goes to `errors` inside the folder and is overwritten by the next command, so
    // read it before running anything else.
    bool run(const std::string& command) const {
        return std::system(("cd '" + folder.string() + "' && " + command + " 2>errors").c_str()) == 0;
    }

    bool bake(const Files& files) {
        // Without this, sources of the previous bake would be built again together with the new
        // ones.
        fs::remove_all(folder / "assets");
        for (const auto& [name, text] : files) {
            fs::create_directories((folder / "assets" / name).parent_path());
            std::ofstream(folder / "assets" / name) << text;
        }
        // On failure the catalogue of the last successful bake stays in place.
        if (!run("'" BAKE_PROGRAM "' build assets out --cache cache")) return false;
        catalogue = json::parse(read("out/catalogue.json"));
        return true;
    }

    std::string read(const std::string& path) const {
        std::ifstream in(folder / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string baked(const char* section, const char* name) const {
        return "out/" + catalogue.at(section).at(name).get<std::string>();
    }

    /// Counted from the corner of the sprite's rectangle, and held to the page as a texture is.
    Rgba pixel(const std::string& name, int x, int y) const {
        const json& sprite = catalogue.at("sprites").at(name);
        const std::string file = catalogue["pages"][sprite["page"].get<int>()]["file"];
        qoi_desc page{};
        const std::string bytes = read("out/" + file);
        // qoi_decode allocates with malloc, hence `free` as the deleter. Asking for 4 channels
        // makes each pixel exactly one Rgba, whatever the file stores.
        const std::unique_ptr<void, decltype(&free)> data(qoi_decode(bytes.data(), int(bytes.size()), &page, 4), free);
        // The clamp is to the page, not to the sprite's rectangle, so a coordinate just outside
        // the sprite reads whatever the page holds there.
        x = std::clamp<int>(x + sprite["rect"][0].get<int>(), 0, page.width - 1);
        y = std::clamp<int>(y + sprite["rect"][1].get<int>(), 0, page.height - 1);
        return static_cast<const Rgba*>(data.get())[y * page.width + x];
    }

    std::vector<float> samples(const char* name) const {
        // The raw format has no header, so the file's size divided by four is the number of
        // samples.
        EXPECT_TRUE(run("sox " + baked("sounds", name) + " -t f32 sound.raw"));
        const std::string raw = read("sound.raw");
        std::vector<float> values(raw.size() / sizeof(float));
        raw.copy(reinterpret_cast<char*>(values.data()), raw.size());
        return values;
    }

    fs::path folder;
    json catalogue;
};

// Mean power of the first `count` samples, where a constant level of 1 would give 0 dB. A count
// beyond the end throws.
double decibels(const std::vector<float>& samples, size_t count) {
    double energy = 0;
    for (size_t index = 0; index < count; ++index) energy += std::pow(samples.at(index), 2);
    return 10 * std::log10(energy / count);
}

TEST_F(Bake, TrimsAndPremultipliesButKeepsANineSliceWhole) {
    ASSERT_TRUE(bake(sheet("[sprites]\nspeck = {}\nframe = { id = 'speck', slice = [1, 2, 3, 4] }"))) << read("errors");
    const json& speck = catalogue["sprites"]["speck"];
    EXPECT_EQ(speck["size"], json({40, 30}));
    // The viewBox starts at (-10, -20), which puts the drawing's own zero point 10 right of and 20
    // below the sprite's corner.
    EXPECT_EQ(speck["origin"], json({10, 20}));
    // The 4 by 2 rectangle starts at (10, 20) and gains a margin of half a unit on each side: 10 -
    // 0.5 = 9.5 and 4 + 1 = 5. At the default two pixels a unit that margin is one pixel, so (1,
    // 1) below is the first pixel inside the shape. Half-opaque red premultiplies to 255 / 2,
    // rounded to 128.
    EXPECT_EQ(speck["trim"], json({9.5, 19.5, 5, 3}));
    EXPECT_EQ(pixel("speck", 1, 1), (Rgba{128, 0, 0, 128}));
    EXPECT_EQ(catalogue["sprites"]["frame"]["trim"], json({0, 0, 40, 30}));
}

TEST_F(Bake, VariantsGetTheirOwnLookRightPastTheirEdges) {
    // A name with a leading slash escapes the prefix, so "/filled" is baked as "filled".
    Files files = sheet(R"(prefix = 'p/'
        [sprites]
        borrowed = {}
        "/filled" = { id = 'block', fills = { body = '#00f' } }
        "block_{}" = { id = 'block', color = '#f00', variants = { a = {}, b = { color = '#0f0' } } }
        "grill_{}" = { id = 'grill', levels = 4 })");
    // This file also defines an empty `block`. The sheet's own symbol must win, or the block
    // variants would come out blank.
    files["art/common.svg"] = "<svg><rect id='tile' width='8' height='8' fill='#0f0'/><g id='block'/></svg>";
    ASSERT_TRUE(bake(files)) << read("errors");
    const std::map<std::string, Rgba> expected = {{"p/borrowed", green}, {"filled", blue},    {"p/block_a", red},
                                                  {"p/block_b", green},  {"p/grill_1", red},  {"p/grill_2", green},
                                                  {"p/grill_3", blue},   {"p/grill_4", green}};
    for (const auto& [name, colour] : expected) {
        // These sprites are 16 pixels wide, so -2 and 17 lie two pixels beyond either edge.
        // Finding the sprite's colour there means a neighbour on the page cannot bleed in when the
        // texture is filtered.
        for (int at : {-2, 8, 17}) EXPECT_EQ(pixel(name, at, at), colour) << name << " at " << at;
    }
}

TEST_F(Bake, SpritesAsLargeAsAPageSpillOntoFurtherPages) {
    // 8 units at scale 256 make 2048 pixels, a full page. The small block keeps the default scale,
    // which gives the second page its width of 8 * 2 = 16.
    ASSERT_TRUE(bake(sheet(R"([sprites]
        wall = { id = 'block', color = '#f00', scale = 256 }
        small = { id = 'block', color = '#0f0' })")));
    ASSERT_EQ(catalogue["pages"].size(), 2u);
    EXPECT_EQ(pixel("wall", 2047, 2047), red);
    EXPECT_EQ(catalogue["pages"][1]["width"], 16);
}

TEST_F(Bake, AChangeToASharedShapeIsNotHiddenByTheCache) {
    Files files = sheet("[sprites]\nborrowed = {}");
    // The sheet and its manifest stay the same while the shared file changes, so a cache keyed on
    // those two alone would return red in the second round. The third round goes back to content
    // that was baked before.
    for (const auto& [fill, colour] : {std::pair{"#f00", red}, {"#00f", blue}, {"#f00", red}}) {
        files["art/common.svg"] = std::string("<svg><rect id='tile' width='8' height='8' fill='") + fill + "'/></svg>";
        ASSERT_TRUE(bake(files));
        EXPECT_EQ(pixel("borrowed", 4, 4), colour);
    }
}

TEST_F(Bake, TablesShipAsTheLoaderReadsThem) {
    // A cell with a bar is split into English and Chinese, and a cell without one goes to both.
    // The last line break is dropped; the others become carriage returns, except in the customer
    // table, which keeps its newlines.
    ASSERT_TRUE(bake({{"tables/data/teach.csv", "id,des,note\n1,Tap/Wait|点/等,\n"},
                      {"tables/data/common/level.csv", "a\nb\n"},
                      {"tables/data/common/customer.csv", "a\nb\n"}}));
    EXPECT_EQ(read(baked("texts", "data/en/teach")), "id,des,note\r1,Tap/Wait,");
    EXPECT_EQ(read(baked("texts", "data/ch/teach")), "id,des,note\r1,点/等,");
    EXPECT_EQ(read(baked("texts", "data/common/level")), "a\rb");
    EXPECT_EQ(read(baked("texts", "data/common/customer")), "a\nb");
}

TEST_F(Bake, SoundsAreCutAndLevelled) {
    ASSERT_TRUE(bake({{"audio/tune.abc", "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nz2 G2 | c4 |\n"},
                      {"audio/all.toml", R"([sounds]
                          theme = { score = 'tune.abc', loop = true }
                          beep = { layers = ['synth 0.5 sine 440 gain -40 pad 1 1'] })"}}))
        << read("errors");
    const auto theme = samples("audio/theme"), beep = samples("audio/beep");
    // At 120 quarter notes a minute a beat lasts half a second, so two bars of four beats take 4
    // seconds. The length must be exact for a loop to keep time.
    EXPECT_EQ(theme.size(), 4 * samplesASecond);
    EXPECT_NEAR(decibels(theme, theme.size()), -27, 1);
    EXPECT_GT(decibels(theme, samplesASecond / 10), -40) << "the last note should ring on over the opening rest";
    // The padding adds a second of silence at either end, yet half a second of sound is left. The
    // gain of -40 is likewise evened out by the levelling.
    EXPECT_NEAR(beep.size(), samplesASecond / 2, 100);
    EXPECT_NEAR(decibels(beep, beep.size()), -17, 1);
}

TEST_F(Bake, ABrokenSourceFailsAndIsNamed) {
    struct Case {
        // Both `file` and `problem` must turn up in the error output, so a message that does not
        // say where the fault lies fails the test.
        Files files;
        std::string file, problem;
    };
    // Some faults are easy to miss. Scale 257 gives 8 * 257 = 2056 pixels, just over a page of
    // 2048. 'BLOCK' collides with `block` because names ignore case. The cell `7|1O` ends in a
    // letter O, while -1 and 5/6 are accepted as numbers. In the last score, C3 fills three beats
    // of a four-beat bar.
    const Case cases[] = {
        {sheet("[sprites]\nblock = {}", "<svg>\n<g></svg>"), "shapes.svg", "line 2"},
        {sheet("[sprites]\nnothing = {}"), "shapes.toml", "unknown id \"nothing\""},
        {sheet("[sprites]\nborrowed = {}"), "shapes.toml", "unknown id \"tile\""},
        {sheet("[sprites]\nblock = { colour = 'red' }"), "shapes.toml", "unknown key colour"},
        {sheet("[sprites]\nblock = { scale = 257, color = 'red' }"), "shapes.toml", "larger than a page"},
        {sheet("blank = ['BLOCK']\n[sprites]\nblock = {}"), "shapes.toml", "already defined"},
        {sheet("[aliases]\na = 'b'"), "shapes.toml", "unknown sprite \"b\""},
        {sheet("[aliases]\na = 'b'\nb = 'a'"), "shapes.toml", "leads back"},
        {{{"rigs/r.json", R"({"skins": {"default": {"a": "rig/gone"}}})"}}, "r.json", "rig/gone"},
        {{{"rigs/r.json", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"}}, "r.json", "parent"},
        {{{"tables/data/t.csv", "id,des\n1,Tap\n2,Tap, then wait\n"}}, "t.csv", "line 3 has 3 cells"},
        {{{"tables/data/t.csv", "id,cost\n1,-1\n2,5/6\n3,7|1O\n"}}, "t.csv", "line 4, column 2"},
        {{{"tables/xmlData/msg.xml", "<Msg><Item></Msg>"}}, "msg.xml", "mismatch"},
        {{{"audio/s.toml", "sounds.a.layers = ['synth 1 kazoo']"}}, "s.toml", "sox failed"},
        {{{"audio/s.toml", "sounds.a.score = 's.abc'"}, {"audio/s.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4|C3|C4|C4|\n"}},
         "s.abc",
         "Bar"},
    };
    for (const Case& broken : cases) {
        EXPECT_FALSE(bake(broken.files)) << broken.problem;
        EXPECT_THAT(read("errors"), AllOf(HasSubstr(broken.file), HasSubstr(broken.problem)));
    }
}

}  // namespace
