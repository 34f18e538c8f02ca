#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/enums/ShopEnums.h"
#include "game/events/holiday/HolidayShowWindow.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class ChristmasDiamond;
class Clock;
class DownloadBase;
class DownloadUI;
class GVEOneDayNumDiamond;
class PurchaseItem;
class TanksShopItem;
class TextFlash;
class ThanksTask;
class UIBtnBase;
class WeaponInfo;

/// The autumn holidays' event window. Halloween has a gift page and an activity page (the ad and GVE diamonds);
/// Thanksgiving has six tabs around its points: tasks, four point shops and a weapon. It takes true to open on the gift
/// page.
class HalloweenShowUI : public HolidayShowWindow {
public:
    int PurchaseItemID = 0;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;

    void OnTabClick(int index);
    void RefIntegral(int points);
    void RefreshTaskTab();

private:
    void SelectPage(const Weak<UIBtnBase>& page);
    void ShowActivityPage();
    void FillGiftPage();
    void BuyGift();
    void BuyThanksGift();
    void OnHalloweenGiftBought(std::string sku);
    void OnThanksGiftBought(std::string sku);
    void FillThanksGift();
    void ListShop(PurchaseItemType type);
    void DownloadSealTab();
    void GoWeaponShowUI();
    void GoWeapon(int id);
    void OnRuleClick();
    void SetTime(double seconds);
    void Unsubscribe() override;

    // Halloween
    Weak<Entity> halloween, GiftContent, ActivityContent, activityTips;
    Weak<UIBtnBase> giftPageBtn, activityPageBtn, buyBtn;
    Weak<Label> leftTime_1, leftTime_2, priceText, weaponName, weaponArea, headName, diamondCount;
    Weak<Image> headImage, weaponImage;
    Weak<ChristmasDiamond> diamondPanel;
    Weak<GVEOneDayNumDiamond> gvePanel;
    Weak<UIBtnBase> lastpage;
    Weak<Label> pageTitle;
    // Thanksgiving
    Weak<Entity> thanksGivingDay, thanksTabContent, taskTab, ShopTab, ShopContent, shopRow, sealTabLock;
    Weak<Entity> item1BtnHad, item2BtnBuy, item2BtnHad;
    Weak<Label> thanksleftTime, item1Price, diamondText, pvpGoldText, goldText, integralText, item2Price, originalPrice,
        item2Name, item2Dis;
    Weak<UIBtnBase> exchangeBtn, item2Buy, ruleBtn;
    Weak<TextFlash> points;
    List<Weak<ThanksTask>> taskRows;
    Weak<DownloadUI> downloadUI;

    Ref<PurchaseItem> halloweenGift, thanksGift;
    Ref<WeaponInfo> exchangeWeapon;
    Ref<DownloadBase> curDownloader;
};

/// Announces the running holiday, with the time left and a way into its event.
class HalloweenPopUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;
    void JumpShowUI();

private:
    void SetTime(double seconds);

    Weak<UIBtnBase> cancelBtn, JumpBtn, JumpBtn2, thanksJumpBtn;
    Weak<Entity> thanksGiveing, halloween;
    Weak<Label> leftTime, thanksLeft;
    Weak<Clock> clock;
    /// The panel that is not Thanksgiving's serves Halloween and Christmas alike, so it names the one that runs.
    Weak<LocalizedLabel> holidayName;
    Weak<Image> holidayIcon;
    Ref<Sprite> halloweenSprite, christmasSprite;
};

}  // namespace game
