/*
 * Hurts the hostile enemies around the point where a thrown grenade lands, and keeps the numbers
 * that the card's levels change. The skill holds radius and damage; the item copies them in Init
 * before a throw, so a level gained in flight counts from the next throw on. OnImpact runs
 * MakeDamage, which may add BlastWave, and then shortens the cool-down if enough enemies were
 * hurt. The same item serves throw after throw, so isThrown has to be cleared before Throw accepts
 * it again.
 */
#include "game/skills/throwing/Grenade.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/skills/cards/CardSkill.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/status/BuffManager.h"
#include "game/skills/throwing/GroundThornTrap.h"

namespace game {
namespace {

constexpr int kRefundLevel = 15, kWaveLevel = 30;

/// The hostile enemies in play, from the last to the first.
List<Ref<AIBase>> Victims() {
    // A list of its own, whose Refs keep the enemies alive while Hurt may kill some of them.
    List<Ref<AIBase>> victims = CardSkill::Enemies();
    std::reverse(victims.begin(), victims.end());
    // Enemies without an aiView are dropped because both callers read the position through view().
    return victims.Where([](const Ref<AIBase>& ai) { return CardSkill::IsHostile(ai) && ai->aiView; });
}

}  // namespace

void Grenade::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    range = baseRange = CardSkill::Arg(args, 0);
    damage = CardSkill::Arg(args, 1);
    GameDebug::Log("Grenade: radius {}, damage {}", range, damage);
}

void Grenade::OnLevelInit(int level) {
    const float p1 = CardSkill::Param(*this, level);
    switch (level) {
        case 0: return CardSkill::ShortenCD(*this, p1 * GetLevel());
        case 5:
        case 20:
            // Level 5 scales the current radius, level 20 adds a share of the base radius, so the
            // two do not compound: base 5 with 0.2 at both steps gives 6, then 7, not 7.2.
            return CardSkill::Change(*this, "range", range, level == 5 ? range * (1 + p1) : range + p1 * baseRange);
        case 10:
        case 25:
            return CardSkill::Change(*this, "damage", damage,
                                     damage + static_cast<float>(CardSkill::IntParam(*this, level)));
        case kRefundLevel:
        // Steps lie five levels apart, so level 15 reads skillLevels[3] and level 30
        // skillLevels[6]. Their effects are looked up at impact through Step; no value is stored
        // here.
        case kWaveLevel: return CardSkill::Log(*this, skillLevels[level / 5].des());
        default: return;
    }
}

bool Grenade::OutlastsBreakBy(const Ref<SkillBehavior>& skillBehavior) const {
    // Answering true makes OnBreak return early, so the release pending in timer1 still comes.
    return skillBehavior.Is<GroundThornTrap>() || skillBehavior.Is<SwordAura>();
}

void Grenade::OnRestart() {
    // Goes first, as it kills a throw still counting down, which would otherwise release the
    // grenade after it was put back.
    ThrowingCardSkill::OnRestart();
    // The one grenade goes back into the hand, hidden.
    const Ref<ThrowingController> controller = ThrowingController::OfPlayer();
    if (controller && controller->throwableItem_Grenade && controller->handPosition) {
        const Ref<ThrowableItem_Grenade> grenade = controller->throwableItem_Grenade.Lock();
        grenade->entity->SetParent(controller->handPosition.Lock(), Keep::LocalPose);
        grenade->entity->SetLocalPosition(Vec3(0));
        grenade->entity->SetLocalRotation(Quat());
        grenade->entity->SetActive(false);
        // Throw ignores an item still marked as thrown, so a grenade caught in mid-air has to be
        // unmarked here.
        grenade->isThrown = false;
    }
}

void ThrowableItem_Grenade::Describe(Fields& fields) {
    ThrowableItem::Describe(fields);
    FIELDS(boomEffect);
}

void ThrowableItem_Grenade::Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>&) {
    skill = owner.As<Grenade>();
    if (skill) Init(skill->range, skill->damage);
}

void ThrowableItem_Grenade::Init(float radius, float hurt) {
    range = radius;
    damage = hurt;
}

void ThrowableItem_Grenade::OnImpact(Vec3 hitPosition, Vec3) {
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_grenade_blast);
    GameDebug::Log("The grenade bursts: radius {}, damage {}", range, damage);
    // Has to come before the move back to the hand, since MakeDamage measures from where the
    // entity stands now.
    const int hurt = MakeDamage(hitPosition);
    GameDebug::Log("The grenade hurt {}", hurt);
    if (const Ref<Grenade> owner = skill.Lock()) {
        const SkillLevel* step = owner->Step(kRefundLevel);
        // The first parameter is the least number of enemies, the second what is taken off. With 3
        // and 2, a blast that hurts three enemies cuts the running cool-down by 2; one that hurts
        // two cuts nothing.
        if (step && step->IsActive() && hurt >= Util::ToInt(step->parms.HasIndex(0) ? step->parms[0] : "")) {
            GameDebug::Log("The grenade's cool-down is shortened by {}", step->Param(1));
            owner->ReduceCurCD(step->Param(1));
        }
    }
    isThrown = false;
    Battlefield::PlayEffect(boomEffect, hitPosition);
    if (const Ref<Entity> hand = Hand()) {
        entity->SetParent(hand, Keep::LocalPose);
        entity->SetLocalPosition(Vec3(0));
        entity->SetLocalRotation(Quat());
    }
    entity->SetActive(false);
    Events::Event_Boom.Dispatch(hitPosition);
}

int ThrowableItem_Grenade::MakeDamage(Vec3) {
    const Ref<Grenade> owner = skill.Lock();
    const SkillLevel* wave = owner ? owner->Step(kWaveLevel) : nullptr;
    const Vec3 center = entity->Position();
    int count = 0;
    for (const Ref<AIBase>& ai : Victims()) {
        // An enemy exactly on the radius is still hurt.
        if (Distance(ai->view()->Position(), center) > range) continue;
        ai->Hurt(damage, nullptr, this, Vec3(1));
        ++count;
    }
    // Comes after the damage, so BlastWave can skip those it killed.
    if (wave && wave->IsActive() && wave->parms.Count() > 2) {
        BlastWave(center, wave->Param(0), wave->Param(1), wave->Param(2));
    }
    return count;
}

void ThrowableItem_Grenade::BlastWave(Vec3 center, float radiusFactor, float slowPer, float seconds) {
    Battlefield::PlayEffect(EffectName::BlastWave, center);
    const Ref<Grenade> owner = skill.Lock();
    for (const Ref<AIBase>& ai : Victims()) {
        // The factor multiplies the grenade's own radius: 1.5 on a radius of 6 slows enemies up to
        // 9 away, also those the blast did not hurt.
        if (ai->isDead || !ai->BuffManager || Distance(ai->view()->Position(), center) > radiusFactor * range) continue;
        ai->BuffManager->AddBuff<BuffSystem::SlowBuff>(1, {seconds, slowPer, Ref<Object>(owner)});
    }
}

void ThrowableItem_Grenade::OnDispose() {
    if (!isThrown) return;
    entity->SetActive(false);
    isThrown = false;
}

REGISTER_CLASS(Grenade);
REGISTER_CLASS(ThrowableItem_Grenade);

}  // namespace game
