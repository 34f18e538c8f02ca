/*
 * Carries a shooting range run from its stored record to its payout. The rewards exist twice, as
 * objects in roundRewards and currentReward and as JSON text in the PlayerGamble record, which
 * Store writes and Init reads back. OnRoundResult either banks a target and raises the ring or
 * goes to Lose, after which DiamondReviveBack may carry the run on. SaveGambleEndData pays the
 * bank once, guarded by the stored ClearData flag, and ResultRward then steps through the payout
 * and the weapons until the battle is left. Delayed work goes to the battle through Later.
 */
#include "game/battle/kinds/gamble/GambleSystem.h"

#include "game/battle/BattleController.h"
#include "game/battle/kinds/gamble/BattleGambleController.h"
#include "game/battle/kinds/gamble/GambleAspects.h"
#include "game/battle/kinds/gamble/RangeScreens.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

/// The first chapter's last story mission opens the range.
constexpr int kOpeningMission = 100110;
constexpr float kResultSeconds = 2;
constexpr float kReadySeconds = 1.5f;
// Longer than kResultSeconds, so the closing window comes after the last reward has been announced
// to the HUD.
constexpr float kClearanceSeconds = 4;
constexpr float kWeaponPauseSeconds = 0.7f;

SqlService<PlayerGamble>& Stored() { return Table<PlayerGamble>(); }

// May be called only while the range is the battle being played, since the result is dereferenced
// straight away.
BattleGambleController& Range() { return *Battle<BattleGambleController>(); }

/// An empty record for text that is damaged.
template <class Record>
Record ReadRecord(const std::string& text) {
    try {
        return FromJson<Record>(Json::TryParse(text));
    } catch (const Error&) {
        return {};
    }
}

}  // namespace

void GambleSystem::Init(const Ref<AsyncLoadProcess>& process) {
    roundRewards = ReadRecord<RoundReward>(Run().roundReward);
    currentReward = ReadRecord<CurrentReward>(Run().currentReward);
    isInGamble = false;
    Events::Event_Gamble_WeaponUI.Register({this, &GambleSystem::ShowWeapon});
    // A run that was paid but still stored is wiped here, so that it cannot be continued after a
    // restart.
    if (Run().ClearData) ClearGambleData();
    process->SetComplete();
}

const PlayerGamble& GambleSystem::Run() { return *Stored().Where(); }

bool GambleSystem::IsLock() { return ChapterController::Instance().IsMissionComplete(kOpeningMission); }

// lastFreeTime holds the moment that SaveFreeEntry stored, up to which the free entry is taken.
// With midnight stored, the answer is false at 18:00 and true once midnight has passed.
bool GambleSystem::IsFirstTime() { return Run().lastFreeTime < TimeUtil::GetServerTimeNow(); }

void GambleSystem::StartNewRound() {
    roundRewards = RoundReward::Draw(Run().currentRingNum);
    Store();
}

void GambleSystem::Store() const {
    const Ref<PlayerGamble> run = Stored().Where();
    run->currentReward = ToJson(currentReward).Dump();
    run->roundReward = ToJson(roundRewards).Dump();
    Stored().Update(run);
}

// The last target wraps round to the first: with four rewards, index 3 swaps with (3 + 1) % 4 = 0.
void GambleSystem::ExchangeRewardIndex(int index) {
    auto& rewards = roundRewards.rewards;
    std::swap(rewards[index], rewards[(index + 1) % rewards.Count()]);
}

