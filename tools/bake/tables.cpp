/*
 * Checks the CSV and XML tables and ships them as texts of the catalogue. A CSV file is split into
 * rows, checked for its shape and its numbers, and joined again with the line ending chosen for
 * that table. Cells are split at each comma, with no quoting, so no cell can contain one. XML is
 * parsed only to prove it well formed and is stored as it was read.
 */
#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "catalogue.hpp"
#include "steps.hpp"

namespace bake {
namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<std::string>;

/// The folders of the languages, in the order a cell gives its texts.
constexpr std::array languages = {"en", "ch"};
constexpr std::string_view lineFeedTable = "data/common/customer";
/// The level table explains its columns in four rows, and every other table in one.
constexpr std::string_view levelTable = "data/common/level";
constexpr size_t levelHeadingRows = 4;

Rows readRows(const fs::path& file) {
    std::string text = readFile(file);
    // Without carriage returns and the final line feeds, no cell ends in a stray character and no
    // empty row trails behind.
    std::erase(text, '\r');
    while (text.ends_with('\n')) text.pop_back();
    return split(text, '\n');
}

Rows inLanguage(Rows rows, size_t language) {
    for (std::string& row : rows) {
        auto cells = split(row, ',');
        for (std::string& cell : cells) {
            const auto texts = split(cell, '|');
            // At most two texts get past this, one for each language, so the index below stays in
            // range. From "one|two", language 0 takes one and language 1 takes two; a cell without
            // a bar serves both.
            if (texts.size() > languages.size()) throw std::runtime_error("too many languages in \"" + cell + "\"");
            if (texts.size() > 1) cell = texts[language];
        }
        row = fmt::format("{}", fmt::join(cells, ","));
    }
    return rows;
}

/// Whether a cell is a whole number, or a list of them such as "1/0/0".
bool holdsNumbers(const std::string& cell) {
    // Both -5 and 1/0/0 pass. An empty cell, a lone minus and 1//2 fail, as each piece needs a
    // digit.
    return std::ranges::all_of(split(cell, '/'), [](std::string_view piece) {
        if (piece.starts_with('-')) piece.remove_prefix(1);
        return !piece.empty() && piece.find_first_not_of("0123456789") == piece.npos;
    });
}

/// A column that holds mostly numbers must hold nothing else.
void checkColumn(const std::vector<Cells>& table, size_t firstRow, size_t column) {
    std::vector<size_t> rowsOfText;
    for (size_t row = firstRow; row < table.size(); ++row) {
        if (!holdsNumbers(table[row][column])) rowsOfText.push_back(row);
    }
    // Of 10 rows, 4 with text are a minority and the first is reported, but 5 make it a column of
    // text. In a table shorter than its headings the list is empty, which returns before the
    // subtraction could wrap around.
    if (rowsOfText.empty() || 2 * rowsOfText.size() >= table.size() - firstRow) return;
    const size_t row = rowsOfText.front();
    throw std::runtime_error(
        fmt::format("line {}, column {}: \"{}\" is not a whole number", row + 1, column + 1, table[row][column]));
}

/// Finds the slips that would otherwise show only when the game starts, or shift a row's cells unnoticed.
void check(const Rows& rows, size_t headingRows) {
    std::vector<Cells> table;
    for (const std::string& row : rows) {
        // The new row is added before the front one is measured, so the first row sets the width
        // that all others must have.
        const size_t width = table.emplace_back(split(row, ',')).size(), wanted = table.front().size();
        if (width == wanted) continue;
        throw std::runtime_error(fmt::format("line {} has {} cells instead of {}", table.size(), width, wanted));
    }
    for (size_t column = 0; column < table.front().size(); ++column) checkColumn(table, headingRows, column);
}

void ship(const std::string& name, const Rows& rows, const fs::path& source, Catalogue& catalogue) {
    // Comes before the table is stored, so one that fails the check never reaches the catalogue.
    check(rows, name == levelTable ? levelHeadingRows : 1);
    const std::string text = fmt::format("{}", fmt::join(rows, name == lineFeedTable ? "\n" : "\r"));
    catalogue.add("texts", name, catalogue.store(name + ".txt", text), source);
}

void bakeCsv(const fs::path& file, const fs::path& folder, Catalogue& catalogue) {
    const Rows rows = readRows(file);
    // Only files directly in the data folder are split by language: data/shop.csv becomes
    // data/en/shop and data/ch/shop. Others, such as those in data/common, ship once under their
    // own path.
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
    // A syntax error already names its file, so this loop goes without blaming.
    for (const fs::path& file : findFiles(folder, ".xml")) bakeXml(file, folder, catalogue);
}

}  // namespace bake
