/*
 * Turns a landed trap into a trigger sphere that slows, stops and bleeds the hostile enemies
 * inside, and releases them when its time is up. OnImpact arms it, and two countdowns lead through
 * Expire to End, which removes it. Slows are entries on the enemy tagged by source: S5 while
 * inside, S3 for the stop, S2 for what follows the stop. The enemy's count1 is shared between
 * traps: at 1 another trap neither slows nor stops it, until leaving or End sets it back to 0.
 */
#include "game/skills/throwing/GroundThornTrap.h"

#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/cards/CardSkill.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/throwing/Grenade.h"

namespace game {
namespace {

constexpr int kStopLevel = 15, kBleedLevel = 30;
// Adding and removing the stop have to use this same value, as RemoveOne looks for an equal entry.
constexpr float kStopScale = 0.99f;
constexpr float kEndSeconds = 0.5f;

void RemoveSlows(const Ref<AIBase>& ai, SlowDownSoure source) {
    ai->speedObjs.RemoveIf([source](const SpeedObj& each) { return each.soure == source; });
}

void RemoveOne(const Ref<AIBase>& ai, SpeedObj obj) {
    // Takes off a single equal entry and leaves further ones; an entry already gone is no error.
    const int entry = ai->speedObjs.IndexOf(obj);
    if (entry >= 0) ai->speedObjs.RemoveAt(entry);
}

}  // namespace

void GroundThornTrap::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    range = CardSkill::Arg(args, 0);
    slowDownPer = CardSkill::Arg(args, 1);
    duration = CardSkill::Arg(args, 2);
    GameDebug::Log("Thorn trap: radius {}, slowed by {}, for {} s", range, slowDownPer, duration);
}

void GroundThornTrap::OnLevelInit(int level) {
    const float p1 = CardSkill::Param(*this, level);
    switch (level) {
        case 0: return CardSkill::ShortenCD(*this, p1 * GetLevel());
        // Levels 5 and 25 add to the duration: 6 with 2 at both gives 8, then 10. Levels 10 and 20
        // multiply the radius as already grown: 4 with 0.25 at both gives 5, then 6.25.
        case 5:
        case 25:
            return CardSkill::Change(*this, "duration", duration,
                                     duration + static_cast<float>(CardSkill::IntParam(*this, level)));
        case 10:
        case 20: return CardSkill::Change(*this, "range", range, range * (1 + p1));
        case kStopLevel:
        case kBleedLevel: return CardSkill::Log(*this, skillLevels[level / 5].des());
        default: return;
    }
}

bool GroundThornTrap::OutlastsBreakBy(const Ref<SkillBehavior>& skillBehavior) const {
    return skillBehavior.Is<Grenade>() || skillBehavior.Is<SwordAura>();
}

// Traps is shared by the whole controller class, so this reaches traps of earlier throws that
// still lie about.
void GroundThornTrap::ClearThrown() { ThrowingController::DisposeAll(ThrowingController::Traps); }

// The trap

void ThrowableItem_GroundThornTrap::Describe(Fields& fields) {
    ThrowableItem::Describe(fields);
    FIELDS(mesh, E1, E2, E3, trail);
}

void ThrowableItem_GroundThornTrap::Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>&) {
    skill = owner.As<GroundThornTrap>();
    // Without an owner of the right type the item keeps the radius and duration it had.
    if (!skill) return;
    range = skill->range;
    duration = skill->duration;
    for (const Weak<Entity>& effect : {E1, E2, E3}) {
        if (effect) effect->SetLocalScale(Vec3(range));
    }
}

void ThrowableItem_GroundThornTrap::Throw(Vec3 initialVelocity) {
    // Repeats the check of the base Throw, because the pose and the effects below would otherwise
    // be reset on a trap already out.
    if (isThrown) return;
    if (mesh) mesh->SetActive(true);
    if (const Ref<Entity> hand = Hand()) {
        entity->SetParent(hand, Keep::LocalPose);
        entity->SetLocalPosition(Vec3(0));
        entity->SetLocalRotation(Quat());
    }
    for (const Weak<Entity>& effect : {E1, E2, E3}) {
        if (effect) effect->SetActive(false);
    }
    if (trail) trail->SetActive(true);
    ThrowableItem::Throw(initialVelocity);
}

void ThrowableItem_GroundThornTrap::OnImpact(Vec3 hitPosition, Vec3) {
    Events::Event_Boom.Dispatch(hitPosition);
    if (trail) trail->SetActive(false);
    if (mesh) mesh->SetActive(false);
    if (E1) E1->SetActive(true);
    if (E2) E2->SetActive(true);
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_EMP);
    if (const Ref<SphereCollider> sphere = entity->Get<SphereCollider>()) {
        // The radius is read from the skill again, so a level gained during the flight counts; the
        // copy from Init serves when the skill is gone. The duration below is the one copied in
        // Init.
        sphere->SetRadius(skill ? skill->range : range);
        sphere->SetEnabled(true);
    }
    isActive = true;
    timer.Kill();
    timer = Tween::Interval(this, duration).OnComplete({this, &ThrowableItem_GroundThornTrap::Expire});
}

void ThrowableItem_GroundThornTrap::Expire() {
    // isActive stays true until End, so enemies entering in this last half second are still
    // caught: a duration of 6 works for 6.5 seconds.
    if (E3) E3->SetActive(true);
    // The countdown is replaced from within its own end.
    timer = Tween::Interval(this, kEndSeconds).OnComplete({this, &ThrowableItem_GroundThornTrap::End});
}

