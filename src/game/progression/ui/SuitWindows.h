#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class RoleSuitInfo;
class WidthAnimation;

ENUM(gveRoleQualityEnum, none, putong, youxiu, xiyou, shishi, chuanshuo);

struct BuyRoleShowUIArgs {
    static constexpr WinName window = WinName::BuyRoleShowUI;
    int roleID;

    Args Pack() const { return {roleID}; }
};

/// Presents a suit that the player has just obtained: its picture at full length and its name. The argument is its id.
class BuyRoleShowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { OnCloseUI(); }

private:
    void OnCloseUI() { UIController::Instance().CloseWin(WinName::BuyRoleShowUI); }

    Weak<UIBtnBase> closeShowRole;
    Weak<Label> roleName;
    Weak<Image> roleImage;
};

struct UPGVESkillWindowUIArgs {
    static constexpr WinName window = WinName::UPGVESkillWindowUI;
    Ref<RoleSuitInfo> suit;
    Completion<> raise;

    Args Pack() const { return {suit, raise}; }
};

/// Asks before a suit's siege skill rises a level: (the suit, the action that pays and raises it). A break level costs
/// diamonds, shows the skill before and after, and ends on a panel of its success.
class UPGVESkillWindowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { OnClickCancelButton(); }
    void OnCloseComplete() override;

    void OnClickConfirmButton();

private:
    void RefreshUI();
    void RefreshBefore();
    void RefreshAfter();
    void RefreshSuccess();
    void OnClickCancelButton();
    void ShowQuality(const Weak<Image>& frame, int quality) const;

    Weak<UIBtnBase> CancelButton, ConfirmButton, Confirm_suc, CancelButton_2;
    Weak<Label> NameText, GoldPriceText, DiamondPriceText, PVPPriceText;
    Weak<Entity> Gold, Diamond, Obj_PVPGold;
    Weak<Image> icon_before, icon_after, IconBg_before, iconBg_after, light;
    Weak<Label> Describe_brfore, Describe_after, skill_text;
    Color red{1, 0.37f, 0.35f, 1};
    Color white{1, 1, 1, 1};
    Weak<Label> Header, Describe_suc;
    Weak<Image> icon_suc, iconBg_suc;
    Weak<Entity> Success_Obj, Tip, LevelUpSucTip_1, LevelUpSucTip_2;
    Weak<WidthAnimation> ani;

    PurchaseType currentSelectType{};
    int64_t price = 0;
    std::string title;
    Completion<> callback;
    Ref<RoleSuitInfo> info;
};

}  // namespace game
