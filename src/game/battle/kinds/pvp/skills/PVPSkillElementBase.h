#pragma once

#include <functional>

#include "game/battle/kinds/pvp/combat/PVPSkillElement.h"
#include "game/player/elements/ElementBase.h"

namespace game {

class AIBase;
class EquipmentSkillInfo;

/// A PVP combatant's one active skill, which its role suit brings. It charges over time and by kills; the player fires
/// it from the HUD's button (`PlayerUseSkill`), a bot through its skill tree once `NPCUse`'s condition holds. Each
/// skill registers its class under the name that the skill's `element` gives, by which `PVPSkillElement::Create` makes
/// it.
class PVPSkillElementBase : public PVPSkillElement {
public:
    /// The skill's row, as `skill` is.
    Ref<EquipmentSkillInfo> info;
    /// The charge of one use, the charge now, and what a second and a kill add.
    float totalValue = 0;
    float currentValue = 0;
    float speedValue = 0;
    float killValue = 0;
    /// Set by the HUD.
    Callback<float> onProgressChanged;
    Callback<bool> onCanUseChanged;
    Callback<> OnUseComplete;
    Callback<> OnUseStart;
    /// A bot is inside its use.
    bool isUsingSkill = false;
    int maxUseCount = 1;

    /// The owner's skill, if it has one.
    static Ref<PVPSkillElementBase> Of(const Ref<IRole>& role);

    void Dispose() override;
    void OnBattleStart() { StartTimer(); }

    /// Asks a bot to use the skill once the condition holds, judged every frame; at once without one.
    void NPCUse(std::function<bool()> useCondition = {});
    /// Switches the bot to its skill tree, unless it is being born or already in it.
    void NPCUseNow();
    /// The clip that a bot plays; empty for none.
    virtual std::string NPCSkillName() const = 0;
    float currentProgress() const { return totalValue > 0 ? currentValue / totalValue : 0; }
    bool canUse() const { return currentProgress() >= 1; }
    /// Spends a charge and starts charging again.
    virtual void Use();
    virtual void OnRoleRebirth(const Ref<IRole>& role) {}
    /// A kill by the owner charges it.
    virtual void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                           const Ref<IArrow>& arrow);
    virtual void OnNPCUseStart(const Ref<AIBase>& attacker) {}
    virtual void OnNPCUseEnd(const Ref<AIBase>& attacker);
    virtual void PlayerUseSkill() { Use(); }

    void StartTimer();
    void StopTimer();
    /// Fills up to the next whole charge.
    void CompleteTimer();
    /// Adds a share of a whole charge, beyond it if need be.
    void AddTimer(float percent);

protected:
    void Init() override { Bind(owner.Lock(), skill); }
    /// Binds the owner and the skill, and hears the match. A skill that reads its numbers overrides it.
    virtual void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill);
    float Attribute(int index, float absent = 0) const;
    bool IsOwner(const Ref<IRole>& role) const { return role && role == owner.Lock(); }
    bool OwnerAlive() const;

private:
    void OnUpdate();
    void OnStartTask() { StartTimer(); }
    void OnDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow) {
        OnRoleDie(dead, attacker, hitMaterial, arrow);
    }
    void OnRebirth(const Ref<IRole>& role) { OnRoleRebirth(role); }
    static Routine AwaitCondition(Ref<PVPSkillElementBase> self, std::function<bool()> useCondition);

    RoutineHandle waiting;
};

/// The roles that a combatant sees marked: every PVP combatant carries one, which its eagle's scan and some seals
/// fill.
class PVPEagleElement : public PVPSkillElement {
public:
    List<Weak<IRole>> markedRoles;

    void Init() override;

    bool IsMarked(const Ref<IRole>& role) const;
    /// Every other living combatant outside camp A.
    void MarkAll();
    void MarkRole(const Ref<IRole>& role);
    void DelectMarkAll();
    void Dispose() override;

private:
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&);
    void OnRoleRebirth(const Ref<IRole>& role);
};

/// The marks that the hand crossbow's volley puts on every enemy while it lasts.
class PVPHandCrossbowMarkElement : public ElementBase {
public:
    bool activeMark = false;
    List<Weak<IRole>> markedRoles;

    explicit PVPHandCrossbowMarkElement(const Ref<IRole>& role = {});

    bool IsMarked(const Ref<IRole>& role) const;
    void ActiveMark(bool active);
    void MarkRole(const Ref<IRole>& role);
    void RemoveAllMark();
    void Dispose() override;

private:
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&);
    void OnRoleRebirth(const Ref<IRole>& role);
};

}  // namespace game
