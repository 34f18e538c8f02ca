#pragma once

#include "game/core/language/LanguageEnum.h"

namespace game {

/// A row of the text table: a key and its text in each language.
struct LangInfo {
    std::string ID;
    /// By LanguageEnum value, less one.
    std::array<std::string, static_cast<size_t>(LanguageEnum::Indonesian)> texts;

    /// English for a value that is no language.
    const std::string& In(LanguageEnum language) const;
    void Describe(Fields& fields);
};

}  // namespace game
