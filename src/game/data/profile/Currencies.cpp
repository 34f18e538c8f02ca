/*
 * Moves money in and out of the player's balances. A Currency grant adds the bonus, and Change
 * then limits the sum, tells the listeners and writes the column; a spend checks the balance first
 * and offers a top-up when it is short. SkillPoint and RoleGold apply no bonus and simply refuse a
 * spend they cannot cover. Apart from RoleGold, which holds its own count, the balances are read
 * from Player::player at each call, so the player must exist first.
 */
#include "game/data/profile/Currencies.h"

#include <limits>

#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/sdk/PayStatistics.h"

namespace game {
namespace {

void PlaySound(AudioName sound) { AudioController::Instance().PlayOneShot(sound); }

// A percent of 0.5 turns 50 into 75, and a count without a bonus passes through exactly.
int64_t WithBonus(int64_t count, float percent) {
    // A float cannot hold a large amount exactly.
    if (percent == 0) return count;
    const float amount = Round(static_cast<float>(count) * (1 + percent));
    // Past the range, the cast itself would be undefined.
    constexpr float kTop = static_cast<float>(std::numeric_limits<int64_t>::max());
    // As a float the maximum rounds up to 2^63, one past the range, so an equal amount must be
    // caught too.
    if (amount >= kTop) return std::numeric_limits<int64_t>::max();
    if (amount <= -kTop) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(amount);
}

}  // namespace

int64_t AddToBalance(int64_t balance, int64_t change) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(balance, change, &sum)) return sum;
    // A sum can overflow only when both numbers have the same sign, so the sign of the change
    // tells which end was passed.
    return change > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t Currency::OwnCount() const { return (*Player::player->data).*kind.column; }

// Returns what was really added, bonus included, which may differ from the count asked for.
int64_t Currency::Grant(int64_t count, bool playAudio) {
    if (playAudio) PlaySound(kind.earnSound);
    const int64_t amount = WithBonus(count, percent);
    Change(amount);
    return amount;
}

bool Currency::Spend(int64_t cost) {
    if (!JudgeEnough(cost)) {
        // Offers just the shortfall: a cost of 100 against a balance of 30 asks for 70.
        Prompts().OfferCurrency(kind.type, cost - OwnCount());
        return false;
    }
    RecordSpend(cost);
    Change(-cost);
    PlaySound(kind.spendSound);
    return true;
}

bool Currency::Spend(int64_t cost, const Completion<>& retry) {
    Events::Event_PopRewardEnd.Clear();
    if (Spend(cost)) return true;
    if (retry) Events::Event_PopRewardEnd.Register(retry);
    return false;
}

void Currency::Change(int64_t amount) {
    const int64_t balance = AddToBalance(OwnCount(), amount);
    // Listeners run while OwnCount still gives the old balance, so they must take the new one from
    // the second argument. They must not change this balance themselves, as the write below stores
    // the sum worked out before they ran.
    OnOwnCountChanged(OwnCount(), balance);
    Player::player->Write(kind.column, balance);
}

Gold::Gold() : Currency({PurchaseType::Gold, &PlayerData::gold, AudioName::Money_Add, AudioName::Money_Spend}) {}

void Gold::RecordSpend(int64_t cost) const { PayStatistics::UpdateCashConsume(cost); }

Diamond::Diamond()
    : Currency({PurchaseType::Diamond, &PlayerData::diamond, AudioName::Diamond_Add, AudioName::Diamond_Spend}) {}

bool Diamond::Spend(int64_t cost, const Completion<>& retry) {
    if (!Currency::Spend(cost, retry)) return false;
    // Raised after the balance is written, and not at all for a refused spend.
    Events::Event_SpendDiamond.Dispatch(cost);
    return true;
}

void Diamond::RecordSpend(int64_t cost) const { PayStatistics::UpdateGemConsume(cost); }

PVPGold::PVPGold()
    : Currency({PurchaseType::PVPGold, &PlayerData::PVPGold, AudioName::Diamond_Add, AudioName::Diamond_Spend}) {}

int64_t PVPGold::Grant(int64_t count, bool playAudio) {
    if (!Player::player->data->PlayerUnlockPVPgold) Player::player->SetPlayerUnlockPVPgold();
    return Currency::Grant(count, playAudio);
}

int64_t SkillPoint::OwnCount() const { return Player::player->data->skillPoint; }

// Spend comes through here too, with the cost negated, so that gains and losses raise the same
// event.
void SkillPoint::GetObjDirect(int64_t count) {
    Player::player->Write(&PlayerData::skillPoint, AddToBalance(OwnCount(), count));
    Events::Event_SkillPointChange.Dispatch(OwnCount());
}

bool SkillPoint::Spend(int64_t cost) {
    if (!JudgeEnough(cost)) return false;
    GetObjDirect(-cost);
    return true;
}

void RoleGold::GetObjDirect(int64_t count, bool playAudio) {
    if (playAudio) PlaySound(AudioName::Diamond_Add);
    SetData(count);
}

bool RoleGold::Spend(int64_t cost) {
    if (!JudgeEnough(cost)) return false;
    SetData(-cost);
    PlaySound(AudioName::Diamond_Spend);
    return true;
}

void RoleGold::SetData(int64_t change) {
    const int64_t before = ownCount;
    ownCount = AddToBalance(ownCount, change);
    Table<RoleSuit>().Update([this](const RoleSuit& row) { return row.RoleID == roleID; }, &RoleSuit::RoleGold,
                             ownCount);
    // The new balance comes first here, the reverse of Currency's order, so a handler cannot be
    // shared between the two as it stands.
    OnOwnCountChanged(ownCount, before);
}

}  // namespace game
