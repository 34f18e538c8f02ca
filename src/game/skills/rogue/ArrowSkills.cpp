/*
 * Lets a rogue skill act whenever the player's arrow strikes or kills. The shared base listens at
 * the attack stage of the hit pipeline and to the death event, and passes both to OnArrowStrikes
 * while the skill is active. OnStart loads each skill's numbers from its config, upgrades change
 * them, and the DO methods use the current ones to slow the units around a victim or to launch a
 * bolt or a disc. A projectile gets its numbers by value at launch, so later upgrades do not reach
 * those in flight.
 */
#include "game/skills/rogue/ArrowSkills.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/rogue/ArrowSkillItems.h"
#include "game/skills/rogue/RogueWorld.h"
#include "game/skills/status/BuffManager.h"
#include "game/skills/status/Buffs.h"

namespace game {
namespace {

constexpr Vec3 kAboveVictim{0, 1.2f, 0};

}  // namespace

// What the arrow skills share

void ArrowHitSkill::OnActive() {
    // The numbers are loaded before the handlers are joined, so no hit can arrive while they are
    // unset.
    OnStart();
    // Once, however the run goes: a second join would strike twice.
    HitPipeline::Shared().Leave(HitStage::Attack, {this, &ArrowHitSkill::OnArrowHit});
    HitPipeline::Shared().Join(HitStage::Attack, {this, &ArrowHitSkill::OnArrowHit});
    Events::Event_AiDead.Register({this, &ArrowHitSkill::OnAiDead});
}

void ArrowHitSkill::OnLevelUp() { GameDebug::Log("[{}] is at its highest level", SkillName); }

// Both handlers point at this skill, so they have to be taken out before it goes away.
void ArrowHitSkill::OnDispose() {
    HitPipeline::Shared().Leave(HitStage::Attack, {this, &ArrowHitSkill::OnArrowHit});
    Events::Event_AiDead.Unregister({this, &ArrowHitSkill::OnAiDead});
    GameDebug::Log("[{}] disposed", SkillName);
}

void ArrowHitSkill::OnArrowHit(Hit& hit) {
    const Ref<AIBase> victim = hit.victim.As<AIBase>();
    if (!victim || !RogueWorld::IsPlayerArrow(hit.attackObject)) return;
    // Pricing only looks; the skill acts when the hit is dealt, before it shows on the victim.
    hit.Then({this, [this, arrow = Weak<IAttackObject>(hit.attackObject), target = Weak<AIBase>(victim)] {
                  const Ref<IAttackObject> shot = arrow.Lock();
                  const Ref<AIBase> struck = target.Lock();
                  if (IsActive && shot && struck) OnArrowStrikes(shot, struck);
              }});
}

// A kill counts as a strike when the killer recorded on the dead unit is the player's arrow. A
// null unit simply yields no killer.
void ArrowHitSkill::OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
    const Ref<IAttackObject> killer = ai ? ai->killer.Lock() : nullptr;
    if (IsActive && RogueWorld::IsPlayerArrow(killer)) OnArrowStrikes(killer, ai);
}

// Erosion

void ErosionSkill::OnStart() {
    const Ref<ErosionConfig> record = ConfigAs<ErosionConfig>();
    if (!record) return GameDebug::LogError("[{}] needs an ErosionConfig", SkillName);
    range = record->range;
    percent = record->percent;
    duration = record->duration;
    GameDebug::Log("[{}] active: radius {}, slowing {}", SkillName, range, percent);
}

// Raises add to the current value, so they pile up: from 20, two calls with 5 give 30. The pierce
// and ricochet upgrades below start from the config instead.
void ErosionSkill::AddPercent(float value) {
    percent += value;
    GameDebug::Log("[{}] slows by {} now", SkillName, percent);
}

void ErosionSkill::AddRange(float value) {
    range += value;
    GameDebug::Log("[{}] reaches {} now", SkillName, range);
}

