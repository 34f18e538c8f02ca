#pragma once

#include "engine/scene/Forward.h"
#include "game/battle/hit/IArrow.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

class AIBase;
class PVPAttacker;
class RoleAITransform;

/// The root of a bot's weapon model; a nocked arrow sits at `arrowPoint`.
class PVPAIWeaponTransform : public Component {
public:
    Weak<Entity> arrowPoint;

    void Describe(Fields& fields) override { OPTIONAL_FIELDS(arrowPoint); }
};

/// A bot's weapon record, made from its `WeaponData` row like any weapon's.
class PVPAIWeaponInfo : public WeaponInfo {
public:
    using WeaponInfo::WeaponInfo;
};

/// An arrow record that only stands for one: it neither flies nor strikes.
class AIArrow : public WeaponPartObj, public IArrow {
public:
    void Init(const Ref<WeaponPartInfo>& part, const Ref<IArrowContainer>& store);
    Ref<Entity> gameObject() const override { return entity; }
    void Fire(Vec3, Vec3, float, float) override {}
    void OnAttack(const RaycastHit&, const List<Ref<IHitObject>>&) override {}
    Vec3 velocity() const override { return Vec3(0); }
};

/// The arrows of a bot: clones of its view's right-hand arrow, handed out in its right hand and taken back.
class AIArrowContainer : public Object, public IArrowContainer {
public:
    Ref<WeaponInfo> weaponInfo;
    Weak<RoleAITransform> parentView;
    bool IsComplete = false;

    AIArrowContainer(Ref<WeaponInfo> weaponInfo, const Ref<IRole>& owner);

    Ref<IRole> owner() const { return _owner.Lock(); }
    ObjectPool<ArrowBase>* arrowPool() const { return _pool.get(); }
    /// Empty when the view has no arrow to copy.
    Ref<ArrowBase> GetArrow();
    void ReturnArrow(const Ref<IArrow>& arrow) override;
    /// Its arrows belong to the scene, which clears them.
    void RemoveAllArrow() override {}

protected:
    void Construct() override { Init(); }
    virtual void Init();
    void UseTemplate(const Ref<ArrowBase>& original);

private:
    Weak<IRole> _owner;
    std::unique_ptr<ObjectPool<ArrowBase>> _pool;
    /// The hidden template that the pool clones.
    Ref<Entity> _template;
};

/// The darts of a hidden weapon.
class AIArrowContainer_Hidden : public AIArrowContainer {
public:
    using AIArrowContainer::AIArrowContainer;

protected:
    void Init() override;
};

/// The bot's animations, by the names of the weapon's states.
ENUM(RoleAIAnimName, Idle, Aim, AimIdle, Die, Attack, Reload);

/// What the weapon families of bots share: the record, the model on the view, the magazine and the arrow on the bow.
class BotWeapon : public Object {
public:
    std::string name;
    int level = 0;
    /// The picture is named like the weapon.
    std::string icon;
    Ref<WeaponInfo> weaponInfo;
    Weak<Animator> animator;
    Weak<PVPAIWeaponTransform> weapon;
    Weak<PVPAIWeaponTransform> mirrorWeapon;
    Ref<AIArrowContainer> AIArrowContainer;
    Weak<ArrowBase> currentArrow;
    int currentArrowCount = 0;

    virtual bool IsComplete() const { return _complete; }
    virtual void SetComplete(bool value) { _complete = value; }

    virtual void Init() = 0;
    virtual void OnLoadWeaponComplete(const Ref<Entity>& model) = 0;
    /// Nocks the current arrow on the model.
    virtual void SetArrow2Bow();
    /// Makes sure that an arrow is in the hand, and shows it.
    virtual void Filling();
    /// Shows or hides the models and the nocked arrow.
    virtual void SetActive(bool value);

    void OnFire() { currentArrowCount = Max(currentArrowCount - 1, 0); }
    bool NeedReload() const { return currentArrowCount <= 0; }
    void OnRealod() { currentArrowCount = maxArrowCount(); }
    int maxArrowCount() const { return weaponInfo ? weaponInfo->maxArrow : 0; }
    float Damage() const { return 0; }
    void ChangeRoleAnimator() {}

protected:
    BotWeapon(Ref<WeaponInfo> info);

