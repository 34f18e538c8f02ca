#pragma once

#include "engine/scene/Forward.h"
#include "engine/scene/Routine.h"
#include "engine/scene/tween/Tween.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

class DownloadBase;
class EquipmentInfo;
class UI3DParent;

/// A weapon in the hands of the showcase's character: the weapon's own template and one template for each of its
/// parts at its level, hung on the mounts of the current stage. A family decides where each goes.
class UI3DBase : public Object {
public:
    using Parts = OrderedMap<WeaponPartName, List<Weak<Entity>>>;

    Ref<WeaponInfo> weaponInfo;
    /// Kept, never read.
    int currentState = 0;
    /// The instances of each part.
    Parts dicPartObj;
    /// The objects that the weapon's instances mark as the highlight of a part.
    Parts dicParTwinkletObj;
    /// The part templates that the first load asked for, and those of them that have arrived.
    int partCount = 0;
    int loadedPartCount = 0;
    /// When the weapon's template has arrived, before the family has made its instances.
    Chain<> onLoadCompleteEvent;
    /// When every part template of the first load has arrived.
    Chain<> onLoadWeaponAndPartCompleteEvent;
    bool disposed = false;
    /// Whether the model is meant to be seen; each new instance follows it.
    bool isActive = false;
    bool loadByDownloader = false;
    /// The download that the model waits for, if any.
    Ref<DownloadBase> downloader;
    bool haveLoadWeapon = false;

    bool LoadCompleted() const { return loadCompleted; }
    void Init(const Ref<WeaponInfo>& currWeaponInfo);
    /// Downloads the weapon's content if need be, then loads it. Returns the download, if one runs.
    Ref<DownloadBase> DownloadWeapon();
    void SetActive(bool show);
    /// Removes the model; whatever arrives later is dropped.
    virtual void Dispose();
    virtual void SetVisibel(bool show);
    /// Takes the highlight objects marked below `model`; a hidden one is not found.
    virtual void FindTwinkleParts(const Ref<Entity>& model);
    /// Replaces the instances of a part whose level has changed.
    virtual void UpdateWeaponPart(const Ref<WeaponInfo>& weapon, const Ref<WeaponPartInfo>& part);
    virtual void OnAfterUpdateWeaponPart(WeaponPartName partName);
    bool HasPart(WeaponPartName partName) const;
    /// Whether a part's level has a template of its own; the others show the first level's.
    static bool canUpdate(const WeaponPartInfo& part);
    /// The stage that the models hang on, which may have gone with a change of character.
    static Ref<UI3DParent> Stage();

protected:
    void LoadWeapon();
    virtual void OnLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part);
    virtual void OnLoadWeaponComplete(const Ref<Entity>& prefab);
    void OnInitWeaponLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part);
    void OnLoadWeaponAndPartComplete() { onLoadWeaponAndPartCompleteEvent(); }
    void OnUpdateLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part);

    /// A copy of `prefab` at the origin of `mount`, shown as the model is.
    Ref<Entity> Place(const Ref<Entity>& prefab, const Weak<Entity>& mount) const;
    /// Keeps an instance of a part, as the part's model when `asModel`.
    void KeepPart(WeaponPartName part, const Ref<Entity>& instance, bool asModel);
    Ref<WeaponPartInfo> PartOf(WeaponPartName part) const;
    void ShowPartModels(bool show) const;

private:
    void RequestPart(WeaponPartName part, int level, bool isFirstLoad);
    /// The template's level on a first load: the first for some families and parts, and at most the sixth.
    int FirstLoadLevel(const WeaponPartInfo& part) const;

    bool loadCompleted = false;
};

/// The composite bow, and every family without a model of its own.
class UI3DCompositeArch : public UI3DBase {
public:
    void SetVisibel(bool show) override;

protected:
    void OnLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part) override;
    void OnLoadWeaponComplete(const Ref<Entity>& prefab) override;
};

/// A hand crossbow in each hand.
class UI3DHandArch : public UI3DBase {
public:
    /// Kept, never read.
    int count = 0;
    Weak<Entity> rightWeapon;
    /// Every instance that it has made.
    List<Weak<Entity>> weaponParts;

    void Dispose() override;
    void SetVisibel(bool show) override;

protected:
    void OnLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part) override;
    void OnLoadWeaponComplete(const Ref<Entity>& prefab) override;
};

/// Darts, one set on each of the stage's dart mounts, with their quiver.
class UI3DHidden : public UI3DBase {
public:
    List<Weak<Entity>> weaponParts;

    void Dispose() override;
    void SetVisibel(bool show) override;
    void OnAfterUpdateWeaponPart(WeaponPartName partName) override;

protected:
    void OnLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part) override;
    void OnLoadWeaponComplete(const Ref<Entity>& prefab) override;
};

/// The knife at the character's hip, which has no parts.
class UI3DKnife : public UI3DBase {
public:
    void SetVisibel(bool show) override;

protected:
    void OnLoadWeaponComplete(const Ref<Entity>& prefab) override;
};

/// The model of the showcase for a weapon of that family.
Ref<UI3DBase> NewRoleWeaponModel(WeaponType type);

/// One piece of equipment on the showcase's stage: a model for each template that its path names.
class UI3DEquipment : public Object {
public:
    Ref<EquipmentInfo> equipmentInfo;
    /// One entry per template name, empty until it has arrived.
    List<Weak<Entity>> parts;
    /// Runs once, when the last template has arrived or at once for a piece without a model.
    Completion<> callback;
    bool disposed = false;
    bool haveLoadWeapon = false;

    virtual void Init(const Ref<EquipmentInfo>& currEquipmentInfo, Completion<> OnComplete);
    virtual void Dispose();
    void SetVisibel(bool) {}
    void DownloadEquipment() { loadEquipment(); }
    void loadEquipment();

protected:
    virtual void OnLoadEquipmentComplete(const Ref<Entity>& prefab, int index);

private:
    void Complete();
};

/// Makes one part of the weapon on show flash and pulse.
class UI3DWeaponPartAnimation : public Object {
public:
    /// Kept, never read.
    bool playAnim = false;
    float animationValue = 0;

    /// Pulses at once, until stopped.
    void PlayPartMaterialAnim(WeaponPartName part);
    /// Flashes once, then pulses.
    void PlayUpdateMaterialAnim(WeaponPartName part);
    /// Flashes those parts and everything below `go`, if given, then pulses.
    void PlayAllMaterialAnim(const List<WeaponPartName>& parts, const Ref<Entity>& go);
    /// A flash already under way still runs to its end.
    void StopCurrentPartMaterialAnim();
    void SetValue(float value);
    void SetSGalphaValue(float value);

    const List<Ref<Material>>& Materials() const { return matArrat; }

private:
    void AddCurrentMatArrat(WeaponPartName part);
    void AddMaterialsBelow(const Ref<Entity>& root);
    Routine DelayPlayMaterialAnim();
    void PlayTweenAnim();

    List<Ref<Material>> matArrat;
    RoutineHandle animCoroutine;
    Tween tweener;
};

/// Makes a model glow in a loop while it is enabled.
class WeaponFlash : public Component {
public:
    List<Ref<Material>> materials;
    List<Tween> list;
    Curve animationCurve;

    void Describe(Fields& fields) override { FIELDS(animationCurve); }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Glow();
    void KillAll();

    bool started = false;
};

}  // namespace game
