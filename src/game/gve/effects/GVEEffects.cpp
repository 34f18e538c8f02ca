/*
 * Drives the defence's battle effects: bullets that fly and burst, poison that heals monsters at
 * intervals, beams that are re-aimed each frame, and small scene pieces. A bullet is given its
 * parties by `Init`, flies by `MoveTo`, and bursts once, at the flight's end or on touching a
 * target. Both poison kinds share the `PoisonPool` timers and heal through `HealMonstersNear`.
 * Objects that may vanish first are held weakly and locked at each use, so a missing one just
 * skips its step.
 */
#include "game/gve/effects/GVEEffects.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/gve/GVETarget.h"

namespace game {

// Returns null when the prefab is not found, so callers must check before using the result.
Ref<Entity> SpawnGVEPrefab(const std::string& prefab, Vec3 position, float scale) {
    const Ref<Entity> asset = Assets::Find<Entity>(prefab);
    if (!asset) return nullptr;
    const Ref<Entity> made = Instantiate(asset, BattleController::Instance().effectTransform.Lock());
    made->SetPosition(position);
    made->SetLocalScale(Vec3(scale));
    return made;
}

void HealMonstersNear(const Ref<BattleGVEAIController>& units, Vec3 centre, float range, float share) {
    if (!units) return;
    // Walks a snapshot, so a change to `curAIList` during a heal does not disturb the loop.
    for (const Ref<AIBase>& ai : units->curAIList.Snapshot()) {
        const auto monster = ai.As<GVEAIBase>();
        if (!monster || monster->isDead || !monster->view()) continue;
        // A monster exactly at `range` is left out.
        if (Distance(monster->view()->Position(), centre) >= range) continue;
        const float most = monster->battleRoleInfo ? monster->battleRoleInfo->GetMaxHp() : monster->MaxHp;
        // The cast drops the fraction: a maximum of 250 with a share of 0.05 heals 12, and a heal
        // below one point becomes 0.
        monster->AddHp(static_cast<int>(most * share));
    }
}

// The bullet

void GVEAIBullet::Init(const Ref<IRole>& shooter, const Ref<IRole>& aim, float value) {
    owner = shooter;
    target = aim;
    damage = value;
}

void GVEAIBullet::MoveTo(const List<Vec3>& pos) {
    // The earlier flight is killed first, or its completion could burst the bullet in the middle
    // of the new one.
    tweener.Kill();
    tweener = entity->TweenAlong(pos, flyTime, PathOptions{.smooth = true})
                  .SetEase(Ease::Linear)
                  .OnComplete({this, &GVEAIBullet::OnFlightEnd});
}

void GVEAIBullet::MoveTo(Vec3 pos) {
    tweener.Kill();
    tweener = entity->TweenPosition(pos, flyTime).SetEase(Ease::Linear).OnComplete({this, &GVEAIBullet::OnFlightEnd});
}

void GVEAIBullet::OnFlightEnd() { Explosion(); }

void GVEAIBullet::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other || other->entity->Layer() != Layer::kGVETarget) return;
    // Stops the bullet where it touched, so the burst shows there rather than further along the
    // path.
    tweener.Kill();
    Explosion();
}

void GVEAIBullet::Explosion() {
    // The flight's end and a touch on a target may both come: the target is hurt by the first of them only.
    if (std::exchange(hasExploded, true)) return;
    // The hit goes to the target given in `Init`, whichever collider was touched. If that target
    // is gone, the burst still shows but nobody is hurt.
    if (const Ref<IRole> struck = target.Lock())
        HitPipeline::Resolve(
            Hit::Dealt(struck, owner.Lock(), HitMaterial::Body, New<DamageArrow>(owner.Lock(), damage)));
    if (const Ref<Entity> body = BulletObj.Lock()) body->SetActive(false);
    if (const Ref<Entity> burst = ExploreEffectObj.Lock()) burst->SetActive(true);
    // The entity may be destroyed before the delay ends; the weak handle then makes the callback
    // do nothing.
    const Weak<Entity> self = Ref<Entity>(entity);
    disposable = Delay::Seconds(kLingerSeconds, {this, [self] {
                                                     if (const Ref<Entity> gone = self.Lock()) gone->Destroy();
                                                 }});
}

void GVEAIBullet::OnDestroy() {
    tweener.Kill();
    disposable.Stop();
}

// The poisoned bullet

void PoisonPool::BeginPool(float reach, float heal, float seconds, float every) {
    range = reach;
    addHpPercent = heal;
    duration = seconds;
    interval = every;
    aiController = BattleCtrl<BattleGVEAIController>();
}

// Advances both timers, so call it exactly once a frame. The first tick comes after a full
// interval, and the timer restarts from zero, dropping any overshoot: with an interval of 0.5 and
// frames of 0.2, it ticks at 0.6 and next at 1.2.
bool PoisonPool::IntervalEnds() {
    currentAttackTimer += Time::Delta();
    currentDurationTimer += Time::Delta();
    if (currentAttackTimer < interval) return false;
    currentAttackTimer = 0;
    return true;
}

