#pragma once

#include "game/Prelude.h"

namespace game {

class IRole;

/// What a defence shield holds, as the argument of its special state: the points it has left, of those it began with.
class ShieldStateParam : public Object {
public:
    Weak<IRole> useRole;
    float value = 0;
    /// What it deals when it bursts.
    float damage = 0;
    float maxValue = 0;

    ShieldStateParam(const Ref<IRole>& useRole, float value, float damage)
        : useRole(useRole), value(value), damage(damage), maxValue(value) {}
};

}  // namespace game
