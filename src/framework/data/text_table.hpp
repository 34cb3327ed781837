#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/data/tables.hpp"

/// The texts of one language, by the name of their key.
using TextTable = std::map<std::string, std::string, std::less<>>;

namespace qzt::Common {

/// Reads text tables. A missing resource changes nothing; a malformed one throws TableError.
struct GameLoader {
    TextSource source;

    /// Adds the texts of one language, which every entry must have.
    void ParserMsg(TextTable& texts, const std::string& path, res_Location language) const;
    /// Appends one table for each of en, cht and ch, with an empty text where an entry lacks the language.
    void ParserAllLanguageMsg(std::vector<TextTable>& languages, const std::string& path) const;
};

}  // namespace qzt::Common
