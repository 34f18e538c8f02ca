#pragma once

#include "game/battle/kinds/gve/bosses/GVEAIBossBase.h"

namespace game {

/// One of the pair of hell hunters. Each claws at its target, charges or whirls through it as its hit points fall into
/// its bands, then joins its companion to swell a ball of energy over the crystal and drop it there; when one falls,
/// the other rages and strikes the crystal and every obstacle over and over. Blows during a charge, a whirl or the
/// ball's growth can break them.
class BOSS_Hell_Hunter : public GVEAIBossBase {
public:
    NESTED_ENUM(SkillType, Claw, ChargeForward, Whirlwind, GroupSkill, Rage, RageObstavle);

    static constexpr float kBallHeight = 20;
    static constexpr float kBallScale = 5;
    static constexpr float kBallDrop = 15;
    static constexpr float kBallDropSeconds = 1;
    static constexpr float kFadeScale = 0.1f;
    static constexpr float kFadeSeconds = 3;

    bool isAttack = false;
    bool startGroupSkill = false;
    bool isBreak = false;
    bool finishGroupSkill = false;
    Weak<BOSS_Hell_Hunter> companion;
    Weak<Entity> ball, exp, xiaosan;
    /// The ball's growth and fall.
    RoutineHandle sequence;
    bool useGroupSkill = false;
    bool rage = false;
    bool breaked = false;
    Ref<MagickaMonsterSkillData> currentmMagickaSkillInfo;

    using GVEAIBossBase::GVEAIBossBase;

    /// The first row of its second list whose band holds its hit points, taken; whether there was one.
    bool UseSkill();
    float GetSkillDamage(SkillType type) const;
    /// Swells the pair's one ball over the crystal, and drops it there.
    void UseGroupSkill();
    /// Its ball breaks and fades away.
    void Break();
    void EndGVEGame(bool won);

    bool IsFirst() const;
    /// The tree of its own fight.
    BehaviorName BossTree() const;
    void Hurt(Hit& hit) override;
    using GVEAIBase::Hurt;
    void OnBeforeDie() override;
    void Attack() override {}
    void Attack(const Ref<IRole>& role) override;
    std::string GetParalysisAnima() const override { return "Paralysis"; }
    std::string GetMoveAnim() const override { return "walk"; }
    float PlayDieAnim(HitMaterial part) override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void Dispose() override;
    Ref<GVEEffectPlay> Effects() const;

protected:
    void Construct() override;
    /// Finds its companion among the hunters of the battle; the second to arrive links both.
    void OnLoadGameObject(const Ref<AITransform>& model) override;

private:
    Routine BallSequence(Weak<Entity> ball, float damage, float growSeconds);
    static Routine Fade(Weak<Entity> object);
    bool disposedHunter = false;
};

}  // namespace game
