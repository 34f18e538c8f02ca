/*
 * Runs a heat gauge that speeds up the crossbow: each of the player's own shots adds heat,
 * OnRunning lets it cool, and ResetInterval turns the heat into a shorter shot interval.
 * EnterHotMode and ExitHotMode bracket the skill and reset both its own fields and the shared
 * values that the weapon reads. The listener is registered once in OnInit, so the handler itself
 * checks that the skill is active.
 */
#include "game/skills/cards/Overheating.h"

#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/cards/CardSkill.h"

namespace game {
namespace {

constexpr float kEndAfterFullSeconds = 0.5f;

}  // namespace

void Overheating::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    addHot = CardSkill::Arg(args, 0);
    cutHotPer = CardSkill::Arg(args, 1);
    fac = CardSkill::Arg(args, 2);
    hotMax = CardSkill::IntArg(args, 3);
    Events::Event_AddBuff.Register({this, &Overheating::OnEvnentGet});
    CardSkill::Log(*this, fmt::format("addHot {} cutHotPer {} fac {} hotMax {}", addHot, cutHotPer, fac, hotMax));
}

void Overheating::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level);
    switch (level) {
        case 0: return CardSkill::ChangeDuration(*this, "duration", config->duration + p0 * GetLevel());
        case 5:
        // ReduceBaseCD is given the running total, not the step: parameters of 0.1 and 0.15 pass
        // 0.1, then 0.25.
        case 20: cdPer += p0; return ReduceBaseCD(cdPer, true);
        case 15: return CardSkill::Change(*this, "hotMax", hotMax, hotMax + CardSkill::IntParam(*this, level));
        case 10:
        case 25:
        case 30: return CardSkill::Log(*this, skillLevels[level / 5].des());
        default: return;
    }
}

// From level 10 the parameter is the share taken off: 0.1 turns an interval of 0.5 into 0.45.
float Overheating::ShortenedInterval(float interval) const {
    if (GetLevel() < 10) return interval;
    return interval - CardSkill::Param(*this, 10) * interval;
}

void Overheating::EnterHotMode() {
    OnHotModeEnter();
    if (GetLevel() >= 25) {
        if (const Ref<Weapon> weapon = CardSkill::PlayerWeapon()) weapon->MakeContainerFull();
    }
    isActiveOverheating = true;
    Events::Event_OnEnterHotMode.Dispatch(true);
    AudioController::Instance().Play(AudioName::sfx_skill_overheatLoop, AudioType::OverHot, true);
    const Ref<Role> role = CardSkill::Player();
    // With a player, the interval is read afresh from the weapon's figures at each start, so the
    // level 10 cut is applied once and does not pile up from one use to the next.
    baseShotInterval = ShortenedInterval(role ? role->WeaponFigures()->GetShotInterval() : baseShotInterval);
    hotValue = 0;
    isLock = false;
    shotInterval = shotIntervalFormOverheating = baseShotInterval;
    animFac = 1;
}

void Overheating::OnEvnentGet(const Ref<Buff>& buff) {
    if (!isActive || !CardSkill::IsOwnShot(*this, buff)) return;
    // A shot adds a share of the full gauge, capped at full: with addHot 0.1 and hotMax 100 it
    // adds 10, and 95 becomes 100.
    CardSkill::Change(*this, "hotValue", hotValue, Min(static_cast<float>(hotMax), hotValue + addHot * hotMax));
    OnHotValueChanged(hotValue);
    if (hotValue < hotMax) return;
    // Steady fire at a full gauge must not keep the skill going for ever.
    if (GetLevel() < 30) {
        // Min lets a shot at a full gauge bring the end nearer but never push it back.
        nowDuration = Min(nowDuration, kEndAfterFullSeconds);
    } else {
        isLock = true;
    }
}

void Overheating::OnRunning(float dt) {
    if (isLock) {
        hotValue = static_cast<float>(hotMax);
        return;
    }
    if (hotValue <= 0) return;
    // The loss is a share of the present heat, so a hot gauge cools faster: at 0.1 a second, 50
    // loses 5 a second and 20 loses 2. Max keeps a long frame from taking it below zero.
    hotValue = Max(hotValue - hotValue * cutHotPer * dt, 0);
    OnHotValueChanged(hotValue);
    ResetInterval();
}

void Overheating::ResetInterval() {
    // Heat is used in points, not as a share. With fac 0.01 and heat 50, x is 1.5 and an interval
    // of 0.6 becomes 0.4; at level 30 x is 2 and it becomes 0.3. The added 1 leaves a cold gauge
    // at the base interval.
    const float x = hotValue * fac * (GetLevel() >= 30 ? 2 : 1) + 1;
    animFac = x;
    shotInterval = baseShotInterval / x;
    shotIntervalFormOverheating = shotInterval;
    CardSkill::Log(*this, "shotInterval = baseShotInterval / x", baseShotInterval, shotInterval);
}

void Overheating::OnExit() {
    ExitHotMode();
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_overheatOver);
}

// Also runs on restart and disposal, whether or not hot mode was on. It sets fixed values and so
// can be repeated.
void Overheating::ExitHotMode() {
    OnHotModeExit();
    hotValue = 0;
    isLock = false;
    shotInterval = shotIntervalFormOverheating = baseShotInterval;
    isActiveOverheating = false;
    Events::Event_OnEnterHotMode.Dispatch(false);
    CardSkill::Log(*this, "hot mode over");
    AudioController::Instance().Stop(AudioType::OverHot);
}

void Overheating::OnBreak(const Ref<SkillBehavior>&) {
    AudioController::Instance().Stop(AudioType::OverHot);
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_overheatOver);
}

void Overheating::OnRestart() {
    SkillBehavior::OnRestart();
    ExitHotMode();
}

REGISTER_CLASS(Overheating);

}  // namespace game
