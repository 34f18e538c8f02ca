#pragma once

#include "game/core/util/RewardEntry.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class SealInfo;
struct ChestData;
struct PVPLevelData;

/// The arena level just reached, and the lobby it counts for.
struct PlayerPVPLevelUpWindowUIArgs {
    static constexpr WinName window = WinName::PlayerPVPLevelUpWindowUI;
    int level;
    AddMode mode;

    Args Pack() const { return {level, mode}; }
};

/// Seals just received, and the chest they came from (without one, the window opens no chest).
struct ShowGetSealsPopWinArgs {
    static constexpr WinName window = WinName::ShowGetSealsPopWin;
    List<Ref<SealInfo>> seals;
    Ref<ChestData> chest = {};

    Args Pack() const { return {seals, chest ? Value(chest) : Value(false)}; }
};

/// A rare seal just received, shown on its own.
struct ShowGetSealDazzlePopWinArgs {
    static constexpr WinName window = WinName::ShowGetSealDazzlePopWin;
    Ref<SealInfo> seal;

    Args Pack() const { return {seal}; }
};

/// An arena map just unlocked.
struct NewMapPopWinArgs {
    static constexpr WinName window = WinName::NewMapPopWin;
    Ref<PVPLevelData> map;

    Args Pack() const { return {map}; }
};

/// A change of rank: up or down.
struct ShowRankPopWinArgs {
    static constexpr WinName window = WinName::ShowRankPopWin;
    bool promotion;

    Args Pack() const { return {promotion}; }
};

/// The rewards of a ranking, under the title of that text key, and what to do as it closes.
struct PVPRewardShowPopWinArgs {
    static constexpr WinName window = WinName::PVPRewardShowPopWin;
    List<RewardEntry> rewards;
    std::string title;
    Completion<> then = {};

    Args Pack() const { return then ? Args{rewards, title, then} : Args{rewards, title}; }
};

/// Fetches the arena's or the defence's content, then runs `then`.
struct ModeDownloadArgs {
    WinName window = WinName::PVPDownloadUI;
    Completion<> then;

    Args Pack() const { return {then}; }
};

}  // namespace game
