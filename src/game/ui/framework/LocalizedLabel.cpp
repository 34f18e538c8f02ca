/*
 * Turns a text key into the text of the current language and hands it to Show, which each subclass
 * directs at its own component. Setting a key and changing the language both end in
 * OnLanguageChanged.
 */
#include "game/ui/framework/LocalizedLabel.h"

#include "engine/ui/WorldText.h"
#include "game/core/language/LanguageController.h"

namespace game {

REGISTER_CLASS(LocalizedLabel);
REGISTER_CLASS(TextMeshLabel);

void LocalizedText::OnCreate() {
    if (!Key.empty()) SetKey(Key);
}

void LocalizedText::SetKey(std::string key) {
    Key = key == "gift006" ? "mp52" : std::move(key);
    // The exchange gives back the old flag, so a second key does not subscribe again and make one
    // change of language run the handler twice.
    if (!std::exchange(followsLanguage, true)) {
        LanguageController::Instance().onLanguageChanged += {this, &LocalizedText::OnLanguageChanged};
    }
    OnLanguageChanged();
}

void LocalizedText::OnLanguageChanged() {
    LanguageController& texts = LanguageController::Instance();
    // The labels of the first scene exist before the texts do.
    if (Key.empty() || texts.currentLanguage == LanguageEnum::none) return;
    // A key with blanks around it, such as "mp52 ", counts as unknown.
    const bool isKnown = Trim(Key) == Key && texts.HasContent(Key);
    Show(isKnown ? texts.GetContent(Key) : "文本丢失了");
}

void LocalizedLabel::Describe(Fields& fields) {
    LocalizedText::Describe(fields);
    FIELDS(isUpper);
}

std::string LocalizedLabel::IsToUpper(std::string text) const { return isUpper ? ToUpper(text) : text; }

void LocalizedLabel::Show(std::string text) { entity->Get<Label>()->SetText(IsToUpper(std::move(text))); }

void TextMeshLabel::Show(std::string text) { entity->Get<WorldText>()->SetText(std::move(text)); }

}  // namespace game
