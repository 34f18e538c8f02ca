/*
 * Holds what the weapons share: loading the parts, moving arrows from the store to the target, and
 * the end of a reload. `TakeArrows` fills `currentArrow` from the store, and `Launch` empties a
 * slot and enters the arrow in the battle's list, from which `RestartGame` brings it home.
 * `SetTarget` predicts and announces a kill before the shot, and `LooseShot` may then fly the kill
 * shot's own arrow instead. `LoadRolePart` makes the store, so nothing may be taken or reloaded
 * before `LoadWeaponPart` has run.
 */
#include "game/player/weapons/Weapon.h"

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/arrows/KillShot.h"
#include "game/player/arrows/LastArrow.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/WeaponConfig.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {
namespace {

constexpr float kPredictionRange = 100;

/// Plays its entity's particles at every shot.
class WeaponFireEffect : public Component {
    void Start() override { Events::Event_PlayerShot.Register({this, &WeaponFireEffect::OnFire}); }
    void OnFire() { entity->Get<ParticleSystem>()->Play(); }
};

}  // namespace

REGISTER_CLASS(WeaponFireEffect);

int Weapon::ArrowCountOnece() const { return Max(info->arrowCountOnce, 1); }

// Loading

void Weapon::Init(const Ref<IRole>& owner, const Ref<WeaponInfo>& weaponInfo) {
    info = weaponInfo;
    role = owner.As<Role>();
    entity->SetParent(role->weaponLeftPoint, Keep::LocalPose);
    animatorCtrl = New<PlayerAnimationCtrl>(this, role);
    // The slots start empty, so `LoadedArrow` gives null until `TakeArrows` has run.
    currentArrow.resize(static_cast<size_t>(ArrowCountOnece()));
    // The handlers are virtual, so a subclass only overrides them and need not register again.
    Events::Event_AddBuff.Register({this, &Weapon::OnPlayerAddBuff});
    Events::Event_RemoveBuff.Register({this, &Weapon::OnPlayerRemoveBuff});
}

void Weapon::LoadWeaponPart() {
    for (const WeaponPartName name : partPoints) LoadPart(name);
    // The bones that the weapon's clips move have only just arrived.
    animatorCtrl->WeaponCtrl->animator->Rebind();
    LoadRolePart();
    InitLasArrow();
}

bool Weapon::HasPart(WeaponPartName name) const { return GetWeaponConfig::Instance().IsLoadUIArt(info->name, name); }

void Weapon::LoadPart(WeaponPartName name) {
    if (HasPart(name)) AddPart(name, parts);
}

Ref<WeaponPartObj> Weapon::AddPart(WeaponPartName name, const Ref<Entity>& parent) {
    const Ref<WeaponPartInfo> record = info->partInfo.GetOr(name);
    // A part without a record or a loaded prefab is left out, and callers get null. Those that are
    // made go into `weaponPart`, which `ActiveWeapon` and `MoveQuiver` walk.
    if (!record || !record->prefab) return nullptr;
    const auto part = Instantiate(record->prefab, parent)->GetOrAdd<WeaponPartObj>();
    part->Init(record);
    part->entity->SetLayerRecursively(Layer::kPlayer);
    weaponPart.Add(part);
    return part;
}

void Weapon::InitLasArrow() {
    lastArrow = Instantiate(Assets::Load<ArrowBase_LastArrow>(LastArrowPath()), entity);
    lastArrow->entity->SetActive(false);
}

/// Arrows that have left the role's tree would outlive it.
void Weapon::OnDestroy() {
    if (ArrowContainer) ArrowContainer->RemoveAllArrow();
    if (lastArrow) lastArrow->entity->Destroy();
}

// Shooting

Vec3 Weapon::GetForward() const { return role->camera->forward; }

// Empty slots are dropped, so an index into the result is not a slot number: a, empty, b gives a,
// b.
List<Ref<ArrowBase>> Weapon::LoadedArrows() const {
    List<Ref<ArrowBase>> arrows;
    for (const Weak<ArrowBase>& slot : currentArrow) {
        if (slot) arrows.Add(slot);
    }
    return arrows;
}

