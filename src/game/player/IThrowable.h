#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;

/// Something that an enemy carries, and lets go of when it dies.
class IThrowable {
public:
    /// It is being held.
    bool inContro = false;

    virtual ~IThrowable() = default;

    virtual void ResetItem() = 0;
    virtual void Throw(Vec3 force) = 0;
    virtual void Throw(const Ref<AIBase>& carrier, Vec3 force) = 0;
};

}  // namespace game