void ThrowableItem_GroundThornTrap::End() {
    timer1.Kill();
    // An enemy still stopped by this trap is let go of the stop; a slow that has already replaced it stays.
    for (Stop& stop : stops) {
        // Killed first, or the countdown could still add its S2 slow on behalf of a trap that has
        // ended.
        stop.countdown.Kill();
        if (const Ref<AIBase> ai = stop.ai.Lock()) RemoveOne(ai, {SlowDownSoure::S3, kStopScale});
    }
    stops.Clear();
    // Walks a copy, so that ais may change while listeners of the event run.
    for (const Weak<AIBase>& each : List<Weak<AIBase>>(ais)) {
        const Ref<AIBase> ai = each.Lock();
        if (!ai) continue;
        RemoveSlows(ai, SlowDownSoure::S5);
        // It will not leave a trap that is gone, so the next trap may stop it again.
        ai->count1 = 0;
        Events::Event_OnThrowableEnter.Dispatch(false, ai);
        ai->StopBleed();
    }
    ais.Clear();
    isActive = false;
    ThrowingController::Traps.Remove(Weak<ThrowableItem>(this));
    entity->Destroy();
}

Ref<AIBase> ThrowableItem_GroundThornTrap::EnemyOf(const Ref<Collider>& other) {
    if (!other) return nullptr;
    // Friends and bystanders are found too, so that the checks below see them.
    const Ref<AIBase> ai = CardSkill::EnemyOn(other);
    return ai;
}

void ThrowableItem_GroundThornTrap::OnTriggerEnter(const Ref<Collider>& other) {
    if (!isActive) return;
    const Ref<AIBase> ai = EnemyOf(other);
    if (!ai) return;
    // Keeps an enemy from being treated twice when several of its colliders enter. Bystanders are
    // recorded as well, which is why each effect below checks for hostility itself.
    if (ais.Contains(Weak<AIBase>(ai))) return;
    ais.Add(ai);
    const Ref<GroundThornTrap> owner = skill.Lock();
    if (!owner) return;
    const bool hostile = CardSkill::IsHostile(ai);
    if (ai->count1 == 0 && hostile) {
        ai->AddSlowDown({SlowDownSoure::S5, owner->slowDownPer});
        Events::Event_OnThrowableEnter.Dispatch(true, ai);
    }
    // Only StopEnemy sets count1, so it is still 0 here for an enemy just slowed above: from level
    // 15 it carries the S5 slow and the stop together.
    if (CardSkill::Reached(*owner, kStopLevel) && ai->count1 == 0 && hostile) {
        StopEnemy(ai, owner->slowDownPer, CardSkill::IntParam(*owner, kStopLevel, 1));
    }
    // Does not look at count1, so an enemy already stopped by another trap can still start to
    // bleed here.
    if (CardSkill::Reached(*owner, kBleedLevel) && !ai->isDead && !ai->isBleed && hostile) {
        ai->isBleed = true;
        ai->Bleed(CardSkill::Param(*owner, kBleedLevel), this);
    }
}

void ThrowableItem_GroundThornTrap::StopEnemy(const Ref<AIBase>& ai, float slowDownPer, int seconds) {
    ai->count1 = 1;
    ai->AddSlowDown({SlowDownSoure::S3, kStopScale});
    // Held weakly, so an enemy that is gone when the countdown ends is simply skipped.
    const Weak<AIBase> held = ai;
    Stop stop{held, {}};
    stop.countdown = Tween::Interval(this, static_cast<float>(seconds))
                         .OnComplete({this, [this, held, slowDownPer] {
                                          stops.RemoveIf([&held](const Stop& each) { return each.ai == held; });
                                          const Ref<AIBase> enemy = held.Lock();
                                          if (!enemy) return;
                                          RemoveOne(enemy, {SlowDownSoure::S3, kStopScale});
                                          // With slowDownPer 0.4 and 2 seconds, the enemy carries
                                          // 0.99 for two seconds and then 0.4 under S2. Neither
                                          // OnTriggerExit nor End takes S2 off, so this slow
                                          // outlives the trap.
                                          enemy->AddSlowDown({SlowDownSoure::S2, slowDownPer});
                                      }});
    // timer1 knows the newest countdown only; stops holds the one of each enemy still stopped.
    timer1 = stop.countdown;
    stops.Add(stop);
}

void ThrowableItem_GroundThornTrap::OnTriggerExit(const Ref<Collider>& other) {
    const Ref<AIBase> ai = EnemyOf(other);
    if (!ai || !CardSkill::IsHostile(ai)) return;
    ais.Remove(Weak<AIBase>(ai));
    // Lets the enemy be slowed and stopped afresh when it next walks into a trap.
    ai->count1 = 0;
    ai->count2 = 0;
    RemoveSlows(ai, SlowDownSoure::S5);
    ai->StopBleed();
    Events::Event_OnThrowableEnter.Dispatch(false, ai);
}

void ThrowableItem_GroundThornTrap::OnDispose() {
    // DisposeAll calls this and OnDestroy calls it again, so it has to bear running twice. With
    // the countdowns dead, neither Expire nor End can follow.
    timer.Kill();
    timer1.Kill();
    for (Stop& stop : stops) stop.countdown.Kill();
    isActive = false;
}

REGISTER_CLASS(GroundThornTrap);
REGISTER_CLASS(ThrowableItem_GroundThornTrap);

}  // namespace game
