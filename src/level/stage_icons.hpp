#pragma once

#include <array>
#include <string>

#include "framework/data/text_keys.hpp"

/// The sprites of a stage's goal, limit and stop rule, by their kind.
inline std::string goalIconOf(int goal) {
    return "UI/other/target_" + std::to_string(goal);
}
inline std::string limitIconOf(int limit) {
    return "UI/other/limit_" + std::to_string(limit);
}
inline std::string stopIconOf(int rule) {
    return "UI/other/stop_" + std::to_string(rule);
}

/// A stop rule in a few words, and as a sentence.
struct StopRuleText {
    TextKey_Idx brief, full;
};
inline StopRuleText stopRuleText(int rule) {
    constexpr StopRuleText texts[] = {
        {key_stopshao, key_jinzhishaojiao},
        {key_jinzhidiulaji, key_jinzhidiulaji},
        {key_stopshengqi, key_buyaorangkerenshengqi},
    };
    return texts[rule - 1];
}

/// What a goal asks of the player.
inline TextKey_Idx goalTextOf(int goal) {
    constexpr std::array texts{key_zhuanqujinbi, key_xuyaopanzitongguan, key_xuyaozan};
    return texts.at(goal);
}
