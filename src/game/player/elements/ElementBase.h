#pragma once

#include "game/player/IRole.h"

namespace game {

/// The base of the parts that are attached to a combatant.
class ElementBase : public Object, public IElement {
public:
    explicit ElementBase(const Ref<IRole>& role) { owner = role; }

    void Dispose() override {}
};

}  // namespace game
