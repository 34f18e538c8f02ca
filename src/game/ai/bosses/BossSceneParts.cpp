/*
 * Scene pieces around a boss fight: bricks that catch arrows, a pot that breaks under them, and
 * objects that disappear with their enemy. The bricks run on tween sequences, and two lists tell
 * the bricks Block may pick from all the bricks there are. The pot turns a trigger contact into an
 * ordinary hit, and that hit starts its breaking and its removal. The last component first waits
 * for its view to be tied to an enemy and then follows that enemy's death event until it is
 * disabled.
 */
#include "game/ai/bosses/BossSceneParts.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kShakeSeconds = 1000;
constexpr float kTurnSeconds = 0.05f;
constexpr float kFlySeconds = 0.05f;
constexpr float kBrokenSeconds = 0.8f;
constexpr float kSinkDepth = 20;
constexpr float kReturnSeconds = 5;
constexpr float kFallingMass = 100;
constexpr float kPotLingers = 1;

// A brick without an animator is left as it is.
void SetBroken(const Ref<Entity>& brick, bool broken) {
    if (const Ref<Animator> animator = brick->GetInChildren<Animator>()) animator->SetBool("broken", broken);
}

}  // namespace

REGISTER_CLASS(BossBricks);
REGISTER_CLASS(BossHuaPen);
REGISTER_CLASS(BossHideObjectOnDeath);

// Both lists hold weak handles. allBricks never shrinks, which lets Drop and OnDestroy reach a
// brick that is away from the free list.
void BossBricks::Start() {
    for (const Ref<Entity>& brick : entity->Children()) {
        allBricks.Add(brick);
        bricks.Add(brick);
        BrickShake(brick);
    }
}

void BossBricks::BrickShake(const Ref<Entity>& brick) {
    // The shake loops for ever and does not fade, so the brick trembles until its tweens are
    // killed.
    brick->ShakePosition({.strength = Vec3(0.3f), .vibrato = 1, .randomness = 90, .fadeOut = false}, kShakeSeconds)
        .SetLoops(Tween::kForever)
        .SetEase(Ease::InOutBack);
    brick->ShakeRotation({.strength = Vec3(30), .vibrato = 1, .randomness = 90, .fadeOut = false}, kShakeSeconds)
        .SetLoops(Tween::kForever)
        .SetEase(Ease::InOutBack);
}

// The steps run in order: 0.05 s to turn and 0.05 s to fly, so the brick breaks 0.1 s after the
// call. It stays broken for 0.8 s, Return runs at 0.9 s, the climb home takes 5 s and Done runs at
// 5.9 s.
void BossBricks::Block(Vec3 position) {
    if (bricks.IsEmpty()) return;
    const Ref<Entity> brick = bricks[Random::Range(0, bricks.Count())].Lock();
    if (!brick) return;
    // The shake drives position and rotation too, so it has to end before the flight. The place to
    // come back to is read after that, once nothing moves the brick.
    brick->KillTweens();
    const Vec3 place = brick->Position();
    const TweenSequence sequence(this);
    sequence.Append(brick->TweenRotation({0, 180, 0}, kTurnSeconds))
        .Append(brick->TweenPosition(position, kFlySeconds))
        .AppendCallback({this,
                         [brick] {
                             SetBroken(brick, true);
                             Stage::PlaySound(AudioName::BrickBroken);
                             Events::Event_ArrowBeBlocked.Dispatch("killway10");
                         }})
        .AppendInterval(kBrokenSeconds)
        .AppendCallback({this, [this, brick, place] { Return(brick, place); }})
        .Append(brick->TweenPosition(place, kReturnSeconds))
        .AppendCallback({this, [this, brick] { Done(brick); }});
    sequences.Add(sequence);
}

// The brick turns whole as it jumps 20 units below its place, and the next step of the sequence
// lifts it from there. It is off the free list for the climb, so Block cannot pick it until Done.
void BossBricks::Return(const Ref<Entity>& brick, Vec3 place) {
    SetBroken(brick, false);
    brick->SetPosition(place - kUp * kSinkDepth);
    bricks.RemoveIf([&](const Weak<Entity>& each) { return each == brick; });
}

void BossBricks::Done(const Ref<Entity>& brick) {
    bricks.Add(brick);
    BrickShake(brick);
    // Handles whose sequence is over are dropped, which keeps the list from growing with every
    // blocked arrow.
    sequences.RemoveIf([](const TweenSequence& each) { return !each; });
}

