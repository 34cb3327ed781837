#include <fmt/format.h>

#include <pugixml.hpp>

#include "catalogue.hpp"
#include "steps.hpp"

namespace bake {
namespace {

using Rows = std::vector<std::string>;

/// The folders of the languages, in the order a cell gives its texts.
constexpr std::array languages = {"en", "ch"};
constexpr std::string_view lineFeedTable = "data/common/customer";

Rows readRows(const fs::path& file) {
    std::string text = readFile(file);
    std::erase(text, '\r');
    while (text.ends_with('\n')) text.pop_back();
    return split(text, '\n');
}

Rows inLanguage(Rows rows, size_t language) {
    for (std::string& row : rows) {
        auto cells = split(row, ',');
        for (std::string& cell : cells) {
            const auto texts = split(cell, '|');
            if (texts.size() > languages.size()) throw std::runtime_error("too many languages in \"" + cell + "\"");
            if (texts.size() > 1) cell = texts[language];
        }
        row = fmt::format("{}", fmt::join(cells, ","));
    }
    return rows;
}

void ship(const std::string& name, const Rows& rows, const fs::path& source, Catalogue& catalogue) {
    const std::string text = fmt::format("{}", fmt::join(rows, name == lineFeedTable ? "\n" : "\r"));
    catalogue.add("texts", name, catalogue.store(name + ".txt", text), source);
}

void bakeCsv(const fs::path& file, const fs::path& folder, Catalogue& catalogue) {
    const Rows rows = readRows(file);
    if (file.parent_path() != folder / "data") return ship(resourceName(file, folder), rows, file, catalogue);
    for (size_t language = 0; language < languages.size(); ++language) {
        const std::string name = fmt::format("data/{}/{}", languages[language], file.stem().string());
        ship(name, inLanguage(rows, language), file, catalogue);
    }
}

void bakeXml(const fs::path& file, const fs::path& folder, Catalogue& catalogue) {
    const std::string text = readFile(file);
    if (const auto result = pugi::xml_document().load_string(text.c_str()); !result) {
        throw SourceError(file, fmt::format("byte {}: {}", result.offset, result.description()));
    }
    const std::string name = resourceName(file, folder);
    catalogue.add("texts", name, catalogue.store(name + ".xml", text), file);
}

}  // namespace

void bakeTables(const fs::path& folder, Catalogue& catalogue) {
    for (const fs::path& file : findFiles(folder, ".csv")) blaming(file, [&] { bakeCsv(file, folder, catalogue); });
    for (const fs::path& file : findFiles(folder, ".xml")) bakeXml(file, folder, catalogue);
}

}  // namespace bake
