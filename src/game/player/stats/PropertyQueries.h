#pragma once

#include "game/Prelude.h"

namespace game {

class IArrow;
class IRole;
enum class HitMaterial : int;

/// One hit of one combatant on another.
struct RoleHit {
    Ref<IRole> sufferer;
    Ref<IRole> attacker;
    Ref<IArrow> arrow;
    HitMaterial hitMaterial{};
    /// The hit is priced as a critical one, or as one that the sufferer blocked: what the roll of each gave, or what a
    /// price asks of either outcome.
    bool isCritical = false;
    bool isBlock = false;
};

/// Declares an interface of one query. A seal, passive skill or magicka implements those that its effect changes.
#define PROPERTY_QUERY(Interface, query) \
    struct Interface {                   \
        virtual ~Interface() = default;  \
        virtual float query const = 0;   \
    }

PROPERTY_QUERY(IChangedDynamicDefensePercent, GetChangedDefensePercent());
PROPERTY_QUERY(IChangedDynamicDamagePercent, GetChangedDamagePercent());
PROPERTY_QUERY(IChangedDrawFullTimerPercent, ChangedDrawFullTimerPercent());
PROPERTY_QUERY(IFocusTimerPercent, ChangedTimePercent());
PROPERTY_QUERY(IChangedShotIntervalPercent, GetChangedShotIntervalPercent());
PROPERTY_QUERY(IChangedReduceSkillCDPercent, ChangedReduceSkillCDPercent());
PROPERTY_QUERY(IChangedMaxHpPercent, GetChangedMaxHpPercent());
PROPERTY_QUERY(IChangedRebirthShieldPercent, GetChangedRebirthShieldPercent());
PROPERTY_QUERY(ITeleportingTimerPercent, ChangedTeleportingTimePercent());
PROPERTY_QUERY(ITeleportingDefTimerPercent, ChangedTeleportingDefTimePercent());

PROPERTY_QUERY(IChangedHurtPercent, GetChangedHurtPercent(const RoleHit&));
PROPERTY_QUERY(IChangedHurtValue, GetChangedHurtValue(const RoleHit&));
PROPERTY_QUERY(IChangedDefenseValue, GetChangedDefenseValue(const RoleHit&));
PROPERTY_QUERY(IChangedCriticalChanceValue, GetChangedCriticalChanceValue(const RoleHit&));
PROPERTY_QUERY(IChangedCriticalPercent, GetChangedCriticalPercent(const RoleHit&));
PROPERTY_QUERY(IChangedLimbHurtPercent, GetChangedLimbHurtPercent(const RoleHit&));
PROPERTY_QUERY(IChangedLimbPowerPercent, GetChangedLimbPowerPercent(const RoleHit&));
PROPERTY_QUERY(IChangedPowerPercent, GetChangedPowerPercent(const RoleHit&));
PROPERTY_QUERY(IChangedPowerValue, GetChangedPowerValue(const RoleHit&));
PROPERTY_QUERY(IChangedAttackDynamicDamagePercent, GetAttackDynamicDamagePercent(const RoleHit&));
PROPERTY_QUERY(IChangedBombChanceValue, GetChangedBombChanceValue(const RoleHit&));
PROPERTY_QUERY(IChangeBloodAngerChanceValue, GetChangedBloodAngerChanceValue(const RoleHit&));
PROPERTY_QUERY(IChangedBlockChanceValue, GetChangedBlockChanceValue(const RoleHit&));
PROPERTY_QUERY(IChangedBlockAllChanceValue, GetChangedBlockAllChanceValue(const RoleHit&));
PROPERTY_QUERY(IChangeDieIgnoreRemoveEagle, GetChangedValue(const RoleHit&));
PROPERTY_QUERY(IChangeIgnoreDefenseSkillPowerPercent, GetChangedValue(const RoleHit&));

#undef PROPERTY_QUERY

}  // namespace game
