// The conditions by which an actor notices that something is wrong.

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/tasks/HorizonTools.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/BattleStatic.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"

namespace game::tasks {

/// A condition that may tell the tree where to look. Those that answer with `flag` stay true for the tree's life.
class Sense : public MConditional {
protected:
    // Gives an empty list when there is no BattleAICtrl, so the callers loop or search without a
    // null check of their own and simply find nobody.
    static List<Ref<AIBase>> NodeActors() {
        const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
        return actors ? actors->GetAiList() : List<Ref<AIBase>>();
    }

    // Returned by reference, so what a sense writes here lands in the controller's own data, where
    // movement tasks such as MoveTo read TargetPosition and TargetPT.
    BTGlobalDataController& Data() const { return AiCtrl->BehavCtrl->BTGlobalData; }
    float DistanceTo(Vec3 point) const { return Distance(entity->Position(), point); }

    // Each call overwrites the place before it, so when one update notices several things, the
    // last in the loop decides where the actor looks. The kind is replaced as well: a Flee set
    // earlier becomes Exception, and MoveTo then no longer picks the wounded gait.
    void Notice(Vec3 point) {
        Data().TargetPosition = point;
        Data().TargetPT = TargetPointType::Exception;
        flag = true;
    }
};

/// A condition that sees as far and wide as the spawn record says.
class AIHorizonBase : public Sense {
public:
    Shared<float> fieldOfViewAngle{45};
    Shared<float> viewDistance{15};
    Shared<float> viewRange{3};
    // Unlike the three above, this value does not come from the spawn record. It keeps what the
    // tree gives it and is read afresh at every IsSeeTarget call.
    Shared<float> YDistance{50};

    void Describe(Fields& fields) override { FIELDS(fieldOfViewAngle, viewDistance, viewRange, YDistance); }

protected:
    void OnAwake() override {
        Sense::OnAwake();
        const AIInfo& info = *ConditionalOwner->AiInfo;
        // The record overrides whatever the tree set for these three: with 45 in the tree and 90
        // in the record, the angle becomes 90.
        ValueOf(fieldOfViewAngle) = info.fieldOfViewAngle;
        ValueOf(viewDistance) = info.viewDistance;
        ValueOf(viewRange) = info.viewRange;
        // Takes its figures from the record and not from the shared values, so a later write to
        // those does not pass through here. It has to exist before the first OnUpdate, because the
        // sight tests below go through it.
        horizonTools = New<HorizonTools>(info.fieldOfViewAngle, info.viewDistance, info.viewRange);
    }

    Ref<AITransform> Eyes() const { return ConditionalOwner->aiView.Lock(); }
    // YDistance goes into this test alone; IsSeeTargetBody takes no such value, so changing it has
    // no effect on the search for bodies.
    bool IsSeeTarget(const Ref<Entity>& target) {
        return horizonTools->IsSeeTarget(Eyes(), target, ValueOf(YDistance));
    }
    bool IsSeeTargetBody(const Ref<AITransform>& body) const { return horizonTools->IsSeeTargetBody(Eyes(), body); }

    /// Where a body lies, as the others look for it.
    static Vec3 ChestOf(const AITransform& body) {
        return body.ChestPoint ? body.ChestPoint->Position() : body.entity->Position();
    }

    Ref<HorizonTools> horizonTools;
};

/// Those killed by the actor's own side are no news.
class IfSeeDeadBody : public AIHorizonBase {
    // The answer holds for this update only: although Notice sets the flag, it is not consulted
    // here. Nor is the body remembered, so one that stays in sight succeeds again at the next
    // update. The first match in list order wins, not the nearest.
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canSee) return TaskStatus::Failure;
        for (const Ref<AIBase>& other : NodeActors()) {
            const Ref<AITransform> body = other->aiView;
            if (!other->isDead || !body) continue;
            // A body without a killerAI passes this test and counts as news. If an Enemy actor
            // looks, a body killed by another Enemy is skipped, while one killed by an actor of a
            // different side is reported.
            if (other->killerAI && other->killerAI->AiInfo->aiType == ConditionalOwner->AiInfo->aiType) continue;
            if (!IsSeeTargetBody(body)) continue;
            Notice(ChestOf(*body));
            return TaskStatus::Success;
        }
        return TaskStatus::Failure;
    }
};
REGISTER_CLASS(IfSeeDeadBody);

