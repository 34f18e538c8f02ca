#pragma once

#include "game/core/BattleStatic.h"
#include "game/pvp/PVPAIInfo.h"

namespace game {

/// Draws how many opponents of a match play at which difficulty, by the player's rank: the first stage of making them.
class PVPAIMatch {
public:
    using Infos = List<Ref<PVPAIInfo>>;

    /// Each draw empties the queue first. With no row for the draw, the nearest one of the rank serves.
    static Infos& InitPVPAIInfos();
    /// Never weak. Empty when no row has the player's rank and camp strength.
    static Infos& InitPVPCampAIInfos();
    /// The next in the queue; empty when there is none.
    static Ref<PVPAIInfo> GetPvpAIInfo();
    static void Clear() { pvpAIInfos.Clear(); }

    /// Drawn as a match is entered, and read as its opponents are made once its scene has loaded, by when the match's
    /// fresh aspects have reset what lasts one battle; so it lasts the run, and each draw empties it first.
    static inline RunStatic<Infos> pvpAIInfos;

private:
    static int PlayerRank();
    static void Enqueue(std::string_view dif, float weakChance);
};

}  // namespace game
