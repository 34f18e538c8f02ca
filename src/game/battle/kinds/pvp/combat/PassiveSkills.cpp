// The role suits' passive skills in a PVP match.

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPSkillElementBase.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/data/enums/CombatEnums.h"
#include "game/player/Role.h"

namespace game {
namespace {

using namespace combat;

/// How far the player's reflected block looks along the crosshair.
constexpr float kReflectReach = 1000;

// Two values are needed from the skill's data: Value(0) applies to a head hit, and Value(1) to a
// hit on any other material.
class PassiveSkill_AddDamage : public PassiveSkillBase, public IChangedLimbPowerPercent {
    float GetChangedLimbPowerPercent(const RoleHit& hit) const override {
        return hit.hitMaterial == HitMaterial::Head ? Value(0) : Value(1);
    }
};

/// Toughens its owner while the active skill stands ready.
class PassiveSkill_AddDefense : public PassiveSkillBase, public IChangedDynamicDefensePercent {
    // Asked on demand rather than stored, so the defence drops to 0 as soon as canUse turns false.
    // An owner without a skill element also gets 0.
    float GetChangedDefensePercent() const override {
        const auto skill = PVPSkillElementBase::Of(owner.Lock());
        return skill && skill->canUse() ? Value(0) : 0;
    }
};

class PassiveSkill_BloodAnger : public PassiveSkillBase, public IChangeBloodAngerChanceValue {
    float GetChangedBloodAngerChanceValue(const RoleHit&) const override { return Value(0); }
};

class PassiveSkill_Bomb : public PassiveSkillBase, public IChangedBombChanceValue {
    float GetChangedBombChanceValue(const RoleHit&) const override { return Value(0); }
};

/// Raises the chance of a critical hit, not what one deals.
class PassiveSkill_CriticalHit : public PassiveSkillBase, public IChangedCriticalChanceValue {
    float GetChangedCriticalChanceValue(const RoleHit&) const override { return Value(0); }
};

class PassiveSkill_FastFire : public PassiveSkillBase, public IChangedShotIntervalPercent {
    float GetChangedShotIntervalPercent() const override { return Value(0); }
};

class PassiveSkill_ReduceCD : public PassiveSkillBase, public IChangedReduceSkillCDPercent {
    float ChangedReduceSkillCDPercent() const override { return Value(0); }
};

// The figure is a share of maximum health, not shield points: PVPAttacker multiplies its birth
// shield percentage by GetMaxHp and truncates, so 0.1 of 1250 health makes 125 points.
class PassiveSkill_Shield : public PassiveSkillBase, public IChangedRebirthShieldPercent {
    float GetChangedRebirthShieldPercent() const override { return Value(0); }
};

// Adds power only while the attacker of the hit holds the Invisible state; a hit dealt in plain
// sight gets nothing.
class PassiveSkill_Teleporting : public PassiveSkillBase, public IChangedPowerPercent {
    float GetChangedPowerPercent(const RoleHit& hit) const override {
        return Holds(hit.attacker, SpecialStateID::Invisible) ? Value(0) : 0;
    }
};

class PassiveSkill_Poison : public PassiveSkillBase {
    // Init and Dispose must name the same object and method. Without the matching Unregister, the
    // event would go on calling a skill that has been disposed.
    void Init() override { Events::Event_PVP_OnAfterRoleHurt.Register({this, &PassiveSkill_Poison::OnHurt}); }
    void Dispose() override { Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &PassiveSkill_Poison::OnHurt}); }
    void OnHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>& arrow) {
        // The event tells of every hurt role, so hits by others than the owner are dropped first.
        // Poison's own ticks are dropped as well, since otherwise each tick could roll for a new
        // poison and one dose might renew itself without end.
        if (!attacker || attacker != owner.Lock() || sufferer->isDead || IsPoisonTick(arrow)) return;
        // The draw succeeds in a share Value(0) of the hits: at 0.25, a draw of 0.2 poisons and
        // one of 0.25 does not. Poison takes the attacker first, the reverse of the event's order.
        if (Random::Value() < Value(0)) Poison(attacker, sufferer);
    }
};

