// The screecher's scream, the acid thrower's throw, the exploding zombies' approach, and the conditions that the
// zombies' trees ask: a lure's pull and release, a dodge, a hurt anywhere in the battle, and a boss's weak moment.

#include "engine/scene/Assets.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/InteractController.h"
#include "game/ai/actor/control/MoveController.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/ai/zombies/Zombies.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game::tasks {
namespace {

// Passed with every clip of the two attacks below, so the scream and the throw share one value.
constexpr float kBlend = 0.1f;

/// A fresh view for the scream's shake: the current pitch and yaw moved by up to `degrees` at random.
Quat ShakeTarget(Quat from, float degrees) {
    // Each component of a point in the unit sphere lies between -1 and 1. With 10 degrees and r of
    // (0.5, -0.2, z), the pitch grows by 5 and the yaw falls by 2. The z part is dropped and the
    // roll set to 0, so the shake never leaves the view tilted sideways.
    const Vec3 r = Random::InsideUnitSphere();
    const Vec3 euler = ToEuler(from);
    return FromEuler({euler.x + r.x * degrees, euler.y + r.y * degrees, 0});
}

}  // namespace

/// Screams every `attackCD` seconds, shaking the player's view for `shakeTime` and masking the HUD meanwhile.
class ZombieScreecherAttack : public MAction {
public:
    // Overwritten at each start with the berserk factor applied. It is counted from the end of the
    // closing clip, so two screams lie further apart than this by the opening clip, shakeTime and
    // the closing clip.
    float attackCD = 5;
    /// Degrees.
    float shakeNum = 10;
    // Multiplied by the frame time to give the share of the remaining turn made in that frame.
    float shakeSpeed = 3;
    // Also sets how long the HUD mask stays up, and the longest the echo is kept.
    float shakeTime = 2;
    /// Seconds between new targets of the shake.
    float shakeInterval = 0.3f;

    void Describe(Fields& fields) override { FIELDS(attackCD, shakeNum, shakeSpeed, shakeTime, shakeInterval); }

private:
    /// The tree's interval: the day's berserk factor is applied to it afresh at each start.
    std::optional<float> baseAttackCD;
    // This and isStartCD are both false while a scream plays. The last timer sets isStartCD, and
    // its expiry sets canAttack, so screams cannot overlap.
    bool canAttack = false;
    bool isStartCD = false;
    float startTime = 0;
    bool isShaking = false;
    // Seconds gathered towards the next shake target.
    float tempTime = 0;
    Quat startRotation, targetRotation;
    // One timer for each stage: the opening clip, the howl and the closing clip. Each stage's
    // callback starts the next timer.
    Ref<Timer> attackTimer1, attackTimer2, attackTimer3;
    Ref<EffectPlay> effectPlay;

    // Only arms the attack; the scream itself begins in the first OnUpdate.
    void OnStart() override {
        DropEcho();
        const Ref<Role> role = Battlefield::PlayerRole();
        startRotation = targetRotation = role ? role->entity->Rotation() : Quat();
        isStartCD = isShaking = false;
        canAttack = true;
        // Kept once, so that restarts do not compound the factor. With a tree value of 5 and a
        // factor of 0.8, each start gives 4; scaling attackCD itself would give 4, then 3.2.
        if (!baseAttackCD) baseAttackCD = attackCD;
        attackCD = *baseAttackCD * ZombieRules::BerserkFactor();
        tempTime = 0;
    }

    TaskStatus OnUpdate() override {
        if (isStartCD && attackCD <= Time::Now() - startTime) {
            isStartCD = false;
            canAttack = true;
        }
        if (canAttack) Scream();
        if (isShaking) Shake();
        return TaskStatus::Running;
    }

    void OnEnd() override {
        // The pending stage is stopped first, since a timer left running could howl or raise the
        // mask again after the task has ended.
        for (Ref<Timer>* timer : {&attackTimer1, &attackTimer2, &attackTimer3}) ZombieRules::Stop(*timer);
        DropEcho();
        isShaking = false;
        // Sent even if no scream was under way, so an interrupted howl cannot leave the HUD
        // masked.
        Events::Event_ZombieScreecherMaskUI.Dispatch(false);
    }

