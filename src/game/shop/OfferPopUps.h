#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/BattleStatic.h"
#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

// The pop-ups that present an offer, or something just received from the shop.
namespace game {

class PurchaseItem;
struct ChestData;
class EquipmentInfo;
class SealInfo;
class Timer;

/// The super gift of the day: its diamonds, gold and arena coins, its price, a bonus badge and the time to the next
/// refresh.
class SpecialPopWin : public UIViewBase {
public:
    /// Open from its opening until it starts to close.
    static inline RunStatic<bool> isShow{false};
    static constexpr std::array DoubleList{600001, 600002, 600003};
    static constexpr std::array FourfoldList{600004, 600005, 600006};

    Weak<Label> leftCount, middleCount, rightCount, countDown, price, badge;
    Weak<Image> leftImage, middleImage, rightImage;
    Weak<Entity> badgeObj;
    Weak<UIBtnBase> shopBtn, buyBtn, closeBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { Close(); }
    void OnCloseStart() override;

    /// The pack of that kind whose amount is nearest, for its picture; empty when every pack holds more.
    static Ref<PurchaseItem> PictureOffer(PurchaseItemType type, int64_t amount);

private:
    void ShowAmount(PurchaseItemType type, int64_t amount, const Weak<Label>& count, const Weak<Image>& image);
    void ShowCountDown();
    void GoToShop();
    void Buy();
    void Close();

    Ref<PurchaseItem> m_purchaseItem;
    Ref<Timer> timer;
    bool isBuyGift = false;
};

struct ShowGoodsFormShopWindowUIArgs {
    static constexpr WinName window = WinName::ShowGoodsFormShopWindowUI;
    SpecialType type;
    Ref<EquipmentInfo> equipment = {};
    Ref<SealInfo> seal = {};
    /// Of a seal, shown from two on.
    int count = 1;

    Args Pack() const {
        Args args{type};
        if (equipment) args.Add(equipment);
        if (seal) args.Add(seal);
        if (seal) args.Add(count);
        return args;
    }
};

/// Shows a seal or a piece of equipment just received. Its arguments, in any order: a SpecialType, an EquipmentInfo
/// or a SealInfo, and for a seal the number received.
class ShowGoodsFormShopWindowUI : public UIViewBase {
public:
    Weak<Entity> sealObj;
    Weak<Image> sealIcon, sealBg, sealLight, weaponIcon;
    Weak<Label> sealCount, title;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    SpecialType type{};
    Ref<EquipmentInfo> equipmentInfo;
    Ref<SealInfo> sealInfo;
};

struct ShowChestDetailPopWinArgs {
    static constexpr WinName window = WinName::ShowChestDetailPopWin;
    Ref<ChestData> chest;

    Args Pack() const { return {chest}; }
};

/// Describes a chest, given its ChestData row.
class ShowChestDetailPopWin : public UIViewBase {
public:
    Weak<Image> icon, bg;
    Weak<Label> describe;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

}  // namespace game
