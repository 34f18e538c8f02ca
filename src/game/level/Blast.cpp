/*
 * Picks the actors a blast reaches and passes each of them damage and a push. Deal filters by side
 * and distance, while Hurt takes one actor without either test, so a caller that has chosen its
 * own victim can use it directly.
 */
#include "game/level/Blast.h"

#include "game/ai/actor/AIBase.h"

namespace game {
namespace {

constexpr float kPushSpeed = 10;

bool IsAmong(const AIBase& actor, Blast::Victims victims) {
    const AIType side = actor.AiInfo->aiType;
    switch (victims) {
        case Blast::Victims::Anybody: return true;
        case Blast::Victims::AllButPlayers: return side != AIType::Player;
        case Blast::Victims::EnemiesAndNeutrals: return side == AIType::Enemy || side == AIType::Neutral;
        case Blast::Victims::Enemies: return side == AIType::Enemy;
        case Blast::Victims::MortalEnemies: return side == AIType::Enemy && !actor.IsKind(AISubType::GodToDie);
    }
    return false;
}

}  // namespace

void Blast::Deal() const {
    const auto isCaught = [&](const Ref<AIBase>& actor) {
        // The view is tested first because the distance needs its position; an actor exactly at
        // the radius is still caught.
        return actor->view() && IsAmong(*actor, victims) && Distance(actor->view()->Position(), center) <= radius;
    };
    for (const Ref<AIBase>& actor : Battlefield::Actors(isCaught)) Hurt(actor);
}

void Blast::Hurt(const Ref<AIBase>& actor) const {
    // An earlier victim's death may have taken this one out of the level.
    if (!actor->view()) return;
    // The push may start elsewhere than center, which the range test uses. For Outwards, an offset
    // of (3, 0, 4) gives the direction (0.6, 0, 0.8) and a push of (6, 0, 8), whatever the
    // distance.
    const Vec3 offset = actor->view()->Position() - pushFrom.value_or(center);
    const Vec3 direction = Normalized(push == Push::Horizontal ? Horizontal(offset) : offset);
    actor->Hurt(damage, nullptr, attacker, push == Push::None ? Vec3(0) : direction * kPushSpeed);
}

}  // namespace game
