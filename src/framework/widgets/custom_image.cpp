/*
 * Swaps the language code in the default picture's path for that of the current language, and
 * leaves the sprite alone when either language or the path is unset.
 */
#include "framework/widgets/custom_image.hpp"

#include "framework/data/constants.hpp"

void CustomImage::cheackLocationSprite() {
    const qzt::res_Location language = qzt::Globle::m_curLanguage;
    if (!m_isLocationSprite || m_defaultImgpath.empty() || m_defaultanguage == qzt::res_Location_none) return;
    if (language == qzt::res_Location_none || language == qzt::res_Location_max) return;

    const std::string from = languageCode(m_defaultanguage), to = languageCode(language);
    std::string path = m_defaultImgpath;
    // The search resumes behind the inserted code, so inserted text is never replaced again.
    for (size_t at = path.find(from); at != path.npos; at = path.find(from, at + to.size())) {
        path.replace(at, from.size(), to);
    }
    setSprite(path);
}
