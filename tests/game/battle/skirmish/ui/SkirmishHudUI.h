#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class LocalizedLabel;
class UIBtnBase;

/// A skirmish's HUD: the field it is fought on, its result once decided, and the way out.
class SkirmishHudUI : public UIViewBase {
public:
    Weak<Label> fieldText;
    Weak<LocalizedLabel> resultText;
    Weak<UIBtnBase> leaveBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { LeaveBattle(); }
    /// The battle has been won or lost.
    void ShowResult(bool won);

private:
    void LeaveBattle();
};

}  // namespace game