// Looks at the first slot alone: with empty, b it gives null, although `LoadedArrows` still gives
// b.
Ref<ArrowBase> Weapon::LoadedArrow() const { return currentArrow.IsEmpty() ? nullptr : currentArrow.First().Lock(); }

void Weapon::TakeArrows(const Ref<Entity>& handPoint) {
    // Unshot arrows go back first, because the next line overwrites the slots that hold them.
    ArrowContainer->ReturnCurrentArrow();
    currentArrow = ArrowContainer->GetNewArrow(handPoint);
}

void Weapon::SetTarget(Vec3 dir, const Ref<ArrowBase>& arrow, LayerMask layers) {
    const RaycastHit hit = Physics::Raycast(role->shotPoint(), dir, kPredictionRange, layers);
    const Ref<HumanParticalBase> part = hit ? hit.entity->Get<HumanParticalBase>() : nullptr;
    const Ref<AIBase> enemy = part ? part->aiBase() : nullptr;
    // The order matters: `PreChangeHp` is asked only about a living enemy, and a false answer
    // means that no kill is announced.
    if (!enemy || enemy->isDead || !enemy->PreChangeHp(part->hitMaterial, arrow)) return;

    const auto kill = New<LastArrow>();
    kill->ai = enemy;
    kill->arrow = arrow;
    kill->dir = dir;
    kill->targetPoint = hit.entity;
    kill->targetPosition = hit.point;
    Events::Event_AI_PreHurt.Dispatch(kill);
}

// `arrow` must still sit in a slot of `currentArrow`, so the same arrow cannot be launched twice
// without being taken up again.
void Weapon::Launch(const Ref<ArrowBase>& arrow, Vec3 dir, float g) {
    // From here on the arrow is no longer the weapon's to put away.
    currentArrow[currentArrow.IndexOf(arrow)] = nullptr;
    arrow->Fire(role, role->shotPoint(), dir, info->arrowRealSpeed, g);
    PlayerBattle::arrowList().Add(arrow);
}

bool Weapon::LooseShot(const Ref<ArrowBase>& arrow, Vec3 dir, float g) {
    Events::Event_PlayerShot.Dispatch();
    if (const Ref<LastArrow> killShot = PlayerBattle::GetLastArrow()) {
        FireLastArrow(killShot);
        return false;
    }
    Events::Event_GVE_AfterArrowFire.Dispatch(role);
    Launch(arrow, dir, g);
    return true;
}

void Weapon::FireLastArrow(const Ref<LastArrow>& killShot) {
    // An earlier attempt has used its arrow up.
    if (!lastArrow || lastArrow->isLastFire) InitLasArrow();
    AudioController::Instance().PlayOneShot(AudioName::Battle_ArrowFly);
    lastArrow->Init(info->partInfo[WeaponPartName::Arrow], ArrowContainer, this);
    lastArrow->lastArrow = killShot;
    lastArrow->targetLastArrow = killShot->ai;
    // Must be read before `ReturnCurrentArrow` puts the replaced arrow away.
    if (const Ref<ArrowBase> replaced = LoadedArrow()) lastArrow->SetIsDouble(replaced->isDouble);
    ArrowContainer->ReturnCurrentArrow();

    const Vec3 from = role->shotPoint();
    // Aims from the shot point at the predicted hit, not along the camera, and with no vertical
    // acceleration.
    lastArrow->Fire(role, from, Normalized(killShot->targetPosition - from), lastArrow->lastArrowSpeed, 0);
    lastArrow->entity->SetActive(true);
    PlayerBattle::arrowList().Add(lastArrow);
    role->camera->lastArrowCamer->StartFllow(lastArrow);
    role->AddBuff(BuffID::LastArrow);
}

void Weapon::TakeUpAfterKillShot() {
    if (!LoadedArrow()) EquipNewArrow();
}

