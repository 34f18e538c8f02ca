/*
 * Keeps an actor's health and takes a blow from its price to its consequences. Both `Hurt`
 * overloads fill a `Hit` and hand it to `HitPipeline`, whose stages come back to the handlers
 * joined in `JoinHitStages`. Two values run side by side: `hp` falls when a blow is suffered,
 * while `preHP` falls as soon as `PreChangeHp` prices a shot. Bleeding deals its damage through
 * `Hurt` as well, and the vulnerability mark adds to the price.
 */
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/VulnerabilityMark.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/battle/IBattle.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/data/store/DataMgr.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

constexpr float kBleedInterval = 2;

}  // namespace

void AIBase::InitBirthProperty() {
    isDead = hasFallen = false;
    WakeView();
    InitHP();
}

void AIBase::InitHP() { hp = preHP = Battlefield::Running().EnemyBirthHp(AiInfo->hp); }

// `value` is a loss, and what exceeds the health left is dropped: 50 off 30 leaves 0.
// `std::exchange` gives the old `isDead`, so `WakeView` runs only on the blow that first brings
// `hp` to 0.
void AIBase::ChangeHp(float value) {
    hp = Max(hp - value, 0);
    if (hp == 0 && !std::exchange(isDead, true)) WakeView();
}

// Sets `preHP` level with `hp` again, so losses booked by `PreChangeHp` but not yet suffered no
// longer count in it.
void AIBase::AddHp(int value) {
    hp = preHP = Min(hp + static_cast<float>(value), battleRoleInfo ? battleRoleInfo->GetMaxHp() : MaxHp);
}

// God mode counts only while riding; the same actor on foot can be attacked.
bool AIBase::CanBeAttackedByPlayer() const {
    return !IsDefending() && AiInfo->aiType != AIType::Friend && !(AiInfo->isInVehicle && AiInfo->IsGod());
}

// Gives 1 or `kWeakDamage`, nothing between. With 100 required and a weapon of 80 the shortfall is
// 0.2: a tolerance of 0 gives `kWeakDamage`, one of 0.25 gives 1. The early return also keeps
// `required` from being a zero divisor.
float AIBase::WeaponDamageAgainst(float required, float tolerance) {
    const Ref<WeaponSystem> weapons = CultivateSystem::Instance().weaponSystem;
    if (!weapons || required <= 0) return 1;
    const float shortfall = (required - weapons->currentWeapon->GetDamage()) / required;
    return shortfall > tolerance ? kWeakDamage : 1;
}

float AIBase::GetPartDamage(HitMaterial part) const {
    return WeaponDamageAgainst(Battlefield::Running().RequiredDamage(),
                               part == HitMaterial::Head ? kHeadShotTolerance : 0);
}

float AIBase::GetHurtDamage(HitMaterial part, const Ref<IArrow>& arrow) {
    return HitPipeline::Price({.victim = this, .attackObject = arrow, .material = part});
}

float AIBase::CheckDoubleDamage(float value, const Ref<IArrow>& arrow) {
    return arrow && arrow->isDouble ? value * 2 : value;
}

// An empty result means that the shot does not count at all, which callers must tell apart from a
// price of 0.
std::optional<float> AIBase::PriceShot(HitMaterial part, const Ref<ArrowBase>& arrow) {
    if (!CanBeAttackedByPlayer()) return std::nullopt;
    const Hit shot = HitPipeline::Priced({.victim = this, .attackObject = arrow, .material = part});
    if (shot.stopped) return std::nullopt;
    return shot.damage;
}

// Books a shot's loss before it is suffered, and tells whether this shot alone will kill. With
// `hp` and `preHP` at 3 and two shots of 2, the second brings `preHP` to 0 and sets `isPreDead`,
// yet the result is false, as 3 - 2 leaves 1 of the untouched `hp`.
bool AIBase::PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) {
    const std::optional<float> loss = PriceShot(part, arrow);
    if (!loss) return false;
    preHP = Max(preHP - *loss, 0);
    if (preHP == 0) isPreDead = true;

    const bool killsAlone = hp - *loss <= 0;
    // Goes by the booked health, so a hunted boss is paused while `hp` may still be above 0, even
    // if the result is false.
    if (isPreDead && IsHuntedBoss()) {
        if (HasCtrls()) AiCtrl->BehavCtrl->PauseBehavior();
        if (Battlefield::NodeHasEndCutScene()) Events::Event_BOSSENDTIMELINE.Dispatch();
    }
    return killsAlone && preHP <= 0;
}

