/*
 * Charges the darts in the player's hand, so that a charged dart hits harder and slows the enemy
 * it hurts. OnEnter marks the loaded darts and joins the battle's attack stage; from then on
 * AddCharge raises a marked dart's damage, while OnAiBeHurt slows the enemy and takes the mark
 * off. The skill ends with its own shot, yet its listeners stay until OnRestart or OnDispose,
 * because a thrown dart may still be on its way. ElectromagneticItem is the trap: it takes its
 * figures from the skill, counts what it catches and retires by count or by time.
 */
#include "game/skills/cards/Electromagnetic.h"

#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/arrows/HidderDarts.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/cards/CardSkill.h"
#include "game/skills/status/BuffManager.h"
#include "game/skills/throwing/Throwing.h"

namespace game {
namespace {

constexpr int kTrapLevel = 30;

}  // namespace

void Electromagnetic::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    // Read as a whole number, as the table means it.
    buffTime = static_cast<float>(CardSkill::IntArg(args, 0));
    slowDownPer = CardSkill::Arg(args, 1);
    addDamage = CardSkill::Arg(args, 2);
    // The trap's figures stay at zero until the level 30 step fills them in.
    trapRange = trapDuration = 0;
    buffLayer = triggerCount = 0;
    CardSkill::Log(*this, "buffTime addDamage", buffTime, addDamage);
}

void Electromagnetic::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level);
    switch (level) {
        // The step keyed 0 is worth its parameter times the skill's level: 0.5 at level 12 comes
        // to 6.
        case 0: return CardSkill::ShortenCD(*this, p0 * GetLevel());
        case 5:
        case 20: return CardSkill::Change(*this, "buffTime", buffTime, buffTime + p0);
        case 10:
        case 25: return CardSkill::Change(*this, "addDamage", addDamage, addDamage + p0);
        // Steps lie 5 levels apart, so 15 / 5 picks entry 3 of skillLevels. No figure is stored
        // here, because OnSlowed reads this step's parameter when it needs it.
        case 15: return CardSkill::Log(*this, skillLevels[level / 5].des());
        case kTrapLevel:
            // Parameters 0 to 3 are the range, layers, count and duration; parameter 4, the
            // damage, is read by TrapDamage.
            trapRange = p0;
            buffLayer = CardSkill::IntParam(*this, level, 1);
            triggerCount = CardSkill::IntParam(*this, level, 2);
            trapDuration = CardSkill::Param(*this, level, 3);
            return CardSkill::Log(*this, "trapRange", 0, trapRange);
        default: return;
    }
}

float Electromagnetic::TrapDamage() const {
    return CardSkill::Reached(*this, kTrapLevel) ? CardSkill::Param(*this, kTrapLevel, 4) : 0;
}

void Electromagnetic::OnSlowed() {
    if (!CardSkill::Reached(*this, 15) || !isCDRunning) return;
    ReduceCurCD(CardSkill::Param(*this, 15, 1));
}

// Arrows that are not HidderDarts are skipped. Charging writes addDamage onto the dart, so a dart
// in flight keeps the figure it was charged with. Uncharging clears the mark alone, since
// AddCharge tests it before reading the figure.
void Electromagnetic::SetDartsCharged(bool charged) {
    const Ref<Weapon> weapon = CardSkill::PlayerWeapon();
    if (!weapon) return;
    for (const Ref<ArrowBase>& arrow : weapon->LoadedArrows()) {
        const Ref<HidderDarts> dart = arrow.As<HidderDarts>();
        if (!dart) continue;
        dart->isElectromagnetic = charged;
        if (!charged) continue;
        dart->elect = this;
        dart->addDamage = addDamage;
    }
}

void Electromagnetic::ShowCharge(bool show) {
    const Ref<Role> role = CardSkill::Player();
    const Ref<ThrowingController> controller = role ? role->throwingController.Lock() : nullptr;
    if (controller && controller->ElectroShuriken) controller->ElectroShuriken->SetActive(show);
}

void Electromagnetic::OnEnter() {
    Events::Event_AddBuff.Register({this, &Electromagnetic::OnEvnentGet});
    Events::Event_AiBeHurt.Register({this, &Electromagnetic::OnAiBeHurt});
    // Once is enough, however often the skill is pressed in a battle.
    HitPipeline::Shared().Leave(HitStage::Attack, {this, &Electromagnetic::AddCharge});
    HitPipeline::Shared().Join(HitStage::Attack, {this, &Electromagnetic::AddCharge});
    SetDartsCharged(true);
    ShowCharge(true);
    AudioController::Instance().Play(AudioName::sfx_skill_electroShuriken_loop, AudioType::Electromagnetic, true);
}

void Electromagnetic::OnEvnentGet(const Ref<Buff>& buff) {
    // This listener outlives the skill's active time, so isActive keeps later shots from ending it
    // again.
    if (isActive && CardSkill::IsOwnShot(*this, buff)) Exit(true);
}

