#pragma once

#include "game/progression/weapons/WeaponInfo.h"

namespace engine {
class Material;
}

namespace game {

class DownloadBase;

/// A weapon in the hands of the showcase's character. Its model has a child for each part, named after the part.
class UI3DBase : public Object {
public:
    const Ref<WeaponInfo> weaponInfo;
    /// The download that the model waits for, if any.
    Ref<DownloadBase> downloader;
    bool LoadCompleted = false;
    /// Never raised inside `Init`.
    Chain<> onLoadCompleteEvent;

    explicit UI3DBase(const Ref<WeaponInfo>& weapon) : weaponInfo(weapon) {}

    /// Downloads the weapon if need be, and loads it.
    void Init();
    /// Removes the model; one that is still on its way is dropped.
    void Dispose();
    List<Ref<Material>> MaterialsOf(WeaponPartName part) const;

private:
    void LoadWeapon();
    void OnLoadWeaponComplete(const Ref<Entity>& prefab);

    List<Weak<Entity>> instances;
    bool disposed = false;
};

/// Makes one part of the weapon on show glow.
class UI3DWeaponPartAnimation : public Object {
public:
    /// Pulses until it is stopped.
    void PlayPartMaterialAnim(const UI3DBase& model, WeaponPartName part);
    /// Flashes once, then pulses.
    void PlayUpdateMaterialAnim(const UI3DBase& model, WeaponPartName part);
    void StopCurrentPartMaterialAnim();

private:
    void PlayTweenAnim();
    Tween Brighten(Color glow, float seconds);
    void SetGlow(Color glow);

    List<Ref<Material>> matArrat;
    Tween tweener;
};

}  // namespace game
