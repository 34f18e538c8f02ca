#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// A bomb thrower whom every struck electric lamp of the level costs half of his hit points. Once a lamp has killed
/// him, the boss's end is played after his fall.
class AiSangDuo : public RosterBoss {
public:
    using RosterBoss::RosterBoss;

    void Dispose() override;
    /// The length of his fall, or 2.5 seconds without one.
    float GetAiSangDuoDieAnimLengthSeconds() const;

protected:
    void Construct() override;

private:
    void OnAiSangDuoLampBomb();
    Routine CoDispatchBossEndTimelineAfterDieAnim();

    RoutineHandle endRoutine;
};

}  // namespace game
