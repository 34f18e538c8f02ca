#pragma once

#include "game/player/weapons/Weapon.h"

namespace game {

/// A crossbow in each hand. They shoot in turn at a press, and scatter when fired in quick succession.
class HandCrossbow : public Weapon {
public:
    /// The places of the bolts; the first is the one that is shot.
    List<Weak<Entity>> arrowList;
    /// The copy in the right hand, which is only shown and animated.
    Weak<HandCrossbow> mirrorBow;
    /// 0 while the left bow is to shoot next, 1 for the right.
    int currentIndex = 0;

    void Init(const Ref<IRole>& owner, const Ref<WeaponInfo>& weaponInfo) override;
    void Fire() override;
    void RefreshArrow() override;
    void ReloadArrow(bool isAuto) override;
    void RestartGame() override;
    void ActiveWeapon(bool active) override;

    void Describe(Fields& fields) override;

protected:
    void LoadPart(WeaponPartName name) override;
    void LoadRolePart() override;
    std::string LastArrowPath() const override { return "Weapon/LastArrow/SSNLastArrow"; }
    void EquipNewArrow() override;
    void OnReloadComplete() override;

private:
    void AddOverheatArrow();
    Vec3 GetShotDir(const Ref<Buff>& burst);
    Vec3 RandomDir(Vec3 baseDir);
    void PlayShot();
    void OnShotIntervalOver();
    void PlayReload(float time);

    Vec3 lastOffsetDir{0};
    Weak<Entity> overheatArrow;
    /// The end of a shot interval, or the start of a reload.
    RoutineHandle nextStep;
};

}  // namespace game
