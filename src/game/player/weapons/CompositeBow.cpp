/*
 * Drives the player's bow from press to release and on to the next arrow, with the role's buffs as
 * its state. FireDown starts or queues a draw, FireContinue measures it, and FireUp shoots or
 * relaxes the string. The end of the shot animation calls EquipNewArrow, which nocks an arrow or
 * reloads, and both ways lead back to StartQueuedDraw. AddBuff also serves as the gate: an empty
 * result means that the step is refused. The buff handlers at the end start and stop bullet time
 * and mark the loaded arrows.
 */
#include "game/player/weapons/CompositeBow.h"

#include "game/ai/actor/Battlefield.h"
#include "game/app/PlayerSetting.h"
#include "game/battle/BattleScreens.h"
#include "game/campaign/ChapterController.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Player.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/buffs/Buff.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/skills/cards/ExplosiveArrow.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {
namespace {

constexpr float kSecondsUntilBreathing = 5;
constexpr int64_t kVibrateMilliseconds = 50;
constexpr float kReloadBlend = 0.1f;
constexpr int kBulletTimeOrder = 0;

// Silences the draw sound and the breaths together, as both play under the Fire type.
void StopBowSounds() { AudioController::Instance().Stop(AudioType::Fire); }

/// Empty while the player lacks the talent.
std::optional<float> HoldDrawSeconds() {
    const auto talent = Player::player->talent->GetEntityBase<Skill::BowHoldDraw>(TalentName::BowHoldDraw);
    return talent ? std::optional(talent->buffTime) : std::nullopt;
}

}  // namespace

REGISTER_CLASS(CompositeBow);

void CompositeBow::LoadRolePart() {
    const Ref<WeaponPartObj> quiver = AddPart(WeaponPartName::Quiver, role->leftHookPoint);
    AddPart(WeaponPartName::Muffler, role->mufflerPoint);
    // Without a quiver, or with one that has no points, the arrows hang on the left hook point, so
    // the container has at least one place.
    const bool hasPoints = quiver && !quiver->points.IsEmpty();
    ArrowContainer =
        New<game::ArrowContainer>(this, hasPoints ? quiver->points : List<Weak<Entity>>{role->leftHookPoint});
}

void CompositeBow::OnDestroy() {
    if (breathing.IsRunning()) BreakBreathing();
    Weapon::OnDestroy();
}

// Drawing

void CompositeBow::FireDown() {
    if (role->isDead) return;
    if (role->AddBuff(BuffID::Draw)) {
        AudioController::Instance().PlayOneShot(AudioName::Battle_Draw_CompositeBow, AudioType::Fire);
        // The animation is fitted to the weapon's draw time, so the picture and the measured draw
        // reach full together.
        curAnimPlay = animatorCtrl->Play(RoleAnimType::Draw)->SetPlayTime(info->GetDrawFullTime());
    } else if (role->ContainBuff(BuffID::Shot) || role->ContainBuff(BuffID::EquipArrow)) {
        // A press during a shot or while an arrow is being nocked is remembered, and
        // StartQueuedDraw acts on it later.
        role->AddBuff(BuffID::DrawPrepar);
    }
}

void CompositeBow::FireContinue(float time) {
    if (role->ContainBuff(BuffID::DrawBreak)) return;
    // While the press waits, the start mark moves along with it, so waiting adds no draw. If the
    // draw begins at 0.8 seconds of holding, 1.5 seconds count as 0.7.
    if (role->ContainBuff(BuffID::DrawPrepar)) m_continueRecordTime = time;
    if (!role->ContainBuff(BuffID::Draw)) return;

    const float drawTime = Max(time - m_continueRecordTime, 0);
    if (drawTime >= kSecondsUntilBreathing && !breathing.IsRunning() && !gameEnd) breathing = StartRoutine(Breathing());
    const ArrowDraw draw = info->GetArrowWeight(drawTime);
    // GetDamage later reads lengthD, and Fire passes g on to the shot.
    lengthD = draw.lengthD;
    g = -draw.weight;
    isExhausted = draw.station == DrawStage::Exhausted;
    if (draw.station != DrawStage::TooShort) role->AddBuff(BuffID::DrawShot);
    if (draw.station == DrawStage::Full) ReachFullDraw();
}

