/*
 * Turns the sprite sheets of a folder into atlas pages and enters them in the catalogue. Manifests
 * are read and sprites rendered in parallel, then sprites with equal pixels are grouped so that
 * each group takes one place when its atlas is packed. Pages are painted before they are listed,
 * because listing needs the finished layouts, and aliases come last, because they are checked
 * against the sprites already listed. Pictures point into the sheets and atlases into the
 * pictures, so neither vector may be resized once the next stage has begun.
 */
#include <fmt/core.h>

#include "catalogue.hpp"
#include "packing.hpp"
#include "sheet.hpp"
#include "steps.hpp"

namespace bake {
namespace {

/// Part of every cache key: change it when the same SVG is to give other pixels.
constexpr std::string_view renderVersion = "sprite 1";

/// The pixels of a sprite, and the part of its box that they cover.
struct Picture {
    const Sprite* sprite = nullptr;
    Image image;
    // Measured in the units of the sprite's box, not in pixels.
    Box trim;
    // Equal fingerprints within an atlas make two pictures twins.
    std::string fingerprint;
};

/// Sprites that came out the same, and so share one place on a page.
using Twins = std::vector<const Picture*>;

struct Atlas {
    // The indices in the page layouts count through `members`, so its order must not change after
    // packing.
    std::string name;
    std::vector<Twins> members;
    std::vector<PageLayout> pages;

