/*
 * Fixes an explosive head to the nocked arrow and bursts it where the arrow strikes. OnEnter arms
 * the player's single head with the skill's range and damage, and the skill's own shot sets it
 * live and ends the skill. From there the head works by itself: a trigger contact or a stopped
 * arrow leads to Explode, which hurts the enemies in range, may shorten the cool-down and may set
 * a timer for a second burst. The head's two flags carry its state: isActive means shot, isExplore
 * means already burst.
 */
#include "game/skills/cards/ExplosiveArrow.h"

#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/cards/CardSkill.h"
#include "game/skills/throwing/Throwing.h"

namespace game {
namespace {

// Lifts only the second burst's effect; its damage is still measured from the point of the first.
constexpr float kDelayedBurstRise = 0.5f;

}  // namespace

void ExplosiveArrow::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    // The table's range is kept apart, so that later growth is reckoned from it and not from a
    // range already grown.
    range = baseRange = CardSkill::Arg(args, 0);
    damage = static_cast<float>(CardSkill::IntArg(args, 1));
    CardSkill::Log(*this, "range damage", range, damage);
}

void ExplosiveArrow::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level);
    switch (level) {
        case 0: return CardSkill::ShortenCD(*this, p0 * GetLevel());
        case 5:
        // With a base of 4 and a parameter of 0.25, level 5 gives 5 and level 20 gives 6; the
        // second step does not compound.
        case 20: return CardSkill::Change(*this, "range", range, range + p0 * baseRange);
        case 10:
        case 25: return CardSkill::Change(*this, "damage", damage, damage + p0);
        case 15:
        // These two steps change no figure here; Explode reads their parameters at the moment of
        // the burst.
        case 30: return CardSkill::Log(*this, skillLevels[level / 5].des());
        default: return;
    }
}

// Looks the head up anew through the player's throwing controller each time, and gives null when
// the role, the controller or the head is not there. Callers must test the result.
Ref<ExplosiveArrowItem> ExplosiveArrow::Head() {
    const Ref<Role> role = CardSkill::Player();
    const Ref<ThrowingController> controller = role ? role->throwingController.Lock() : nullptr;
    if (!controller || !controller->ExplosiveArrowItem) return nullptr;
    return controller->ExplosiveArrowItem->Get<ExplosiveArrowItem>();
}

void ExplosiveArrow::ResetHead(bool isForce) {
    const Ref<Role> role = CardSkill::Player();
    if (const Ref<ThrowingController> controller = role ? role->throwingController.Lock() : nullptr)
        controller->ResetExplosiveArrowItem(isForce);
}

void ExplosiveArrow::OnEnter() {
    Events::Event_AddBuff.Register({this, &ExplosiveArrow::OnEvnentGet});
    const Ref<Weapon> weapon = CardSkill::PlayerWeapon();
    const Ref<NormalArrow> arrow = weapon ? weapon->LoadedArrow().As<NormalArrow>() : nullptr;
    if (!arrow) {
        Log::Error("The explosive arrow needs a normal arrow on the bow");
        return;
    }
    const Ref<ExplosiveArrowItem> item = Head();
    if (!item) return;
    // The arrow's ShowLArrow is switched off while the head sits on it; OnExit switches it on
    // again if no shot was made.
    arrow->ShowLArrow(false);
    // The figures travel as text and the damage is cut to a whole number, because the head parses
    // it as one: 120.7 arrives as 120.
    item->Init(this, {fmt::format("{}", range), fmt::format("{}", static_cast<int>(damage))});
    item->entity->SetActive(true);
    // The parent comes before the local pose, since zero position and rotation are meant relative
    // to the arrow.
    item->entity->SetParent(arrow->entity);
    item->entity->SetLocalPosition(Vec3(0));
    item->entity->SetLocalEuler(Vec3(0));
}

void ExplosiveArrow::OnEvnentGet(const Ref<Buff>& buff) {
    if (!isActive || !CardSkill::IsOwnShot(*this, buff)) return;
    // The head is shared, so it is set live only if this skill was the last to arm it.
    if (const Ref<ExplosiveArrowItem> item = Head(); item && item->skill.Lock() == this) {
        item->isActive = true;
        item->isExplore = false;
    }
    // Must follow the flags above: OnExit takes a head that is not active for one never shot and
    // would put it away.
    Exit(true);
}

// Puts the head away whatever its state, and through its OnDispose clears both flags and stops a
// second burst that is still waiting.
void ExplosiveArrow::DisarmHead() {
    const Ref<ExplosiveArrowItem> item = Head();
    if (!item) return;
    ResetHead(true);
    item->OnDispose();
}

void ExplosiveArrow::OnExit() {
    const Ref<ExplosiveArrowItem> item = Head();
    // A live head is flying with the arrow and is left to burst; one that was never shot is taken
    // off.
    if (item && !item->isActive) {
        const Ref<Weapon> weapon = CardSkill::PlayerWeapon();
        if (const Ref<NormalArrow> arrow = weapon ? weapon->LoadedArrow().As<NormalArrow>() : nullptr) {
            arrow->ShowLArrow(true);
        }
        DisarmHead();
    }
    Events::Event_AddBuff.Unregister({this, &ExplosiveArrow::OnEvnentGet});
}

