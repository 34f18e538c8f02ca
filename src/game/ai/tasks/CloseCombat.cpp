// Grenades, blows and the attacks of kinds that fight in their own way. As with shooting, a blow is only shown: the
// kill timer decides whether it kills.

#include "engine/scene/Assets.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/weapons/AIThrowingItem.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/AIModelID.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {

/// Faces the spawn record's throw point, and lobs the grenade there half way through the throw.
class ThrowGrenade : public TimeActionBase {
    // A repeated run of the same task starts over: with both flags down, the next update begins a
    // new clip and a new grenade.
    void OnStart() override {
        TimeActionBase::OnStart();
        waiting = flyHrenade = false;
    }

    // The first update after the start turns the actor, begins the clip and puts the grenade in
    // the hand. Later updates count both timers down, let the grenade go once when the shorter
    // runs out, and succeed when the longer does. An actor with no health left fails before any of
    // this.
    TaskStatus OnUpdate() override {
        const AIInfo& info = *ActionOwner->AiInfo;
        if (ActionOwner->hp <= 0) return TaskStatus::Failure;
        // Done on every update, so the actor stays turned to the throw point until the clip ends.
        FacePoint(info.throwTargetPoint);
        if (!waiting) {
            Prepare(info);
            return TaskStatus::Running;
        }
        animTimer -= Time::Delta();
        animTimer2 -= Time::Delta();
        if (animTimer2 <= 0 && !flyHrenade) Release(info.throwTargetPoint);
        if (animTimer > 0) return TaskStatus::Running;
        // Lowered when the whole clip has run out, not when the grenade leaves the hand.
        AiCtrl->BehavCtrl->BTGlobalData.isOnThrowGrenade = false;
        return TaskStatus::Success;
    }

    // The loop runs to its end within one call, so the turn shows as a snap and not as a gradual
    // swing. From 95 degrees away it takes nine steps of 10 degrees and a last one of 5.
    void FacePoint(Vec3 point) const {
        constexpr float kStepDegrees = 10;
        constexpr float kClose = 0.1f;
        const Quat goal = FacingOf(*entity, point);
        while (Angle(entity->Rotation(), goal) > kClose)
            entity->SetRotation(RotateTowards(entity->Rotation(), goal, kStepDegrees));
    }

    // Both timers come from the length that PlayAnim returns: a clip of 2 seconds sets animTimer
    // to 2 and animTimer2 to 1, so the grenade flies at the middle of the throw.
    void Prepare(const AIInfo& info) {
        constexpr float kRelease = 0.5f;
        const char* clip = info.modelID == AIModelID::Lin ? "Lin_throw" : "Reng_ShanGuangDan";
        animTimer = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, clip);
        animTimer2 = animTimer * kRelease;
        const Ref<Entity> hand = ActionOwner->aiView->LeftHandPoint.Lock();
        // The prefab is found by the text of the record's grenade value, so each value used there
        // needs an asset of the same name in this folder.
        throwObject = Instantiate(Assets::Load<Entity>("AIGoods/ThrowItem/" + ToString(info.grenade)));
        Util::SetParentZero(throwObject, hand);
        throwObject->SetRotation(Quat());
        waiting = true;
    }

    void Release(Vec3 point) {
        constexpr float kFlightSeconds = 0.8f;
        // Raised before the check below, so a grenade that has meanwhile been destroyed is not
        // tried again on the next update.
        flyHrenade = true;
        if (!throwObject) return;
        // Taken off the hand before the throw, or the rest of the arm's swing would carry it
        // along.
        throwObject->SetParent(nullptr);
        if (const Ref<AIThrowingItem> item = throwObject->Get<AIThrowingItem>()) item->Throw(point, kFlightSeconds);
        Battlefield::AddDropProp(throwObject);
    }

    /// The clip has begun and the grenade is in the hand.
    bool waiting = false;
    float animTimer = 0;
    /// Until the grenade leaves the hand.
    float animTimer2 = 0;
    bool flyHrenade = false;
    // Held weakly: this task doesn't keep the grenade alive, and Release has to allow for its
    // being gone.
    Weak<Entity> throwObject;
};
REGISTER_CLASS(ThrowGrenade);

/// One blow, with the kill timer running: the player's usual one, or a short one against another actor.
class MeleeAttack : public MAction {
public:
    // Each blow overwrites this with the length of its own clip, so the value set in the tree does
    // not decide how long a blow lasts.
    float attackInterval = 2;