void PoisonPool::HealMonstersAround(Vec3 centre) const {
    HealMonstersNear(aiController.Lock(), centre, range, addHpPercent);
}

void PoisonYoumoBullet::Init(const Ref<IRole>& shooter, const Ref<GVETarget>& aim, float reach, float value, float heal,
                             float seconds, float every) {
    poisonOwner = shooter;
    poisonTarget = aim;
    poisonDamage = value;
    BeginPool(reach, heal, seconds, every);
}

// Deals no hit of its own, unlike the plain bullet; the harm comes from `Attack` at each interval.
// The entity itself becomes the pool, so it is not destroyed here but in `Update`.
void PoisonYoumoBullet::Explosion() {
    if (std::exchange(hasExploded, true)) return;
    if (const Ref<Entity> body = BulletObj.Lock()) body->SetActive(false);
    if (const Ref<Entity> burst = ExploreEffectObj.Lock()) burst->SetActive(true);
    const RaycastHit ground = Physics::Raycast(entity->Position(), Vec3(0, -1, 0), kGroundRay,
                                               LayerMask::Of({Layer::kGround}), Triggers::Ignore);
    // When the ray meets no ground within `kGroundRay`, the pool stays at the height of the burst.
    if (ground) entity->SetPosition(ground.point + Vec3(0, kAboveGround, 0));
    entity->SetLocalScale(Vec3(range));
}

void PoisonYoumoBullet::Update() {
    // The tick comes before the end test, so an interval that completes in the closing frame still
    // counts.
    if (IntervalEnds()) Attack();
    if (IsOver()) entity->Destroy();
}

void PoisonYoumoBullet::Attack() {
    // The target is hurt at any distance from the pool; `range` limits only the healing.
    if (const Ref<GVETarget> struck = poisonTarget.Lock()) struck->ValueHurt(poisonDamage);
    HealMonstersAround(entity->Position());
}

// The poison cloud

void PoisonExplosion::Init(float every, float seconds, float reach, float heal) {
    // The order here differs from this method's own parameters. All four are floats, so a swapped
    // pair would still compile.
    BeginPool(reach, heal, seconds, every);
    entity->SetLocalScale(Vec3(range));
}

void PoisonExplosion::Update() {
    if (IntervalEnds()) HealMonstersAround(entity->Position());
    if (IsOver()) entity->Destroy();
}

// The effect player

void GVEEffectPlay::Describe(Fields& fields) {
    FIELDS(fire, thunder, exp, expxl, rage, rageWave, laser, laserSpark, laserEnd, bigLaser, bigLaserSpark, bigLaserEnd,
           laserXuli1, laserXuli2, chongfeng, whirlwind, duantou, huixie);
}

void GVEEffectPlay::Show(const Weak<Entity>& object, bool active) {
    if (const Ref<Entity> shown = object.Lock()) shown->SetActive(active);
}

void GVEEffectPlay::ActiveExpXL(bool active, float time) {
    const Ref<Entity> charge = expxl.Lock();
    if (charge) charge->SetActive(active);
    if (charge && active) {
        // An earlier growth is killed first, so two tweens never pull at the same scale.
        expXLTween.Kill();
        expXLTween = charge->TweenScale(kExpXLScale, time);
        return;
    }
    expXLTween.Kill();
}

// A null end point switches the beam off. Otherwise the point is only stored here, and `AimLaser`
// follows it as it moves.
void GVEEffectPlay::ActiveLaser(const Ref<Entity>& endPoint) {
    laserEndPoint = endPoint;
    const bool on = static_cast<bool>(endPoint);
    Show(laser, on);
    Show(laserSpark, on);
    Show(laserEnd, on);
}

// Switching on sends a copy of `bigLaserEnd` from the beam's origin to where the end stands at
// that moment, and the beam tracks this ball. Switching off removes the ball.
void GVEEffectPlay::ActiveBigLaser(bool active) {
    Show(bigLaser, active);
    Show(bigLaserSpark, active);
    if (active) {
        const Ref<Entity> end = bigLaserEnd.Lock();
        const Ref<Entity> from = bigLaser.Lock();
        if (!end || !from) return;
        const Ref<Entity> ball = Instantiate(end, BattleController::Instance().effectTransform.Lock());
        ball->SetActive(true);
        ball->SetPosition(from->Position());
        laserBall = ball;
        ballTween = ball->TweenPosition(end->Position(), kBallFlightSeconds)
                        .OnComplete({this, [this] {
                                         if (const Ref<Entity> flying = laserBall.Lock())
                                             ballSizeTween = flying->TweenScale(kBallScale, kBallGrowSeconds);
                                     }});
        return;
    }
    const Ref<Entity> ball = laserBall.Lock();
    if (!ball) return;
    // The ball's position must be read before it is destroyed, so that `exp` is placed where the
    // beam ended.
    if (const Ref<Entity> burst = exp.Lock()) burst->SetPosition(ball->Position());
    ballTween.Kill();
    ballSizeTween.Kill();
    ball->Destroy();
    laserBall = nullptr;
}

