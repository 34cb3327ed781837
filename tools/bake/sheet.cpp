/*
 * Reads a manifest into a sheet of sprites, each with its settings and a piece of SVG cut from a
 * drawing. An entry starts from the manifest's defaults, takes its own keys on top, and is then
 * copied for each level or variant. The drawing is put together from the manifest's own SVG file,
 * the sheets it includes and a common sheet found further up.
 */
#include "sheet.hpp"

#include <fmt/core.h>

#include <optional>

#include "manifest.hpp"

namespace bake {
namespace {

using namespace manifest;

/// A sprite's entry laid over the sheet's defaults, and a variant's over that.
struct Entry {
    Sprite sprite;
    std::string id;
    Look look;

    void apply(const toml::table& keys) {
        allowKeys(keys, {"id", "atlas", "scale", "slice", "color", "fills", "style", "show", "levels", "variants"});
        // The current value serves as the fallback, so an absent key keeps what the layer below
        // has set. That lets a variant give only its differences.
        id = get(keys, "id", id);
        sprite.atlas = get(keys, "atlas", sprite.atlas);
        sprite.scale = get(keys, "scale", sprite.scale);
        if (sprite.scale <= 0) reject(keys, "scale must be above 0");
        if (keys.contains("slice")) {
            const auto border = list<double>(keys, "slice");
            if (border.size() != sprite.slice.size()) reject(keys, "slice takes four numbers");
            std::ranges::copy(border, sprite.slice.begin());
        }
        look.color = get(keys, "color", look.color);
        for (const auto& [name, fill] : entries(keys, "fills")) {
            // CSS is appended, not replaced, so a variant's rule follows the sprite's and wins
            // where both are equally specific. A fill of red for body becomes .body{fill:red}.
            look.css += fmt::format(".{}{{fill:{}}}", name, as<std::string>(*fill));
        }
        look.css += get<std::string>(keys, "style", "");
        for (const auto& name : list<std::string>(keys, "show")) look.shown.insert(name);
    }
};

std::string withVariant(std::string text, const std::string& variant) {
    // The search resumes behind the inserted text, so a variant that itself holds braces is not
    // expanded again. With the variant 2, gem{} becomes gem2.
    for (size_t at = text.find("{}"); at != text.npos; at = text.find("{}", at + variant.size())) {
        text.replace(at, 2, variant);
    }
    return text;
}

/// A sprite without variants has a single one, with no name.
std::map<std::string, Entry> variantsOf(const Entry& base, const toml::table& keys) {
    std::map<std::string, Entry> variants;
    for (int level = 1; level <= get(keys, "levels", 0); ++level) {
        Look& look = variants.try_emplace(std::to_string(level), base).first->second.look;
        look.shown.insert(fmt::format("lv{}", level));
        // Level 2 of 3 shows lv2, from1 and from2; from2 is thus in the looks of levels 2 and 3.
        for (int from = 1; from <= level; ++from) look.shown.insert(fmt::format("from{}", from));
    }
    for (const auto& [name, node] : entries(keys, "variants")) {
        // A variant named like a level, such as 2, finds that level's entry in place and is laid
        // over it instead of over the base.
        variants.try_emplace(name, base).first->second.apply(asTable(*node));
    }
    if (variants.empty()) variants.emplace("", base);
    return variants;
}

Sprite cutSprite(const Drawing& drawing, const Entry& entry, const std::string& variant) {
    Sprite sprite = entry.sprite;
    // Set before anything can fail, so that the error gives the sprite's finished name.
    sprite.name = withVariant(sprite.name, variant);
    try {
        const std::string id = withVariant(entry.id, variant);
        sprite.box = drawing.boxOf(id);
        sprite.svg = drawing.cut(id, entry.look);
        if (sprite.atlas.empty()) throw std::runtime_error("no atlas is given");
    } catch (const std::exception& error) {
        throw SourceError(sprite.manifest, sprite.name + ": " + error.what());
    }
    return sprite;
}

std::optional<fs::path> commonSheetAbove(const fs::path& file) {
    // Climbs until only the root is left, which has no relative path. An art folder without a
    // common.svg does not stop the climb.
    for (fs::path folder = fs::weakly_canonical(file); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (folder.filename() == "art" && fs::exists(folder / "common.svg")) return folder / "common.svg";
    }
    return std::nullopt;
}

/// Adds the sheet and, after it, those that its manifest includes.
void addWithIncludes(const fs::path& svg, std::vector<fs::path>& files) {
    // A sheet already listed is skipped, and each is listed before its includes are followed, so
    // sheets that include each other do not recurse forever.
    if (std::ranges::count(files, fs::weakly_canonical(svg)) > 0) return;
    files.push_back(fs::weakly_canonical(svg));
    const fs::path manifest = fs::path(svg).replace_extension(".toml");
    if (!fs::exists(manifest)) return;
    for (const auto& name : list<std::string>(read(manifest), "include")) {
        if (!fs::exists(svg.parent_path() / name)) throw SourceError(manifest, "cannot include " + name);
        addWithIncludes(svg.parent_path() / name, files);
    }
}

Drawing drawingOf(const fs::path& manifest) {
    std::vector<fs::path> files;
    addWithIncludes(fs::path(manifest).replace_extension(".svg"), files);
    // A manifest may draw on included sheets alone.
    if (files.size() > 1 && !fs::exists(files.front())) files.erase(files.begin());
    // Added only after the test above, where a second file means that the manifest has includes.
    if (const auto common = commonSheetAbove(manifest)) addWithIncludes(*common, files);
    return Drawing(files);
}

void readSprites(const toml::table& table, Sheet& sheet) {
    const Drawing drawing = drawingOf(sheet.manifest);
    const auto prefix = get<std::string>(table, "prefix", "");
    for (const auto& [key, node] : entries(table, "sprites")) {
        // With the prefix ui/, the key ok is named ui/ok and the key /ok just ok. The id falls
        // back to the key as written.
        Entry base{.sprite = {.name = key.starts_with('/') ? key.substr(1) : prefix + key,
                              .atlas = get<std::string>(table, "atlas", ""),
                              .manifest = sheet.manifest},
                   .id = key};
        base.apply(asTable(*node));
        for (const auto& [variant, entry] : variantsOf(base, asTable(*node))) {
            sheet.sprites.push_back(cutSprite(drawing, entry, variant));
        }
    }
}

}  // namespace

Sheet readSheet(const fs::path& file) {
    return blaming(file, [&] {
        const toml::table table = read(file);
        allowKeys(table, {"atlas", "prefix", "include", "blank", "sprites", "aliases"});
        Sheet sheet{.manifest = file, .blanks = list<std::string>(table, "blank")};
        for (const auto& [name, target] : entries(table, "aliases")) {
            sheet.aliases.emplace_back(name, as<std::string>(*target));
        }
        // Only sprites need a drawing, so a manifest of aliases or blanks alone does without an
        // SVG file.
        if (table.contains("sprites")) readSprites(table, sheet);
        return sheet;
    });
}

}  // namespace bake
