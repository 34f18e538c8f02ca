#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace game {

class AIBase;
enum class HitMaterial : int;

/// The groups of an enemy's animator states.
ENUM(AIAnimType, Bron, Idle, Patral, Flee, Attack, Reload, Move, Die, Hit, Scare, Scream, Check, CancelCheck, Alert,
     Aiming, Hide, Interact, Special);

/// Plays an actor's animations by their full names, such as "Base.Hit.Hit_Arm_Man". Every play returns the clip's
/// length in seconds: 0 without an animator or such a clip.
class AnimController : public Object {
public:
    using Name = const std::string&;
    /// A share of the new clip's length.
    static constexpr float kBlend = 0.1f;

    /// How a clip moves its actor, as its name says.
    enum class Gait { Walks, Runs, Stands };

    Weak<Animator> animator;
    /// That of `IsPlayingAnimFullName`, read once as it is set rather than by every frame's pace. Before the name, so
    /// that the pace reads both in one line.
    Gait playingGait = Gait::Stands;
    std::string IsPlayingAnimFullName;
    Chain<std::string> OnAnimBegin;
    /// When a started clip's length has passed, even if it was cut short or paused meanwhile.
    Chain<std::string> OnAnimComplete;

    explicit AnimController(const Ref<AIBase>& owner);

    /// The clip that already plays goes on, unless `replace` restarts it.
    float PlayAnim(Name animName, bool replace = false, float blendTime = kBlend);
    /// The typed forms also reset the speed to 1.
    float PlayAnim(AIAnimType animType, Name whichOne, bool replace = false, float blendTime = kBlend);
    float PlayAnim(Name layer, AIAnimType animType, Name whichOne, bool replace = false, float blendTime = kBlend);
    /// Cuts to the clip's start.
    float ReplacePlayAnim(Name animName);
    float ReplacePlayAnim(AIAnimType animType, Name whichOne);
    /// Without bookkeeping or events.
    float PlayAnimPVP(Name animName);

    // One for each group; these leave the speed alone.
    float OnIdle(Name clip = "1", bool replace = false, float blendTime = kBlend);
    float OnMove(Name clip, float moveSpeed, bool replace = false, float blendTime = kBlend);
    float OnHit(Name clip = "Default");
    float OnDie(Name clip = "Default") { return PlayIn("Die", clip); }
    float OnAttack(Name clip = "Default", bool replace = false) { return PlayIn("Attack", clip, replace); }
    float OnScare(Name clip = "Default") { return PlayIn("Scare", clip); }
    float OnScream(Name clip = "Default") { return PlayIn("Scream", clip); }
    float OnCheck(Name clip = "Default") { return PlayIn("Check", clip); }
    float OnCancelCheck(Name clip = "Default") { return PlayIn("CancleCheck", clip); }
    float OnAlert(Name clip = "Default") { return PlayIn("Alert", clip); }
    float OnAiming(Name clip = "Default") { return PlayIn("Aiming", clip); }
    float OnReload(Name clip = "Default") { return PlayIn("Reload", clip); }
    float OnHide(Name clip = "Default") { return PlayIn("Hide", clip); }
    float OnEvacuate(Name clip = "Default") { return PlayIn("Evacuate", clip); }
    float OnVigilance(Name clip = "Default") { return PlayIn("Vigilance", clip); }
    float OnDetonate(Name clip = "Default") { return PlayIn("Detonate", clip); }
    float OnSpecial(Name clip, bool replace = false) { return PlayIn("Special", clip, replace); }
    float OnFight(Name clip, bool replace = false) { return PlayIn("Fight", clip, replace); }
    float OnInteract(Name clip, bool replace = false) { return PlayIn("Interact", clip, replace); }
    float PlayIn(Name group, Name clip, bool replace = false, float blendTime = kBlend);

    /// Flinches, and remembers the clip that `ExitHurt` returns to.
    float OnHurt(HitMaterial hitMaterial);
    void ExitHurt();
    std::string GetAnimNameByHitObject(HitMaterial hitMaterial) const;

    void SetSpeed(float speed);
    void SetSpeedScale(float scale) { SetSpeed(scale); }
    void Pause();
    void Resume();
    void EnableAnimCtrl();
    void DisableAnimCtrl();

    /// Joins the parts with dots.
    static std::string GetAnimName(const List<std::string>& parts);
    static bool IsHurtAnim(Name fullName);
    float GetLengthByName(Name fullName) const;
    float GetCurrentAnimLength() const { return animator ? animator->CurrentLength() : 0; }
    Ref<AnimatorController> GetRuningAC() const { return animator ? animator->Controller() : nullptr; }
    /// The clips whose names begin with the type's.
    List<std::string> GetAllAnimName(AIAnimType type) const;
    std::string GetRandomAnimName(AIAnimType type) const;

private:
    void Construct() override;
    /// Cuts to the state when there is no `blendTime`.
    void Show(Name fullName, std::optional<float> blendTime);
    float Announce(std::string fullName);

    Weak<AIBase> _owner;
    /// Of a separately animated body, which mirrors the main one.
    Weak<Animator> _bodyAnimator;
    float _speed = 1;
    std::string animBeforeHurt;
};

}  // namespace game
