#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

/// The pages of the settings window, which takes one as its argument.
ENUM(SettingContentType, Option, Language, Account, CDKey);

struct SettingWindowUIArgs {
    static constexpr WinName window = WinName::SettingWindowUI;
    SettingContentType page;

    Args Pack() const { return {page}; }
};

}  // namespace game
