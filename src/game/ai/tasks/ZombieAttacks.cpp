// How the landing's zombies attack once they have come close: a hand-to-hand zombie kills the player outright, a
// crusher kills from its attack point, a ranged zombie lobs acid at a fixed point on a cool-down, and the exploding
// zombies set themselves off.

#include "engine/scene/Assets.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MoveController.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/ai/zombies/Zombies.h"
#include "game/battle/IBattle.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game::tasks {
namespace {

/// A zombie that has killed the player sinks this far out of sight.
constexpr float kOutOfSight = 1000;

/// Turns the player to his killer, and kills him.
void KillPlayer(const Ref<Role>& role, const Ref<AIBase>& zombie) {
    constexpr float kSamePlace = 1e-5f;
    if (const Ref<Entity> view = zombie->view()) {
        const Vec3 toZombie = view->Position() - role->entity->Position();
        if (Length(toZombie) > kSamePlace) role->entity->SetForward(Normalized(toZombie));
    }
    Events::Event_PlayerDie.Dispatch(zombie);
    role->ChangeHp(Battlefield::kKillingBlow);
}

/// Whether nothing protects the player against a kill; the landing's invincibility after a revive is asked first.
bool IsExposed(const Ref<Role>& role) { return !role->isInvincible && !role->isDead; }

}  // namespace

/// Strikes `delayAttackTime` after it begins and then every `attackCD` seconds.
class ZombieMeleeAttack : public MAction {
public:
    float attackCD = 3;
    float delayAttackTime = 1.1f;

    void Describe(Fields& fields) override { FIELDS(attackCD, delayAttackTime); }

private:
    float startTime = 0;
    Ref<Timer> attackTimer, delayAttackTimer;

    void OnStart() override {
        startTime = Time::Now();
        const std::string& blow = ActionOwner->AiInfo->meleeAttackAnim.Anim();
        if (!blow.empty()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, blow);
        ZombieRules::Restart(delayAttackTimer, delayAttackTime, {this, &ZombieMeleeAttack::Strike});
    }

    TaskStatus OnUpdate() override {
        if (attackCD <= Time::Now() - startTime) Strike();
        return TaskStatus::Running;
    }

    void OnEnd() override {
        ZombieRules::Stop(attackTimer);
        ZombieRules::Stop(delayAttackTimer);
    }

    void Strike() {
        startTime = Time::Now();
        const Ref<IBiology> target = ActionOwner->Target();
        if (const Ref<Role> role = target.As<Role>()) return StrikePlayer(role);
        if (const Ref<AIBase> enemy = target.As<AIBase>()) StrikeEnemy(enemy);
    }

    void StrikePlayer(const Ref<Role>& role) {
        const AIInfo& info = *ActionOwner->AiInfo;
        if (role->isGod) {
            const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, info.meleeAttackAnim.Anim());
            AiCtrl->FightingCtrl->StartRunTimer();
            ZombieRules::Restart(attackTimer, length, {this, [this] {
                                                           if (ActionOwner->HasCtrls()) {
                                                               AiCtrl->AnimCtrl->PlayAnim(
                                                                   AIAnimType::Idle,
                                                                   ActionOwner->AiInfo->idleAnim.Anim());
                                                           }
                                                       }});
            return;
        }
        if (!IsExposed(role)) return;
        KillPlayer(role, ActionOwner.Lock());
        if (!Battlefield::Running().Rules().killerZombieLeaves || !ActionOwner->aiView) return;
        AiCtrl->MoveCtrl->DisableNavMesh();
        const Ref<Entity> view = ActionOwner->view();
        view->SetPosition(view->Position() - kUp * kOutOfSight);
    }

    void StrikeEnemy(const Ref<AIBase>& enemy) {
        constexpr Vec3 kBlowVelocity = kForward * 10.0f;
        enemy->killerAI = ActionOwner;
        Ref<IAttackObject> weapon;
        if (const auto armed = ActionOwner.Lock().As<HumanAttacker>()) weapon = armed->EnemyWeapon.Lock();
        const Ref<IHitObject> head = enemy->aiView ? enemy->aiView->humanHead.Lock() : nullptr;
        enemy->Hurt(Battlefield::kKillingBlow, head, weapon, kBlowVelocity);
    }
};
REGISTER_CLASS(ZombieMeleeAttack);

