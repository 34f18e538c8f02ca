#pragma once

#include "game/Prelude.h"

namespace game {

// TODO(cards): both classes.

/// The skill that electrifies darts.
class Electromagnetic : public Object {
public:
    int GetLevel() const { return 0; }
};

/// The trap that such a dart leaves, with the skill's range, layers, count and duration.
class ElectromagneticItem : public Component {
public:
    void Init(const Ref<Electromagnetic>& skill) {}
};

}  // namespace game
