#pragma once

#include "game/core/Singleton.h"
#include "game/core/language/LangInfo.h"

namespace game {

class AsyncLoadProcess;

/// Turns text keys into the texts of the current language.
class LanguageController : public Singleton<LanguageController> {
public:
    LanguageEnum currentLanguage = LanguageEnum::none;
    /// Raised whenever the language is set, even to the one that it was.
    Chain<LanguageEnum> onLanguageChanged;

    /// Takes the text table from the data store and the language from the player's settings.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// Of rows with the same key, the first one stays.
    void AddTexts(const List<LangInfo>& rows);
    /// Does not store the choice; the settings do.
    void ChangeLanguage(LanguageEnum newLanguage);

    /// White space in the key is ignored. A key that the table lacks gives a marker with the key, so that it shows on
    /// screen, and is reported as an error the first time.
    std::string GetContent(std::string_view key);
    /// For the callers that expect to miss.
    bool HasContent(std::string_view key) const;

private:
    std::unordered_map<std::string, LangInfo> language;
    List<std::string> reportedKeys;
};

/// The text of a key in the current language.
inline std::string Tr(std::string_view key) { return LanguageController::Instance().GetContent(key); }

/// The same, with its "{0}", "{1}" and so on taken from a list.
std::string TrList(std::string_view key, const List<std::string>& values);

/// The same, with its "{0}", "{1}" and so on filled in.
template <class... Values>
std::string Tr(std::string_view key, const Values&... values) {
    return Format(Tr(key), values...);
}

}  // namespace game
