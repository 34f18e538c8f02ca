/*
 * Names the ways in which a death counts as a kill. The part that was hit gives at most one way
 * and an eagle as the attacker adds another, so an eagle's hit on the head yields `ThroughHead`
 * and then `EagleKill`. Name, bonus and order are copied from the way's table row.
 */
#include "game/battle/KillWayInfo.h"

#include "game/battle/hit/Hit.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/EnemyTables.h"
#include "game/skills/eagle/Eagle.h"

namespace game {

namespace {

std::optional<KillWay> WayOfPart(const Ref<IHitObject>& part) {
    // No part at all means that the surroundings killed.
    if (!part) return KillWay::Environmentalkiller;
    switch (part->hitMaterial) {
        case HitMaterial::Head: return KillWay::ThroughHead;
        case HitMaterial::Body: return KillWay::ThroughBody;
        case HitMaterial::ArmL:
        case HitMaterial::ArmR:
        case HitMaterial::Arm:
        case HitMaterial::LegL:
        case HitMaterial::LegR:
        case HitMaterial::Leg: return KillWay::LimbsKill;
        // Any other material names no way, but the eagle's can still be added.
        default: return {};
    }
}

}  // namespace

List<Ref<KillWayInfo>> KillWayInfo::Classify(const Ref<IHitObject>& hitObject, const Ref<IAttackObject>& attackObject) {
    List<Ref<KillWayInfo>> ways;
    const auto add = [&ways](KillWay way) {
        const Ref<KillWayData> row = Table<KillWayData>().WithID(static_cast<int>(way));
        // A way without a row is left out, so the list may be empty.
        if (!row) return;
        const Ref<KillWayInfo> info = New<KillWayInfo>();
        info->killWay = way;
        info->name = row->name;
        info->bonus = row->bonus;
        info->order = row->order;
        ways.Add(info);
    };
    if (const std::optional<KillWay> way = WayOfPart(hitObject)) add(*way);
    if (attackObject.Is<Eagle>()) add(KillWay::EagleKill);
    return ways;
}

}  // namespace game
