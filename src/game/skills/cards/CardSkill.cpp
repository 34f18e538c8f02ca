/*
 * Helpers through which the card skills read their table values, find the player's weapon and the
 * enemies, and change their timings with a log line. The number readers fall back to 0 and the
 * lookups to null or None, so a short row or a missing battle needs no check by the caller.
 * Nothing here keeps state: each call looks up the present role, weapon and actors.
 */
#include "game/skills/cards/CardSkill.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/language/LanguageController.h"
#include "game/core/pools/EffectController.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/SkillLogger.h"

namespace game::CardSkill {
namespace {

// Gives empty text both when the step is missing and when it has too few values, so Param and
// IntParam share one fallback.
std::string ParamText(const SkillBehavior& skill, int level, int index) {
    const SkillLevel* step = skill.Step(level);
    return step && step->parms.HasIndex(index) ? step->parms[index] : std::string();
}

}  // namespace

float Param(const SkillBehavior& skill, int level, int index) { return Util::ToFloat(ParamText(skill, level, index)); }

int IntParam(const SkillBehavior& skill, int level, int index) { return Util::ToInt(ParamText(skill, level, index)); }

bool Reached(const SkillBehavior& skill, int level) { return skill.GetLevel() >= level; }

List<std::string> Args(const SkillBehavior& skill) {
    // A row of "40_3.5" gives two values, of which Arg(args, 1) reads 3.5 and Arg(args, 2) falls
    // back to 0.
    return skill.config ? Split(skill.config->args, '_') : List<std::string>();
}

float Arg(const List<std::string>& args, int index) { return args.HasIndex(index) ? Util::ToFloat(args[index]) : 0; }

int IntArg(const List<std::string>& args, int index) { return args.HasIndex(index) ? Util::ToInt(args[index]) : 0; }

Ref<Role> Player() { return Battlefield::PlayerRole(); }

Ref<Weapon> PlayerWeapon() {
    const Ref<Role> role = Player();
    return role && role->weapon ? role->weapon.Lock() : nullptr;
}

WeaponType CurrentWeaponType() {
    // The weapon in hand goes first; the chosen one counts only when there is no role, no weapon
    // or no info on it.
    if (const Ref<Weapon> weapon = PlayerWeapon(); weapon && weapon->info) return weapon->info->type;
    const auto& current = WeaponSystem::Instance().currentWeapon;
    return current ? current->type : WeaponType::None;
}

bool IsOwnShot(const SkillBehavior& skill, const Ref<Buff>& buff) {
    // The skill's config is read without a test, so it must be set before a shot buff comes in.
    return buff && buff->buffID == BuffID::Shot && CurrentWeaponType() == skill.config->type;
}

bool IsHostile(const Ref<AIBase>& ai) {
    if (!ai || ai->isDead || !ai->AiInfo) return false;
    return ai->AiInfo->aiType != AIType::Friend && ai->AiInfo->aiType != AIType::Neutral;
}

Ref<AIBase> EnemyOn(const Ref<Collider>& collider) {
    if (!collider || collider->entity->Layer() != Layer::kRagDoll) return nullptr;
    const Ref<AITransform> view = collider->entity->GetInParents<AITransform>();
    const Ref<AIBase> ai = view ? view->parent.Lock() : nullptr;
    // Unlike IsHostile, this does not look at isDead, so the body of a dead enemy is still found.
    return ai && ai->AiInfo && ai->AiInfo->aiType != AIType::Friend && ai->AiInfo->aiType != AIType::Neutral ? ai
                                                                                                             : nullptr;
}

List<Ref<AIBase>> Enemies() {
    // The filter asks just for info and a view, not for the type or for life. A caller that wants
    // living hostiles passes each one through IsHostile, as the eagle's search does.
    return Battlefield::Actors([](const Ref<AIBase>& ai) { return ai && ai->AiInfo && ai->aiView; });
}

void RecoverEffect(const Ref<EffectAbstract>& effect) {
    if (!effect) return;
    if (const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>()) return effects->Recover(effect);
    EffectController::Instance().Recover(effect);
}

void Log(const SkillBehavior& skill, std::string_view what, float before, float after) {
    // Tested first, so that no name is translated and no number formatted while logging is off.
    if (!GameDebug::activeLog) return;
    SkillLogger::Log(Tr(skill.config->name), skill.GetLevel(), what,
                     {fmt::format("{:.7g}", before), "->", fmt::format("{:.7g}", after)});
}

void Log(const SkillBehavior& skill, std::string_view what) {
    if (GameDebug::activeLog) SkillLogger::Log(Tr(skill.config->name), skill.GetLevel(), what);
}

void ShortenCD(SkillBehavior& skill, float seconds) {
    const float before = skill.baseCD;
    skill.ReduceBaseCDByValue(seconds);
    // The value is read back from the skill, so the line shows the cool-down that really came out,
    // not the one asked for.
    Log(skill, "baseCD", before, skill.baseCD);
}

void ChangeDuration(SkillBehavior& skill, std::string_view what, float seconds) {
    const float before = skill.baseDuration;
    // `seconds` is the new total, not an addition; a step that lengthens the skill passes the old
    // duration plus its own value.
    skill.SetDuration(seconds);
    Log(skill, what, before, skill.baseDuration);
}

}  // namespace game::CardSkill
