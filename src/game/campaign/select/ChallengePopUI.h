#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/core/BattleStatic.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

struct ChallengePopUIArgs {
    static constexpr WinName window = WinName::ChallengePopUI;
    EnterModeResult verdict;

    Args Pack() const { return {verdict}; }
};

/// Comes up when the weapon falls short of a mission, and offers what would help. It takes the `EnterModeResult`.
class ChallengePopUI : public UIViewBase {
public:
    Weak<UIBtnBase> CloseButton, UpgradeButton, StartButton, ArsenalButton, EquipButton;
    /// The upgrade button with its hint.
    Weak<Entity> UpgradeParentObj;
    Weak<Entity> PropItemsContent;
    /// A requirement row, and a group of rows for the weapon types that the mission accepts.
    Weak<Entity> PropItemPrefab, PropGroupPrefab;
    Ref<TemplatePool> propItemPool, propGroupPool;
    Ref<WeaponInfo> recommondWeapon;
    /// The arsenal button leads in yellow when starting anyway is the other choice, in purple otherwise.
    Ref<Sprite> ButtonYellow, ButtonPurple;
    Weak<Label> EquipText;
    /// The list of requirements, which stands lower when only the arsenal is offered.
    Weak<Widget> PropList;
    /// Set once the tutorial may point at this window.
    static inline RunStatic<bool> guideChallengePopui{false};

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnPhysicalBack() override { OnClickCloseButton(); }
    void Refresh(const Args& args) override;

    void RefreshButtons(const EnterModeResult& verdict);
    /// One of the layouts "arsenal", "arsenal_equip", "start_equip", "arsenal_upgrade", "upgrade_start" and
    /// "arsenal_start"; any other name leaves every choice hidden.
    void SwitchButtons(std::string_view name);
    void RefreshContent(const EnterModeResult& verdict);
    void SetEquipWeaponName();

    void OnClickCloseButton();
    void OnClickUpgradeButton();
    void OnClickStartButton();
    void OnClickArsenalButton();
    void OnClickEquipButton();
};

}  // namespace game