/// Walks to its attack point and kills the player from there; against the landing's invincibility it waits
/// `delayAttackTime` without being asked again.
class ZombieCrusherAttack : public MAction {
public:
    float stopDistance = 0.3f;
    float delayAttackTime = 4;

    void Describe(Fields& fields) override { FIELDS(stopDistance, delayAttackTime); }

private:
    Ref<Timer> attackTimer;

    void OnStart() override {
        const AIInfo& info = *ActionOwner->AiInfo;
        // A row with a single attack point fights from it; one with none, where it stands.
        if (info.attackPoints.IsEmpty()) return;
        const Vec3 point = info.attackPoints[Min(1, info.attackPoints.Count() - 1)]->pos;
        if (AiCtrl->AnimCtrl) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, info.moveToMeleeAttackAnim.Anim());
        AiCtrl->MoveCtrl->SetStopDistance(stopDistance);
        AiCtrl->MoveCtrl->MoveTo(point, stopDistance);
    }

    TaskStatus OnUpdate() override {
        if (AiCtrl->MoveCtrl->IsMoveEnd()) Attack();
        return ActionOwner->isDead ? TaskStatus::Failure : TaskStatus::Running;
    }

    void OnEnd() override { ZombieRules::Stop(attackTimer); }

    void Attack() {
        const Ref<Role> role = ActionOwner->Target().As<Role>();
        if (!role) return;
        if (role->isGod) {
            ZombieRules::Restart(attackTimer, delayAttackTime, {this, [this, role] {
                                                                    if (!ActionOwner->isDead && !role->isDead)
                                                                        KillPlayer(role, ActionOwner.Lock());
                                                                }});
            return;
        }
        if (IsExposed(role)) KillPlayer(role, ActionOwner.Lock());
    }
};
REGISTER_CLASS(ZombieCrusherAttack);

/// Stands and lobs acid at the row's throw point: the clip, the release `attackTimePoint` into it, and the next throw
/// `attackCD` after the clip ends. A lure breaks the cycle; its release sends the zombie back to throw at once.
class ZombieRemoteAttack : public MAction {
public:
    float attackCD = 2;
    float attackTimePoint = 1.3f;
    float flyTime = 3;

    void Describe(Fields& fields) override { FIELDS(attackCD, attackTimePoint, flyTime); }

private:
    static constexpr float BeaconRecoverStopDistance = 0.5f;

    /// The tree's interval, kept so that a restart begins again from it.
    float baseAttackCD = 0;
    bool canAttack = false;
    bool isStartCD = false;
    bool isRecoveringFromBeacon = false;
    bool needExitAttack = false;
    float startTime = 0;
    Ref<Timer> attackTimer, attackPointTimer;
    Vec3 beaconRecoverTargetPos;

    const AIInfo& Info() const { return *ActionOwner->AiInfo; }

    void OnAwake() override {
        MAction::OnAwake();
        if (const Ref<AIBase> thrower = ActionOwner.Lock()) ZombieRules::LoadAcidThrow(*thrower);
    }

    void OnStart() override {
        if (baseAttackCD <= 0) baseAttackCD = attackCD;
        attackCD = baseAttackCD * ZombieRules::BerserkFactor();
        isStartCD = needExitAttack = isRecoveringFromBeacon = false;
        canAttack = true;
        Events::Event_OnBeaconEnter.Register({this, &ZombieRemoteAttack::OnBeacon});
        Attack();
    }

