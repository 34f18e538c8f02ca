#pragma once

#include "game/battle/kinds/gve/bosses/GVEAIBossBase.h"

namespace game {

class GVETarget;
class RouDunEffetPlay;
class SpecialStateElement;

/// The shield boss: it fires from alternate sides; at its bands it raises a shield that soaks up every blow while it
/// fires heavier shots from behind it, or roars up turrets that fire on their own; after a skill it leaps to the next
/// route of its cycle. Its death by a hit takes its turrets with it.
class BOSS_Rou_Dun : public GVEAIBossBase {
public:
    NESTED_ENUM(SkillType, HuDun, PaoTa);

    static constexpr float kShotDelay = 0.5f;
    static constexpr float kAfterShieldSeconds = 0.5f;
    static constexpr float kShieldSeconds = 3600;
    static constexpr float kAimAbove = 3;
    static constexpr float kAimAboveTarget = 6;
    static constexpr float kCurveRise = 3;
    static constexpr float kCurveReach = 5;
    static constexpr float kBulletScale = 2;

    Weak<SpecialStateElement> specialStateElement;
    bool haveShield = false;
    RoutineHandle attackObservable;
    int attackIndex = 0;
    /// Each turret stands at the point of the turrets' route with its own index.
    List<Ref<GVEAIBase>> paoList;

    using GVEAIBossBase::GVEAIBossBase;

    /// Blows are soaked up by the shield while it holds; what exceeds it is lost.
    void ChangeHp(float value) override;
    void Attack(const Ref<IRole>& role) override;
    using GVEAIBase::Attack;
    void StopAttack() override;
    void Hurt(Hit& hit) override;
    using GVEAIBase::Hurt;
    std::string GetMoveAnim() const override { return "RouDun_Move"; }
    std::string GetParalysisAnima() const override { return "RouDun_mabi"; }
    float PlayDieAnim(HitMaterial part) override;
    void JudgeSkill() override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    /// Nothing once the battle is decided or the boss is dead.
    void MoveToNextAction() override;

    void UseDun();
    void BrokenDun();
    void CloseDun();
    /// The shield shots killed an obstacle: the shield closes and the boss moves on.
    void AfterAttackMoveToNext();
    void DunAttack(const Ref<IRole>& role);
    void FireNormalBullet(const Ref<IRole>& role, const Ref<Entity>& xuLi);
    void FireDunBullet(const Ref<IRole>& role, const Ref<Entity>& point, bool isZuo);
    void SwitchBt(SkillType type);

protected:
    void AfterInitData() override;

private:
    Ref<RouDunEffetPlay> Effects() const;
    /// The aim of a shot: above the role's view, higher above a defended target.
    static Vec3 AimAt(const Ref<IRole>& role);
    /// Half a second after the shield breaks or closes the boss moves on, if it still stands and the battle goes on.
    void MoveOnAfterShield();
    Routine UsePaoTai();

    RoutineHandle turrets;
};

/// A turret of the shield boss: it rises out of the ground, and fires at the nearest living obstacle, or at the
/// crystal, at its interval. It scores nothing and counts for nothing in its node.
class RouDunPaoTai : public GVEAIBase {
public:
    static constexpr float kRiseDepth = 5;
    /// Where its mark on the HUD stands above it.
    static constexpr Vec3 kTipOffset{0, 2, 0};
    static constexpr float kRiseSeconds = 2;
    static constexpr float kAimAbove = 4;
    static constexpr float kHitShort = 1.5f;
    static constexpr float kWreckSeconds = 5;
    static constexpr float kWreckSinkSeconds = 3;

    float interval = 1;
    float damage = 1;
    float attackTimer = 0;
    float startDelay = 2;
    List<Ref<GVETarget>> targets;
    Weak<IRole> fireTarget;

    RouDunPaoTai();

    bool ignoreAddAICount() const override { return true; }
    bool CanBeAttackedByPlayer() const override { return true; }
    void Init(float interval, float damage, float hp, Vec3 position);
    void LoadView(Vec3 position);
    using GVEAIBase::LoadView;
    void Attack() override;
    using GVEAIBase::Attack;
    /// The living obstacle or crystal nearest to it; the earlier on equal distances.
    Ref<GVETarget> SearchTarget();
    void FireNormalBullet(const Ref<IRole>& role);
    void BeDead(const Ref<IHitObject>& hitPart, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    using GVEAIBase::BeDead;
    void Dispose() override;

private:
    void OnGameUpdate();
    void ShowBeam(bool shown);
    void SinkWreck();

    bool hasView = false;
};

}  // namespace game
