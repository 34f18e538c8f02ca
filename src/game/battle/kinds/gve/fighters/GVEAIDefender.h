#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/ai/actor/weapons/BotWeapons.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

class GVESkillElementBase;
class ISpecialState;
struct GVEMatchDefenderInfo;

/// A computer fighter that looks and shoots like a player's role: a real weapon of the game, the pieces of its suit
/// and the clips of its weapon. It is ready once every piece that it asked for has been handled.
class RoleAIBase : public HumanAttacker, public IArcherBot {
public:
    static constexpr float kBlend = 0.1f;

    Ref<RoleAIWeapon> aiWeapon;
    int loadEquipmentCount = 0;

    RoleAIBase(Ref<AIInfo> aiInfo, const Ref<Entity>& parent) : HumanAttacker(std::move(aiInfo), parent) {}

    virtual bool IsComplete() const { return isComplete; }
    virtual void SetIsComplete(bool value) { isComplete = value; }
    /// Nothing calls it in a defence battle.
    virtual void Init() {}
    /// Loads the pieces of its suit and readies the weapon.
    virtual void AfterLoadViewComplete();
    virtual void LoadRoleEquipment();
    /// Shows the quiver that fits the weapon.
    virtual void SwitchJD();
    /// Plays the body's clip for the weapon's state, and the weapon's own; the clip's length at that pace.
    virtual float PlayRoleAnim(RoleAIAnimName name, float scale);
    virtual float PlayRoleSkillAnim(const std::string& name, float scale);
    /// The animator flag of its walk on the spot while it turns.
    virtual std::string GetLegAnimName(WeaponType weaponType) const;
    virtual std::string GetLegAnimName() const;
    virtual std::string GetAnimName(RoleAIAnimName name) const;

    /// The model "GVE/GVEAI/" and its model's name, shared by every defender of that model.
    void LoadView() override;
    void Dispose() override;
    Ref<Entity> CurrentArrow() const override;
    /// Its tasks aim on their own; a defender has no pieces to lose.
    void LoadWeapon() override {}
    WeaponType HeldWeaponType() const;

protected:
    void Construct() override;
    /// Attaches the view, then shows the right quiver.
    void OnLoadGameObject(const Ref<AITransform>& model) override;
    void OnLoadEquipmentComplete(const Ref<Entity>& model, const std::string& path);
    /// The player's arrows pass a defender by.
    void GuardAgainst(Hit& hit) override;

private:
    void OnSpecialState(const Ref<IRole>&, const Ref<ISpecialState>&) {}
    static Routine AwaitCachedView(Ref<RoleAIBase> self, std::string model);

    bool isComplete = false;
    RoutineHandle viewWaiting;
    bool disposed = false;
};

/// A defender of a defence battle, made from the match that drew it: its weapon, suit, magicka, skill, name and
/// head. It takes no harm: monsters strike only the defended targets.
class GVEAIDefender : public RoleAIBase {
public:
    Ref<GVEMatchDefenderInfo> matchData;

    using RoleAIBase::RoleAIBase;

    /// Its battle values, weapon, elements, score record and suit's skill, from its match.
    void SetMatchData(const Ref<GVEMatchDefenderInfo>& match);
    /// Its role skill; empty without one.
    Ref<GVESkillElementBase> Skill() const;
    Ref<FightingController> CreateFightingController() override;
    void Dispose() override;

private:
    bool elementsDisposed = false;
};

}  // namespace game
