/*
 * Reads an XML text table, a Msg root with Item children, into one TextTable per language. The
 * GameLoader methods fetch the XML from their source, parse checks its form, and addTexts copies
 * one language's column. A path without a resource is no error and adds nothing, while malformed
 * content throws a TableError.
 */
#include "framework/data/text_table.hpp"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "framework/data/constants.hpp"

namespace qzt::Common {
namespace {

// What addTexts does with an item that lacks the language's text: throw, or store an empty text.
enum class Gaps { refused, leftEmpty };

pugi::xml_document parse(const std::string& xml, const std::string& path) {
    pugi::xml_document document;
    // load_buffer works on its own copy, so the document does not depend on the string afterwards.
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw TableError(fmt::format("table {}, byte {}: {}", path, result.offset, result.description()));
    if (!document.child("Msg")) throw TableError(fmt::format("table {}: the root is not Msg", path));
    return document;
}

// Adds to what texts already holds, so a key clashes with earlier entries as well as with this
// document's own.
void addTexts(TextTable& texts, const pugi::xml_document& document, const std::string& path, res_Location language,
              Gaps gaps) {
    const std::string column = "content_" + languageCode(language);
    int row = 0;
    // Captures row by reference, so the message names the current item, counted from 1.
    const auto fail = [&](std::string_view where, std::string_view problem) {
        throw TableError(fmt::format("table {}, row {}, column {}: {}", path, row, where, problem));
    };
    for (const pugi::xml_node item : document.child("Msg").children("Item")) {
        ++row;
        const pugi::xml_attribute id = item.attribute("id"), content = item.attribute(column.c_str());
        if (!id) fail("id", "the key is missing");
        if (!content && gaps == Gaps::refused) fail(column, "the text is missing");
        if (!texts.emplace(id.value(), content.value()).second) fail("id", "the key is already in use");
    }
}

}  // namespace

void GameLoader::ParserMsg(TextTable& texts, const std::string& path, res_Location language) const {
    if (const auto xml = source(path)) addTexts(texts, parse(*xml, path), path, language, Gaps::refused);
}

void GameLoader::ParserAllLanguageMsg(std::vector<TextTable>& languages, const std::string& path) const {
    const auto xml = source(path);
    if (!xml) return;
    const pugi::xml_document document = parse(*xml, path);
    // The document is parsed once and read three times. The tables are appended in this order,
    // which callers must know to find a language by its index.
    for (const res_Location language : {res_Location_en, res_Location_cht, res_Location_ch}) {
        addTexts(languages.emplace_back(), document, path, language, Gaps::leftEmpty);
    }
}

}  // namespace qzt::Common