// Adds the figure the dart was charged with: a hit of 50 with a charge of 20 goes on as 70. Once
// OnAiBeHurt has cleared the mark, the same dart adds nothing.
void Electromagnetic::AddCharge(Hit& hit) {
    if (hit.settled) return;
    const Ref<HidderDarts> dart = hit.attackObject.As<HidderDarts>();
    if (dart && dart->isElectromagnetic) hit.damage += dart->addDamage;
}

void Electromagnetic::OnAiBeHurt(const Ref<IHitObject>&, const Ref<AIBase>& ai, const Ref<IAttackObject>& attacker) {
    const Ref<HidderDarts> dart = attacker.As<HidderDarts>();
    if (!dart || !dart->isElectromagnetic || !ai || !ai->BuffManager) return;
    // A dart gives one layer, where the trap gives buffLayer. The skill passes itself along as the
    // source of the slow.
    ai->BuffManager->AddBuff<BuffSystem::SlowBuff>(1, {buffTime, slowDownPer, Ref<Object>(this)});
    // Each dart slows one enemy.
    dart->isElectromagnetic = false;
}

// Ends the show but leaves the marks and the listeners, which the dart just thrown still needs
// when it lands.
void Electromagnetic::OnExit() {
    AudioController::Instance().Stop(AudioType::Electromagnetic);
    ShowCharge(false);
}

void Electromagnetic::OnBreak(const Ref<SkillBehavior>&) {
    // A broken skill has no shot to wait for, so the darts still loaded lose their mark, unlike in
    // OnExit.
    SetDartsCharged(false);
    AudioController::Instance().Stop(AudioType::Electromagnetic);
    ShowCharge(false);
}

// Undoes all that OnEnter registered. It belongs to OnRestart and OnDispose; called from OnExit it
// would rob darts in flight of their damage and slow.
void Electromagnetic::Unsubscribe() {
    Events::Event_AddBuff.Unregister({this, &Electromagnetic::OnEvnentGet});
    Events::Event_AiBeHurt.Unregister({this, &Electromagnetic::OnAiBeHurt});
    HitPipeline::Shared().Leave(HitStage::Attack, {this, &Electromagnetic::AddCharge});
}

void Electromagnetic::OnRestart() {
    SkillBehavior::OnRestart();
    AudioController::Instance().Stop(AudioType::Electromagnetic);
    ShowCharge(false);
    Unsubscribe();
}

void Electromagnetic::OnDispose() {
    AudioController::Instance().Stop(AudioType::Electromagnetic);
    ShowCharge(false);
    Unsubscribe();
}

void ElectromagneticItem::Init(const Ref<Electromagnetic>& owner) {
    Init(owner, owner->trapRange, owner->buffLayer, owner->triggerCount, owner->trapDuration);
}

// Makes the trap ready for use again: the count restarts, and the timer of an earlier use is
// killed before a new one starts. Otherwise an old timer with 2 seconds left would close a new 6
// second trap early.
void ElectromagneticItem::Init(const Ref<Electromagnetic>& owner, float range, int layers, int count, float seconds) {
    skill = owner;
    trapRange = range;
    buffLayer = layers;
    triggerCount = count;
    trapDuration = seconds;
    nowCount = 0;
    if (const Ref<SphereCollider> sphere = entity->Get<SphereCollider>()) sphere->SetRadius(trapRange);
    timer.Kill();
    timer = Tween::Interval(this, trapDuration).OnComplete({this, &ElectromagneticItem::Finish});
}

void ElectromagneticItem::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<Electromagnetic> owner = skill.Lock();
    const Ref<AIBase> ai = CardSkill::EnemyOn(other);
    // The trap holds its skill weakly and catches nothing once the skill is gone, since the slow's
    // figures come from there.
    if (!owner || !ai || !ai->BuffManager || !entity->IsActive()) return;
    // TrapDamage is 0 below level 30, and then the enemy is slowed without being hurt.
    if (const float damage = owner->TrapDamage(); damage > 0) ai->Hurt(damage, nullptr, this, Vec3(1));
    ai->BuffManager->AddBuff<BuffSystem::SlowBuff>(buffLayer,
                                                   {owner->buffTime, owner->slowDownPer, Ref<Object>(owner)});
    ++nowCount;
    GameDebug::Log("The paralysis trap has caught {}", nowCount);
    // Entries are counted, not different enemies: with a count of 3, one enemy that enters three
    // times uses up the trap.
    if (nowCount >= triggerCount) Finish();
}

// Reached by the count or by the timer. Killing the timer first keeps it from recovering the trap
// a second time.
void ElectromagneticItem::Finish() {
    timer.Kill();
    CardSkill::RecoverEffect(this);
}

void ElectromagneticItem::OnDispose() { timer.Kill(); }

REGISTER_CLASS(Electromagnetic);
REGISTER_CLASS(ElectromagneticItem);

}  // namespace game
