// The actions of the walking mech: its walk between its attack points, and its two arm guns.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/bosses/BOSS_JiJia.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {
namespace {

constexpr const char* kMechIdle = "JiJia_DaiJi";
constexpr Vec3 kAimRise{0, 1.5f, 0};
constexpr float kShotSpeed = 50;

}  // namespace

/// Walks the attack points as a route, idling in the mech's own stance at each.
class JiJiaMoveByRouteBase : public MoveByRouteBase {
protected:
    void OnStart() override {
        MoveByRouteBase::OnStart();
        pathInfo = ActionOwner->AiInfo->attackPoints;
        hasPatrolPoints = !pathInfo.IsEmpty();
        StartMove();
    }

    void PlayIdleAnim() override { AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, kMechIdle, false, 0.1f); }
};

/// Walks to and fro along the attack points, staying at each as long as the patrol's first parameter says.
class JiJiaPatrol : public JiJiaMoveByRouteBase {
    void OnStart() override {
        ActionOwner->ChangeStation(AIState::Patrol);
        JiJiaMoveByRouteBase::OnStart();
        stayTime = Util::ToFloat(ActionOwner->AiInfo->patrolAnim.param1);
        flag = false;
        gotTime = false;
    }

    TaskStatus OnUpdate() override {
        if (pathInfo.IsEmpty()) return TaskStatus::Failure;
        return JiJiaMoveByRouteBase::OnUpdate();
    }

    TaskStatus OnAfterPointerMove() override {
        if (!gotTime) {
            gotTime = true;
            sTime = Time::Now();
            AiCtrl->MoveCtrl->PauseMove();
            PlayIdleAnim();
        }
        // One point leaves nowhere to walk to.
        if (Time::Now() - sTime <= stayTime || LastIndex() == 0) return TaskStatus::Running;
        int& index = moveIndex();
        if (index == 0 || index >= LastIndex()) flag = !flag;
        index += flag ? 1 : -1;
        // A shared index beyond the points, left by another route task, walks back from the last one.
        if (index > LastIndex()) index = LastIndex();
        StartMove();
        gotTime = false;
        return TaskStatus::Running;
    }

    bool gotTime = false;
    float sTime = 0;
};
REGISTER_CLASS(JiJiaMoveByRouteBase);
REGISTER_CLASS(JiJiaPatrol);

/// Turns the mech to its target, aims both arm guns at it and fires both in bursts for as long as it lives. Its turning
/// drives the "rote" blend of the walk.
class JiJiaAttack : public TimeActionBase, public FireBursts {
public:
    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(FixedFireCount, FixedFireInterval, shotDelay);
    }

    /// Degrees turned since the last frame.
    float rote = 0;
    bool roteDone = false;

private:
    void OnStart() override {
        TimeActionBase::OnStart();
        const Ref<AITransform> view = ActionOwner->aiView;
        gunPosLeft = view->LeftHandPoint ? view->LeftHandPoint->Find("Dummy004/Dummy005") : nullptr;
        gunPosRight = view->RightHandPoint ? view->RightHandPoint->Find("Dummy007/Dummy008") : nullptr;
        roteDone = false;
        jiJia = ActionOwner.Lock().As<BOSS_JiJia>();
        FixedFireCount = ActionOwner->AiInfo->fixedFireCount;
        FixedFireInterval = ActionOwner->AiInfo->shotSpeed;
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || target->isDead || !target->view()) return;
        if (jiJia) {
            ++jiJia->moveNumber;
            if (jiJia->moveNumber >= Util::ToInt(ActionOwner->AiInfo->moveToAttackAnim.param1))
                AiCtrl->FightingCtrl->StartRunTimer();
        }
        const Ref<Entity> body = ActionOwner->view();
        const Vec3 at = target->view()->Position();
        tweener = body->TweenLookAt(Vec3(at.x, body->Position().y, at.z), 1).SetUnscaled().OnComplete({this, [this] {
                                                                                                           roteDone =
                                                                                                               true;
                                                                                                       }});
    }

    TaskStatus OnUpdate() override {
        SetBlend();
        const Ref<IBiology> target = ActionOwner->Target();
        if ((!target || target->isDead) && roteDone) return TaskStatus::Success;
        AimHands();
        if (IsShotDue()) Fire();
        return TaskStatus::Running;
    }

    // The walk poses the arms after the tick, so the guns are aimed again once it has.
    void OnLateUpdate() override { AimHands(); }

    void AimHands() {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || !target->view()) return;
        const Vec3 aim = target->view()->Position() + kAimRise;
        for (const Weak<Entity>& hand : {ActionOwner->aiView->LeftHandPoint, ActionOwner->aiView->RightHandPoint})
            if (hand) hand->LookAt(aim);
    }

    void OnEnd() override {
        if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->OnTargetChanged();
        tweener.Kill();
    }

    void SetBlend() {
        constexpr float kSteady = 0.1f;
        constexpr float kNoLength = 1e-15f;
        const Vec3 facing = ActionOwner->view()->Forward();
        rote = Length(lastPos) * Length(facing) < kNoLength ? 0 : Angle(lastPos, facing);
        if (rote < kSteady) rote = 0;
        if (const Ref<Animator> animator = AiCtrl->AnimCtrl->animator.Lock()) animator->SetFloat("rote", rote);
        lastPos = facing;
    }

    void Fire() {
        AudioController::Instance().PlayOneShot(AudioName::jijiasheji, AudioType::Effect);
        for (const Weak<Entity>& muzzle : {gunPosLeft, gunPosRight}) {
            if (!muzzle) continue;
            const Vec3 facing = ToEuler(LookRotation(-muzzle->Up()));
            Battlefield::PlayEffect(EffectName::Muzzle_jijia, muzzle->Position(), facing);
            Battlefield::PlayTracer(EffectName::AiShot, muzzle->Position(), facing, kShotSpeed);
        }
        CountShot();
    }

    Weak<Entity> gunPosLeft, gunPosRight;
    Weak<BOSS_JiJia> jiJia;
    Vec3 lastPos{0};
    Tween tweener;
};
REGISTER_CLASS(JiJiaAttack);

}  // namespace game::tasks
