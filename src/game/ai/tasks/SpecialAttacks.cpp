// The attacks of enemies that do not shoot a gun: the sword master's blows, the wolf-head man's spears, the cultist's
// balls of dark light and his transformation, the elephant's charge and the mercenary who holds a hostage. As with
// shooting, what is thrown is only shown; the kill timer, or the cultist's ball, does the harm.

#include "engine/scene/Assets.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MoveController.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/util/Entities.h"
#include "game/fx/EnemyMissiles.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game::tasks {
namespace {

/// Turns a thrown thing so that its up points away from the target, as if it flew head first at it.
Quat FacingAwayFrom(Vec3 from, Vec3 target) {
    constexpr float kAboveTarget = 2;
    const Vec3 up = Normalized(from - (target + kUp * kAboveTarget));
    if (up == Vec3(0)) return Quat();
    const Vec3 side = Abs(Dot(up, kRight)) < 0.99f ? kRight : kForward;
    return LookRotation(Normalized(Cross(side, up)), up);
}

}  // namespace

/// Bursts of blows, each one the record's attack clip, for a random time with the kill timer running.
class JDMasterAttack : public TimeActionBase, public FireBursts {
public:
    void Describe(Fields& fields) override { FIELDS(FixedFireCount, FixedFireInterval, shotDelay); }

protected:
    void OnStart() override {
        TimeActionBase::OnStart();
        const AIInfo& info = *ActionOwner->AiInfo;
        FixedFire();
        CastTime = Random::Range(info.shootingMinTime, info.shootingMaxTime);
        FixedFireCount = info.fixedFireCount;
        FixedFireInterval = info.shotSpeed;
        AiCtrl->FightingCtrl->StartRunTimer();
        ActionOwner->ChangeStation(AIState::Attack);
    }

    /// The attack is over: its time is up, or the target has died.
    bool Finished() {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!IsTimeUp() && !(target && target->isDead)) return false;
        count = 0;
        AiCtrl->FightingCtrl->UpDateChestRotation();
        ActionOwner->ChangeStation(AIState::CancleShot);
        return true;
    }

    TaskStatus OnUpdate() override {
        if (Finished()) return TaskStatus::Success;
        if (IsShotDue()) FixedFire();
        return TaskStatus::Running;
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(); }

    virtual void FixedFire() {
        if (ActionOwner->hp <= 0) return;
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, ActionOwner->AiInfo->attackAnim.Anim());
        CountShot();
    }
};
REGISTER_CLASS(JDMasterAttack);

/// One burst of spears per task: each leaves the hand half a second into the throw and flies on past the target.
class LangTouAttack : public JDMasterAttack {
public:
    Weak<Entity> lastMao;

private:
    static constexpr float kReleaseSeconds = 0.5f;
    static constexpr float kFlightSeconds = 2;
    static constexpr float kFlightLength = 50;

    TaskStatus OnUpdate() override {
        if (!ActionOwner->Target()) return TaskStatus::Running;
        if (Finished()) return TaskStatus::Success;
        if (count < FixedFireCount && Time::Now() - LastFixedFireTime > FixedFireInterval) FixedFire();
        return TaskStatus::Running;
    }

    void FixedFire() override {
        if (ActionOwner->hp <= 0) return;
        // The spear before may still be in the hand: it flies all the same.
        throwing = StartRoutine(Fire());
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
        CountShot();
    }

    Routine Fire() {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Langtouren_attack", true);
        const Ref<Entity> model = Assets::Load<Entity>("AIGoods/Hand/LangTouMao");
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        if (!model || !view || !view->RightHandPoint) co_return;
        const Ref<Entity> spear = Instantiate(model, view->RightHandPoint.Lock());
        spear->SetLocalPosition({});
        spear->SetLocalRotation(Quat());
        lastMao = spear;
        co_await Seconds(kReleaseSeconds);

        const Ref<IBiology> target = ActionOwner->Target();
        if (!spear || !target || !target->view()) co_return;
        spear->SetParent(nullptr);
        const Vec3 goal = target->view()->Position();
        spear->SetRotation(FacingAwayFrom(spear->Position(), goal));
        const Vec3 aim = goal + Vec3(Random::Range(-1, 1), 2 + Random::Range(-1, 1), 0);
        const Vec3 end = spear->Position() + Normalized(aim - spear->Position()) * kFlightLength;
        spear->TweenPosition(end, kFlightSeconds).SetEase(Ease::Linear).OnComplete({this, [this, spear] {
                                                                                        if (lastMao == spear)
                                                                                            lastMao = nullptr;
                                                                                        spear->Destroy();
                                                                                    }});
    }