void ExplosiveArrow::OnRestart() {
    SkillBehavior::OnRestart();
    // Unlike OnExit, a restart withdraws even a head in flight, so that nothing bursts in the next
    // battle.
    if (CardSkill::Player()) DisarmHead();
    Events::Event_AddBuff.Unregister({this, &ExplosiveArrow::OnEvnentGet});
}

void ExplosiveArrow::OnDispose() {
    if (CardSkill::Player()) DisarmHead();
    Events::Event_AddBuff.Unregister({this, &ExplosiveArrow::OnEvnentGet});
}

// Clears the flags left by the previous burst; with isExplore still set the head would never go
// off again.
void ExplosiveArrowItem::Init(const Ref<ExplosiveArrow>& owner, const List<std::string>& args) {
    skill = owner;
    range = CardSkill::Arg(args, 0);
    damage = CardSkill::IntArg(args, 1);
    isExplore = isActive = false;
    entity->SetLocalScale(Vec3(1));
}

void ExplosiveArrowItem::OnTriggerEnter(const Ref<Collider>& other) {
    if (!isActive || isExplore) return GameDebug::Log("The explosive head is not live");
    const int layer = other->entity->Layer();
    // Bodies are struck through their rag-doll layer. Contacts on layers other than these three
    // are passed through.
    if (layer != Layer::kBuilding && layer != Layer::kGround && layer != Layer::kRagDoll) {
        return GameDebug::Log("The explosive head passes {}", other->entity->Name());
    }
    Explode();
}

void ExplosiveArrowItem::Update() {
    // An arrow that has stopped in something has struck it, whatever its colliders saw.
    const Ref<ArrowBase> arrow = entity->GetInParents<ArrowBase>();
    if (isActive && !isExplore && arrow && arrow->isTarget) Explode();
}

// Measures to each enemy's view position, not to its colliders, and counts the edge as inside: at
// range 5 an enemy at exactly 5 is hurt, one at 5.1 is not.
int ExplosiveArrowItem::MakeDamage(Vec3 center) {
    int count = 0;
    const List<Ref<AIBase>> enemies = CardSkill::Enemies();
    for (int index = enemies.Count() - 1; index >= 0; --index) {
        const Ref<AIBase>& ai = enemies[index];
        if (!CardSkill::IsHostile(ai) || !ai->view()) continue;
        if (Distance(ai->view()->Position(), center) > range) continue;
        ai->Hurt(static_cast<float>(damage), nullptr, this, Vec3(1));
        ++count;
    }
    GameDebug::Log("The explosive head of range {} and damage {} hurt {}", range, damage, count);
    return count;
}

void ExplosiveArrowItem::Explode() {
    // Set before anything else, so that a further contact or the next Update cannot burst the head
    // twice.
    isExplore = true;
    // The place is taken now, because ResetHead below puts the head away while the second burst
    // still needs this point.
    const Vec3 at = entity->Position();
    Battlefield::PlayEffect(EffectName::ExplosionArrow, at, entity->Euler());
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_blastArrow_blast);
    Events::Event_Boom.Dispatch(at);
    const int count = MakeDamage(at);
    const Ref<ExplosiveArrow> owner = skill.Lock();
    // Level 15 asks for a least number of hurt enemies: with 3 in the table, 3 are enough and 2
    // are not. Only this first burst counts towards it.
    if (owner && CardSkill::Reached(*owner, 15) && count >= CardSkill::IntParam(*owner, 15)) {
        owner->ReduceCurCD(CardSkill::Param(*owner, 15, 1));
    }
    if (owner && CardSkill::Reached(*owner, 30)) {
        const Ref<EffectPlay> delay = Battlefield::PlayEffect(EffectName::DelayExploreItem, at, entity->Euler());
        // The marker is to stay until DelayedBurst takes it back.
        if (delay) delay->SetDispear(false);
        timer.Kill();
        // The wait is in whole seconds. The marker and the place are captured by value, so the
        // burst does not depend on where the head is by then.
        timer = Tween::Interval(this, static_cast<float>(CardSkill::IntParam(*owner, 30)))
                    .OnComplete({this, [this, delay, at] { DelayedBurst(delay, at); }});
    }
    ExplosiveArrow::ResetHead(true);
}

// Hurts with the head's range and damage once more. The number of enemies is ignored, so the
// second burst never shortens the cool-down.
void ExplosiveArrowItem::DelayedBurst(Ref<EffectPlay> delay, Vec3 at) {
    if (delay && delay->effect) CardSkill::RecoverEffect(delay->effect);
    Battlefield::PlayEffect(EffectName::ExplosionN2, at + Vec3(0, kDelayedBurstRise, 0));
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_blastArrow_blast2);
    MakeDamage(at);
    Events::Event_Boom.Dispatch(at);
}

void ExplosiveArrowItem::OnDispose() {
    isExplore = isActive = false;
    timer.Kill();
}

REGISTER_CLASS(ExplosiveArrow);
REGISTER_CLASS(ExplosiveArrowItem);

}  // namespace game
