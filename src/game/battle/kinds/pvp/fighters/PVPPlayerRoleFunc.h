#pragma once

#include "engine/scene/Forward.h"
#include "game/player/PlayerRoleFunc.h"

namespace game {

class PVPShieldElement;

/// The player's role function in a PVP match: whether a bot's hit counts (the short invincibility after a hit, full
/// and partial blocks, an ignored hit), what it costs through the match's damage formula and the shield, and what
/// follows it: the hit and death events, the death camera's flight to the killer, the kill records, and the aimed-at
/// opponent as the player's target.
class PVPPlayerRoleFunc : public PlayerRoleFuncBase {
public:
    static constexpr float kInvincibleSeconds = 0.8f;
    static constexpr float kTargetSeconds = 0.5f;
    static constexpr float kNoTargetSeconds = 1.5f;

    Weak<PVPShieldElement> pvpShiledElement;
    /// The opponent under the crosshair at the last check.
    Weak<IRole> tempRole;
    float targetTimer = 0;
    int continousKillNum = 0;
    int revengeNum = 0;
    int maxKillNum = 0;
    int blowHeadKillNum = 0;
    /// What the last hit cost; 0 when it did not count.
    float damage = 0;

    using PlayerRoleFuncBase::PlayerRoleFuncBase;

    void ChangeHp(float value) override;
    void Init(const Ref<RoleInfo>& info) override;
    void LeaveHitStages() override;
    /// The talents of the suit worn.
    void AddElements(Role& role) override;
    void InitBirthProperty() override;
    void OnDestroy() override;
    void Rebirth() override;
    void Update() override;

    /// Made on first use.
    Ref<Camera> GetDieCamera();
    /// Shows the death camera while the role is dead.
    void PlayDieCameraAnim();
    /// Hands the target to the player's control once it has stayed long enough, or at once with `force`.
    void SwitchTarget(const Ref<IRole>& role, bool force);

protected:
    /// The match's blow that passed the guard: its cost, the short invincibility or the death, and the hit events.
    void TakeHit(Hit& hit) override;
    /// The match cuts a blow toward zero before its shield takes it.
    bool RoundsForItself() const override { return true; }

private:
    /// The player's defences: the match's formula prices a bot's blow without a record, as it stands and as a
    /// critical one.
    void PriceBlow(Hit& hit);
    /// The match's guard of a blow as it lands: a blow that does not count stops here, with the hit events.
    void Guard(Hit& hit);
    /// Whether the hit counts: not during the invincibility, not against a full or complete block, not when ignored.
    /// It draws the blocks, prices a blocked hit again, and tells what it decided through `hit.Then`.
    bool Judge(Hit& hit);
    /// The hit events, which every blow of the match's tells, also one that does not count.
    void TellHit(const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow);
    /// Deals the blow at the figure the pipeline carries, its critical hit rolled now, through the shield.
    void TakeDamage(Hit& blow);
    void AfterHurtDead(const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow);
    void FlyDieCamera(const Ref<IRole>& attacker);
    void OnRoleHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&);
    void OnRoleDie(const Ref<IRole>& dieRole, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow);
    static bool IsBlock(float percent);

    RoutineHandle dieCameraTween;
    Weak<Camera> m_DieCamera;
    RoutineHandle invincibility;
};

}  // namespace game
