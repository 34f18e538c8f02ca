#pragma once

#include "game/battle/hit/Hit.h"
#include "game/core/pools/ObjectPool.h"

namespace game {

class IArrowContainer;
class IRole;

/// What the damage rules know of a shot: a real arrow, or a record that stands for one.
class IArrow : public IAttackObject, public IPoolObject {
public:
    /// Multiplies the damage; 0 counts as 1.
    int fac = 0;
    bool isDouble = false;
    Weak<IArrowContainer> Container;
    Weak<IRole> owner;

    Ref<Entity> gameObject() const override { return IAttackObject::gameObject(); }
};

}  // namespace game