// Reloading

void Weapon::MakeContainerFull() {
    // The refill goes ahead even if the buff is refused. The completion is virtual, so the hand
    // crossbow also takes up a bolt here.
    role->AddBuff(BuffID::Reload);
    ArrowContainer->Reload(false, false);
    OnReloadComplete();
}

void Weapon::OnReloadComplete() {
    role->RemoveBuff(BuffID::Reload);
    // Taking up an arrow from an empty store leads into a reload with this buff still on.
    role->RemoveBuff(BuffID::EquipArrow);
    role->canNextNode = true;
}

bool Weapon::IsIgnoreReload() const {
    // Only a defence gives its fighters the record that holds the chance.
    const Ref<GVEDefenderBattleRoleInfo> values = role ? GVEDefenderBattleRoleInfo::Of(role.Lock()) : nullptr;
    if (!values || !BattleController::Instance().CurrentController()) return false;
    // With a chance of 0.25, a roll of 0.1 skips the reload and a roll of 0.25 does not.
    return values->ignoreReload > 0 && Random::Value() < values->ignoreReload;
}

void Weapon::PlayReloadSound(AudioName sound, float seconds) const {
    if (!Battlefield::IsLastArrow()) AudioController::Instance().PlayOneShotChangeSpeed(sound, seconds);
}

void Weapon::PlayNock(const Callback<>& then) {
    curAnimPlay = animatorCtrl->Play(RoleAnimType::Impact)
                      ->SetPlayTime(role->WeaponFigures()->GetShotInterval())
                      ->OnComplete(then);
}

void Weapon::RestartGame() {
    animatorCtrl->CancelAll();
    role->camera->lastArrowCamer->StopFollow();
    role->canNextNode = true;
    // The shared list is emptied before the walk, so the loop runs over its own copy whatever
    // returning an arrow does to the list. Arrows that are already gone are passed over.
    for (const Weak<ArrowBase>& arrow : std::exchange(PlayerBattle::arrowList(), {})) {
        if (arrow) arrow->ReturnToStore();
    }
    ArrowContainer->ReturnCurrentArrow();
    ArrowContainer->Reload(false, true);
}

// Look

void Weapon::ActiveWeapon(bool active) {
    // Parts may hang on the role's points instead of under `entity`, so each is switched by
    // itself. Arrows in flight have left `currentArrow` and keep their look.
    for (const Weak<WeaponPartObj>& part : weaponPart) part->entity->SetActive(active);
    entity->SetActive(active);
    for (const Ref<ArrowBase>& arrow : LoadedArrows()) arrow->ShowArrow(active);
}

void Weapon::SetWeaponVisibal(bool show) {
    SetRightHandArrowVisibal(show);
    for (const Weak<Entity>& point :
         {role->weaponLeftPoint, role->weaponRightPoint, role->rightArrowPoint, role->mufflerPoint}) {
        point->SetActive(show);
    }
    // Switched child by child, because the two named here must keep their state.
    for (const Ref<Entity>& hooked : role->leftHookPoint->Children().Snapshot()) {
        if (hooked->Name() != "Other" && hooked->Name() != "Eagle") hooked->SetActive(show);
    }
    for (const Weak<Entity>& point : role->hiddenParentPoints) point->SetActive(show);
}

void Weapon::SetRightHandArrowVisibal(bool show) {
    for (const Weak<Entity>& point : role->hiddenHandPoint) point->SetActive(show);
}

void Weapon::SetHiddenArrowVisibal(bool show) {
    // With four points, the first three are switched and the fourth is left as it is.
    for (int index = 0; index < role->hiddenParentPoints.Count() - 1; ++index) {
        role->hiddenParentPoints[index]->SetActive(show);
    }
}

void Weapon::MoveQuiver(const Ref<Entity>& point) {
    for (const Weak<WeaponPartObj>& part : weaponPart) {
        if (part->partName == WeaponPartName::Quiver) part->PlaceAt(point);
    }
}

}  // namespace game
