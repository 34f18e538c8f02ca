/*
 * Supplies the walking, route, shooting and turning steps that AI tasks build on. The destination
 * kind in the tree's shared data must be set before MoveTo, which picks the clip and speed from it
 * and then hands the goal to the move controller. On a route, StartMove begins a leg, and OnUpdate
 * waits for arrival, plays the point's events in a routine and then lets OnAfterPointerMove
 * decide. The index of the current point lives in the shared data, not in the task.
 */
#include "game/ai/tasks/TaskBases.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/bosses/GhostSoldiers.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"

namespace game::tasks {

void MoveActionBase::MoveTo(Vec3 position) {
    constexpr float kVehicleStopDistance = 2;
    SetAnim();
    float distance = StopDistance;
    // These stop distances replace the task's own: both vehicle kinds here stop 2 short, whatever
    // StopDistance says.
    if (ActionOwner->IsKind(AISubType::Car) || ActionOwner->IsKind(AISubType::IndiaMoto))
        distance = kVehicleStopDistance;
    if (ActionOwner->IsKind(AISubType::Yinbing_general)) distance = ActionOwner->AiInfo->stopDistance;
    AiCtrl->MoveCtrl->MoveTo(position, distance);
}

void MoveActionBase::MoveTo(Vec3 position, float stopDis) {
    SetAnim();
    AiCtrl->MoveCtrl->MoveTo(position, stopDis);
}

void MoveActionBase::SetAnim() {
    constexpr float kStrollPlayback = 0.8f;
    const AIInfo& info = *ActionOwner->AiInfo;
    const TargetPointType destination = AiCtrl->BehavCtrl->BTGlobalData.TargetPT;
    if (ActionOwner->IsKind(AISubType::Car) || ActionOwner->IsKind(AISubType::MilitaryTruck)) {
        // With other destinations a vehicle keeps its last speed. The early return matters:
        // "CarMove" has no "run" in it, so SetSpeed below would put a fleeing vehicle back to
        // walking speed.
        if (destination == TargetPointType::Flee) AiCtrl->MoveCtrl->SetSpeed(info.runSpeed);
        if (destination == TargetPointType::Route) AiCtrl->MoveCtrl->SetSpeed(info.walkSpeed);
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "CarMove");
        return;
    }
    std::string anim;
    switch (destination) {
        case TargetPointType::Attack: anim = info.moveToAttackAnim.Anim(); break;
        case TargetPointType::Evacuate: anim = info.evacuateAnim.Anim(); break;
        case TargetPointType::Exception: anim = info.moveToExcptionAnim.Anim(); break;
        case TargetPointType::Flee: anim = ActionOwner->hp < 1 ? "Walk_Shoushang" : info.fleeAnim.Anim(); break;
        case TargetPointType::Route: anim = info.patrolAnim.Anim(); break;
        case TargetPointType::MeleeAttack: {
            // A ghost soldier whose shield has broken comes on at a run.
            const Ref<GhostSoldiers> ghost = ActionOwner.Lock().As<GhostSoldiers>();
            anim = ghost && !ghost->HasShield ? "ghost_walkwudun" : info.moveToMeleeAttackAnim.Anim();
            break;
        }
    }
    const bool easesIn = destination == TargetPointType::Attack && ActionOwner->IsKind(AISubType::Boss_Revival_1);
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, anim, false, easesIn ? 0.3f : AnimController::kBlend);
    if (destination == TargetPointType::Route) AiCtrl->AnimCtrl->SetSpeed(kStrollPlayback);
    SetSpeed(anim);
}

void MoveActionBase::SetSpeed(const std::string& anim) {
    // The clip's name decides the speed, by either spelling anywhere in it: the wounded clip
    // "Walk_Shoushang" has neither, so an actor fleeing with hp below 1 goes at walkSpeed.
    const bool runs = anim.find("Run") != std::string::npos || anim.find("run") != std::string::npos;
    AiCtrl->MoveCtrl->SetSpeed(runs ? ActionOwner->AiInfo->runSpeed : ActionOwner->AiInfo->walkSpeed);
}

