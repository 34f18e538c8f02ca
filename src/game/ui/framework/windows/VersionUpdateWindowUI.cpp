/*
 * Components that show an update notice and set the logo picture. The notice arrives as JSON,
 * GetDicByJson picks the text for the current language, and the entity is then made visible.
 */
#include "game/ui/framework/windows/VersionUpdateWindowUI.h"

#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/ui/framework/UICommpont.h"

namespace game {

REGISTER_CLASS(VersionUpdateWindowUI);
REGISTER_CLASS(ChangeLOGOImage);

void VersionUpdateWindowUI::Start() {
    updateBtn->AddListener([] { SDKMgr::Instance().MyCommon->OpenAPPStore(); });
    // The entity is only hidden, so ShowUpdateWindowUI can show it again.
    cancelBtn->AddListener({this, [this] { entity->SetActive(false); }});
}

void VersionUpdateWindowUI::ShowUpdateWindowUI(std::string_view notice) {
    dicText->SetText(GetDicByJson(notice));
    entity->SetActive(true);
}

std::string VersionUpdateWindowUI::GetDicByJson(std::string_view notice) {
    const Json notices = Json::TryParse(notice);
    // The order matters: the first item is looked at only once the array is known to have one.
    // Both {} and [] end here with an empty text.
    if (!notices.IsArray() || notices.Count() == 0 || !notices[0].IsObject()) {
        GameDebug::Log("多语言json字符串为空");
        return "";
    }
    const std::string language = ToString(LanguageController::Instance().currentLanguage);
    // Only the first item is searched, and no other language stands in for a missing one.
    if (const Json* text = notices[0].Find(language)) return text->ToText();
    GameDebug::Log("多语言:{},json内容为空", language);
    return "";
}

void ChangeLOGOImage::SetLOGOImage() { Logo->sprite = UICommpont::Instance()->English; }

}  // namespace game