void CompositeBow::ReachFullDraw() {
    // FireContinue comes here again on every call while the draw is full; only the first one
    // passes.
    if (role->ContainBuff(BuffID::DrawFull)) return;
    if (role->ContainBuff(BuffID::BowHoldDraw)) {
        // This buff limits bullet time: when it runs out, OnPlayerRemoveBuff ends the slowdown
        // even if the string is still held.
        if (const auto seconds = HoldDrawSeconds()) role->AddBuff(BuffID::DrawFullHoldow, *seconds);
    }
    role->AddBuff(BuffID::DrawFull);
}

void CompositeBow::FireUp() {
    BreakBreathing();
    if (role->isDead) return;
    if (role->ContainBuff(BuffID::Draw)) {
        // Rapid fire lets a draw that is still too short go off, but a pending PreDrawBreak
        // overrules both and relaxes the string.
        const bool mayShoot = role->ContainBuff(BuffID::DrawShot) || role->ContainBuff(BuffID::BowRapidFire);
        mayShoot && !role->ContainBuff(BuffID::PreDrawBreak) ? Fire() : BreakDraw();
    }
    // The next press must count from its own beginning, and a press released while still queued
    // must not start a draw.
    m_continueRecordTime = 0;
    role->RemoveBuff(BuffID::DrawPrepar);
}

// Only marks the draw; the string relaxes when FireUp sees the mark.
void CompositeBow::PreBreakDraw() { role->AddBuff(BuffID::PreDrawBreak); }

void CompositeBow::CancelPreBreakDraw() { role->RemoveBuff(BuffID::PreDrawBreak); }

void CompositeBow::BreakDraw() {
    BreakBreathing();
    if (!role->ContainBuff(BuffID::Draw) || !role->AddBuff(BuffID::DrawBreak)) return;
    // Losing DrawFull also ends bullet time through OnPlayerRemoveBuff. Draw itself stays until
    // the animation is over, while DrawBreak keeps FireContinue from measuring further.
    role->RemoveBuff(BuffID::DrawFull);
    const auto relax = [this] {
        for (const BuffID id : {BuffID::Draw, BuffID::PreDrawBreak, BuffID::DrawBreak}) role->RemoveBuff(id);
    };
    curAnimPlay = animatorCtrl->Play(RoleAnimType::DrawBreak)->OnComplete({this, relax});
}

Routine CompositeBow::Breathing() {
    constexpr AudioName kBreaths[] = {AudioName::Breathing_1, AudioName::Breathing_2, AudioName::Breathing_3};
    for (size_t count = 0; !PlayerBattle::HasResult(); ++count) {
        // Each breath waits for the seconds that Play returned for the one before, and the three
        // sounds take turns: count 4 plays the second.
        co_await Seconds(AudioController::Instance().Play(kBreaths[count % std::size(kBreaths)], AudioType::Fire));
    }
}

void CompositeBow::BreakBreathing() {
    StopBowSounds();
    breathing.Stop();
}

void CompositeBow::GameEndBreathing() {
    // The flag outlasts the stop. Without it, a string still held past five seconds would start
    // the breathing again at the next FireContinue.
    gameEnd = true;
    BreakBreathing();
}

// Shooting

void CompositeBow::Fire() {
    const Ref<ArrowBase> arrow = LoadedArrow();
    // Left drawn without an arrow, the bow would refuse the reload that it needs.
    if (!arrow) return BreakDraw();
    const bool mayShoot = static_cast<bool>(role->AddBuff(BuffID::Shot));
    // The buff is spent even if the shot is refused. The arrow on the string was marked earlier by
    // MarkArrows.
    role->RemoveBuff(BuffID::DoubleDamage);
    if (!mayShoot) return;

    const Vec3 dir = GetForward();
    SetTarget(dir, arrow, Util::HitLayer);
    LastFire = arrow;
    PlayShot();
    // A full draw passes 0, any other the negative weight that FireContinue stored.
    if (LooseShot(arrow, dir, role->ContainBuff(BuffID::DrawFull) ? 0 : g))
        Events::Event_FirePrecisionPierce.Dispatch();
    if (isExhausted) role->RemoveBuff(BuffID::Shot);
    lengthD = 0;
}

