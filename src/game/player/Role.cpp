/*
 * Runs the player's side of a battle: Init obtains the battle's role function, attaches the
 * elements and starts loading the current weapon, and the other methods work on that state. Damage
 * enters the hit pipeline, while heals go straight to the role function, which also takes part in
 * each rebirth. Weapons load and change in routines that span frames, so `weapon` can be empty in
 * between. Buff access goes through Buffs(), which gives nothing once the role is disposed. Init
 * has to come before Dispose, hit-point changes and rebirths, since these use `playerRoleFunc`
 * unchecked.
 */
#include "game/player/Role.h"

#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/battle/IBattle.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/Constant.h"
#include "game/player/PlayerBattle.h"
#include "game/player/PlayerRoleFunc.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/weapons/CompositeBow.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"
#include "game/skills/SkillManager.h"
#include "game/skills/eagle/Eagle.h"
#include "game/skills/throwing/Throwing.h"

namespace game {
namespace {

constexpr int kDefaultInvincibleSeconds = 3;

void Hide(const Weak<Entity>& prop) {
    if (const Ref<Entity> shown = prop.Lock()) shown->SetActive(false);
}

/// Only the parts of a bow change their look as they are upgraded.
int ModelLevel(WeaponType type, const WeaponPartInfo& part) {
    // A muffler, or any part of another weapon type, gives 1 whatever its level. Other bow parts
    // give their own level up to kLastNormalLevel, and higher levels share that last model.
    const bool hasOneModel = type != WeaponType::CompositeArch || part.partID == WeaponPartName::Muffler;
    return hasOneModel ? 1 : Min(part.level, WeaponPartInfo::kLastNormalLevel);
}

}  // namespace

REGISTER_CLASS(Role);

void Role::Describe(Fields& fields) {
    FIELDS(eyeHeight, camera, viewMode, headPoint, chestPoint, beAimingPoint, weaponLeftPoint, weaponRightPoint,
           rightArrowPoint, mufflerPoint, leftHookPoint, rightHookPoint, hiddenParentPoints, hiddenHandPoint);
    OPTIONAL_FIELDS(DroneUnitTrans, eagle, swordAura, duqiLevelObj, throwingController);
    OPTIONAL_FIELDS(zhenTong, moDaoShi, jianTou, bengDai_L, bengDai_R, shuijing, shuijingArrow, knifeEffect, taidao,
                    qibaoqi, chuanSong, blockKnife, blockSealEffect, duqishoulei, duqiEffect, pvphudun);
    OPTIONAL_FIELDS(GVE_ArrowRainBow, GVE_ArrowRainArrow, GVE_ArrowRainTrailer, GVE_Knife, GVE_SkillAnimator,
                    eagleParent);
}

Ref<Role> Role::Current() { return Player::player ? Player::player->role.Lock() : nullptr; }

void Role::Init(const Ref<RoleInfo>& info) {
    elements.Clear();
    Hide(blockSealEffect);
    Hide(duqiEffect);
    SetDuqiLevelObjActive(false);
    // The old role function has to leave the hit stages before it is replaced, or both could
    // decide the same hit.
    if (playerRoleFunc) playerRoleFunc->LeaveHitStages();
    playerRoleFunc = PlayerBattle::Running().MakeRoleFunc(*this);
    playerRoleFunc->Init(info);
    elements.Add(New<BuffElement>(this));
    playerRoleFunc->AddElements(*this);
    roleInfo = info;
    destroyed = usedEagleEye = EagleHeadShot = false;
    Hide(taidao);
    Hide(blockKnife);
    if (eagle) eagle->Get<Eagle>()->attacked = false;
    // Loading may go on after Init returns, so code that needs the weapon tests for it or waits,
    // as ShowWeaponOnceLoaded does.
    engine::StartRoutine(LoadWeapon(WeaponSystem::Instance().currentWeapon));
}

void Role::Dispose() {
    // Comes before the flag is set, so the role function can still reach the buffs while it
    // disposes itself.
    playerRoleFunc->Dispose();
    disposed = true;
}

void Role::ExitGame() {
    if (camera) camera->ExitGame();
}

void Role::Update() {
    if (playerRoleFunc) playerRoleFunc->Update();
    SkillManager::Instance().UpdateSkill();
}

void Role::OnDestroy() {
    if (playerRoleFunc) playerRoleFunc->OnDestroy();
    if (timer) timer->Dispose();
    ExitGame();
    destroyed = true;
}

// Life and death

void Role::SetDead(bool dead) {
    isDead = dead;
    OnIsDeadChanged(dead);
}

void Role::ChangeHp(float value) {
    // Positive means damage: 12.5 becomes a fixed hit for the pipeline, whereas -20 or 0 skips the
    // hit stages.
    if (value > 0) return HitPipeline::Resolve(Hit::Fixed(this, value));
    playerRoleFunc->ChangeHp(value);
}

void Role::AddHp(int value) { playerRoleFunc->AddHp(value); }

void Role::InitBirthProperty() {
    SetDead(false);
    if (const auto states = GetElement<SpecialStateElement>()) {
        states->RemoveState(SpecialStateID::BloodAnger);
        states->RemoveState(SpecialStateID::BombStamp);
        states->RemoveState(SpecialStateID::HandCrossAddPower);
    }
    RestoreLife();
}

void Role::RestoreLife() {
    // A negative change heals, so a maximum of 100 is passed as -100 and no hit stage sees it.
    ChangeHp(-battleRoleInfo->GetMaxHp());
    if (const auto buffs = Buffs()) buffs->RemoveAllBuff();
    playerRoleFunc->InitBirthProperty();
}

void Role::RearmBow() {
    // Other weapon types, and a weapon still loading, need nothing here.
    const auto bow = weapon.As<CompositeBow>();
    if (!bow) return;
    bow->OnRebirth();
    bow->RefreshArrow();
}

void Role::Rebirth() {
    InitBirthProperty();
    RearmBow();
    if (const auto birth = GetElement<BirthElement>()) birth->Rebirth();
    Hide(duqiEffect);
    playerRoleFunc->Rebirth();
    // Read after the birth element has run, so aiming starts from whatever rotation it left.
    PlayerBattle::FreeAim(entity->Euler());
}

// Unlike Rebirth, this leaves the birth element, the aim and the special states alone; it clears
// the dead flag itself because it calls RestoreLife directly.
void Role::LoadRebirth() {
    SetDead(false);
    RestoreLife();
    RearmBow();
    Hide(duqiEffect);
    playerRoleFunc->Rebirth();
}

void Role::Teleporting() {
    if (const auto birth = GetElement<BirthElement>()) birth->Teleporting();
    PlayerBattle::FreeAim(entity->Euler());
}

void Role::LandInvincible() {
    isGod = true;
    Events::Event_LandInvincible.Dispatch(true);
    isInvincible = true;
    // A new grace replaces a running one. With 3 seconds, a second call at second 2 ends the grace
    // at second 5; left alone, the first timer would end it at second 3.
    if (timer) timer->Dispose();
    timer = New<Timer>(static_cast<float>(invincibleTime()));
    timer->OnComplete += {this, &Role::EndLandInvincible};
    timer->Start();
}

void Role::EndLandInvincible() {
    isGod = isInvincible = false;
    Events::Event_LandInvincible.Dispatch(false);
}

int Role::invincibleTime() {
    // Without a table row the grace falls back to the default of 3 seconds.
    const Ref<Constant> row = Constant::Of(ConstantGroup::Revive);
    return row ? Util::ToInt(row->value2) : kDefaultInvincibleSeconds;
}

Ref<PVPBattleRoleInfo> Role::Stats() const { return battleRoleInfo.As<PVPBattleRoleInfo>(); }

Ref<IBattlePropertyGeter> Role::WeaponFigures() const { return battleRoleInfo.As<IBattlePropertyGeter>(); }

// Place

Vec3 Role::shotPoint() const { return camera->entity->Position() + camera->entity->Forward(); }

Ref<NavMeshAgent> Role::MoveAgent() const { return entity->Get<NavMeshAgent>(); }

// Position and angles are relative to the parent, and roll is forced to zero. The eye is corrected
// at once instead of waiting for LateUpdate.
void Role::SetPosDir(Vec3 pos, Vec3 dir) {
    entity->SetLocalPosition(pos);
    entity->SetLocalEuler({dir.x, dir.y, 0});
    KeepEyeLevel();
}

/// Aiming pitches the whole role about its feet, which would otherwise swing the eye forward and down.
void Role::KeepEyeLevel() {
    // Turns the world's up into the role's own axes, which cancels the pitch. With an eye height
    // of 1.6 and the role looking straight down, the offset becomes 1.6 backwards along its
    // forward axis. The entity's first child must be the one that carries the eye.
    entity->Children().First()->SetLocalPosition(entity->InverseTransformDirection(kUp * eyeHeight));
}

// Weapon and look

bool Role::IsArmed() const { return weapon && weapon->ArrowContainer; }

Routine Role::LoadWeapon(Ref<WeaponInfo> weaponInfo) {
    // Weapons destroyed since they were loaded are skipped. When nothing matches, `weapon` becomes
    // empty, which the checks after loading rely on.
    weapon = weapons.Find([&](const Weak<Weapon>& each) { return each && each->info == weaponInfo; });
    if (weapon) {
        weapon->ActiveWeapon(true);
        weapon->animatorCtrl->InitAC(weaponInfo);
        co_return;
    }

    // A separate flag is needed because the loader may answer with an empty weapon, and waiting
    // for `weapon` alone would then not end. It is shared because the answer can arrive after a
    // destroyed role has ended this routine.
    const auto answered = std::make_shared<bool>(false);
    weaponInfo->LoadWeapon(this, {this, [this, answered](const Ref<Weapon>& loaded) {
                                      weapon = loaded;
                                      *answered = true;
                                  }});
    co_await Until([this, answered] { return *answered || IsDestroyed(); });
    if (weapon) co_await LoadWeaponParts(weaponInfo);
    // Comes before the failure check, so a role that is going away does not abandon the battle
    // over an unfinished load.
    if (IsDestroyed() || disposed) co_return;

    if (!weapon || !weaponInfo->partInfo[WeaponPartName::Arrow]->prefab) {
        Log::Warning("The weapon {} could not be loaded", weaponInfo->name);
        co_return PlayerBattle::Abandon();
    }
    // Only a weapon that passed the check is remembered; one that failed is loaded afresh when
    // chosen again.
    weapons.Add(weapon);
    weapon->LoadWeaponPart();
}

// Requests the prefabs of all parts together and waits until the last has answered. The parameter
// is held by value, which keeps the weapon's data alive across the waits.
Routine Role::LoadWeaponParts(Ref<WeaponInfo> weaponInfo) {
    const auto awaited = std::make_shared<int>(0);
    for (const Ref<WeaponPartInfo>& part : weaponInfo->partInfo.Values()) {
        if (!part) continue;
        // Counted before the request, so an answer given at once still balances. Three parts bring
        // three additions and three subtractions, and the wait ends at 0, or immediately if there
        // are no parts.
        ++*awaited;
        const auto keep = [part, awaited](const Ref<Entity>& prefab) {
            part->prefab = prefab;
            --*awaited;
        };
        const std::string path =
            fmt::format("WeaponPart/{}/Prefab_{}", ToString(part->partID), ModelLevel(weaponInfo->type, *part));
        ResMgr::Instance().LoadWeapon(weaponInfo->name, path, {part, keep});
    }
    co_await Until([awaited] { return *awaited == 0; });
}

// The current weapon must be armed. Its arrows go back before the routine starts, because
// LoadWeapon points `weapon` at the new one.
void Role::ChangeToWeapon(const Ref<WeaponInfo>& weaponInfo) {
    isReload = false;
    weapon->ActiveWeapon(false);
    weapon->ArrowContainer->ReturnCurrentArrow();
    weapon->ArrowContainer->ReturnAllArrow();
    engine::StartRoutine(FinishWeaponChange(weaponInfo));
}

Routine Role::FinishWeaponChange(Ref<WeaponInfo> weaponInfo) {
    co_await LoadWeapon(weaponInfo);
    // After a failed load `isReload` stays false and the event is not sent, so listeners hear only
    // of completed changes.
    if (!IsArmed()) co_return;
    weapon->ArrowContainer->Reload(true, true);
    weapon->RefreshArrow();
    isReload = true;
    Events::Event_PVP_AfterPlayerChangeWeapon.Dispatch();
}

void Role::ReadyForAttempt(bool shown) {
    // An attempt may begin while the weapon is still loading; the arrows and animation are then
    // skipped, and ShowSelf shows or hides the weapon once it arrives.
    if (weapon) {
        if (weapon->ArrowContainer) weapon->ArrowContainer->RemoveAllArrow();
        if (weapon->animatorCtrl) weapon->animatorCtrl->EnableAnim(true);
    }
    ShowSelf(shown);
    usedEagleEye = EagleHeadShot = false;
    if (eagle) {
        if (const Ref<Eagle> bird = eagle->Get<Eagle>()) bird->attacked = false;
    }
}

void Role::ShowSelf(bool value) {
    viewMode->SetActive(value);
    for (const Weak<Entity>& point : hiddenHandPoint) point->SetActive(value);
    ShowWeapon(value);
}

void Role::ThrowItem(ThrowableItemType type) {
    if (throwingController) throwingController->PerformMultiThrow(type);
}

void Role::ShowWeapon(bool active) { engine::StartRoutine(ShowWeaponOnceLoaded(active)); }

Routine Role::ShowWeaponOnceLoaded(bool active) {
    // Destruction also ends the wait, since a role that is gone may never receive a weapon.
    co_await Until([this] { return weapon || IsDestroyed(); });
    if (IsDestroyed()) co_return;
    weapon->entity->SetActive(active);
    for (const Weak<WeaponPartObj>& part : weapon->weaponPart) {
        if (part->partName == WeaponPartName::Quiver) part->entity->SetActive(active);
    }
    weapon->SetWeaponVisibal(active);
    leftHookPoint->SetActive(active);
}

void Role::SetDuqiLevelObjActive(bool isActive) {
    if (duqiLevelObj) duqiLevelObj->SetActive(isActive);
}

void Role::SetPlayerMaterial(bool isInvisible) {
    // Restoring first makes repeated calls harmless: a second call with true would otherwise save
    // the see-through material as the original. The exchange empties the list, and renderers
    // destroyed meanwhile are skipped.
    for (const auto& [renderer, material] : std::exchange(savedMaterials, {})) {
        if (renderer) renderer->material = material;
    }
    if (!isInvisible) return;

    const auto seeThrough = Assets::Load<Material>("Materials/PVP_touming01");
    // Covers what hangs under these four points now, inactive objects included; anything attached
    // later keeps its own look until the next call.
    for (const Weak<Entity>& point : {leftHookPoint, rightArrowPoint, weaponLeftPoint, weaponRightPoint}) {
        for (const Ref<Renderer>& renderer : point->GetAllInChildren<Renderer>(Hidden::Include)) {
            savedMaterials.Add({renderer, std::exchange(renderer->material, seeThrough)});
        }
    }
}

// Buffs

Ref<BuffElement> Role::Buffs() const { return disposed ? nullptr : GetElement<BuffElement>(); }

Ref<Buff> Role::GetBuff(BuffID id) const {
    const auto buffs = Buffs();
    return buffs ? buffs->GetBuff(id) : nullptr;
}

bool Role::ContainBuff(BuffID id) const { return static_cast<bool>(GetBuff(id)); }

Ref<Buff> Role::AddBuff(BuffID id, BuffType type, int maxLayCount, float time) {
    const auto buffs = Buffs();
    return buffs ? buffs->AddBuff(id, type, maxLayCount, time) : nullptr;
}

// False can mean that the role is disposed or has no buff element, as well as that nothing was
// removed.
bool Role::RemoveBuff(BuffID id) {
    const auto buffs = Buffs();
    return buffs && buffs->RemoveBuff(id);
}

// The callback belongs to the present BuffElement. Init clears the elements and makes a new one,
// so subscribe after Init, and again after each further Init.
void Role::OnAddBuff(const Callback<Ref<Buff>>& callback) {
    if (const auto buffs = Buffs()) buffs->onAddBuff += callback;
}

void Role::OnRemoveBuff(const Callback<Ref<Buff>>& callback) {
    if (const auto buffs = Buffs()) buffs->onRemoveBuff += callback;
}

}  // namespace game