    void OnEnd() override {
        throwing.Stop();
        if (lastMao) lastMao->Destroy();
        lastMao = nullptr;
    }

    RoutineHandle throwing;
};
REGISTER_CLASS(LangTouAttack);

/// Casts a ball of dark light from the head at the target, and the next one once that one has burst or arrived.
class CultistsAttack : public TimeActionBase {
    void OnStart() override {
        TimeActionBase::OnStart();
        end = false;
        FixedFire();
        CastTime = ActionOwner->AiInfo->reloadTime;
        ActionOwner->ChangeStation(AIState::Attack);
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        if (const Ref<EffectPlay> glow =
                view ? Battlefield::PlayEffectUnder(EffectName::FaZhang_GlowLoop, view->WeaponPoint.Lock()) : nullptr) {
            fog = glow->effect;
        }
    }

    void FixedFire() {
        if (ActionOwner->hp <= 0 || end || casting.IsRunning()) return;
        casting = StartRoutine(Fire());
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
    }

    Routine Fire() {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Cultists_Casting", true);
        AudioController::Instance().PlayOneShot(AudioName::CultistsAttack);
        co_await Seconds(CastTime);
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        if (!view || !view->HeadPoint || end) co_return;
        const Ref<EffectPlay> play = Battlefield::PlayEffectUnder(EffectName::Guangqiu_Black, view->HeadPoint.Lock());
        if (!play || !play->effect) co_return;
        const Ref<Entity> ball = play->effect->entity;
        ball->SetPosition(view->HeadPoint->Position());
        ball->SetParent(nullptr);
        if (const Ref<IBiology> target = ActionOwner->Target(); target && target->view())
            ball->SetRotation(FacingAwayFrom(ball->Position(), target->view()->Position()));
        if (const Ref<LightBall> light = ball->Get<LightBall>()) {
            light->Init(ActionOwner.Lock());
            flying = light;
            light->RecoveEff += {this, &CultistsAttack::OnBallDone};
        }
    }

    void OnBallDone() {
        const Ref<LightBall> light = flying.Lock();
        flying = nullptr;
        if (light) {
            light->RecoveEff -= {this, &CultistsAttack::OnBallDone};
            if (const auto effect = light->entity->Get<EffectAbstract>()) Battlefield::RecoverEffect(effect);
        }
        casting.Stop();
        casting = {};
        FixedFire();
    }

    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || !target->isDead) return TaskStatus::Running;
        AiCtrl->FightingCtrl->UpDateChestRotation();
        ActionOwner->ChangeStation(AIState::CancleShot);
        return TaskStatus::Success;
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(); }

    void OnEnd() override {
        end = true;
        casting.Stop();
        casting = {};
        // A ball in flight goes on, but no longer casts the next.
        if (const Ref<LightBall> light = flying.Lock()) light->RecoveEff -= {this, &CultistsAttack::OnBallDone};
        flying = nullptr;
        Battlefield::RecoverEffect(fog.Lock());
        fog = nullptr;
    }

    Weak<EffectAbstract> fog;
    bool end = false;
    RoutineHandle casting;
    Weak<LightBall> flying;
};
REGISTER_CLASS(CultistsAttack);

/// The cultist's transformation: part way through its clip the parts named by the tree vanish in a burst of blood.
class Shapeshifting : public MAction {
public:
    float shiftingPercent = 0.4f;
    /// Paths below the view.
    List<std::string> shiftingMeshPath;

    void Describe(Fields& fields) override { FIELDS(shiftingPercent, shiftingMeshPath); }

private:
    void OnStart() override {
        shiftingmesh.Clear();
        const Ref<Entity> view = ActionOwner->view();
        for (const std::string& path : shiftingMeshPath) {
            if (path.empty() || !view) continue;
            if (const Ref<Entity> part = view->Find(path)) {
                shiftingmesh.Add(part);
            } else {
                Log::Warning("{} has no part {} to hide as it transforms", view->Name(), path);
            }
        }
        AiCtrl->MoveCtrl->PauseMove();
        lenth = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Cultists_deformation", true);
        shiftingPoint = lenth * shiftingPercent;
        startTime = Time::Now();
        hiding.Stop();
        hiding = StartRoutine(HideMesh());
    }

