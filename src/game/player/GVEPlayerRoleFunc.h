#pragma once

#include "game/player/PlayerRoleFunc.h"

namespace game {

/// The role function of defence battles: the common rules of hit points and death, with the special states that the
/// defence's skills and magicka give the role.
class GVEPlayerRoleFunc : public PlayerRoleFuncBase {
public:
    using PlayerRoleFuncBase::PlayerRoleFuncBase;

    void Init(const Ref<RoleInfo>& info) override;

private:
    /// The marks, the magicka and the skill of the suit the player wears.
    void AddSkill();
};

}  // namespace game
