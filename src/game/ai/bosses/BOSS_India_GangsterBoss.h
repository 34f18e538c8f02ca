#pragma once

#include "game/ai/actor/AIBase.h"

namespace game {

class BossBricks;
class Timer;

/// The India chapter's gangster. A ring of bricks catches every arrow that would reach him; he throws oil drums and
/// flower pots by turns, one hand at a time, and at his last hit point a speedboat with both. A throw that reaches the
/// player hurts him; the player breaks the prop on its way. Only a blast costs the gangster hit points, three of them
/// whatever his row says, and each stuns him for a moment.
class BOSS_India_GangsterBoss : public AIBase {
public:
    static constexpr float kHitPoints = 3;
    static constexpr float kThrowDamage = 100;
    static constexpr char kDrum[] = "AI/BossYouTong";
    static constexpr char kPot[] = "AI/HuaPen";
    static constexpr char kBoat[] = "AI/Speedboat_Unmanned";

    RoutineHandle leftAttRoutine, rightAttRoutine, towHandAttRoutine;
    /// Set once the HUD's boss bar shows him.
    bool bossHP = false;
    Weak<BossBricks> bossBricks;
    /// Which one-hand prop comes next: the oil drum first.
    bool isYoutong = false;
    Ref<Timer> disposable;
    Weak<Entity> attObj;

    using AIBase::AIBase;

    void OnBeforeDie() override;
    void Dispose() override;
    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return "BOSS_India_GangsterBoss_youxuanyun"; }
    bool IgnorePuppetDead() const override { return false; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override {}
    void UnFreeze() override;
    bool HaveLastArrow() const override { return false; }

    Routine InitUIBar();
    void RandomAttack();
    void OnPropBroken();
    void TwoHandAtt();
    void StopAttRoutines();
    void Break() { StopAttRoutines(); }
    /// The oil drum and the flower pot by turns.
    std::string GetRandomPropPath();
    Routine LeftAttack();
    Routine RightAttack();
    Routine TwoHandAttack();

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// The bricks take every arrow.
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    struct Hand {
        Vec3 spawn, grip;
        const char* charge;
        const char* thrown;
    };
    Routine OneHandAttack(Hand hand);
    void Stun(Vec3 velocity);
    void ShowTips(bool shown) const;
    Vec3 AbovePlayer() const;
};

}  // namespace game
