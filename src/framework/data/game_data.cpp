#include "framework/data/game_data.hpp"

#include "engine/catalogue.hpp"
#include "engine/engine.hpp"
#include "platform/services.hpp"

namespace {

std::optional<std::string> bakedText(const std::string& path) {
    return catalogue().has(path) ? catalogue().text(path) : std::nullopt;
}

}  // namespace

GameData::GameData() {
    instance = this;
    const bool chinese = platform::services().app.language == platform::DeviceLanguage::chinese;
    qzt::Globle::m_curLanguage = chinese ? qzt::res_Location_ch : qzt::res_Location_en;
    m_msg.clear();
    ParserMsg(m_msg, "xmlData/msg", qzt::Globle::m_curLanguage);
    loadAll(bakedText);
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
