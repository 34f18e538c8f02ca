// The hub's red dots, locks, badges and countdown.

#include "game/activities/newbie/NewbieTaskController.h"
#include "game/campaign/modes/land/LandQueries.h"
#include "game/campaign/settlement/WatchAdRewardSystem.h"
#include "game/campaign/story/FileController.h"
#include "game/core/ConstKey.h"
#include "game/core/language/LanguageController.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayUIItem.h"
#include "game/pass/CheckPassActivitySystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/skills/SkillManager.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/menu/MenuShared.h"
#include "game/ui/menu/SubpageUI.h"

namespace game {
namespace {

constexpr int kNewbieWeapon = 120102;
constexpr int kPushedWeapons[] = {140101, 420101, 320101};
constexpr int kPushedProduct = 21400001;

/// A mark never calls the player to a window that the game does not have yet.
bool Reachable(WinName name) {
    // A window without a model counts the same as one whose model has no template: its marks stay
    // dark.
    const Ref<UIModel> model = UIController::Instance().Get(name);
    return model && model->HasTemplate();
}

// An id that finds no weapon counts as not owned.
bool Owns(int weaponId) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(weaponId);
    return weapon && weapon->IsOwned();
}

}  // namespace

// Runs once for each Refresh of the hub. The marks that depend on advertisements are kept apart in
// RefreshAdMarks, since Event_PlayAds and the free-reward window call for those alone.
void SubpageUI::RefreshMarks() {
    CheckHoliday();
    newSignBtn->entity->SetActive(Menu::HasWon(Menu::kSignInMission));
    NewbieTaskButton->entity->SetActive(NewbieTaskController::Instance().CanEnterNewbieTask());
    RefreshNewbieTip();
    taskRedObj->SetActive(Reachable(WinName::CheckPassActivityWin) &&
                          CheckPassActivitySystem::Instance().IsCanGetCheckPassTaskReward());
    // The stored GetSkillCardPack value is not enough by itself: a pack must still be in hand, and
    // the mission that opens talents must be won.
    skillredDot->SetActive(LocalFileMgr::GetInt(ConstKey::GetSkillCardPack) > 0 && SkillManager::skillCardPacks() > 0 &&
                           Menu::HasWon(Menu::kTalentMission));
    fileRedDot->SetActive(FileController::Instance().CheckChapterFileListUnGet(0));
    RefreshBeachLandObj();
    RefreshPvpObjActive();
}

void SubpageUI::RefreshAdMarks() {
    // Reachable governs both reasons. A full saving pot lights the dot only while
    // isClickGodPigRedDot is still set; the shop's free advertisement needs just its own flag.
    giftBagRedDots->SetActive(Reachable(WinName::GiftBagUI) && (ShopAdRewardSystem::isClickShopAdFreeRedDot ||
                                                                (SavingPotController::Instance().goldPig->IsFull() &&
                                                                 SavingPotController::isClickGodPigRedDot)));
    adRewardRedDotObj->SetActive(
        WatchAdRewardSystem::Instance().watchAdRewardList().Any(std::mem_fn(&WatchAdReward::CanClaim)));
}

void SubpageUI::RefCheckPassRedPoint() {
    checkPassRedPoint->SetActive(Reachable(WinName::CheckPassActivityWin) &&
                                 CheckPassActivitySystem::Instance().IsCanGetReward());
}

void SubpageUI::RefreshBeachLandObj() {
    const bool isOpen = Menu::HasWon(Menu::kLandingMission);
    // The closed look and the effects are opposites, so one mission decides both.
    beachLandObj->SetActive(!isOpen);
    BeachlandEffects->SetActive(isOpen);
    beachlandRedDotObj->SetActive(LandQueries::IsShowSubPageRedDot(true));
}

void SubpageUI::RefreshPvpObjActive() {
    const bool isOpen = !Player::player->PVPLock();
    PvpBtn->entity->SetActive(isOpen);
    changeBtn->entity->SetActive(isOpen);
    // Stays lit for an open arena until OnPvp stores 1 under this key.
    pvpRedDotObj->SetActive(isOpen && LocalFileMgr::GetInt(ConstKey::PVPModeEntryRedPointClicked) == 0);
}

