/*
 * Throws several darts at once, with the release tied to the end of the throwing clip. The press
 * takes the `Shot` buff and announces the shot; when the clip completes, the darts are launched
 * and the next handful is taken up, or a reload starts if there is none. Darts go straight to
 * `Launch` rather than through `LooseShot`, so this path does not ask for a kill shot.
 */
#include "game/player/weapons/HiddenWeapon.h"

#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/buffs/Buff.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {
namespace {

constexpr int kEmitterDarts = 2;
constexpr float kFanDegrees = 5;
constexpr int kBulletTimeOrder = 0;
constexpr LayerMask kEnemyLayers = LayerMask::Of({Layer::kNPC, Layer::kRagDoll});

}  // namespace

REGISTER_CLASS_AS(HiddenWeapon, "Hidden");

void HiddenWeapon::LoadRolePart() {
    AddPart(WeaponPartName::Quiver, role->leftHookPoint);
    for (const Weak<Entity>& point : role->hiddenHandPoint) {
        AddPart(WeaponPartName::Body, point);
        AddPart(WeaponPartName::Sight, point);
    }
    ArrowContainer = New<game::ArrowContainer>(this, role->hiddenParentPoints);
}

void HiddenWeapon::ActiveWeapon(bool active) {
    Weapon::ActiveWeapon(active);
    SetRightHandArrowVisibal(active);
    for (const Weak<Entity>& point : role->hiddenParentPoints) point->SetActive(active);
}

void HiddenWeapon::RefreshArrow() {
    TakeArrows();
    if (!LoadedArrow()) return;
    // The extra darts join the same handful: three per throw become five. Those beyond the number
    // of hand points are launched too, but are not placed in the hand.
    if (role->ContainBuff(BuffID::HiddenEmitter)) currentArrow.AddAll(ArrowContainer->AddArrow(kEmitterDarts));
    const List<Ref<ArrowBase>> darts = LoadedArrows();
    for (int index = 0; index < Min(darts.Count(), role->hiddenHandPoint.Count()); ++index) {
        darts[index]->PlaceAt(role->hiddenHandPoint[index]);
    }
}

void HiddenWeapon::Fire() {
    if (!LoadedArrow() || !role->AddBuff(BuffID::Shot)) return;
    role->canNextNode = false;
    // Read at the press, so that the clip chosen now and the shake at the release agree.
    const bool isLastHandful = ArrowContainer->arrowCount() <= 1;
    const auto release = [this, isLastHandful] {
        role->RemoveBuff(BuffID::Shot);
        if (!isLastHandful) role->AddBuff(BuffID::HiddenShotScreenShake);
        FireArrow();
        EquipNewArrow();
    };
    curAnimPlay = animatorCtrl->Play(isLastHandful ? RoleAnimType::Shot_LastArrow : RoleAnimType::Shot)
                      ->OnComplete({this, release});
    Events::Event_PlayerShot.Dispatch();
    AudioController::Instance().PlayOneShot(AudioName::Battle_Fire_Hidden);
}

/// Straight ahead, then one step further out to the right and to the left in turn.
Vec3 HiddenWeapon::GetDir(int index) const {
    // Integer division pairs the darts: indices 0 to 4 give steps 0, 1, -1, 2 and -2, which are 0,
    // 5, -5, 10 and -10 degrees.
    const int steps = (index + 1) / 2 * (index % 2 == 0 ? -1 : 1);
    return AngleAxis(static_cast<float>(steps) * kFanDegrees, role->entity->Up()) * role->entity->Forward();
}

void HiddenWeapon::FireArrow() {
    // `Launch` empties the slots of `currentArrow`, so both loops walk this copy, in which each
    // dart keeps its index and therefore its direction. Every kill is predicted before the first
    // dart leaves.
    const List<Ref<ArrowBase>> darts = LoadedArrows();
    for (int index = 0; index < darts.Count(); ++index) SetTarget(GetDir(index), darts[index], kEnemyLayers);
    Events::Event_GVE_AfterArrowFire.Dispatch(role);
    for (int index = 0; index < darts.Count(); ++index) Launch(darts[index], GetDir(index), 0);
}

void HiddenWeapon::EquipNewArrow() {
    if (!role->AddBuff(BuffID::EquipArrow)) return;
    RefreshArrow();
    // The `EquipArrow` buff stays on during the reload; `Weapon::OnReloadComplete` lifts it
    // together with `Reload`.
    if (!LoadedArrow()) return ReloadArrow(true);
    const auto ready = [this] {
        role->RemoveBuff(BuffID::EquipArrow);
        role->canNextNode = true;
    };
    PlayNock({this, ready});
}

void HiddenWeapon::ReloadArrow(bool isAuto) {
    if (ArrowContainer->arrowCount() == ArrowContainer->maxCount || !role->AddBuff(BuffID::Reload)) return;
    if (IsIgnoreReload()) return SkipReload(isAuto);
    if (curAnimPlay) curAnimPlay->Dispose();
    // A reload by choice fills the store at once, while one after running dry fills it when the
    // clip starts.
    if (!isAuto) ArrowContainer->Reload(false, true);
    const auto refill = [this, isAuto] {
        if (isAuto) ArrowContainer->Reload(false, true);
        RefreshArrow();
        SetRightHandArrowVisibal(false);
    };
    const float time = role->WeaponFigures()->GetReloadTime();
    curAnimPlay = animatorCtrl->Play(isAuto ? RoleAnimType::Reload_Fire : RoleAnimType::Reload_Idle)
                      ->SetPlayTime(time)
                      ->OnStart({this, refill})
                      ->OnComplete({this, &HiddenWeapon::OnReloadComplete});
    PlayReloadSound(AudioName::Battle_PlayerHiddenReload, time);
}

void HiddenWeapon::SkipReload(bool isAuto) {
    Events::Event_PopIgnoreReloadEffect.Dispatch();
    // The hand emptied by a throw still takes a throw's time to fill.
    if (!isAuto) return RefillAtOnce();
    PlayNock({this, &HiddenWeapon::RefillAtOnce});
}

void HiddenWeapon::RefillAtOnce() {
    // The store is filled first, since `RefreshArrow` can only take what is there.
    ArrowContainer->Reload(false, true);
    RefreshArrow();
    OnReloadComplete();
}

void HiddenWeapon::OnPlayerAddBuff(const Ref<Buff>& buff) {
    // `Fire` adds this buff at the press, so the freeze ends before the darts leave the hand.
    if (buff->buffID == BuffID::Shot) PlayerBattle::UnFreezeEnvironment(kBulletTimeOrder);
}

void HiddenWeapon::RestartGame() {
    Weapon::RestartGame();
    // A reload that was cut short leaves them hidden.
    SetRightHandArrowVisibal(true);
}

}  // namespace game
