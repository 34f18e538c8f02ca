/*
 * Keeps the VIP and VIP-plus subscriptions and the PVP pass in the player's row and announces
 * their changes through events. Each subscription has two separate sources: a paid state with its
 * end time, and a local grant with a flag and end time of its own. Reports from the native side
 * enter through the OnNative handlers, which pass NoSelect because they carry a state but no
 * period. The VIP-plus checks by time run when premium is asked for, so such a question can itself
 * clear a state, save it and dispatch events.
 */
#include "game/core/GameDebug.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/sdk/subscriptions/SubscribeGoods.h"

namespace game {
namespace {

constexpr int kVipWeapon = 120101;
constexpr int kDaysPerWeek = 7;
constexpr int kFreeTrialDays = 3;
constexpr std::string_view kFreeTrialName = "Member27";
constexpr std::string_view VipPlusLogPrefix = "[VIPPlusState]";

/// The text keys of a period: the name of its subscription, and its unit.
struct PeriodTexts {
    std::string name;
    std::string unit;
};

PeriodTexts TextsOf(VipMode mode) {
    switch (mode) {
        case VipMode::Week: return {"Member40", "Member43"};
        case VipMode::Month: return {"Member41", "Member45"};
        case VipMode::Year: return {"Member42", "Member44"};
        default: return {};
    }
}

// Two weeks add 14 days, while months and years are added as calendar units. NoSelect returns the
// start unchanged, so it never lengthens a period.
DateTime AddPeriods(DateTime start, VipMode mode, int count) {
    switch (mode) {
        case VipMode::Week: return start.AddDays(static_cast<double>(count) * kDaysPerWeek);
        case VipMode::Month: return start.AddMonths(count);
        case VipMode::Year: return start.AddYears(count);
        default: return start;
    }
}

DateTime ServerNow() { return TimeUtil::GetServerTimeNow(); }

void SetVIPTime(PlayerData& row, VipMode mode, bool isFreeTrial) {
    if (mode == VipMode::NoSelect) return;
    // Counting from the later of now and the stored end keeps the days that are left: with 5 days
    // to go, a new week ends in 12 days. An end in the past is ignored.
    const DateTime start = std::max(DateTime::Now(), row.VipTime);
    // The trial flag shortens a week only, to 3 days. A month or a year keeps its full length even
    // when it is flagged as a trial.
    row.VipTime = isFreeTrial && mode == VipMode::Week ? start.AddDays(kFreeTrialDays) : AddPeriods(start, mode, 1);
    row.VipName = TextsOf(mode).name;
}

void SetVIPPlusTime(PlayerData& row, VipPlusMode mode) {
    if (mode == VipPlusMode::NoSelect) return;
    row.PVPPremiumPlusEndTime = AddPeriods(std::max(ServerNow(), row.PVPPremiumPlusEndTime), mode, 1);
}

/// A granted period follows on from the one that ends last: the one paid for, or an earlier grant.
DateTime StartOfGrant(bool isSubscribed, DateTime paidUntil, DateTime grantedUntil) {
    // The paid end counts only while subscribed; otherwise DateTime::Min() drops out of the
    // maximum. On day 3, with a paid end on day 10 and an earlier grant until day 15, the new
    // grant starts on day 15.
    return std::max({ServerNow(), grantedUntil, isSubscribed ? paidUntil : DateTime::Min()});
}

void GetWeaponWhenGetVip() {
    // A row in the weapon table means that the player has the weapon already, so a renewal does
    // not grant it again.
    if (Table<PlayerWeaponData>().Where([](const PlayerWeaponData& row) { return row.weaponID == kVipWeapon; })) return;
    if (const auto weapon = WeaponSystem::Instance().GetWeapon(kVipWeapon)) weapon->GetObjDirect(1);
}

void AnnouncePremium() {
    Events::Event_VIPPlusChange.Dispatch();
    Events::Event_CheckPass.Dispatch();
}

void LogVipPlusState(const PlayerData& row, std::string_view action) {
    GameDebug::Log("{} {} IsVipPlusServer={} IsVipPlus={} IsVipPlusLocal={} EndTime={} LocalEndTime={} ServerNow={}",
                   VipPlusLogPrefix, action, row.IsVipPlusServer, row.IsVipPlus, row.isPVPRemiumPlusLocal,
                   row.PVPPremiumPlusEndTime.Format(), row.PVPPremiumPlusLocalEndTime.Format(), ServerNow().Format());
}

// Without a current season the end is worked out from the stored season row, and with neither it
// is DateTime::Min().
DateTime EndOfSeason() {
    if (const Ref<SeasonInfo> season = SeasonSystem::Instance().currentSeasonInfo) return season->endTime;
    const Ref<PlayerSeasonData> lastKnown = Table<PlayerSeasonData>().Where();
    return lastKnown ? New<SeasonInfo>(*lastKnown)->endTime : DateTime::Min();
}

}  // namespace

// VIP

Ref<VipGoods> Player::vipGoods() {
    static const Ref<VipGoods> goods = New<VipGoods>();
    return goods;
}

void Player::VIPChange(bool haveVIP, VipMode mode, bool freeVip) {
    row->IsVipServer = row->IsVip = haveVIP;
    // Tests the bonus from before this change, so it has to stay above the assignment to vipVigor.
    // A reported loss with no bonus in place skips the call.
    if (!haveVIP && data->vipVigor != 0) energyValue->ChangeMaxEnergy();
    row->vipVigor = haveVIP ? kVipEnergyBonus : 0;
    Events::Event_VIPChange.Dispatch();

    if (haveVIP) {
        SetVipInfoWhenGetVip(mode, freeVip);
    } else {
        row->VipTime = DateTime::Min();
    }
    Save();
    Events::Event_VIPChangeOver.Dispatch();
}

void Player::SetVipInfoWhenGetVip(VipMode mode, bool freeVip) {
    SetVIPTime(*row, mode, freeVip);
    if (freeVip) {
        row->HadFreeVip = true;
        // Replaces the name that SetVIPTime has just written, so it must come after that call.
        row->VipName = kFreeTrialName;
        Events::Newbie_FreeVIP.Dispatch();
    }
    row->VipTips = true;
    GetWeaponWhenGetVip();
    row->isOpenVipChallenge = false;
    row->hadBeVip = true;
}

void Player::OnNativeVIPStateChanged(bool state) {
    // The comparison stops a repeated report from running the whole change again. A gain reported
    // here leaves VipTime as stored, since NoSelect adds no period, but still gives the flags and
    // the weapon.
    if (player && player->IsVip() != state) player->VIPChange(state, VipMode::NoSelect, false);
}

// The text is "count_mode" and must hold both parts: "2_1" is two periods of VipMode::Week, 14
// days. A mode without a unit gives an empty description and adds no time.
void Player::SetLocalVip(SubscribeGoodsType vipType, std::string_view text) {
    const List<std::string> parts = Split(text, '_');
    const int count = Util::ToInt(parts[0]);
    const auto mode = static_cast<VipMode>(Util::ToInt(parts[1]));
    const std::string unit = TextsOf(mode).unit;
    const std::string description = unit.empty() ? "" : std::to_string(count) + Tr(unit);
    Prompts().TellLocalSubscription(description, vipType);

    if (vipType == SubscribeGoodsType::vip) {
        row->VipLocalTime = AddPeriods(StartOfGrant(IsVip(), data->VipTime, data->VipLocalTime), mode, count);
        Write(&PlayerData::IsVipLocal, true);
        Events::Event_VIPChange.Dispatch();
    } else {
        const DateTime start =
            StartOfGrant(data->IsVipPlus, data->PVPPremiumPlusEndTime, data->PVPPremiumPlusLocalEndTime);
        row->PVPPremiumPlusLocalEndTime = AddPeriods(start, mode, count);
        Write(&PlayerData::isPVPRemiumPlusLocal, true);
        Events::Event_BuyGiftSuccess.Dispatch();
        Events::Event_CheckPass.Dispatch();
    }
}

// VIP-plus

Ref<VipPlusGoods> Player::vipPlusGoods() {
    static const Ref<VipPlusGoods> goods = New<VipPlusGoods>();
    return goods;
}

// Stops at the first source that holds, so the flag of the local grant is not refreshed while an
// earlier one is true.
bool Player::CheckHavePVPPremium() { return IsVipPlus() || CheckClientVipPlusByTime() || CheckLocalPVPPremiumByTime(); }

bool Player::CheckClientVipPlusByTime() {
    const DateTime end = data->PVPPremiumPlusEndTime;
    // DateTime::Min() stands for no known end, so a state that was set without a time, as
    // GetPVPPremiumFromNet does, is not ended here. An end equal to the server's time already
    // counts as over.
    if (data->IsVipPlus && end != DateTime::Min() && end <= ServerNow()) {
        LogVipPlusState(*data, "ClientVipPlusExpired");
        ClearVIPPlusInfo(false);
        UpdateVipPlus();
        AnnouncePremium();
    }
    return data->IsVipPlus;
}

bool Player::CheckLocalPVPPremiumByTime() {
    const DateTime end = data->PVPPremiumPlusLocalEndTime;
    const bool active = end != DateTime::Min() && end > ServerNow();
    // The stored flag is compared with what the end time says, and equal values return early.
    // Saving and events therefore happen only when the grant starts or runs out, not on each
    // question.
    if (active == data->isPVPRemiumPlusLocal) return active;

    if (!active) row->PVPPremiumPlusLocalEndTime = DateTime::Min();
    Write(&PlayerData::isPVPRemiumPlusLocal, active);
    LogVipPlusState(*data, "LocalStateChange");
    AnnouncePremium();
    return active;
}

void Player::VIPPlusChange(bool haveVipPlus, VipPlusMode mode, bool showTip) {
    row->IsVipPlusServer = row->IsVipPlus = haveVipPlus;
    if (haveVipPlus) {
        // With NoSelect this keeps the stored end time, whereas the other branch resets it.
        SetVIPPlusTime(*row, mode);
    } else {
        ClearVIPPlusInfo(showTip);
        pvpEnergyValue->ChangeMaxEnergy();
        if (gveEnergyValue) gveEnergyValue->ChangeMaxEnergy();
    }
    UpdateVipPlus();
    AnnouncePremium();
}

void Player::OnNativeVIPPlusStateChanged(bool state) {
    // Makes no comparison with the current state, unlike the VIP handler, so a repeated report
    // dispatches the events again.
    if (player) player->VIPPlusChange(state, VipPlusMode::NoSelect, false);
}

void Player::ChangeVIPPlus(VipPlusMode mode) {
    // Raises IsVipPlus alone; IsVipPlusServer is left to VIPPlusChange.
    row->IsVipPlus = true;
    SetVIPPlusTime(*row, mode);
    UpdateVipPlus();
    AnnouncePremium();
    AddPvpEnergyToMax();
    Events::Event_BuyGiftSuccess.Dispatch();
    Prompts().ConfirmVipPlus(mode);
}

void Player::SetHavePVPPremiumPlus(DateTime endTime) {
    // Sets the end outright instead of extending it, and leaves the IsVipPlus flag as it is.
    row->PVPPremiumPlusEndTime = endTime;
    UpdateVipPlus();
    Events::Event_VIPPlusChange.Dispatch();
}

void Player::GetPVPPremiumFromNet() {
    Write(&PlayerData::IsVipPlus, SDKMgr::Instance().MyPaySDK->IsSubscribePlus());
    getPVPPremiumFromNet = true;
}

// Callers assign to the row directly and rely on the save made here. boughtVIPPlus is only ever
// raised in this method, so it outlasts the subscription.
void Player::UpdateVipPlus() {
    if (IsVipPlus()) row->boughtVIPPlus = true;
    Save();
    LogVipPlusState(*data, "UpdateVipPlus");
}

// Does not save; a caller has to follow it with UpdateVipPlus, as both do.
void Player::ClearVIPPlusInfo(bool showTip) {
    row->IsVipPlus = false;
    row->PVPPremiumPlusEndTime = DateTime::Min();
    if (showTip) Prompts().TellVipPlusEndedInArena();
}

// The PVP pass

void Player::GetCheckPass() { SetCheckPass(true, EndOfSeason()); }

void Player::SetCheckPass(bool have, DateTime endTime) {
    row->HaveCheckPass = have;
    row->CheckPassTime = endTime;
    Save();
    Events::Event_CheckPass.Dispatch();
}

}  // namespace game
