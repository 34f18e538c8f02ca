/*
 * Wrecks vehicles and settles what becomes of their crews. A car's destruction and its driver's
 * death can set each other off, so flags such as wrecked, destroying and isPlayAudio keep steps
 * from running twice. Cars that burn go through Burn, which throws the wreck and empties the
 * seats; the rest of the crew is then killed unless the player was riding and took the damage. A
 * boat follows a single tween along its route, and the engine is switched off when that completes
 * or is killed. The drone stops its flight, explodes and is hidden.
 */
#include "game/ai/actor/kinds/Cars.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/props/Explosives.h"
#include "game/player/Role.h"

namespace game {
namespace {

/// The child of a burning car's view that shows its fire.
constexpr std::string_view kFire = "Chapter13_pickup01_rafire";
constexpr float kSinkDepth = 20;
constexpr float kSinkSeconds = 4;

void ShowFire(const Ref<AITransform>& view) {
    if (!view) return;
    if (const Ref<Entity> fire = view->entity->FindDescendant(kFire)) fire->SetActive(true);
}

}  // namespace

REGISTER_AI(Car);
REGISTER_AI(DestructibleCar);
REGISTER_AI(DriverlessCar);
REGISTER_AI(MilitaryTruck);
REGISTER_AI(Boat);
REGISTER_AI(Helicopter);
REGISTER_AI(AIHelicopter);
REGISTER_AI(UAV);
REGISTER_AI(Hijackee);
REGISTER_AI(PassengerAttacker);

// Car

void Car::OnDriverHurt() {
    if (HasCtrls()) AiCtrl->MoveCtrl->AddSpeed(2);
}

void Car::OnDriverDie(Vec3 velocity) {
    VehicleBase::OnDriverDie(velocity);
    if (!HasCtrls()) return;
    // Behaviour and navigation let go of the car before PlayDieAnim hands it to physics; otherwise
    // they could go on steering the wreck.
    AiCtrl->BehavCtrl->RemoveBehavior();
    AiCtrl->MoveCtrl->RemoveNavMesh();
    ChangeStation(AIState::Die);
    AiCtrl->OnDie();
    PlayDieAnim();
}

void Car::OnBeforeDie() {
    VehicleBase::OnBeforeDie();
    SoundBlast();
}

// The flag is set even when isDead keeps this call silent, so later calls stay silent too.
void Car::SoundBlast() {
    // A car that dies itself has had its blast from the death step; the driver's death runs this again.
    if (std::exchange(isPlayAudio, true) || isDead) return;
    AudioController::Instance().PlayOneShot(AudioName::blast);
}

void Car::PlayDieAnim() {
    // wrecked is tested last, so a call that comes before the controllers, view or animator exist
    // does not use up the one throw. Once set, it also prevents a second throw when HideSeats
    // kills the driver and his death comes back through OnDriverDie.
    if (!HasCtrls() || !aiView || !AiCtrl->AnimCtrl->animator || std::exchange(wrecked, true)) return;
    AiCtrl->AnimCtrl->DisableAnimCtrl();
    if (const Ref<Collider> shell = view()->Get<Collider>()) shell->SetEnabled(true);
    HideSeats();
    if (const Ref<Rigidbody> body = view()->Get<Rigidbody>()) {
        body->useGravity = true;
        // A kinematic body ignores forces, so this comes before the push. In Acceleration mode the
        // mass plays no part in how far the wreck flies.
        body->SetKinematic(false);
        body->mass = 1;
        body->AddRelativeForce({-45, 45, 0}, ForceMode::Acceleration);
        body->AddRelativeTorque({0, 0, 300}, ForceMode::Acceleration);
    }
}

void Car::HideSeats() {
    for (const int seat : {1, 0}) {
        const Ref<Entity> point = GetNpcPoint(seat);
        if (!point) continue;
        // Whoever sits there goes down with the wreck: hidden and alive, he could never be shot.
        for (const Ref<AITransform>& rider : point->GetAllInChildren<AITransform>()) {
            if (const Ref<AIBase> man = rider->parent.Lock(); man && man != this && !man->isDead) man->BeDead();
        }
        point->SetActive(false);
    }
}

bool Car::Burn() {
    Car::PlayDieAnim();
    ShowFire(aiView);
    // PlayDieAnim returns early for a car already thrown or without an animator, so the seats are
    // emptied here as well.
    HideSeats();
    return HurtRidingPlayer();
}

// DestructibleCar

void DestructibleCar::OnBeforeDie() {
    VehicleBase::OnBeforeDie();
    // It runs again through the driver's death, which it sets off itself.
    if (std::exchange(destroying, true)) return;
    // SoundBlast would be silent for a dead car, so the sound is played directly; the shared flag
    // still keeps it to one.
    if (!std::exchange(isPlayAudio, true)) AudioController::Instance().PlayOneShot(AudioName::blast);
    if (Burn()) return;
    if (const Ref<AIBase> man = driver.Lock()) {
        // His weapon is hidden before KillRider, because a human attacker's death calls
        // ThrowWeapon.
        if (const Ref<IAttacker> armed = man.As<IAttacker>(); armed && armed->EnemyWeapon)
            armed->EnemyWeapon->entity->SetActive(false);
        KillRider(man);
    }
    if (aiView) {
        tw = view()
                 ->TweenLocalPosition(Axis::Y, view()->Position().y - kSinkDepth, kSinkSeconds)
                 .OnComplete({this, [this] { Destroy(); }});
    }
    // A snapshot is walked because a rider's death may change beLoadedNpc.
    for (const Weak<AIBase>& passenger : beLoadedNpc.Snapshot()) KillRider(passenger.Lock());
}

void DestructibleCar::Destroy() {
    if (destroyed) return;
    Car::Destroy();
    // Stops the sinking if the car is removed early, so that its completion does not call back
    // into a removed car.
    tw.Kill();
}

// DriverlessCar

void DriverlessCar::OnBeforeDie() {
    VehicleBase::OnBeforeDie();
    AudioController::Instance().PlayOneShot(AudioName::blast);
    if (std::exchange(burnt, true)) return;
    if (Burn()) return;
    // Burn has already killed whoever sat under seats 1 and 0; this reaches crew linked to the car
    // but placed elsewhere.
    KillRider(driver.Lock());
    for (const Weak<AIBase>& passenger : beLoadedNpc.Snapshot()) KillRider(passenger.Lock());
}

// MilitaryTruck

void MilitaryTruck::Construct() {
    Car::Construct();
    OnDie += {this, &MilitaryTruck::OnCarExplode};
}

void MilitaryTruck::OnCarExplode(Vec3) {
    constexpr Vec3 kBelow{0, -8, 0};
    constexpr float kSize = 8;
    const Ref<MilitaryTruckTransform> truck = aiView.As<MilitaryTruckTransform>();
    // A view of another type gets neither the swap nor the explosion.
    if (!truck) return;
    if (truck->normalTruck) truck->normalTruck->SetActive(false);
    if (truck->destroyedTruck) truck->destroyedTruck->SetActive(true);
    Battlefield::PlayEffect(EffectName::Explosion002, truck->entity->Position() + kBelow, Vec3(0), kSize);
}

// Boat

void Boat::OnViewObjectLoaded(const Ref<AITransform>& model) {
    VehicleBase::OnViewObjectLoaded(model);
    wayPoints.Clear();
    for (const Ref<AIPointInfo>& point : AiInfo->patrolPoints) wayPoints.Add(point->pos);
    if (wayPoints.Count() < 2) ShowWake(false);
    dis = 0;
    // The modulo joins the last point to the first: points at 0, 3 and 7 on a straight line give 3
    // + 4 + 7 = 14. At a walkSpeed of 2, UnFreeze then asks for a run of 7 seconds.
    for (int i = 0; i < wayPoints.Count(); ++i) dis += Distance(wayPoints[i], wayPoints[(i + 1) % wayPoints.Count()]);
}

void Boat::UnFreeze() {
    VehicleBase::UnFreeze();
    // A boat already under way is not started again, and walkSpeed must be above 0 because the run
    // time is divided by it.
    if (tween || wayPoints.Count() < 2 || !aiView || AiInfo->walkSpeed <= 0 || !hasCtrl || isDead) return;
    SetEngine(true);
    ShowWake(true);
    tween = view()
                ->TweenAlong(wayPoints, dis / AiInfo->walkSpeed, {.smooth = true, .faceForward = true})
                .SetEase(Ease::Linear)
                .OnComplete({this,
                             [this] {
                                 SetEngine(false);
                                 ShowWake(false);
                             }})
                .OnKill({this, [this] { SetEngine(false); }});
}

void Boat::SetEngine(bool on) {
    if (!audioCtrl && aiView) audioCtrl = view()->GetInChildren<AudioSource>();
    if (audioCtrl) audioCtrl->SetEnabled(on);
}

void Boat::ShowWake(bool show) { ShowMark(0, show); }

void Boat::GetOutOfControl() {
    if (isDead || !hasCtrl) return;
    // Killing the tween also switches the engine off through its OnKill. Once hasCtrl is false,
    // UnFreeze will not start the boat again.
    tween.Kill();
    hasCtrl = false;
    ShowWake(false);
}

void Boat::OnDriverDie(Vec3) {
    tween.Kill();
    GetOutOfControl();
}

void Boat::OnNPCDie(Vec3) {
    const bool crewLost =
        beLoadedNpc.All([](const Weak<AIBase>& passenger) { return !passenger || passenger->isDead; });
    const Ref<AIBase> man = driver.Lock();
    // With all passengers dead and the driver alive, the boat stops for good and he turns to
    // fighting as a passenger.
    if (!crewLost || !man || man->isDead) return;
    if (man->HasCtrls()) man->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Passenger_Attack);
    GetOutOfControl();
}