    Routine HideMesh() {
        co_await Seconds(shiftingPoint);
        for (const Weak<Entity>& part : shiftingmesh) {
            if (part) part->SetActive(false);
        }
        if (const Ref<Entity> view = ActionOwner->view())
            Battlefield::PlayEffect(EffectName::Exp_blood, view->Position(), Vec3(0));
    }

    TaskStatus OnUpdate() override {
        if (lenth == 0) return TaskStatus::Running;
        return Time::Now() - startTime > lenth ? TaskStatus::Success : TaskStatus::Running;
    }

    void OnEnd() override { hiding.Stop(); }

    float startTime = 0;
    float lenth = 0;
    float shiftingPoint = 0;
    List<Weak<Entity>> shiftingmesh;
    RoutineHandle hiding;
};
REGISTER_CLASS(Shapeshifting);

/// The elephant charges three paces and, at the end of its blow, hurls the actors near its target.
class ElephantAttack : public MAction {
    static constexpr float kChargeLength = 3;
    static constexpr float kBlowDamage = 200;

    void OnStart() override {
        const AnimItem& blow = ActionOwner->AiInfo->meleeAttackAnim;
        radius = Util::ToFloat(blow.param2);
        sTime = Time::Now();
        attPos = entity->Position();
        AiCtrl->MoveCtrl->DisableNavMesh();
        attackTime = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, blow.Anim());
        const Ref<Entity> view = ActionOwner->view();
        tween.Kill();
        if (!view) return AiCtrl->MoveCtrl->EnableNavMesh();
        tween = view->TweenPosition(view->Position() + view->Forward() * kChargeLength, attackTime)
                    .OnComplete({this, &ElephantAttack::ChargeEnded});
    }

    void ChargeEnded() {
        if (AiCtrl) AiCtrl->MoveCtrl->EnableNavMesh();
        tween = {};
    }

    TaskStatus OnUpdate() override {
        if (Time::Now() - sTime < attackTime) return TaskStatus::Running;
        const Ref<IBiology> target = ActionOwner->Target();
        // The target went away during the charge: the blow falls on nobody.
        if (!target || target->isDead) return TaskStatus::Success;
        if (target.Is<Role>()) {
            AiCtrl->FightingCtrl->StartRunTimer();
            return TaskStatus::Success;
        }
        Strike(target);
        return TaskStatus::Success;
    }

    void Strike(const Ref<IBiology>& target) {
        const Ref<Entity> centre = target->view();
        if (!centre) return;
        const Ref<AIBase> self = ActionOwner.Lock();
        const List<Ref<AIBase>> struck = Battlefield::Actors([&](const Ref<AIBase>& actor) {
            const AIType side = actor->AiInfo->aiType;
            return actor != self && side != AIType::Player && actor->view() &&
                   Distance(actor->view()->Position(), centre->Position()) <= radius;
        });
        for (const Ref<AIBase>& actor : struck) {
            if (actor->aiView) actor->aiView->DeathBlowFly = true;
            if (actor->IsKind(AISubType::GodToDie)) {
                Events::Event_AiJustDie.Dispatch();
                continue;
            }
            const Vec3 push =
                Normalized(actor->view()->Position() - attPos) * static_cast<float>(Random::Range(50, 150));
            actor->Hurt(kBlowDamage, nullptr, nullptr, push);
        }
    }

    void OnEnd() override {
        if (!tween) return;
        tween.Kill();
        tween = {};
        AiCtrl->MoveCtrl->EnableNavMesh();
    }

    float sTime = 0;
    float attackTime = 0;
    float radius = 0;
    Tween tween;
    Vec3 attPos;
};
REGISTER_CLASS(ElephantAttack);

/// The mercenary holds the hostage whose UID his record names, and both stay in that pose.
class XieChi : public MAction {
    void OnStart() override {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "chapter8_yongbing_XCRZ", true);
        const std::string& uid = ActionOwner->AiInfo->defaultBTParams;
        const Ref<AIBase> hostage = uid.empty() ? nullptr : Battlefield::ActorWithUID(Util::ToInt(uid));
        if (!hostage || !hostage->HasCtrls()) {
            Log::Warning("{} holds no hostage: nobody has the UID '{}'", ActionOwner->Name(), uid);
            return;
        }
        hostage->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "women_beijiechi", true);
    }

    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};
REGISTER_CLASS(XieChi);

}  // namespace game::tasks
