#pragma once

#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class Timer;

/// What the view's arrival does to the guard (`FightingController.IsDefined`).
ENUM(RosterGuardOnView,
     Untouched,  // left as it is, so clear
     Set,        // the kind starts guarded
     Cleared,    // the kind starts open
     NoHook);    // the kind has no hook on its view at all: neither the guard nor the animator's clock is touched

/// Which arrows a gated kind lets through: only those aimed at it (a shot fired at it lowered `preHP`).
ENUM(RosterGate, None, WithAttacker, Any);

/// How the kind dies.
ENUM(RosterDeath,
     Base,            // the common death
     Unscaled,        // the animator on unscaled time, then the common death
     BaseThenExtras,  // the common death, then the kind's own steps
     Own);            // the kind's own steps in place of the common death

/// One row of the roster's table: which of the common steps a kind of the later bosses and elites takes.
struct RosterRule {
    AISubType kind = AISubType::NormalAttacker;
    /// True: the row's `hp` are its hit points (and the boss bar's maximum); false: the battle's usual, 1.
    bool recordHp = true;
    RosterGuardOnView guardOnView = RosterGuardOnView::Untouched;
    /// The view hook puts the body's animator on unscaled time, so that its clips run whatever the time scale.
    bool unscaledAnimator = true;
    /// A hit by a player skill's object is refused with "IMMUNE".
    bool refusesSkills = true;

    // The blocked answer, while the guard is up. A kind without one lets hits through its guard.
    bool blocks = false;
    /// The key told with "OnArrowBeBlocked"; empty tells nothing.
    std::string blockTip;
    /// The one-shot `BOSS_block`.
    bool blockSound = false;
    bool hideArrow = false;
    /// Played as the guard animation while the tree and movement wait; empty plays none.
    std::string blockClip;

    RosterGate gate = RosterGate::None;
    /// Raises "OnBossHurt" after each change of its hit points, for the boss bar.
    bool bossHurt = false;
    /// `None` plays nothing.
    AudioName hurtSound = AudioName::None;
    /// False plays it on `hurtChannel`, in place of what that plays.
    bool hurtOneShot = true;
    AudioType hurtChannel = AudioType::Effect;
    /// Only while the hit leaves it alive.
    bool hurtSoundWhileAlive = false;
    RosterDeath death = RosterDeath::Base;
    /// Empty: the common choice by the part struck.
    std::string deathClip;

    void Describe(Fields& fields) {
        FIELDS(kind, recordHp, guardOnView, unscaledAnimator, refusesSkills, blocks, blockTip, blockSound, hideArrow,
               blockClip, gate, bossHurt, hurtSound, hurtOneShot, hurtChannel, hurtSoundWhileAlive, death, deathClip);
    }
};

/// The roster's table, one row per kind (`content/assets/roster.yaml`).
class RosterRules : public Asset {
public:
    static constexpr std::string_view kPath = "AI/RosterRules";

    List<RosterRule> kinds;

    void Describe(Fields& fields) override { FIELDS(kinds); }

    /// The row of that kind; a kind without one takes the defaults and logs it.
    static const RosterRule& Of(AISubType kind);
};

/// Replaces `timer` by a new one of `seconds` (scaled time, or real time when `realTime`) that runs `then`; a later
/// call or `StopTimer` drops the callback of the one before. The bosses' tasks time their clips with it.
void ArmTimer(Ref<Timer>& timer, float seconds, const Callback<>& then, bool realTime = false);
void StopTimer(Ref<Timer>& timer);

/// The common base of the later bosses and elites. Each kind derives from it, is named like its member of
/// `AISubType`, and adds only what is its own; the steps that the kinds share are read from its row of `RosterRules`.
///
/// A hit passes, in order: the skill refusal and the blocked answer (`GuardAgainst`), the gate, the common damage,
/// then the report (`AnnounceHurt`: the common hurt events, "OnBossHurt", the hurt sound, `OnHurtEvents`). A kind
/// overrides the hooks below for its own parts, and a stage only where it changes the order.
class RosterBoss : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    const RosterRule& Rule() const { return rule; }
    /// The guard: the fighting controller's `IsDefined`.
    bool IsGuarded() const { return IsDefending(); }
    void SetGuard(bool guarded);
    /// The share of the row's hit points left, 0 to 1.
    float LifeShare() const;
    /// What a hit by a player skill is: refused whatever the guard.
    static bool IsSkillHit(const Ref<IAttackObject>& attacker);
    /// Deactivates the arrow's scene object, if it has one.
    static void HideArrow(const Ref<IAttackObject>& attacker);
    /// Plays a clip of the body; 0 when the view or controllers are gone.
    float Play(AIAnimType type, const std::string& clip, bool replace = false, float blend = 0.1f);
    /// Pauses the tree and movement, plays the clip and carries on after it.
    void PauseFor(AIAnimType type, const std::string& clip);
    /// Drops the wait of `PauseFor`, which then carries on with nothing.
    void StopPause();
    /// Where he throws from: the view's weapon point, else his right hand, else his feet. Empty without a view.
    Ref<Entity> WeaponOrHand() const;
    /// Makes the record's thrown item ("AIGoods/ThrowItem/" + its `grenade`) at `from` (the view when empty), faces it
    /// to the record's `throwTargetPoint` and sends it there over `flyTime`, in a straight line or an arc, among the
    /// battle's dropped props. Empty when there is no view or no such item.
    Ref<Entity> Hurl(const Ref<Entity>& from, float flyTime, bool straight = true);
    /// An override calls this first; it stops the guard clip's wait.
    void Dispose() override;

protected:
    /// An override calls this first; it takes the row and, for a row with `recordHp`, the row's hit points.
    void Construct() override;
    /// Loads the weapon, then does what the row asks of the view (`OnView`), then the kind's `OnViewReady`.
    void WaitView() override;
    /// The kind's own steps once its view is there. Nothing by default.
    virtual void OnViewReady() {}

    /// The skill refusal, the blocked answer and the gate, as the row says. An override calls this first and returns
    /// when it stopped the hit.
    void GuardAgainst(Hit& hit) override;
    /// While the guard is up, for a row that `blocks`: the tip, the sound, the hidden arrow, the guard clip, then
    /// `OnBlocked`. Runs as the hit lands.
    virtual void AnswerBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker);
    /// Whether this blocked hit plays the row's guard clip.
    virtual bool PlaysBlockClip() const { return true; }
    /// A kind's own part of the blocked answer (an effect, an event). Nothing by default.
    virtual void OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) {}
    /// The common hurt events, "OnBossHurt", the hurt sound, then `OnHurtEvents`.
    void AnnounceHurt(Hit& hit) override;
    /// Raises "OnBossHurt" with the hit points now, for a row with `bossHurt`.
    void ReportHurt(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker);
    /// The row's sound; a kind whose sound depends on the hit overrides it.
    virtual void PlayHurtSound(Hit& hit);
    /// A kind's own hurt events, after the sound. Nothing by default.
    virtual void OnHurtEvents(Hit& hit) {}

    /// The row's clip as the `Die` state, or the common choice when the row names none.
    float PlayDieAnim(HitMaterial part) override;
    /// The animator on unscaled time first for an `Unscaled` row; an `Own` row must override this.
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void SetAnimatorUnscaled();

private:
    void OnView();

    /// A copy: the table may be let go between scenes.
    RosterRule rule;
    Ref<Timer> pauseTimer;
};

}  // namespace game
