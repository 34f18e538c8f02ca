/*
 * Runs the props that explode, from barrels and mines to a falling tree. For most of them a
 * trigger contact leads through SetOff to OnHit, where Ignite lets only the first call pass, and
 * on to the virtual Explode, in which the kinds differ. The flag haveExplode is what keeps a chain
 * of neighbours from running in circles. The timer enters at Explode directly, BombObject waits
 * for an event, and PropTree falls in a routine before it deals its blast.
 */
#include "game/level/props/Explosives.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/arrows/ArrowHearing.h"

namespace game {
namespace {

constexpr float kPlayerDamage = 100;
constexpr float kBombPlayerDelay = 0.3f;
/// How far above its feet the oil drum's target is vulnerable.
constexpr float kDrumTargetHeight = 6;

constexpr float kTreeFallSeconds = 0.5f;
constexpr float kTreeLeanSeconds = 0.3f;
constexpr float kTreeFriction = 9999;
constexpr float kCrownRadius = 4;
constexpr float kTreeNoiseSeconds = 2;

void ShowExplosion(const Ref<Entity>& at) {
    Battlefield::PlayEffect(EffectName::Explosion002, at->Position(), at->Euler());
}

}  // namespace

REGISTER_CLASS(ExplosiveObject);
REGISTER_CLASS(Can);
REGISTER_CLASS(NPCBomb);
REGISTER_CLASS(TimerMine);
REGISTER_CLASS(TriggerMine);
REGISTER_CLASS(ShuiLei);
REGISTER_CLASS(YouTong);
REGISTER_CLASS(BianYaQi);
REGISTER_CLASS(BombObject);
REGISTER_CLASS(PropTree);

ExplosiveObject::ExplosiveObject() {
    hitMaterial = HitMaterial::Can;
    showRadius = false;
}

void ExplosiveObject::Describe(Fields& fields) {
    HittableProp::Describe(fields);
    FIELDS(DamageRadius);
}

void ExplosiveObject::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowOn(other);
    if (arrow && !haveExplode) SetOff(arrow);
}

// As `Stage::ArrowOn` tells.
bool ExplosiveObject::HearsOf(const Collider& other) const { return kHearsArrows.mayHear(other); }

const ITriggerListener::Hearing* ExplosiveObject::Heard() const { return &kHearsArrows; }

// Ignite calls BreakOwner only when an arrow is the attacker, so a mine that was stepped on gets
// that call here instead. The hit is empty because a trigger contact brings no hit point.
void ExplosiveObject::SetOff(const Ref<ArrowBase>& arrow) {
    OnHit(arrow, {});
    if (!arrow) BreakOwner(entity);
}

bool ExplosiveObject::Ignite(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    // Reads and sets the flag in one step, before anything else can call back. If barrel A sets
    // off barrel B and B reaches for A again, A finds the flag set and stops there.
    if (std::exchange(haveExplode, true)) return false;
    if (const auto arrow = attacker.As<ArrowBase>()) {
        Stage::ReturnArrow(arrow);
        BreakOwner(entity);
    }
    Report(attacker, hit);
    return true;
}

void ExplosiveObject::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    if (!Ignite(attacker, hit)) return;
    Stage::PlaySound(AudioName::blast);
    MakeNoise(AudioName::blast);
    Explode(attacker);
}

// Range is this prop's own radius, measured between entity positions: with 10, a neighbour exactly
// 10 away still goes off. The call goes through the neighbour's OnTriggerEnter, so its own
// override and its haveExplode test apply. Without an attacker, as when a timer runs out, there is
// no collider to pass on and nothing happens.
void ExplosiveObject::SetOffNeighbours(const Ref<IAttackObject>& attacker) {
    const Ref<Entity> source = attacker ? attacker->gameObject() : nullptr;
    if (!source) return;
    for (const Ref<Entity>& prop : Stage::PlacedProps()) {
        if (!prop || prop == entity || Distance(prop->Position(), entity->Position()) > DamageRadius) continue;
        if (const auto neighbour = prop->Get<ExplosiveObject>()) neighbour->OnTriggerEnter(source->Get<Collider>());
    }
}

Blast ExplosiveObject::BlastOf(Blast::Victims victims) {
    return {.center = entity->Position(), .radius = DamageRadius, .victims = victims, .attacker = this};
}

// Destroying comes last, because the effect and the blast read the entity's position and the blast
// names this prop as its attacker.
void ExplosiveObject::BlowUp(Blast::Victims victims) {
    ShowExplosion(entity);
    Events::Event_PropsBroken.Dispatch();
    BlastOf(victims).Deal();
    entity->Destroy();
}

float ExplosiveObject::DistanceToPlayer() const {
    const Ref<Entity> player = Stage::PlayerView();
    // Infinity makes the callers' comparisons with DamageRadius fail, so they need no check of
    // their own for a missing player.
    return player ? Distance(player->Position(), entity->Position()) : kInfinity;
}

