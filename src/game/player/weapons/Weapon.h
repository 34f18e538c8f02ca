#pragma once

#include "game/data/enums/WeaponEnums.h"

namespace game {

class AnimPlay;
class ArrowBase;
class ArrowBase_LastArrow;
class ArrowContainer;
class Buff;
class CrosshairBase;
class IRole;
class LastArrow;
class PlayerAnimationCtrl;
class Role;
class WeaponInfo;
class WeaponPartObj;
enum class AudioName : int;

/// A weapon in the player's hands. Its phases (drawing, shooting, reloading) are the role's buffs, so an action that
/// the buff rules refuse simply does not start.
class Weapon : public Component {
public:
    /// The parts that the prefab shows, and their parent.
    List<WeaponPartName> partPoints;
    Weak<Entity> parts;

    Ref<WeaponInfo> info;
    Weak<Role> role;
    Ref<PlayerAnimationCtrl> animatorCtrl;
    /// Empty until the parts have loaded.
    Ref<game::ArrowContainer> ArrowContainer;
    List<Weak<WeaponPartObj>> weaponPart;
    /// The arrows of the next shot; a slot may be empty.
    List<Weak<ArrowBase>> currentArrow;
    /// Set by the HUD.
    Weak<CrosshairBase> weaponStar;
    /// An empty weapon refills at once.
    bool IgnoreReload = false;
    /// The animation last started.
    Ref<AnimPlay> curAnimPlay;

    int ArrowCountOnece() const;
    /// The first of `currentArrow`, and all that are there.
    Ref<ArrowBase> LoadedArrow() const;
    List<Ref<ArrowBase>> LoadedArrows() const;

    // Loading, in this order
    /// Also puts it into the left hand.
    virtual void Init(const Ref<IRole>& owner, const Ref<WeaponInfo>& weaponInfo);
    /// Needs the prefab of every part in `info`.
    void LoadWeaponPart();
    /// Puts arrows from the store on the weapon.
    virtual void RefreshArrow() = 0;

    // Input
    /// By default a press fires at once.
    virtual void FireDown() { Fire(); }
    /// `time` is the seconds since the press.
    virtual void FireContinue(float time) {}
    virtual void FireUp() {}
    virtual void Fire() = 0;
    /// `isAuto` when it has run dry.
    virtual void ReloadArrow(bool isAuto) = 0;
    /// Refills at once.
    void MakeContainerFull();
    /// Rolls a defence fighter's chance to skip a reload; every call rolls anew, and no other battle ever skips.
    bool IsIgnoreReload() const;
    /// Shoots the kill shot in place of the arrow on the weapon.
    virtual void FireLastArrow(const Ref<LastArrow>& killShot);
    /// After a kill shot that decided nothing, nocks or loads again if the hand is empty.
    void TakeUpAfterKillShot();

    // The battle
    /// Brings every arrow home. The caller then refills the store and calls `RefreshArrow`.
    virtual void RestartGame();
    virtual void OnPauseGame() {}
    virtual void OnTaskResult() {}
    virtual float GetDamage() const { return 0; }
    Vec3 GetForward() const;

    // Look
    virtual void ActiveWeapon(bool active);
    /// Hides or shows all that the hands hold, for a skill's own animation.
    void SetWeaponVisibal(bool show);
    /// The darts in the hand, and those in the pouch but the last.
    void SetRightHandArrowVisibal(bool show);
    void SetHiddenArrowVisibal(bool show);
    void MoveQuiver(const Ref<Entity>& point);

    void Describe(Fields& fields) override { FIELDS(partPoints, parts); }

protected:
    void OnDestroy() override;
    /// Shows one of the `partPoints`.
    virtual void LoadPart(WeaponPartName name);
    /// Puts the parts that sit on the role in place, and makes the store.
    virtual void LoadRolePart() = 0;
    virtual std::string LastArrowPath() const = 0;
    /// The next arrow after a shot.
    virtual void EquipNewArrow() = 0;
    virtual void OnReloadComplete();
    virtual void OnPlayerAddBuff(const Ref<Buff>& buff) {}
    virtual void OnPlayerRemoveBuff(const Ref<Buff>& buff) {}

    Ref<WeaponPartObj> AddPart(WeaponPartName name, const Ref<Entity>& parent);
    /// Fills `currentArrow` from the store.
    void TakeArrows(const Ref<Entity>& handPoint = {});
    /// Announces the kill if a shot along `dir` will be one.
    void SetTarget(Vec3 dir, const Ref<ArrowBase>& arrow, LayerMask layers);
    void Launch(const Ref<ArrowBase>& arrow, Vec3 dir, float g);
    /// Announces the shot, then flies the battle's kill shot if one is ready, or else `arrow` along `dir`; true
    /// when `arrow` flew.
    bool LooseShot(const Ref<ArrowBase>& arrow, Vec3 dir, float g);
    void PlayReloadSound(AudioName sound, float seconds) const;
    /// Takes up the next arrow over the shot interval, then calls `then`.
    void PlayNock(const Callback<>& then);

    /// The kill shot's arrow, hidden until then.
    Weak<ArrowBase_LastArrow> lastArrow;

private:
    bool HasPart(WeaponPartName name) const;
    void InitLasArrow();
};

}  // namespace game
