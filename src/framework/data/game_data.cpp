/*
 * Picks the language at start-up and fills the tables and texts for it, either by taking over what
 * readAhead left in readAheadIn or by reading the catalogue on the spot. readAhead does not ask
 * for the language, so it fills both slots. The slots carry no lock, so readAhead has to finish
 * before a GameData is constructed.
 */
#include "framework/data/game_data.hpp"

#include "engine/catalogue.hpp"
#include "engine/engine.hpp"
#include "platform/services.hpp"

namespace {

std::optional<std::string> textIn(const Catalogue& catalogue, const std::string& path) {
    return catalogue.has(path) ? catalogue.text(path) : std::nullopt;
}

std::optional<std::string> bakedText(const std::string& path) {
    return textIn(catalogue(), path);
}

constexpr const char* textTable = "xmlData/msg";

/// The tables and texts of one language, read before the game started.
struct ReadAhead {
    Tables tables;
    TextTable texts;
};
std::optional<ReadAhead> readAheadIn[2];  // English, Chinese

}  // namespace

GameData::GameData() {
    instance = this;
    const bool chinese = platform::services().app.language == platform::DeviceLanguage::chinese;
    qzt::Globle::m_curLanguage = chinese ? qzt::res_Location_ch : qzt::res_Location_en;
    if (std::optional<ReadAhead>& ahead = readAheadIn[chinese]) {
        static_cast<Tables&>(*this) = std::move(ahead->tables);
        // The tables arrive with a fixed folder; clearing it makes a later reload follow the
        // game's language.
        translatedFolder.clear();
        m_msg = std::move(ahead->texts);
    } else {
        // m_msg is static and may still hold texts, whose keys ParserMsg would refuse as already
        // in use.
        m_msg.clear();
        ParserMsg(m_msg, textTable, qzt::Globle::m_curLanguage);
        loadAll(bakedText);
    }
    // Both slots are emptied, which also frees the language that was not chosen.
    for (std::optional<ReadAhead>& ahead : readAheadIn) ahead.reset();
}

void GameData::readAhead(const Catalogue& catalogue) {
    const TextSource source = [&catalogue](const std::string& path) { return textIn(catalogue, path); };
    for (const bool chinese : {false, true}) {
        ReadAhead ahead;
        // Names the folder outright, so that loadAll does not depend on the game's language, which
        // the constructor sets later.
        ahead.tables.translatedFolder = chinese ? "data/ch/" : "data/en/";
        ahead.tables.loadAll(source);
        qzt::Common::GameLoader{source}.ParserMsg(ahead.texts, textTable,
                                                  chinese ? qzt::res_Location_ch : qzt::res_Location_en);
        readAheadIn[chinese] = std::move(ahead);
    }
}

void GameData::ParserMsg(TextTable& texts, const std::string& path, qzt::res_Location language) {
    qzt::Common::GameLoader{bakedText}.ParserMsg(texts, path, language);
}

std::optional<std::string> GameData::getMsgBgKey(TextKey_Idx key) {
    const auto entry = m_msg.find(textKeyName(key));
    if (entry == m_msg.end()) return std::nullopt;
    return entry->second;
}

const Tables& tables() {
    static const Tables none;
    return GameData::instance ? *GameData::instance : none;
}
