/*
 * Suggests which weapon or which part upgrade helps with the mission the player is on. Whole
 * weapons are filtered by asking the current play mode whether it would admit them, and the
 * strongest of the rest is taken. For parts, the mode is asked why the current weapon fails, the
 * parts are narrowed to those whose next level alone would be enough, and the stats that fall
 * short decide between them. When the stats settle nothing, the lowest level and then a fixed
 * order from the constants table decide. Part levels for the shortfalls come from currentWeapon,
 * gains from currShowWeapon.
 */
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/modes/PlayMode.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

using Parts = List<WeaponPartName>;

Ref<PlayMode> CurrentMode() { return ChapterController::Instance().currentChapter->currentMode; }

/// The parts that share the lowest value.
Parts Lowest(const Parts& parts, auto value) {
    // std::ranges::min has undefined behaviour on an empty range, so an empty list must leave
    // here.
    if (parts.IsEmpty()) return {};
    // With levels 3, 2 and 2, the least is 2 and both parts at 2 are kept, so callers must still
    // settle ties.
    const auto least = value(std::ranges::min(parts, {}, value));
    return parts.Where([&](WeaponPartName part) { return value(part) == least; });
}

Parts LowestLevelled(const WeaponInfo& weapon, const Parts& parts) {
    return Lowest(parts, [&](WeaponPartName part) { return weapon.partInfo[part]->level; });
}

/// The muffler is never suggested.
Parts UpgradableParts(const WeaponInfo& weapon) {
    return EnumValues<WeaponPartName>().Where([&](WeaponPartName part) {
        // The comparison relies on enum order: a part declared after Muffler is shut out as well.
        // Contains comes before the lookup because a weapon need not have every part.
        return part < WeaponPartName::Muffler && weapon.partInfo.Contains(part) && !weapon.partInfo[part]->IsMaxLevel();
    });
}

/// The requirements that the current weapon fails; nothing when it is let in, or only the player's level is too low.
std::optional<List<ModeResultType>> UnmetRequirements(PlayMode& mode) {
    if (!mode.CurrentMission()) return std::nullopt;
    const EnterModeResult verdict = mode.CanEnterGame();
    if (verdict.tip == ModeEnterTip::Yes) return std::nullopt;

    List<ModeResultType> unmet;
    for (const ModeResult& result : verdict.result) {
        if (result.type != ModeEnterType::Green) unmet.Add(result.modeResultType);
    }
    if (unmet.Count() == 1 && unmet.First() == ModeResultType::Level) return std::nullopt;
    // The list can be empty, when the verdict is not Yes although each result is Green. The caller
    // then still goes through PartForShortfalls, with no stats to raise.
    return unmet;
}

}  // namespace

bool WeaponSystem::WeaponMeetMissionRequirements(const Ref<WeaponInfo>& info, bool needOwned) {
    return (!needOwned || info->IsOwned()) && CurrentMode()->CanEnterGame(info);
}

bool WeaponSystem::WeaponMeetMissionRequirementsMax(const Ref<WeaponInfo>& info, bool needOwned) {
    return (!needOwned || info->IsOwned()) && CurrentMode()->MaxCanEnterGame(info);
}

Ref<WeaponInfo> WeaponSystem::GetCurrentMissionRecommondWeapon() const {
    return Strongest(weaponList.Where([](const auto& weapon) { return WeaponMeetMissionRequirements(weapon, true); }));
}

// On equal damage a CompositeArch weapon replaces the one held, while the method above keeps the
// earliest. Only the filter judges the weapon at its maximum; Strongest still compares GetDamage.
Ref<WeaponInfo> WeaponSystem::GetCurrentMissionRecommondWeaponMax() const {
    return Strongest(
        weaponList.Where([](const auto& weapon) { return WeaponMeetMissionRequirementsMax(weapon, true); }),
        PreferBows);
}

// An owned weapon of the chapter comes first, then one with more than one purchase entry, then the
// first in the list, and null if the chapter has none. Call it only while a mission is current.
Ref<WeaponInfo> WeaponSystem::GetRecommondWeaponContentNotOwn() const {
    const List<WeaponType>& accepted = CurrentMode()->CurrentMission()->needWeapon;
    // An empty list and a list with just None both mean that any type is accepted, and
    // CompositeArch is then looked up. A mission that accepts several types is represented by the
    // first.
    const bool acceptsAll = accepted.IsEmpty() || (accepted.Count() == 1 && accepted.First() == WeaponType::None);
    const int chapter = ChapterController::Instance().currentChapter->index;
    const Weapons candidates =
        GetWeapon(acceptsAll ? WeaponType::CompositeArch : accepted.First()).Where([chapter](const auto& weapon) {
            return weapon->unlock_chapter == chapter;
        });

    if (const auto owned = candidates.Find([](const auto& weapon) { return weapon->IsOwned(); })) return owned;
    if (const auto twoPriced = candidates.Find([](const auto& weapon) { return weapon->purchases.Count() > 1; }))
        return twoPriced;
    return candidates.IsEmpty() ? nullptr : candidates.First();
}