void GVEEffectPlay::LateUpdate() {
    AimLaser();
    AimBigLaser();
}

// Stretches the beam along z to reach its aim. Without a tip, an end 52 away gives a scale of 52 /
// 26 = 2. With a tip, the aim is raised by 3 and pulled 2 towards the beam: from (0, 3, 0) to an
// end at (0, 0, 32), it becomes (0, 3, 30), and the scale is 30 / 10 = 3.
void GVEEffectPlay::AimLaser() {
    const Ref<Entity> end = laserEndPoint.Lock();
    const Ref<Entity> beam = laser.Lock();
    if (!end || !beam) return;
    constexpr float kBeamUnit = 26, kEndedBeamUnit = 10, kLift = 3, kTiny = 0.00001f;
    Vec3 aim = end->Position();
    float unit = kBeamUnit;
    const Ref<Entity> tip = laserEnd.Lock();
    if (tip) {
        const Vec3 lifted = aim + Vec3(0, kLift, 0);
        const Vec3 back = beam->Position() - lifted;
        // Normalizing a vector of almost no length would divide by about zero, so the pull is
        // dropped when the beam sits on the aim.
        const Vec3 way = Length(back) > kTiny ? Normalized(back) : Vec3(0);
        temp = lifted + 2.0f * way;
        aim = temp;
        unit = kEndedBeamUnit;
    }
    if (const Ref<Entity> spark = laserSpark.Lock()) spark->LookAt(aim);
    beam->LookAt(aim);
    beam->SetLocalScale(Vec3(1, 1, Distance(beam->Position(), aim) / unit));
    if (tip) tip->SetPosition(temp);
}

void GVEEffectPlay::AimBigLaser() {
    const Ref<Entity> ball = laserBall.Lock();
    const Ref<Entity> beam = bigLaser.Lock();
    if (!ball || !beam) return;
    constexpr float kBigBeamUnit = 20;
    if (const Ref<Entity> spark = bigLaserSpark.Lock()) spark->LookAt(ball->Position());
    beam->LookAt(ball->Position());
    // A ball 40 away gives a z scale of 2.
    beam->SetLocalScale(Vec3(1, 1, Distance(beam->Position(), ball->Position()) / kBigBeamUnit));
}

void GVEEffectPlay::OnDestroy() {
    // The ball hangs under `effectTransform`, not under this entity, so its tweens could outlast
    // this component, and the flight's callback uses `this`.
    ballTween.Kill();
    ballSizeTween.Kill();
}

void GVEEffectPlay_PaoTai::Describe(Fields& fields) {
    // The base call keeps the shared effect fields described along with the kind's own.
    GVEEffectPlay::Describe(fields);
    FIELDS(point, EffectHit, EffectLine, EffectFrom);
}

void GVEEffectPlay_Zoombie02::Describe(Fields& fields) {
    GVEEffectPlay::Describe(fields);
    FIELDS(flagAnimator);
}

void RouDunEffetPlay::Describe(Fields& fields) {
    GVEEffectPlay::Describe(fields);
    FIELDS(zuoXuLi, YouXuLi, Dun, DunExp, DunZuoPoint, DunYouPoint, ZuoPaoEffect, YouPaoEffect);
}

// Scene pieces

void GVEGameEndHideObj::Start() { Events::Event_EndGVEGame.Register({this, &GVEGameEndHideObj::OnEnd}); }
void GVEGameEndHideObj::OnDestroy() { Events::Event_EndGVEGame.Unregister({this, &GVEGameEndHideObj::OnEnd}); }
// Hides the object whichever value the event carries.
void GVEGameEndHideObj::OnEnd(bool) { entity->SetActive(false); }

void OpenShieldEff::OnCreate() { material = entity->Get<Renderer>(); }

void OpenShieldEff::OnEnable() {
    const Ref<Renderer> renderer = material.Lock();
    if (!renderer) return;
    const Ref<Material> own = renderer->OwnMaterial();
    // Each enabling starts from black again, so a reused shield repeats the whole fade.
    own->SetColor(colorName, Color(0, 0, 0, 1));
    // The callback holds a weak material and its own copy of the property name, so it reads
    // nothing from this component.
    const Weak<Material> fading = own;
    const std::string property = colorName;
    Tween::Between<Color>(this, Color(0, 0, 0, 1), showColor, kFadeSeconds, [fading, property](Color value) {
        if (const Ref<Material> each = fading.Lock()) each->SetColor(property, value);
    });
}

REGISTER_CLASS(GVEAIBullet);
REGISTER_CLASS(RouDunBullet);
REGISTER_CLASS(PoisonYoumoBullet);
REGISTER_CLASS(PoisonExplosion);
REGISTER_CLASS(GVEEffectPlay);
REGISTER_CLASS(GVEEffectPlay_PaoTai);
REGISTER_CLASS(GVEEffectPlay_Zoombie02);
REGISTER_CLASS(RouDunEffetPlay);
REGISTER_CLASS(GVEGameEndHideObj);
REGISTER_CLASS(OpenShieldEff);
REGISTER_CLASS(GVEDrawPriority);

}  // namespace game
