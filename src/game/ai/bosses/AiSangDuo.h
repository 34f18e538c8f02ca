#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// A bomb thrower whom every struck electric lamp of the level costs half of his hit points. Once a lamp has killed
/// him, the boss's end is played after his fall.
class AiSangDuo : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    void Dispose() override;
    /// The length of his fall, or 2.5 seconds without one.
    float GetAiSangDuoDieAnimLengthSeconds() const;

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void OnAiSangDuoLampBomb();
    Routine CoDispatchBossEndTimelineAfterDieAnim();

    RoutineHandle endRoutine;
};

}  // namespace game
