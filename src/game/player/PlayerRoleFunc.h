#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;
class AnimatorObject;
class IArrow;
class IRole;
class Role;
class RoleInfo;
class VocalizationObject;
struct Hit;
enum class HitMaterial : int;

/// What the player answers to an offer of revival; the window fills it in.
class RebirthResult : public Object {
public:
    /// The window has closed.
    bool isFinish = false;
    bool isRevive = false;
    /// The player has decided.
    bool isClick = false;
    /// The death cut-scene is to go now.
    bool isClose = false;
};

/// Decides what a change of hit points means for the role: damage, death and, on a beach landing, revival.
class PlayerRoleFuncBase : public Object {
public:
    const Weak<Role> parent;
    /// Key enemies killed in this attempt.
    int killAiCount = 0;

    explicit PlayerRoleFuncBase(const Ref<Role>& role);

    virtual void Init(const Ref<RoleInfo>& info);
    /// Adds to the role, after its buffs, the elements that this kind of battle gives it.
    virtual void AddElements(Role& role) {}
    virtual void Dispose();
    virtual void OnDestroy();
    virtual void Update() {}
    virtual void InitBirthProperty() {}
    virtual void Rebirth() {}

    /// Takes effect inside the call. The role's hit stages ask first whether a blow sets off a revival.
    virtual void ChangeHp(float value);
    void AddHp(int value);
    /// A role function that is replaced stops deciding the role's hits at once.
    virtual void LeaveHitStages();

    /// Skips the cut-scene that plays.
    void Break();
    /// Whether a beach landing's node has no enemy left.
    bool IsLastAi() const;
    int ReviveCount() const { return reviveCount; }
    /// A lethal blow on a beach landing has the battle until the player is revived or has fallen.
    bool IsInRevival() const { return isInReviveing; }
    static int canReviveCount();

protected:
    /// Sets the hit points by `change`, as it stands, and the dead flag with them.
    void ApplyHp(float change);
    /// A blow of the battle's own rules: an arrow, a record or a hit to be priced, not a plain change of hit points.
    static bool IsBattleBlow(const Hit& hit);
    /// Breaks the charge of the first equipped sword aura that stands by charging, as a hit does.
    static void CancelSwordAura();
    /// A plain change of hit points changes them; a battle's blow is the battle's own role function's to deal, and
    /// here only breaks the sword's charge.
    virtual void TakeHit(Hit& hit);
    /// Whether the role function cuts a plain blow to whole points itself, so that it takes the value as it is.
    virtual bool RoundsForItself() const { return false; }

private:
    void JoinHitStages();
    /// The role takes whole points, so a plain blow of fixed damage costs them: in the last pricing stage, after
    /// whatever scaled it, so that its price is what it takes.
    void TakeWholePoints(Hit& hit);
    /// A lethal blow on a beach landing goes to the death-and-revive flow instead.
    void ApplyBattleRules(Hit& hit);
    void Reset();
    /// Either way of trying again starts the attempt afresh and takes the last death's cut-scene away.
    void OnRetry();

    Routine DieAndRevive(float change);
    Routine PlayDeath();
    Routine PlayFirstRevive();
    Routine OfferRevive(float change);
    Routine WatchCutScene(Ref<AnimatorObject> scene);
    Ref<AnimatorObject> StartCutScene(const std::string& name);
    void RemoveDeathScene();
    void Revive();
    bool isMeleeTimeLine() const;
    std::string showDieTt() const;
    std::string showReTt() const;

    int reviveCount = 0;
    Weak<AnimatorObject> dieTimeLine;
    bool isFirstRevive = true;
    bool isJumpTl = false;
    bool isInReviveing = false;
    /// The enemy that last announced the player's death.
    Weak<AIBase> killPlayerAi;
    RoutineHandle revival;
};

/// The role function of campaign battles, which also lights up the noisy props under the crosshair.
class PVEPlayerRoleFunc : public PlayerRoleFuncBase {
public:
    using PlayerRoleFuncBase::PlayerRoleFuncBase;

    void Init(const Ref<RoleInfo>& info) override;
    void Rebirth() override;
    void Update() override;

private:
    List<Weak<VocalizationObject>> lastList;
};

}  // namespace game
