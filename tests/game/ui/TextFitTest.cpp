#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "game/core/language/LanguageController.h"
#include "game/ui/framework/UIViewBase.h"
#include "support/Game.h"

namespace {

using namespace game;

/// A label may shrink a little to fit a longer translation, but no further than this share of its size: below it the
/// text is too small to read on a phone.
constexpr float kSmallestShare = 0.7f;

class TextFit : public support::GameTest {};

TEST_F(TextFit, NoWindowShrinksATextTooFarOrBreaksAWordInAnyLanguage) {
    const WinName windows[] = {WinName::MainUI,       WinName::LevelSelectUI,      WinName::BuyingWeaponsUI,
                               WinName::WeaponTypeUI, WinName::PlayerInfoUI,       WinName::SettingWindowUI,
                               WinName::MailUI,       WinName::BuyingEquipmentsUI, WinName::NewbieTaskWindowUI};
    std::vector<std::string> shrunk;
    for (LanguageEnum language : EnumValues<LanguageEnum>()) {
        if (language == LanguageEnum::none) continue;
        LanguageController::Instance().ChangeLanguage(language);
        const bool spacesWords = language != LanguageEnum::Chinese && language != LanguageEnum::TraditionalChinese &&
                                 language != LanguageEnum::Japanese;
        for (WinName window : windows) {
            Open(window);
            Settle();
            const Ref<Entity> view = Windows().ViewOf<UIViewBase>(window)->entity;
            // The skip button shows only while an ad could pay for the skip.
            if (const Ref<Entity> skip = view->FindDescendant("AdsSkipButtonObj")) skip->SetActive(true);
            Layout::RebuildNow(view.As<Widget>());
            for (const Ref<Label>& label : view->GetAllInChildren<Label>()) {
                const std::string& text = label->GetText();
                // A single word that takes two lines has been broken inside it, where words are spaced.
                const bool isWordBroken = spacesWords && label->LineCount() > 1 && text.find(' ') == std::string::npos;
                if (label->FittedFontSize() < kSmallestShare * label->FontSize() || isWordBroken) {
                    shrunk.push_back(Format("{0} {1}: \"{2}\"", ToString(language), label->entity->Path(), text));
                }
            }
        }
    }
    EXPECT_THAT(shrunk, testing::IsEmpty());
}

}  // namespace
