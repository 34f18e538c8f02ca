/*
 * Gives beasts, monsters, turning targets and suits of armour their own rules for hits, deaths and
 * waking. `GuardAgainst` decides whether a hit is stopped and queues what follows from it, while
 * `PriceByPart` sets what it costs; the thick-skinned ask `Pierces` in both, so that the two
 * agree. A price is either open to the arrow's bonuses (`PriceAs`) or final (`Settle`). Turning
 * targets and armour run timed sequences or routines, which are ended both before death and on
 * disposal.
 */
#include "game/ai/actor/kinds/Animals.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/battle/hit/IArrow.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/TalentEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

constexpr float kBlockedWeak = 0.35f;
constexpr float kWeak = 0.65f;
constexpr float kFull = 1;
/// How far the player's bow may fall short of the mission before a head shot loses its full worth.
constexpr float kHeadTolerance = 0.1f;
constexpr float kMonsterShare = 0.5f;
constexpr float kWerewolfShare = 0.6f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kJumpDelay = 0.767f;
constexpr float kJumpSeconds = 0.5f;

REGISTER_AI(Dog);
REGISTER_AI(Bear);
REGISTER_AI(Cow);
REGISTER_AI(LuoTuo);
REGISTER_AI(Elephant);
REGISTER_AI(Mummy);
REGISTER_AI(Monster);
REGISTER_AI(Wampa);
REGISTER_AI(Werewolf);
REGISTER_AI(Bazi);
REGISTER_AI(Armour);
REGISTER_AI(ArmourBig);

float Die(AIBase& animal, const std::string& clip) {
    // Hands back the time that `PlayAnim` reports, or 0 when the controllers are gone and nothing
    // can play.
    return animal.HasCtrls() ? animal.AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, clip) : 0;
}

/// The share by which the player's current weapon falls short of what the mission asks; 0 or less when it does not.
float Shortfall() {
    const Ref<Mission> mission = Battlefield::CurrentMission();
    const Ref<WeaponSystem> weapons = CultivateSystem::Instance().weaponSystem;
    const float required = mission ? mission->damage : 0;
    // Without a mission, a demand or a weapon nothing falls short; this also keeps the division
    // below from dividing by 0.
    if (required <= 0 || !weapons || !weapons->currentWeapon) return 0;
    // A demand of 200 and a weapon of 150 give 0.25; a weapon of 250 gives -0.25.
    return (required - weapons->currentWeapon->GetDamage()) / required;
}

/// A part's worth inside the usual damage: doubled for a double arrow, raised by the arrow's bonuses, then multiplied.
void PriceAs(Hit& hit, float worth) {
    if (hit.settled) return;
    const Ref<IArrow> arrow = hit.Arrow();
    hit.damage = AIBase::CheckDoubleDamage(worth, arrow);
    if (!arrow) return;
    // A factor of 0 is taken as unset, since multiplying by it would wipe out the damage. The 1 is
    // written to the arrow itself, not just to this hit.
    if (arrow->fac == 0) arrow->fac = 1;
    hit.factor = arrow->fac;
}

/// The whole cost of the hit, which nothing the arrow carries changes.
void Settle(Hit& hit, float cost) {
    if (hit.settled) return;
    // From here on `PriceAs` and `Settle` both leave the hit alone, so the first settled cost
    // stands.
    hit.settled = true;
    hit.damage = cost;
}

// More than a plain `Stop`: the hit is also marked as blocked, and an event about it is queued.
void Block(Hit& hit) {
    hit.Then([] { Events::Event_ArrowBeBlocked.Dispatch("scoreType_31"); });
    hit.isBlocked = true;
    hit.Stop();
}

}  // namespace

float Dog::PlayDieAnim(HitMaterial) { return Die(*this, "Gou_SiWang"); }

void Bear::PriceByPart(Hit& hit) {
    const float shortfall = Shortfall();
    // A shortfall of 0.05 is within the tolerance and leaves a head shot at 1, while 0.25 lowers
    // it to 0.65. Other parts have no tolerance: the same 0.05 already takes them from 0.65 to
    // 0.35.
    if (hit.material == HitMaterial::Head) return PriceAs(hit, shortfall > kHeadTolerance ? kWeak : kFull);
    PriceAs(hit, shortfall > 0 ? kBlockedWeak : kWeak);
}

