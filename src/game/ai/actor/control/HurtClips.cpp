/*
 * Chooses the name of the flinch clip for an actor hit on some part. Two of the lookups share one
 * table asset and one way of drawing, and differ only in the list of sets they search; an empty
 * result leaves the choice to the caller. The third needs no table and gives people a fixed clip
 * for each part.
 */
#include "game/ai/actor/control/HurtClips.h"

#include "game/ai/actor/AIInfo.h"

namespace game {

REGISTER_CLASS(HurtClipTable);

bool HurtClipSet::Matches(const AIInfo& info) const {
    // An unset `melee` or an empty `weapon` lets everybody through, while an empty `kinds` matches
    // nobody.
    return kinds.Contains(info.subType) && (!melee || *melee == info.isMeleeAttacker) &&
           (weapon.empty() || weapon == info.weaponPrefabName);
}

namespace {

std::optional<std::string> Draw(const List<HurtClipSet>& sets, const AIInfo& info, HitMaterial part) {
    const int at = sets.FindIndex([&](const HurtClipSet& each) { return each.Matches(info); });
    if (at < 0) return std::nullopt;
    const OrderedMap<HitMaterial, List<std::string>>& byPart = sets[at].clips;
    const List<std::string>* clips = byPart.Find(part);
    if (!clips) clips = byPart.Find(HitMaterial::Body);
    // The first matching set is final, and later ones are not tried. A part that is listed without
    // clips gives nothing; it does not fall back to `Body`.
    if (!clips || clips->IsEmpty()) return std::nullopt;
    return clips->Count() == 1 ? clips->First() : Random::Pick(*clips);
}

/// Kept once found: every hurt asks for it twice, and a search by path costs more than the rest of the choice.
Ref<HurtClipTable> Table() {
    // Held weakly, so this does not keep the asset loaded; once the table is gone, the next call
    // loads it again.
    static Weak<HurtClipTable> found;
    Ref<HurtClipTable> table = found.Lock();
    if (!table) found = table = Assets::Load<HurtClipTable>(HurtClipTable::kPath);
    return table;
}

}  // namespace

std::optional<std::string> SpecialHurtClip(const AIInfo& info, HitMaterial part) {
    const Ref<HurtClipTable> table = Table();
    return table ? Draw(table->sets, info, part) : std::nullopt;
}

std::optional<std::string> UsualHurtClip(const AIInfo& info, HitMaterial part) {
    const Ref<HurtClipTable> table = Table();
    return table ? Draw(table->usual, info, part) : std::nullopt;
}

std::string HumanHurtClip(HitMaterial part) {
    using enum HitMaterial;
    static const OrderedMap<HitMaterial, std::string> kClips = {
        {ArmL, "Hit_Arm"},   {ArmR, "Hit_Arm"}, {Arm, "Hit_Arm"},  {Head, "Hit_Head"}, {Armor, "Hit_Chest"},
        {Body, "Hit_Chest"}, {LegL, "Hit_Leg"}, {LegR, "Hit_Leg"}, {Leg, "Hit_Leg"},
    };
    return kClips.GetOr(part) + "_Man";
}

}  // namespace game
