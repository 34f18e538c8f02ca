/*
 * Takes a skill from ready through active to cooling down and back. Initialize reads the table row
 * and its steps, and ResetSkillLevel derives the base figures that Enter copies into the running
 * clocks. Update counts those down: the end of the duration goes through Exit to EnterCD, the end
 * of the cool-down to ExitCD. At entry, exit and disposal the kind's own hook runs before the
 * observers.
 */
#include "game/skills/SkillBehavior.h"

#include "game/ai/actor/Battlefield.h"
#include "game/battle/IBattle.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/SkillTables.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/SkillLogger.h"

namespace game {
namespace {

constexpr int kLevelsPerStep = 5;
constexpr int kLastStep = 30;

// Compared with the row's breakResponse as a number, so the order 0, 1, 2 must match the table.
enum BreakResponse { kIgnore, kEndWithCoolDown, kEndReady };

std::string Figure(float value) { return fmt::format("{:.7g}", value); }

}  // namespace

SkillLevel::SkillLevel(const SkillBehavior& skill, std::string_view arr, int level, std::string_view percentStr)
    : skill(&skill), Level(level), parms(Split(arr, '_')) {
    // The key is taken out first, so that parms and flags share an index. "key_0.25_3" with "1_0"
    // leaves 0.25 and 3, shown as "25" and "3".
    format = parms.TakeAt(0);
    const List<std::string> flags = Split(percentStr, '_');
    for (int index = 0; index < parms.Count(); ++index) {
        const bool isFraction = flags.HasIndex(index) && flags[index] != "0";
        skillArgStr.Add(fmt::format("{:.7g}", Util::ToFloat(parms[index]) * (isFraction ? 100 : 1)));
    }
}

bool SkillLevel::IsActive() const { return skill->GetLevel() >= Level; }

float SkillLevel::Param(int index) const { return parms.HasIndex(index) ? Util::ToFloat(parms[index]) : 0; }

std::string SkillLevel::des() const { return TrList(format, skillArgStr); }

void SkillBehavior::Initialize(const Ref<RoleSkillData>& row) {
    config = row;
    data = Table<PlayerRoleSkillData>().Where([&](const PlayerRoleSkillData& card) { return card.skillID == row->ID; });
    const List<std::string> percents = Split(row->percent, '|');
    skillLevels.Clear();
    for (const std::string& step : Split(row->levelInfo, '|')) {
        const int index = skillLevels.Count();
        skillLevels.Add({*this, step, index * kLevelsPerStep, percents.HasIndex(index) ? percents[index] : ""});
    }
    isActive = false;
    ResetSkillLevel();
}

void SkillBehavior::ResetSkillLevel() {
    baseBaseCD = baseCD = currentCD = nowCD = config->cd;
    baseDuration = currentDuration = nowDuration = config->duration;
    // Cleared before the hooks run, or a kind that sums its reductions here would add them again
    // at every reset.
    cdPer = 0;
    OnInit();
    LevelInit();
    // Comes last, since the hooks may have changed baseCD; an earlier ReduceSkillCD is dropped
    // with it.
    rougelCD = baseCD;
}

void SkillBehavior::LevelInit() {
    if (!data) return;
    // A card at level 12 gets 0, 5 and 10; one at 40 still stops at 30.
    for (int level = 0; level <= std::min(data->level, kLastStep); level += kLevelsPerStep) OnLevelInit(level);
}

int SkillBehavior::GetLevel() const { return data ? data->level : 0; }

const SkillLevel* SkillBehavior::Step(int level) const {
    const int index = level / kLevelsPerStep;
    return level >= 0 && level % kLevelsPerStep == 0 && skillLevels.HasIndex(index) ? &skillLevels[index] : nullptr;
}

bool SkillBehavior::IsEquipable() const {
    return config->type == WeaponType::None || config->type == WeaponSystem::Instance().currentWeapon->type;
}

void SkillBehavior::Enter() {
    if (isActive) return;
    isCDRunning = false;
    // A roguelike run's cooldown skill shortens the cards' cool-downs for that run alone.
    currentCD = nowCD = Battlefield::Running().Rules().runsRoguelikeSkills ? rougelCD : baseCD;
    currentDuration = nowDuration = baseDuration;
    OnEnter();
    // Set after OnEnter, so the hook still sees an inactive skill and the observers an active one.
    isActive = true;
    OnEnterCallback(this);
    LogPhase("Enter");
    LogPhase("Running");
}

void SkillBehavior::LogPhase(std::string_view phase) const {
    if (GameDebug::activeLog) SkillLogger::Log(Tr(config->name), GetLevel(), phase);
}

void SkillBehavior::Update() {
    if (isActive) RunDuration(Time::Delta());
    // Tested after the duration, so a skill whose time runs out in this call starts cooling down
    // with the same delta.
    if (isCDRunning) RunCoolDown(Time::Delta());
}

void SkillBehavior::RunDuration(float dt) {
    if (nowDuration > 0) {
        nowDuration -= dt;
        OnRunningCallback(this);
        if (nowDuration <= 0) {
            nowDuration = 0;
            isActive = false;
            Exit(true);
        }
    }
    OnRunning(dt);
}

void SkillBehavior::RunCoolDown(float dt) {
    nowCD -= dt;
    OnCDRunningCallback(this);
    if (nowCD > 0) return;
    nowCD = 0;
    isCDRunning = false;
    ExitCD();
}

void SkillBehavior::ExitCD() {
    LogPhase("ExitCD");
    OnCDExitCallback(this);
}

void SkillBehavior::Exit(bool isEnterCD) {
    LogPhase("Exit");
    OnExit();
    OnExitCallback(this);
    // When Break ends an active skill, the hook and observers above still see isActive true; at a
    // natural end RunDuration has cleared it before.
    isActive = false;
    if (isEnterCD) EnterCD();
}

void SkillBehavior::EnterCD() {
    LogPhase("EnterCD");
    LogPhase("RunningCD");
    OnCDEnterCallback(this);
    isCDRunning = true;
}

void SkillBehavior::Break(const Ref<SkillBehavior>& skillBehavior) {
    const int response = config->breakResponse;
    if (response == kIgnore) return;
    if (response == kEndWithCoolDown || response == kEndReady) Exit(response == kEndWithCoolDown);
    OnBreak(skillBehavior);
}

void SkillBehavior::Dispose() {
    isActive = isCDRunning = false;
    OnDispose();
    OnDisposeCallback(this);
    LogPhase("Dispose");
}

void SkillBehavior::ReduceCurCD(float per) {
    // Works on what is left, so repeated calls compound: 10 at 0.5 becomes 5, then 2.5.
    nowCD = Max(nowCD - nowCD * per, 0);
    OnCDRunningCallback(this);
}

void SkillBehavior::ReduceBaseCD(float per, bool change) {
    // Starts from the table's figure, so calls replace one another: 20 at 0.25 is 15 each time.
    baseCD = Max((1 - per) * baseBaseCD, 0);
    if (change) currentCD = nowCD = baseCD;
    SkillLogger::Log(config->behavior, GetLevel(), "baseCD = baseBaseCD * (1 - per)",
                     {Figure(baseBaseCD), "*", Figure(1 - per), Figure(baseCD)});
}

// Subtracts from the current baseCD, so calls add up: 20 less 3 is 17, then 14.
void SkillBehavior::ReduceBaseCDByValue(float second) { currentCD = nowCD = baseCD = Max(baseCD - second, 0); }

void SkillBehavior::ReduceSkillCD(float per) {
    // baseCD stays as it is; Enter picks this figure only under rules with runsRoguelikeSkills.
    rougelCD = Max((1 - per) * baseCD, 0);
    if (GameDebug::activeLog) {
        SkillLogger::Log(config->behavior, GetLevel(),
                         fmt::format("rougelCD = baseCD * (1 - per) : {} * {} = {}", Figure(baseCD), Figure(1 - per),
                                     Figure(rougelCD)));
    }
}

}  // namespace game
