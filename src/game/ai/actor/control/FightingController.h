#pragma once

#include "game/player/IRole.h"

namespace game {

class AIBase;
class SoundInfo;
class Timer;
struct AIPointInfo;

/// An attacker's target, attack points and aiming pose. Its shots are only a show: what kills the target is the kill
/// timer running out.
class FightingController : public Object {
    // What the aim reads of the controller every frame comes first, so that it shares a line with the object's head.
protected:
    Weak<AIBase> _owner;

private:
    Weak<IBiology> m_target;
    /// Whether the target is an actor, which aims at his view rather than at the player's aiming point.
    bool targetIsActor_ = false;

public:
    static constexpr float kNeverKills = -1;

    Ref<AIPointInfo> currentAP;
    Ref<AIPointInfo> nextAP;
    Ref<AIPointInfo> LastAP;
    List<Weak<SoundInfo>> SoundExceptionList;
    bool foundException = false;
    /// It stands in a stance that turns arrows away.
    bool IsDefined = false;
    bool IsTakeOutWeapon = false;

    float killTargetTime;
    /// Stays set when the timer is stopped, so that none starts again until the target changes.
    bool isKilling = false;
    Ref<Timer> timer;
    /// The seconds for which a bot has been aiming.
    float animingBase = 0;

    explicit FightingController(const Ref<AIBase>& owner);
    ~FightingController() override;

    /// How many attackers have a kill timer. While none has, nobody is shooting at anybody.
    static int TimersSet() { return timersSet_; }

    Ref<IBiology> Target() const { return m_target; }
    void SetTarget(const Ref<IBiology>& target);
    void OnTargetChanged();

    /// With the spawn record's time; not while the player is invincible.
    void StartRunTimer();
    void StartRunTimer(float killTime);
    void OnKillTimerComplete(const Ref<IBiology>& target);
    void StopTimer();
    void Pause();
    void UnPause();

    /// Turns the chest to the target on top of this frame's animation, so call it in each late update.
    virtual void UpDateChestRotation(bool reset = false);
    /// The same, eased in over 1 / `amingSpeed` seconds.
    void UpDateChestRotationPVP(float amingSpeed);

    void ResetAP();
    void ResetExceptionCondition() { foundException = false; }
    void OnDie();
    virtual void Clear();

private:
    void RunTimer(float seconds);
    void KillActor(const Ref<AIBase>& victim);
    /// Empty unless the actor can act, has a chest and a target, and the target has a point to aim at.
    Ref<Entity> AimPointWhileAiming() const;
    Ref<Entity> AimPoint() const;
    void TurnChest(Vec3 aimAt, float share);

    static inline int timersSet_ = 0;
};

/// For a body with no chest to turn.
class RigidFightingController : public FightingController {
public:
    using FightingController::FightingController;
    void UpDateChestRotation(bool reset) override {}
};

using AnimalFightCtrl = RigidFightingController;
using Boss02FightingCtrl = RigidFightingController;
using UAVFightingCtrl = RigidFightingController;

/// What a bot knows of its opponents.
class PVPFightController : public Object {
public:
    List<Weak<IRole>> InViewRoles;
    /// The last shot killed the target.
    bool currentTargetIsDie = false;
    bool IsDrawFull = false;
    bool CanPlayKnife = false;

    explicit PVPFightController(const Ref<AIBase>& owner);

    Ref<IRole> Target() const { return _target; }
    /// Also sets the fighting controller's.
    void SetTarget(const Ref<IRole>& target);
    void Reset();

private:
    Weak<AIBase> _owner;
    Weak<IRole> _target;
};

}  // namespace game
