#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// An elite whom arrows cannot hurt; he dies when the level's one spot for it is struck.
class GodToDie : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    bool IsUntouchable() const;
    void Dispose() override;

protected:
    void Construct() override;
    void WaitView() override;
    void GuardAgainst(Hit& hit) override;

private:
    void OnAiJustDie();
};

}  // namespace game
