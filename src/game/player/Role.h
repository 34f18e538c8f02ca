#pragma once

#include "engine/scene/Forward.h"
#include "game/data/enums/BuffEnums.h"
#include "game/player/IRole.h"

namespace game {

class Buff;
class BuffElement;
class PlayerCameraCtrl;
class PlayerRoleFuncBase;
class PVPBattleRoleInfo;
class RoleInfo;
class ThrowingController;
class Timer;
class Weapon;
class WeaponInfo;
enum class ThrowableItemType : int;

/// The player's combatant in a battle. Its entity stands at the feet and is turned to aim; damage, death and revival
/// are left to its `playerRoleFunc`.
class Role : public Component, public IRole, public IRoleView {
public:
    /// With the hit points before and after.
    Chain<float, float> onHpChanged;
    /// Raised by every `SetDead`, even one that changes nothing.
    Chain<bool> OnIsDeadChanged;
    Ref<PlayerRoleFuncBase> playerRoleFunc;
    Ref<RoleInfo> roleInfo;
    /// Empty while one is being loaded.
    Weak<Weapon> weapon;
    /// False while a shot or a reload holds the battle at its node.
    bool canNextNode = true;
    bool usedEagleEye = false;
    bool EagleHeadShot = false;
    /// Set when a change of weapon has finished.
    bool isReload = false;
    /// Lethal attacks spare the player.
    bool isInvincible = false;
    /// The grace after a revival is running.
    bool isGod = false;
    bool isTaskResult = false;
    bool disposed = false;

    // Set by the prefab
    float eyeHeight = 1.6f;
    Weak<PlayerCameraCtrl> camera;
    /// The root of the visible arms.
    Weak<Entity> viewMode;
    Weak<Entity> headPoint, chestPoint, beAimingPoint;
    Weak<Entity> weaponLeftPoint, weaponRightPoint, rightArrowPoint, mufflerPoint;
    Weak<Entity> leftHookPoint, rightHookPoint;
    /// Where darts wait in the pouch, and where they sit in the hand.
    List<Weak<Entity>> hiddenParentPoints, hiddenHandPoint;
    /// For skills and levels; any may be absent.
    Weak<Entity> DroneUnitTrans, eagle, swordAura, duqiLevelObj;
    /// The hand of the throwing skills.
    Weak<ThrowingController> throwingController;
    /// What the arena's skills and seals show on the arms while they work; any may be absent.
    Weak<Entity> zhenTong, moDaoShi, jianTou, bengDai_L, bengDai_R, shuijing, shuijingArrow, knifeEffect, taidao,
        qibaoqi, chuanSong, blockKnife, blockSealEffect, duqishoulei, duqiEffect, pvphudun;
    /// The defence skills' bow, arrow and its trail, and the katana, held in the arms while a skill lasts; any may be
    /// absent.
    Weak<Entity> GVE_ArrowRainBow, GVE_ArrowRainArrow, GVE_ArrowRainTrailer, GVE_Knife;
    /// Where the defence eagle sits while the player calls it.
    Weak<Entity> eagleParent;
    /// The arms' controller while a defence skill is in use.
    Ref<AnimatorController> GVE_SkillAnimator;

    /// The player's role; empty outside a battle.
    static Ref<Role> Current();

    /// Sets up for a battle, and starts loading the current weapon.
    void Init(const Ref<RoleInfo>& info);
    void Dispose() override;
    void ExitGame();

    // Life and death
    void SetDead(bool dead);
    /// As an attempt begins: the weapon holds no arrow and animates again, the role is shown or hidden, and the
    /// eagle's shot is unused.
    void ReadyForAttempt(bool shown);
    /// Damage passes the role's hit stages, as a fixed blow; a heal goes straight to the role function.
    void ChangeHp(float value) override;
    void AddHp(int value) override;
    void InitBirthProperty() override;
    /// A respawn elsewhere, and a revival on the spot.
    void Rebirth();
    void LoadRebirth();
    void LandInvincible();
    void Teleporting();
    static int invincibleTime();
    /// The `battleRoleInfo` of a campaign or a duel.
    Ref<PVPBattleRoleInfo> Stats() const;
    /// The figures that its weapon reads from the `battleRoleInfo`, whichever battle made it.
    Ref<IBattlePropertyGeter> WeaponFigures() const;

    // Place
    Ref<Entity> view() const override { return entity; }
    Ref<IRoleView> roleView() override { return this; }
    Ref<Entity> GetHeadPoint() const override { return headPoint; }
    Ref<Entity> GetChestPoint() const override { return chestPoint; }
    /// Where shots start: one unit in front of the camera.
    Vec3 shotPoint() const;
    Ref<NavMeshAgent> MoveAgent() const;
    void SetPosDir(Vec3 pos, Vec3 dir);

    // Weapon and look
    /// Whether the weapon has all its parts, and so its arrows.
    bool IsArmed() const;
    void ChangeToWeapon(const Ref<WeaponInfo>& weaponInfo);
    void ShowSelf(bool value);
    /// Waits for the weapon if it is still loading.
    void ShowWeapon(bool active);
    /// Throws the object of a throwing skill.
    void ThrowItem(ThrowableItemType type);
    void SetDuqiLevelObjActive(bool isActive);
    /// Makes everything in the hands see-through, or restores it.
    void SetPlayerMaterial(bool isInvisible);

    // Buffs. A disposed role has none and takes none.
    Ref<Buff> GetBuff(BuffID id) const;
    bool ContainBuff(BuffID id) const;
    /// Empty when the buff is refused.
    Ref<Buff> AddBuff(BuffID id, float time = 0) { return AddBuff(id, BuffType::Ignore, 1, time); }
    Ref<Buff> AddBuff(BuffID id, BuffType type, int maxLayCount, float time);
    bool RemoveBuff(BuffID id);
    void OnAddBuff(const Callback<Ref<Buff>>& callback);
    void OnRemoveBuff(const Callback<Ref<Buff>>& callback);

    void Describe(Fields& fields) override;

private:
    struct SavedMaterial {
        Weak<Renderer> renderer;
        Ref<Material> material;
    };

    void Update() override;
    void LateUpdate() override { KeepEyeLevel(); }
    void OnDestroy() override;

    Ref<BuffElement> Buffs() const;
    void KeepEyeLevel();
    void RestoreLife();
    void RearmBow();
    void EndLandInvincible();
    Routine LoadWeapon(Ref<WeaponInfo> weaponInfo);
    Routine LoadWeaponParts(Ref<WeaponInfo> weaponInfo);
    Routine FinishWeaponChange(Ref<WeaponInfo> weaponInfo);
    Routine ShowWeaponOnceLoaded(bool active);

    /// Every weapon loaded so far, for when it is chosen again.
    List<Weak<Weapon>> weapons;
    Ref<Timer> timer;
    List<SavedMaterial> savedMaterials;
};

}  // namespace game
