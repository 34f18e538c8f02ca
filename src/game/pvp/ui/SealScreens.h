#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/enums/RoleEnums.h"
#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/UIViewPartBase.h"
#include "game/ui/framework/widgets/PooledLists.h"

namespace game {

class SealInfo;
class SealItem;
class TemplatePool;
class UIBtnBase;
struct ChestData;

/// The seal screen: the four slots, the seals in the bag in type or level order, and the ways to the chests and to
/// the handbook.
class SealUI : public UIViewBase {
public:
    Weak<SealItem> First, Second, Third, Four;
    Weak<Entity> FirstTx, SecondTx, ThirdTx, FourTx, SealPoint, listContent, itemTemplate;
    Weak<ScrollView> scroll;
    Weak<UIBtnBase> LevelSort_btn, TypeSort_btn, GetSeal_btn, i_btn, SealRecommdend_btn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPhysicalBack() override;

    void RefreshSeals();
    /// The list and the slots again, in the order that was last chosen.
    void SortRefresh();
    void CheckPoint();
    void TypeSort();
    void LevelSort();
    void OnClickGetSeal();
    void OnClickShowEquipSeal();
    void OnClickShowRecommondSeal();

private:
    void FillList();
    void FillSlots();
    void RefreshTX(ShapeType shape);
    void UnregisterAll();
    Weak<SealItem> SlotOf(ShapeType shape) const;

    Ref<TemplatePool> pool;
};

/// A seal in the handbook or among the recommended: its picture, name and description.
class SealItem1 : public ScrollViewPool_Item {
public:
    Weak<UIBtnBase> btn;
    Weak<Label> sealTitle, describe, sealLevel;
    Weak<Image> bg_img, bg_Icon, icon;
    Weak<Entity> normalSeal, dazzleSeal;
    List<Weak<Entity>> dazzleListBg;
    Ref<SealInfo> _info;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void RefreshUI(const Ref<SealInfo>& info);
    void SetColor();
    void Click();

private:
    void OnCreate() override;
};

ENUM(ObjEnum, currentObj = 0, handbookObj, RecommondObj, none);

/// The tab to open on.
struct EquipedSealDetailPopWinArgs {
    static constexpr WinName window = WinName::EquipedSealDetailPopWin;
    ObjEnum tab = ObjEnum::currentObj;

    Args Pack() const { return {tab}; }
};

/// The seals worn, every seal that can be had, and the set that suits the current role, in three tabs.
class EquipedSealDetailPopWin : public UIViewBase {
public:
    OrderedMap<ShapeType, Weak<SealItem>> items;
    OrderedMap<ShapeType, Weak<SealItem1>> Recommonditems;
    Weak<UIBtnBase> Current_Btn, Handbook_Btn, Recommond_Btn, SelectBtn, confirmBtn, cancelBtn;
    Weak<Entity> Current_Obj, Handbook_Obj, Recommond_Obj, handbookContent, handbookTemplate;
    Weak<ScrollView> scroll;
    Weak<Label> title;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

    void ShowCurrentObj();
    void ShowHandBook();
    void ShowRecommond();

private:
    void Select(const Weak<UIBtnBase>& tab, const Weak<Entity>& panel, std::string_view titleKey);

    Ref<TemplatePool> pool;
};

struct SealDetailPopWinArgs {
    static constexpr WinName window = WinName::SealDetailPopWin;
    Ref<SealInfo> seal;

    Args Pack() const { return {seal}; }
};

/// An owned seal: wear it or take it off, and level it up with PVP gold.
class SealDetailPopWin : public UIViewBase {
public:
    Weak<Image> bg_img;
    Weak<Label> quality, EquipOrUnequipText, nextlevel_des, price;
    Weak<UIBtnBase> LevelupBtn, EquipOrUnequipBtn, CancelBtn;
    Ref<Sprite> Equip, UpEquip;
    Weak<SealItem> item;
    Weak<Entity> nextlevel_obj;
    Weak<Label> hechengText;
    Ref<SealInfo> info;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void Levelup();
    void EquipOrUnequip();
};

struct SealDetailDazzlePopWinArgs {
    static constexpr WinName window = WinName::SealDetailDazzlePopWin;
    Ref<SealInfo> seal;
    /// Shown without its buttons.
    bool readOnly = false;