void ErosionSkill::DOSlowdown(const Ref<AIBase>& monster) {
    if (!monster || !monster->view()) return;
    const Ref<Entity> view = monster->view();
    // The centre is read once, before any buff is given, so all units are measured from the same
    // point. The victim is at distance 0 and is slowed as well if it still stands.
    const Vec3 centre = view->Position();
    AudioController::Instance().PlayOneShot(AudioName::sfx_rougeSkill_ice);
    Battlefield::PlayEffect(EffectName::Explosion_ICE, centre, view->Euler());
    const List<Ref<AIBase>> units = RogueWorld::Units();
    for (int index = units.Count() - 1; index >= 0; --index) {
        const Ref<AIBase>& ai = units[index];
        if (!RogueWorld::IsStanding(ai) || !ai->BuffManager) continue;
        // The edge belongs to the area: with a radius of 5, a unit at exactly 5 is slowed.
        if (Distance(RogueWorld::PositionOf(ai), centre) > range) continue;
        ai->BuffManager->AddBuff<BuffSystem::SlowBuff>(1, {duration, percent, Ref<Object>(this)});
    }
}

// Pierce

void PierceSkill::OnStart() {
    _config = ConfigAs<PierceConfig>();
    if (!_config) return GameDebug::LogError("[{}] needs a PierceConfig", SkillName);
    _currentPierceCount = _config->count;
    _currentPierceDamage = _config->damage;
    GameDebug::Log("[{}] active: pierces {}", SkillName, _currentPierceCount);
}

// The argument is the whole bonus, not a further step: with 2 in the config, a call with 1 asks
// for 3 and a later call with 2 asks for 4, not 5. Without a config there is no base to add to, so
// nothing changes.
void PierceSkill::AddPierceCount(int additionalCount) {
    if (!_config) return;
    Change("pierces", _currentPierceCount, _config->count + additionalCount);
}

void PierceSkill::AddPierceDamage(int addDamage) {
    if (!_config) return;
    Change("bolt damage", _currentPierceDamage, _config->damage + static_cast<float>(addDamage));
}

// The bolt takes over the arrow's position and heading, so it carries on along the same line. The
// struck enemy is passed on so that the bolt spares it.
void PierceSkill::DOPierce(const Ref<IAttackObject>& attacker, const Ref<AIBase>& ai) {
    const Ref<Entity> shot = attacker ? attacker->gameObject() : nullptr;
    if (!_config || !shot) return;
    const Ref<Entity> bolt = RogueWorld::Spawn(_config->prefab, shot->Position(), shot->Rotation());
    if (!bolt) return;
    bolt->AddComponent<PierceItem>()->Init(bolt->Forward(), _config->speed, _currentPierceDamage, _currentPierceCount,
                                           ai);
}

// Ricochet

void RicochetSkill::OnStart() {
    _config = ConfigAs<RicochetConfig>();
    if (!_config) return GameDebug::LogError("[{}] needs a RicochetConfig", SkillName);
    _currentRicochetCount = _config->count;
    range = _config->range;
    GameDebug::Log("[{}] active: bounces {}", SkillName, _currentRicochetCount);
}

void RicochetSkill::AddRicochetCount(int additionalCount) {
    if (!_config) return;
    Change("bounces", _currentRicochetCount, _config->count + additionalCount);
}

// This needs no config because the value does not build on one. It reaches the disc as the damage
// added after each kill, not as extra bounces.
void RicochetSkill::SetAdditionalRicochetOnKill(int additionalCount) {
    Change("kill bonus", _tempDamage, additionalCount);
}

void RicochetSkill::DORicochet(const Ref<AIBase>& ai) {
    const Ref<Entity> view = ai ? ai->view() : nullptr;
    if (!_config || !view) return;
    // The disc starts 1.2 above the victim, the same height it aims at on its targets. The victim
    // is handed over so that the disc does not choose it.
    const Ref<Entity> disc = RogueWorld::Spawn(_config->prefab, view->Position() + kAboveVictim);
    if (!disc) return;
    disc->AddComponent<RicochetSkillItem>()->Init(_config->speed, _currentRicochetCount, _tempDamage, _config->damage,
                                                  _config->range, ai);
}

REGISTER_CLASS(ErosionSkill);
REGISTER_CLASS(PierceSkill);
REGISTER_CLASS(RicochetSkill);

}  // namespace game