void Can::Explode(const Ref<IAttackObject>& attacker) {
    // Neighbours come first, since the base version ends by destroying this entity.
    SetOffNeighbours(attacker);
    ExplosiveObject::Explode(attacker);
}

void NPCBomb::Start() {
    ExplosiveObject::Start();
    if (!Parameter1.empty()) DamageRadius = Util::ToFloatArray(Parameter1).First();
}

void NPCBomb::OnTriggerEnter(const Ref<Collider>& other) {
    // The flag must be read before the base call sets it, so that only the arrow that sets the
    // bomb off dispatches the event.
    if (!haveExplode && Stage::ArrowOn(other)) Events::Event_BreakProps.Dispatch();
    ExplosiveObject::OnTriggerEnter(other);
}

void NPCBomb::Explode(const Ref<IAttackObject>& attacker) {
    SetOffNeighbours(attacker);
    // The blast leaves players out because the player's damage follows separately, after the
    // delay. A player at exactly DamageRadius is spared.
    BlowUp(Blast::Victims::AllButPlayers);
    if (DistanceToPlayer() >= DamageRadius) return;
    // The bomb is gone by then, so the player's own entity carries the wait.
    Delay::Seconds(kBombPlayerDelay, {Stage::PlayerView(), [] { Stage::HurtPlayer(kPlayerDamage); }});
}

// "3_5" gives a fuse of 3 seconds and a radius of 5; "3" alone keeps the default radius, and an
// empty parameter lights no fuse, leaving a mine that needs an arrow.
void TimerMine::Start() {
    Can::Start();
    if (Parameter1.empty()) return;
    const List<float> values = Util::ToFloatArray(Parameter1);
    if (values.HasIndex(1)) DamageRadius = values[1];
    fuse = Delay::Seconds(values[0], {this, [this] {
                                          // The fuse shares haveExplode with the arrow's path, so
                                          // whichever comes first wins. It skips OnHit, and with
                                          // it the blast sound, the noise and the report.
                                          if (!std::exchange(haveExplode, true)) Explode(nullptr);
                                      }});
}

void TimerMine::Explode(const Ref<IAttackObject>& attacker) {
    Can::Explode(attacker);
    if (DistanceToPlayer() < DamageRadius) Stage::HurtPlayer(kPlayerDamage);
}

// "6_12" sets a radius of 6 and lets the actor with uid 12 pass. With fewer than two parts both
// defaults stay.
void TriggerMine::Start() {
    Can::Start();
    const List<std::string> values = Split(Parameter1, '_');
    if (!values.HasIndex(1)) return;
    DamageRadius = Util::ToFloat(values[0]);
    ignoreUID = Util::ToInt(values[1]);
}

void TriggerMine::OnTriggerEnter(const Ref<Collider>& other) {
    if (haveExplode || !other) return;
    const Ref<ArrowBase> arrow = Stage::ArrowOn(other);
    if (arrow) Events::Event_BreakProps.Dispatch();
    // Without an arrow the attacker is null, so a mine that was stepped on does not set off its
    // neighbours.
    if (arrow || IsSteppedOnBy(other->entity)) SetOff(arrow);
}

// Off the rag doll layer only a boat counts. On it, the body part must lead to an actor, and that
// actor's uid must differ from ignoreUID; a part without an actor does nothing.
bool TriggerMine::IsSteppedOnBy(const Ref<Entity>& other) const {
    if (other->Layer() != Layer::kRagDoll) return other->Layer() == Layer::kBoat;
    const auto part = other->Get<HumanParticalBase>();
    const Ref<AIBase> actor = part ? part->aiBase() : nullptr;
    return actor && actor->AiInfo->UID != ignoreUID;
}

void ShuiLei::Describe(Fields& fields) {
    TriggerMine::Describe(fields);
    FIELDS(eff);
}

void ShuiLei::Explode(const Ref<IAttackObject>& attacker) {
    SetOffNeighbours(attacker);
    // The effect is a new entity of its own, so it does not go when the mine is destroyed below.
    Battlefield::AddDropProp(Instantiate(eff, entity->Position(), entity->Rotation()));
    Events::Event_PropsBroken.Dispatch();
    Stage::PlaySound(AudioName::shuilei);
    BlastOf(Blast::Victims::EnemiesAndNeutrals).Deal();
    entity->Destroy();
}

