/*
 * Flies enemy missiles towards the target that their owner had when Init ran. Init sets target and
 * speed and releases canMove, Update moves the missile through Home, and RecoveEff disposes of it
 * at the end. An exploding missile ends in one of two ways, kept apart by isExplode: it arrives
 * and hurts its target, or it is set off and bursts.
 */
#include "game/fx/EnemyMissiles.h"

#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Blast.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

// Heights are added to the target's position, so that a missile aims above its origin.
constexpr float kArrowHeight = 1.6f;
constexpr float kBurstHeight = 1.8f;
constexpr float kArrivalDistance = 0.3f;
constexpr float kHitDamage = 100;

}  // namespace

REGISTER_CLASS(Arrow);
REGISTER_CLASS(Rocket);
REGISTER_CLASS(LightBall);

// EnemyMissile

void EnemyMissile::Start() { Battlefield::AddDropProp(entity); }

void EnemyMissile::Init(const Ref<AIBase>& ai) {
    ownerAI = ai;
    biology = ai->Target();
    target = biology ? biology->view() : nullptr;
    speed = ai->AiInfo->shotSpeed;
    canMove = true;
}

std::optional<float> EnemyMissile::Home() {
    if (!target) return {};
    const Vec3 aim = target->Position() + kUp * aimHeight;
    // The step never overshoots: at speed 20 and a frame of 0.05 seconds it covers 1, and a
    // missile 0.4 away lands exactly on the aim.
    entity->SetPosition(MoveTowards(entity->Position(), aim, speed * Time::Delta()));
    return Distance(entity->Position(), aim);
}

// Arrow

Arrow::Arrow() : EnemyMissile(kArrowHeight) {}

void Arrow::Init(const Ref<AIBase>& ai) {
    Events::Event_LinAiBowHit.Register({this, &Arrow::StickIn});
    AudioController::Instance().PlayOneShot(AudioName::Battle_Fire_CompositeBow);
    EnemyMissile::Init(ai);
}

void Arrow::Update() {
    if (!canMove) return;
    t += Time::Delta();
    if (t < flyTime) {
        // The distance is ignored, so an arrow that reaches the aim follows it until its time is
        // up or it sticks.
        Home();
        return;
    }
    canMove = false;
    t = 0;
    RecoveEff();
}

void Arrow::StickIn(const Ref<IHitObject>& part) {
    if (!part) return;
    canMove = false;
    // As a child at the part's origin, the arrow moves along with what it hit.
    entity->SetParent(part->gameObject());
    entity->SetLocalPosition({});
    StopListening();
}

void Arrow::StopListening() { Events::Event_LinAiBowHit.Unregister({this, &Arrow::StickIn}); }

// ExplodingMissile

ExplodingMissile::ExplodingMissile() : EnemyMissile(kBurstHeight) {}

void ExplodingMissile::Update() {
    // A lost target counts as infinitely far, so the missile then never arrives and hurts nobody.
    if (!canMove || Home().value_or(kInfinity) > kArrivalDistance) return;
    canMove = false;
    if (isExplode || Battlefield::IsLastArrow()) return;
    // An actor's hit points alone would leave it standing dead: it takes the blow as a hit, and dies of it.
    if (const auto actor = biology.As<AIBase>()) {
        actor->Hurt(kHitDamage);
    } else if (biology) {
        biology->ChangeHp(kHitDamage);
    }
    RecoveEff();
}

void ExplodingMissile::OnTriggerEnter(const Ref<Collider>& other) {
    // Colliders without an ArrowBase pass through without effect.
    const Ref<ArrowBase> arrow = other->entity->Get<ArrowBase>();
    if (!arrow) return;
    Explode();
    Events::Event_AiBeHurt.Dispatch(nullptr, ownerAI, arrow);
    // The arrow goes back last, as the event above still hands it to its listeners.
    arrow->ReturnToStore();
}

void ExplodingMissile::Init(const Ref<AIBase>& ai) {
    isExplode = false;
    EnemyMissile::Init(ai);
}

void ExplodingMissile::Explode() {
    // The flag is set before Burst, because a rocket's blast calls Explode on its neighbours. Two
    // rockets within reach would otherwise set each other off without end.
    if (std::exchange(isExplode, true)) return;
    RecoveEff();
    Burst();
}

// Rocket

void Rocket::Init(const Ref<AIBase>& ai) {
    AudioController::Instance().PlayOneShot(AudioName::RPGFly);
    ExplodingMissile::Init(ai);
}

void Rocket::Burst() {
    explosion->SetActive(true);
    // Cut loose from the rocket, which has already been given up, the explosion stays in place,
    // and the battlefield takes charge of it.
    explosion->SetParent(nullptr);
    Battlefield::AddDropProp(explosion);
    Blast::OfEnemyWeapon(entity->Position(), DamageRadius).Deal();
    for (const Ref<Collider>& near : Physics::OverlapSphere(entity->Position(), DamageRadius)) {
        // The sphere may also find this rocket itself, whose Explode then returns at once.
        if (const Ref<Rocket> rocket = near->entity->Get<Rocket>(); rocket && rocket->IsEnabled()) rocket->Explode();
    }
}

// LightBall

void LightBall::Start() {
    // The base hands the entity to the battlefield, and this override would otherwise replace that
    // step.
    ExplodingMissile::Start();
    Events::Event_AiDead.Register({this, &LightBall::OnAiDead});
}

void LightBall::OnDestroy() { Events::Event_AiDead.Unregister({this, &LightBall::OnAiDead}); }

void LightBall::OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
    // Each ball hears of every death and answers only to that of its own shooter.
    if (ai == ownerAI) Explode();
}

void LightBall::Burst() {
    // The effect may not be available, in which case there is nothing to hand over.
    if (const Ref<EffectPlay> play = Battlefield::PlayEffect(EffectName::Guangqiu_BlackExp, entity->Position()))
        Battlefield::AddDropProp(play->effect->entity);
}

}  // namespace game
