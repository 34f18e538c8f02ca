// The conditions by which an actor asks about itself, its target, the player, the clock and its comrades' orders.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"

namespace game::tasks {

class IfAISpecialState : public MConditional {
public:
    List<AIState> states;

    void Describe(Fields& fields) override { FIELDS(states); }

private:
    TaskStatus OnUpdate() override { return StatusOf(states.Contains(ConditionalOwner->state)); }
};
REGISTER_CLASS(IfAISpecialState);

/// Whether the actor was doing that when it noticed something wrong.
class GetLastAIState : public MAction {
public:
    AIState aiState = AIState::Relax;

    void Describe(Fields& fields) override { FIELDS(aiState); }

private:
    TaskStatus OnUpdate() override { return StatusOf(AiCtrl->BehavCtrl->BeforeFoundExceptionState == aiState); }
};
REGISTER_CLASS(GetLastAIState);

/// Also remembers what the actor was doing until then.
class IfFoundException : public MConditional {
    TaskStatus OnUpdate() override {
        flag = AiCtrl->FightingCtrl && AiCtrl->FightingCtrl->foundException;
        if (flag) AiCtrl->BehavCtrl->BeforeFoundExceptionState = AiCtrl->BehavCtrl->CurrentState;
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfFoundException);

class IfSeeDeadBodyException : public MConditional {
    void OnStart() override { flag = AiCtrl->BehavCtrl->BTGlobalData.IsSeeDeadBodyException; }
    TaskStatus OnUpdate() override { return StatusOf(AiCtrl->BehavCtrl->BTGlobalData.IsSeeDeadBodyException); }
};
REGISTER_CLASS(IfSeeDeadBodyException);

class IfSelfDie : public MConditional {
    TaskStatus OnUpdate() override { return StatusOf(ConditionalOwner->isDead); }
};
REGISTER_CLASS(IfSelfDie);

/// The actor's last wound was to the head.
class IfHeadShot : public MConditional {
    TaskStatus OnUpdate() override { return StatusOf(ConditionalOwner->BeHeadShot); }
};
REGISTER_CLASS(IfHeadShot);

class IfIsBeSummon : public MConditional {
    TaskStatus OnUpdate() override { return StatusOf(ConditionalOwner->AiInfo->isBeSummoner); }
};
REGISTER_CLASS(IfIsBeSummon);

/// All those that the actor called up are gone. Never for an actor that calls nobody.
class IfBeSummonerisEmpty : public MConditional {
    void OnStart() override {
        summoner = ConditionalOwner->AiInfo->isSummoner ? ConditionalOwner.Lock().As<AISummonerBase>() : nullptr;
        if (!summoner) Log::Info("Not a summoner: {0}", ConditionalOwner->Name());
    }

    TaskStatus OnUpdate() override { return StatusOf(summoner && summoner->beSummonerisEmpty); }

    Weak<AISummonerBase> summoner;
};
REGISTER_CLASS(IfBeSummonerisEmpty);

/// Holds once after the first wound that follows its start; later wounds wait for the next start.
class IfAiHurt : public MConditional {
    void OnStart() override { Events::Event_AiHurt.Register({this, &IfAiHurt::OnHurt}); }

    void OnHurt(const Ref<IHitObject>&, const Ref<AIBase>& hurt) {
        if (hurt != ConditionalOwner.Lock()) return;
        Events::Event_AiHurt.Unregister({this, &IfAiHurt::OnHurt});
        isHurt = true;
    }

    TaskStatus OnUpdate() override { return std::exchange(isHurt, false) ? TaskStatus::Success : TaskStatus::Running; }

    bool isHurt = false;
};
REGISTER_CLASS(IfAiHurt);

/// A wound, or a blast close by, since it started; from then on it always holds.
class IfBeHurt : public MConditional {
public:
    float hearBombDis = 10;

    void Describe(Fields& fields) override { FIELDS(hearBombDis); }

private:
    void OnStart() override {
        if (!underAttack) Events::Event_AiHurt.Register({this, &IfBeHurt::OnHurt});
        if (!isHearBomb) Events::Event_Boom.Register({this, &IfBeHurt::OnBoom});
    }

    void OnHurt(const Ref<IHitObject>&, const Ref<AIBase>& hurt) {
        if (hurt != ConditionalOwner.Lock()) return;
        Events::Event_AiHurt.Unregister({this, &IfBeHurt::OnHurt});
        underAttack = true;
    }