bool AIBase::IsHuntedBoss() const {
    return Battlefield::Running().Rules().isBossHunt && (AiInfo->isBoss || AiInfo->isHpBoss);
}

void AIBase::Hurt(const Ref<IRole>& attackRole, const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& arrow,
                  Vec3 velocity, const RaycastHit& hitInfo) {
    HitPipeline::Resolve({.victim = this,
                          .attacker = attackRole,
                          .part = hitPartcal,
                          .attackObject = arrow,
                          .material = Hit::MaterialOf(hitPartcal),
                          .velocity = velocity,
                          .hitInfo = hitInfo});
}

void AIBase::Hurt(float value, const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity,
                  const RaycastHit& hitInfo) {
    Hit hit = Hit::Fixed(this, value, hitPartcal, attacker);
    hit.velocity = velocity;
    hit.hitInfo = hitInfo;
    HitPipeline::Resolve(hit);
}

// The hit stages

void AIBase::JoinHitStages() {
    // The handlers rely on the order of the stages: `PriceByPart` assigns the damage that
    // `AddArrowBonuses` adds to, and `DieIfSpent` reads the `hp` that `Suffer` has lowered.
    hitPipeline.Join(HitStage::Part, {this, &AIBase::PriceByPart});
    hitPipeline.Join(HitStage::Attack, {this, &AIBase::AddArrowBonuses});
    hitPipeline.Join(HitStage::Guard, {this, &AIBase::GuardAgainst});
    hitPipeline.Join(HitStage::Impact, {this, &AIBase::ShowHit});
    hitPipeline.Join(HitStage::Health, {this, &AIBase::Suffer});
    hitPipeline.Join(HitStage::Events, {this, &AIBase::AnnounceHurt});
    hitPipeline.Join(HitStage::Death, {this, &AIBase::DieIfSpent});
}

void AIBase::PriceByPart(Hit& hit) {
    if (hit.settled) return;
    const Ref<IArrow> arrow = hit.Arrow();
    hit.damage = CheckDoubleDamage(GetPartDamage(hit.material), arrow);
    if (!arrow) return;
    // The change is made on the arrow itself, so later readers of `fac` see 1 as well.
    if (arrow->fac == 0) arrow->fac = 1;
    hit.factor = arrow->fac;
}

// Added after the doubling, so bonuses are not doubled: a base of 1 from a double arrow is 2, and
// 0.5 of pierce and 1 of mark make it 3.5. The mark counts for hits without an arrow too.
void AIBase::AddArrowBonuses(Hit& hit) {
    if (hit.settled) return;
    if (const auto real = hit.attackObject.As<ArrowBase>()) hit.damage += real->PierceDamage;
    hit.damage += VulnerabilityMarkDamage;
}

void AIBase::ShowHit(Hit& hit) {
    if (hit.isHeadShot) BeHeadShot = true;
    if (hit.part && hit.attackObject.Is<AiBow>()) Events::Event_LinAiBowHit.Dispatch(hit.part);
    if (aiView) aiView->Hurt();
    // Comes last, so that a dead body still shows the blow before its hit is stopped.
    if (isDead) hit.Stop();
}

void AIBase::Suffer(Hit& hit) {
    if (!IsKind(AISubType::UAV) && hit.attackObject.Is<ArrowBase>()) {
        AudioController::Instance().PlayOneShot(AudioName::Target);
    }
    // Health goes first, so the reactions below already see the new `hp` and `isDead`.
    ChangeHp(hit.damage);
    OnHurt();
    ReactToHurt(hit.material);
    ChangeStation(AIState::Hurt);
}

