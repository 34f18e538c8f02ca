/*
 * Points the player to things in the world with marks on the screen: an arrow towards an attacker,
 * an arrow at the screen's edge towards a target out of sight, and a mark over the eagle's prey.
 * The setters just store a target, and each LateUpdate projects it again through the world camera,
 * so the marks keep up with both. The two arrows share HeadOf, to find what to aim at, and
 * PlaceArrow, to set position and rotation.
 */
#include "game/ui/battle/icons/Indicators.h"

#include "engine/render/Screen.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ui/battle/icons/Tracking.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {
namespace {

constexpr Vec3 kEagleMarkLift{0, 0.3f, 0};
/// Above where a character stands.
constexpr Vec3 kWaist{0, 0.9f, 0};

// Null when there is no actor or he has no view; the callers store that and test it later.
Ref<Entity> HeadOf(const Ref<AIBase>& actor) {
    return actor && actor->aiView ? actor->aiView->GetHeadPoint() : nullptr;
}

void PlaceArrow(const Ref<Entity>& arrow, Vec2 screenPoint, Vec2 direction) {
    arrow->SetPosition(Vec3(screenPoint, 0));
    arrow->SetForward(kForward, Vec3(direction, 0));
}

}  // namespace

REGISTER_CLASS(DamageIndicator);
REGISTER_CLASS(MonsterIndicator);
REGISTER_CLASS(EagleIcon);

// Keeps the attacker's head, not the attacker. Killing the old timer gives a reused arrow its full
// `showDuration` from this attack on.
void DamageIndicator::SetMonster(const Ref<AIBase>& attacker, const Ref<TemplatePool>& pool) {
    monster = HeadOf(attacker);
    timer.Kill();
    timer = Tween::Interval(this, showDuration).OnComplete({this, [this, pool] { pool->Remove(entity); }});
}

void DamageIndicator::LateUpdate() {
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!monster || !camera) return;
    if (besideTarget && Tracking::IsOnScreen(*camera, monster->Position())) return PlaceBeside(*camera);
    const Vec2 direction = Tracking::DirectionTo(*camera, monster->Position());
    // On the circle round the middle of the screen: at 1920x1080 with a radius of 194, a direction
    // of (1, 0) gives (1154, 540).
    PlaceArrow(indicatorUI, Screen::Size() / 2.0f + direction * radius, direction);
}

void DamageIndicator::PlaceBeside(const Camera& camera) {
    const Vec2 head(camera.WorldToScreenPoint(monster->Position()));
    // Canvas units become screen pixels through the arrow's world scale: 130 at a scale of 1.5 is
    // 195 pixels.
    const float distance = besideDistance * entity->WorldScale().x;
    const float towardsMiddle = head.x > Screen::Size().x / 2 ? -1.f : 1.f;
    // Beside him on the side towards the middle, else on the other, else over him: wherever it stands clearest of
    // the others in view, who may be what the player must shoot next.
    const std::array<Vec2, 3> sides{Vec2(towardsMiddle, 0), Vec2(-towardsMiddle, 0), Vec2(0, 1)};
    List<Vec2> others;
    // Each living actor whose head is in view adds two points, head and waist, so the arrow keeps
    // away from bodies as well as heads.
    for (const Ref<AIBase>& actor : Battlefield::Actors([](const Ref<AIBase>& ai) { return !ai->isDead; })) {
        const Ref<Entity> theirs = HeadOf(actor);
        if (!theirs || theirs == monster || !Tracking::IsOnScreen(camera, theirs->Position())) continue;
        others.Add(Vec2(camera.WorldToScreenPoint(theirs->Position())));
        others.Add(Vec2(camera.WorldToScreenPoint(actor->aiView->entity->Position() + kWaist)));
    }
    const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
    // Stands if none of the three places is on the screen.
    Vec2 chosen = sides[0];
    // Below any real distance, so the first place on the screen is accepted even with a clearance
    // of 0.
    float bestClearance = -1;
    for (const Vec2& side : sides) {
        const Vec2 at = head + side * distance;
        if (!screen.Contains(at)) continue;
        float clearance = kInfinity;
        for (const Vec2& other : others) clearance = Min(clearance, glm::distance(at, other));
        // Strictly greater, so on a tie the earlier side wins. With nobody else in view each
        // clearance is infinite, and the side towards the middle is taken if it is on the screen.
        if (clearance > bestClearance) {
            bestClearance = clearance;
            chosen = side;
        }
    }
    PlaceArrow(indicatorUI, head + chosen * distance, -chosen);
}

void MonsterIndicator::SetAi(const Ref<AIBase>& enemy) {
    SetOtherShow(HeadOf(enemy));
    // Must follow SetOtherShow, which clears `aiBase`.
    aiBase = enemy;
}

void MonsterIndicator::SetOtherShow(const Ref<Entity>& target) {
    aiBase = nullptr;
    monster = target;
    // Hidden until LateUpdate has found out whether the target is out of sight.
    cg->alpha = 0;
}

void MonsterIndicator::LateUpdate() {
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!camera || (monster && aiBase && aiBase->isDead)) return;
    const bool isOutOfSight = monster && !Tracking::IsOnScreen(*camera, monster->Position());
    // A target that is in view, or gone, makes the arrow transparent; the entity itself stays
    // active.
    cg->alpha = isOutOfSight ? 1 : 0;
    if (!isOutOfSight) return;
    const Vec2 direction = Tracking::DirectionTo(*camera, monster->Position());
    PlaceArrow(indicatorUI, Tracking::EdgePoint(direction, edgePadding), direction);
}

void EagleIcon::Show(const Ref<Entity>& prey) {
    target = prey;
    entity->SetActive(true);
}

void EagleIcon::LateUpdate() {
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (target && camera) Tracking::Follow(entity, camera, target->Position() + kEagleMarkLift);
}

}  // namespace game