void CompositeBow::PlayShot() {
    if (PlayerSetting::OpenVibrate()) SDKMgr::Instance().MyCommon->StartVibrate(kVibrateMilliseconds);
    // Draw sound and breaths must end before the shot is heard.
    StopBowSounds();
    AudioController::Instance().PlayOneShot(AudioName::Battle_Fire_CompositeBow);
    // Draw ends as the shot animation starts, but Shot stays until it completes, so a press in
    // between is queued. canNextNode stays false until OnArrowNocked sets it again.
    const auto release = [this] {
        role->RemoveBuff(BuffID::Draw);
        role->canNextNode = false;
    };
    const auto recover = [this] {
        role->RemoveBuff(BuffID::Shot);
        role->RemoveBuff(BuffID::DrawFull);
        EquipNewArrow();
    };
    curAnimPlay = animatorCtrl->Play(RoleAnimType::Shot)->OnStart({this, release})->OnComplete({this, recover});
}

void CompositeBow::FireLastArrow(const Ref<LastArrow>& killShot) {
    Weapon::FireLastArrow(killShot);
    BattleScreens().CloseHud();
}

// The result is a factor, not an amount: 1 when the player's damage equals the mission's and the
// draw is full. With k2 2, pg 100 and a lead of 50 the first part is about 1.41; half a draw with
// k3 2 multiplies it by 0.25, giving about 0.35.
float CompositeBow::GetDamage() const {
    const Ref<Chapter> chapter = ChapterController::Instance().currentChapter;
    const Ref<Mission> mission = Battlefield::CurrentMission();
    const float lead = CultivateSystem::Instance().GetDamage(false) - mission->damage;
    return std::pow(static_cast<float>(chapter->k2), lead / static_cast<float>(chapter->pg)) *
           std::pow(lengthD / info->drawMaxLength, mission->k3);
}

// The next arrow

void CompositeBow::EquipNewArrow() {
    if (role->isDead || Battlefield::IsLastArrow() || !role->AddBuff(BuffID::EquipArrow)) return;
    TakeArrows();
    // The chance is asked only when no arrow could be taken, so it concerns the empty quiver
    // alone.
    if (!LoadedArrow() && IsIgnoreReload()) {
        // The quiver fills at once; the reload lasts only until the next arrow is on the string.
        Events::Event_PopIgnoreReloadEffect.Dispatch();
        // Added without a time, which is how OnArrowNocked tells it from a reload with a
        // countdown.
        role->AddBuff(BuffID::Reload);
        ArrowContainer->Reload(false, true);
        TakeArrows();
    }
    if (LoadedArrow()) {
        PlayNock({this, &CompositeBow::OnArrowNocked});
    } else if (IgnoreReload) {
        // This flag skips both the nocking and the reload animation: the quiver is filled, the
        // arrow is put in place and the reload counts as complete at once.
        ArrowContainer->Reload(false, true);
        RefreshArrow();
        OnReloadComplete();
    } else {
        ReloadArrow(true);
    }
}

void CompositeBow::OnArrowNocked() {
    // EquipArrow has to go before StartQueuedDraw, since it is one of the buffs that hold a draw
    // back.
    role->RemoveBuff(BuffID::EquipArrow);
    // A reload skipped by chance has no countdown to end it; a reload begun by hand meanwhile runs on.
    if (const Ref<Buff> reload = role->GetBuff(BuffID::Reload); reload && !reload->duationTime) {
        role->RemoveBuff(BuffID::Reload);
    }
    role->canNextNode = true;
    StartQueuedDraw();
    MarkArrows();
    Events::Event_HDWC.Dispatch();
}

void CompositeBow::StartQueuedDraw() {
    if (!role->ContainBuff(BuffID::DrawPrepar)) return;
    FireDown();
    // Removed after FireDown, because a refused draw can put the mark on again.
    role->RemoveBuff(BuffID::DrawPrepar);
}

void CompositeBow::RefreshArrow() {
    TakeArrows(role->rightArrowPoint);
    for (const Ref<ArrowBase>& arrow : LoadedArrows()) arrow->ToBig();
    MarkArrows();
}