    void Describe(Fields& fields) override { FIELDS(attackInterval); }

private:
    // With no living target nothing is started, and the first update then ends the task at once.
    void OnStart() override {
        constexpr float kQuickKill = 0.1f;
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || target->isDead) return;
        sTime = Time::Now();
        const AnimItem& blow = ActionOwner->AiInfo->meleeAttackAnim;
        // Against another actor, param1 is the kill time in seconds: "0.5" gives half a second,
        // and a blank one falls back to 0.1. Against any other target the timer is started without
        // a time of its own.
        if (target.Is<AIBase>()) {
            AiCtrl->FightingCtrl->StartRunTimer(Trim(blow.param1).empty() ? kQuickKill : Util::ToFloat(blow.param1));
        } else {
            AiCtrl->FightingCtrl->StartRunTimer();
        }
        Attack();
        if (ActionOwner->IsKind(AISubType::Zombie_BeachLanding))
            AudioController::Instance().PlayOneShot(AudioName::sfx_battle_zombie_meleeAttack);
    }

    void Attack() {
        if (ActionOwner->IsKind(AISubType::ShaShengWan))
            AudioController::Instance().PlayOneShot(AudioName::ShaShengWan_attack);
        if (ActionOwner->IsKind(AISubType::Boss_Revival_1))
            AudioController::Instance().PlayOneShot(AudioName::sfx_Boss_Revival_1_punch);
        // Only this kind is halted here; for the others the blow leaves movement as it was.
        if (ActionOwner->IsKind(AISubType::Yinbing_general)) AiCtrl->MoveCtrl->StopMove();
        attackInterval = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, ActionOwner->AiInfo->meleeAttackAnim.Anim());
    }

    // Ends with the clip, or sooner if the target dies or is gone.
    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || target->isDead || Time::Now() - sTime >= attackInterval) return TaskStatus::Success;
        return TaskStatus::Running;
    }

    float sTime = 0;
};
REGISTER_CLASS(MeleeAttack);

// Plays the sound that the spawn record gives for the blow, if it names one. It starts no
// animation and no kill timer.
class MeleeAttackAudio : public MAction {
    void OnStart() override {
        const AudioName sound = ActionOwner->AiInfo->meleeAttackAnim.audioParam;
        if (sound == AudioName::None) return;
        AudioController::Instance().PlayOneShot(sound, AudioType::Effect);
        Log::Info("Actor's blow sounds: {}", ToString(sound));
    }
};
REGISTER_CLASS(MeleeAttackAudio);

/// A blow, and at its end the actor's own skill, if the target still lives.
class MeleeSkill : public MAction {
    void OnStart() override {
        sTime = Time::Now();
        AiCtrl->MoveCtrl->StopMove();
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, ActionOwner->AiInfo->meleeAttackAnim.Anim());
        // Here param1 is the wait before the skill, whereas MeleeAttack reads the same field as a
        // kill time. Changing it in a record affects whichever of the two tasks the actor's tree
        // uses.
        skillInterval = Util::ToFloat(ActionOwner->AiInfo->meleeAttackAnim.param1);
    }

    TaskStatus OnUpdate() override {
        if (Time::Now() - sTime < skillInterval) return TaskStatus::Running;
        const Ref<IBiology> target = ActionOwner->Target();
        // An actor without a skill, or one whose target is dead or gone, still succeeds; only the
        // skill is left out.
        if (const auto skilled = ActionOwner.Lock().As<ISkill>(); skilled && target && !target->isDead)
            skilled->UseSkill();
        return TaskStatus::Success;
    }

    float sTime = 0;
    float skillInterval = 0;
};
REGISTER_CLASS(MeleeSkill);

/// The actor's own skill at once and again at the end of the interval, with the kill timer running.
class AttackSkill : public MAction {
    void OnStart() override {
        sTime = Time::Now();
        AiCtrl->MoveCtrl->StopMove();
        if (const auto skilled = ActionOwner.Lock().As<ISkill>()) skilled->UseSkill();
        skillInterval = Util::ToFloat(ActionOwner->AiInfo->attackAnim.param1);
        AiCtrl->FightingCtrl->StartRunTimer();
    }

    // Without a target the task goes on running even after the interval is over. A dead target
    // lets it finish, but without the second use of the skill.
    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || Time::Now() - sTime < skillInterval) return TaskStatus::Running;
        if (const auto skilled = ActionOwner.Lock().As<ISkill>(); skilled && !target->isDead) skilled->UseSkill();
        return TaskStatus::Success;
    }

    float sTime = 0;
    float skillInterval = 0;
};
REGISTER_CLASS(AttackSkill);

/// Shows a weapon that the view keeps hidden until now.
class ShowWeapon : public TimeActionBase {
public:
    std::string weaponPath;

    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(weaponPath);
    }

private:
    void OnStart() override {
        const Ref<Entity> holder = ActionOwner->aiView ? ActionOwner->aiView->WeaponPoint.Lock() : nullptr;
        // The path is looked up from the weapon point down. If the view, the point or the weapon
        // is absent, nothing is shown and the task still succeeds.
        if (const Ref<Entity> weapon = holder ? holder->Find(weaponPath) : nullptr) weapon->SetActive(true);
    }

    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};
REGISTER_CLASS(ShowWeapon);

/// Lowers the weapon into an idle and stands still.
class StopAttack : public MAction {
    void OnStart() override {
        constexpr float kSlowBlend = 2;
        AiCtrl->AnimCtrl->OnIdle(AiCtrl->AnimCtrl->GetRandomAnimName(AIAnimType::Idle), false, kSlowBlend);
        AiCtrl->MoveCtrl->StopMove();
    }
};
REGISTER_CLASS(StopAttack);

