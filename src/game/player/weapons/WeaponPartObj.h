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
    /// Moves to the point and takes its pose and size.
    void PlaceAt(const Ref<Entity>& point);

    void Describe(Fields& fields) override { OPTIONAL_FIELDS(points); }
};

/// Marks what the showcase flashes for a part.
class UIWeaponPartTwinkleObj : public Component {
public:
    WeaponPartName partName = WeaponPartName::None;

    void Describe(Fields& fields) override { FIELDS(partName); }
};

/// Makes a part's model follow the bones of the figure that it is put under.
class RoleBonesPart : public Component {
public:
    /// The figure is its grandparent rather than its parent.
    bool isSecondChild = false;

    void SetBonesToParent();

    void Describe(Fields& fields) override { FIELDS(isSecondChild); }

private:
    void Start() override { SetBonesToParent(); }
};

}  // namespace game