    // Moves the view a little on each tick towards a target that is replaced every shakeInterval.
    void Shake() {
        const Ref<Role> role = Battlefield::PlayerRole();
        if (!role) return;
        tempTime += Time::Delta();
        // The time past the interval is dropped, not carried over. With 0.125-second ticks and an
        // interval of 0.3, the sum reaches 0.375 on the third tick, which picks a new target and
        // starts again from 0.
        if (tempTime >= shakeInterval) {
            tempTime = 0;
            // Taken from the present view and not from startRotation, so a turn made since the
            // howl began is kept.
            targetRotation = ShakeTarget(role->entity->Rotation(), shakeNum);
        }
        // Eases towards the target without snapping: at a 0.02-second frame and speed 3, it covers
        // 6% of the remaining turn.
        role->entity->SetRotation(Slerp(role->entity->Rotation(), targetRotation, Time::Delta() * shakeSpeed));
    }

    // First stage. Clearing canAttack keeps the next ticks from starting it again; the length
    // returned for the opening clip sets when Howl follows.
    void Scream() {
        canAttack = false;
        const float start =
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Zombie_Screecher_scream1_start", false, kBlend);
        ZombieRules::Restart(attackTimer1, start, {this, &ZombieScreecherAttack::Howl});
    }

    // Second stage: sound, echo, mask and shake begin together and last for shakeTime.
    void Howl() {
        AudioController::Instance().PlayOneShot(AudioName::sfx_screecher_scream);
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Zombie_Screecher_scream1_idle", false, kBlend);
        // With no view there is no echo, but the mask and the shake go on.
        if (const Ref<AITransform> view = ActionOwner->aiView.Lock()) {
            const Ref<Entity> mouth = view->WeaponPoint ? view->WeaponPoint.Lock() : view->entity;
            effectPlay =
                Battlefield::PlayEffect(EffectName::ScreechEcho, mouth->Position(), ToEuler(mouth->Rotation()));
        }
        Events::Event_ZombieScreecherMaskUI.Dispatch(true);
        const Ref<Role> role = Battlefield::PlayerRole();
        startRotation = role ? role->entity->Rotation() : Quat();
        // The first target is chosen here, so the shake starts on the next update without waiting
        // for an interval to pass.
        targetRotation = ShakeTarget(startRotation, shakeNum);
        isShaking = true;
        ZombieRules::Restart(attackTimer2, shakeTime, {this, &ZombieScreecherAttack::FallSilent});
    }

    // Third stage: undoes what Howl began, then lets the closing clip play out before the
    // cool-down starts.
    void FallSilent() {
        Events::Event_ZombieScreecherMaskUI.Dispatch(false);
        DropEcho();
        isShaking = false;
        const float end = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Zombie_Screecher_scream1_end", false, kBlend);
        ZombieRules::Restart(attackTimer3, end, {this, [this] {
                                                     isStartCD = true;
                                                     startTime = Time::Now();
                                                     AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle,
                                                                                ActionOwner->AiInfo->idleAnim.Anim(),
                                                                                true, kBlend);
                                                 }});
    }

    // Emptying the field before the check makes repeated calls harmless: FallSilent may already
    // have dropped the echo when OnEnd asks again. A play that has no effect is simply forgotten.
    void DropEcho() {
        if (const Ref<EffectPlay> echo = std::exchange(effectPlay, nullptr); echo && echo->effect) {
            echo->effect->entity->Destroy();
        }
    }
};
REGISTER_CLASS(ZombieScreecherAttack);

/// Throws acid at once, then every `attackCD` seconds after its clip ends.
class ZombieThrowerAttack : public MAction {
public:
    float attackCD = 5;
    /// Seconds from the start of the clip to the release.
    float attackTimePoint = 1.3f;
    float flyTime = 3;

