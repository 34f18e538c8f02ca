#pragma once

#include "game/ai/bosses/RosterBoss.h"
#include "game/core/BattleStatic.h"

namespace game {

struct AIPointInfo;

/// The harpoon boss: he comes up out of the water at one of four places, fires a harpoon at the player, dives and
/// comes up elsewhere. His first harpoons only strike; from the tenth each one that lands hurts. Any arrow aimed at
/// him reaches him, and one is enough.
class Long : public RosterBoss {
public:
    /// The place he is at, of four.
    static inline AttemptStatic<int> randomIndex{0};
    /// Harpoons landed in this fight; once they reach the most, each one that lands hurts.
    static inline AttemptStatic<int> curAttackCount{0};
    static inline AttemptStatic<int> maxAttackCount{10};
    static constexpr int kPlaces = 4;

    using RosterBoss::RosterBoss;

    static void SetRandomIndex() { randomIndex = Random::Range(0, kPlaces); }
    /// The point of `points` for the current place: with fewer than four, they are used again in turn; empty when
    /// there are none, and he stays where he is.
    static std::optional<Vec3> PointAt(const List<Ref<AIPointInfo>>& points);
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;

protected:
    void Construct() override;
    /// An arrow that gets through makes him flinch first.
    void GuardAgainst(Hit& hit) override;
};

}  // namespace game