void Bear::GuardAgainst(Hit& hit) {
    AnimalAttacker::GuardAgainst(hit);
    if (!hit.stopped) hit.Then([] { AudioController::Instance().PlayOneShot(AudioName::Bear); });
}

float Bear::PlayDieAnim(HitMaterial) { return Die(*this, "Bear_Death"); }

// Any part costs the same 1, whatever weapon or arrow is used.
void Cow::PriceByPart(Hit& hit) { Settle(hit, kFull); }

float Cow::PlayDieAnim(HitMaterial) { return Die(*this, "Cow_Death"); }

float LuoTuo::PlayDieAnim(HitMaterial) { return Die(*this, "Luotuo_Death"); }

void Elephant::Construct() {
    AnimalAttacker::Construct();
    reciveAttackOrder = false;
    ignoreOtherFire = true;
    hp = preHP = AiInfo->hp;
}

void Elephant::InitBirthProperty() {
    AnimalAttacker::InitBirthProperty();
    // Set after the base call, so that these values stand whatever the base put there.
    hp = preHP = AiInfo->hp;
}

float Elephant::PlayDieAnim(HitMaterial) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "Elephant_siwang", true, 0) : 0;
}

bool ThickSkinned::Pierces(HitMaterial part) {
    // The talent opens every part; without it only the head can be pierced.
    return part == HitMaterial::Head || Stage::HasTalent(TalentName::BrokenArrow);
}

void ThickSkinned::GuardAgainst(Hit& hit) {
    AnimalAttacker::GuardAgainst(hit);
    // If the base has already stopped the hit, neither the event nor `OnLetThrough` is queued.
    if (hit.stopped) return;
    if (!Pierces(hit.material)) {
        // Even a blocked hit is announced, so listeners learn of it. The callback holds copies of
        // what it needs, because `hit` is only a reference and may be gone when it runs.
        hit.Then({this,
                  [this, part = hit.part, by = hit.attackObject] { Events::Event_AiBeHurt.Dispatch(part, this, by); }});
        return Block(hit);
    }
    hit.Then({this, [this, part = hit.part, info = hit.hitInfo] { OnLetThrough(part, info); }});
}

void Mummy::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_Mummy, point, euler);
}

float Mummy::PlayDieAnim(HitMaterial) { return Die(*this, "Mummy_die"); }

std::optional<std::string> HideBeast::GetHurtAnim(HitMaterial part) {
    return part == HitMaterial::Head ? HeadHitClip() : "";
}

float HideBeast::PlayDieAnim(HitMaterial) { return Die(*this, FallClip()); }

// Settled, so a piercing hit costs 0.5 even with a double arrow; elsewhere the cost is 0.
void Monster::PriceByPart(Hit& hit) { Settle(hit, Pierces(hit.material) ? kMonsterShare : 0); }

void Monster::OnLetThrough(const Ref<IHitObject>&, const RaycastHit&) {
    AudioController::Instance().PlayOneShot(AudioName::Monster);
}

// The same shares as for `Monster`, but left open to the arrow: a factor of 1.5 makes 0.75 of the
// 0.5.
void Wampa::PriceByPart(Hit& hit) { PriceAs(hit, Pierces(hit.material) ? kMonsterShare : 0); }

void Wampa::OnLetThrough(const Ref<IHitObject>&, const RaycastHit&) {
    AudioController::Instance().PlayOneShot(AudioName::Wampa);
}

void Werewolf::PriceByPart(Hit& hit) { PriceAs(hit, Pierces(hit.material) ? kWerewolfShare : 0); }

void Werewolf::OnLetThrough(const Ref<IHitObject>& part, const RaycastHit& hitInfo) {
    if (!hitInfo || !part) return;
    Battlefield::PlayEffect(EffectName::Blood, hitInfo.point, part->gameObject()->Euler());
}

void Bazi::Construct() {
    AnimalAttacker::Construct();
    const List<std::string> times = Split(AiInfo->defaultBTParams, '|');
    // A row that gives fewer than two times turns without pausing where it lacks one.
    if (times.Count() < 2) Log::Warning("Target {} wants two times in \"{}\"", AiInfo->UID, AiInfo->defaultBTParams);
    // "2|3" waits 2 seconds before it turns to show and 3 before it turns to hide.
    waitTime4Show = times.Count() > 0 ? Util::ToFloat(times[0]) : 0;
    waitTime4Hide = times.Count() > 1 ? Util::ToFloat(times[1]) : 0;
}

