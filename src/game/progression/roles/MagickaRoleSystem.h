#pragma once

#include "game/Prelude.h"

namespace game {

class RoleSuitInfo;

/// Keeps which of EquipmentSystem's suits is used in GVE.
class MagickaRoleSystem : public Object {
public:
    /// Falls back on the first suit when none is chosen.
    Ref<RoleSuitInfo> GetCurrentEquipInfo();
    void EquipSuit(int roleID);

private:
    void Choose(const Ref<RoleSuitInfo>& suit);

    Ref<RoleSuitInfo> currentEquipInfo;
};

}  // namespace game