    void OnBoom(Vec3 center) {
        const Ref<AIBase> owner = ConditionalOwner.Lock();
        if (!owner || !owner->view() || Distance(owner->view()->Position(), center) > hearBombDis) return;
        Events::Event_Boom.Unregister({this, &IfBeHurt::OnBoom});
        isHearBomb = true;
    }

    TaskStatus OnUpdate() override { return StatusOf(underAttack || isHearBomb); }

    bool underAttack = false;
    bool isHearBomb = false;
};
REGISTER_CLASS(IfBeHurt);

/// Keeps its branch going while the target lives.
class IfTargetDead : public MConditional {
    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ConditionalOwner->Target();
        return !target || target->isDead ? TaskStatus::Success : TaskStatus::Running;
    }
};
REGISTER_CLASS(IfTargetDead);

/// Whether the actor had a target as this began.
class ifAttackTarget : public MConditional {
    void OnStart() override { flag = AiCtrl->FightingCtrl && AiCtrl->FightingCtrl->Target(); }
    TaskStatus OnUpdate() override { return StatusOf(flag); }
};
REGISTER_CLASS(ifAttackTarget);

/// Also when there is no player to kill.
class IfPlayerDie : public MConditional {
    TaskStatus OnUpdate() override {
        const Ref<Role> player = Battlefield::PlayerRole();
        return StatusOf(!player || player->isDead);
    }
};
REGISTER_CLASS(IfPlayerDie);

/// Always holds: the actors take every player as one who shoots.
class IfPlayerFire : public MConditional {};
REGISTER_CLASS(IfPlayerFire);

class IfTimeUp : public MConditional {
public:
    float WaitTime = 2;

    void Describe(Fields& fields) override { FIELDS(WaitTime); }

private:
    void OnStart() override { StartTime = Time::Now(); }
    TaskStatus OnUpdate() override {
        return Time::Now() - StartTime > WaitTime ? TaskStatus::Success : TaskStatus::Running;
    }

    float StartTime = 0;
};
REGISTER_CLASS(IfTimeUp);

/// A call to arms from anybody, once the actor has begun to listen for one; it is never forgotten.
class IfReciveAttackOrder : public MConditional {
    void OnStart() override {
        if (ConditionalOwner->reciveAttackOrder) Events::Event_AI_Fight.Register({this, &IfReciveAttackOrder::OnFight});
    }

    void OnFight(const Ref<AIBase>&) { fight = true; }

    TaskStatus OnUpdate() override { return StatusOf(fight); }

    bool fight = false;
};
REGISTER_CLASS(IfReciveAttackOrder);

/// Counts down the spawn record's delay on the ticks that ask it, warns the player shortly before, and holds from the
/// throw until the throw has ended.
class IfNeedThrowGrenade : public MConditional {
    void OnAwake() override {
        MConditional::OnAwake();
        const AIInfo& info = *ConditionalOwner->AiInfo;
        haveThrow = !info.throwGrenade;
        neverThrows = haveThrow;
        if (haveThrow) return;
        timer = static_cast<float>(info.grenadeDelay);
        switch (info.grenade) {
            case GrenadeName::SmokeGrenade:
            case GrenadeName::Grenades: timeRemainTime = 4; break;
            case GrenadeName::FlashGrenade: timeRemainTime = 5; break;
            default: timeRemainTime = 1;
        }
    }

    TaskStatus OnUpdate() override {
        // Only a thrower's own condition starts a throw, so one who carries none is never throwing: a crowd of them
        // need not read their controllers at every tick.
        if (neverThrows) {
            result = false;
            return TaskStatus::Failure;
        }
        BTGlobalDataController& data = AiCtrl->BehavCtrl->BTGlobalData;
        if (data.isOnThrowGrenade) return TaskStatus::Success;
        if (!haveThrow) {
            timer -= Time::Delta();
            if (timer < 0) {
                haveThrow = data.isOnThrowGrenade = result = true;
                return TaskStatus::Success;
            }
            if (timer <= timeRemainTime && !std::exchange(haveTipThrow, true))
                Events::Event_WillThrowGrenade.Dispatch(ConditionalOwner, ConditionalOwner->AiInfo->grenade, timer);
        }
        result = false;
        return TaskStatus::Failure;
    }

    bool FailsForGood() const override { return neverThrows; }

    bool result = false;
    bool haveThrow = false;
    bool haveTipThrow = false;
    /// The record gives no grenade.
    bool neverThrows = false;
    float timer = 0;
    /// How long before the throw the player is warned.
    float timeRemainTime = 3;
};
REGISTER_CLASS(IfNeedThrowGrenade);

}  // namespace game::tasks