void AIBase::ReactToHurt(HitMaterial material) {
    if (AiCtrl) AiCtrl->OnHurt(material);
}

// `hit.part` may be null, as it is for bleeding, so listeners have to allow for that.
void AIBase::AnnounceHurt(Hit& hit) {
    Events::Event_AiHurt.Dispatch(hit.part, this);
    Events::Event_AiBeHurt.Dispatch(hit.part, this, hit.attackObject);
    Events::Event_PlayerHurtAI.Dispatch();
}

// `isDead` could not serve as the guard here, because `ChangeHp` has already set it when the
// killing blow arrives.
void AIBase::DieIfSpent(Hit& hit) {
    // A listener may have finished it off with a hit of its own.
    if (hp <= 0 && !hasFallen) BeDead(hit.part, hit.attackObject, hit.velocity);
}

// Gives the reaction and one of the events of a hit without going through the pipeline, so no
// health is lost.
void AIBase::HurtOnCripple(const Ref<IHitObject>& hitPartcal) {
    if (AiCtrl) AiCtrl->OnHurt(Hit::MaterialOf(hitPartcal));
    Events::Event_AiHurt.Dispatch(hitPartcal, this);
}

void AIBase::PlayHurtBloodEffect(Vec3 point, Vec3 euler) { Battlefield::PlayEffect(EffectName::Blood, point, euler); }

void AIBase::PlayBloodEffect(Vec3 point) {
    const Ref<EffectPlay> stain = Battlefield::PlayEffect(EffectName::Bloodstain, point);
    if (!stain || !stain->effect) return;
    if (aiView) aiView->bloodEffect = stain;
    // Undoes the `SetDispear(true)` that `PlayEffect` ends with, so the stain stays.
    stain->SetDispear(false);
    deathObjs.Add(stain->effect->entity);
}

// A new bleeding replaces the running one, so they never add up and the wait starts afresh.
// `isBleed` is not set here; while it is false the routine ends after one round.
void AIBase::Bleed(float damage, const Ref<IAttackObject>& skill) {
    if (isDead || !aiView) return;
    bleeding.Stop();
    bleeding = StartRoutine(BleedOn(damage, skill));
}

// Waits before it hurts, so the damage falls after 2, 4 and 6 seconds. `skill` is taken by value
// because a reference could dangle once the routine is suspended.
Routine AIBase::BleedOn(float damage, Ref<IAttackObject> skill) {
    do {
        co_await Seconds(kBleedInterval);
        // The view may have gone during the wait.
        if (!aiView) co_return;
        ReplayEffect(go3, "Buffs/Effects/Paralysis_Start_End", view());
        if (!skill) co_return;
        Hurt(damage, nullptr, skill);
    } while (!isDead && isBleed);
}

void AIBase::StopBleed() {
    isBleed = false;
    bleeding.Stop();
}

void AIBase::ReplayEffect(Weak<Entity>& effect, std::string_view path, const Ref<Entity>& parent) {
    if (!effect) {
        const Ref<Entity> model = Assets::Load<Entity>(path);
        if (!model) return;
        effect = Instantiate(model, parent);
        effect->SetLocalPosition({});
    }
    // Switching off first makes the next call a real activation even when the effect is already
    // showing.
    effect->SetActive(false);
    effect->SetActive(true);
}

void AIBase::ShowVulnerabilityMark(bool show, float damage) {
    // Set before the view is checked, because the price of a hit depends on it with or without a
    // visible mark.
    VulnerabilityMarkDamage = show ? damage : 0;
    if (!aiView) return;
    const Ref<VulnerabilityMark> mark = view()->GetOrAdd<VulnerabilityMark>();
    show ? mark->Show() : mark->Hide();
}

void AIBase::StopVulnerabilityMarkEffects() {
    // Uses `Get`, so no mark is created just to be cleared.
    if (const Ref<VulnerabilityMark> mark = aiView ? view()->Get<VulnerabilityMark>() : nullptr) mark->Clear();
}

}  // namespace game