void Bazi::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AnimalAttacker::OnViewObjectLoaded(model);
    if (!aiView) return;
    startRotate = view()->Euler();
    Rotate();
}

void Bazi::Rotate() {
    const Ref<Entity> body = view();
    // With waits of 2 and 3 seconds a round takes 6: 2 waiting, 0.5 turning, 3 showing and 0.5
    // turning back. `isShow` changes only when a turn is complete, so hits count from 2.5 to 6.
    // The second turn goes on to 360 degrees, which is the starting pose, so the next round begins
    // without a jump.
    sequence = TweenSequence(this)
                   .AppendInterval(waitTime4Show)
                   .Append(body->TweenLocalRotation(startRotate + Vec3(0, 180, 0), kTurnSeconds))
                   .AppendCallback({this, [this] { isShow = true; }})
                   .AppendInterval(waitTime4Hide)
                   .Append(body->TweenLocalRotation(startRotate + Vec3(0, 360, 0), kTurnSeconds))
                   .AppendCallback({this, [this] { isShow = false; }});
    sequence.SetLoops(Tween::kForever);
}

void Bazi::GuardAgainst(Hit& hit) {
    AnimalAttacker::GuardAgainst(hit);
    // Stopped but not blocked, so no blocked event goes out while the target is turned away.
    if (!isShow) hit.Stop();
}

float Bazi::PlayDieAnim(HitMaterial) { return Die(*this, "BaZi_Dao"); }

void Bazi::OnBeforeDie() {
    AnimalAttacker::OnBeforeDie();
    // The sequence loops for ever, so left running it would go on turning the body during its
    // fall.
    sequence.Kill();
}

void Bazi::Dispose() {
    AnimalAttacker::Dispose();
    sequence.Kill();
}

// The base is not asked: every hit is blocked, whatever its part and whether or not the armour is
// awake.
void Armour::GuardAgainst(Hit& hit) { Block(hit); }

void Armour::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_metal, point, euler);
}

float Armour::PlayDieAnim(HitMaterial) { return Die(*this, "Armour_SiWang"); }

void Armour::Active() {
    if (isActive) return;
    routine = StartRoutine(BeActive());
}

Routine Armour::BeActive() {
    // Asked again after each clip, because the actor may have lost the power to act during the
    // wait.
    if (!CanAct()) co_return;
    co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Armour_DJ_BJ"));
    if (!CanAct()) co_return;
    co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Armour_BJ"));
    if (!CanAct()) co_return;
    AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Special_Melee_Attack);
    // Set only at the end, so a waking that breaks off leaves it false and `Active` can start
    // another.
    isActive = true;
}

void Armour::OnBeforeDie() {
    AnimalAttacker::OnBeforeDie();
    routine.Stop();
}

void Armour::Dispose() {
    AnimalAttacker::Dispose();
    routine.Stop();
}

Routine ArmourBig::BeActive() {
    if (!CanAct()) co_return;
    const float jump = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "TiaoXl");
    // Without patrol points it plays the jump on the spot.
    if (!AiInfo->patrolPoints.IsEmpty()) {
        Tween = view()
                    ->TweenPosition(AiInfo->patrolPoints.First()->pos, kJumpSeconds)
                    .SetEase(Ease::Linear)
                    .SetDelay(kJumpDelay);
    }
    co_await Seconds(jump);
    if (!CanAct()) co_return;
    // The agent comes after the jump, as it would pull against the tween. `Init` has to follow,
    // since it looks the agent up on the view; it switches it on at the end of the frame.
    view()->GetOrAdd<NavMeshAgent>();
    AiCtrl->MoveCtrl->Init();
    AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Special_Melee_Attack);
    isActive = true;
}

void ArmourBig::OnBeforeDie() {
    Armour::OnBeforeDie();
    // `Armour` stops only the routine; the jump is a separate tween and would carry on moving the
    // body.
    Tween.Kill();
}

void ArmourBig::Dispose() {
    Armour::Dispose();
    Tween.Kill();
}

}  // namespace game