// Lit for any of three reasons: a reward to claim, a newly unlocked task, or a player who has
// neither the prize weapon nor a started task. Once the final task is done and the weapon is
// owned, rewards no longer count, and only a new task can light it.
void SubpageUI::RefreshNewbieTip() {
    const NewbieTaskController& tasks = NewbieTaskController::Instance();
    const bool hasPrize = Owns(kNewbieWeapon);
    const bool canClaim = tasks.CanReceiveReward() && !(tasks.IsFinalTaskCompleted() && hasPrize);
    NewbieTaskTip->SetActive(canClaim || tasks.HaveNewUnlockTask() || !(hasPrize || tasks.HaveStartTask()));
}

void SubpageUI::RefreshDiscount() {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetSpecialDiscountWeaponInfo();
    DiscountObj->SetActive(weapon && !weapon->IsOwned());
    if (!weapon) return;
    const bool isTurkish = LanguageController::Instance().currentLanguage == LanguageEnum::Turkish;
    // A discount of 0.25 reads "25%", and in Turkish "%25 " with the sign in front. The g format
    // drops trailing zeros, so 0.125 gives 12.5 and 0.3 gives 30.
    DiscountText->SetText(Format(isTurkish ? "%{0} " : "{0}%", fmt::format("{:g}", weapon->dicount * 100)));
}

void SubpageUI::RefreshRecommededText() {
    // Hidden by a fully transparent colour; the label itself stays active.
    RecommededText->color = WeaponSystem::Instance().CanCollectWeaponPart() ? recommedColor : Color{0, 0, 0, 0};
}

void SubpageUI::CheckHoliday() {
    const HolidaySystem& holidays = HolidaySystem::Instance();
    // While Halloween_2022 runs the hub keeps its normal look, even with isHoliday set.
    if (!holidays.isHoliday || holidays.IsRunning(HolidayType::Halloween_2022)) {
        holidayUIItem->EndHoliday("");
        LevelSeletcImage->SetSprite(NormalSprite);
        return;
    }
    holidayUIItem->StartHoliday(Menu::HolidayClockName(), false);
    LevelSeletcImage->SetSprite(Menu::IsThanksgiving() ? ThanksSprite : HolidaySprite);
}

// One missing weapon of the three is enough to keep the pushed gift on offer.
bool SubpageUI::OwnsPushedWeapons() { return std::ranges::all_of(kPushedWeapons, Owns); }

void SubpageUI::SetTimer() {
    // The gift is fetched until one is found and then kept, so a null answer is asked for again at
    // the next call.
    if (!playerGiftNumData) playerGiftNumData = PlayerGiftSystem::Instance().GetPushGift();
    const bool isOffered = playerGiftNumData && playerGiftNumData->countDownTime >= DateTime::Now() &&
                           !PurchaseSystem::Instance().IsBuyIap(kPushedProduct);
    newWeaponBtn->entity->SetActive(isOffered && !OwnsPushedWeapons());
    // RefreshUI comes here repeatedly; without the stop, several countdowns would write to the
    // same label.
    remainTimer.Stop();
    if (isOffered) remainTimer = StartRoutine(CountDown());
}

// Reads playerGiftNumData without a check, so it may be started only when SetTimer has found an
// offer.
Routine SubpageUI::CountDown() {
    while (playerGiftNumData->countDownTime >= DateTime::Now()) {
        const TimeSpan left = playerGiftNumData->countDownTime - DateTime::Now();
        // Days, hours and minutes are each followed by their translated unit: 1 day, 2 hours, 5
        // minutes and 40 seconds shows 1, 2 and 5. The seconds are left out, though the text is
        // rewritten every second.
        newWeaponTimeText->SetText(fmt::format("{}{}{}{}{}{}", left.Days(), Tr("Member10"), left.Hours(), Tr("mp28"),
                                               left.Minutes(), Tr("mp29")));
        co_await RealSeconds(1);
    }
}

}  // namespace game
