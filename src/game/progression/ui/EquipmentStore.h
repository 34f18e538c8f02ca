#pragma once

#include "game/data/enums/ShopEnums.h"
#include "game/progression/ui/PropertyRows.h"
#include "game/progression/ui/SnapStrip.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class EquipmentInfo;
enum class EquipmentType : int;

/// The pieces of the arena suit on a strip; the one on show pulses on the character. One block at the bottom offers
/// what the piece allows: its rank, its price, equipping it, a timed level-up, finishing that at once, or collecting
/// it.
class BuyingEquipmentsUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPhysicalBack() override { UIController::Instance().Back(); }

    /// "1h 30m 30s" and the like for a level-up of that many minutes.
    static std::string LevelUpTimeText(float minutes);

private:
    void OnSelectEquipment(Ref<EquipmentInfo> last, Ref<EquipmentInfo> current, bool playAnimation);
    void SelectDefaultEquipment();
    void RefreshScroll();
    void RefreshBtnsAndBottom();
    void RefreshButtons(const Ref<EquipmentInfo>& info);
    void ResetButtons();
    void RefreshLevelUpProps();
    void RefreshUpProps();
    void ScrollMoveTo(int index);
    void OnEndDragCallBack();
    void RefrenshUpTime();
    void RefreshImmediatePrice();
    void Listen(bool listen);
    Ref<EquipmentInfo> Shown() const;

    void OnClickEquipButton();
    void OnClickLevelUPButton();
    void OnClickImmediatelyButton();
    void OnClickDiamBuyButton() { OfferPurchase(PurchaseType::Diamond); }
    void OnClickPVPGoldBuyButton() { OfferPurchase(PurchaseType::PVPGold); }
    void OfferPurchase(PurchaseType currency);
    void OnClickCollectionButton();
    void OnClickPremiumButton();

    Weak<ScrollContent_BuyWeapon> ScrollContent;
    Weak<ScrollMoveGroup_BuyWeapon> ScrollMoveGroup;
    Weak<ScrollRectEx> ScrollRect;
    Weak<Label> taozhuangTop_text, titletext;
    Weak<Entity> levelUI;
    Weak<Label> level_Text;
    Weak<Entity> PremiumObj;
    Weak<UIBtnBase> PremiumBtn;
    Weak<Entity> LevelCapObj, LevelObj;
    Weak<Label> LevelText;
    Weak<Entity> EquipedObj, EquipObj;
    Weak<UIBtnBase> EquipBtn;
    Weak<Entity> UpLevelObj;
    Weak<Label> UpLevelPrice, UpLevel_level;
    Weak<UIBtnBase> UpLevelBtn;
    Weak<Entity> ImmediateObj;
    Weak<Label> TimerText, DiamPrice;
    Weak<UIBtnBase> ImmediateBtn;
    Weak<Entity> BuyObj;
    Weak<Label> DiamBuyPrice, PVPGoldBuyPrice;
    Weak<UIBtnBase> DiamBuyBtn, PVPGoldBuyBtn;
    Weak<Entity> Diam_obj, PVPGold_obj, CollectionObj;
    Weak<UIBtnBase> CollectionBtn;
    Weak<Entity> time_obj;
    Weak<EquipmentPro> DamanagePro, HealthPro, HawkEyePro, DefensePro, SuitLevelPro;

    EquipmentType type{};
    int currentRoleType = 0;
    List<Ref<EquipmentInfo>> InfoList;
    Tween stripMove;
};

/// A piece's card on the strip.
class EquipmentItem_BuyEquipment : public Component, public IScrollItem {
public:
    void Describe(Fields& fields) override;
    void Refresh(int index, const Value& data) override;

private:
    void OnCreate() override;
    void OnClickSelectButton();

    Weak<UIBtnBase> SelectBtn;
    Weak<Entity> Time_Obj, won_Obj, select_Obj, equiped_Obj, none_obj, recommend, oeder_Obj;
    Weak<Image> icon, BtnImage;
    int index = 0;
    Ref<EquipmentInfo> info;
};

}  // namespace game
