#pragma once

#include "game/activities/rank/RankTask.h"

namespace game {

/// The kinds of rank task, one row each: the event that a kind hears, what it tests when it starts and closes, and how
/// each delivery changes its counters.
namespace RankTaskKinds {

ENUM(Hears, BattleEnd, OpenChest, GetSeal, LevelUpEquipment, UpLevelSeal, Cup, HourEnd, SpendDiamond, Rebirth, BuyRole,
     TalentUp, EquipmentDone, Ads, Stamina);

/// Where a task's button leads the player: into a battle from the PVP lobby (showing the task during the match, or
/// first choosing the mode in which the task counts, and on the task's map for those that name one), to the seals, to
/// their chests, to the equipment, to the special gifts, or back.
ENUM(Lead, Nowhere, Battle, BattleShowingTask, SoloBattle, TeamBattle, SealChests, Seals, Equipment, Back, SpecialGifts,
     MapBattle, MapSoloBattle, MapTeamBattle);

/// Null when no kind has that name.
const TaskBase::Kind* Find(std::string_view name);
/// Throws when no kind has that name.
const TaskBase::Kind& Named(std::string_view name);
/// The PVP stamina pool's change by amount is a chain of the pool, not an event.
void HearStamina(TaskBase& task, bool on, const Callback<int>& callback);

}  // namespace RankTaskKinds

struct TaskBase::Kind {
    PVPRankListTaskEnum id{};
    RankTaskKinds::Lead leads = RankTaskKinds::Lead::Nowhere;
    RankTaskKinds::Hears hears = RankTaskKinds::Hears::BattleEnd;
    /// Runs before the task listens; false when it completed at once and need not listen.
    std::function<bool(TaskBase&)> start;
    std::function<void(TaskBase&)> close;
    std::function<void(TaskBase&, PVPBattleInfoConfig&, bool)> battle;
    std::function<void(TaskBase&, int)> value;
    std::function<void(TaskBase&, int, int64_t)> valueTime;
    std::function<void(TaskBase&)> plain;
    std::function<void(TaskBase&, const SealInfo&, int)> seal;
};

}  // namespace game
