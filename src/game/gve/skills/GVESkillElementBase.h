#pragma once

#include "game/gve/magicka/MagickaInfo.h"
#include "game/player/elements/ElementBase.h"

namespace game {

/// A defence fighter's one active skill, which its role suit brings. It charges with game time from the battle's
/// first node, or by a share that a magicka grants, until it is full; each use spends it all and it charges again.
/// The player uses it from the HUD's button, a defender through its tree once `NPCJudgeCanUseSkill` holds.
class GVESkillElementBase : public ElementBase {
public:
    float totalValue = 0;
    float currentValue = 0;
    /// Per second of game time.
    float speedValue = 0;
    Callback<float> onProgressChanged;
    Callback<bool> onCanUseChanged;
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

protected:
    bool OwnedByPlayer() const;

private:
    void StartTimer();
    void StopTimer();
    void OnCharge();
    void OnStartTask() { StartTimer(); }
    void OnAddCurrentValue(float value, Ref<IRole> role);
};

// TODO(gve): GVESkillElementMarkable, the base of the eagle, volley and rain skills: the player's aim marks a monster
// in this registry, and a defender waits for three monsters within 10 units of its target.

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
