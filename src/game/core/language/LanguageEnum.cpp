/*
 * Maps a device locale to a starting language by the first tag that fits, or else to English, as
 * for "zh-CN".
 */
#include "game/core/language/LanguageEnum.h"

namespace game {

LanguageEnum LanguageForLocale(std::string_view locale) {
    using enum LanguageEnum;
    static constexpr std::pair<std::string_view, LanguageEnum> kLocales[] = {
        {"fr", French},
        {"de", Germany},
        {"id", Indonesian},
        {"it", Italian},
        {"ja", Japanese},
        {"ko", Korean},
        {"pt", Portuguese},
        {"ru", Russian},
        {"es", Spanish},
        {"tr", Turkish},
        {"hi-IN", Hindi},
        {"zh-Hant", TraditionalChinese},
        {"zh-TW", TraditionalChinese},
        {"zh-HK", TraditionalChinese},
        {"zh-MO", TraditionalChinese},
    };
    for (const auto& [tag, language] : kLocales) {
        // The '-' stops a tag from matching part of a longer word: "pt-BR" fits "pt", "ptx" does
        // not. Equality is tested first, so the index stays inside the locale.
        if (locale == tag || (locale.starts_with(tag) && locale[tag.size()] == '-')) return language;
    }
    return English;
}

}  // namespace game