/// Turns a fully blocked hit back on whom the owner aims at: the player's crosshair, or a bot's target.
class PassiveSkill_Block : public PassiveSkillBase {
    void Init() override { Events::Event_PVP_BlockFullSuccess.Register({this, &PassiveSkill_Block::OnBlocked}); }
    void Dispose() override { Events::Event_PVP_BlockFullSuccess.Unregister({this, &PassiveSkill_Block::OnBlocked}); }

    void OnBlocked(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow) {
        // Here the owner is the one who was hit, whereas the poison skill looks for its owner in
        // the attacker.
        if (!sufferer || sufferer != owner.Lock() || sufferer->isDead) return;
        const Ref<IRole> target = Target(sufferer);
        const auto stats = PVPBattleRoleInfo::Of(sufferer);
        if (!target || target->isDead || !stats || !attacker) return;
        // The damage is what the blocked hit would have done to the owner, by the owner's own
        // stats. The target's stats play no part in this figure, and the target need not be the
        // role that attacked.
        const float damage = stats->GetHurtDamage(attacker, arrow, hitMaterial);
        Log::Info("A full block turns {} back", damage);
        // A damage arrow passes every full block, so the reflection is never reflected in turn.
        HitPipeline::Resolve(Hit::Dealt(target, sufferer, hitMaterial, New<DamageArrow>(sufferer, damage)));
    }

    // A Role is aimed through its camera and an AIBase through its fight controller. The controls
    // may not exist yet, and a null result means that the block reflects nothing.
    static Ref<IRole> Target(const Ref<IRole>& self) {
        if (const auto role = self.As<Role>()) return Aimed(*role);
        const auto bot = self.As<AIBase>();
        if (!bot || !bot->HasCtrls() || !bot->AiCtrl->PVPFightCtrl) return nullptr;
        return bot->AiCtrl->PVPFightCtrl->Target();
    }

    /// The opponent under the crosshair, unless a building stands in front of it.
    static Ref<IRole> Aimed(const Role& role) {
        if (!role.camera) return nullptr;
        const Ref<Entity> eye = role.camera->entity;
        // Both layers go into one ray so that the nearest collider decides. With opponents alone
        // in the mask, a building in between would go unnoticed and the reflection would pass
        // through walls.
        const LayerMask layers = LayerMask::Of({Layer::kPVPAnimCollider, Layer::kBuilding});
        const RaycastHit hit = Physics::Raycast(eye->Position(), eye->Forward(), kReflectReach, layers);
        if (!hit || hit.entity->Layer() != Layer::kPVPAnimCollider) return nullptr;
        // The ray strikes a collider on some part of the body, while the view component sits on it
        // or above it, hence the search through the parents.
        const auto view = hit.entity->GetInParents<AITransform>();
        return view && view->parent ? Ref<IRole>(view->parent.Lock()) : nullptr;
    }
};

// The classes live in an unnamed namespace, so other files cannot name them directly. A new skill
// needs its own line here besides its class.
REGISTER_CLASS(PassiveSkill_AddDamage);
REGISTER_CLASS(PassiveSkill_AddDefense);
REGISTER_CLASS(PassiveSkill_Block);
REGISTER_CLASS(PassiveSkill_BloodAnger);
REGISTER_CLASS(PassiveSkill_Bomb);
REGISTER_CLASS(PassiveSkill_CriticalHit);
REGISTER_CLASS(PassiveSkill_FastFire);
REGISTER_CLASS(PassiveSkill_Poison);
REGISTER_CLASS(PassiveSkill_ReduceCD);
REGISTER_CLASS(PassiveSkill_Shield);
REGISTER_CLASS(PassiveSkill_Teleporting);

}  // namespace
}  // namespace game
