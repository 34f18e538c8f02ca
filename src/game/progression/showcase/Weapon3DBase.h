#pragma once

#include "engine/scene/Forward.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

class WeaponRotateAndPosition;

/// A weapon standing alone in the stand-alone view, made of its own template and of a model for each part. Each
/// family places itself in the slot and decides which parts it shows, and how large.
class Weapon3DBase : public Object {
public:
    Ref<WeaponInfo> weaponInfo;
    Ref<Entity> UIPrefab;
    OrderedMap<WeaponPartName, List<Weak<Entity>>> dicPartObj;
    /// The view's root mount, under which `partsRoot` and `weaponParent` hang.
    Weak<Entity> rootParent;
    Weak<Entity> partsRoot;
    /// Named after the weapon id; showing the model shows it.
    Weak<Entity> weaponParent;
    bool IsRecoomand = false;
    Ref<Material> sourceMaterial;
    /// The weapon's instance, where the family keeps it.
    Weak<Entity> self;
    bool isSimulateLight = false;

    Weapon3DBase(const Ref<WeaponInfo>& weaponInfo, const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition,
                 bool IsRecoomand);

    virtual void SetPosition(const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition, bool isRecommand) {}
    virtual void SetActive(bool value);
    /// Loads the weapon's template and those of the parts that the view shows.
    virtual void Init();
    virtual void OnLoadUiPartPrefab(const Ref<Entity>& prefab, int key);
    virtual void OnLoadWeaponComplete(const Ref<Entity>& prefab);

    void RotateSelf() {}
    void ChangeIsRecoomand(bool isRecommand) { IsRecoomand = isRecommand; }
    /// The recommendation's camera takes its own width of view.
    static void RemoveRotateSelf(const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition);
    void ChangeShader(const Ref<Entity>&) {}
    bool HasPart(WeaponPartName partName) const;

protected:
    /// Makes the weapon's instance, stands it at the origin of `weaponParent`, and puts the parts on `mount`.
    Ref<Entity> PlaceWeapon(const Ref<Entity>& prefab, bool keepAsSelf, bool mountOnFirstChild);
    /// Makes a part's instance under `partsRoot`.
    Ref<Entity> PlacePart(const Ref<Entity>& prefab);
    /// Stands `weaponParent` where the slot's placement does.
    void Place(const Weak<Entity>& placement);
    /// The construction's last step, once the object is whole.
    void Construct() override;

    Weak<WeaponRotateAndPosition> slot;
};

class Weapon3DCompositeArch : public Weapon3DBase {
public:
    using Weapon3DBase::Weapon3DBase;
    void SetPosition(const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition, bool isRecommand) override;
    void OnLoadUiPartPrefab(const Ref<Entity>& prefab, int key) override;
    void OnLoadWeaponComplete(const Ref<Entity>& prefab) override;
};

class Weapon3DHandArch : public Weapon3DBase {
public:
    /// Kept for the layout; nothing uses them.
    Weak<Entity> left, right;

    Weapon3DHandArch(const Ref<WeaponInfo>& weaponInfo, const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition,
                     bool IsRecoomand);
    void SetPosition(const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition, bool isRecommand) override;
    void OnLoadUiPartPrefab(const Ref<Entity>& prefab, int key) override;
};

class Weapon3DHidden : public Weapon3DBase {
public:
    using Weapon3DBase::Weapon3DBase;
    void SetPosition(const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition, bool isRecommand) override;
    void OnLoadUiPartPrefab(const Ref<Entity>& prefab, int key) override;
};

class Weapon3DKnife : public Weapon3DBase {
public:
    using Weapon3DBase::Weapon3DBase;
    void SetPosition(const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition, bool isRecommand) override;
    void OnLoadUiPartPrefab(const Ref<Entity>& prefab, int key) override;
};

}  // namespace game