    std::string fileOf(size_t page) const { return fmt::format("atlas/{}-{}.qoi", name, page); }
};

Picture pictureOf(const Sprite& sprite, const Cache& cache) {
    // The key holds all that decides the pixels, so sprites with the same drawing and scale share
    // one rendering whatever their names.
    const std::string qoi = cache.fetch(fmt::format("{} {} {}", renderVersion, sprite.scale, sprite.svg),
                                        [&] { return Image::render(sprite).toQoi(); });
    const Image whole = Image::fromQoi(qoi);
    // A sliced sprite keeps its empty edges, because its slices are measured on the whole picture.
    const Rect area = sprite.isSliced() ? Rect{0, 0, whole.width, whole.height} : whole.inkedArea();
    if (std::max(area.width, area.height) > maxPageSide) {
        throw SourceError(sprite.manifest, sprite.name + " is larger than a page; lower its scale");
    }
    // Converts pixels to box units. A box 100 wide drawn 200 pixels wide gives 0.5, so ink from
    // pixel 20 and 120 wide becomes a trim at 10 and 60 wide.
    const double across = sprite.box.width / whole.width, down = sprite.box.height / whole.height;
    const Box trim{area.x * across, area.y * down, area.width * across, area.height * down};
    // The digest covers the untrimmed picture. The suffix keeps a sliced sprite apart from an
    // unsliced one with the same pixels, whose crop may differ.
    return {&sprite, whole.cropped(area), trim, sprite.isSliced() ? digest(qoi) + " whole" : digest(qoi)};
}

std::vector<Atlas> sortIntoAtlases(const std::vector<Picture>& pictures) {
    // Ordered maps keep the atlases and their members in the same order from one run to the next.
    std::map<std::string, std::map<std::string, Twins>> groups;
    for (const Picture& picture : pictures) groups[picture.sprite->atlas][picture.fingerprint].push_back(&picture);
    std::vector<Atlas> atlases;
    for (const auto& [name, members] : groups) {
        atlases.push_back({.name = name});
        for (const auto& [fingerprint, twins] : members) atlases.back().members.push_back(twins);
    }
    return atlases;
}

void paintPages(Atlas& atlas, const Catalogue& catalogue) {
    std::vector<const Image*> images;
    // One image stands for all its twins, and its index here is that of the group in `members`.
    for (const Twins& twins : atlas.members) images.push_back(&twins.front()->image);
    atlas.pages = pack(images);
    for (size_t number = 0; number < atlas.pages.size(); ++number) {
        const PageLayout& layout = atlas.pages[number];
        Image page = Image::blank(layout.width, layout.height);
        for (const auto& [index, at] : layout.places) page.pasteExtruded(*images[index], at.x, at.y, pageMargin);
        // Atlases are painted side by side, and the atlas name in the file name keeps their pages
        // apart.
        catalogue.store(atlas.fileOf(number), page.toQoi());
    }
}

void listSprite(const Picture& picture, size_t page, const Rect& place, Catalogue& catalogue) {
    const Sprite& sprite = *picture.sprite;
    const Box& trim = picture.trim;
    catalogue.add("sprites", sprite.name,
                  {{"page", page},
                   {"rect", {place.x, place.y, place.width, place.height}},
                   {"size", {sprite.box.width, sprite.box.height}},
                   {"trim", {trim.x, trim.y, trim.width, trim.height}},
                   {"origin", {0 - sprite.box.x, 0 - sprite.box.y}},
                   {"slice", sprite.slice}},
                  sprite.manifest);
}

void listAtlas(const Atlas& atlas, Catalogue& catalogue) {
    for (size_t number = 0; number < atlas.pages.size(); ++number) {
        const PageLayout& layout = atlas.pages[number];
        // The catalogue numbers pages across all atlases, so sprites must refer to this number and
        // not to the one within the atlas.
        const size_t page = catalogue.addPage({{"atlas", atlas.name},
                                               {"file", atlas.fileOf(number)},
                                               {"width", layout.width},
                                               {"height", layout.height}});
        for (const auto& [index, place] : layout.places) {
            for (const Picture* picture : atlas.members[index]) listSprite(*picture, page, place, catalogue);
        }
    }
}

/// Follows aliases of aliases, so that the game need take only one step.
std::string finalTarget(std::string name, const std::map<std::string, std::string>& targets) {
    for (size_t steps = 0; targets.contains(lowerCase(name)); ++steps) {
        // A chain without a loop follows each alias at most once. With a to b and b to a, two
        // entries, the fourth check has steps at 3 and throws.
        if (steps > targets.size()) throw std::runtime_error("the alias \"" + name + "\" leads back to itself");
        name = targets.at(lowerCase(name));
    }
    return name;
}

// Works in two passes, since an alias may lead to one in a sheet that comes later. All targets and
// blanks are gathered before the first alias is followed.
void listAliasesAndBlanks(const std::vector<Sheet>& sheets, Catalogue& catalogue) {
    std::map<std::string, std::string> targets;
    for (const Sheet& sheet : sheets) {
        for (const auto& name : sheet.blanks) catalogue.addBlank(name, sheet.manifest);
        for (const auto& [name, target] : sheet.aliases) targets[lowerCase(name)] = target;
    }
    for (const Sheet& sheet : sheets) {
        for (const auto& alias : sheet.aliases) {
            const std::string target = blaming(sheet.manifest, [&] { return finalTarget(alias.second, targets); });
            if (!catalogue.hasPicture(target)) throw SourceError(sheet.manifest, "unknown sprite \"" + target + "\"");
            catalogue.add("aliases", alias.first, target, sheet.manifest);
        }
    }
}

}  // namespace

void bakeArt(const fs::path& folder, const Cache& cache, Catalogue& catalogue) {
    const auto manifests = findFiles(folder, ".toml");
    // Sized beforehand so that each task writes only its own element and nothing moves meanwhile.
    std::vector<Sheet> sheets(manifests.size());
    inParallel(sheets.size(), [&](size_t index) { sheets[index] = readSheet(manifests[index]); });

    std::vector<Picture> pictures;
    for (const Sheet& sheet : sheets) {
        for (const Sprite& sprite : sheet.sprites) pictures.push_back({.sprite = &sprite});
    }
    inParallel(pictures.size(), [&](size_t index) {
        const Sprite& sprite = *pictures[index].sprite;
        // The whole entry is replaced, so the sprite is looked up first and pictureOf() sets the
        // pointer again.
        pictures[index] = blaming(sprite.manifest, [&] { return pictureOf(sprite, cache); });
    });

    auto atlases = sortIntoAtlases(pictures);
    inParallel(atlases.size(), [&](size_t index) { paintPages(atlases[index], catalogue); });
    // Done one after another, so that page numbers follow the order of the atlases and not the
    // timing of the threads.
    for (const Atlas& atlas : atlases) listAtlas(atlas, catalogue);
    listAliasesAndBlanks(sheets, catalogue);
}

}  // namespace bake
