/*
 * Offers timed PVE and PVP gifts, at most one push of each kind a day, and two talent packages
 * that renew daily. PushGift asks CanPush, chooses a row and lets AddSql store the gift, mark the
 * day and start the clock; when a clock ends, DispatchEnd removes what has expired. `showList`
 * mirrors the GiftShopData table, so AddSql and DelectData change both together. The talent
 * packages use a table and a list of their own.
 */
#include "game/shop/GiftSpecialSystem.h"

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/guide/GuideSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ShopRandom.h"

namespace game {
namespace {

constexpr int kMinimumRoles = 2;
constexpr const char* kPVEClock = "GiftPVEEndTime";
constexpr const char* kPVPClock = "GiftPVEPndTime";

// One clock per kind, so a new gift of a kind takes over the clock of the one before.
const char* ClockOf(GigtPushEnum type) { return type == GigtPushEnum::PVE ? kPVEClock : kPVPClock; }

/// Whole seconds left until `end`.
int64_t SecondsLeft(DateTime end) { return static_cast<int64_t>((end - DateTime::Now()).TotalSeconds()); }

}  // namespace

void GiftSpecialSystem::Init(const Ref<AsyncLoadProcess>& process) {
    InitGigt();
    process->SetComplete();
}

void GiftSpecialSystem::InitGigt() {
    showList.Clear();
    // Walks a snapshot, because DelectData removes rows on the way.
    for (const Ref<GiftShopData>& gift : Table<GiftShopData>().WhereList().Snapshot()) {
        // The cast cuts fractions off, so a gift with 0.9 seconds left counts as ended.
        if (SecondsLeft(gift->EndTime) < 1) {
            DelectData(gift->PurchaseID);
            continue;
        }
        showList.Add(gift);
        SetEndClock(gift->EndTime, ClockOf(gift->PurchaseType));
    }
}

bool GiftSpecialSystem::CanPush(int giftType) {
    const auto type = static_cast<GigtPushEnum>(giftType);
    for (const Ref<GiftShopData>& gift : showList.Snapshot()) {
        if (gift->PurchaseType != type) continue;
        // A running gift of this kind blocks the push; an expired one is cleared away and does
        // not.
        if (SecondsLeft(gift->EndTime) >= 1) return false;
        DelectData(gift->PurchaseID);
    }
    if (type == GigtPushEnum::PVE && !GuideSystem::Instance().OnGuideComplete(guides::kSecondBlackList)) return false;
    const PlayerData& player = *Player::player->data;
    const DateTime last = type == GigtPushEnum::PVE ? player.giftPVETime : player.giftPVPTime;
    // Compares calendar days, not 24 hours: after a push at 23:50, the next is allowed at 00:05.
    return DateTime::Now().Date() > last.Date();
}

List<Ref<PurchaseItemPushData>> GiftSpecialSystem::GetPurchaseItemList(int mType) {
    const auto type = static_cast<GigtPushEnum>(mType);
    return Table<PurchaseItemPushData>().WhereList(
        [type](const PurchaseItemPushData& row) { return row.type == type; });
}

void GiftSpecialSystem::PushGift(int giftType) {
    // The day's mark that a gift was pushed is saved with the gift, or a game cut short between them would offer
    // none that day.
    const DataMgr::SaveScope pushing;
    if (!CanPush(giftType)) return;
    const List<Ref<PurchaseItemPushData>> rows = GetPurchaseItemList(giftType);
    if (rows.IsEmpty()) return GameDebug::LogError("No gift can be pushed of kind {}", giftType);
    Ref<PurchaseItemPushData> chosen;
    if (static_cast<GigtPushEnum>(giftType) == GigtPushEnum::PVE) {
        chosen = ShopRandom::Pick(rows);
    } else {
        const int cups = Player::player->data->cup;
        // Takes the first row whose parameter is above the player's cups, so the rows must come in
        // ascending order. With 100, 500 and 1000, a player at 500 cups gets the 1000 row, and one
        // at 1200 falls through to the last row.
        chosen = rows.Find([cups](const Ref<PurchaseItemPushData>& row) { return row->parameter > cups; });
        if (!chosen) chosen = rows.Last();
    }
    AddSql(*chosen);
}

void GiftSpecialSystem::AddSql(const PurchaseItemPushData& push) {
    const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(push.iapID);
    // Returns before the day is marked, so a missing offer does not use up the day's push.
    if (!offer) return GameDebug::LogError("The pushed gift {} is no offer", push.iapID);
    const Ref<GiftShopData> gift = New<GiftShopData>();
    gift->PurchaseID = push.iapID;
    gift->PurchaseType = push.type;
    gift->IsBuy = false;
    gift->EndTime = DateTime::Now().AddSeconds(offer->countDown);
    SetEndClock(gift->EndTime, ClockOf(push.type));
    if (push.type == GigtPushEnum::PVE) {
        // Marks the day that CanPush compares with.
        Player::player->SetGiftPVESpecialTime();
    } else {
        Player::player->SetGiftPVPSpecialTime();
    }
    Table<GiftShopData>().Insert(gift);
    showList.Add(gift);
}

void GiftSpecialSystem::SetEndClock(DateTime endTime, const std::string& name) {
    clock = Clock::AddOrUpdate(name, TimerMgr::GetNow(), SecondsLeft(endTime));
    // The name may belong to a clock that already has this handler, and a second one would run
    // DispatchEnd twice.
    if (!clock->OnClockEnd.Contains({this, &GiftSpecialSystem::DispatchEnd})) {
        clock->OnClockEnd += {this, &GiftSpecialSystem::DispatchEnd};
    }
}

void GiftSpecialSystem::DispatchEnd() {
    for (const Ref<GiftShopData>& gift : showList.Snapshot()) {
        // Goes by each gift's own end time, since the event does not tell which clock ended.
        if (DateTime::Now() >= gift->EndTime) DelectData(gift->PurchaseID);
    }
    // The event is sent on expiry too, not just after a purchase.
    Events::Event_BuyGiftSuccess.Dispatch();
}

void GiftSpecialSystem::DelectData(int id) {
    Table<GiftShopData>().DeleteList(
        Table<GiftShopData>().WhereList([id](const GiftShopData& gift) { return gift.PurchaseID == id; }));
    showList.RemoveIf([id](const Ref<GiftShopData>& gift) { return gift->PurchaseID == id; });
}

void GiftSpecialSystem::InitTalentPackage() {
    activityTalentLsit.Clear();
    const EquipmentSystem& equipment = EquipmentSystem::Instance();
    // With fewer than two roles the list stays empty and no row is touched.
    if (equipment.GetRoleOwnedCount() < kMinimumRoles) return;
    const int role = equipment.GetEquipmentLevelMaxRoleID();
    SqlService<GiftShopTalent>& table = Table<GiftShopTalent>();
    for (const std::string id : {talentIapid1, talentIapid2}) {
        Ref<GiftShopTalent> row =
            table.Where([&](const GiftShopTalent& package) { return package.PurchaseIapid == id; });
        if (!row) {
            row = New<GiftShopTalent>();
            row->PurchaseIapid = id;
            // Despite its name, EndTime holds the moment the package was last renewed; the branch
            // below compares its date with today.
            row->EndTime = DateTime::Now();
            row->roleid = role;
            table.Insert(row);
        } else if (row->EndTime.Date() != DateTime::Today()) {
            // The first call on a new day offers the package again: one bought on Monday stays
            // hidden that day and returns on Tuesday, for the role that has the highest equipment
            // level by then.
            row->EndTime = DateTime::Now();
            row->IsBuy = false;
            row->roleid = role;
            table.Update(row);
        }
        if (!row->IsBuy) activityTalentLsit.Add(id);
    }
}

void GiftSpecialSystem::AddPackageTalent(const std::string& purID) {
    SqlService<GiftShopTalent>& table = Table<GiftShopTalent>();
    if (const Ref<GiftShopTalent> row =
            table.Where([&](const GiftShopTalent& package) { return package.PurchaseIapid == purID; })) {
        // EndTime is left alone, so the package counts as bought until the day changes. An id
        // without a row changes nothing in the table.
        row->IsBuy = true;
        table.Update(row);
    }
    activityTalentLsit.RemoveIf([&](const std::string& id) { return id == purID; });
}

}  // namespace game
