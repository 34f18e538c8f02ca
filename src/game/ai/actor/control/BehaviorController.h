#pragma once

#include "engine/behavior/BehaviorTree.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/AIState.h"

namespace game {

class ArrowBase;
class SoundInfo;

ENUM(BehaviorState, NONE, PAUSE, STOP, RUNNING);
ENUM(TargetPointType, Attack, Evacuate, Exception, Flee, Route, MeleeAttack);

/// A tree that drives an actor.
class MBehaviorTree : public BehaviorTree {
public:
    Weak<AIBase> Owner;
};

/// The tree that is attached to an actor.
class BehaviorInfo : public Object {
public:
    BehaviorName BtName = BehaviorName::None;
    BehaviorState CurrentState = BehaviorState::NONE;
    Weak<MBehaviorTree> Bt;
    /// Given with a switch, for the tasks to read.
    List<std::string> args;
};

/// What the tasks of one actor share. It outlasts every switch of trees.
struct BTGlobalDataController {
    Vec3 TargetPosition;
    TargetPointType TargetPT = TargetPointType::Attack;
    bool IsSeeDeadBodyException = false;
    float SeekAPProbability = 1;
    /// The tree to go back to.
    BehaviorName lastBTName = BehaviorName::None;
    /// Of the next route point.
    int moveIndex = 0;
    /// What the actor has already reacted to.
    List<Weak<ArrowBase>> ArrowExceptionList;
    List<Weak<SoundInfo>> SoundExceptionList;
    bool isOnThrowGrenade = false;
};

/// Attaches a behaviour tree to an actor, and runs, pauses and replaces it. Without a tree, its calls do nothing.
class BehaviorController : public Object {
public:
    /// Empty while no tree is attached.
    Ref<BehaviorInfo> BtInfo;
    BTGlobalDataController BTGlobalData;
    /// The activity that the tasks have declared.
    AIState CurrentState = AIState::Relax;
    AIState BeforeFoundExceptionState = AIState::Relax;
    /// The post that the actor left to look into something.
    Vec3 LastAiStay;
    Quat LastAiRotation;
    /// The tree that a bot returns to after a skill.
    BehaviorName lastBTBeforUseSkill = BehaviorName::None;

    explicit BehaviorController(const Ref<AIBase>& owner);

    /// Attaches the first tree, paused if the spawn record says so.
    void InitBehavior(BehaviorName btName);
    /// May be called by a task of the tree that it replaces.
    void SwitchBT(BehaviorName btName, List<std::string> args = {});
    /// `None` while no tree is attached.
    BehaviorName BtName() const { return BtInfo ? BtInfo->BtName : BehaviorName::None; }

    void StartBehavior();
    void PauseBehavior();
    /// Resumes only a paused tree.
    void ContinueBehavior();
    void StopBehavior();
    void RemoveBehavior();
    /// Starts the spawn record's tree anew.
    void Reset();

    void OnHurt();
    void OnDie();
    void OnSetBTName(BehaviorName btName);

private:
    void Construct() override;
    bool HasTree() const { return BtInfo && BtInfo->Bt; }
    void Attach(BehaviorName btName);

    Weak<AIBase> _owner;
};

}  // namespace game
