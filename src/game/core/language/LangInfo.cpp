/*
 * Picks a row's text by language and describes its columns by language name.
 */
#include "game/core/language/LangInfo.h"

namespace game {

const std::string& LangInfo::In(LanguageEnum language) const {
    // `none` is 0 and wraps to a huge index, so it gets English.
    const size_t index = static_cast<size_t>(language) - 1;
    return index < texts.size() ? texts[index] : In(LanguageEnum::English);
}

void LangInfo::Describe(Fields& fields) {
    FIELDS(ID);
    for (const auto& [name, value] : InfoOf(LanguageEnum{}).Members()) {
        if (value > 0) fields.Add(name, texts[value - 1]);
    }
}

}  // namespace game
