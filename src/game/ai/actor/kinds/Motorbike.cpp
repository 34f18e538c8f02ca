/*
 * Runs the crew of a motorbike: riders climb on and off with clips matched between bike and man,
 * and the bike reacts when one of them is hurt or killed. A boarding rider becomes the driver if
 * there is none, otherwise a passenger, and his hurt and death events then lead back to the bike.
 * Those handlers stop it and start the routines that put the riders on foot and into a fighting
 * tree. The driver is forgotten as soon as he starts to get off, and the handlers rely on this to
 * tell whether the bike still has one.
 */
#include "game/ai/actor/kinds/Motorbike.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"

namespace game {
namespace {

constexpr int kDriverSeat = 0;
constexpr int kPassengerSeat = 1;
// Blend time for the bike's clips and the seated pose; the riders' mounting, dismounting and
// standing clips start with 0 instead.
constexpr float kBlend = 0.1f;

/// The clips of one way on or off, on the bike and on the rider.
struct Move {
    const char* bike;
    const char* rider;
};
constexpr Move kDriverOn{"qishangmotuo_motuo", "qishangmotuo_ren"};
constexpr Move kPassengerOn{"zuoshangmotuo_motuo", "zuoshangmotuo_ren"};
constexpr Move kDriverOff{"qixiamotuo_motuo", "qixiamotuo_ren"};
constexpr Move kPassengerOff{"zuoxiamotuo_motuo", "zuoxiamotuo_ren"};
constexpr const char* kDriverSeated = "daiji_qimotuo";
constexpr const char* kPassengerSeated = "daiji_zuomotuo";
constexpr const char* kStanding = "Idle_Man03";

/// Where a rider steps off, from his seat: to the side, and a passenger further back.
constexpr Vec3 kDriverStepOff{-0.7181f, 0, 0.0055f};
// Measured in the seat's own space. The side step is the driver's, and z differs by 0.0055 +
// 0.6936 = 0.6991.
constexpr Vec3 kPassengerStepOff{-0.7181f, 0, -0.6936f};
constexpr float kStepOffTurn = 90;

// Without controllers the length is 0, so a caller that waits for it has no clip to wait for.
float PlayOnRider(const Ref<AIBase>& rider, AIAnimType type, const std::string& clip, float blend) {
    return rider->HasCtrls() ? rider->AiCtrl->AnimCtrl->PlayAnim(type, clip, false, blend) : 0;
}

}  // namespace

REGISTER_AI(IndiaMoto);
REGISTER_AI(MotoDriver);

// Getting on

void IndiaMoto::LoadNPC(const Ref<AIBase>& npc) {
    // `loaded` stays set after the routine ends, so a later request is refused even when nothing
    // is running.
    if (loadRoutine.IsRunning() || loaded || !npc) return;
    loaded = true;
    loadRoutine = StartRoutine(Load(npc));
}

Routine IndiaMoto::Load(Ref<AIBase> npc) {
    if (!npc->HasCtrls() || !aiView) co_return;
    // Decided once and kept: the branch below sets `driver`, so asking again after the wait would
    // take the driver himself for a passenger.
    const bool asPassenger = static_cast<bool>(driver);
    const Ref<Entity> seat = GetNpcPoint(asPassenger ? kPassengerSeat : kDriverSeat);
    if (!seat) {
        Log::Warning("Motorbike {} has no seat for character {}", AiInfo->UID, npc->AiInfo->UID);
        co_return;
    }
    const Move& on = asPassenger ? kPassengerOn : kDriverOn;
    // The bike's clip sets the time for both; the length of the rider's own clip is not used.
    const float length = PlayOnBike(on.bike);
    npc->AiCtrl->BehavCtrl->PauseBehavior();
    PlayOnRider(npc, AIAnimType::Special, on.rider, 0);
    // Navigation is switched off before he is hung on the seat, so that it does not steer a body
    // which the bike carries.
    npc->AiCtrl->MoveCtrl->DisableNavMesh();
    npc->aiView->SetParent(seat);
    if (asPassenger) {
        beLoadedNpc.Add(npc);
        npc->isPassenger = true;
        npc->AiInfo->isPassengerGod = AiInfo->isPassengerGod;
        npc->OnDie += {this, &IndiaMoto::OnNPCDie};
        npc->OnHurt += {this, &IndiaMoto::OnNPCHurt};
    } else {
        driver = npc;
        npc->isDriver = true;
        npc->vehicle = this;
        npc->AiInfo->isDriverGod = AiInfo->isDriverGod;
        npc->OnDie += {this, &IndiaMoto::OnDriverDie};
        npc->OnHurt += {this, &IndiaMoto::OnDriverHurt};
    }
    npc->AiInfo->isInVehicle = true;
    co_await Seconds(length);
    // A rider killed while climbing on gets neither the seated pose nor the biker's tree.
    if (!npc->CanAct()) co_return;
    PlayOnRider(npc, AIAnimType::Idle, asPassenger ? kPassengerSeated : kDriverSeated, kBlend);
    npc->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Biker);
    // Repeated after the change of tree, so that navigation is off whatever the change did to it.
    npc->AiCtrl->MoveCtrl->DisableNavMesh();
}