    void Describe(Fields& fields) override { FIELDS(attackCD, attackTimePoint, flyTime); }

private:
    // The tree's interval, empty until the first start; attackCD is worked out from it afresh each
    // time.
    std::optional<float> baseAttackCD;
    bool canAttack = false;
    bool isStartCD = false;
    float startTime = 0;
    Ref<Timer> attackTimer, attackPointTimer;

    const AIInfo& Info() const { return *ActionOwner->AiInfo; }

    void OnAwake() override {
        MAction::OnAwake();
        if (const Ref<AIBase> thrower = ActionOwner.Lock()) ZombieRules::LoadAcidThrow(*thrower);
    }

    void OnStart() override {
        canAttack = true;
        isStartCD = false;
        if (!baseAttackCD) baseAttackCD = attackCD;
        attackCD = *baseAttackCD * ZombieRules::BerserkFactor();
        // Throw clears canAttack, so the first OnUpdate does not throw a second time.
        Throw();
    }

    TaskStatus OnUpdate() override {
        if (isStartCD && attackCD <= Time::Now() - startTime) {
            isStartCD = false;
            canAttack = true;
        }
        if (canAttack) Throw();
        return TaskStatus::Running;
    }

    void OnEnd() override {
        // Stopping both timers also cancels a release still pending, so a zombie interrupted
        // before attackTimePoint throws no acid.
        ZombieRules::Stop(attackTimer);
        ZombieRules::Stop(attackPointTimer);
    }

    // Starts two independent timers, one for the clip's end and one for the release. With a
    // 2-second clip and the defaults, the acid leaves at 1.3, the idle clip starts at 2 and the
    // next throw falls due at 7.
    void Throw() {
        canAttack = false;
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, Info().attackAnim.Anim(), false, kBlend);
        ZombieRules::Restart(attackTimer, length, {this, [this] {
                                                       isStartCD = true;
                                                       startTime = Time::Now();
                                                       AiCtrl->AnimCtrl->PlayAnim(
                                                           AIAnimType::Idle, Info().idleAnim.Anim(), false, kBlend);
                                                   }});
        ZombieRules::Restart(attackPointTimer, attackTimePoint, {this, &ZombieThrowerAttack::Release});
    }

    void Release() {
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        const Ref<Entity> model = Assets::Load<Entity>("AIGoods/ThrowItem/" + ToString(Info().grenade));
        // Without a view or a model this throw yields no acid, but the cycle goes on, because the
        // cool-down hangs on attackTimer.
        if (!view || !model) return;
        const Ref<Entity> acid = Instantiate(model);
        // The parent serves only to place the acid at the weapon point, or at the zombie's own
        // entity if it has none. It is detached before the throw so that the zombie's movement
        // does not carry it along.
        Util::SetParentZero(acid, view->WeaponPoint ? view->WeaponPoint.Lock() : view->entity);
        acid->SetLocalRotation(Quat());
        acid->LookAt(Info().throwTargetPoint);
        acid->SetParent(nullptr);
        if (const Ref<ZombieThrowerThrowItem> item = acid->Get<ZombieThrowerThrowItem>()) {
            item->Throw(Info().throwTargetPoint, flyTime);
        }
        Battlefield::AddDropProp(acid);
        AudioController::Instance().PlayOneShot(AudioName::sfx_battle_zombie_acidAttack);
    }
};
REGISTER_CLASS(ZombieThrowerAttack);

/// The exploding zombies' run at the tree's target, showing their full model once near the player.
class Zombie_RaiderMoveTo : public MoveActionBase {
public:
    // The switch happens at this distance or nearer.
    float switchRenderDis = 20;

    void Describe(Fields& fields) override {
        // This override replaces the base's Describe, so the base's fields have to be described by
        // an explicit call.
        MoveActionBase::Describe(fields);
        FIELDS(switchRenderDis);
    }

private:
    // Not cleared in OnStart, so the model is switched once in the life of the task, however often
    // it restarts.
    bool isSwitchRender = false;

