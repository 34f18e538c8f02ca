#pragma once

#include "game/ui/framework/UIBtnBase.h"

namespace game {

/// The way into a skirmish: a button that the hub's content places, and nothing in the hub's code names.
class SkirmishEnterBtn : public UIBtnBase {
protected:
    void DefaultListener() override;
};

}  // namespace game
