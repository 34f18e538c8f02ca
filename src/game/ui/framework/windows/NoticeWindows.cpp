/*
 * Windows that inform the player and ask for no decision beyond closing or going to the store.
 * RuleWindow shows a title and a text as given, and ActivityRuleWIn builds that pair from an
 * activity and hands it to the same Refresh.
 */
#include "game/ui/framework/windows/NoticeWindows.h"

#include "game/core/language/LanguageController.h"
#include "game/pvp/activity/PVPActivityInfo.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"

namespace game {

REGISTER_CLASS(RuleWindow);
REGISTER_CLASS(ActivityRuleWIn);
REGISTER_CLASS(HuaWeiTipWindowUI);

void RuleWindow::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Title, Detail, close, close1);
}

void RuleWindow::OnChildStart() {
    close->AddListener({this, &UIViewBase::CloseSelf});
    close1->AddListener({this, &UIViewBase::CloseSelf});
}

void RuleWindow::Refresh(const Args& args) {
    // Both arguments must be present and be strings, as they are read without a check.
    Title->SetText(args[0].As<std::string>());
    Detail->SetText(args[1].As<std::string>());
}

void ActivityRuleWIn::Refresh(const Args& args) {
    const Ref<PVPActivityData> activity = args[0].As<Ref<PVPActivityInfo>>()->data;
    // The activity holds text keys, so they are translated here: the first becomes the title, the
    // other two the text, on separate lines.
    RuleWindow::Refresh({Tr(activity->describe1), Tr(activity->describe2) + "\n" + Tr(activity->describe3)});
}

void HuaWeiTipWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CloseButton, ComfireButton);
}

void HuaWeiTipWindowUI::OnChildStart() {
    CloseButton->AddListener({this, &UIViewBase::CloseSelf});
    ComfireButton->AddListener({this, &HuaWeiTipWindowUI::GoToStore});
}

void HuaWeiTipWindowUI::GoToStore() {
    CloseSelf();
    SDKMgr::Instance().MyCommon->OpenAPPStore();
}

}  // namespace game
