#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

class Timer;

/// What the two brawlers share: they are beaten by head shots. Every so many counted head shots make one weak for a
/// while, and while weak a head shot costs double and is not counted. A hurt that names no part does nothing.
class RevivalBrawler : public RosterBoss {
public:
    bool isWeak = false;
    Ref<Timer> deathTimer;

    using RosterBoss::RosterBoss;

    void Dispose() override;

protected:
    /// The kind's own count of head shots, and how many of them weaken him.
    virtual int& HeadHits() = 0;
    virtual int HeadHitsToWeaken() const = 0;

    void GuardAgainst(Hit& hit) override;
    void PriceByPart(Hit& hit) override;
    /// Once `seconds` have passed, gives back the arrows stuck in him and takes his body away.
    void RemoveFallenAfter(float seconds);
};

}  // namespace game
