/*
 * Seats the crew of a vehicle, carries the player along with it and brings it to a halt when its
 * driver dies. Once the view is loaded, a routine goes through the crew record, in which an
 * entry's position is its seat number and the first is the driver's. Seated riders report being
 * hurt or killed to virtual handlers, through which a derived vehicle reacts in its own way. The
 * player is not attached to his seat: a component copies its position to him every frame. The
 * armed variant adds a weapon once there is a view to hang it on.
 */
#include "game/ai/actor/kinds/Vehicles.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game {
namespace {

constexpr int kDriverSeat = 0;
constexpr int kFrontSeat = 1;
// The player's seat is fixed, wherever his entry stands in the crew record.
constexpr int kPlayerSeat = 3;
/// The damage that a wrecked vehicle does to the player riding in it.
constexpr float kRiderDamage = 100;

}  // namespace

void PlayerHolders::StartSynchronization(const Ref<Entity>& seat, const Ref<Role>& rider) {
    if (!seat || !rider) return;
    point = seat;
    role = rider;
    player = rider->entity;
    // The heading at boarding, against which the later turns of the vehicle are measured.
    StartQuat = seat->Rotation();
    isHolde = true;
}

void PlayerHolders::LateUpdate() {
    if (!isHolde || !point || !player) return;
    player->SetPosition(point->Position());
    // A player who moves of his own accord keeps his aim whatever the vehicle does.
    if (!role || role->ContainBuff(BuffID::PlayerMove)) return;
    if (const Ref<BattlePlayerCtrl> aim = BattleCtrl<BattlePlayerCtrl>()) {
        // The turn since boarding: a seat that started at 30 degrees about y and now stands at 75
        // gives 45.
        aim->vehicleRotation = point->Rotation() * Inverse(StartQuat);
        aim->RotateRole(Vec3(0));
    }
}

void VehicleBase::Construct() {
    AIBase::Construct();
    // Not before the view exists: a waiting routine would keep alive a vehicle whose model is missing.
    if (AiInfo->isVehicle) OnLoadViewComplete += {this, [this] { seating = StartRoutine(SeatCrew()); }};
}

Routine VehicleBase::SeatCrew() {
    // The crew may be spawned after the vehicle.
    co_await NextFrame();
    // A crew member who cannot be seated leaves his seat empty; the others keep their numbers.
    for (int seat = 0; seat < AiInfo->unLoadNPCItems.Count(); ++seat) {
        const UnLoadNPCItem& entry = AiInfo->unLoadNPCItems[seat];
        if (entry.uid == UnLoadNPCItem::kPlayer) {
            // Entries after the player's wait here until his role exists.
            co_await SeatPlayer();
            continue;
        }
        const Ref<AIBase> rider = Battlefield::ActorWithUID(entry.uid);
        if (!rider || !GetNpcPoint(seat)) {
            Log::Warning("Vehicle {} cannot seat character {}", AiInfo->UID, entry.uid);
            continue;
        }
        // Seating uses the rider's movement controller, which may not exist yet when he has just
        // been spawned.
        co_await Until([rider] { return rider->HasCtrls(); });
        rider->AiInfo->btAfterUnload = entry.btAfterUnload;
        rider->AiInfo->unloadPoint = entry.unloadPoint;
        rider->AiInfo->isInVehicle = true;
        rider->isPassenger = seat != kDriverSeat;
        seat == kDriverSeat ? SeatDriver(rider) : SeatPassenger(rider, seat);
    }
    // The vehicle's own death goes the same way as its driver's.
    OnDie += {this, &VehicleBase::OnDriverDie};
}

Routine VehicleBase::SeatPlayer() {
    co_await Until([] { return static_cast<bool>(Battlefield::PlayerRole()); });
    // If the vehicle has no such seat, the component is added but never starts to follow.
    view()->AddComponent<PlayerHolders>()->StartSynchronization(GetNpcPoint(kPlayerSeat), Battlefield::PlayerRole());
}

bool VehicleBase::CarriesPlayer() const {
    // Looks at the first entry alone: a player listed further down does not count.
    return !AiInfo->unLoadNPCItems.IsEmpty() && AiInfo->unLoadNPCItems.First().uid == UnLoadNPCItem::kPlayer;
}

// The answer tells whether the vehicle carries the player, even when his role is missing and
// nobody was hurt.
bool VehicleBase::HurtRidingPlayer() {
    if (!CarriesPlayer()) return false;
    if (const Ref<Role> player = Battlefield::PlayerRole()) player->ChangeHp(kRiderDamage);
    return true;
}

