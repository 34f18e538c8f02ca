#pragma once

#include "game/data/store/SqlData.h"

namespace game {

/// An enemy kind. Level layouts name it by its id.
struct BotProperty : SqlData {
    float turnSpeed = 0;
    int DataID = 0;  ///< Its AIData row.
    int WeaponID = 0;
    std::string weaponprefabName;
    std::string Type;
    std::string SubType;
    float WalkSpeed = 0;
    float RunSpeed = 0;
    float Damage = 0;
    float ShotSpeed = 0;
    float hp = 0;  ///< Outside beach landings most enemies ignore this and have 1.
    float ReloadTime = 0;
    int FixedFireCount = 0;
    float DamageReduction = 0;
    float ExplosionDamage = 0;
    float ExplosionRange = 0;
    float k1 = 0;
    float r1 = 0;
    float r2 = 0;

    void Describe(Fields& fields) override;
};

/// The timings and senses of an enemy behaviour.
struct AIData : SqlData {
    float turnSpeed = 0;
    float scareTime = 0;
    float checkTime = 0;
    float warnTime = 0;
    float aimmingMinTime = 0;
    float aimmingMaxTime = 0;
    float shootingMinTime = 0;
    float shootingMaxTime = 0;
    float crouchTime = 0;
    float explorationSpeed = 0;
    float seekEnemyTime = 0;
    float vigilanceTime = 0;
    float shootingTime = 0;
    float viewRange = 0;
    float viewDistance = 0;
    float fieldOfViewAngle = 0;

    void Describe(Fields& fields) override;
};

/// The share of a hit that a part of the body takes; 1 for parts without a row.
struct AiHurtData : SqlData {
    std::string partical;  ///< A HitMaterial name.
    float percent = 0;

    void Describe(Fields& fields) override;
};

/// The name and reward of a kind of kill. Its id is its KillWay.
struct KillWayData : SqlData {
    std::string name;  ///< Text key.
    int bonus = 0;
    int order = 0;

    void Describe(Fields& fields) override;
};

/// The parameters of an enemy weapon.
struct AIWeaponData : SqlData {
    int FixedFireCount = 0;
    float Damage = 0;
    float ShotSpeed = 0;
    float ReloadTime = 0;
    std::string ProfebName;

    void Describe(Fields& fields) override;
};

}  // namespace game
