#pragma once

#include "game/data/enums/ShopEnums.h"
#include "game/progression/ui/SnapStrip.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class AnimatorObject;
class BlockAnimation;
class RoleSuitInfo;
struct PVPRoleData;

ENUM(RoleType, GVE, PVP);

/// Without arguments it shows the suit last chosen, in the mode of the lobby.
struct BuyEquipmentsTypeUIArgs {
    static constexpr WinName window = WinName::BuyEquipmentsTypeUI;
    /// Shows the suit worn in the mode.
    bool worn = false;
    std::optional<RoleType> mode = {};

    Args Pack() const {
        Args args;
        if (worn) args.Add(0);
        if (mode) args.Add(*mode);
        return args;
    }
};

/// The suits of one mode on a strip that snaps to one at a time, while the character behind wears the chosen one.
/// For that suit it shows its figures, its skills and the one action that its state allows. An `Int32` argument asks
/// for the suit worn in the mode; a `RoleType` chooses the mode.
class BuyEquipmentsTypeUI : public UIViewBase {
public:
    /// Kept while the window lives, so that a plain reopening returns to it; the talent screen also sets it.
    int lastSelectRole = 0;
    RoleType currentRoleType = RoleType::PVP;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPhysicalBack() override { UIController::Instance().Back(); }

    Ref<RoleSuitInfo> SelectedRole() const { return currentSelectRole; }
    void OnSkillBtn1Click() { ShowSkillTab(true); }
    void OnSkillBtn2Click() { ShowSkillTab(false); }
    void OnValueTipsBtnClick();

private:
    void RefreshPVP();
    void RefreshGVE();
    void SetPVPorGVE(RoleType type);
    void SelectWeaponOnOpen(const Ref<PVPRoleData>& row);
    void OnRefRoleInfo(Ref<RoleSuitInfo> last, Ref<RoleSuitInfo> current);
    void OnEndDragCallBack();
    void ScrollMoveTo(int index);
    int IndexOf(const Ref<RoleSuitInfo>& role) const;
    void RefIdent();
    void RefreshLevelUpProps();
    void RefreshSkill();
    void RefreshPVPTalent();
    void RefreshUseBtn();
    /// Hides every action block.
    void SetBtnVisible();
    void RefreshGVELevelUp();
    void RefBuyBtnInfo();
    void ShowSkillTab(bool active);
    void SetPlayerAnction();
    void ShowTimeLine(const std::string& name);
    void StopTimeLine();
    void Listen(bool listen);

    void OnClickUseButton();
    void OnClickUpLevelButton();
    void ClickGVELevelUp();
    void OnClickTalentBtn();
    void OnVipBtnClick();
    void OnClickBuyBtnDiamond() { OfferPurchase(PurchaseType::Diamond, diamondNum); }
    void OnClickBuyBtnPVPGold() { OfferPurchase(PurchaseType::PVPGold, pvpGoldNum); }
    void OfferPurchase(PurchaseType currency, int64_t price);
    void OnBuyWeaponSuccess();
    void BuyRoleCallBack();
    void UseEquipCallBack();
    void RefRoleSelectBtn();
    void OnVipChange();
    void OnGveLevelUp();

    // Figures of the suit
    Weak<Label> suitLevel, suitHP, suitDef;
    Weak<Label> suitMaxValue, healthMaxValue, defMaxValue;
    Weak<UIBtnBase> valueTipsBtn;
    bool isShowValueTips = false;
    // Its skills
    Weak<Entity> skill2;
    Weak<Image> icon, skill2Icon;
    Weak<Label> skillName, Describe_, skill2Name, skill2Describe, skill2UnlockText;
    Weak<Entity> skill2Lock, skill2UnLock, skillInfo1, skillInfo2;
    Weak<Image> skillimage1, skillimage2, skilljiaobiao1, skilljiaobiao2;
    Weak<Label> skillactive, skillpassive;
    Weak<UIBtnBase> skillBtn1, skillBtn2;
    Weak<Entity> skillBtn1obj, skillBtn2obj, skillBtn3obj;
    Weak<BlockAnimation> BlockPopupAnimation_PVP;
    // What can be done with it
    Weak<Entity> useBtn, buyBtn, unLockBtn, upLevelBtn, maxLevelBtn, vipBtn;
    Weak<Entity> gvelevelUpBtn, gvelevelBreakBtn, gvefreelevelUpBtn;
    Weak<Label> gvelevelUpPriceText, gvelevelBreakPriceText, lockText;
    Weak<Label> gvelevelUpText, gvelevelUpText_2, gvelevelBreakText;
    Weak<Entity> gveLevelUp_obj, chapterLimit, chapterLimit_diamond, chapterLimit_gold;
    Weak<Label> chapterLimitText, chapterLimit_diamondPrice, chapterLimit_goldPrice;
    Weak<Entity> PVGoldObj, DiamondObj;
    Weak<UIBtnBase> PVGoldBtn, DiamondBtn;
    Weak<Label> PVGoldText, DiamondText;
    // Its badge and talents
    Weak<Entity> identificationObj;
    Weak<Label> LegendText;
    Weak<UIBtnBase> talentBtn;
    Weak<Entity> talentBtnObj, talentItemObj, talentPoint;
    Weak<Label> talentLevelText;
    // The strip
    Weak<ScrollContent_BuyWeapon> ScrollContent;
    Weak<ScrollMoveGroup_BuyWeapon> ScrollMoveGroup;
    Weak<ScrollRectEx> ScrollRect;

    Ref<RoleSuitInfo> currentSelectRole;
    List<Ref<PVPRoleData>> currentShownData;
    Ref<AnimatorObject> currentTimeLine;
    OrderedMap<std::string, Ref<AnimatorObject>> timelineCatch;
    Tween stripMove;
    PurchaseType moneyType{};
    int64_t pvpGoldNum = 0, diamondNum = 0;
};

/// A suit's card on the strip.
class RoleItem : public Component, public IScrollItem {
public:
    void Describe(Fields& fields) override;
    void Refresh(int index, const Value& data) override;

private:
    void OnCreate() override;
    void OnClickSelectButton();

    Weak<UIBtnBase> SelectButton;
    Weak<Image> imageBg, Picture;
    Weak<Label> titleText;
    Weak<Entity> selectObj, equipedObj, hadObj, redPoint, chuanqiObj;
    Ref<PVPRoleData> roleInfo;
};

/// A label with a suit's name.
class EquipmentsTypeItem : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(btnBase, name); }
    void SetType(const PVPRoleData& row);

private:
    void OnCreate() override;
    /// The label only names; a tap does nothing.
    void OnClickBtn() {}

    Weak<UIBtnBase> btnBase;
    Weak<Label> name;
    bool settype = false;
};

}  // namespace game