// The sequences die first, because a live one would go on pulling its brick home and start the
// shake again in Done while the body falls. The exchange empties the member before the loop, so
// the loop runs over a list that nothing else can change.
void BossBricks::Drop() {
    for (const TweenSequence& sequence : std::exchange(sequences, {})) sequence.Kill();
    for (const Weak<Entity>& each : allBricks) {
        const Ref<Entity> brick = each.Lock();
        if (!brick) continue;
        brick->KillTweens();
        if (const Ref<Rigidbody> body = brick->Get<Rigidbody>()) {
            // The brick starts its fall from rest, whatever speed the body had.
            body->velocity = Vec3(0);
            body->useGravity = true;
            body->mass = kFallingMass;
            body->SetKinematic(false);
        }
        if (const Ref<Collider> collider = brick->Get<Collider>()) collider->SetEnabled(true);
    }
}

// The endless shakes run on the brick entities, not on this component, so they are killed brick by
// brick.
void BossBricks::OnDestroy() {
    for (const TweenSequence& sequence : std::exchange(sequences, {})) sequence.Kill();
    for (const Weak<Entity>& brick : allBricks) {
        if (brick) brick->KillTweens();
    }
}

void BossHuaPen::Describe(Fields& fields) {
    HittableProp::Describe(fields);
    FIELDS(m_material, isGloable, isTag);
}

// The copy comes after the base's set-up, so the described material has the last word.
void BossHuaPen::OnCreate() {
    HittableProp::OnCreate();
    hitMaterial = m_material;
}

// Anything but an arrow passes without effect. A trigger gives no contact point, so OnHit receives
// an empty RaycastHit and places its effect by the pot's own position.
void BossHuaPen::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowOn(other);
    if (!arrow) return;
    Stage::ReturnArrow(arrow);
    OnHit(arrow, {});
    BreakOwner(entity);
}

void BossHuaPen::OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hit) {
    Log::Info("a flower pot breaks");
    Stage::PlaySound(AudioName::FlowerpotBroken, entity->Position());
    Battlefield::PlayEffect(EffectName::BottleBroken, entity->Position(), entity->Euler());
    Report(attackObject, hit);
    // The event carries no data, so a listener learns that some prop broke but not which one.
    Events::Event_PropsBroken.Dispatch();
    MakeNoise(AudioName::Start_Glass);
    StartRoutine(BreakAndGo());
}

// The pot stays for a moment so that its broken pose can be seen before the entity goes.
Routine BossHuaPen::BreakAndGo() {
    if (const Ref<Animator> animator = entity->GetInChildren<Animator>()) animator->SetBool("broken", true);
    co_await RealSeconds(kPotLingers);
    entity->Destroy();
}

void BossHideObjectOnDeath::Describe(Fields& fields) {
    FIELDS(Targets);
    OPTIONAL_FIELDS(_aiTransformOverride);
}

void BossHideObjectOnDeath::ShowTargets(bool shown) {
    for (const Weak<Entity>& target : Targets) {
        if (target) target->SetActive(shown);
    }
}

// The targets show at once, before an enemy is known. The override wins over the nearest view
// among the parents; with neither, nothing is bound and the targets stay shown.
void BossHideObjectOnDeath::OnEnable() {
    ShowTargets(true);
    Ref<AITransform> view = _aiTransformOverride.Lock();
    if (!view) view = entity->GetInParents<AITransform>();
    _resolvedView = view;
    if (view) binding = StartRoutine(Bind());
}

Routine BossHideObjectOnDeath::Bind() {
    // The view can be enabled before its enemy is attached, hence the wait. It also ends when the
    // view is gone, and the next line tells the two cases apart.
    co_await Until([this] { return !_resolvedView || _resolvedView->parent; });
    if (!_resolvedView) co_return;
    const Ref<AIBase> enemy = _resolvedView->parent.Lock();
    _aiBase = enemy;
    enemy->OnDie += {this, &BossHideObjectOnDeath::OnBossDie};
    ShowTargets(true);
}

void BossHideObjectOnDeath::OnBossDie(Vec3) { ShowTargets(false); }

// The routine stops first, or a Bind still waiting could subscribe after the unsubscribe.
void BossHideObjectOnDeath::OnDisable() {
    binding.Stop();
    UnsubscribeDie();
}

void BossHideObjectOnDeath::UnsubscribeDie() {
    if (const Ref<AIBase> enemy = _aiBase.Lock()) enemy->OnDie -= {this, &BossHideObjectOnDeath::OnBossDie};
    _aiBase = nullptr;
}

}  // namespace game
