#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/core/BattleStatic.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

struct ChallengePopUIArgs {
    static constexpr WinName window = WinName::ChallengePopUI;
    EnterModeResult verdict;

    Args Pack() const { return {verdict}; }
};

/// Comes up when the weapon falls short of a mission, and offers what would help. It takes the `EnterModeResult`.
class ChallengePopUI : public UIViewBase {
public:
    Weak<UIBtnBase> UpgradeButton, StartButton, ArsenalButton, EquipButton;
    Weak<Label> EquipText;
    Weak<Entity> PropItemsContent;
    /// Set once the tutorial may point at this window.
    static inline RunStatic<bool> guideChallengePopui{false};

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void RefreshButtons(const EnterModeResult& verdict);
    void OnClickStartButton();
    void OnClickEquipButton();
    void OnClickArsenalButton();
    void OnClickUpgradeButton();

    Ref<WeaponInfo> recommondWeapon;
};

}  // namespace game
