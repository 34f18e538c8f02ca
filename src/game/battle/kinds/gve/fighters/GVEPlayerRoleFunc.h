#pragma once

#include "game/player/PlayerRoleFunc.h"

namespace game {

/// The role function of defence battles: the common rules of hit points and death, with the defence's marks, special
/// states, magicka and suit skill, and the player's defence values as the role's battle values, so that the weapon in
/// hand, the suit and the worn magicka decide what the player's shots do.
class GVEPlayerRoleFunc : public PlayerRoleFuncBase {
public:
    using PlayerRoleFuncBase::PlayerRoleFuncBase;

    void Init(const Ref<RoleInfo>& info) override;

private:
    /// The magicka read the defence values as they are made, and the suit's skill both the magicka and the marks.
    void InitPlayerRoleInfo();
};

}  // namespace game
