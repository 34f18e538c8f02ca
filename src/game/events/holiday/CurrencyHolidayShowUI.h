#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/events/holiday/HolidayShowWindow.h"

namespace game {

class Clock;
class CombineDownloader;
class CurrencyShopItem;
class CurrencyTask;
class DownloadBase;
class DownloadUI;
class PurchaseItem;
class PurchaseItemInfo;
class TemplatePool;
class TextFlash;
class UIBtnBase;
class WeaponInfo;
struct ActivityTaskData;
struct HolidayGoodsData;

ENUM(HolidayGiftItemType, Weapon, HeadFrame, Diamond, Currency);

/// One slot of a gift pack's contents: a weapon, a head frame, diamonds or points.
class HolidayGiftItem : public Component {
public:
    void Describe(Fields& fields) override;
    /// `score` is the points that come with diamonds, or 0.
    virtual void RefreshUI(HolidayGiftItemType type, const Ref<PurchaseItemInfo>& goods, int64_t score);

protected:
    virtual void Reset();
    // The parts of one line of a pack; each shows its own widgets only.
    void ShowWeaponArt(const WeaponInfo& weapon, const std::string& caption);
    void ShowHeadFrame(const PurchaseItemInfo& goods);
    void ShowDiamonds(const PurchaseItemInfo& goods);
    void ShowPoints(int64_t points);

    Weak<Label> title, WeaponArea, ScoreText, DiamondText;
    Weak<Image> WeaponImage, HeadImage, DiamondImage;
    Weak<Entity> DiamondTitle, ScoreTitle, ScoreObj;
};

/// A pack card of the event's second gift page, with its own buy button. Each pack sells once, and not at all to a
/// player who owns its weapon.
class HolidayGiftTwoItem : public HolidayGiftItem {
public:
    void Describe(Fields& fields) override;
    void Refresh(const Ref<PurchaseItem>& pack);
    void RefreshUI(HolidayGiftItemType type, const Ref<PurchaseItemInfo>& goods, int64_t score) override;
    void BuyGift();

private:
    void OnCreate() override;
    void Reset() override;
    void OnBuySuccess(std::string sku);

    Weak<Entity> HeadImageObj, effectBtn;
    Weak<UIBtnBase> buyGiftButton;
    Weak<Label> giftPrice, originalPrice, gift_value;
    Ref<PurchaseItem> m_purchaseItem;
    Ref<WeaponInfo> weapon;
};

/// The holiday-currency event: a main gift pack, the daily tasks, four more packs and the points shop, on four tabs,
/// with the points, the time left and the rules. It takes a weapon id, to open on the tab that sells that weapon.
class CurrencyHolidayShowUI : public HolidayShowWindow {
public:
    int Gift1ID = 0, Gift2ID = 0, Gift3ID = 0, Gift4ID = 0, Gift5ID = 0;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;

    void OnTabClick(int index, bool ignoreIndex);
    void CheckWeaponPage(int ID);
    void RefreshGiftPage(const Ref<PurchaseItem>& pack);
    /// For the page's controls: selects pack 1 to 4.
    void OnClickGiftPageBtn(int index);
    void BuyGift();
    void RefRedPoint();

private:
    void LookUpPacks();
    void RefTaskTab();
    void RefreshShop();
    void DownLoadTask();
    void DownLoad();
    /// Hides `tab` while what it needs downloads, and shows it again then if it is still the chosen tab.
    void ShowWhenDownloaded(Ref<DownloadBase> CurrencyHolidayShowUI::* downloader, const Weak<Entity>& tab,
                            int tabIndex, const std::function<Ref<DownloadBase>()>& require);
    void RefIntegral(int delta);
    void SetTime(double seconds);
    void OnTipsClick();
    void OnBuySuccess(std::string sku);
    void OnShopBought();
    void SetBG1_2(bool first, bool second);
    void Unsubscribe() override;

    Weak<Entity> thanksTabContent, giftTab, taskTab, gift2Tab, ShopTab, bugBtnEffect, effect1, BG1, BG2, ChrismasRed;
    Weak<Entity> taskTemplate, TaskContent, shopTemplate, ShopContent;
    List<Weak<HolidayGiftItem>> giftItemList;
    Weak<Label> discount, originalPrice, gift_value, giftPrice, leftTime;
    Weak<UIBtnBase> buyGiftButton, tipsBtn;
    Weak<HolidayGiftTwoItem> item1, item2, item3, item4;
    Weak<TextFlash> Integral;
    Weak<DownloadUI> downloadUI;

    List<Ref<PurchaseItem>> packs;
    Ref<PurchaseItem> selectPurchaseItem;
    Ref<TemplatePool> pool, ShopPool;
    List<Ref<ActivityTaskData>> taskList;
    List<Ref<HolidayGoodsData>> shopList;
    Ref<DownloadBase> curtaskDownloader, curShopDownloader;
};

}  // namespace game
