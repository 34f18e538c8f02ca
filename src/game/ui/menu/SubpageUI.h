#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/BattleStatic.h"
#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class AdsButton;
class DownloadUI;
class HolidayUIItem;
struct PlayerGiftNumData;

/// The hub: the window that start-up opens and the modes return to, with an entry for everything there is to do.
class SubpageUI : public UIViewBase {
public:
    /// The refreshes since the hub was made.
    static inline RunStatic<int> openCount{0};

    Weak<UIBtnBase> BtnMissions;
    Weak<game::AdsButton> AdsButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnOpenStart() override;
    void Refresh(const Args& args) override;
    void OnOpenComplete() override;
    void OnRefocus() override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;

    /// Rebuilds the entry of the pushed gift, and its countdown.
    void SetTimer();
    /// Whether the mask of the first moment after the opening still takes the clicks meant for the entries.
    bool IsHoldingClicks() const { return mask && mask->IsActive(); }

private:
    // Entries, in SubpageUI.cpp
    void Start() override;
    void BindEntries();
    void RefreshUI();
    void OnMissions();
    void OnPvp();
    void OnBeachLand();
    void OnPushGift();
    void SwitchModeCards();

    // What marks them, in SubpageMarks.cpp
    void RefreshMarks();
    void RefreshAdMarks();
    void RefCheckPassRedPoint();
    void RefreshBeachLandObj();
    void RefreshPvpObjActive();
    void RefreshNewbieTip();
    void RefreshDiscount();
    void RefreshRecommededText();
    void CheckHoliday();
    Routine CountDown();
    static bool OwnsPushedWeapons();

    // What greets the player, in SubpageArrival.cpp
    void OpenPop();
    void ShowCardFly(int count);
    void OnClickPlayCardFlyTween();
    void PlayCardFlyTween(bool isShow);
    void PopFreeDiamondPop();
    /// Takes the clicks of the first moment after the opening.
    void OnOpenEndSetMask();
    void OfferAds();
    bool IsInterstitialDue() const;
    void OfferFreeReward();
    void AfterInterstitial();

    Weak<UIBtnBase> BtnPackages, BtnUpgrades, BtnArsenal, TalentButton, talentLockBtn, checkPassBtn, AchivementButton;
    Weak<UIBtnBase> freeBtn, newSignBtn, NewbieTaskButton, beachlandBtn, PvpBtn, changeBtn, newWeaponBtn, cardFlyBtn;
    Weak<Entity> giftBagRedDots, adRewardRedDotObj, taskRedObj, checkPassRedPoint, fileRedDot, skillredDot;
    Weak<Entity> beachLandObj, beachlandRedDotObj, pvpRedDotObj, NewbieTaskTip, DiscountObj, BeachlandEffects;
    Weak<Label> newWeaponTimeText, DiscountText, RecommededText, cardFlyCountText;
    Color recommedColor;
    Weak<HolidayUIItem> holidayUIItem;
    Weak<Image> LevelSeletcImage;
    Ref<Sprite> HolidaySprite, ThanksSprite, NormalSprite;
    Weak<DownloadUI> downloadUI;
    /// Takes the clicks of the first moment.
    Weak<Entity> mask;
    /// The front and back places of the two mode cards.
    Weak<Widget> topTrans, bottomtrans;
    Weak<Entity> cardFlyObj, cardTweenNeedHideObj, cardTweenNeedShowObj;

    bool isShowWeaponUI = true;
    /// This appearance queued the newcomer's tasks.
    bool isAddNewbieDayTasks = false;
    bool isBattleEndAndWin = false;
    bool isFirstOpen = true;
    /// The arrival's windows wait for the advertisement after a win, so that it covers none of them.
    bool isArrivalHeld = false;
    /// The landing card is in front.
    bool isBeachLand = true;
    /// What the next free-reward window offers.
    PurchaseType type = PurchaseType::Diamond;
    Ref<PlayerGiftNumData> playerGiftNumData;
    RoutineHandle remainTimer, maskTimer, tweenTimer;
};

}  // namespace game