bool GambleSystem::OnRoundResult(int index) {
    // Closed before anything else, so that a second arrow cannot score on the same ring.
    EffectiveHit = false;
    const Ref<GambleRewardItem> item = roundRewards.rewards[index];
    if (item->rewardType == GambleRewardItem::RewardType::Empty) {
        Lose();
        return false;
    }

    diamondReveive = false;
    const DataMgr::SaveScope ring;
    // The HUD hears of it later, after this ring's list is gone: it gets a copy of what was banked.
    const int convertedWeapon = currentReward.Bank(*item);
    const Ref<GambleRewardItem> banked = New<GambleRewardItem>(item->count, item->rewardType, item->weaponId);
    // One write, so that a quit can never keep the ring and lose its reward.
    ++Stored().Where()->currentRingNum;
    Store();
    Range().Later(StartRoutine(AnnounceReward(banked, convertedWeapon)));

    // Winning ring 100 has just raised the number to 101, which is past kLastRing. The run is then
    // paid at once, and only the window waits.
    if (StopAutomatic()) {
        SaveGambleEndData();
        Stored().Update(&PlayerGamble::isClearance, true);
        Range().Later(Delay::Seconds(kClearanceSeconds, [] { RangeScreens().ShowRangeReady(true); }));
    }
    return true;
}

void GambleSystem::Lose() {
    Events::Event_Gamble_DieStopAutomatic.Dispatch();
    Events::Event_Gamble_GambleEnd.Dispatch(true);
    Events::Event_Gamble_GambleDieHide.Dispatch(true);
    // Stored now although the window opens two seconds later, so a quit in between still leaves
    // the run marked as lost. The bank itself is not touched.
    SaveOpenDieUI(true);
    Range().Later(Delay::Seconds(kResultSeconds, [] { RangeScreens().OfferRangeRevival(); }));
}

// The item is taken by value, so the coroutine holds its own reference through both waits. Targets
// count again 2 + 1.5 = 3.5 seconds after the shot.
Routine GambleSystem::AnnounceReward(Ref<GambleRewardItem> item, int convertedWeapon) {
    co_await Seconds(kResultSeconds);
    Events::Event_Gamble_RefHudReward.Dispatch(item, convertedWeapon);
    co_await Seconds(kReadySeconds);
    EffectiveHit = true;
}

int64_t GambleSystem::ResurrectionDiamond() {
    const Constant& row = *Constant::Of(ConstantGroup::GambleRevive);
    const List<std::string> prices{row.value1, row.value2, row.value3, row.value4, row.value5,
                                   row.value6, row.value7, row.value8, row.value9, row.value10};
    // The price follows the revives already made: none gives value1, nine give value10, and from
    // then on the clamp keeps value10.
    return Util::ToInt(prices[std::clamp(Run().ResurrectionTimes, 0, prices.Count() - 1)]);
}

void GambleSystem::DiamondReviveBack() {
    const DataMgr::SaveScope revive;
    diamondReveive = true;
    // The cost must be recorded before StatisticsReviveTimes raises the count, because the price
    // is looked up by that count. The other way round, a first revive would be booked at value2.
    StatisticsCostDiamond(ResurrectionDiamond());
    Range().StartNextRound();
    StatisticsReviveTimes();
    Range().Later(Delay::Seconds(kReadySeconds, {this, [this] { EffectiveHit = true; }}));
}

void GambleSystem::FirstExitBackDiamond() { Player::player->diamond->Earn(Run().costDiamond, false); }

int64_t GambleSystem::AllDiamond() const {
    // With 30 diamonds banked and 20 spent, a cleared range comes to 70, a first run to 50 and any
    // other run to 30. A cleared first run gets the double refund, not both.
    const int refunds = StopAutomatic() ? 2 : IsFirstTimeGamble() ? 1 : 0;
    return currentReward.diamond + refunds * Run().costDiamond;
}

void GambleSystem::SaveGambleEndData() {
    if (const Ref<GambleBattleFireCtrl> fire = BattleCtrl<GambleBattleFireCtrl>()) fire->SwitchAutoAttack(false);
    Events::Event_Gamble_GambleDieHide.Dispatch(true);
    // After the last ring the prize button is still there to be pressed.
    if (IsPaid()) return;
    const DataMgr::SaveScope prize;
    ExitBattleGetReward();
    // Set after the payout, this flag is what makes IsPaid turn later calls away.
    SaveClearData(true);
}

bool GambleSystem::TakePrize() {
    // A run that is lost or already paid has nothing left to take.
    if (IsPaid() || IsWaitingAfterLoss()) return false;
    const DataMgr::SaveScope prize;
    SaveGambleEndData();
    // Must follow the payout, since AllDiamond reads the first-run flag to decide on the refund.
    SaveFirstEnter();
    return true;
}

