/*
 * Moves thrown items and removes them from the level. Throw and Fly differ only in their path;
 * both end in Launch, which owns the single running tween. Landing, a shot and the boss's end
 * timeline can each end the flight, so the tween is killed wherever it must not go on to
 * OnCompletePath.
 */
#include "game/ai/actor/weapons/AIThrowingItem.h"

#include "game/ai/actor/Battlefield.h"
#include "game/core/events/Events.h"
#include "game/level/scene/BezierPath.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_CLASS(AIThrowingItem);

void AISceneItem::RemoveGameobject() {
    // Several causes may ask for removal; only the first call gets past this.
    if (std::exchange(removed, true)) return;
    Battlefield::RemoveDropProp(entity);
    entity->Destroy();
}

void AISceneItem::OnTriggerEnter(const Ref<Collider>& other) {
    if (const Ref<ArrowBase> arrow = other->entity->Get<ArrowBase>()) OnShot(arrow);
}

void AISceneItem::PlayEffect(EffectName name, float size) const {
    Battlefield::PlayEffect(name, entity->Position(), entity->Euler(), size);
}

bool AISceneItem::HurtPlayer() {
    const Ref<Role> player = Battlefield::LivingPlayer();
    if (player) player->ChangeHp(Battlefield::kKillingBlow);
    return static_cast<bool>(player);
}

void AIThrowingItem::Throw(Vec3 targetPos, float flyTime) {
    constexpr float kSampleStep = 0.02f;
    const Vec3 start = entity->Position();
    Vec3 control = LerpUnclamped(start, targetPos, highProgress);
    // The control point lies above the higher end: from height 1 to height 3 with high at 2, it
    // sits at 5. A highProgress of 0.5 puts it midway between the ends.
    control.y = Max(start.y, targetPos.y) + high;
    BezierPath arc(List<Vec3>{start, control, targetPos}, kSampleStep);
    Launch(entity->TweenAlong(arc.GetBezierCurves(), flyTime));
}

void AIThrowingItem::Fly(Vec3 targetPos, float flyTime) { Launch(entity->TweenPosition(targetPos, flyTime)); }

void AIThrowingItem::Launch(const Tween& flight) {
    tweener.Kill();
    tweener = flight.SetEase(Ease::Linear).SetEase(animationCurve).OnComplete({this, &AIThrowingItem::OnCompletePath});
    Events::Event_BOSSENDTIMELINE.Register({this, &AIThrowingItem::PlayBossEndTimeLine});
}

void AIThrowingItem::PlayBossEndTimeLine() {
    tweener.Kill();
    // The item itself remains where its flight stopped; only the tween and this registration are
    // dropped.
    Events::Event_BOSSENDTIMELINE.Unregister({this, &AIThrowingItem::PlayBossEndTimeLine});
}

void AIThrowingItem::RemoveGameobject() {
    // Shot down in its last frame, it must not land as well.
    tweener.Kill();
    AISceneItem::RemoveGameobject();
}

}  // namespace game
