/*
 * Animates the battle HUD's aiming marks as the player draws, shoots or dies. The base handles
 * what they share: the choice by weapon type, the death icon and the restart of the screen effect.
 * The composite mark runs on events: its OnCreate registers for buffs coming and going, and the
 * buff's ID decides which tween starts or stops. `sequence` drives its size and opacity,
 * `DrawBreaksequence` the swap of its two marks, and `scaleShakeTweener` its trembling. The hand
 * mark works without tweens: a shot raises `diffuseValue`, and Update lowers it until the arms are
 * home.
 */
#include "game/ui/battle/crosshairs/Crosshairs.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/HudUIBattleEffect.h"
#include "game/ui/framework/widgets/UIShakeTools.h"

namespace game {
namespace {

constexpr float kMaskSeconds = 0.5f;
constexpr float kDieIconSeconds = 1;
constexpr float kOpenAlpha = 0.25f;
constexpr float kSwapSeconds = 0.2f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kShakeRange = 30;
constexpr float kShakeSpeed = 5;
constexpr float kDotSize = 10;
// Zero width at full height, so the cancel mark folds sideways where the normal mark shrinks to a
// point.
constexpr Vec3 kFolded{0, 1, 1};

}  // namespace

REGISTER_CLASS(CompositeCrosshair);
REGISTER_CLASS(HandCrosshair);
REGISTER_CLASS(HiddenCrosshair);

void CrosshairBase::Describe(Fields& fields) { FIELDS(star, dieIcon); }

// The result refers to one of the three arguments, not to a copy, so it lasts no longer than the
// handle that was passed in.
const Weak<CrosshairBase>& CrosshairBase::ForWeapon(WeaponType type, const Weak<CrosshairBase>& bow,
                                                    const Weak<CrosshairBase>& crossbow,
                                                    const Weak<CrosshairBase>& hidden) {
    return type == WeaponType::Hidden ? hidden : type == WeaponType::HandArch ? crossbow : bow;
}

void CrosshairBase::OnCreate() {
    dieIcon->SetActive(false);
    Events::Event_PopDeclarationOfDeath.Register({this, &CrosshairBase::ShowDieIcon});
}

void CrosshairBase::ShowDieIcon() {
    dieIcon->SetActive(true);
    // A second announcement restarts the second: one that comes 0.6 s after the first hides the
    // icon at 1.6 s, where the older timer would have hidden it at 1.0 s.
    hideDieIcon.Stop();
    hideDieIcon = Delay::Seconds(kDieIconSeconds, {this, [this] { dieIcon->SetActive(false); }});
}

void CrosshairBase::Restart() {
    if (effect) effect->Restart();
}

// The bow's

void CompositeCrosshair::Describe(Fields& fields) {
    // The base adds its own fields, `star` and `dieIcon`; without this call they would be missing
    // from the description.
    CrosshairBase::Describe(fields);
    FIELDS(ShakeTools, NewXING, particleSystem, Content, CancelFireContent, Quxiao_go, MinBianPos, MaxBianPos,
           ShootTime, XingScale, XingTime, MinShakeScale, MaxShakeScale, FullShakeStrong, FullShakeSpeed);
}

void CompositeCrosshair::OnCreate() {
    CrosshairBase::OnCreate();
    SwitchBattleType();
    ShowNormalMark();
    Events::Event_AddBuff.Register({this, &CompositeCrosshair::OnAddBuff});
    Events::Event_RemoveBuff.Register({this, &CompositeCrosshair::OnRemoveBuff});
    Events::Event_PVP_OnRoleDie.Register({this, [this](const Ref<IRole>& dead, const auto&, HitMaterial, const auto&) {
                                              // Deaths of roles that are not a `Role` leave the
                                              // mark as it is.
                                              if (dead.Is<Role>()) Restart();
                                          }});
}

// Every kind of battle shows the arms round the dot: a bare dot of a few pixels is lost against a busy arena.
void CompositeCrosshair::SwitchBattleType() {
    for (const std::string_view arm : {"down", "right", "left", "top"}) Content->Find(arm)->SetActive(true);
    Content->Find("dian").As<Widget>()->SetSize(Vec2(kDotSize));
}

void CompositeCrosshair::Restart() {
    CrosshairBase::Restart();
    ShowNormalMark();
}

// Turns a new buff into a change of the mark. The check on role and weapon comes before the switch
// because several cases read the weapon's info or the role's camera without looking again.
void CompositeCrosshair::OnAddBuff(const Ref<Buff>& buff) {
    const Ref<Role> role = Role::Current();
    if (!role || !role->weapon) return;
    switch (buff->buffID) {
        case BuffID::Draw:
        case BuffID::HoldBreath: return Open(role->weapon->info->GetDrawFullTime());
        case BuffID::Shot:
        case BuffID::DrawBreak: return Close(role->camera->fovBackTime);
        case BuffID::DrawFull: return Flash();
        // The normal mark shrinks to nothing before the cancel mark unfolds; OnRemoveBuff plays
        // the same swap the other way.
        case BuffID::PreDrawBreak: return SwapMarks(CancelFireContent, Vec3(0), Quxiao_go);
        // Pulse keeps starting itself again, so the trembling goes on until OnRemoveBuff sees this
        // buff leave.
        case BuffID::WaitShake: ShakeTools->SetRangeSpeed(FullShakeStrong, FullShakeSpeed); return Pulse();
        case BuffID::Death: return ShowNormalMark();
        case BuffID::FreezeTime:
            if (effect) effect->ZoomIn(kMaskSeconds);
            return;
        default: return;
    }
}

void CompositeCrosshair::OnRemoveBuff(const Ref<Buff>& buff) {
    if (buff->buffID == BuffID::FreezeTime && effect) effect->ZoomOut(kMaskSeconds);
    if (buff->buffID == BuffID::PreDrawBreak) SwapMarks(Quxiao_go, kFolded, CancelFireContent);
    if (buff->buffID == BuffID::WaitShake) {
        // Ends the loop that Pulse keeps up, then gives the shake tools back their usual range and
        // speed.
        scaleShakeTweener.Kill();
        NormalShake();
    }
}

// Runs in two stages that together last `time`: the mark widens and fades to a quarter of its
// opacity during the weapon's cancel time, then tightens and becomes opaque along the camera's own
// zoom curve. With a `time` of 1 s and a cancel time of 0.2 s the stages take 0.2 s and 0.8 s. A
// role with a weapon must exist, and `time` must not be shorter than the cancel time.
void CompositeCrosshair::Open(float time) {
    const Ref<Role> role = Role::Current();
    const float opening = role->weapon->info->CancelTime();
    const Curve& ease = role->camera->fovForward;
    const auto group = Content->Get<CanvasGroup>();
    sequence.Kill();
    sequence = TweenSequence(this)
                   .Append(Content->TweenSizeDelta(Vec2(MaxBianPos), opening))
                   .Join(Tween::Field(group, group->alpha, kOpenAlpha, opening))
                   .Append(Content->TweenSizeDelta(Vec2(MinBianPos), time - opening).SetEase(ease))
                   .Join(Tween::Field(group, group->alpha, 1, time - opening).SetEase(ease))
                   .SetUnscaled();
}

// Takes over from Open through the same `sequence`, so the two never pull at the size together.
// The collapse lasts the share of `time` that ShootTime leaves: with 0.5 and 0.4 s, that is 0.2 s.
void CompositeCrosshair::Close(float time) {
    sequence.Kill();
    NormalShake();
    sequence = Content->TweenSizeDelta(Vec2(0), (1 - ShootTime) * time)
                   .SetUnscaled()
                   .OnComplete({this, [this] { Content->Get<CanvasGroup>()->alpha = 1; }});
}

// No flash while a QTE runs or while the cancel mark is up. Opacity and scale are reset first,
// since the last flash left the image transparent and enlarged.
void CompositeCrosshair::Flash() {
    if (UIHud::isQTEActive || Role::Current()->ContainBuff(BuffID::PreDrawBreak)) return;
    NewXING->entity->SetActive(true);
    NewXING->color.a = 1;
    NewXING->entity->SetLocalScale(Vec3(1));
    NewXING->entity->TweenScale(XingScale, XingTime);
    NewXING->TweenAlpha(0, XingTime);
    particleSystem->Play();
}

// The two tweens follow each other, 0.2 s each, so the marks are not both moving at once. Killing
// the swap under way lets a quick change of mind set off from the scales reached so far.
void CompositeCrosshair::SwapMarks(const Ref<Widget>& leaving, Vec3 leavingScale, const Ref<Widget>& coming) {
    DrawBreaksequence.Kill();
    DrawBreaksequence = TweenSequence(this)
                            .Append(leaving->TweenScale(leavingScale, kSwapSeconds))
                            .Append(coming->TweenScale(1, kSwapSeconds))
                            .SetUnscaled();
}

void CompositeCrosshair::ShowNormalMark() {
    // A swap still running would go on writing the scales set below.
    DrawBreaksequence.Kill();
    CancelFireContent->SetLocalScale(Vec3(1));
    Quxiao_go->SetLocalScale(kFolded);
}

void CompositeCrosshair::NormalShake() {
    ShakeTools->SetRangeSpeed(kShakeRange, kShakeSpeed);
    ShakeTools->Shake();
}

// One step of an endless tremble: it picks a random size, moves there and calls itself on
// completion. The time grows with the distance, which keeps the speed even: in a range of 25 to
// 45, going from 25 to 35 is half the range and takes 0.15 s.
void CompositeCrosshair::Pulse() {
    const float size = Random::Range(MinShakeScale, MaxShakeScale);
    const float seconds = Abs(size - Content->Width()) / (MaxShakeScale - MinShakeScale) * kPulseSeconds;
    scaleShakeTweener = Content->TweenSizeDelta(Vec2(size), seconds).OnComplete({this, &CompositeCrosshair::Pulse});
}

// The crossbows'

void HandCrosshair::Describe(Fields& fields) {
    CrosshairBase::Describe(fields);
    FIELDS(dis, increaseSpeed, decreaseSpeed);
}

// Remembers where each child of `star` rests. The arms must be at home when this runs, because
// Spread measures from these positions ever after.
void HandCrosshair::OnCreate() {
    CrosshairBase::OnCreate();
    for (const Ref<Entity>& child : star->Children()) {
        const auto part = child.As<Widget>();
        arms.Add({part, part->AnchoredPosition()});
    }
}

void HandCrosshair::OnFirePointUp() {
    const Ref<Role> role = Role::Current();
    if (role->ContainBuff(BuffID::LastArrow) || role->ContainBuff(BuffID::HandCrossbowsHoldDraw)) return;
    // Capped at `dis`: with a step of 1 and a limit of 8, a spread of 7.6 becomes 8, not 8.6.
    Spread(Min(dis, diffuseValue + increaseSpeed));
}

void HandCrosshair::Update() {
    // Stopping at exactly zero puts the arms back on their resting places, after which nothing
    // moves until the next shot. At 0.5 a second, a spread of 1 is gone in two seconds.
    if (diffuseValue > 0) Spread(Max(0, diffuseValue - Time::Delta() * decreaseSpeed));
}

void HandCrosshair::Restart() {
    CrosshairBase::Restart();
    Spread(0);
}

// Moves each arm outwards by the signs of its resting position: one at (-6, 6) goes to (-9, 9) for
// a value of 3. Starting from the resting place and not from the present one keeps repeated calls
// from adding up.
void HandCrosshair::Spread(float value) {
    diffuseValue = value;
    for (const auto& [part, basePos] : arms) {
        part->SetAnchoredPosition(basePos + Vec2(Sign(basePos.x), Sign(basePos.y)) * value);
    }
}

}  // namespace game
