/*
 * Runs two crossbows as one weapon: the left bow holds the logic and the store, while its copy in
 * the right hand lends bolt places and animations. A press looses the loaded bolt and starts the
 * shot interval, after which `currentIndex` flips and the next bolt is taken up or a reload
 * begins. `canNextNode` stays false from the shot until a bolt is loaded or a reload completes.
 */
#include "game/player/weapons/HandCrossbow.h"

#include "engine/animation/Animator.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/buffs/Buff.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/skills/cards/Overheating.h"

namespace game {
namespace {

/// Shots less than a second apart count as one burst.
constexpr float kBurstSeconds = 1;
constexpr int kLongestBurst = 30;
/// The distance at which `angleOffect` measures the scatter.
constexpr float kScatterDistance = 100;
constexpr float kShotAnimationSeconds = 0.4f;
constexpr float kSecondsBeforeReload = 0.2f;
constexpr float kReloadBlend = 0.1f;

}  // namespace

REGISTER_CLASS(HandCrossbow);

void HandCrossbow::Describe(Fields& fields) {
    Weapon::Describe(fields);
    FIELDS(arrowList);
}

void HandCrossbow::Init(const Ref<IRole>& owner, const Ref<WeaponInfo>& weaponInfo) {
    Weapon::Init(owner, weaponInfo);
    // Calling `Init` on the copy would make a further copy, and so on without end, so its `info`,
    // which `AddPart` reads, is set directly.
    mirrorBow = Instantiate(Ref(this), role->weaponRightPoint);
    mirrorBow->info = info;
    mirrorBow->animatorCtrl = New<PlayerAnimationCtrl>(mirrorBow, role);
    AddOverheatArrow();
    mirrorBow->AddOverheatArrow();
}

void HandCrossbow::AddOverheatArrow() {
    overheatArrow = Instantiate(Assets::Load<Entity>("Buffs/Effects/OverheatArrow"), arrowList.First());
    overheatArrow->SetActive(false);
    Events::Event_OnEnterHotMode.Register({this, [this](bool isHot) { overheatArrow->SetActive(isHot); }});
}

void HandCrossbow::LoadPart(WeaponPartName name) {
    AddPart(name, parts);
    mirrorBow->AddPart(name, mirrorBow->parts);
}

void HandCrossbow::LoadRolePart() {
    mirrorBow->animatorCtrl->WeaponCtrl->animator->Rebind();
    // Each bow's places go in back to front, left bow first: left a, b and right c, d give b, a,
    // d, c.
    List<Weak<Entity>> points(arrowList.rbegin(), arrowList.rend());
    points.insert(points.end(), mirrorBow->arrowList.rbegin(), mirrorBow->arrowList.rend());
    ArrowContainer = New<HCArrowContainer>(this, points);
}

void HandCrossbow::ActiveWeapon(bool active) {
    Weapon::ActiveWeapon(active);
    if (mirrorBow) mirrorBow->ActiveWeapon(active);
}

void HandCrossbow::RefreshArrow() { TakeArrows(); }

void HandCrossbow::Fire() {
    const Ref<ArrowBase> bolt = LoadedArrow();
    if (!bolt || !role->AddBuff(BuffID::Shot)) return;
    role->AddBuff(BuffID::ShakeHancrossBow);
    const Vec3 dir =
        GetShotDir(role->AddBuff(BuffID::ShotExpend, BuffType::AdditionRestart, kLongestBurst, kBurstSeconds));
    // Comes before `LooseShot`, which asks the battle for a kill shot before it launches the bolt.
    SetTarget(dir, bolt, Util::HitLayer);
    role->canNextNode = false;
    PlayShot();

    LooseShot(bolt, dir, 0);
    BattleScreens().CrosshairFired(*this);
}

void HandCrossbow::PlayShot() {
    const bool isHot = Overheating::isActiveOverheating;
    const float interval = isHot ? Overheating::shotIntervalFormOverheating : role->WeaponFigures()->GetShotInterval();
    const HandCrossbow& shooter = currentIndex == 0 ? *this : *mirrorBow;
    shooter.animatorCtrl->Play(RoleAnimType::Shot, ToText(currentIndex))
        ->SetPlayTime(kShotAnimationSeconds / (isHot ? Overheating::animFac.Get() : 1));
    AudioController::Instance().PlayOneShot(AudioName::Battle_Fire_HandCross);
    nextStep = Delay::Seconds(interval, {this, &HandCrossbow::OnShotIntervalOver});
}

Vec3 HandCrossbow::GetShotDir(const Ref<Buff>& burst) {
    // The first shot of a burst goes straight, and so does a shot whose burst buff was refused.
    const bool scatters = burst && burst->layCount > 1 && !role->ContainBuff(BuffID::HandCrossbowsHoldDraw);
    return scatters ? RandomDir(GetForward() + lastOffsetDir) : GetForward();
}

Vec3 HandCrossbow::RandomDir(Vec3 baseDir) {
    // With an `angleOffect` of 5 the aim moves by up to 5 at distance 100, a turn of at most about
    // 2.9 degrees.
    const Vec3 dir = Normalized(baseDir * kScatterDistance + Vec3(Random::InsideUnitCircle() * info->angleOffect, 0));
    // Measured from `baseDir`, which already contains the previous offset, so only this shot's own
    // turn is kept. A shot strays by its own turn and the last one's, and a long burst does not
    // drift ever further.
    lastOffsetDir = dir - Normalized(baseDir);
    return dir;
}

void HandCrossbow::OnShotIntervalOver() {
    role->RemoveBuff(BuffID::Shot);
    currentIndex = 1 - currentIndex;
    EquipNewArrow();
}

void HandCrossbow::EquipNewArrow() {
    RefreshArrow();
    if (LoadedArrow()) {
        role->canNextNode = true;
        return;
    }
    // Rolled once and kept, because a second call would roll anew and could disagree.
    const bool isSkipped = IsIgnoreReload();
    if (!isSkipped && !IgnoreReload) return ReloadArrow(true);
    if (isSkipped) Events::Event_PopIgnoreReloadEffect.Dispatch();
    role->AddBuff(BuffID::Reload);
    ArrowContainer->Reload(false, true);
    // A decided battle fills nothing, and taking up the next bolt again would never end.
    if (ArrowContainer->arrowCount() == 0) return Weapon::OnReloadComplete();
    OnReloadComplete();
}

void HandCrossbow::ReloadArrow(bool) {
    if (ArrowContainer->arrowCount() + 1 >= ArrowContainer->maxCount) return;
    const float time = role->WeaponFigures()->GetReloadTime();
    if (!role->AddBuff(BuffID::Reload, time)) return;
    currentIndex = 0;
    if (IsIgnoreReload()) {
        Events::Event_PopIgnoreReloadEffect.Dispatch();
        ArrowContainer->Reload(false, true);
        return OnReloadComplete();
    }
    nextStep = Delay::Seconds(kSecondsBeforeReload, {this, [this, time] { PlayReload(time); }});
}

void HandCrossbow::PlayReload(float time) {
    // The store fills as the clip starts, but the bolt is taken up when it ends. With a `time` of
    // 1.5 s that is about 1.7 s after the reload began, counting the pause before the clip.
    curAnimPlay = animatorCtrl->Play(RoleAnimType::Reload)
                      ->SetPlayTime(time)
                      ->SetBlendTime(kReloadBlend)
                      ->OnStart({this, [this] { ArrowContainer->Reload(false, true); }})
                      ->OnComplete({this, &HandCrossbow::OnReloadComplete});
    PlayReloadSound(AudioName::Battle_PlayerHandCrossReload, time);
}

void HandCrossbow::OnReloadComplete() {
    currentIndex = 0;
    EquipNewArrow();
    Weapon::OnReloadComplete();
}

void HandCrossbow::RestartGame() {
    // A step still pending would otherwise flip the bows or start a reload after the restart.
    nextStep.Stop();
    mirrorBow->animatorCtrl->CancelAll();
    Weapon::RestartGame();
    currentIndex = 0;
    lastOffsetDir = Vec3(0);
}

}  // namespace game
