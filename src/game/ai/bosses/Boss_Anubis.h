#pragma once

#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/kinds/Branches.h"

namespace game {

class AttackPoint;

/// Anubis cannot be hurt until the player has answered his three attacks in turn by shooting what attacks: his left
/// hand, his right hand, and the ball of light he charges. A missed attack kills the player. Once the ball has burst,
/// any hit kills him.
class Boss_Anubis : public HumanAttacker {
public:
    Weak<AttackPoint> leftHandPoint, rightHandPoint, ballPoint;
    /// The holder of the ball, the ball itself (shown once charged) and its charging glow.
    Weak<Entity> guangContent, guangQiu, guangQiuXuLi;
    /// He takes no damage.
    bool IsDefined = true;

    using HumanAttacker::HumanAttacker;

    void StartAttack() { LeftAttack(); }
    void LeftAttack();
    void RightAttack();
    void SkillAttack();
    /// The player dies after `seconds` unless the attack is answered first.
    void StartKillTimer(float seconds);
    void OnHitLeft();
    void OnHitRight();
    void OnHitBall();

    bool ignoreHitAnim() const override { return true; }
    void Dispose() override;
    bool IgnorePuppetDead() const override { return true; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    bool HaveLastArrow() const override { return false; }

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    float PlayDieAnim(HitMaterial part) override;
    /// While defined a hit does nothing but tell of itself.
    void GuardAgainst(Hit& hit) override;

private:
    Routine LeftAttackEnumerator();
    Routine RightAttackEnumerator();
    Routine HandAttack(Weak<AttackPoint> hand, std::string clip);
    Routine SkillBall();
    void HandHit(const Weak<AttackPoint>& hand, const char* clip, void (Boss_Anubis::*next)());
    float Play(AIAnimType type, const char* clip);

    RoutineHandle killTimer;
    RoutineHandle attack;
    RoutineHandle afterHit;
    Tween ballFlight;
};

}  // namespace game