void VehicleBase::KillRider(const Ref<AIBase>& rider) {
    if (!rider || rider->isDead) return;
    // Moved up beside the vehicle before he dies, so that his body no longer hangs on it.
    if (rider->aiView && aiView) rider->view()->SetParent(view()->Parent());
    rider->BeDead();
}

// Null for a vehicle without a VehicleTransform view as well, so callers need a single test.
Ref<Entity> VehicleBase::GetNpcPoint(int index) const {
    const Ref<VehicleTransform> body = aiView.As<VehicleTransform>();
    return body ? body->GetNpcPoint(index) : nullptr;
}

void VehicleBase::SeatDriver(const Ref<AIBase>& npc) {
    driver = npc;
    // A biker is the only driver who ever walks again.
    if (npc->IsKind(AISubType::MotoDriver)) {
        npc->AiCtrl->MoveCtrl->DisableNavMesh();
    } else {
        npc->AiCtrl->MoveCtrl->RemoveNavMesh();
    }
    npc->aiView->SetParent(GetNpcPoint(kDriverSeat));
    npc->isDriver = true;
    // The driver gets a link back to the vehicle; a passenger gets none.
    npc->vehicle = this;
    npc->AiInfo->isDriverGod = AiInfo->isDriverGod;
    // The handlers are virtual, so a motorbike's own versions are called although the base's are
    // named here.
    npc->OnDie += {this, &VehicleBase::OnDriverDie};
    npc->OnHurt += {this, &VehicleBase::OnDriverHurt};
}

void VehicleBase::SeatPassenger(const Ref<AIBase>& npc, int seat) {
    npc->AiCtrl->MoveCtrl->DisableNavMesh();
    npc->aiView->SetParent(GetNpcPoint(seat));
    beLoadedNpc.Add(npc);
    npc->AiInfo->isPassengerGod = AiInfo->isPassengerGod;
    npc->OnDie += {this, &VehicleBase::OnNPCDie};
    npc->OnHurt += {this, &VehicleBase::OnNPCHurt};
}

void VehicleBase::LoadNPC(const Ref<AIBase>& npc) {
    // The first rider loaded into an empty vehicle takes seat 0 and drives; with a driver present
    // the seat is 1.
    if (!npc || !npc->CanAct() || !GetNpcPoint(driver ? kFrontSeat : kDriverSeat)) return;
    npc->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::VehicleIdle);
    driver ? SeatPassenger(npc, kFrontSeat) : SeatDriver(npc);
}

void VehicleBase::UnloadNpc() {
    for (const Weak<AIBase>& passenger : beLoadedNpc.Snapshot()) {
        // The driver stays aboard, and the dead or disabled are left where they are.
        if (!passenger || passenger == driver || !passenger->CanAct()) continue;
        passenger->AiCtrl->MoveCtrl->EnableNavMesh();
        passenger->UnLoadSelf();
    }
}

void VehicleBase::OnDriverDie(Vec3) {
    if (HasCtrls()) AiCtrl->BehavCtrl->StopBehavior();
    Stop();
    AudioController::Instance().Stop(AudioType::CAR);
    if (IsKind(AISubType::Helicopter) && aiView) aiView->DropCrash();
}

void VehicleBase::FreezeOnLastArrow() {
    AIBase::FreezeOnLastArrow();
    Stop();
}

void VehicleBase::Dispose() {
    AIBase::Dispose();
    // The routine may still be waiting for a rider's controllers or for the player, who might
    // never come.
    seating.Stop();
}

void VehicleAttacker::Construct() {
    VehicleBase::Construct();
    // The weapon hangs on a point of the view, so it is requested after the view exists.
    OnLoadViewComplete += {this, &VehicleAttacker::LoadWeapon};
}

void VehicleAttacker::LoadWeapon() { RequestWeapon(*AiInfo, {this, &VehicleAttacker::OnLoadWeaponComplete}); }

void VehicleAttacker::OnLoadWeaponComplete(const Ref<AIWeapon>& model) {
    // The view may be gone by the time the model arrives, and then no weapon is made.
    if (!model || !aiView) return;
    SetEnemyWeapon(Instantiate(model, aiView->WeaponPoint));
    Util::SetPosZero(EnemyWeapon->entity);
}

}  // namespace game