    // A zombie without an interaction controller counts as not interacting.
    bool Interacting() const { return AiCtrl->InteractCtrl && AiCtrl->InteractCtrl->IsInteracting; }

    void OnStart() override {
        // The target is read here once; OnUpdate does not look at it again.
        if (!Interacting()) MoveTo(AiCtrl->BehavCtrl->BTGlobalData.TargetPosition);
    }

    TaskStatus OnUpdate() override {
        const Ref<Role> player = Battlefield::PlayerRole();
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        // Stands before the movement check, so the switch can also happen during an interaction.
        if (!isSwitchRender && player && view &&
            Distance(view->entity->Position(), player->entity->Position()) <= switchRenderDis) {
            isSwitchRender = true;
            view->SwitchRender(false);
        }
        // An interaction keeps the task running even if the move has already ended.
        if (Interacting() || !AiCtrl->MoveCtrl->IsMoveEnd()) return TaskStatus::Running;
        AiCtrl->MoveCtrl->StopMove();
        return TaskStatus::Success;
    }
};
REGISTER_CLASS(Zombie_RaiderMoveTo);

/// With `isTrue`, whether a lure has just drawn the zombie; without, whether one has just let it go.
class IfEnterBeacon : public MConditional {
public:
    bool isTrue = false;

    void Describe(Fields& fields) override { FIELDS(isTrue); }

private:
    // Holds the answer from the event until the next one, or until the task starts or ends;
    // reading it in OnUpdate does not clear it.
    bool isSucess = false;

    void OnStart() override {
        isSucess = false;
        Events::Event_OnBeaconEnter.Register({this, &IfEnterBeacon::OnBeacon});
    }

    void OnBeacon(bool attracted, const Ref<AIBase>& enemy, const Ref<ThrowableItem_Beacon>&) {
        // The event also tells of other zombies, hence the check. The latest event decides: with
        // isTrue, a pull gives true and a release after it turns that back to false; without
        // isTrue, it is the other way round.
        if (enemy == ConditionalOwner.Lock()) isSucess = isTrue ? attracted : !attracted;
    }

    TaskStatus OnUpdate() override { return isSucess ? TaskStatus::Success : TaskStatus::Failure; }

    void OnEnd() override {
        isSucess = false;
        Events::Event_OnBeaconEnter.Unregister({this, &IfEnterBeacon::OnBeacon});
    }
};
REGISTER_CLASS(IfEnterBeacon);

/// Succeeds once a lure has let the zombie go; while it still walks to one, fails, or runs with `isNeedRunning`.
class IfExitBeacon : public MConditional {
public:
    bool isNeedRunning = false;

    void Describe(Fields& fields) override { FIELDS(isNeedRunning); }

private:
    bool isExit = false;

    void OnStart() override {
        isExit = false;
        Events::Event_OnBeaconEnter.Register({this, &IfExitBeacon::OnBeacon});
    }

    void OnBeacon(bool attracted, const Ref<AIBase>& enemy, const Ref<ThrowableItem_Beacon>&) {
        // A new pull withdraws a release that OnUpdate has not yet seen.
        if (enemy == ConditionalOwner.Lock()) isExit = !attracted;
    }

    TaskStatus OnUpdate() override {
        // A noted release wins even if isMoveToBeacon is still set. A zombie that is not walking
        // to a lure succeeds at once, without any event.
        if (!isExit && ConditionalOwner->isMoveToBeacon) {
            return isNeedRunning ? TaskStatus::Running : TaskStatus::Failure;
        }
        // Uses up the release, so the next tick goes by isMoveToBeacon alone.
        isExit = false;
        return TaskStatus::Success;
    }

    void OnEnd() override {
        isExit = false;
        Events::Event_OnBeaconEnter.Unregister({this, &IfExitBeacon::OnBeacon});
    }
};
REGISTER_CLASS(IfExitBeacon);

