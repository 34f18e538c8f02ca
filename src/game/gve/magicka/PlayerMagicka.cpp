/*
 * Carries one record through duplicates, levelling, wearing and running out. Changes are made to
 * the members first, and `UpdateSqlData` then copies them to the saved row, so a change without
 * that call is not stored; a record with no row skips storage. Wearing goes through `EquipAction`
 * to the system, which takes off the record it displaces. While a copy runs out, the game's update
 * hook drives `CheckTime`, which ends in the same `UnEquipAction` as taking it off by hand.
 */
#include "game/gve/magicka/PlayerMagicka.h"

#include "game/app/GameHooks.h"
#include "game/campaign/ChapterController.h"
#include "game/core/ConstKey.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/gve/magicka/MagickaSystem.h"

namespace game {
namespace {

void ConfirmLoss(const Completion<>& action) { Prompts().ConfirmMagickaLoss(action); }

}  // namespace

Ref<PlayerMagicka> PlayerMagicka::Load(const Ref<MagickaInfo>& info, const Ref<PlayerMagickaData>& row) {
    const Ref<PlayerMagicka> magicka = New<PlayerMagicka>(info, row->level);
    magicka->row = row;
    magicka->ownedNum = row->ownedNum;
    magicka->exp = row->exp;
    magicka->timeEndLimit = row->timeEndLimit;
    magicka->equipCellType = row->equipCellType;
    // Resumes the countdown of a copy that was worn when saved, so it has to follow the loading of
    // `timeEndLimit`.
    magicka->CheckRefreshTime();
    return magicka;
}

Ref<PlayerMagicka> PlayerMagicka::CreateSaved(const Ref<MagickaInfo>& info, int level) {
    const Ref<PlayerMagickaData> row = New<PlayerMagickaData>();
    row->MagickaID = info->ID;
    row->level = level;
    row->ownedNum = 1;
    Table<PlayerMagickaData>().Insert(row);
    return Load(info, row);
}

Ref<PlayerMagicka> PlayerMagicka::CloneFromChest(int rolledLevel) const {
    const Ref<PlayerMagicka> copy = New<PlayerMagicka>(*this);
    copy->level = rolledLevel;
    // Copying the record also copied its row and listeners. With the row kept, a change to the
    // shown copy would be written over the player's own.
    copy->row = nullptr;
    copy->OnUpdateTime.Clear();
    return copy;
}

float PlayerMagicka::Multiplication(float a, float b) {
    // As a float, 0.7 is about 0.69999999. Printing seven significant digits gives back "0.7", so
    // ten times it comes to 7 and not just below.
    const auto asWritten = [](float value) { return std::stod(fmt::format("{:.7g}", value)); };
    return static_cast<float>(asWritten(a) * asWritten(b));
}

float PlayerMagicka::PropertyAt(int number, int atLevel) const {
    // Effects are numbered from 1; a number outside 1 to 4 makes `at` throw.
    const MagickaStat stat = MagickaStat::Of(*info).at(static_cast<size_t>(number - 1));
    return stat.curve > 0 ? Multiplication(MagickaValuesAt(atLevel)->GetProperty(stat.curve), stat.power) : 0;
}

float PlayerMagicka::EquipTimeProperty() const {
    return MagickaValuesAt(level)->GetProperty(info->timeType) * static_cast<float>(info->timePower);
}

int PlayerMagicka::LevelUpUseExp() const {
    const Ref<MagickaUpData> values = MagickaValuesAt(level);
    return values ? values->GetPropertyToInt(info->expUPType) * info->expUPPower : -1;
}

int64_t PlayerMagicka::LevelUpUsePrice() const {
    const Ref<MagickaUpData> values = MagickaValuesAt(level);
    return values
               ? static_cast<int64_t>(info->costPower * static_cast<float>(values->GetPropertyToLong(info->costType)))
               : -1;
}

int PlayerMagicka::ChapterLimit() const { return MagickaValuesAt(level)->GetPropertyToInt(info->limitedChapter); }

bool PlayerMagicka::CanUPWithChapter() const {
    return ChapterController::Instance().GetNearestChapter()->index >= ChapterLimit();
}

std::string PlayerMagicka::DescribeStats(bool withNextLevel) const {
    List<std::string> pieces;
    int number = 0;
    for (const MagickaStat& stat : MagickaStat::Of(*info)) {
        // Counted before the skip, so the number stays in step with the effect. The pieces close
        // up instead: with effect 2 unused, effect 3 becomes the second piece.
        ++number;
        if (stat.power == 0) continue;
        const auto shownPower = static_cast<float>(stat.describePower);
        pieces.Add("<color=#FDB235>" + Format(stat.describe, Multiplication(Property(number), shownPower)) +
                   "</color>");
        if (withNextLevel)
            pieces.Last() += Tr("DevilWar_Skill16", Format(stat.describe, PropertyUp(number) * shownPower));
    }
    return TrList(info->describe, pieces);
}

void PlayerMagicka::AddOne() {
    ++ownedNum;
    UpdateSqlData();
    MagickaSystem::Instance().CheckPlayerMagickaInBagAndOwned(this);
}

void PlayerMagicka::AddExp(int getNewLevel) {
    // The state and the experience both depend on the old level, so the level is raised last.
    // Owned at 3 and granted at 5, the record gains level 3's worth and becomes level 5; owned at
    // 5 and granted at 3, it gains the same and stays at 5.
    getState = level < getNewLevel ? GetMagickaState::AddLevel : GetMagickaState::AddExp;
    exp += MagickaValuesAt(std::min(level, getNewLevel))->GetPropertyToInt(info->expType) * info->expPower;
    level = std::max(level, getNewLevel);
    UpdateSqlData();
}

void PlayerMagicka::AddLevel() {
    // Past the value table the need is -1, which an `exp` of 0 would meet, so the maximum is
    // tested as well. Surplus carries over: 130 against a need of 100 leaves 30.
    if (const int needed = LevelUpUseExp(); exp >= needed && !IsMaxLevel()) {
        exp -= needed;
        ++level;
    }
    UpdateSqlData();
    Events::Event_RefreshMagickaUI.Dispatch(false);
}

bool PlayerMagicka::LevelUp() {
    if (TimeLimit() || !CanUPLevel()) return false;
    bool levelled = false;
    DataMgr::Instance().Transaction([&] {
        const Ref<PlayerMagicka> self = this;
        // The retry enters `LevelUp` afresh, so the conditions are checked again and the price is
        // that of the level held by then. `self` keeps the record alive for it.
        if (!Player::player->gold->Spend(LevelUpUsePrice(), {self, [self] { self->LevelUp(); }})) return;
        AddLevel();
        levelled = true;
    });
    return levelled;
}

void PlayerMagicka::AutoEquip(const Callback<>& callback) {
    const MagickaSystem& system = MagickaSystem::Instance();
    // The test is by kind, so a time-limited kind worn at one level is refused at another too. The
    // callback is not run then.
    if (IsEquiped() || system.CheckEquip(info->ID)) return Prompts().TellMagickaEquipped();

    const MagickaEquipEnum slot =
        system.EquipedDir.Keys().Find([&](MagickaEquipEnum each) { return !system.EquipedDir[each]; });
    // `none` is not among the keys, so finding it means that no slot is free.
    if (slot == MagickaEquipEnum::none) {
        Prompts().ChooseMagickaToReplace(this);
    } else {
        Equip(slot);
    }
    callback();
}

void PlayerMagicka::Equip(MagickaEquipEnum pos) {
    const Ref<PlayerMagicka> worn = MagickaSystem::Instance().EquipedDir[pos];
    // Only a time-limited copy is used up by being replaced; a permanent one returns to the bag,
    // so there is nothing to ask.
    if (!worn || !worn->TimeLimit()) return EquipAction(pos);
    ConfirmLoss({this, [this, pos] { EquipAction(pos); }});
}

void PlayerMagicka::UnEquip(MagickaEquipEnum pos, const Completion<>& callback) {
    if (!TimeLimit()) return UnEquipAction(pos, callback);
    ConfirmLoss({this, [this, pos, callback] { UnEquipAction(pos, callback); }});
}

void PlayerMagicka::EquipAction(MagickaEquipEnum pos) {
    // The slot is set before the system is called, because `bagNum` counts it when the lists are
    // refiled. The end time likewise comes before `CheckRefreshTime`, which reads it to decide
    // whether to start the countdown.
    equipCellType = pos;
    if (TimeLimit()) timeEndLimit = TimeUtil::GetServerTimeNow().AddMinutes(EquipTimeProperty());
    MagickaSystem::Instance().Equip(this, pos);
    CheckRefreshTime();
    UpdateSqlData();
}

void PlayerMagicka::UnEquipAction(MagickaEquipEnum pos, const Completion<>& callback) {
    // The copy may have run out while the player was being asked; a second one must not go with it.
    if (!IsEquiped()) return callback();
    MagickaSystem& system = MagickaSystem::Instance();
    if (system.EquipedDir[pos] == this) system.EquipedDir[pos] = nullptr;
    equipCellType = MagickaEquipEnum::none;
    // `TimeEnd` may delete the row, so it runs before the save, which then does nothing. The lists
    // are refiled last, from the final counts: of 3 copies with one worn, 2 are left, both in the
    // bag.
    if (TimeLimit()) TimeEnd();
    UpdateSqlData();
    system.CheckPlayerMagickaInBagAndOwned(this);
    Events::Event_RefreshMagickaUI.Dispatch(false);
    callback();
}

void PlayerMagicka::CheckRefreshTime() {
    // Unsubscribing first keeps repeated calls from leaving two subscriptions, which would count
    // time twice.
    GameHooks::OnGameUpdate -= {this, &PlayerMagicka::CheckTime};
    if (TimeLimit() && timeEndLimit != DateTime()) GameHooks::OnGameUpdate += {this, &PlayerMagicka::CheckTime};
}

void PlayerMagicka::CheckTime() {
    // This only paces the checks; the end itself is judged by server time, so a copy that ran out
    // while the game was closed ends at the first check after loading.
    tempTime += Time::UnscaledDelta();
    if (tempTime < 1) return;
    tempTime = 0;
    OnUpdateTime();
    if (TimeUtil::GetServerTimeNow() < timeEndLimit) return;
    LocalFileMgr::SetInt(ConstKey::Event_GVE_TimeLimitMagickaEnd, 1);
    UnEquipAction(equipCellType);
}

void PlayerMagicka::TimeEnd() {
    OnUpdateTime.Clear();
    // The end time is unset first, or `CheckRefreshTime` would subscribe again.
    timeEndLimit = {};
    CheckRefreshTime();
    // `row` is emptied as it is deleted, so that a later `UpdateSqlData` does not write to a
    // deleted row.
    if (--ownedNum <= 0 && row) Table<PlayerMagickaData>().DeleteList({std::exchange(row, nullptr)});
}

void PlayerMagicka::UpdateSqlData() const {
    if (!row) return;
    row->level = level;
    row->ownedNum = ownedNum;
    row->timeEndLimit = timeEndLimit;
    row->equipCellType = equipCellType;
    row->exp = exp;
    Table<PlayerMagickaData>().Update(row);
}

}  // namespace game