// Getting off

void IndiaMoto::UnloadNpc(BehaviorName behaviorName) {
    if (unloadNPCRoutine.IsRunning() || beLoadedNpc.IsEmpty()) return;
    unloadNPCRoutine = StartRoutine(Unload(behaviorName));
}

Routine IndiaMoto::Unload(BehaviorName behaviorName) {
    // The list is walked as it stands: a later request may start while this one works through it, and finds those
    // already off no longer seated.
    for (const Weak<AIBase>& entry : beLoadedNpc.Snapshot()) {
        const Ref<AIBase> rider = entry.Lock();
        // Passes over the driver, the dead and those already off, none of whom needs the
        // dismounting clip.
        if (rider && rider != driver && !rider->isDead && rider->isPassenger) {
            const float length = PlayOnRider(rider, AIAnimType::Special, kPassengerOff.rider, 0);
            PlayOnBike(kPassengerOff.bike);
            // Cleared before the wait: an overlapping request then skips him, and he no longer
            // counts as seated if the driver dies meanwhile.
            rider->isPassenger = false;
            co_await Seconds(length);
            // He steps off even if he was killed during the clip; SetOff then leaves him without a
            // new tree.
            rider->UnLoadSelf();
            SetOff(rider, behaviorName);
        }
        unloadNPCRoutine = {};
        co_await NextFrame();
    }
    unloadNPCRoutine = {};
    co_await NextFrame();
}

void IndiaMoto::UnloadDriver(BehaviorName behaviorName) {
    if (driverUnloaded || !HasLivingDriver()) return;
    driverUnloaded = true;
    unloadDriverRoutine = StartRoutine(UnloadDriverCor(behaviorName));
}

Routine IndiaMoto::UnloadDriverCor(BehaviorName behaviorName) {
    const Ref<AIBase> rider = driver.Lock();
    // He starts from the bike's own position, and the step to the side is added to it when the
    // clip is over.
    if (rider->aiView && aiView) rider->view()->SetPosition(view()->Position());
    const float length = PlayOnRider(rider, AIAnimType::Special, kDriverOff.rider, 0);
    PlayOnBike(kDriverOff.bike);
    // From here on the bike has no driver: further hits on him are ignored by its handlers, and
    // his death no longer makes it fall. The local reference serves the rest of the routine.
    driver = nullptr;
    co_await Seconds(length);
    rider->UnLoadSelf();
    if (rider->isDead) co_return;
    SetOff(rider, behaviorName);
}

void IndiaMoto::SetOff(const Ref<AIBase>& rider, BehaviorName behaviorName) {
    if (!rider->CanAct()) return;
    // Navigation comes back before the new tree starts, since that tree may want to move him at
    // once.
    rider->AiCtrl->MoveCtrl->EnableNavMesh();
    PlayOnRider(rider, AIAnimType::Idle, kStanding, 0);
    rider->AiCtrl->BehavCtrl->SwitchBT(behaviorName == BehaviorName::None ? rider->AiInfo->btAfterUnload
                                                                          : behaviorName);
}

