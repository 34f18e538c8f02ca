/*
 * Speeds up the bow through three shared values that the bow's formulas read: OnEnter sets them
 * from the card's arguments and level, and ResetShared puts them back to neutral on every way out.
 * The looping sound is shared too, through one static handle, so StopLoop has to run before a new
 * loop replaces it. From level 30 the skill also listens for deaths and lengthens its own running
 * time with each one.
 */
#include "game/skills/cards/QuickShot.h"

#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/SoundPlayer.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/cards/CardSkill.h"

namespace game {
namespace {

constexpr float kStepDrawSpeed = 0.25f, kStepInterval = 0.15f;
// The shot interval never falls below a tenth of its normal length, so however large the decrease
// grows, the factor stays above zero.
constexpr float kLeastIntervalFactor = 0.1f;

}  // namespace

void QuickShot::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    if (args.HasIndex(0)) baseDrawSpeedIncrease = Util::ToFloat(args[0]);
    if (args.HasIndex(1)) baseIntervalDecrease = Util::ToFloat(args[1]);
    currentDrawSpeedIncrease = baseDrawSpeedIncrease;
    currentIntervalDecrease = baseIntervalDecrease;
    killAddDuration = 0;
    CardSkill::Log(*this, "baseDrawSpeedIncrease", baseDrawSpeedIncrease, baseIntervalDecrease);
}

void QuickShot::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level), p1 = CardSkill::Param(*this, level, 1);
    switch (level) {
        case 0: return CardSkill::ChangeDuration(*this, "baseDuration", baseDuration + p0 * GetLevel());
        case 5:
        case 20: return CardSkill::ShortenCD(*this, baseCD * p0);
        case 10:
        case 25:
            currentDrawSpeedIncrease += p0;
            currentIntervalDecrease += p1;
            return CardSkill::Log(*this, "currentDrawSpeedIncrease", currentDrawSpeedIncrease, currentIntervalDecrease);
        case 15: return CardSkill::Log(*this, "refills the quiver");
        case 30: killAddDuration = p1; return CardSkill::Log(*this, "killAddDuration", 0, killAddDuration);
        default: return;
    }
}

void QuickShot::CalculateStats() {
    currentDrawSpeedIncrease = baseDrawSpeedIncrease;
    currentIntervalDecrease = baseIntervalDecrease;
    for (const int step : {10, 25}) {
        if (GetLevel() < step) continue;
        currentDrawSpeedIncrease += kStepDrawSpeed;
        currentIntervalDecrease += kStepInterval;
    }
}

void QuickShot::OnEnter() {
    isActiveQuickShot = true;
    CalculateStats();
    drawSpeedFactor = 1 + currentDrawSpeedIncrease;
    shotIntervalFactor = Max(1 - currentIntervalDecrease, kLeastIntervalFactor);
    CardSkill::Log(*this, "drawSpeedFactor", drawSpeedFactor, shotIntervalFactor);
    if (GetLevel() >= 15) {
        if (const Ref<Weapon> weapon = CardSkill::PlayerWeapon()) weapon->MakeContainerFull();
        CardSkill::Log(*this, "quiver refilled");
    }
    if (GetLevel() >= 30) Events::Event_AiDead.Register({this, &QuickShot::OnAiDead});
    // The handle holds one loop. Starting another without stopping the first would lose the number
    // needed to silence it.
    StopLoop();
    bgmHandle = SoundPlayer::Instance()->Play(ToString(AudioName::sfx_skill_rapidShotLoop), true);
}

void QuickShot::OnAiDead(const Ref<AIBase>&, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
    if (!isActive) return;
    nowDuration += killAddDuration;
    CardSkill::Log(*this, "nowDuration", killAddDuration, nowDuration);
}

void QuickShot::StopLoop() {
    if (bgmHandle == SoundPlayer::kNoHandle) return;
    SoundPlayer::Instance()->Stop(bgmHandle);
    bgmHandle = SoundPlayer::kNoHandle;
}

void QuickShot::ResetShared() {
    isActiveQuickShot = false;
    drawSpeedFactor = 1;
    shotIntervalFactor = 1;
    curKillNum = 0;
    // Runs whatever the level, although OnEnter registers the handler from level 30 on.
    Events::Event_AiDead.Unregister({this, &QuickShot::OnAiDead});
}

void QuickShot::OnExit() {
    ResetShared();
    StopLoop();
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_rapidShotOver);
}

void QuickShot::OnRestart() {
    SkillBehavior::OnRestart();
    if (CardSkill::Player()) StopLoop();
    ResetShared();
}

void QuickShot::OnDispose() {
    if (CardSkill::Player()) StopLoop();
    ResetShared();
}

REGISTER_CLASS(QuickShot);
REGISTER_CLASS(SplittingArrow);

}  // namespace game
