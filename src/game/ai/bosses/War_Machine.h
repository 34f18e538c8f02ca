#pragma once

#include "game/ai/actor/kinds/Bosses.h"

namespace game {

/// A rifleman in a smoke screen. In the smoke every arrow is turned away; out of it his shield counts two hits, which
/// send him back in, and then he stands bare for a moment in which one arrow costs him a hit point. His second stage
/// fights by other trees.
class War_Machine : public AIBoss {
public:
    static constexpr float kShield = 2;
    static inline const Vec3 kSmokePlace{0, 1.5f, 8};

    /// In the smoke: every hit is turned away, and none is foreseen to kill. His trees also set it.
    bool hide = false;
    /// Where he stood when he came: the smoke he walks back into.
    Vec3 smokePos{0};
    RoutineHandle routine;
    Weak<Entity> smoke, smokeEnd;
    Weak<Entity> rifle;
    /// His stage of the fight, 1 or 2.
    int state = 1;
    /// The smoke grenade he throws, made at the first throw.
    Weak<Entity> sg;

    using AIBoss::AIBoss;

    void OnBeforeDie() override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void PlayBloodEffect(Vec3 point) override {}

    void showSmoke();
    void SmokeEnd();
    /// Walks back into the smoke and then faces his target.
    void ReturnSmoke(Completion<> onMoveEnd);
    /// The moment he stands bare, and then the grenade that hides him again.
    Routine Exposed(BehaviorName nextBehavior);
    void TrowSmokeGrenade();

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    void AfterHit();
    void EnterSecondStage();
    void ShowHandPoint(bool shown) const;
};

/// A pirate chief whose shield flashes and turns away his first three hits, and who is hurt like any boss after.
class Boss_Nurman : public AIBoss {
public:
    static constexpr float kShield = 3;

    RoutineHandle routine;

    using AIBoss::AIBoss;

    void OnBeforeDie() override;
    void Dispose() override;
    float PlayDieAnim(HitMaterial part) override;
    bool IgnorePuppetDead() const override { return true; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;

    Routine OnHit(float shieldBefore);
    void PlayAudio();

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;
};

}  // namespace game