    TaskStatus OnUpdate() override {
        if (isRecoveringFromBeacon && !Recovered()) return TaskStatus::Running;
        if (isStartCD && attackCD <= Time::Now() - startTime) {
            isStartCD = false;
            canAttack = true;
        }
        if (canAttack) Attack();
        return TaskStatus::Running;
    }

    void OnEnd() override {
        isRecoveringFromBeacon = needExitAttack = false;
        Events::Event_OnBeaconEnter.Unregister({this, &ZombieRemoteAttack::OnBeacon});
        StopTimers();
    }

    void StopTimers() {
        ZombieRules::Stop(attackTimer);
        ZombieRules::Stop(attackPointTimer);
    }

    void Attack() {
        canAttack = false;
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, Info().attackAnim.Anim());
        ZombieRules::Restart(attackTimer, length, {this, [this] {
                                                       isStartCD = true;
                                                       startTime = Time::Now();
                                                       AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle,
                                                                                  Info().idleAnim.Anim());
                                                   }});
        ZombieRules::Restart(attackPointTimer, attackTimePoint, {this, &ZombieRemoteAttack::Throw});
    }

    void Throw() {
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        const Ref<Entity> model = Assets::Load<Entity>("AIGoods/ThrowItem/" + ToString(Info().grenade));
        if (!view || !model) return;
        const Ref<Entity> acid = Instantiate(model);
        const Ref<ZombieThrowItem> item = acid->Get<ZombieThrowItem>();
        if (item) item->bindAI = ActionOwner.Lock().As<Zombie_BeachLanding>();
        Util::SetParentZero(acid, view->WeaponPoint ? view->WeaponPoint.Lock() : view->entity);
        acid->SetLocalRotation(Quat());
        acid->LookAt(Info().throwTargetPoint);
        acid->SetParent(nullptr);
        if (item) item->Throw(Info().throwTargetPoint, flyTime);
        Battlefield::AddDropProp(acid);
        AudioController::Instance().PlayOneShot(AudioName::sfx_battle_zombie_acidAttack);
    }

    /// Back at its stand after a lure: it faces the throw point and throws at once.
    bool Recovered() {
        const Ref<Entity> view = ActionOwner->view();
        if (!view || Distance(view->Position(), beaconRecoverTargetPos) > BeaconRecoverStopDistance) return false;
        isRecoveringFromBeacon = false;
        AiCtrl->MoveCtrl->StopMove();
        const Vec3 aim = Info().throwTargetPoint;
        const Vec3 flat = Vec3(aim.x, view->Position().y, aim.z) - view->Position();
        if (Dot(aim, aim) >= 1e-10f && Dot(flat, flat) > 0.001f) view->SetForward(Normalized(flat));
        canAttack = true;
        return true;
    }

    void OnBeacon(bool attracted, const Ref<AIBase>& enemy, const Ref<ThrowableItem_Beacon>&) {
        if (enemy != ActionOwner.Lock()) return;
        StopTimers();
        if (attracted) {
            isRecoveringFromBeacon = false;
        } else {
            beaconRecoverTargetPos = AiCtrl->BehavCtrl->BTGlobalData.TargetPosition;
            isRecoveringFromBeacon = true;
            AiCtrl->MoveCtrl->SetStopDistance(BeaconRecoverStopDistance);
            AiCtrl->MoveCtrl->MoveTo(beaconRecoverTargetPos, BeaconRecoverStopDistance);
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, Info().moveToAttackAnim.Anim());
            needExitAttack = false;
        }
        canAttack = isStartCD = false;
    }
};
REGISTER_CLASS(ZombieRemoteAttack);

/// An exploding zombie that has reached the player sets itself off.
class ZombieRaiderAttack : public MAction {
    void OnStart() override {
        const Ref<ExplodingZombie> zombie = ActionOwner.Lock().As<ExplodingZombie>();
        if (zombie && !zombie->isDead) zombie->DoHurt();
    }

    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};
REGISTER_CLASS(ZombieRaiderAttack);

}  // namespace game::tasks
