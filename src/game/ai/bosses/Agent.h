#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

class Timer;

/// An elite who dodges the first arrow that reaches him, stays open for a moment, and is ready to dodge again, until
/// he has dodged three times; after that every arrow hurts him.
class Agent : public RosterBoss {
public:
    int maxDodgeCount = 3;
    /// Seconds he stays open after each dodge.
    float weakTime = 2;
    int curDodgeCount = 0;
    bool isDodgeing = false;
    Ref<Timer> dodgeTimer, weakTimer;

    using RosterBoss::RosterBoss;

    /// Ready to dodge the next arrow.
    bool IsReady() const { return IsGuarded() && !isDodgeing; }
    void Dispose() override;

protected:
    void GuardAgainst(Hit& hit) override;
    void OnHurtEvents(Hit& hit) override;

private:
    void Dodge(const Ref<IAttackObject>& attacker);
    void OnDodgeEnd();
    void OnWeakEnd();
};

}  // namespace game
