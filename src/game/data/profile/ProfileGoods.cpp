/*
 * Pays out and spends the goods that belong to the profile. Some keep the balance in their own
 * `count`, while others pass the change on to Player, which holds it. Each Spend returns true
 * whatever the balance, so its result does not tell whether the player could afford the cost.
 */
#include "game/data/profile/ProfileGoods.h"

#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/RoleTables.h"

namespace game {

void CheckPassScore::GetObjDirect(int64_t amount) {
    OnOwnCountChanged(count, count + amount);
    count += amount;
    // Stores the new total, not the amount added, so it must follow the addition.
    Table<PlayerCheckPassActivity>().Update(&PlayerCheckPassActivity::CheckPassScore, count);
}

void CurrencyIntegral::GetObjDirect(int64_t count) { Player::player->AddCurrencyIntegral(static_cast<int>(count)); }

bool CurrencyIntegral::Spend(int64_t cost) {
    // A spend is a negative grant: a cost of 30 adds -30.
    GetObjDirect(-cost);
    return true;
}

bool HolidayTokens::Spend(int64_t cost) {
    costCount += cost;
    count -= cost;
    return true;
}

void Pumpkin::GetObjDirect(int64_t amount) {
    HolidayTokens::GetObjDirect(amount);
    Player::player->SavePumpkins();
}

void ThanksGivingIntegral::GetObjDirect(int64_t amount) { Player::player->AddThanksGivingDayNum(amount); }

bool ThanksGivingIntegral::Spend(int64_t cost) {
    // Holds the recorded cost and the lowered balance together in one save, so neither is stored
    // without the other.
    const DataMgr::SaveScope saving;
    Player::player->AddThanksGivingCost(cost);
    Player::player->AddThanksGivingDayNum(-cost);
    return true;
}

bool Pumpkin::Spend(int64_t cost) {
    // Spending 3 of 10 reports 10 and 7 while `count` still reads 10; the base class then lowers
    // it, and only after that is it stored.
    OnOwnCountChanged(count, count - cost);
    HolidayTokens::Spend(cost);
    Player::player->SavePumpkins();
    return true;
}

std::string HeadFrame::Icon() const {
    const Ref<PortraitData> portrait = Player::CheckHeadImage(id);
    return portrait ? portrait->icon : "";
}

void HeadFrame::GetObjDirect(int64_t count) { Player::player->GetHeadImage(id); }

}  // namespace game