/// A hit in the zombie's stiff window, far enough from its target, makes it dodge by chance.
class ZombieIfDodge : public MConditional {
public:
    float limitDodgeDis = 5;
    /// The chance of a dodge.
    float dodgeFac = 0.3f;

    void Describe(Fields& fields) override { FIELDS(limitDodgeDis, dodgeFac); }

private:
    bool isDodge = false;

    void OnStart() override {
        isDodge = false;
        Events::Event_ZombieBeHited.Register({this, &ZombieIfDodge::OnBeHited});
    }

    // Each hit on this zombie beyond the limit rolls anew. At exactly limitDodgeDis, or if either
    // view is missing, there is no roll.
    void OnBeHited(const Ref<AIBase>& enemy) {
        if (enemy != ConditionalOwner.Lock()) return;
        const Ref<IBiology> target = enemy->Target();
        const Ref<Entity> view = enemy->view();
        const Ref<Entity> targetView = target ? target->view() : nullptr;
        if (!view || !targetView || Distance(view->Position(), targetView->Position()) <= limitDodgeDis) return;
        // Against 0.3, a roll of 0.2 dodges and one of 0.5 does not.
        if (Random::Value() <= dodgeFac) {
            isDodge = true;
            // OnUpdate has put the task to rest, so the flag alone would go unread; it is set
            // first so that the woken tick finds it.
            Wake();
        }
    }

    // Most of a horde waits here, so the waiting ticks leave the task alone until a hit wakes it.
    TaskStatus OnUpdate() override {
        if (!isDodge) {
            Rest();
            return TaskStatus::Running;
        }
        // One successful roll gives one dodge.
        isDodge = false;
        return TaskStatus::Success;
    }

    void OnEnd() override { Events::Event_ZombieBeHited.Unregister({this, &ZombieIfDodge::OnBeHited}); }
};
REGISTER_CLASS(ZombieIfDodge);

/// Succeeds for good once any enemy of the battle has been hurt.
class ZombieIfHurtInNearby : public MConditional {
    // Never set back to false, so later starts succeed at once.
    bool underAttack = false;

    void OnStart() override { Events::Event_AiHurt.Register({this, &ZombieIfHurtInNearby::OnAiHurt}); }

    // Who was hurt and how far away plays no part. The first hurt settles the answer, so listening
    // stops here.
    void OnAiHurt(const Ref<IHitObject>&, const Ref<AIBase>&) {
        Events::Event_AiHurt.Unregister({this, &ZombieIfHurtInNearby::OnAiHurt});
        underAttack = true;
    }

    TaskStatus OnUpdate() override { return underAttack ? TaskStatus::Success : TaskStatus::Failure; }

    // Needed when the task ends before anyone was hurt; otherwise OnAiHurt has already
    // unregistered.
    void OnEnd() override { Events::Event_AiHurt.Unregister({this, &ZombieIfHurtInNearby::OnAiHurt}); }
};
REGISTER_CLASS(ZombieIfHurtInNearby);

/// Succeeds once for each weak moment of its enemy.
class IfAiWeak : public MConditional {
    bool isWeak = false;

    void OnStart() override {
        isWeak = false;
        Events::Event_AIWeak.Register({this, &IfAiWeak::OnWeak});
    }

    // Stops listening after the first weak moment of its own enemy; the next OnStart registers
    // again.
    void OnWeak(const Ref<AIBase>& enemy) {
        if (enemy != ConditionalOwner.Lock()) return;
        isWeak = true;
        Events::Event_AIWeak.Unregister({this, &IfAiWeak::OnWeak});
    }

    TaskStatus OnUpdate() override {
        // Waits with Running and does not fail, so the branch holds here until the weak moment
        // comes.
        if (!isWeak) return TaskStatus::Running;
        isWeak = false;
        return TaskStatus::Success;
    }

    // Covers a task that ends while still waiting.
    void OnEnd() override { Events::Event_AIWeak.Unregister({this, &IfAiWeak::OnWeak}); }
};
REGISTER_CLASS(IfAiWeak);

}  // namespace game::tasks