/// Through its eye: an armed human pays no heed to those that the actors killed.
class IfEagleSeeDeadBody : public AIHorizonBase {
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canSee) return TaskStatus::Failure;
        const bool armed = ConditionalOwner.Lock().Is<HumanAttacker>();
        // The view is tested before EyePoint is read from it. With no view or no eye the result is
        // null, and the loop below then accepts no body, so the condition fails.
        const Ref<Entity> eye = ConditionalOwner->aiView ? ConditionalOwner->aiView->EyePoint.Lock() : nullptr;
        for (const Ref<AIBase>& other : NodeActors()) {
            const Ref<AITransform> body = other->aiView;
            if (!other->isDead || !body) continue;
            // The killer's side does not matter here, unlike in IfSeeDeadBody: either an AIWeapon
            // as killer or a killerAI is enough for an armed human to pass the body by. Other
            // owners skip this test and heed every body they see.
            if (armed && (other->killer.Lock().Is<AIWeapon>() || other->killerAI)) continue;
            if (!eye || !horizonTools->IsSeeTargetBody(Eyes(), eye, body)) continue;
            Notice(ChestOf(*body));
            return TaskStatus::Success;
        }
        return TaskStatus::Failure;
    }
};
REGISTER_CLASS(IfEagleSeeDeadBody);

/// Any body in the node, seen or not; an armed human ignores those shot by the actors' guns.
class IfAIDead : public AIHorizonBase {
    TaskStatus OnUpdate() override {
        // No line of sight is tested in this condition, but an actor whose canSee is off still
        // learns nothing.
        if (!ConditionalOwner->canSee) return TaskStatus::Failure;
        const bool armed = ConditionalOwner.Lock().Is<HumanAttacker>();
        for (const Ref<AIBase>& other : NodeActors()) {
            const Ref<AITransform> body = other->aiView;
            // Only the weapon is looked at, not killerAI: a body that an actor killed by other
            // means is still noticed by an armed human. The null test on the view must come before
            // ChestOf, which dereferences it.
            if (!other->isDead || !body || (armed && other->killer.Lock().Is<AIWeapon>())) continue;
            Notice(ChestOf(*body));
            return TaskStatus::Success;
        }
        return TaskStatus::Failure;
    }
};
REGISTER_CLASS(IfAIDead);

/// The player, if asked, or one of a kind of actor.
class IfSeeSomeBody : public AIHorizonBase {
public:
    AISubType aiSubType = AISubType::NoneAI;
    bool SeePlayer = false;

