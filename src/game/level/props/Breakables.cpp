/*
 * Runs the props that break or sound when struck. A strike arrives as a collider entering the
 * trigger or through OnHit, which plays the sound and whatever effect the prop has. The
 * HittableProp kinds then report the hit and send Event_PropsBroken, the crate only once its last
 * hit has landed. Lamps break straight from the trigger, with no report.
 */
#include "game/level/props/Breakables.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/events/Events.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kBottleHideDelay = 0.1f;
constexpr int kHitsToBreakCrate = 2;
constexpr float kBurstSeconds = 0.2f;
constexpr float kPiecesLieSeconds = 4;
constexpr float kSmokeSeconds = 10;
constexpr Event<> kLanternBroken{"1"};

}  // namespace

REGISTER_CLASS(Bottle);
REGISTER_CLASS(XiangZi);
REGISTER_CLASS(BoxBrokenEffect);
REGISTER_CLASS(Lamp);
REGISTER_CLASS(Lantern);
REGISTER_CLASS(LightCanShot);
REGISTER_CLASS(FireExtinguisher);
REGISTER_CLASS(HItSoundItem);

void Bottle::Describe(Fields& fields) {
    HittableProp::Describe(fields);
    OPTIONAL_FIELDS(Sphere);
}

void Bottle::OnTriggerEnter(const Ref<Collider>& other) {
    HittableProp::OnTriggerEnter(other);
    // The arrow must sit on the collider's own entity; one found on a parent, which is enough for
    // a Lamp, does not break the owner here.
    if (Stage::ArrowOn(other)) BreakOwner(entity);
}

void Bottle::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    if (Sphere) Battlefield::AddDropProp(Instantiate(Sphere, entity->Position(), Quat()));
    Stage::PlaySound(AudioName::Battle_Glass, entity->Position());
    Battlefield::PlayEffect(EffectName::BottleBroken, entity->Position(), entity->Euler());
    Report(attacker, hit);
    Events::Event_PropsBroken.Dispatch();
    MakeNoise(AudioName::Start_Glass);
    // The bottle is hidden only 0.1 real seconds after the hit, so it is still active while the
    // report and the event go out.
    Delay::RealSeconds(kBottleHideDelay, {this, [this] { entity->SetActive(false); }});
}

void XiangZi::Start() {
    HittableProp::Start();
    SetBoxState();
}

// Shows one of three looks: xiang_zi_1 at 0 hits, xiang_zi_2 at 1 and xiang_zi_3 at 2, where the
// hit collider also goes off. Keep hitCount within 0 to 2: at 3 no look would match and the
// collider would come back on. The prefab needs all three children, since the result of Find is
// used untested.
void XiangZi::SetBoxState() {
    for (int hits = 0; hits <= kHitsToBreakCrate; ++hits) {
        entity->Find(Format("xiang_zi/xiang_zi_{0}", hits + 1))->SetActive(hits == hitCount);
    }
    hitCollider->SetEnabled(hitCount != kHitsToBreakCrate);
}

void XiangZi::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    Stage::PlaySound(AudioName::boss03muxiangzi, entity->Position());
    Battlefield::PlayEffect(EffectName::Smoke_Box, entity->Position(), entity->Euler());
    Report(attacker, hit);
    ++hitCount;
    SetBoxState();
    // The first hit makes the count 1 and ends here with a new look; the second makes it 2 and
    // goes on to break the owner.
    if (hitCount != kHitsToBreakCrate) return;
    BreakOwner(entity);
    Events::Event_PropsBroken.Dispatch();
}

void BoxBrokenEffect::Describe(Fields& fields) { FIELDS(Animation); }

// Plays the burst for 0.2 seconds, then switches the animation off before unlocking the bodies, so
// that physics and not the clip moves the pieces. Children without a Rigidbody stay as they are.
// The whole entity is hidden after 4.2 seconds.
Routine BoxBrokenEffect::Scatter() {
    Animation->Play();
    co_await Seconds(kBurstSeconds);
    Animation->SetEnabled(false);
    for (const Ref<Entity>& piece : entity->Children()) {
        if (const auto body = piece->Get<Rigidbody>()) body->SetLocks(Locks::None);
    }
    co_await Seconds(kPiecesLieSeconds);
    entity->SetActive(false);
}

void Lamp::OnTriggerEnter(const Ref<Collider>& other) {
    if (Stage::ArrowAbove(other)) Break();
}

void Lamp::Break() {
    Stage::PlaySound(AudioName::Break);
    entity->SetActive(false);
    Battlefield::PlayEffect(effectName, effectPoint->Position());
}

void Lantern::Break() {
    Lamp::Break();
    // By now the lantern is already inactive and its effect has been started, so listeners find it
    // broken.
    kLanternBroken.Dispatch();
}

void LightCanShot::Describe(Fields& fields) {
    HittableProp::Describe(fields);
    FIELDS(effectOffset, light);
}

void LightCanShot::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    light->SetActive(false);
    Stage::PlaySound(AudioName::Light_Broken, entity->Position());
    // The offset is in the light's own space and turns with it, whereas the extinguisher adds its
    // offset along the world axes. Only the child light goes dark; the entity itself stays active.
    Battlefield::PlayEffect(EffectName::Hit_Glow, entity->TransformPoint(effectOffset), entity->Euler());
    Report(attacker, hit);
    Events::Event_PropsBroken.Dispatch();
    Stage::PlaySound(AudioName::Battle_Glass, entity->Position());
    MakeNoise(AudioName::Light_Broken);
}

void FireExtinguisher::Describe(Fields& fields) {
    HittableProp::Describe(fields);
    FIELDS(effectOffset);
}

void FireExtinguisher::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    Battlefield::PlayEffect(EffectName::Smoke_MieHuoQi, entity->Position() + effectOffset, {}, SoundRadius);
    Report(attacker, hit);
    Events::Event_PropsBroken.Dispatch();
    Stage::PlaySound(AudioName::Smoke_Bomb, entity->Position());
    MakeNoise(AudioName::Light_Broken, kSmokeSeconds);
    // Destroying comes last because the effect, the report and both sounds still work from this
    // entity.
    entity->Destroy();
}

void HItSoundItem::Describe(Fields& fields) {
    FIELDS(audioName, isPlaySceneSound, sceneSoundName, audioType, soundRadius, soundTime, hitMaterial);
}

void HItSoundItem::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowOn(other);
    if (!arrow) return;
    Stage::ReturnArrow(arrow);
    // An empty hit is enough, since OnHit here reads neither of its arguments.
    OnHit(arrow, {});
    BrokenPropObject::BreakOwner(entity);
}

void HItSoundItem::OnHit(const Ref<IAttackObject>&, const RaycastHit&) {
    Stage::PlaySound(audioName);
    if (isPlaySceneSound) Stage::MakeNoise(sceneSoundName, entity->Position(), soundRadius, soundTime, audioType);
}

}  // namespace game
