#pragma once

#include "game/battle/BattleRules.h"
#include "game/battle/IBattleCtrl.h"
#include "game/data/enums/CampaignEnums.h"

namespace game {

class BattleTaskCtrl;
class LastArrow;
class Mission;
class PlayerRoleFuncBase;
class Role;
namespace layout {
struct NodeInfo;
}

/// What actors, the role, the HUD and the objectives ask of the battle being fought. Each kind of battle answers in
/// its own controller, so that a rule which differs between kinds is one answer here rather than a test of the kind
/// wherever it matters. The defaults are the answers outside any battle; `BattleController::Running` gives the one in
/// force.
class IBattle {
public:
    virtual ~IBattle() = default;

    // What is being fought. The kind itself is not asked: each kind answers the rules below.

    /// The rules that need nothing worked out: the kind's row, or the campaign mode's. The questions below are the
    /// ones that work their answer out.
    virtual const BattleRules& Rules() const { return kNoBattleRules; }
    /// Whether an arrow that sticks into something recycles itself after a short delay.
    bool AutoRecycleArrow() const { return Rules().autoRecycleArrow; }

    /// The campaign mission being played; empty in any other kind of battle.
    virtual Ref<Mission> CurrentMission() const { return nullptr; }
    /// Whether that mission has been won; false in any other kind of battle.
    virtual bool WonMission() const { return false; }
    /// The level node being played; empty where the battle has no nodes.
    virtual Ref<layout::NodeInfo> CurrentNode() const { return nullptr; }
    /// The objectives of this attempt; empty where the battle has none.
    virtual Ref<BattleTaskCtrl> Objectives() const { return nullptr; }
    /// The battle has reached its final result.
    virtual bool HasResult() const { return false; }
    /// The role function that plays the player's role in this kind of battle; the campaign's outside the kinds that
    /// have their own.
    virtual Ref<PlayerRoleFuncBase> MakeRoleFunc(Role& role) const;
    virtual void Pause() {}
    /// Leaves for the hub at once, skipping any closing scene.
    virtual void Leave(OutGameStation station) {}

    // The last arrow

    /// Whether the kill camera has been set off in this attempt.
    virtual bool LastArrowFired() const { return false; }
    /// The shot just predicted, if it is the one to be shown by the kill camera.
    virtual Ref<LastArrow> GetLastArrow() { return nullptr; }
    /// The kill shot has ended without a result: the fight goes on.
    virtual void OnKillShotEnded() {}

    // Damage and death

    /// The weapon damage that enemies measure the player's weapon against.
    virtual float RequiredDamage() const { return 1; }
    /// An enemy's hit points at birth, from those of its row. Kinds with hit points of their own set them afterwards.
    virtual float EnemyBirthHp(float rowHp) const { return 1; }
    /// A zombie's hit points at birth: its row's, or more where the battle's difficulty and the day's trials raise
    /// them.
    virtual float ZombieBirthHp(float rowHp) const { return rowHp; }
    /// How hard the battle is; a hard one offers a first revival of its own.
    virtual BattleHard Hardness() const { return BattleHard::H1; }
    /// Whether the day's challenge, with its modifiers, is being played.
    virtual bool IsDailyChallenge() const { return false; }

    // What the HUD shows

    /// The enemies that the whole battle brings, each repeating spawn counted for every character it makes.
    virtual int EnemiesInBattle() const { return 0; }
    /// Whether the battle's fire control has taken the fire button from the player for now (a skill in use, the
    /// range's automatic fire): presses and releases of the trigger then reach nothing.
    virtual bool PlayerFireMuted() const { return false; }
};

/// What is asked outside any battle.
class NoBattle final : public IBattle {};

}  // namespace game