    void Describe(Fields& fields) override {
        AIHorizonBase::Describe(fields);
        FIELDS(aiSubType, SeePlayer);
    }

private:
    TaskStatus OnUpdate() override {
        const Ref<Role> player = Role::Current();
        // Seeing the player succeeds without setting the flag, so this answer lasts only while he
        // is in sight. An actor of the wanted kind sets the flag below and keeps the answer true
        // afterwards. Neither case calls Notice, so the place to look at stays as it was.
        if (SeePlayer && player && IsSeeTarget(player->entity)) return TaskStatus::Success;
        for (const Ref<AIBase>& other : NodeActors()) {
            if (other->AiInfo->subType != aiSubType || !other->aiView || !IsSeeTargetBody(other->aiView.Lock()))
                continue;
            flag = true;
            break;
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfSeeSomeBody);

/// One of these sides in sight.
class IfSeeSpecialTarget : public AIHorizonBase {
public:
    List<AIType> ais;

    void Describe(Fields& fields) override {
        AIHorizonBase::Describe(fields);
        FIELDS(ais);
    }

private:
    TaskStatus OnUpdate() override {
        for (const AIType side : ais) {
            // The player is reached through Role and not through the actor list, so his side needs
            // a branch of its own.
            if (side == AIType::Player) {
                const Ref<Role> player = Role::Current();
                if (player && IsSeeTarget(player->view())) {
                    flag = true;
                    break;
                }
                continue;
            }
            for (const Ref<AIBase>& other : NodeActors()) {
                if (other->AiInfo->aiType != side || !IsSeeTarget(other->view())) continue;
                flag = true;
                // Leaves the inner loop only; the remaining sides are still gone through, which
                // cannot change the result once the flag is set.
                break;
            }
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfSeeSpecialTarget);

/// An enemy in sight who is doing one of these.
class IfSeeAISpecialState : public AIHorizonBase {
public:
    List<AIState> states;

    void Describe(Fields& fields) override {
        AIHorizonBase::Describe(fields);
        FIELDS(states);
    }

private:
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canSee) return TaskStatus::Failure;
        // Computed anew at each update and never stored in the flag: the condition turns false
        // again as soon as no visible enemy is in one of the states. An empty list of states
        // therefore never succeeds.
        return StatusOf(NodeActors().Any([this](const Ref<AIBase>& other) {
            return other->AiInfo->aiType == AIType::Enemy && other->view() && IsSeeTarget(other->view()) &&
                   states.Contains(other->state);
        }));
    }
};
REGISTER_CLASS(IfSeeAISpecialState);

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
        // These tests come before the flag is read, so an arrow noticed earlier does not help:
        // while the player has the OpticesCoating buff, or canSee is off, the answer is Failure.
        // An empty aiTypes fails for every side.
        if (!aiTypes.Contains(ConditionalOwner->AiInfo->aiType) || !ConditionalOwner->canSee ||
            (player && player->ContainBuff(BuffID::OpticesCoating)))
            return TaskStatus::Failure;
        for (const Weak<ArrowBase>& arrow : PlayerBattle::arrowList()) {
            // The exception list belongs to this actor's own data, so he reacts to an arrow once,
            // while other actors may still see the same one. The weak reference is tested first
            // because the arrow may be gone.
            if (!arrow || !arrow->isTarget || arrow->isToBody || Data().ArrowExceptionList.Contains(arrow)) continue;
            if (!IsSeeTarget(arrow->ArrowTail)) continue;
            Notice(arrow->entity->Position());
            // This mark sits on the arrow itself and is shared by all actors: it keeps IfFellArrow
            // from reporting an arrow that somebody has already seen.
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
            // The radius itself is outside: with 3, an arrow at 2.9 is noticed and one at exactly
            // 3 is not.
            if (!arrow || !arrow->canAttention || DistanceTo(arrow->entity->Position()) >= Radius) continue;
            Notice(arrow->entity->Position());
            // The first actor to get here uses the arrow up for everyone else who runs this
            // condition.
            arrow->canAttention = false;
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfFellArrow);

/// Any sound at all, from strictly within its reach, once each.
class IfHeardSound : public Sense {
    TaskStatus OnUpdate() override {
        // Kept apart from the SoundExceptionList in Data(), which the two environmental conditions
        // use, so a sound heard here is still new to them. It is a reference, so that the
        // additions below last beyond this update.
        List<Weak<SoundInfo>>& heard = AiCtrl->FightingCtrl->SoundExceptionList;
        for (const Ref<SoundInfo>& sound : AIPerception::Instance().soundPool) {
            if (DistanceTo(sound->from) >= sound->soundRadius || heard.Contains(sound)) continue;
            Notice(sound->from);
            heard.Add(sound);
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfHeardSound);

/// A lamp breaking: the actor looks about where he stands.
class IfHearLightSound : public Sense {
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canHear) return TaskStatus::Failure;
        for (const Ref<SoundInfo>& sound : AIPerception::Instance().soundPool) {
            if (sound->soundType != AudioType::Environmental || sound->soundName != AudioName::Light_Broken) continue;
            // The edge counts as heard here, whereas IfHeardSound leaves it out: at distance 10
            // from a sound of radius 10, this condition reacts and that one does not.
            if (DistanceTo(sound->from) > sound->soundRadius || Data().SoundExceptionList.Contains(sound)) continue;
            // The actor's own position, not the lamp's, becomes the target, so a walk to it has
            // nowhere to go.
            Notice(entity->Position());
            Data().SoundExceptionList.Add(sound);
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfHearLightSound);

/// The loudest playing source within earshot, on the layers asked for.
class IfHeardSomething : public Sense {
public:
    LayerMask objectLayerMask = LayerMask::All();
    Shared<float> hearingRadius{50};
    Shared<Weak<Entity>> returnedObject;

    void Describe(Fields& fields) override { FIELDS(objectLayerMask, hearingRadius, returnedObject); }

private:
    TaskStatus OnUpdate() override {
        const Vec3 ear = entity->TransformPoint(offset);
        Ref<Entity> loudest;
        float best = 0;
        for (const Ref<Collider>& collider : Physics::OverlapSphere(ear, ValueOf(hearingRadius), objectLayerMask)) {
            const Ref<Entity> source = collider->entity;
            const float loudness = Audibility(source);
            // Starting from 0 with this comparison drops silent objects, and on a tie the first
            // one found stays.
            if (loudness <= best) continue;
            best = loudness;
            loudest = source;
        }
        // Written before the check, so that a failed search clears the object left by an earlier
        // one.
        ValueOf(returnedObject) = loudest;
        if (!loudest) return TaskStatus::Failure;
        Notice(loudest->Position());
        return TaskStatus::Success;
    }

    /// Of the first source of the object that is loud enough; 0 when none is.
    float Audibility(const Ref<Entity>& object) {
        // The sources are collected the first time an object is met and reused after that; one
        // added to the object later goes unheard until the map is emptied.
        auto [entry, isNew] = gameObjectComponentsMap.try_emplace(object.Get());
        if (isNew) entry->second = object->GetAll<AudioSource>();
        const float d = Distance(entity->Position(), object->Position());
        for (const Ref<AudioSource>& source : entry->second) {
            if (!source || !source->IsPlaying()) continue;
            float audibility = 0;
            if (source->rolloff == AudioRolloff::Logarithmic) {
                // The larger of the two distances keeps the volume from being exceeded close by
                // when minDistance is 1. With volume 1 and minDistance 1, a source 5 away gives 1
                // / 4 = 0.25, and one 25 away gives about 0.042, below the threshold of 0.05.
                audibility = source->volume / std::max(source->minDistance, d - source->minDistance);
            } else {
                // Loudest near the source and silent at its greatest distance, as a player would hear it.
                const float span = source->maxDistance - source->minDistance;
                // With distances from 1 to 11 and a listener 6 away, the share is 0.5, so a volume
                // of 0.8 gives 0.4. A span of zero or less counts as fully out of reach, which
                // also avoids dividing by zero.
                const float share = span <= 0 ? 1 : std::clamp((d - source->minDistance) / span, 0.0f, 1.0f);
                audibility = source->volume * (1 - share);
            }
            if (audibility > audibilityThreshold) return audibility;
        }
        return 0;
    }

    void OnReset() override {
        ValueOf(hearingRadius) = 50;
        audibilityThreshold = 0.05f;
    }

    // The map is static, so this empties it for every instance. Its keys are plain addresses, and
    // a stale entry could otherwise be taken for a new object placed at the same address.
    void OnTreeComplete() override { gameObjectComponentsMap.clear(); }

    float audibilityThreshold = 0.05f;
    Vec3 offset;
    /// The sources of each object heard so far; emptied when a tree finishes.
    static inline AttemptStatic<std::unordered_map<const Entity*, List<Ref<AudioSource>>>> gameObjectComponentsMap;
};
REGISTER_CLASS(IfHeardSomething);

/// Any noise of the level but a lamp breaking.
class IfHearEnvironmentalSound : public Sense {
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canHear) return TaskStatus::Failure;
        for (const Ref<SoundInfo>& sound : AIPerception::Instance().soundPool) {
            if (sound->soundType != AudioType::Environmental || sound->soundName == AudioName::Light_Broken) continue;
            // Shares its list with IfHearLightSound, yet neither takes sounds from the other,
            // since one accepts just Light_Broken and the other everything but that.
            if (DistanceTo(sound->from) > sound->soundRadius || Data().SoundExceptionList.Contains(sound)) continue;
            Notice(sound->from);
            Data().SoundExceptionList.Add(sound);
        }
        return StatusOf(flag);
    }
};
REGISTER_CLASS(IfHearEnvironmentalSound);

// One of the listed actor sounds within reach, its edge included. It sets the flag without calling
// Notice, so the tree learns that something was heard but not where.
class IfHearAISound : public Sense {
public:
    List<AudioName> audioName;

    void Describe(Fields& fields) override { FIELDS(audioName); }

private:
    TaskStatus OnUpdate() override {
        if (!ConditionalOwner->canHear) return TaskStatus::Failure;
        // Once the flag is set, the pool is no longer searched.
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
        // True only while the shooting lasts, as the flag plays no part. For an armed human, a
        // shooter in the Attack state whose aICurrentState is not Warning does not count; for
        // other owners he does.
        return StatusOf(NodeActors().Any([&](const Ref<AIBase>& other) {
            return (!isOnlyOneHear || other->AiInfo->aiType == AIType::Enemy) && !other->isDead && other->AiCtrl &&
                   other->state == AIState::Attack && (!needsAlarm || other->aICurrentState == AICurrentState::Warning);
        }));
    }
};
REGISTER_CLASS(IfSomeBodyFire);

/// A comrade is about to blow himself up.
class IfSomethingBomb : public Sense {
    TaskStatus OnUpdate() override {
        return StatusOf(NodeActors().Any([](const Ref<AIBase>& other) {
            // The controllers are tested first because the state is read from BehavCtrl, not from
            // the actor's own state field. Only actors of the Enemy side count, whatever side the
            // owner is on.
            if (other->AiInfo->aiType != AIType::Enemy || !other->AiCtrl || !other->AiCtrl->BehavCtrl) return false;
            const AIState state = other->AiCtrl->BehavCtrl->CurrentState;
            return state == AIState::Detonate || state == AIState::DetonateSelf;
        }));
    }
};
REGISTER_CLASS(IfSomethingBomb);

}  // namespace game::tasks