/// The ghost archer nocks, draws and looses arrows that fly for show, until the target is dead. The kill timer kills.
class GhostBowAttack : public MAction {
public:
    float killTime = 2.6f;

    void Describe(Fields& fields) override { FIELDS(killTime); }

private:
    void OnStart() override {
        CastTime = ActionOwner->AiInfo->reloadTime;
        const Ref<AIBase> target = ActionOwner->Target().As<AIBase>();
        const bool spares =
            target && (target->AiInfo->aiType == AIType::Friend || target->AiInfo->aiType == AIType::Neutral);
        // Friendly and neutral actors get this task's own killTime; any other target gets the
        // timer's default, and with no target no timer starts.
        if (spares) {
            AiCtrl->FightingCtrl->StartRunTimer(killTime);
        } else if (ActionOwner->Target()) {
            AiCtrl->FightingCtrl->StartRunTimer();
        }
        FixedFire();
        ActionOwner->ChangeStation(AIState::Attack);
    }

    void FixedFire() {
        if (ActionOwner->hp <= 0) return;
        shooting = StartRoutine(Fire());
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
    }

    // A missing target counts as not yet dead, so the task keeps running and Fire keeps looping.
    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || !target->isDead) return TaskStatus::Running;
        AiCtrl->FightingCtrl->UpDateChestRotation(false);
        ActionOwner->ChangeStation(AIState::CancleShot);
        return TaskStatus::Success;
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(false); }

    // Fire never ends by itself while the arrow model is found, so it must be stopped here. The
    // arrow still on the string goes too; one already loosed is no longer in lastArrow and flies
    // on.
    void OnEnd() override {
        shooting.Stop();
        if (const Ref<Entity> nocked = lastArrow.Lock()) nocked->Destroy();
    }

    float Play(AIAnimType type, const std::string& clip) const { return AiCtrl->AnimCtrl->PlayAnim(type, clip, true); }

    // Draws the bow once, passing it to the left hand half way through the clip, then repeats nock
    // and loose. Each arrow is a copy of the model under the right hand, and the routine ends if
    // that model is not found.
    Routine Fire() {
        const AITransform& view = *ActionOwner->aiView;
        const float bow = Play(AIAnimType::Reload, "ghost_nagong");
        co_await Seconds(bow / 2);
        Util::SetParentZero(view.WeaponPoint.Lock(), view.LeftHandPoint.Lock());
        co_await Seconds(bow / 2);
        for (;;) {
            const Ref<Entity> hand = view.RightHandPoint.Lock();
            const Ref<Entity> model = hand ? hand->FindDescendant("ghost_jian") : nullptr;
            if (!model) co_return;
            const Ref<Entity> arrow = Instantiate(model);
            Util::SetParentZero(arrow, hand);
            lastArrow = arrow;
            const float nock = Play(AIAnimType::Reload, "ghost_najian");
            co_await Seconds(nock * 0.4f);
            arrow->SetActive(true);
            co_await Seconds(nock * 0.6f);
            const float loose = Play(AIAnimType::Attack, "ghost_shejian");
            co_await Seconds(loose * 0.45f);
            Loose(arrow);
            // Waits out the rest of the clip and then the pause. With a clip of 1 second and a
            // CastTime of 2, the arrow leaves at 0.45 and the next nock begins 2.55 seconds later.
            co_await Seconds(CastTime + loose * 0.55f);
        }
    }

    /// Off the string, a little astray, and gone once it has flown far enough.
    void Loose(const Ref<Entity>& arrow) {
        constexpr float kFlight = 50;
        constexpr float kFlightSeconds = 2;
        constexpr float kStray = 0.2f;
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || !target->view()) return;
        arrow->SetParent(nullptr);
        const Vec3 aim = target->view()->Position();
        arrow->LookAt(aim + Vec3(0, 2, 0));
        // The stray is up to 0.2 to either side along x, and the height lies between 1.45 and 1.85
        // above the target's position.
        const Vec3 goal = aim + Vec3(Random::Range(-kStray, kStray), 1.65f + Random::Range(-kStray, kStray), 0);
        // The end lies 50 units from the arrow in the goal's direction, however near the target
        // is, so the arrow flies on past a close one.
        const Vec3 end = arrow->Position() + Normalized(goal - arrow->Position()) * kFlight;
        // Forgotten once loosed, so that OnEnd leaves it alone; from here the end of the tween
        // destroys it.
        if (lastArrow.Lock() == arrow) lastArrow = nullptr;
        arrow->TweenPosition(end, kFlightSeconds).OnComplete({arrow, [arrow] { arrow->Destroy(); }});
    }

    /// The pause between arrows.
    float CastTime = 0;
    RoutineHandle shooting;
    Weak<Entity> lastArrow;
};
REGISTER_CLASS(GhostBowAttack);

}  // namespace game::tasks
