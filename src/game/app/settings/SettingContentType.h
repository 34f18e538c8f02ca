#pragma once

#include "game/Prelude.h"

namespace game {

/// The pages of the settings window, which takes one as its argument.
ENUM(SettingContentType, Option, Language, Account, CDKey);

}  // namespace game
