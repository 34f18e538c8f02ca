#pragma once

#include "engine/scene/Forward.h"
#include "game/gve/magicka/MagickaInfo.h"
#include "game/player/elements/ElementBase.h"

namespace game {

class AIBase;
class BattleGVEAIController;
class GVEAIDefender;
class Role;

/// A defence fighter's one active skill, which its role suit brings. It charges with game time from the battle's
/// first node, or by a share that a magicka grants, until it is full; each use spends it all and it charges again.
/// The player uses it from the HUD's button, a defender through its tree once `NPCJudgeCanUseSkill` holds.
class GVESkillElementBase : public ElementBase {
public:
    using Maker = Ref<GVESkillElementBase> (*)(const Ref<IRole>& owner, MagickaSkillInfo info);

    float totalValue = 0;
    float currentValue = 0;
    /// Per second of game time.
    float speedValue = 0;
    /// Told the progress on every charging frame.
    Chain<float> onProgressChanged;
    /// Told `canUse` when charging completes and when the skill is used.
    Chain<bool> onCanUseChanged;
    /// A defender's use runs.
    bool isUsingSkill = false;
    MagickaSkillInfo info;

    GVESkillElementBase(const Ref<IRole>& owner, MagickaSkillInfo info);
    void Construct() override;

    void Dispose() override;
    void OnBattleStart() { StartTimer(); }
    float currentProgress() const { return totalValue > 0 ? currentValue / totalValue : 0; }
    bool canUse() const { return currentProgress() >= 1; }
    /// Spends the charge and starts charging again.
    virtual void Use();
    virtual bool NPCJudgeCanUseSkill() const { return currentProgress() >= 1 && !isUsingSkill; }
    virtual void PlayerUseSkill() { Use(); }
    virtual void NPCUseSkill() { Use(); }
    /// One strike of a defender's knife on its target; the other skills strike nothing.
    virtual void AIAttack() {}

    /// The skill of the class that a skill row's `element` names; empty for a name without a class.
    static Ref<GVESkillElementBase> Create(std::string_view className, const Ref<IRole>& owner, MagickaSkillInfo info);
    static bool Register(std::string_view className, Maker make);
    template <class Skill>
    static Ref<GVESkillElementBase> Make(const Ref<IRole>& owner, MagickaSkillInfo info) {
        return New<Skill>(owner, std::move(info));
    }

protected:
    /// The seconds that the player's arms take to put the bow down, from `PlayerBodyController` to `HidePlayerWeapon`.
    static constexpr float kPutDownSeconds = 0.6f;

    /// The use running now; it ends with the skill, so that no step of it meets a disposed owner.
    RoutineHandle useRoutine;

    bool OwnedByPlayer() const;
    Ref<Role> PlayerOwner() const;
    Ref<GVEAIDefender> DefenderOwner() const;
    /// The monster that a defender fights; empty when it fights none.
    Ref<AIBase> DefenderTarget() const;
    Ref<BattleGVEAIController> Units() const;
    static bool BattleHasEnded();
    /// Starts a use in place of any earlier one, unless the player's earlier one still holds its buff.
    void RunUse(Routine use);
    /// The buff of a skill in use; false when the role refuses it, and then the use does not happen. Drags stop turning
    /// the player unless `muteFire` is false (the knife slashes with the fire button).
    bool OpenPlayerUse(bool muteFire = true);
    /// The controller that the player's arms run now, to be given back at the end of the use.
    Ref<AnimatorController> PlayerBodyController() const;
    /// The bow goes away; the arms take the role's skill controller and play `state`.
    void HidePlayerWeapon(const std::string& state);
    /// Drags turn the player again, the arms get `remembered` back and the bow comes out.
    void TakeOutPlayerWeapon(const Ref<AnimatorController>& remembered);
    /// The buff goes: the player may shoot and use a skill again.
    void EndPlayerUse();
    /// The defender stops thinking, puts its weapon away and plays the skill's clip.
    void OpenDefenderUse(const std::string& clip);
    /// Spends the charge; the defender takes up its weapon, and thinks again unless the battle is over.
    void CloseDefenderUse();
    void ShowDefenderWeapon(bool shown);
    void ResumeDefender();

private:
    void StartTimer();
    void StopTimer();
    void OnCharge();
    void OnStartTask() { StartTimer(); }
    void OnAddCurrentValue(float value, Ref<IRole> role);
};

/// A monster that is alive and shows itself.
bool IsStanding(const Ref<AIBase>& monster);
/// Where a standing monster's head is; its feet when it has no head point.
Vec3 HeadOf(const Ref<AIBase>& monster);
/// Deals a fixed blow of `damage` to every standing monster closer than `range` to `centre`; those struck.
List<Ref<AIBase>> StrikeMonstersNear(Vec3 centre, float range, const Ref<IRole>& attacker, float damage);

/// A skill's item that strikes at each interval of its time and is gone once the time is up.
class GVEIntervalStrikeItem : public Component {
public:
    Weak<BattleGVEAIController> aiCtrl;
    Weak<IRole> owner;
    float damage = 10;
    float totalTime = 1;
    float currentAttackTimer = 0;
    float currentTotalTimer = 0;

protected:
    /// The seconds from one strike to the next.
    virtual float StrikeInterval() const = 0;
    /// Whether its clocks run yet.
    virtual bool HasStarted() const { return true; }
    virtual void Attack() = 0;

private:
    void Update() override;
};

/// Each concrete skill registers itself under its class name, by which a suit's skill row names it.
#define REGISTER_GVE_SKILL(Class) \
    AT_STARTUP(::game::GVESkillElementBase::Register(#Class, &::game::GVESkillElementBase::Make<Class>))

class GVEagleElement;

/// The base of the skills that need a marked monster: the player's aim marks the monster under the crosshair, and
/// keeps the mark for a second of aiming away; a defender waits until its target stands in a crowd.
class GVESkillElementMarkable : public GVESkillElementBase {
public:
    static constexpr float kMarkRange = 1000;
    static constexpr float kKeepMarkSeconds = 1;

    Weak<GVEagleElement> eagleElement;
    Weak<BattleGVEAIController> battleGVEAIController;
    float roundDistance = 10;
    float minAICount = 3;
    /// A use runs: the mark stays where it is.
    bool fixedTarget = false;
    Weak<AIBase> aimTarget;
    float markNullTimer = 0;

    using GVESkillElementBase::GVESkillElementBase;
    void Construct() override;
    void Dispose() override;

    virtual void MarkTarget();
    virtual void SwitchTarget(const Ref<AIBase>& target);
    /// At least `minAICount` living monsters, the target among them, stand within `roundDistance` of the target.
    bool NPCJudgeCanUseSkill() const override;

private:
    void OnFrame();
};

/// The monsters that a fighter's skill has marked. Only the player's marks show, each as an icon over its monster.
class GVEagleElement : public ElementBase {
public:
    List<Weak<IRole>> markedRoles;

    explicit GVEagleElement(const Ref<IRole>& owner) : ElementBase(owner) {}
    void Construct() override;

    bool IsMarked(const Ref<IRole>& role) const;
    /// Nothing for a dead or a marked role.
    void MarkRole(const Ref<IRole>& role);
    void RemoveRole(const Ref<IRole>& role);
    void RemoveAll();
    /// The eagle has flown: the player's icons go, the marks stay.
    void EagleLeave();
    void Dispose() override;

private:
    bool ShowsIcons() const;
    void OnRoleDie(Ref<IRole> killer, Ref<IRole> dead, HitMaterial hitMaterial, Ref<IArrow> arrow);
};

}  // namespace game
