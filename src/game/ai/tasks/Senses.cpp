// The conditions by which an actor notices that something is wrong.

#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/tasks/HorizonTools.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"

namespace game::tasks {

/// A condition that may tell the tree where to look. Those that answer with `flag` stay true for the tree's life.
class Sense : public MConditional {
protected:
    static List<Ref<AIBase>> NodeActors() {
        const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
        return actors ? actors->GetAiList() : List<Ref<AIBase>>();
    }

    BTGlobalDataController& Data() const { return AiCtrl->BehavCtrl->BTGlobalData; }
    float DistanceTo(Vec3 point) const { return Distance(entity->Position(), point); }

    void Notice(Vec3 point) {
        Data().TargetPosition = point;
        Data().TargetPT = TargetPointType::Exception;
        flag = true;
    }
};

/// A condition that sees as far and wide as the spawn record says.
class AIHorizonBase : public Sense {
public:
    float YDistance = 50;

    void Describe(Fields& fields) override { FIELDS(YDistance); }

protected:
    void OnAwake() override {
        Sense::OnAwake();
        const AIInfo& info = *ConditionalOwner->AiInfo;
        horizonTools = New<HorizonTools>(info.fieldOfViewAngle, info.viewDistance, info.viewRange);
    }

    Ref<HorizonTools> horizonTools;
};

/// Those killed by the actor's own side are no news.
class IfSeeDeadBody : public AIHorizonBase {
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canSee) return TaskStatus::Failure;
        for (const Ref<AIBase>& other : NodeActors()) {
            const Ref<AITransform> body = other->aiView;
            if (!other->isDead || !body) continue;
            if (other->killerAI && other->killerAI->AiInfo->aiType == ConditionalOwner->AiInfo->aiType) continue;
            if (!horizonTools->IsSeeTargetBody(ConditionalOwner->aiView.Lock(), body)) continue;
            Notice(body->ChestPoint ? body->ChestPoint->Position() : body->entity->Position());
            return TaskStatus::Success;
        }
        return TaskStatus::Failure;
    }
};
REGISTER_CLASS(IfSeeDeadBody);

/// An arrow lodged in the scenery.
class IfSeeArrow : public AIHorizonBase {
public:
    /// The sides that care.
    List<AIType> aiTypes;

    void Describe(Fields& fields) override {
        FIELDS(aiTypes);
        AIHorizonBase::Describe(fields);
    }

private:
    TaskStatus OnUpdate() override {
        const Ref<Role> player = Role::Current();
        if (!aiTypes.Contains(ConditionalOwner->AiInfo->aiType) || !ConditionalOwner->canSee ||
            (player && player->ContainBuff(BuffID::OpticesCoating)))
            return TaskStatus::Failure;
        for (const Weak<ArrowBase>& arrow : PlayerBattle::arrowList()) {
            if (!arrow || !arrow->isTarget || arrow->isToBody || Data().ArrowExceptionList.Contains(arrow)) continue;
            if (!horizonTools->IsSeeTarget(ConditionalOwner->aiView, arrow->ArrowTail, YDistance)) continue;
            Notice(arrow->entity->Position());
            arrow->canAttention = false;
            Data().ArrowExceptionList.Add(arrow);
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfSeeArrow);

/// An arrow close by that nobody has noticed yet.
class IfFellArrow : public Sense {
public:
    float Radius = 3;

    void Describe(Fields& fields) override { FIELDS(Radius); }

private:
    TaskStatus OnUpdate() override {
        if (!Role::Current()) return TaskStatus::Failure;
        for (const Weak<ArrowBase>& arrow : PlayerBattle::arrowList()) {
            if (!arrow || !arrow->canAttention || DistanceTo(arrow->entity->Position()) >= Radius) continue;
            Notice(arrow->entity->Position());
            arrow->canAttention = false;
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfFellArrow);

/// Any noise of the level but a lamp breaking.
class IfHearEnvironmentalSound : public Sense {
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canHear) return TaskStatus::Failure;
        for (const Ref<SoundInfo>& sound : AIPerception::Instance().soundPool) {
            if (sound->soundType != AudioType::Environmental || sound->soundName == AudioName::Light_Broken) continue;
            if (DistanceTo(sound->from) > sound->soundRadius || Data().SoundExceptionList.Contains(sound)) continue;
            Notice(sound->from);
            Data().SoundExceptionList.Add(sound);
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfHearEnvironmentalSound);

class IfHearAISound : public Sense {
public:
    List<AudioName> audioName;

    void Describe(Fields& fields) override { FIELDS(audioName); }

private:
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canHear) return TaskStatus::Failure;
        flag = flag || AIPerception::Instance().soundPool.Any([this](const Ref<SoundInfo>& sound) {
            return sound->soundType == AudioType::AI && audioName.Contains(sound->soundName) &&
                   DistanceTo(sound->from) <= sound->soundRadius;
        });
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfHearAISound);

/// Somebody is shooting, however far away. Armed humans heed only a shooter who has raised the alarm.
class IfSomeBodyFire : public Sense {
public:
    /// Only the enemy's shots count.
    bool isOnlyOneHear = true;

    void Describe(Fields& fields) override { FIELDS(isOnlyOneHear); }

private:
    TaskStatus OnUpdate() override {
        if (ConditionalOwner->ignoreOtherFire) return TaskStatus::Failure;
        const bool needsAlarm = ConditionalOwner.Lock().Is<HumanAttacker>();
        return StatusOf(NodeActors().Any([&](const Ref<AIBase>& other) {
            return (!isOnlyOneHear || other->AiInfo->aiType == AIType::Enemy) && !other->isDead && other->AiCtrl &&
                   other->state == AIState::Attack && (!needsAlarm || other->aICurrentState == AICurrentState::Warning);
        }));
    }
};
REGISTER_CLASS(IfSomeBodyFire);

}  // namespace game::tasks
