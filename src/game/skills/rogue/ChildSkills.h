#pragma once

#include "game/skills/rogue/BaseSkill.h"

namespace game {

class CriticalStrikeSkill;
class DroneSupportSkill;
class ErosionSkill;
class MolotovSkill;
class PierceSkill;
class RicochetSkill;
class SelfDestructRobotSkill;
class TrackingArrowSkill;
class VulnerabilityMarkSkill;

/// A child of a roguelike family: at each of its levels it pushes its level times its record's amount into one
/// operation of its parent. It takes nothing back when disposed.
template <class Parent>
class ChildSkill : public BaseSkill {
public:
    Weak<Parent> _parent;

    void ApplyToParent();
    /// Reports a missing parent, for the families that check it.
    void CacheParent();

protected:
    void OnActive() override;
    void OnLevelUp() override;
    /// What the parent is told; nothing when the record is of another class.
    virtual void Push(Parent& parent) = 0;
    /// Whether a missing parent is reported.
    virtual bool ChecksParent() const { return true; }
};

#define CHILD_SKILL(Name, Parent)            \
    class Name : public ChildSkill<Parent> { \
    protected:                               \
        void Push(Parent& parent) override;  \
        bool ChecksParent() const override;  \
    }

CHILD_SKILL(ErosionAddPercentSkill, ErosionSkill);
CHILD_SKILL(ErosionAddRangeSkill, ErosionSkill);
CHILD_SKILL(PierceCountIncreaseSkill, PierceSkill);
CHILD_SKILL(PierceDamageSkill, PierceSkill);
CHILD_SKILL(RicochetCountIncreaseSkill, RicochetSkill);
CHILD_SKILL(RicochetOnKillExtraSkill, RicochetSkill);
CHILD_SKILL(TrackingArrowCountIncreaseSkill, TrackingArrowSkill);
CHILD_SKILL(TrackingArrowDamageIncreaseSkill, TrackingArrowSkill);
CHILD_SKILL(CriticalStrikeRateIncreaseSkill, CriticalStrikeSkill);
CHILD_SKILL(VulnerabilityMarkDamageIncreaseSkill, VulnerabilityMarkSkill);
CHILD_SKILL(VulnerabilityMarkIntervalReductionSkill, VulnerabilityMarkSkill);
CHILD_SKILL(SelfDestructRobotIntervalReductionSkill, SelfDestructRobotSkill);
CHILD_SKILL(SelfDestructRobotRangeIncreaseSkill, SelfDestructRobotSkill);
CHILD_SKILL(MolotovTriggerIntervalReductionSkill, MolotovSkill);
CHILD_SKILL(MolotovDamageIncreaseSkill, MolotovSkill);
CHILD_SKILL(DroneAttackIntervalReductionSkill, DroneSupportSkill);
CHILD_SKILL(DroneCritRateIncreaseSkill, DroneSupportSkill);

#undef CHILD_SKILL

}  // namespace game
