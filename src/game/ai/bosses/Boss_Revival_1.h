#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

class Timer;

/// A brawler beaten by head shots: every second one makes him weak for a while, and while weak a head shot costs him
/// double. After his fall he is gone.
class Boss_Revival_1 : public RosterBoss {
public:
    bool isWeak = false;
    int maxHeadHurt = 2;
    /// Counted head hits; never reset.
    int curHeadHurt = 0;
    Ref<Timer> deathTimer;

    using RosterBoss::RosterBoss;

    void Dispose() override;

protected:
    void GuardAgainst(Hit& hit) override;
    void PriceByPart(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
