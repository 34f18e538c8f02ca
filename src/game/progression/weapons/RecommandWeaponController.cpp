/*
 * Chooses the weapon to offer after a battle, sets its discount and queues the matching window,
 * and also picks the weapon that a daily mission lends. OnBattleResult is the way in: daily
 * missions go their own way, while other modes count wins in local storage and call PushWin or
 * PushLose once an offer is due. Candidates come from the weapon list through
 * JudgeRecommandWeapon. A discount is set on the weapon itself before its window is queued, so
 * that the purchase charges what the window shows. The type lent last is kept in local storage and
 * drives the daily rotation.
 */
#include "game/progression/weapons/RecommandWeaponController.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/modes/SideModes.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Collections.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/StartingIds.h"
#include "game/data/tables/WeaponTables.h"
#include "game/progression/ui/WinRecommandWeaponWindowUI.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/RecommendWeaponWindows.h"
#include "game/ui/framework/CompleteMissionTipController.h"

namespace game {
namespace {

// Saved data hangs on this key and on the two key functions below: a changed text would forget the
// rotation, the win counts and the weapons already offered.
constexpr std::string_view kLastDailyTypeKey = "DailyMissionWeaponType";
/// After the first chapter, the mission of this index always brings an offer.
constexpr int kOfferMissionIndex = 2;
// Three steps from any type of the rotation lead back to that type, so this many tries cover the
// whole cycle, the last type included.
constexpr int kWeaponTypesInRotation = 3;
constexpr std::array kWeaponGiftItems{300005, 300006};

std::string WinCountKey(ModeType mode) { return Format("RecommandWeapon_{0}", mode); }

std::string OfferedKey(const WeaponInfo& weapon) { return Format("WinRecommandWeaponId{0}", weapon.weaponID); }

Ref<Mission> BattleMission() { return BattleController::Instance().battlePVEController->m_mission; }

bool CurrentWeaponSuffices() { return BattleMission()->mode->CanEnterGame(WeaponSystem::Instance().currentWeapon); }

// The offers wait for the way back from the result: the player sees what the mission paid first, and a store opened
// from an offer never stands in front of a battle that is still loaded.
void Queue(WinName window) { CompleteMissionTipController::Instance().AddTipAfterResult(window); }

template <WindowArgs T>
void Queue(const T& args) {
    CompleteMissionTipController::Instance().AddTipAfterResult(args);
}

/// Every offer starts the mode's count of wins afresh.
template <class Window>
void QueueOffer(ModeType mode, const Window& window) {
    // Only a queued offer resets the count. If no weapon fits, the wins stay and the next battle
    // is due again.
    LocalFileMgr::SetInt(WinCountKey(mode), 0);
    Queue(window);
}

// The member pointer selects the column, win or fail, of the mode's row. A mode without a row gets
// CompositeArch.
WeaponType PushedType(ModeType mode, WeaponType WeaponPush::* outcome) {
    const Ref<WeaponPush> push = Table<WeaponPush>().Where([mode](const WeaponPush& row) { return row.mode == mode; });
    return push ? (*push).*outcome : WeaponType::CompositeArch;
}

WeaponSystem::Weapons Candidates(WeaponType type, int chapterIndex, bool needUnOwned) {
    return WeaponSystem::Instance().weaponList.Where([=](const auto& weapon) {
        return RecommandWeaponController::JudgeRecommandWeapon(*weapon, type, chapterIndex, needUnOwned);
    });
}

/// The first candidate among the next few types of the daily rotation.
Ref<WeaponInfo> NextInRotation(WeaponType type, int tries, bool needUnOwned) {
    // The type moves on before the first look, so the type passed in is tried last or not at all:
    // from CompositeArch, two tries look at HandArch and Hidden.
    for (int i = 0; i < tries; ++i) {
        type = RecommandWeaponController::GetNextRecommandWeaponType(type);
        const auto candidates = Candidates(type, RecommandWeaponController::DailyGetChapterIndex(), needUnOwned);
        if (!candidates.IsEmpty()) return candidates.First();
    }
    return nullptr;
}

// Builds a new object from the weapon's table data, so raising its parts to the last normal level
// leaves the player's own weapon as it was.
Ref<WeaponInfo> PreparedCopy(const WeaponInfo& weapon) {
    const Ref<WeaponInfo> copy = New<WeaponInfo>(weapon.weaponData);
    copy->InitTempPartData();
    copy->RaiseParts(WeaponPartInfo::kLastNormalLevel);
    return copy;
}

// The offer makes sense only while the skill is still cooling down and an ad can be played.
bool EagleEyeOfferHolds() {
    const Ref<Clock> cooldown = Clock::Get(SkillName::EagleEye);
    return cooldown && !cooldown->IsTimeOut() && UIAdsController::Instance().CanPlay(RewardAdsType::EagleEyeResetCdAds);
}

// The condition is checked here and also handed to the queue, since the cooldown can run out
// between the result and the tip.
void PushEagleEyeUI() {
    if (EagleEyeOfferHolds())
        CompleteMissionTipController::Instance().AddTipAfterResult(WinName::AdRefashEagleEyeUI, {}, EagleEyeOfferHolds);
}

// The first task with a time limit supplies both times. Without one they are 0, and as 0 >= 0 the
// offer then falls in the first tier.
Ref<DailyMissionRecommandData> GetDailyMissionRecommandData(const Ref<WeaponInfo>& weapon) {
    const Ref<BattleTaskCtrl> tasks = Battle<BattlePVEController>()->TaskCtrl;
    for (const Ref<GameTaskItem>& task : tasks ? tasks->CurBattleTaskInfo->TaskFaildList : BattleTaskCtrl::Tasks()) {
        if (const auto limit = task.As<GameTask::NTimeVictory>())
            return New<DailyMissionRecommandData>(weapon, static_cast<int>(limit->GetTotalTime()),
                                                  static_cast<int>(limit->GetRemainTime()));
    }
    return New<DailyMissionRecommandData>(weapon, 0, 0);
}

void ShowDailyRecommandWeapon() {
    const WeaponSystem& weapons = WeaponSystem::Instance();
    if (!BattleMission()->mode.As<DailyMissionMode>()->isDaily) {
        if (!RecommandWeaponController::IsBuyEndWeaponGift()) Queue(WinName::NewWeaponGiftUI);
        return;
    }
    // The weapon in hand can be a raised copy from PreparedCopy. Ownership and the discount belong
    // to the arsenal's own entry, so that one is looked up by its ID.
    const Ref<WeaponInfo> lent = weapons.GetWeapon(weapons.currentWeapon->weaponID);
    if (lent->owenState != OwnState::NoOwend) return;
    const Ref<DailyMissionRecommandData> offer = GetDailyMissionRecommandData(lent);
    lent->SetTemporaryDiscount(offer->currentData.discount);
    Queue(DailyRecommandWeaponWindowUIArgs{offer});
}

}  // namespace

DailyMissionRecommandData::DailyMissionRecommandData(const Ref<WeaponInfo>& weaponInfo, int totalTime, int currentTime)
    : RemainTime(currentTime), weaponInfo(weaponInfo) {
    // The empty list is tested before ContainPurchase, which logs an error for a weapon without
    // prices.
    const bool inDiamonds = weaponInfo->type == WeaponType::CompositeArch || weaponInfo->purchases.IsEmpty() ||
                            weaponInfo->ContainPurchase(PurchaseType::Diamond);
    purchaseType = inDiamonds ? PurchaseType::Diamond : PurchaseType::Gold;

    // Reads the table by position, so its first three rows must be the fast, middling and slow
    // tiers in that order. The seconds are rounded up: 0.5 of 45 seconds asks for 23 left.
    const auto tier = [&](int index) -> DailyMissionRecommandDiscountData {
        const Ref<MissionPush> row = Table<MissionPush>().WhereList()[index];
        return {CeilToInt(row->percent * static_cast<float>(totalTime)),
                inDiamonds ? row->diamondDiscount : row->goldDiscount};
    };
    data1 = tier(0);
    data2 = tier(1);
    // Starts at 0 whatever the row's percentage, as it takes in everything that the other two
    // tiers leave.
    data3 = {0, tier(2).discount};
    // Tested from the strictest down. With 60 seconds in all and percentages of 0.5 and 0.25 the
    // limits are 30 and 15, so 20 seconds left give the second tier.
    currentData = currentTime >= data1.from ? data1 : currentTime >= data2.from ? data2 : data3;
}

void RecommandWeaponController::OnBattleResult(bool result) {
    const Ref<Mission> mission = BattleMission();
    const ModeType mode = mission->modeType;
    if (mode == ModeType::DailyMission) {
        if (!result) return;
        // Saved after a victory only, so a lost daily mission does not move the rotation on.
        SaveDailyMissionLastRecommandeWeapon(WeaponSystem::Instance().currentWeapon->type);
        return ShowDailyRecommandWeapon();
    }

    // A defeat leaves the count alone, so earlier wins can make an offer due after a lost battle.
    // The new win is counted before the test: with a threshold of 3 the third win is already due.
    int wins = LocalFileMgr::GetInt(WinCountKey(mode), 0);
    if (result) LocalFileMgr::SetInt(WinCountKey(mode), ++wins);
    const bool isDue = wins >= Util::ToInt(Constant::Of(ConstantGroup::AfterBattleOffer)->value3) ||
                       (mission->chapterID != starting::kChapter && mission->index == kOfferMissionIndex);
    const int chapter = ChapterController::Instance().GetNearestChapter()->index;
    if (result) {
        if (isDue) PushWin(mode, chapter);
    } else {
        if (isDue) PushLose(mode, chapter);
        // Does not depend on isDue: a lost battle can bring this tip each time.
        PushEagleEyeUI();
    }
}

// Picks at random among the unowned weapons of the mode's type in this chapter that have not had
// this offer before.
void RecommandWeaponController::PushWin(ModeType modeType, int chapterIndex) {
    const auto neverOffered = [](const Ref<WeaponInfo>& weapon) {
        return LocalFileMgr::GetInt(OfferedKey(*weapon), 0) < 1;
    };
    const auto weapon =
        Util::Random(Candidates(PushedType(modeType, &WeaponPush::win), chapterIndex, true), neverOffered);
    if (!weapon) return;

    const float discount =
        WinDiscount(Purchase::PriceIn(weapon->purchases, PurchaseType::Diamond), Player::player->diamond->OwnCount());
    // Returns before the weapon is marked, so it can still be offered when the player has fewer
    // diamonds.
    if (discount == 0) return;
    LocalFileMgr::SetInt(OfferedKey(*weapon), 1);
    weapon->SetTemporaryDiscount(discount);
    QueueOffer(modeType, WinRecommandWeaponWindowUIArgs{weapon, discount});
}

// Tries the largest discount first, in whole tenths to keep the loop free of float drift. With a
// price of 1000, 750 diamonds and a range of 0.1 to 0.5, the prices 500, 600 and 700 are
// affordable and 800 is not, so the result is 0.2.
float RecommandWeaponController::WinDiscount(int64_t price, int64_t diamonds) {
    const Ref<Constant> range = Constant::Of(ConstantGroup::AfterBattleOffer);
    const int leastTenths = TruncateToInt(Util::ToFloat(range->value1) * 10);
    for (int tenths = TruncateToInt(Util::ToFloat(range->value2) * 10); tenths >= leastTenths; --tenths) {
        const auto discounted = static_cast<int64_t>(static_cast<float>(price * (10 - tenths)) * 0.1f);
        if (discounted > diamonds) return static_cast<float>(tenths) * 0.1f;
    }
    return 0;
}

// If the current weapon meets the mission's demands, another weapon is no answer to the defeat:
// Premium is offered instead, and a VIP gets nothing. Otherwise the first fitting weapon is
// offered, without setting a discount.
void RecommandWeaponController::PushLose(ModeType modeType, int chapterIndex) {
    if (CurrentWeaponSuffices()) {
        if (!Player::player->IsVip()) QueueOffer(modeType, WinName::PremiumPopUI);
        return;
    }
    const auto candidates = Candidates(PushedType(modeType, &WeaponPush::fail), chapterIndex, true);
    if (!candidates.IsEmpty()) QueueOffer(modeType, LoseRecommandWeaponWindowUIArgs{candidates.First()});
}

bool RecommandWeaponController::JudgeRecommandWeapon(const WeaponInfo& weapon, WeaponType weaponType, int chapterIndex,
                                                     bool needUnOwned, bool isIap) {
    if (weapon.unlock_chapter != chapterIndex || weapon.type != weaponType || weapon.member == 1) return false;
    if (needUnOwned && weapon.owenState != OwnState::NoOwend) return false;
    // The conditional covers the whole rest of the line: the test for weapons that span chapters
    // applies only when isIap is false.
    return isIap ? weapon.weaponData->isIapWeapon : weapon.weaponData->isPrush && !weapon.IsSpanChapterWeapon();
}

void RecommandWeaponController::RecommandWeapon(const Ref<WeaponInfo>& weaponInfo, float discount) {
    weaponInfo->SetTemporaryDiscount(discount);
}

// Falls back to the discount stored for the weapon, or to none, so an offer that was running
// before this one survives.
void RecommandWeaponController::GiveUpRecommandWeapon(const Ref<WeaponInfo>& weaponInfo) {
    weaponInfo->RefreshWeaponDiscount();
}

Ref<WeaponInfo> RecommandWeaponController::RecommandDailyMissionWeapon(bool isDaily) const {
    const WeaponSystem& weapons = WeaponSystem::Instance();
    // The weapon to try out is the arsenal's own entry, not a copy; the daily one further down is
    // a prepared copy.
    if (!isDaily) {
        return weapons.weaponList.Find([chapter = ToText(DailyGetChapterIndex())](const auto& weapon) {
            return weapon->weaponData->isIapWeapon && Contains(weapon->showchapter, chapter);
        });
    }
    const WeaponType last = DailyMissionLastRecommandeWeaponType();
    // Unowned weapons come first. If there are none, a full turn of the rotation accepts owned
    // ones, and the current weapon is the last resort.
    Ref<WeaponInfo> weapon = NextInRotation(last, weapons.GetWeapon(last).Count(), true);
    if (!weapon) weapon = NextInRotation(last, kWeaponTypesInRotation, false);
    return PreparedCopy(weapon ? *weapon : *weapons.currentWeapon);
}

Ref<WeaponInfo> RecommandWeaponController::RecommandChristmasWeapon(int weaponId) const {
    return PreparedCopy(*WeaponSystem::Instance().GetWeapon(weaponId));
}

// A type outside the cycle maps to itself, so a rotation that starts from one never leaves it.
WeaponType RecommandWeaponController::GetNextRecommandWeaponType(WeaponType type) {
    switch (type) {
        case WeaponType::CompositeArch: return WeaponType::HandArch;
        case WeaponType::HandArch: return WeaponType::Hidden;
        case WeaponType::Hidden: return WeaponType::CompositeArch;
        default: return type;
    }
}

// With nothing saved the answer is CompositeArch, so the first rotation begins with HandArch.
WeaponType RecommandWeaponController::DailyMissionLastRecommandeWeaponType() {
    return static_cast<WeaponType>(
        LocalFileMgr::GetInt(kLastDailyTypeKey, static_cast<int>(WeaponType::CompositeArch)));
}

void RecommandWeaponController::SaveDailyMissionLastRecommandeWeapon(WeaponType type) {
    LocalFileMgr::SetInt(kLastDailyTypeKey, static_cast<int>(type));
}

// The chapter of the mission being played, whereas the offers in OnBattleResult use the nearest
// chapter.
int RecommandWeaponController::DailyGetChapterIndex() {
    return ChapterController::Instance().CurrentMission()->chapter->index;
}

// One bought item out of the list is enough. An ID without a table row counts as not bought.
bool RecommandWeaponController::IsBuyEndWeaponGift() {
    return std::ranges::any_of(kWeaponGiftItems, [](int id) {
        const Ref<PurchaseItemData> item = Table<PurchaseItemData>().WithID(id);
        return item && PurchaseSystem::Instance().IsBuyIap(Util::ToInt(item->iapID));
    });
}

// Any type but CompositeArch passes; a CompositeArch weapon passes only if diamonds are its sole
// price.
bool RecommandWeaponController::DailyMissionPurchaseLimit(const WeaponInfo& weapon) {
    return weapon.type != WeaponType::CompositeArch ||
           (weapon.purchases.Count() == 1 && weapon.purchases.First().type == PurchaseType::Diamond);
}

bool RecommandWeaponController::RecommandWeaponPurchaseLimit(const WeaponInfo& weapon) {
    return weapon.ContainPurchase(PurchaseType::Diamond);
}

}  // namespace game
