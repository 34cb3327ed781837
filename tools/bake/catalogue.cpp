/*
 * Writes baked files into one folder and gathers their entries in a JSON document. Names are
 * claimed before they are entered, and the document reaches the disk only on saving.
 */
#include "catalogue.hpp"

namespace bake {

Catalogue::Catalogue(fs::path folder) : folder_(std::move(folder)) {
    // Sections exist from the start, so one without entries is still written, as an empty list or
    // object.
    for (const char* section : {"pages", "blanks"}) json_[section] = nlohmann::json::array();
    for (const char* section : {"sprites", "aliases", "sounds", "texts", "rigs", "fonts"}) {
        json_[section] = nlohmann::json::object();
    }
}

std::string Catalogue::store(const std::string& path, std::string_view bytes) const {
    const fs::path file = folder_ / path;
    // A file that already holds these bytes is left untouched.
    if (!fs::exists(file) || readFile(file) != bytes) writeFile(file, bytes);
    return path;
}

void Catalogue::add(const std::string& section, const std::string& name, nlohmann::json entry, const fs::path& source) {
    // Aliases share the sprites' names, so neither can hide the other.
    claim(section == "aliases" ? "sprites" : section, name, source);
    json_[section][name] = std::move(entry);
}

void Catalogue::addBlank(const std::string& name, const fs::path& source) {
    claim("sprites", name, source);
    json_["blanks"].push_back(name);
}

size_t Catalogue::addPage(nlohmann::json page) {
    json_["pages"].push_back(std::move(page));
    // Pages count from 0.
    return json_["pages"].size() - 1;
}

bool Catalogue::hasPicture(const std::string& name) const {
    return owners_.contains({"sprites", lowerCase(name)});
}

void Catalogue::save() const {
    writeFile(folder_ / "catalogue.json", json_.dump());
}

void Catalogue::claim(const std::string& kind, const std::string& name, const fs::path& source) {
    // Names that differ only in case clash: after "Oak", "oak" is refused, and the error names the
    // first source.
    const auto [owner, isNew] = owners_.try_emplace({kind, lowerCase(name)}, source);
    if (!isNew) throw SourceError(source, "\"" + name + "\" is already defined in " + owner->second.string());
}

}  // namespace bake
