#pragma once

#include "engine/ui/label.hpp"
#include "framework/data/enums.hpp"
#include "framework/data/text_keys.hpp"

/// A label that shows an entry of the text table in the game's language.
class CustomText : public Label {
public:
    CustomText() = default;
    /// Shows the key's text from the first frame on.
    explicit CustomText(TextKey_Idx key);

    TextKey_Idx m_msgTextKey = TextKey_Idx_none;
    /// While this is no language the label keeps its own text.
    qzt::res_Location m_previewLanguage = qzt::res_Location_none;
    int m_curFontSize = 0;        // the size it started with
    bool m_isChangeFont = false;  // use m_englishFont in English
    int m_englishFont = 0;

    /// A key that the table lacks leaves the text as it is, with a warning.
    void flushTextKey(TextKey_Idx key);

    void onStart() override;

private:
    std::string m_builtWith;
};
