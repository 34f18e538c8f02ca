#pragma once

#include "game/battle/kinds/gve/bosses/GVEAIBossBase.h"

namespace game {

/// The spider demon: it holds a beam on its target, rests and beams again. At its bands it charges a great beam that
/// ends in a blinding flash on the crystal and every obstacle, then leaps to its next route; or it flashes, leaps and
/// heals itself for a while. Blows taken while it charges, or while it heals, break the skill.
class BOSS_Spider_Demon : public GVEAIBossBase {
public:
    NESTED_ENUM(SkillType, Attack, Flash, Recover);

    Ref<MagickaMonsterSkillData> flashMagickaSkillInfo;
    Ref<MagickaMonsterSkillData> recoverMagickaSkillInfo;

    using GVEAIBossBase::GVEAIBossBase;

    std::string GetMoveAnim() const override { return "ZZEM_YD"; }
    std::string GetParalysisAnima() const override { return "ZZEM_MBDH"; }
    /// Its beam has a tree of its own.
    void Attack(const Ref<IRole>& role) override;
    using GVEAIBase::Attack;
    float PlayDieAnim(HitMaterial part) override;
    void Hurt(Hit& hit) override;
    using GVEAIBase::Hurt;
    void JudgeSkill() override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;

    void SwitchAttack(SkillType type);
    /// Its row's damage, by the skill that deals it, raised against an obstacle.
    float GetSkillDamage(SkillType type) const;
    float GetFlashDamageCrystal(SkillType type) const;
    float GetFlashDamageObstacle(SkillType type) const;
    /// Stands at once at the start of the next route of its cycle, without walking it yet.
    void MovePos();

protected:
    void AfterInitData() override;
};

}  // namespace game
