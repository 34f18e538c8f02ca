#pragma once

#include "game/player/weapons/Weapon.h"

namespace game {

/// The weapon of type `Hidden`: a handful of darts, thrown in a fan at the end of a short swing.
class HiddenWeapon : public Weapon {
public:
    void Fire() override;
    void RefreshArrow() override;
    void ReloadArrow(bool isAuto) override;
    void RestartGame() override;
    void ActiveWeapon(bool active) override;

protected:
    void LoadRolePart() override;
    std::string LastArrowPath() const override { return "Weapon/LastArrow/SLJLastArrow"; }
    void EquipNewArrow() override;
    void OnPlayerAddBuff(const Ref<Buff>& buff) override;

private:
    Vec3 GetDir(int index) const;
    void FireArrow();
    /// A reload skipped by chance.
    void SkipReload(bool isAuto);
    void RefillAtOnce();
};

}  // namespace game