void Boat::PriceByPart(Hit& hit) {
    // A price settled beforehand is kept; any other hit is worth nothing.
    if (!hit.settled) hit.damage = 0;
}

void Boat::GuardAgainst(Hit& hit) {
    // Arrows and everything else glance off: only an exploding prop gets through.
    if (!hit.attackObject.Is<ExplosiveObject>()) hit.Stop();
}

float Boat::PlayDieAnim(HitMaterial) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "chuan_baozha", false, 0.1f) : 0;
}

void Boat::OnBeforeDie() {
    VehicleBase::OnBeforeDie();
    tween.Kill();
    if (std::exchange(sunk, true)) return;
    if (aiView && aiView->backAnimator) aiView->backAnimator->SetEnabled(true);
    PlayDieAnim(HitMaterial::None);
    if (HurtRidingPlayer()) return;
    for (const Weak<AIBase>& passenger : beLoadedNpc.Snapshot()) KillRider(passenger.Lock());
    KillRider(driver.Lock());
    ShowWake(false);
}

void Boat::Dispose() {
    VehicleBase::Dispose();
    tween.Kill();
}

// Helicopters

void AIHelicopter::LoadView() {
    AudioController::Instance().Play(AudioName::zhishengjiluoxuanjiang, AudioType::Helicopter, true);
    VehicleBase::LoadView();
}

void AIHelicopter::Dispose() {
    // This class stops the rotor nowhere else, so it is heard on after a death until the actor is
    // disposed of.
    AudioController::Instance().Stop(AudioType::Helicopter);
    VehicleBase::Dispose();
}

// UAV

Ref<FightingController> UAV::CreateFightingController() { return New<FightingController>(this); }

void UAV::Construct() {
    VehicleAttacker::Construct();
    OnDie += {this, &UAV::DropSelf};
}

void UAV::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    VehicleAttacker::BeDead(hitPartcal, attacker, velocity);
    Events::Event_MechanicBeHited.Dispatch();
}

void UAV::DropSelf(Vec3) {
    if (moveTweener) {
        moveTweener.Kill();
        moveTweener = {};
    }
    // The flight above is stopped even when there is no view to blow up.
    if (!aiView) return;
    Battlefield::PlayEffect(EffectName::Explosion002, view()->Position(), Vec3(0));
    view()->SetActive(false);
}

}  // namespace game
