#pragma once

#include "game/battle/hit/IArrow.h"

namespace game {

/// An arrow, bolt or dart of the player's.
class ArrowBase : public Component, public IArrow {
public:
    // TODO(player): the whole class.
    bool isToBody = false;

    void JudgeRaycastHit() {}
    virtual void Insert(Vec3 pos, const Ref<Entity>& parent, const Ref<IHitObject>& hitObj, bool isBack) {}
};

}  // namespace game
