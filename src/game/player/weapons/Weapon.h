#pragma once

#include "game/Prelude.h"

namespace game {

class IRole;
class WeaponInfo;

/// A weapon in a role's hands.
class Weapon : public Component {
public:
    // TODO(player): the whole class.
    void SetWeaponParent() {}
    virtual void Init(const Ref<IRole>& role, const Ref<WeaponInfo>& info) {}
};

}  // namespace game
