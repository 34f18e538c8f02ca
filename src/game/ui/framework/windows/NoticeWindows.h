#pragma once

#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class PVPActivityInfo;

struct RuleWindowArgs {
    static constexpr WinName window = WinName::RuleWindow;
    std::string title, text;

    Args Pack() const { return {title, text}; }
};

struct ActivityRuleWInArgs {
    static constexpr WinName window = WinName::ActivityRuleWIn;
    Ref<PVPActivityInfo> activity;

    Args Pack() const { return {activity}; }
};

/// Shows the rules of something. It takes a title and the text.
class RuleWindow : public UIViewBase {
public:
    Weak<Label> Title, Detail;
    Weak<UIBtnBase> close, close1;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

/// The rules of a PVP activity. It takes the `PVPActivityInfo`.
class ActivityRuleWIn : public RuleWindow {
public:
    void Refresh(const Args& args) override;
};

/// Sends the player to the game's page in the store.
class HuaWeiTipWindowUI : public UIViewBase {
public:
    Weak<UIBtnBase> CloseButton, ComfireButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void GoToStore();
};

}  // namespace game
