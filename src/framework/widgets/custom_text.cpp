#include "framework/widgets/custom_text.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "framework/data/game_data.hpp"

CustomText::CustomText(TextKey_Idx key)
    : m_msgTextKey(key), m_previewLanguage(qzt::res_Location_en), m_builtWith(textOf(key)) {
    setText(m_builtWith);
}

void CustomText::onStart() {
    m_curFontSize = int(fontSize);
    // A label without a key is a plain one, and a text that a screen has set since the label was built stays.
    if (m_msgTextKey == TextKey_Idx_none || (!m_builtWith.empty() && text() != m_builtWith)) return;
    flushTextKey(m_msgTextKey);
}

void CustomText::flushTextKey(TextKey_Idx key) {
    const std::optional<std::string> entry = GameData::getMsgBgKey(key);
    if (!entry || m_previewLanguage == qzt::res_Location_none) {
        return logWarning("{}->CustomText flushTextKey not found the textKey:{}", node().name, textKeyName(key));
    }
    m_msgTextKey = key;
    if (m_isChangeFont && qzt::Globle::m_curLanguage == qzt::res_Location_en) fontSize = float(m_englishFont);
    setText(*entry);
}
