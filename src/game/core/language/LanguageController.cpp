/*
 * Looks texts up by key and falls back to a visible marker for a key without a row. `Init` fills
 * the table before it sets the language, so listeners can already fetch texts. `Tr` and `TrList`
 * go through `GetContent`, which reads the current language at each call, so a string fetched
 * earlier stays in the old language.
 */
#include "game/core/language/LanguageController.h"

#include "engine/ui/text/Font.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerDeviceTables.h"

namespace game {
namespace {

constexpr const char* kMissingTextMarker = "文本缺失";

std::string WithoutWhiteSpace(std::string_view key) {
    std::string bare(key);
    // Removes it inside the key too: "a b" becomes "ab".
    std::erase_if(bare,
                  [](char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; });
    return bare;
}

Font::Region RegionOf(LanguageEnum language) {
    switch (language) {
        case LanguageEnum::Japanese: return Font::Region::Japanese;
        case LanguageEnum::Korean: return Font::Region::Korean;
        case LanguageEnum::TraditionalChinese: return Font::Region::TraditionalChinese;
        // Languages without a case, English among them, use this region too.
        default: return Font::Region::SimplifiedChinese;
    }
}

}  // namespace

void LanguageController::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    AddTexts(*DataMgr::Instance().GetDataArray<LangInfo>());
    ChangeLanguage(Util::ToEnum<LanguageEnum>(Table<PlayerSettingData>().Where()->language));
    process->SetComplete();
}

void LanguageController::AddTexts(const List<LangInfo>& rows) {
    for (const LangInfo& row : rows) {
        if (!row.ID.empty()) language.try_emplace(row.ID, row);
    }
}

void LanguageController::ChangeLanguage(LanguageEnum newLanguage) {
    // Set before the callbacks run, so that a listener that asks for a text gets the new language.
    currentLanguage = newLanguage;
    Font::SetRegion(RegionOf(newLanguage));
    onLanguageChanged(newLanguage);
}

std::string LanguageController::GetContent(std::string_view key) {
    const std::string bareKey = WithoutWhiteSpace(key);
    if (const auto row = language.find(bareKey); row != language.end()) return row->second.In(currentLanguage);
    // Countdowns ask again every second.
    if (!reportedKeys.Contains(bareKey)) {
        reportedKeys.Add(bareKey);
        Errors::Report(Format("No text has the key \"{0}\"", bareKey));
    }
    return kMissingTextMarker + bareKey;
}

bool LanguageController::HasContent(std::string_view key) const { return language.contains(WithoutWhiteSpace(key)); }

std::string TrList(std::string_view key, const List<std::string>& values) {
    // The number of values is only known at run time, so they go in a vector rather than as
    // template arguments.
    return FormatWith(Tr(key), std::vector<Printable>(values.begin(), values.end()));
}

}  // namespace game
