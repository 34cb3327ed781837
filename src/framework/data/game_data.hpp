#pragma once

#include "engine/component.hpp"
#include "framework/data/constants.hpp"
#include "framework/data/tables.hpp"
#include "framework/data/text_keys.hpp"
#include "framework/data/text_table.hpp"

class Catalogue;

/// Chooses the game's language and holds its tables for the whole run.
class GameData : public Component, public Tables {
public:
    static inline Ref<GameData> instance;
    static inline TextTable m_msg;

    /// Throws TableError, for there is no game to play without the tables.
    GameData();

    /// Reads the tables of both languages before the game starts, on any thread, so that the first picture need not
    /// wait for them. The next GameData takes them. Throws TableError.
    static void readAhead(const Catalogue& catalogue);

    static void ParserMsg(TextTable& texts, const std::string& path, qzt::res_Location language);
    /// The text of a key in the game's language, or nothing when the table lacks it.
    static std::optional<std::string> getMsgBgKey(TextKey_Idx key);
};

/// The tables of the running game; they are empty before it has started.
const Tables& tables();

/// The text of a key in the game's language; empty when the table lacks it.
inline std::string textOf(TextKey_Idx key) {
    return GameData::getMsgBgKey(key).value_or("");
}
