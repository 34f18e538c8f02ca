#pragma once

#include <optional>

#include "game/level/Stage.h"

namespace game {

/// Damage to the actors around a point: `Blast{.center = position, .radius = 5}.Deal()`.
struct Blast {
    enum class Victims { Anybody, AllButPlayers, EnemiesAndNeutrals, Enemies, MortalEnemies };
    enum class Push { Outwards, Horizontal, None };

    Vec3 center;
    float radius = 0;
    float damage = 200;
    Victims victims = Victims::Anybody;
    Push push = Push::Outwards;
    /// Where the push comes from, when not from the centre.
    std::optional<Vec3> pushFrom{};
    Ref<IAttackObject> attacker{};

    /// What struck scenery does: it hurts enemies only, and pushes them sideways.
    static Blast OfScenery(Vec3 center, float radius, float damage, Victims victims = Victims::Enemies) {
        return {.center = center, .radius = radius, .damage = damage, .victims = victims, .push = Push::Horizontal};
    }
    /// What an enemy's grenade or rocket does: it hurts enemies and bystanders, and pushes them sideways.
    static Blast OfEnemyWeapon(Vec3 center, float radius) {
        return {.center = center, .radius = radius, .victims = Victims::EnemiesAndNeutrals, .push = Push::Horizontal};
    }
    Blast PushingFrom(Vec3 origin) const {
        Blast blast = *this;
        blast.pushFrom = origin;
        return blast;
    }

    /// Hurts the first victim in range of each spawn row.
    void Deal() const;
    /// Hurts one actor, in range or not.
    void Hurt(const Ref<AIBase>& actor) const;
};

}  // namespace game
