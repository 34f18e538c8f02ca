#pragma once

#include "game/gve/ui/DefenceWindowNames.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class PlayerMagicka;
class WeaponInfo;
struct MagickaDifData;

// What the openers of the defence's windows pass; the windows themselves are declared beside their views.

/// The result of the defence battle just decided.
struct GVEResultUIArgs {
    static constexpr WinName window = defenceui::GVEResultUI;
    bool won = false;

    Args Pack() const { return {won}; }
};

/// Asks before a magicka is taken off; `confirm` takes it off.
struct GVEMagickaUnEquipedTipsArgs {
    static constexpr WinName window = WinName::GVEMagickaUnEquipedTips;
    Completion<> confirm;

    Args Pack() const { return {confirm}; }
};

/// Chooses the magicka that a new one replaces.
struct ReplaceMagickaPopWinArgs {
    static constexpr WinName window = WinName::ReplaceMagickaPopWin;
    Ref<PlayerMagicka> magicka;

    Args Pack() const { return {magicka}; }
};

/// The difficulty list; `showUnlock` lets the difficulty that the last win opened play its unlock.
struct GVEDifSelectPopWinArgs {
    static constexpr WinName window = WinName::GVEDifSelectPopWin;
    bool showUnlock = false;

    Args Pack() const { return {showUnlock}; }
};

/// A weapon too weak for `needData`, and the remedy on offer: a stronger `weapon` that the player owns (`callback`
/// follows its equipping), or upgrading the parts of the current one (`partUp`). Without either, the store.
struct GVEChallengePopUIArgs {
    static constexpr WinName window = WinName::GVEChallengePopUI;
    Ref<WeaponInfo> weapon;
    bool partUp = false;
    Completion<> callback;
    Ref<MagickaDifData> needData;

    Args Pack() const {
        Args args;
        if (callback) args.Add(callback);
        if (weapon) args.Add(weapon);
        if (partUp) args.Add(true);
        args.Add(needData);
        return args;
    }
};

}  // namespace game
