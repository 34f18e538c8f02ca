#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

class AnimCtrlBase;

/// The kinds of action of the arms and the weapon. Their states are named "Base.<kind>.<variant>".
ENUM(RoleAnimType, None, Idle, Shot, Reload_Idle, Reload_Fire, Reload, Draw, DrawWait, DrawBreak, Die, Hit, Impact,
     DrawShake, Shot_LastArrow, TakeOutWeapon, Skill, PutDown, FightMove, Jump_Enter, player_Enter, player_Enter_R2,
     Run_Enter, Look_walk, Wall_Enter, Rope_Enter, Enter, Speical, BulletTime, Rougle);

/// A state that can be played, together with those of its kind that follow it by themselves.
struct AnimStateInfo {
    std::string fullName;
    float totalTime = 0;
};

/// One request to play a state. It starts at the end of the frame, so the caller can still set it up, and ends by the
/// clock. The setters reach the `boundPlay` too, and return the play.
class AnimPlay : public Object {
public:
    /// Follows this play on another animator.
    Ref<AnimPlay> boundPlay;
    float playTime;
    bool Disposed = false;

    AnimPlay(const Ref<AnimCtrlBase>& controller, AnimStateInfo state);

    /// Stretches the state over that many seconds.
    Ref<AnimPlay> SetPlayTime(float time);
    /// The share of the state to fade in over or, when forced, to skip.
    Ref<AnimPlay> SetBlendTime(float value);
    /// Cuts to the state rather than fading.
    Ref<AnimPlay> SetForcePlay(bool value);
    Ref<AnimPlay> SetTimeScale(bool value);
    Ref<AnimPlay> OnStart(const Callback<>& callback);
    /// Also called when another play of the same kind takes over.
    Ref<AnimPlay> OnComplete(const Callback<>& callback);
    void ResetSpeed();
    /// From then on it neither starts nor calls back.
    void Dispose();

private:
    friend class AnimCtrlBase;

    Routine Run();
    void Stop();

    Weak<AnimCtrlBase> animCtrlBase;
    AnimStateInfo stateInfo;
    float totalTimeAfterBlend;
    float blendTime = 0;
    bool forcePlay = false;
    int setSpeedKey = 0;
    Chain<> onStartPlay;
    Chain<> onEndPlay;
    RoutineHandle routine;
};

/// Plays the states of one animator: one play at a time for each kind of action.
class AnimCtrlBase : public Object {
public:
    /// A speed key that always applies.
    static constexpr int kAnyKey = -1;

    const Weak<Animator> animator;
    /// The key of the play that last set the speed.
    int CurrentSetSpeedKey = 0;

    explicit AnimCtrlBase(const Ref<Animator>& animator);

    /// Learns the states and their lengths from the animator's controller.
    void InitAnimsData();
    /// Empty when there is no such state. Unless forced, a state that already plays just goes on.
    Ref<AnimPlay> Play(RoleAnimType animType, const std::string& subAnimType, bool forcePlay);
    /// Ignored when a play with a later key has set the speed.
    void SetSpeed(int key, float value);
    /// False runs on real time.
    void SetTimeScale(bool active);
    /// Drops every play without its callbacks.
    void CancelAll();

private:
    OrderedMap<std::string, AnimStateInfo> states;
    OrderedMap<RoleAnimType, Ref<AnimPlay>> plays;
};

}  // namespace game
