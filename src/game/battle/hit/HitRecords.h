#pragma once

#include "game/battle/hit/IArrow.h"

namespace game {

/// Stands for an arrow where a fixed amount of damage is dealt. Receivers tell the kinds apart by their class.
class HitRecord : public Object, public IArrow {
public:
    float damage;

    HitRecord(const Ref<IRole>& dealer, float damage) : damage(damage) { owner = dealer; }
};

class DamageArrow : public HitRecord {
public:
    using HitRecord::HitRecord;
};

/// `damage` is a share of the victim's full health.
class PercentDamageArrow : public HitRecord {
public:
    using HitRecord::HitRecord;
};

class PoisonArrow : public HitRecord {
public:
    using HitRecord::HitRecord;
};

}  // namespace game