    Args Pack() const { return readOnly ? Args{seal, true} : Args{seal}; }
};

/// A dazzle seal: it levels up by using up copies of another seal. It also shows any dazzle seal without its buttons.
class SealDetailDazzlePopWin : public UIViewBase {
public:
    Weak<Label> quality, EquipOrUnequipText, nextlevel_des, ownCostNum;
    Weak<UIBtnBase> LevelupBtn, EquipOrUnequipBtn, confirmBtn, CancelBtn;
    Weak<Entity> LevelupBtnObj, EquipOrUnequipBtnObj, confirmBtnObj, nextlevel_obj, costObj, levelUpEffect;
    Ref<Sprite> Equip, UpEquip;
    Weak<SealItem> item, costItem;
    Ref<SealInfo> info;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void Levelup();
    void EquipOrUnequip();
};

struct HandBookDetailPopWinArgs {
    static constexpr WinName window = WinName::HandBookDetailPopWin;
    Ref<SealInfo> seal;

    Args Pack() const { return {seal}; }
};

/// Any seal of the handbook, to read.
class HandBookDetailPopWin : public UIViewBase {
public:
    Weak<Image> bg_img;
    Weak<Label> quality;
    Weak<UIBtnBase> CancelBtn, ComfirmBtn;
    Weak<SealItem1> item;
    Ref<SealInfo> info;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

ENUM(SilkBagType, CottonThread = 1, SilverThread, GoldThread);

/// One chest on offer: free for a video a few times a day, or bought with PVP gold or diamonds.
class SealSilkbagItem : public UIViewPartBase {
public:
    SilkBagType type = SilkBagType::CottonThread;
    Ref<ChestData> data;
    Weak<Label> name_Bag, ContainNum, MinimumGuarantee, price, Video_text;
    Weak<Label> whiteProbability, greenProbability, blueProbability, purpleProbability, orangeProbability,
        redProbability;
    Weak<Image> SilkBag_img, IconType;
    Weak<UIBtnBase> Buy_btn, Video_btn, Probability_btn;
    Weak<Entity> Buy_go, Video_go, Probability_go, Icons_go, CantBuy, SealPoint;
    Color disPlayAds = Color::FromBytes(200, 200, 200, 128);
    bool switchProbability = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnCloseComplete() override;
    void Init();
    void Refresh(const Args& args) override { Refresh(); }
    void Refresh();
    void RefreshButton();
    void Switch();
    void BuyForAds();
    void Buy();
    /// Pays the chest's price and opens it; false, with nothing spent, when the balance falls short.
    bool PayAndOpen(PurchaseType currency);
    void GetSeals();

private:
    void ShowProbabilities();
    Routine RetryAds();
    RoutineHandle retryAds;
};

/// The three chests.
class SealSilkBagPopWin : public UIViewBase {
public:
    Weak<SealSilkbagItem> left, mid, right;
    Weak<UIBtnBase> CancelBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

/// The chest's opening: the model of the chest and up to three coins in the colours of the seals inside.
class ChestTimeLine : public Component {
public:
    Weak<Entity> jinbi1, jinbi2, jinbi3;
    List<Weak<Entity>> jinbi;
    List<Weak<Entity>> xiangzi;
    List<Weak<Image>> jinbi_guangxiao;
    List<Color> jinbi_materials;
    Weak<Image> lizi, guangxiao;
    List<Color> lizi_materials, guangxiao_materials;

    void Describe(Fields& fields) override;
    /// Sorts its own copy of the seals.
    void SetData(List<Ref<SealInfo>> infos, int index);

private:
    void OnCreate() override;
};

}  // namespace game
