/*
 * Fires and aims the enemies' weapons. A gun's Fire shows a flash and a tracer and asks for a
 * sound, while the bow and the launcher put a copy of a missile into the scene through Launch,
 * sent at the owner's current target, and hide the one on display until ReLoad. Aim lines are
 * drawn by DrawAimLine and stay visible until StopAim. The count that limits gun sounds is kept in
 * file-wide variables, so all weapons share it.
 */
#include "game/ai/actor/weapons/AIWeapon.h"

#include "engine/render/LineRenderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/core/events/Events.h"
#include "game/fx/EnemyMissiles.h"
#include "game/fx/audio/AudioController.h"

namespace game {
namespace {

constexpr float kTracerSpeed = 50;
constexpr double kFireAudioWindow = 0.06;
constexpr int kMaxFireAudioCountInWindow = 2;

// How far above the target's feet each weapon points.
constexpr float kSniperHeight = 1.5f;
constexpr float kArrowHeight = 1.6f;
constexpr float kRocketHeight = 1.8f;

double fireAudioWindowStartTime = 0;
int fireAudioPlayCountInWindow = 0;

// Null when there is no target, so callers test the body alone.
Ref<Entity> BodyOf(const Ref<IBiology>& target) { return target ? target->view() : nullptr; }

Vec3 Above(const Ref<Entity>& body, float height) { return body->Position() + kUp * height; }

/// A copy of `model` that starts from `from` and faces the target.
template <class Missile>
Ref<Missile> Launch(const Ref<Missile>& model, Vec3 from, Vec3 target, const Ref<AIBase>& owner) {
    const Ref<Missile> missile = Instantiate(model, from, LookRotation(target - from));
    // The owner is handed over before the missile is enabled and activated, so whatever starts on
    // those calls comes after Init. Both are switched on explicitly, so that a hidden or disabled
    // model still gives a live copy.
    missile->Init(owner);
    missile->SetEnabled(true);
    missile->entity->SetActive(true);
    return missile;
}

}  // namespace

REGISTER_CLASS(AIWeapon);
REGISTER_CLASS(AiBow);
REGISTER_CLASS(AIRPG);
REGISTER_CLASS(AISniperWeapon);
REGISTER_CLASS(AiWeaponGuiZhong);
REGISTER_CLASS(CloseWeapon);
REGISTER_CLASS(AIPoliceBat);

void AIWeaponMount::Describe(Fields& fields) { FIELDS(point, position, rotation); }

void AIWeapon::Describe(Fields& fields) {
    FIELDS(Type, mount, fireAudio);
    OPTIONAL_FIELDS(gunPos, lineRenderer);
}

void AIWeapon::Fire() {
    const Ref<Entity> muzzle = gunPos ? gunPos.Lock() : entity;
    const EffectName flash = Type == AIWeaponType::JiaTeLin ? EffectName::JiaTeLinFire : EffectName::AiShotSmoke;
    // The flash is hung under the battle's effects, not under the gun, so the muzzle stays where it was.
    const Vec3 from = muzzle->Position();
    const Vec3 facing = muzzle->Euler();
    Battlefield::PlayEffect(flash, from, facing);
    Battlefield::PlayTracer(EffectName::AiShot, from, facing, kTracerSpeed);
    TryPlayFireAudio();
}

// The first shot after the window has run out opens a new one. Shots at 10.00 and 10.02 s are
// heard, one at 10.04 s is the third and stays silent, and one at 10.07 s starts counting again
// from one.
void AIWeapon::TryPlayFireAudio() {
    if (Time::Now() - fireAudioWindowStartTime > kFireAudioWindow) {
        fireAudioWindowStartTime = Time::Now();
        fireAudioPlayCountInWindow = 0;
    }
    if (++fireAudioPlayCountInWindow <= kMaxFireAudioCountInWindow) AudioController::Instance().PlayOneShot(fireAudio);
}

void AIWeapon::Aim(const Ref<IBiology>& biology) {
    if (const Ref<Entity> body = BodyOf(biology)) DrawAimLine(body->Position());
}

void AIWeapon::DrawAimLine(Vec3 to) {
    if (!lineRenderer) return;
    lineRenderer->SetEnabled(true);
    // The near end is read afresh on each call, so the line keeps up with a moving gun only while
    // the caller goes on drawing it.
    lineRenderer->SetPosition(0, lineRenderer->entity->Position());
    lineRenderer->SetPosition(1, to);
}

void AIWeapon::StopAim() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

// StopAim only hides the line; a later Aim shows it again.
void AIWeapon::ListenForPlayerDeath() { Events::Event_OnPlayerDead.Register({this, &AIWeapon::StopAim}); }

void AiBow::Describe(Fields& fields) {
    AIWeapon::Describe(fields);
    FIELDS(arrow, delayTime);
}

void AiBow::FireAtTarget(const Ref<AIBase>& owner) {
    if (delayTime <= 0) return DoFire(owner);
    // A new order replaces one still waiting, so two quick orders release one arrow. The shooter
    // is held weakly because it may be gone before the release.
    delayTimer.Stop();
    delayTimer = Delay::Seconds(delayTime, {this, [this, shooter = Weak(owner)] { DoFire(shooter); }});
}

void AiBow::DoFire(const Ref<AIBase>& owner) {
    // The target is looked up at the release, so the arrow goes to where it stands after the
    // delay. A shooter who has died or vanished meanwhile looses nothing.
    const Ref<Entity> target = owner && !owner->isDead ? BodyOf(owner->Target()) : nullptr;
    if (!target) return;
    AudioController::Instance().PlayOneShot(AudioName::Fire);
    const Ref<Arrow> shot =
        Launch(Assets::Load<Arrow>("AIWeapon/Arrow"), arrow->Position(), Above(target, kArrowHeight), owner);
    // The bow may be gone by the time its arrow is recovered; then only the arrow is destroyed.
    const auto recover = [bow = Weak(this), spent = shot->entity.Get()] {
        if (bow) bow->delayTimer.Stop();
        spent->Destroy();
    };
    shot->RecoveEff += {shot, recover};
    arrow->SetActive(false);
}

void AIRPG::Describe(Fields& fields) {
    AIWeapon::Describe(fields);
    FIELDS(rocket, smoke);
}

void AIRPG::FireAtTarget(const Ref<AIBase>& owner) {
    const Ref<Entity> target = owner ? BodyOf(owner->Target()) : nullptr;
    if (!target) return;
    AudioController::Instance().PlayOneShot(AudioName::RPGFire);
    const Ref<Rocket> shot = Launch(rocket.Lock(), rocket->entity->Position(), Above(target, kRocketHeight), owner);
    // Only the flown copy is destroyed. The loaded rocket is merely hidden below, for ReLoad to
    // show again.
    shot->RecoveEff += {shot->entity, &Entity::Destroy};
    if (shot->tuowei) shot->tuowei->SetActive(true);
    // Hidden first, so that its particles start afresh.
    smoke->SetActive(false);
    smoke->SetActive(true);
    rocket->entity->SetActive(false);
}

void AIRPG::ReLoad() { rocket->entity->SetActive(true); }

void AISniperWeapon::Aim(const Ref<IBiology>& biology) {
    const Ref<Entity> body = BodyOf(biology);
    if (!body) return;
    const Vec3 target = Above(body, kSniperHeight);
    // The first call puts the dot right on the target. Later ones cover a share of the remaining
    // way equal to the frame's seconds: 5 units off at 0.02 s per frame, it moves 0.1, and so
    // slows down as it nears. After SeekTarget it sets out from where the wandering left it.
    dot = Lerp(dot.value_or(target), target, Time::Delta());
    DrawAimLine(*dot);
}

void AISniperWeapon::SeekTarget(const Ref<IBiology>& biology) {
    constexpr float kSeconds = 20;
    constexpr ShakeOptions kWander{.strength = {0.5f, 0.5f, 0}, .vibrato = 1};
    const Ref<Entity> body = BodyOf(biology);
    if (!body) return;
    const auto wander = [this](Vec3 point) {
        dot = point;
        DrawAimLine(point);
    };
    // The centre is taken once, so the dot wanders round the place where the target stood at this
    // call, in x and y only. An earlier wandering must end first, or two tweens would both move
    // the dot.
    tween.Kill();
    tween =
        Tween::ShakeValue(this, [center = Above(body, kSniperHeight)] { return center; }, wander, kWander, kSeconds);
}

void AISniperWeapon::StopSeek() {
    // The tween goes first, because each of its steps draws the line and thereby shows it again.
    // The dot keeps its place.
    tween.Kill();
    StopAim();
}

void AiWeaponGuiZhong::Describe(Fields& fields) {
    AIWeapon::Describe(fields);
    FIELDS(amiHigh);
}

void AiWeaponGuiZhong::Aim(const Ref<IBiology>& biology) {
    if (const Ref<Entity> body = BodyOf(biology)) DrawAimLine(Above(body, amiHigh));
}

}  // namespace game
