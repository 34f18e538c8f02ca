#pragma once

#include "game/Prelude.h"

namespace game {

/// The languages of the game. Their names are the columns of the text table.
ENUM(LanguageEnum, none, Chinese, English, Russian, Japanese, Portuguese, French, Korean, Spanish, Turkish, Italian,
     Germany, TraditionalChinese, Hindi, Indonesian);

/// The language that a device with a locale such as "pt-BR" starts in. Simplified Chinese is only chosen by hand.
LanguageEnum LanguageForLocale(std::string_view locale);

}  // namespace game
