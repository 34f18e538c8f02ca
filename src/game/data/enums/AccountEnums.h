#pragma once

#include "game/Prelude.h"

namespace game {

/// The server group of an account.
ENUM(Tag, A, B);

/// The services that an account can sign in through.
ENUM(E_Channel, None, Google, Facebook, IOS, TapTap);

}  // namespace game