TaskStatus MoveActionBase::Arrive() {
    if (!AiCtrl->MoveCtrl->IsMoveEnd()) return TaskStatus::Running;
    AiCtrl->MoveCtrl->StopMove();
    return TaskStatus::Success;
}

// The index is not reset here, so a new run goes on from the point that the shared data holds.
void MoveByRouteBase::OnStart() {
    pathInfo = ActionOwner->AiInfo->patrolPoints;
    hasPatrolPoints = !pathInfo.IsEmpty();
    AiCtrl->BehavCtrl->BTGlobalData.TargetPT = TargetPointType::Route;
    stayTime = 1;
    // A run cut short during its point's events never cleared this; a new run must not wait for them.
    onPlayPointerEvent = false;
    StartMove();
    const std::string& stay = ActionOwner->AiInfo->patrolAnim.param1;
    if (!Trim(stay).empty()) stayTime = Util::ToFloat(stay);
}

void MoveByRouteBase::StartMove() {
    if (pathInfo.IsEmpty()) return;
    stayStart.reset();
    // With three points LastIndex is 2, so index 3 counts as arrived and no leg starts.
    hasArrived = moveIndex() > LastIndex();
    if (hasArrived) return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, ActionOwner->AiInfo->patrolAnim.Anim());
    AiCtrl->BehavCtrl->BTGlobalData.TargetPT = TargetPointType::Route;
    MoveTo(pathInfo[moveIndex()]->pos);
}

TaskStatus MoveByRouteBase::OnUpdate() {
    if (pathInfo.IsEmpty()) return TaskStatus::Success;
    // A route that is used up leaves no path to finish.
    if (!hasArrived && !AiCtrl->MoveCtrl->IsMoveEnd()) return TaskStatus::Running;
    const auto& events = ActionOwner->AiInfo->pointEvents;
    // The exchange lets the arrival happen once a leg, even where the point has no event list. A
    // used-up route comes in with the flag already set and so plays no events.
    if (!std::exchange(hasArrived, true) && moveIndex() < events.Count()) {
        AiCtrl->MoveCtrl->PauseMove();
        PlayIdleAnim();
        // Set before the routine starts, so that one which finishes at once, as with an empty
        // list, can clear it.
        onPlayPointerEvent = true;
        actionEnumerator = StartRoutine(DoActions(events[moveIndex()]));
    }
    if (!IsRunning() || onPlayPointerEvent || AiCtrl->InteractCtrl->IsInteracting) return TaskStatus::Running;
    return OnAfterPointerMove();
}

Routine MoveByRouteBase::DoActions(List<Ref<PointEvent>> actions) {
    for (const Ref<PointEvent>& action : actions) {
        // The flag may still be set from an earlier visit, so it is cleared before DoAction, which
        // may finish within the call.
        action->IsComplete = false;
        currentPoint = action;
        action->DoAction(ActionOwner);
        while (AiCtrl->HasCtrls() && (!action->IsComplete || AiCtrl->InteractCtrl->IsInteracting)) co_await NextFrame();
        if (!AiCtrl->HasCtrls()) co_return;
    }
    AiCtrl->MoveCtrl->ResumeMove();
    onPlayPointerEvent = false;
}

void MoveByRouteBase::OnEnd() {
    // The routine stops first, so that disposing of its event cannot send it on to the next one.
    actionEnumerator.Stop();
    if (currentPoint) currentPoint->Dispose();
}

void MoveByRouteBase::PlayIdleAnim() {
    const std::string& idle = ActionOwner->AiInfo->pointStayIdleAnim.Anim();
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, idle.empty() ? "Default" : idle);
}

// The first call of a leg halts the actor and starts the clock, later ones only compare, and
// StartMove clears it for the next leg.
bool MoveByRouteBase::HasStayed(float seconds) {
    if (!stayStart) {
        stayStart = Time::Now();
        AiCtrl->MoveCtrl->PauseMove();
        PlayIdleAnim();
    }
    return Time::Now() - *stayStart > seconds;
}

// With the defaults, three shots come over 0.2 seconds apart; the count is then 3, and the fourth
// waits over 1 second from the third. The caller must follow each shot with CountShot, or the next
// call finds one due again.
bool FireBursts::IsShotDue() {
    if (count < FixedFireCount) return Time::Now() - LastFixedFireTime > FixedFireInterval;
    if (Time::Now() - lastShotTime <= shotDelay) return false;
    count = 0;
    return true;
}

