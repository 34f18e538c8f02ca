/*
 * Resets the fight's static counters, picks his point for the current place, and shows blood only
 * when his hit points have changed.
 */
#include "game/ai/bosses/Long.h"

#include "game/battle/hit/Hit.h"

namespace game {

REGISTER_AI(Long);

void Long::Construct() {
    RosterBoss::Construct();
    randomIndex = 0;
    curAttackCount = 0;
}

std::optional<Vec3> Long::PointAt(const List<Ref<AIPointInfo>>& points) {
    if (points.IsEmpty()) return std::nullopt;
    // With two points and index 3, 3 % 2 picks points[1].
    return points[randomIndex % points.Count()]->pos;
}

void Long::GuardAgainst(Hit& hit) {
    RosterBoss::GuardAgainst(hit);
    if (hit.stopped) return;
    hit.Then({this, [this] { Play(AIAnimType::Hit, "Long_hurt"); }});
}

void Long::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    if (preHP != hp) RosterBoss::PlayHurtBloodEffect(point, euler);
}

}  // namespace game
