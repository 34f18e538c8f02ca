/*
 * Holiday cards that pay diamonds for a watched ad or for a day's battles, and the Christmas
 * windows with weapons on sale. Each card's Refresh reads the profile and sets its buttons; a
 * click tests the conditions again, pays inside a save scope, shows the tip and refreshes. The
 * show window refreshes its cards when it opens, and on closing it must stop the ad card's polling
 * and leave the holiday clock.
 */
#include "game/events/holiday/ChristmasPanels.h"

#include "engine/ui/Image.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Entities.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/events/holiday/HolidayDays.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/windows/MessagePopUps.h"
#include "game/ui/menu/MenuShared.h"

namespace game {
namespace {

using TipType = RewardTipController::RewardType;

Player& Profile() { return *Player::player; }

void GrantDiamonds(int count) {
    // The tip shows the amount that the grant returns, not the one asked for.
    const int64_t granted = Profile().diamond->GetObjDirectR(count);
    RewardTipController::AddReward({TipType::Diamond, granted, Profile().diamond});
}

}  // namespace

// ChristmasDiamond

REGISTER_CLASS(ChristmasDiamond);

void ChristmasDiamond::Describe(Fields& fields) { FIELDS(price, Buy, ADSCantBuy, max, price_text, getNum); }

void ChristmasDiamond::OnCreate() { Buy->AddListener({this, &ChristmasDiamond::Click}); }

void ChristmasDiamond::Refresh() {
    // The reset goes first, so that the buttons and the counter below are drawn from the count it
    // leaves.
    HolidayDays::ResetAds();
    CheckAds();
    price_text->SetText(ToText(price));
    getNum->SetText(Tr("promname49", Profile().data->ChristmasAdsNum, 1));
}

// Picks one of three states. With the day's ad used, the max sign shows; with it unused but no ad
// ready, the cannot-buy sign shows; with both in order, the button can be pressed.
void ChristmasDiamond::CheckAds() {
    const bool open = Profile().data->ChristmasAdsNum < 1;
    const bool ready = open && HolidayDays::AdCanPlay();
    max->SetActive(!open);
    ADSCantBuy->SetActive(open && !ready);
    Buy->SetInteractable(ready);
    // Refresh can arrive while a check is still waiting. Stopping that one first keeps a single
    // chain of checks, where each refresh would otherwise add another.
    pendingCheck.Stop();
    pendingCheck = StartRoutine(CheckAgain());
}

// Ad readiness can change without any event here, so the card looks again after a second, and
// CheckAds starts the next wait.
Routine ChristmasDiamond::CheckAgain() {
    co_await RealSeconds(1);
    CheckAds();
}

// Ends the chain of checks. The window that holds the card calls it on closing; until then the
// checks go on.
void ChristmasDiamond::exit() { pendingCheck.Stop(); }

void ChristmasDiamond::Click() {
    // The day's ad is tested here too, not only by the button: a second one would pay again.
    if (!HolidaySystem::Instance().IsRunning(HolidayType::Halloween) || !HolidayDays::AdCanPlay() ||
        Profile().data->ChristmasAdsNum >= 1) {
        return;
    }
    // Nothing is paid by the click itself: diamonds, count and tip wait in the callback handed to
    // ShowAd.
    HolidayDays::ShowAd({this, [this] {
                             {
                                 // The diamonds and the raised count belong to the same save
                                 // scope, which closes before the tip is shown.
                                 const DataMgr::SaveScope saving;
                                 GrantDiamonds(price);
                                 Profile().SetChristmasNum(Profile().data->ChristmasAdsNum + 1);
                             }
                             RewardTipController::ShowRewardTip();
                             Callback();
                         }});
}

void ChristmasDiamond::Callback() {
    // Listeners hear of the gift after the count has been raised, so they read the new state.
    Events::Event_GetHalloweenGift.Dispatch();
    Refresh();
}

// GVEOneDayNumDiamond

REGISTER_CLASS(GVEOneDayNumDiamond);

void GVEOneDayNumDiamond::Describe(Fields& fields) {
    FIELDS(type, price, GetDim, JumpGVE, tips, JumpGVE_text, price_text, getNum, CantGet);
}

void GVEOneDayNumDiamond::OnCreate() {
    tips->AddListener({this, &GVEOneDayNumDiamond::OnClickTips});
    GetDim->AddListener({this, &GVEOneDayNumDiamond::Click});
    JumpGVE->AddListener({this, &GVEOneDayNumDiamond::OnClickSelectButton});
}

void GVEOneDayNumDiamond::Refresh() {
    // As with the ads, the day's reset precedes everything that reads the day's state.
    HolidayDays::ResetGVE();
    Check();
    price_text->SetText(ToText(price));
    // The count is capped for display: if the limit were 3, a fifth battle would still read 3 of
    // 3.
    getNum->SetText(Tr("promname47", std::min(Profile().GveOneDayCount, HolidayDays::kGVEBattlesADay),
                       HolidayDays::kGVEBattlesADay));
}

// Hides all three outcomes, so that Check only has to show the one that applies.
void GVEOneDayNumDiamond::Reset() {
    CantGet->SetActive(false);
    GetDim->entity->SetActive(false);
    JumpGVE->entity->SetActive(false);
}

void GVEOneDayNumDiamond::Check() {
    Reset();
    // The claimed flag is tested before the battle count. The count stays reached after a claim,
    // so the other order would offer the reward again.
    if (Profile().data->GetHalloweenGVEReward) {
        CantGet->SetActive(true);
    } else if (Profile().CheckGVEOneDay(HolidayDays::kGVEBattlesADay)) {
        GetDim->entity->SetActive(true);
    } else {
        const bool open = Profile().GVEUnLock();
        JumpGVE->entity->SetActive(true);
        // While the mode is locked, the jump button stays visible but cannot be pressed, and its
        // caption changes with it.
        JumpGVE->SetInteractable(open);
        JumpGVE_text->SetText(Tr(open ? "Equip036" : "Chest24"));
    }
}

void GVEOneDayNumDiamond::Click() {
    // The button shows the state of the last refresh; the holiday may have ended since, so
    // everything is tested again before paying.
    if (!HolidaySystem::Instance().IsRunning(type) || !Profile().CheckGVEOneDay(HolidayDays::kGVEBattlesADay) ||
        Profile().data->GetHalloweenGVEReward) {
        return;
    }
    {
        const DataMgr::SaveScope saving;
        GrantDiamonds(price);
        // Set in the same save scope as the diamonds; this flag is what keeps a second click from
        // paying again.
        Profile().SetGetHalloweenGVEReward(true);
    }
    RewardTipController::ShowRewardTip();
    Events::Event_GetHalloweenGift.Dispatch();
    Refresh();
}

void GVEOneDayNumDiamond::OnClickSelectButton() { Menu::EnterLobby(WinName::GVEDownloadUI, WinName::GVEmainUI); }

void GVEOneDayNumDiamond::OnClickTips() {
    PopWinCtrl::Instance().PopWinImmediately(
        UniversalPopWinArgs{.title = Tr("PVPequip18"), .message = Tr("promname50")});
}

// The Christmas windows, which no road of the game opens yet

/// A weapon on sale for diamonds, or as a paid offer.
class ChristmasWeapon : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(ID, needdiamond, price, title, price_text, area, type, weapon, weapon_bg, Buy, CantBuy);
    }

    // Finds the weapon and fills the card from it. Click relies on the info and item left here, so
    // Refresh must have run before a click can do anything.
    void Refresh() {
        if (needdiamond) {
            info = WeaponSystem::Instance().GetWeapon(ID);
        } else {
            item = PurchaseSystem::Instance().GetPurchaseItems(ID);
            // A paid offer may hold several weapons; the card shows the first. A missing or empty
            // offer leaves no weapon.
            info = item && !item->WeaponList.IsEmpty() ? item->WeaponList.First() : nullptr;
        }
        // Without a weapon the card keeps whatever it showed before.
        if (!info) return;
        title->SetText(Tr(info->name));
        area->SetText(Tr("Train01") + " " + info->showchapter);
        switch (info->type) {
            case WeaponType::HandArch: type->SetText(Tr("Equip002")); break;
            case WeaponType::Hidden: type->SetText(Tr("Equip003")); break;
            case WeaponType::CompositeArch: type->SetText(Tr("Equip001")); break;
            default: break;
        }
        Buy->SetInteractable(!info->IsOwned());
        CantBuy->SetActive(info->IsOwned());
        Util::LoadSprite(weapon, "UI/Gift/weapon/" + info->name);
        // The shadow behind the weapon is its own picture, darkened by the card.
        Util::LoadSprite(weapon_bg, "UI/Gift/weapon/" + info->name);
        // Diamond sales show the card's own price, paid offers the one that the shop item reports.
        price_text->SetText(needdiamond ? ToText(price) : (item ? item->IapPrice() : ""));
    }

    void Click() {
        if (!info) return;
        if (!needdiamond) {
            // The purchase finishes later, so the card is refreshed from the callback and not
            // here.
            if (item) item->BuyIap(1, "Others", {this, &ChristmasWeapon::Callback});
            return;
        }
        {
            const DataMgr::SaveScope saving;
            // Spending comes first and can fail; then the method leaves before the weapon or its
            // tip is given.
            if (!Profile().diamond->Spend(price)) return;
            info->GetObjDirect(1);
            RewardTipController::AddReward({TipType::Weapon, 1, info});
        }
        RewardTipController::ShowRewardTip();
        Refresh();
    }

    void Callback(std::string) { Refresh(); }