void FireBursts::CountShot() {
    ++count;
    LastFixedFireTime = Time::Now();
    if (count == FixedFireCount) lastShotTime = Time::Now();
}

Ref<AIWeapon> WeaponOf(const Ref<AIBase>& actor) { return actor ? actor->Weapon() : nullptr; }

// The actor must exist, though WeaponOf accepts none. A pose named in the record suits any weapon;
// under "Default", a weapon without a case keeps the current clip.
void TakeAimingPose(const Ref<AIBase>& actor, bool withBow) {
    const Ref<AIWeapon> weapon = WeaponOf(actor);
    std::string pose = actor->AiInfo->aimingAnim.Anim();
    if (!weapon || pose == "None") return;
    if (pose == "Default") {
        switch (weapon->Type) {
            case AIWeaponType::AK47:
            case AIWeaponType::SniperGun01: pose = "Shot_Assault_Aim"; break;
            case AIWeaponType::Pistol: pose = "Shot_Pistol_Aim"; break;
            case AIWeaponType::Bow:
                if (!withBow) return;
                pose = "Lin_attack_idle";
                break;
            default: return;
        }
    }
    actor->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, pose);
}

// A clip named in the record wins even for an unarmed actor, since the weapon is looked up only
// for "Default".
std::string ShotClip(const Ref<AIBase>& actor) {
    const std::string clip = actor->AiInfo->attackAnim.Anim();
    if (clip != "Default") return clip;
    const Ref<AIWeapon> weapon = WeaponOf(actor);
    if (!weapon) return {};
    switch (weapon->Type) {
        case AIWeaponType::AK47:
        case AIWeaponType::SniperGun01: return "Shot_Assault_Shooting";
        case AIWeaponType::Pistol: return "Shot_Pistol_Shooting";
        case AIWeaponType::PoliceBat: return "Strike_PoliceBat";
        case AIWeaponType::RPG: return "Warker_Man_attack";
        case AIWeaponType::JiaTeLin: return "Npc_jiatelin_attack";
        default: return {};
    }
}

// The angle is tested before the step, so 20 degrees off, with steps of 10 and an epsilon of 1,
// gives Running twice and then Success. An epsilon of 0 would never succeed.
TaskStatus TurnTowards(Entity& body, Quat goal, float maxDegrees, float epsilon) {
    if (Angle(body.Rotation(), goal) < epsilon) return TaskStatus::Success;
    body.SetRotation(RotateTowards(body.Rotation(), goal, maxDegrees));
    return TaskStatus::Running;
}

void MarkFirstAttacker(const Ref<AIBase>& attacker, const Ref<IBiology>& target) {
    const Ref<Role> player = target.As<Role>();
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (!player || !actors || !player->ContainBuff(BuffID::FalconProtection)) return;
    // A living mark keeps its place; a dead one makes way for the next attacker.
    if (actors->FirstAttackAI && !actors->FirstAttackAI->isDead) return;
    if (attacker->AiInfo->isBoss || !Battlefield::Running().Rules().falconMarksFirstAttacker) return;
    actors->FirstAttackAI = attacker;
    Events::Event_FalconProtection.Dispatch();
}

void GoToAttackPoint(AiController& ctrl, const AIBase& actor, const Ref<AIPointInfo>& point, TargetPointType kind) {
    ctrl.FightingCtrl->nextAP = ctrl.FightingCtrl->currentAP = point;
    BTGlobalDataController& shared = ctrl.BehavCtrl->BTGlobalData;
    shared.TargetPosition = point ? point->pos : actor.view()->Position();
    shared.TargetPT = kind;
}

Quat FacingOf(const Entity& body, Vec3 point) {
    const Vec3 offset = point - body.Position();
    // Height is dropped to keep the body upright: an offset of (3, 5, 4) looks along (3, 0, 4). A
    // point straight above or below leaves no direction, so the present rotation stays.
    return offset.x == 0 && offset.z == 0 ? body.Rotation() : LookRotation(Vec3(offset.x, 0, offset.z));
}

}  // namespace game::tasks