// Runs both when arrows reach the string and when one of the two buffs arrives, so the marks
// appear whichever comes first.
void CompositeBow::MarkArrows() {
    for (const Ref<ArrowBase>& arrow : LoadedArrows()) {
        if (role->ContainBuff(BuffID::DoubleDamage)) arrow->SetIsDouble(true);
        if (role->ContainBuff(BuffID::CriticalBF)) arrow->SetHeadEffect(true, true);
    }
}

void CompositeBow::ReloadArrow(bool isAuto) {
    // A reload by hand is pointless with a full quiver; an automatic one skips this test.
    if (!isAuto && ArrowContainer->ownerArrow == ArrowContainer->maxCount) return;
    ExplosiveArrow::ResetHead(false);
    const float time = role->WeaponFigures()->GetReloadTime();
    const Ref<Buff> reload = role->AddBuff(BuffID::Reload, time);
    if (!reload) return;
    // The countdown only tells the HUD how long it takes; the animation ends the reload.
    if (reload->duationTime) reload->duationTime->AutoKill = true;
    // An empty quiver has had its chance already, as the last arrow left.
    if (IsIgnoreReload() && !isAuto) {
        Events::Event_PopIgnoreReloadEffect.Dispatch();
        ArrowContainer->Reload(false, true);
        RefreshArrow();
        return OnReloadComplete();
    }
    // Animation and sound both get the reload time, so they finish with the countdown on the HUD.
    curAnimPlay = animatorCtrl->Play(isAuto ? RoleAnimType::Reload_Fire : RoleAnimType::Reload_Idle)
                      ->SetPlayTime(time)
                      ->SetBlendTime(kReloadBlend)
                      ->OnComplete({this, &CompositeBow::OnReloadComplete});
    PlayReloadSound(AudioName::Battle_PlayerCompositeBowReload, time);
}

void CompositeBow::OnReloadComplete() {
    // A slow frame or a skill can carry the animation past the steps that do this.
    MoveQuiver(role->leftHookPoint);
    // Fills the quiver only if no arrow is loaded yet, so a reload that has already delivered its
    // arrows is not repeated.
    if (!LoadedArrow()) {
        ArrowContainer->Reload(false, true);
        RefreshArrow();
    }
    Events::Event_RefArrow.Dispatch();
    Weapon::OnReloadComplete();
    // Comes last, so that a press made during the reload finds an arrow loaded and the base class
    // done.
    StartQueuedDraw();
}

void CompositeBow::OnRebirth() {
    ArrowContainer->Reload(true, true);
    MoveQuiver(role->leftHookPoint);
}

void CompositeBow::RestartGame() {
    Weapon::RestartGame();
    BreakBreathing();
    MoveQuiver(role->leftHookPoint);
    // Allows breathing again after GameEndBreathing.
    gameEnd = false;
    m_continueRecordTime = 0;
}

// Buffs

void CompositeBow::OnPlayerAddBuff(const Ref<Buff>& buff) {
    switch (buff->buffID) {
        // DrawFull lasts until the shot animation is over, so bullet time has to be ended by the
        // shot itself.
        case BuffID::Shot: return EndBulletTime();
        case BuffID::DrawFull: return StartBulletTime();
        case BuffID::DoubleDamage:
        case BuffID::CriticalBF: return MarkArrows();
        case BuffID::Death: return BreakBreathing();
        default: return;
    }
}

void CompositeBow::OnPlayerRemoveBuff(const Ref<Buff>& buff) {
    // Removing the hold buff brings its own removal back to this handler, where the next line ends
    // bullet time.
    if (buff->buffID == BuffID::DrawFull) role->RemoveBuff(BuffID::DrawFullHoldow);
    if (buff->buffID == BuffID::DrawFullHoldow) EndBulletTime();
}

void CompositeBow::StartBulletTime() {
    // The same condition as in ReachFullDraw: an ordinary full draw does not slow the
    // surroundings.
    if (!role->ContainBuff(BuffID::BowHoldDraw)) return;
    PlayerBattle::FreezeEnvironment(info->GetBullteTime(), kBulletTimeOrder);
    role->AddBuff(BuffID::FreezeTime);
}

void CompositeBow::EndBulletTime() {
    // Also runs at shots that had no bullet time before them. The order must be the one given to
    // FreezeEnvironment.
    PlayerBattle::UnFreezeEnvironment(kBulletTimeOrder);
    role->RemoveBuff(BuffID::FreezeTime);
}

}  // namespace game