void MotoDriver::UnLoadSelf() {
    if (!aiView) return;
    const Ref<Entity> body = view();
    // The step is in the seat's space, so it has to come before the change of parent. A driver at
    // local (0, 0, 0) goes to (-0.7181, 0, 0.0055), and the new parent then keeps that world pose.
    body->SetLocalPosition(body->LocalPosition() + (isDriver ? kDriverStepOff : kPassengerStepOff));
    body->SetEuler(body->Euler() + Vec3(0, kStepOffTurn, 0));
    if (const Ref<Entity> root = Battlefield::ActorRoot()) body->SetParent(root, Keep::WorldPose);
    GameDebug::Log("Rider {} gets off into {}", AiInfo->UID, ToString(AiInfo->btAfterUnload));
    AiInfo->isInVehicle = AiInfo->isDriverGod = AiInfo->isPassengerGod = false;
    isPassenger = false;
}

// Riders under fire

bool IndiaMoto::HasSeatedPassengers() const {
    return beLoadedNpc.Any([](const Weak<AIBase>& rider) { return rider && !rider->isDead && rider->isPassenger; });
}

void IndiaMoto::StopBike() {
    if (HasCtrls()) AiCtrl->MoveCtrl->StopMove();
}

void IndiaMoto::WarnPassengers() {
    for (const Weak<AIBase>& rider : beLoadedNpc.Snapshot()) {
        if (rider && !rider->isDead) rider->ChangeStation(AIState::Warning);
    }
}

void IndiaMoto::OnDriverHurt() {
    if (!HasLivingDriver()) return;
    StopBike();
    UnloadNpc(BehaviorName::Model_Attacker_Attack);
    // Taken before UnloadDriver, whose routine clears `driver`.
    const Ref<AIBase> rider = driver.Lock();
    rider->ChangeStation(AIState::Warning);
    Events::Event_AI_Fight.Dispatch(rider);
    UnloadDriver(BehaviorName::Model_Attacker_Attack);
    WarnPassengers();
}

void IndiaMoto::OnNPCHurt() {
    StopBike();
    // The bike stops in either case, but the alarm and the dismounting need a living driver.
    if (!HasLivingDriver()) return;
    WarnPassengers();
    Events::Event_AI_Fight.Dispatch(driver.Lock());
    UnloadDriver(BehaviorName::Model_Attacker_Attack);
    UnloadNpc(BehaviorName::Model_Attacker_Attack);
}

void IndiaMoto::OnNPCDie(Vec3) {
    StopBike();
    if (HasLivingDriver()) UnloadDriver(BehaviorName::Model_Attacker_Attack);
}

void IndiaMoto::OnDriverDie(Vec3) {
    if (!driver) return;
    // With a living passenger still seated the bike does not fall: it stops and lets him off. The
    // fall below needs a call that finds nobody seated.
    if (HasSeatedPassengers()) {
        StopBike();
        UnloadNpc(BehaviorName::Model_Attacker_Attack);
        return;
    }
    // It runs again when the bike's own death follows its rider's, and when its fall runs the death hooks.
    if (std::exchange(hasFallen, true)) return;
    if (HasCtrls()) {
        AiCtrl->BehavCtrl->RemoveBehavior();
        AiCtrl->MoveCtrl->DisableNavMesh();
        ChangeStation(AIState::Die);
        AiCtrl->OnDie();
    }
    PlayDieAnim();
}

void IndiaMoto::PlayDieAnim() {
    if (HasCtrls() && AiCtrl->AnimCtrl->animator)
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "motuo_daoxia", false, kBlend);
}

void IndiaMoto::OnBeforeDie() {
    VehicleBase::OnBeforeDie();
    // Killing the riders raises their death events, which lead back through OnDriverDie to the
    // bike's own death hooks. The flag is set before the first of them dies, so the crew is gone
    // through once.
    if (std::exchange(killingCrew, true)) return;
    // A driver who has started to get off is no longer held here and outlives the bike.
    if (const Ref<AIBase> rider = driver.Lock(); rider && !rider->isDead) rider->BeDead();
    for (const Weak<AIBase>& passenger : beLoadedNpc.Snapshot()) {
        if (passenger && !passenger->isDead) passenger->BeDead();
    }
}

void IndiaMoto::Dispose() {
    VehicleBase::Dispose();
    // These routines use the bike again after their waits, so they must not outlast it.
    unloadNPCRoutine.Stop();
    unloadDriverRoutine.Stop();
    loadRoutine.Stop();
}

float IndiaMoto::PlayOnBike(const std::string& clip) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, clip, false, kBlend) : 0;
}

}  // namespace game
