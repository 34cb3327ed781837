/*
 * Loads catalogue.json once into hash maps with lower-cased keys and answers lookups from them. A
 * lookup folds the name, follows its aliases and then searches one map; a miss gives null or an
 * empty value and may tell the listener. Sounds, texts, fonts and rigs are held as paths: a text
 * is read from disk at each request, while a rig is parsed at its first and kept. The index sits
 * behind a pointer, so the const lookups can still add rigs and note what was reported.
 */
#include "engine/catalogue.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/rig_data.hpp"

namespace {

using Json = nlohmann::json;
template <class Value>
using ByName = std::unordered_map<std::string, Value>;

// Changes A to Z only, whatever the locale; other bytes, such as those of UTF-8 letters, stay as
// they are and must match exactly.
std::string folded(std::string_view name) {
    std::string result(name);
    for (char& c : result) c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return result;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

Vec2 pairAt(const Json& numbers, int first) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// Turns corner and size from the JSON into two corners, with uv as a share of the page: on a page
// 1024 wide, x 256 and width 128 give 0.25 to 0.375.
Sprite readSprite(const std::string& name, const Json& json, const std::vector<AtlasPage>& pages) {
    const Json &rect = json.at("rect"), &trim = json.at("trim");
    Sprite sprite{name, json.at("page"), rect.at(0), rect.at(1), rect.at(2), rect.at(3)};
    const Vec2 pageSize(pages.at(sprite.page).width, pages.at(sprite.page).height);
    sprite.uv = {pairAt(rect, 0) / pageSize, (pairAt(rect, 0) + pairAt(rect, 2)) / pageSize};
    sprite.size = pairAt(json.at("size"), 0);
    sprite.trim = {pairAt(trim, 0), pairAt(trim, 0) + pairAt(trim, 2)};
    sprite.origin = pairAt(json.at("origin"), 0);
    if (json.contains("slice"))
        sprite.slice = {json["slice"].at(0), json["slice"].at(1), json["slice"].at(2), json["slice"].at(3)};
    return sprite;
}

}  // namespace

struct Catalogue::Index {
    std::vector<AtlasPage> pages;
    ByName<Sprite> sprites;
    ByName<std::string> aliases, sounds, texts, rigFiles;
    ByName<std::vector<std::string>> fonts;
    ByName<RigData> rigs;
    std::unordered_set<std::string> blanks, reported;
    std::function<void(const std::string&)> unknownListener;

    void read(const Json& json, const std::string& folder) {
        const auto section = [&](const char* name) { return json.value(name, Json::object()); };
        const auto inFolder = [&](const Json& file) { return folder + "/" + file.get<std::string>(); };
        // Pages must be read before sprites, since readSprite divides by the size of the sprite's
        // page.
        for (const Json& page : json.at("pages")) {
            pages.push_back({page.at("atlas"), inFolder(page.at("file")), page.at("width"), page.at("height")});
        }
        for (const auto& [name, sprite] : json.at("sprites").items())
            sprites[folded(name)] = readSprite(name, sprite, pages);
        // get() makes a copy that lives as long as the loop, whereas items() would only refer to
        // the temporary that section() returns.
        for (const auto& [name, target] : section("aliases").get<Json::object_t>())
            aliases[folded(name)] = folded(target.get<std::string>());
        for (const Json& name : section("blanks")) blanks.insert(folded(name.get<std::string>()));
        for (auto [key, files] : {std::pair{"sounds", &sounds}, {"texts", &texts}, {"rigs", &rigFiles}}) {
            for (const auto& [name, file] : section(key).get<Json::object_t>()) (*files)[folded(name)] = inFolder(file);
        }
        for (const auto& [name, files] : section("fonts").get<Json::object_t>()) {
            for (const Json& file : files) fonts[folded(name)].push_back(inFolder(file));
        }
    }

    std::string resolve(std::string_view name) const {
        constexpr int longestChain = 8;
        std::string key = folded(name);
        // The limit ends aliases that point at each other: with a to b and b to a, eight steps
        // lead from a back to a, and that key is then looked up like any other.
        for (int i = 0; i < longestChain && aliases.contains(key); ++i) key = aliases.at(key);
        return key;
    }

    template <class Value>
    const Value* find(const ByName<Value>& entries, std::string_view name) {
        const std::string key = resolve(name);
        if (const auto found = entries.find(key); found != entries.end()) return &found->second;
        const bool unknown = !name.empty() && !blanks.contains(key);
        // The resolved key is what counts as reported, so an alias and its target raise one report
        // between them, while the listener gets the name as it was asked for.
        if (unknown && reported.insert(key).second && unknownListener) unknownListener(std::string(name));
        return nullptr;
    }
};

Catalogue::Catalogue(const std::string& folder) : index_(std::make_unique<Index>()) {
    const std::string file = folder + "/catalogue.json";
    try {
        index_->read(Json::parse(readFile(file)), folder);
    } catch (const Json::exception& error) {
        // Missing keys and wrong types end here as well as bad syntax. The error from readFile
        // passes by unchanged, as it already names the path.
        throw std::runtime_error(file + " is damaged: " + error.what());
    }
}

Catalogue::~Catalogue() = default;

bool Catalogue::has(std::string_view name) const {
    const Index& i = *index_;
    const std::string key = i.resolve(name);
    return i.sprites.contains(key) || i.blanks.contains(key) || i.sounds.contains(key) || i.texts.contains(key) ||
           i.rigFiles.contains(key) || i.fonts.contains(key);
}

const Sprite* Catalogue::sprite(std::string_view name) const {
    return index_->find(index_->sprites, name);
}

const RigData* Catalogue::rig(std::string_view name) const {
    const std::string* file = index_->find(index_->rigFiles, name);
    if (!file) return nullptr;
    // Rigs are cached by file, so two names for one file share the data. If parsing throws,
    // nothing is stored and the next call tries again. Later additions do not move the entries, so
    // pointers handed out earlier stay valid.
    if (!index_->rigs.contains(*file)) index_->rigs.emplace(*file, RigData::parse(readFile(*file), *this));
    return &index_->rigs.at(*file);
}

std::string Catalogue::soundFile(std::string_view name) const {
    const std::string* file = index_->find(index_->sounds, name);
    return file ? *file : "";
}

std::optional<std::string> Catalogue::text(std::string_view name) const {
    const std::string* file = index_->find(index_->texts, name);
    return file ? std::optional(readFile(*file)) : std::nullopt;
}

std::vector<std::string> Catalogue::fontFiles(std::string_view name) const {
    const auto* files = index_->find(index_->fonts, name);
    return files ? *files : std::vector<std::string>{};
}

const std::vector<AtlasPage>& Catalogue::pages() const {
    return index_->pages;
}

void Catalogue::setUnknownListener(std::function<void(const std::string&)> listener) const {
    index_->unknownListener = std::move(listener);
    // Misses are noted even while there is no listener, so without this a new one would never hear
    // of them.
    index_->reported.clear();
}
