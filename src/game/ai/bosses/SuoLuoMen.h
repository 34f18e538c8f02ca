#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// An elite who loses a hit point each time the level's lift machinery is struck.
class SuoLuoMen : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    void Dispose() override;

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;

private:
    void OnZhiShengJi();
};

}  // namespace game