private:
    void OnCreate() override { Buy->AddListener({this, &ChristmasWeapon::Click}); }

    // A weapon's id when needdiamond is set, otherwise the id of a shop offer.
    int ID = 0;
    bool needdiamond = true;
    // In diamonds, and used only when needdiamond is set.
    int price = 0;
    Weak<Label> title, price_text, area, type;
    Weak<Image> weapon, weapon_bg;
    Weak<UIBtnBase> Buy;
    Weak<Entity> CantBuy;
    Ref<WeaponInfo> info;
    Ref<PurchaseItem> item;
};
REGISTER_CLASS(ChristmasWeapon);

/// Two pages: the holiday ad for diamonds, and three weapons on sale.
class ChristmasShowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(shopButton, cancelButton, FirstPage, SecondPage, diamond_item, weapon_1, weapon_2, weapon_3, mask,
               ClockText);
    }

    void OnChildStart() override {
        UIViewBase::OnChildStart();
        shopButton->AddListener({this, &ChristmasShowUI::OpenSecond});
        cancelButton->AddListener({this, &ChristmasShowUI::OnPhysicalBack});
    }

    // Puts the window back to its first page with input free, whatever state it was left in,
    // before the base class refreshes.
    void Refresh(const Args& args) override {
        FirstPage->SetActive(true);
        SecondPage->SetActive(false);
        diamond_item->Refresh();
        for (const Weak<ChristmasWeapon>& card : {weapon_1, weapon_2, weapon_3}) card->Refresh();
        mask->SetActive(false);
        CheckHoliday();
        UIViewBase::Refresh(args);
    }

    void OpenSecond() {
        FirstPage->SetActive(false);
        SecondPage->SetActive(true);
    }

    void CheckHoliday() {
        // The clock followed so far is handed in and replaced by the one returned. When that is
        // empty there is no time to show, and the label is hidden.
        clock = HolidaySystem::FollowEnd(clock, {this, &ChristmasShowUI::SetTime});
        ClockText->entity->SetActive(static_cast<bool>(clock));
    }

    void SetTime(double seconds) { ClockText->SetText(Util::formatDateTimeToDay(seconds, true)); }

    /// For the window's controls: the boss's arrival, during which the window takes no input.
    void ShowTimeLine() {
        const Ref<AnimatorObject> prefab = ResMgr::Instance().LoadTimeLine(kArrival);
        // Leaves before the mask goes up; a missing cut-scene would otherwise lock the window,
        // since only its completion lifts the mask.
        if (!prefab) return;
        mask->SetActive(true);
        PlayAni = true;
        const Ref<AnimatorObject> arrival = Instantiate(prefab);
        arrival->entity->SetPosition(kArrivalPlace);
        arrival->entity->SetRotation(Quat());
        arrival->animatorKey = kArrival;
        arrival->autoKill = true;
        // Attached before Play, so that the end of the cut-scene is sure to release the mask and
        // the back key.
        arrival->OnComplete({this, [this] {
                                 PlayAni = false;
                                 mask->SetActive(false);
                             }});
        arrival->Play();
    }

    void OnPhysicalBack() override {
        // The cancel button is bound to this method too, so it is blocked during the cut-scene
        // just like the back key.
        if (PlayAni) return;
        CloseSelf();
    }

    void OnCloseComplete() override {
        UIViewBase::OnCloseComplete();
        // Without this the ad card would go on checking every second behind a closed window.
        diamond_item->exit();
        // Removes the handler that CheckHoliday passed on, so the clock no longer writes to this
        // window's label. The clock itself may already be gone.
        if (clock) clock->OnClockRunning -= {this, &ChristmasShowUI::SetTime};
    }

    /// Whether the cut-scene plays, during which the back key does nothing.
    bool PlayAni = false;

private:
    // Names the cut-scene to load and serves as the key of the animator that plays it.
    static constexpr char kArrival[] = "BOSS_guo_chang";
    static inline const Vec3 kArrivalPlace{300, 0, 0};

    Weak<UIBtnBase> shopButton, cancelButton;
    Weak<Entity> FirstPage, SecondPage, mask;
    Weak<ChristmasDiamond> diamond_item;
    Weak<ChristmasWeapon> weapon_1, weapon_2, weapon_3;
    Weak<Label> ClockText;
    Weak<Clock> clock;
};
REGISTER_CLASS(ChristmasShowUI);

/// A window whose only control closes it.
class BuyChristmasWeaponUI : public UIViewBase {
public:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(Exit_btn);
    }
    void OnChildStart() override {
        UIViewBase::OnChildStart();
        Exit_btn->AddListener({this, &BuyChristmasWeaponUI::OnPhysicalBack});
    }
    void OnPhysicalBack() override { CloseSelf(); }

private:
    Weak<UIBtnBase> Exit_btn;
};
REGISTER_CLASS(BuyChristmasWeaponUI);

}  // namespace game
