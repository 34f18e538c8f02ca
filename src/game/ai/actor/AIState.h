#pragma once

#include "game/Prelude.h"

namespace game {

/// What an actor is doing: its station.
ENUM(AIState, Relax, Idle, Patrol, RouteMove, Alert, Attack, Scare, Exploration, Check, Warning, CancleCheck,
     CancleShot, Vigilance, Give, Recive, Evacuate, Hide, Detonate, DetonateSelf, EvacuateSuccess, Sleep, Cripple,
     Shock, Die, Scream, Hurt, Shapeshifting);

/// How alert an actor is, as its stations have left it.
ENUM(AICurrentState, Idle, Vigilance, Warning);

/// The greetings between actors. The names double as those of their animations.
ENUM(AIEventName, AIEventSayHello = 1, AIEventReport, AIEventShootShoulder, AIEventBow, AIEventSalute,
     AIEventFulminate);

/// One value for each kind of cause that slows an actor.
ENUM(SlowDownSoure, S1, S2, S3, S4, S5, S6);

struct SpeedObj {
    SlowDownSoure soure = SlowDownSoure::S1;
    /// The share of the speed that is taken away.
    float scale = 0;

    bool operator==(const SpeedObj&) const = default;
};

class AIBase;

/// One phase of a scripted boss.
class IAIState : public Object {
public:
    const Weak<AIBase> ai;
    std::string StateName;

    explicit IAIState(const Ref<AIBase>& actor);

    virtual void StateBegin() {}
    virtual void StateEnd() {}
};

/// A phase that runs its script as a routine of its own, which ends with the phase.
class ScriptedPhase : public IAIState {
public:
    ScriptedPhase(const Ref<AIBase>& actor, std::string_view name);

    void StateBegin() override;
    void StateEnd() override;

protected:
    virtual Routine Script() { co_return; }
    /// Whether the script may go on after a wait: the boss is there and this is still his phase.
    bool IsCurrent() const;

    RoutineHandle script;
};

/// A scripted phase that knows its boss by his own class.
template <class TBoss>
class BossPhase : public ScriptedPhase {
public:
    BossPhase(const Ref<TBoss>& boss, std::string_view name) : ScriptedPhase(boss, name), boss(boss) {}

protected:
    const Weak<TBoss> boss;
};

}  // namespace game
