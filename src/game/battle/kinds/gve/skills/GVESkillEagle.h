#pragma once

#include "engine/scene/Forward.h"
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"

namespace game {

class GVESkillEagleAttack;

/// Calls a hunting eagle and sends it at the marked monster, or at a defender's target. The eagle strikes its number of
/// times and leaves, or leaves early once the skill is full again.
class GVESkillElement_Eagle : public GVESkillElementMarkable {
public:
    static constexpr const char* kTemplate = "GVE/Skill/GVEEagle";
    static constexpr float kHoldSeconds = 2;
    static constexpr float kTakeOutSeconds = 0.5f;

    float attackNumber = 0;
    float damage = 0;
    /// Seconds the eagle circles between two swoops.
    float interval = 1;
    Weak<Entity> eagle;

    using GVESkillElementMarkable::GVESkillElementMarkable;
    void Construct() override;
    void Dispose() override;
    /// Charging to full sends a still-present eagle away.
    void OnSkillProgressChanged(float progress);
    /// Nothing without a marked monster.
    void PlayerUseSkill() override;
    void NPCUseSkill() override;

private:
    Ref<GVESkillEagleAttack> LoadEagle();
    static Routine PlayerUse(Ref<GVESkillElement_Eagle> self);
    static Routine DefenderUse(Ref<GVESkillElement_Eagle> self);
};

/// The eagle itself. Its root stands at the target's head and turns, so that the bird, set off the centre, circles
/// the head; each swoop runs through the head and strikes there.
class GVESkillEagleAttack : public Component {
public:
    static constexpr float kBirdScale = 4;
    static constexpr Vec3 kExitRise{0, 30, 0};
    static constexpr float kExitReach = 20;

    Weak<Animator> animator;
    Weak<Entity> eagle, attackPoint, hoverPoint1, hoverPoint2;
    float hoverDuration = 3;
    float attackSpeed = 1;
    float waitForAttack = 3;
    float seekTargetDistance = 5;
    Tween hoverTween;
    Weak<AIBase> targetAI;
    bool flag = false;
    RoutineHandle waitRoutine;
    float attackNumber = 0;
    float damage = 0;
    Weak<IRole> owner;
    bool afterAttack = false;
    int currentAttackNumber = 0;
    bool isOnAttack = false;
    Tween attackTween;
    bool isOnExit = false;
    RoutineHandle exitDisposable;

    void Describe(Fields& fields) override;
    void PlaySpawnAnim();
    /// Sends the eagle; without a living target it finds the nearest monster by itself.
    void EagleMark(const Ref<AIBase>& target, const Ref<IRole>& owner, float attackNumber, float damage,
                   float waitForAttack);
    void EagleExit();
    void Dispose();

private:
    void Update() override;
    void OnDestroy() override { Dispose(); }
    Ref<Entity> Bird() const { return eagle ? eagle.Lock() : Ref<Entity>(entity); }
    bool Seek();
    void ChangeTarget();
    void Swoop();
    void OnWaypoint(int point);
    void Strike();
    void Hover();
    void Leave();
    void PlayFly();
    static Routine AwaitSwoop(Ref<GVESkillEagleAttack> self);
};

}  // namespace game
