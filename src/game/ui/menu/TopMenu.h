#pragma once

#include "game/Prelude.h"

namespace game {

/// The bar along the top of the menu windows.
class TopMenu : public Component {
    // TODO(hub): the whole class.
};

}  // namespace game