    /// The holder's view, if it has one.
    virtual Ref<RoleAITransform> View() const = 0;
    virtual Ref<IRole> Holder() const = 0;
    void MakeContainer(bool hidden);
    void LoadModel(const std::string& modelName);
    /// The model's copy under the point, or empty with a log line when there is no model or view.
    Ref<PVPAIWeaponTransform> PlaceModel(const Ref<Entity>& model, bool mirror);
    void PlayState(const Weak<PVPAIWeaponTransform>& model, Weak<Animator>& controller, const std::string& state,
                   float scale);
    /// Shown, full size and still.
    static void Ready(const Ref<ArrowBase>& arrow);

private:
    bool _complete = false;
};

/// The weapon of a role-type fighter: a bow, a hand crossbow or a hidden weapon by the weapon's type.
class RoleAIWeapon : public BotWeapon {
public:
    Weak<AIBase> attacker;
    Weak<Animator> mirrowAnimator;

    static Ref<RoleAIWeapon> GetInstance(const Ref<AIBase>& attacker, const Ref<WeaponInfo>& weaponInfo);

    void Init() override;
    void OnLoadWeaponComplete(const Ref<Entity>&) override {}
    /// An arrow for one shot: shown, full size and still.
    Ref<ArrowBase> SpawnArrow();
    /// From the arrow toward the target, turned by `rotation`; empty without an origin.
    virtual std::optional<List<Vec3>> GetFireDirector(Vec3 target, Quat rotation);
    virtual void SetArrowBowActive(bool value);
    virtual void OnStartPlayRealodAnim(float timer) {}
    virtual void PlayAnim(RoleAIAnimName anim, float scale);
    virtual std::string GetAnimName(RoleAIAnimName anim) const { return {}; }

protected:
    RoleAIWeapon(const Ref<AIBase>& attacker, Ref<WeaponInfo> info);
    Ref<RoleAITransform> View() const override;
    Ref<IRole> Holder() const override;
    static Vec3 Toward(Vec3 from, Vec3 target, Quat rotation);
};

class RoleAIWeapon_Bow : public RoleAIWeapon {
public:
    RoleAIWeapon_Bow(const Ref<AIBase>& attacker, Ref<WeaponInfo> info) : RoleAIWeapon(attacker, std::move(info)) {}

    void OnLoadWeaponComplete(const Ref<Entity>& model) override;
    std::string GetAnimName(RoleAIAnimName anim) const override;
};

class RoleAIWeapon_HandCross : public RoleAIWeapon {
public:
    RoutineHandle reload;

    RoleAIWeapon_HandCross(const Ref<AIBase>& attacker, Ref<WeaponInfo> info)
        : RoleAIWeapon(attacker, std::move(info)) {}

    void Init() override;
    void OnLoadWeaponComplete(const Ref<Entity>& model) override;
    std::optional<List<Vec3>> GetFireDirector(Vec3 target, Quat rotation) override;
    void SetArrowBowActive(bool) override {}
    /// Both crossbows hide for the last quarter of the reload.
    void OnStartPlayRealodAnim(float timer) override;
    void PlayAnim(RoleAIAnimName, float) override {}
    std::string GetAnimName(RoleAIAnimName) const override { return {}; }
};

class RoleAIWeapon_Hidden : public RoleAIWeapon {
public:
    /// In the right hand; holds the dart.
    Weak<Entity> hiddenArrow;

    RoleAIWeapon_Hidden(const Ref<AIBase>& attacker, Ref<WeaponInfo> info) : RoleAIWeapon(attacker, std::move(info)) {}

    void Init() override;
    /// Five darts, 5 degrees apart about the world's up: the aim first, then alternately right and left.
    std::optional<List<Vec3>> GetFireDirector(Vec3 target, Quat rotation) override;
    void SetArrowBowActive(bool value) override;
    void Filling() override;
};

/// The weapon of a PVP opponent.
class PVPAIWeapon : public BotWeapon {
public:
    Weak<PVPAttacker> attacker;

    /// Without a record it takes the match's fallback weapon, and stays empty when that fails too.
    PVPAIWeapon(const Ref<PVPAttacker>& attacker, Ref<WeaponInfo> info);

    void Init() override;
    void OnLoadWeaponComplete(const Ref<Entity>& model) override;
    /// Always takes a fresh arrow into the hand.
    void Filling() override;
    void PlayAnim(int pvpNPCAnim, float scale);
    static std::string GetAnimName(int pvpNPCAnim);

protected:
    Ref<RoleAITransform> View() const override;
    Ref<IRole> Holder() const override;
};

}  // namespace game
