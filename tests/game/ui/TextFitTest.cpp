#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "game/core/language/LanguageController.h"
#include "game/ui/framework/UIViewBase.h"
#include "support/Game.h"

namespace {

using namespace game;

/// A label may shrink a little to fit a longer translation, but no further than this share of its size: below it the
/// text is too small to read on a phone.
constexpr float kSmallestShare = 0.7f;

class TextFit : public support::GameTest {};

TEST_F(TextFit, NoWindowShrinksATextTooFarInAnyLanguage) {
    const WinName windows[] = {WinName::MainUI,       WinName::LevelSelectUI,      WinName::BuyingWeaponsUI,
                               WinName::WeaponTypeUI, WinName::PlayerInfoUI,       WinName::SettingWindowUI,
                               WinName::MailUI,       WinName::BuyingEquipmentsUI, WinName::NewbieTaskWindowUI};
    std::vector<std::string> shrunk;
    for (LanguageEnum language : EnumValues<LanguageEnum>()) {
        if (language == LanguageEnum::none) continue;
        LanguageController::Instance().ChangeLanguage(language);
        for (WinName window : windows) {
            Open(window);
            Settle();
            const Ref<Entity> view = Windows().ViewOf<UIViewBase>(window)->entity;
            for (const Ref<Label>& label : view->GetAllInChildren<Label>()) {
                if (label->FittedFontSize() < kSmallestShare * label->FontSize()) {
                    shrunk.push_back(
                        Format("{0} {1}: \"{2}\"", ToString(language), label->entity->Path(), label->GetText()));
                }
            }
        }
    }
    EXPECT_THAT(shrunk, testing::IsEmpty());
}

}  // namespace
