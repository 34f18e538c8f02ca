#pragma once

#include "game/data/enums/WeaponEnums.h"

namespace game {

class WeaponPartInfo;

/// The root of the model of one part of a weapon.
class WeaponPartObj : public Component {
public:
    WeaponPartName partName = WeaponPartName::None;
    /// Where a quiver holds its arrows.
    List<Weak<Entity>> points;
    Ref<WeaponPartInfo> info;

    void Init(const Ref<WeaponPartInfo>& part);

    void Describe(Fields& fields) override { OPTIONAL_FIELDS(points); }
};

/// Marks what the showcase flashes for a part.
class UIWeaponPartTwinkleObj : public Component {
public:
    WeaponPartName partName = WeaponPartName::None;

    void Describe(Fields& fields) override { FIELDS(partName); }
};

}  // namespace game