void WeaponSystem::RefreshRecommondWeaponPartName() {
    const Parts parts = UpgradableParts(*currentWeapon);
    const Ref<PlayMode> mode = CurrentMode();
    const auto unmet = UnmetRequirements(*mode);
    if (!unmet) {
        recommondWeaponPartName = GetRecommondWeaponPartName(parts);
        return;
    }

    const Parts sufficient = parts.Where([&](WeaponPartName name) {
        const Ref<WeaponPartInfo> part = currentWeapon->partInfo[name];
        // The trial raises this one part by one level and leaves the others as they are. The next
        // level is tested first because a part may have none.
        return part->nextLevel() && mode->JudgeUpdateWeaponPartCanEnterGame(currentWeapon, part, part->nextLevel());
    });
    List<WeaponPropertyType> shortfalls;
    for (ModeResultType requirement : *unmet) {
        // The requirement's number is cast straight to a stat, so both enums must give the stats
        // the same numbers; reordering one of them would point at the wrong stat. Requirements up
        // to Level are no stats and are dropped.
        if (requirement > ModeResultType::Level) shortfalls.Add(static_cast<WeaponPropertyType>(requirement));
    }
    // When no single upgrade is enough, all upgradable parts stay in the running, so that the
    // player can still make progress.
    recommondWeaponPartName = PartForShortfalls(sufficient.IsEmpty() ? parts : sufficient, shortfalls);
}

// If Damage and Range fall short, a part that raises both leaves 0 unhelped and beats one that
// raises only Damage, which leaves 1. Among equals the lowest level wins, and the stats are
// consulted one by one only if several parts remain.
WeaponPartName WeaponSystem::PartForShortfalls(const Parts& parts, List<WeaponPropertyType> shortfalls) const {
    const auto gain = [this](WeaponPartName part, WeaponPropertyType stat) {
        // Times improve by falling, so their gain is negative: a reload going from 2.5 to 2.0
        // counts as 0.5.
        return Abs(GetNextLevelPartChangedValue(part)[stat]);
    };
    const auto statsNotHelped = [&](WeaponPartName part) {
        return shortfalls.CountIf([&](WeaponPropertyType stat) { return gain(part, stat) == 0; });
    };
    // Parts without a next level go first. Those left have an entry for each stat, which the
    // lookups in gain need.
    const Parts rising =
        parts.Where([this](WeaponPartName part) { return !GetNextLevelPartChangedValue(part).IsEmpty(); });
    const Parts best = LowestLevelled(*currentWeapon, Lowest(rising, statsNotHelped));
    if (best.Count() == 1) return best.First();

    // Sorting puts the stats in enum order, so Damage is tried before Range whatever order the
    // mode reported. The first stat that some remaining part changes decides.
    std::ranges::sort(shortfalls);
    for (WeaponPropertyType stat : shortfalls) {
        const Parts helping = best.Where([&](WeaponPartName part) { return gain(part, stat) != 0; });
        if (!helping.IsEmpty()) return Lowest(helping, [&](WeaponPartName part) { return gain(part, stat); }).First();
    }
    return GetRecommondWeaponPartName(best);
}

WeaponPartName WeaponSystem::GetRecommondWeaponPartName(const Parts& names) const {
    const Parts candidates =
        UpgradableParts(*currShowWeapon).Where([&](WeaponPartName part) { return names.Contains(part); });
    const Parts lowest = LowestLevelled(*currShowWeapon, candidates);
    // The constant lists part numbers in order of priority. Given 3_1_2 with parts 1 and 2 at the
    // lowest level, 3 is passed over and 1 is returned. A part that the constant leaves out is not
    // suggested.
    for (const std::string& number : Split(Constant::Of(ConstantGroup::WeaponParts)->value1, '_')) {
        const auto part = static_cast<WeaponPartName>(Util::ToInt(number));
        if (lowest.Contains(part)) return part;
    }
    return WeaponPartName::None;
}

}  // namespace game
