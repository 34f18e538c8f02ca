#pragma once

#include "game/data/enums/AIEnums.h"
#include "game/data/enums/CombatEnums.h"

namespace game {

class AIInfo;

/// The flinches of some kinds of actor, for the fighters that match. `clips` lists for each part the clips to draw
/// from; those under `Body` serve every part that is not listed.
struct HurtClipSet {
    List<AISubType> kinds;
    /// Only for those who fight hand to hand (true) or from afar (false).
    std::optional<bool> melee;
    /// Only for those who carry the weapon of that name.
    std::string weapon;
    OrderedMap<HitMaterial, List<std::string>> clips;

    void Describe(Fields& fields) { FIELDS(kinds, melee, weapon, clips); }
    bool Matches(const AIInfo& info) const;
};

/// The flinches of the kinds that have their own; in each list the first set that matches counts.
class HurtClipTable : public Asset {
public:
    static constexpr std::string_view kPath = "AI/HurtClips";

    /// Those of bosses, elites and zombies, which overrule every other choice.
    List<HurtClipSet> sets;
    /// Those of beasts, which serve where the actor's class chooses none.
    List<HurtClipSet> usual;

    void Describe(Fields& fields) override { FIELDS(sets, usual); }
};

/// The flinch of a boss, elite or zombie, which overrules every other choice; nothing for the other kinds.
std::optional<std::string> SpecialHurtClip(const AIInfo& info, HitMaterial part);
/// The flinch of a beast whose class chooses none; nothing for the other kinds.
std::optional<std::string> UsualHurtClip(const AIInfo& info, HitMaterial part);
/// The flinch of a person hit on that part.
std::string HumanHurtClip(HitMaterial part);

}  // namespace game