void GambleSystem::ExitBattleGetReward() {
    const DataMgr::SaveScope saving;
    const Player& player = *Player::player;
    // The tips show these, since what the diamonds come to changes once the run is no longer a first one.
    paid = {};
    // The assignment inside the call pays the amount and records it in paid at once; a currency
    // with nothing banked stays at zero there.
    if (currentReward.gold > 0) player.gold->Earn(paid.gold = currentReward.gold);
    if (currentReward.diamond > 0) player.diamond->Earn(paid.diamond = AllDiamond(), false);
    if (currentReward.pvpGold > 0) player.pvpGold->Earn(paid.pvpGold = currentReward.pvpGold, false);
    for (const int id : currentReward.weaponIds) {
        if (const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(id)) weapon->GetObjDirect();
    }
}

void GambleSystem::ResultRward() {
    // exchange returns the old value, so only the first call passes until ClearGambleData resets
    // the flag.
    if (std::exchange(isClosing, true)) return;
    weaponOpenTimes = 0;
    RangeScreens().ShowRangePayout(paid.gold, paid.pvpGold, paid.diamond, {this, &GambleSystem::ShowWeapon});
}

// Runs after the payout window and again on each Event_Gamble_WeaponUI, showing one weapon per
// call. With two weapons won, the first two calls show them and the third leaves the battle.
void GambleSystem::ShowWeapon() {
    if (!isInGamble) return;
    if (weaponOpenTimes < currentReward.weaponIds.Count()) {
        Range().Later(StartRoutine(ShowWeaponLater(currentReward.weaponIds[weaponOpenTimes++])));
        return;
    }
    Range().ExitBattle();
}

Routine GambleSystem::ShowWeaponLater(int weaponId) {
    co_await Seconds(kWeaponPauseSeconds);
    RangeScreens().ShowRangeWeapon(WeaponSystem::Instance().GetWeapon(weaponId));
}

// Resets the run's progress, but not ClearData, isOpenDieUI, isFirst or the free entry time, which
// have their own savers. The fields set on the record are written by the closing Store, together
// with the emptied rewards.
void GambleSystem::ClearGambleData() {
    roundRewards = {};
    currentReward = {};
    paid = {};
    isClosing = false;
    PlayerGamble& run = *Stored().Where();
    run.currentRingNum = 1;
    run.gambleState = GambleState::Start;
    run.ResurrectionTimes = 0;
    run.costDiamond = 0;
    Store();
}

void GambleSystem::SetGambleState(GambleState state) { Stored().Update(&PlayerGamble::gambleState, state); }

void GambleSystem::SaveFreeEntry(DateTime nextFreeTime) { Stored().Update(&PlayerGamble::lastFreeTime, nextFreeTime); }

void GambleSystem::SaveEntranceTicket(int count) { Stored().Update(&PlayerGamble::entranceTicket, count); }

// Only keeps the account and takes nothing from the player. The sum is what refunds are reckoned
// from, while the event carries just this cost.
void GambleSystem::StatisticsCostDiamond(int64_t cost) {
    Stored().Update(&PlayerGamble::costDiamond, Run().costDiamond + cost);
    Events::Event_Gamble_RefCostDamond.Dispatch(cost);
}

void GambleSystem::StatisticsReviveTimes() {
    Stored().Update(&PlayerGamble::ResurrectionTimes, Run().ResurrectionTimes + 1);
}

void GambleSystem::SaveRingNum(int ring) { Stored().Update(&PlayerGamble::currentRingNum, ring); }

void GambleSystem::SaveFirstEnter() { Stored().Update(&PlayerGamble::isFirst, false); }

void GambleSystem::SaveOpenDieUI(bool isOpen) { Stored().Update(&PlayerGamble::isOpenDieUI, isOpen); }

void GambleSystem::SaveClearData(bool isClear) { Stored().Update(&PlayerGamble::ClearData, isClear); }

}  // namespace game