void YouTong::Explode(const Ref<IAttackObject>&) {
    ShowExplosion(entity);
    const Ref<AIBase> target = Battlefield::ActorWithUID(0);
    const Ref<Entity> view = target ? target->view() : nullptr;
    if (!view) GameDebug::Log("The oil drum {} has no actor of uid 0 to hurt", ID);

    // The distance runs to a point 6 above the actor's position. With a radius of 10, a drum
    // straight above reaches it up to a height of 16. The blast is dealt to this one actor, not to
    // everyone in range.
    if (view && Distance(entity->Position(), view->Position() + kUp * kDrumTargetHeight) <= DamageRadius) {
        Blast{.center = entity->Position(), .damage = 1, .attacker = this}.Hurt(target);
    } else {
        Events::Event_PropsBroken.Dispatch();
    }
    if (DistanceToPlayer() <= DamageRadius) Stage::HurtPlayer(kPlayerDamage);
    entity->Destroy();
}

void BianYaQi::Describe(Fields& fields) {
    ExplosiveObject::Describe(fields);
    FIELDS(brokenMaterial, effectOffset);
}

// Replaces the base version to play another sound and make no noise for enemies. Ignite still
// guards it, which matters here because the box stays in place and can be hit again.
void BianYaQi::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    if (!Ignite(attacker, hit)) return;
    Stage::PlaySound(AudioName::biandianxiangbaozha);
    Events::Event_PropsBroken.Dispatch();
    Explode(attacker);
}

void BianYaQi::Explode(const Ref<IAttackObject>&) {
    Battlefield::PlayEffect(EffectName::Hit_BianYaQi, entity->Position() + effectOffset, entity->Euler());
    Events::Event_PropsBroken.Dispatch();
    Blast shock = BlastOf(Blast::Victims::EnemiesAndNeutrals);
    shock.push = Blast::Push::Horizontal;
    shock.Deal();
    // The sparks must be the first child, since they are found by position and not by name.
    entity->Children().First()->SetActive(true);
    entity->Get<MeshRenderer>()->material = brokenMaterial;
}

void BombObject::Describe(Fields& fields) {
    VocalizationObject::Describe(fields);
    FIELDS(DamageRadius);
}

void BombObject::OnCreate() {
    hitMaterial = HitMaterial::Can;
    hitCollider = entity->Get<Collider>();
    showRadius = false;
    // This event is the only way to Bomb in this class, as its OnHit does nothing.
    Events::Event_DetonateBombs.Register({this, &BombObject::Bomb});
}

void BombObject::Bomb() {
    ShowExplosion(entity);
    Events::Event_PropsBroken.Dispatch();
    MakeNoise(AudioName::Start_Glass);
    Blast{.center = entity->Position(),
          .radius = DamageRadius,
          .victims = Blast::Victims::Enemies,
          .push = Blast::Push::None,
          .attacker = this}
        .Deal();
    entity->Destroy();
}

void PropTree::Describe(Fields& fields) {
    ExplosiveObject::Describe(fields);
    FIELDS(killPoint, eff);
    OPTIONAL_FIELDS(_rigidbody, _collider);
}

void PropTree::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowOn(other);
    if (!arrow) return;
    Stage::ReturnArrow(arrow);
    // The fall takes the place of Ignite and Explode, so the blast waits until the crown is down.
    OnBroken();
}

void PropTree::OnBroken() {
    entity->Get<Animator>()->SetTrigger("Down");
    StartRoutine(Fall());
}

// Without a parameter the animation plays the whole fall and the blast comes after 0.5 seconds.
// Otherwise it only leans the tree for 0.3 seconds, then physics takes over, with high friction
// and no bounce to hold the trunk where it lands. The wait ends when scenery lies within 4 below
// killPoint: at height 9 above flat ground the line stops at 5, at height 3 it crosses.
Routine PropTree::Fall() {
    if (Parameter1.empty()) {
        co_await Seconds(kTreeFallSeconds);
    } else {
        _collider->SetEnabled(true);
        _collider->friction = kTreeFriction;
        _collider->bounciness = 0;
        co_await Seconds(kTreeLeanSeconds);
        _rigidbody->SetKinematic(false);
        const LayerMask ground = Layer::kScenery | LayerMask::Of({Layer::kDefault});
        while (!Physics::Linecast(killPoint->Position(), BelowCrown(), ground)) co_await NextFrame();
    }
    OnTreeDown();
}

Vec3 PropTree::BelowCrown() const { return killPoint->Position() - kUp * kCrownRadius; }

void PropTree::OnTreeDown() {
    // Stops the animation from posing the fallen tree any further.
    entity->Get<Animator>()->SetEnabled(false);
    eff->SetPosition(BelowCrown());
    eff->LookAt(killPoint->Position());
    eff->SetActive(true);
    Blast{.center = killPoint->Position(), .radius = DamageRadius, .pushFrom = entity->Position()}.Deal();
    Stage::MakeNoise(AudioName::Wail, entity->Position(), SoundRadius, kTreeNoiseSeconds, AudioType::AI);
}

}  // namespace game
