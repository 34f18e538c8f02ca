#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

class PlayerMagicka;

// TODO(gve): the lobby's windows themselves; for those, here is only what their openers pass.

/// The result of the defence battle just decided.
struct GVEResultUIArgs {
    static constexpr WinName window = WinName::GVEResultUI;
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

}  // namespace game
