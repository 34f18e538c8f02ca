#pragma once

#include "game/ai/bosses/RosterBoss.h"
#include "game/core/BattleStatic.h"

namespace game {

class Timer;

/// BanRuo's phases: on guard, charging his slash, slash thrown, charge broken, rushing in.
ENUM(BanRuoState, T0, T1, T2, T3, T4);

/// A sword boss who parries every arrow except while he charges his ranged slash (enough arrows in time break it) and
/// while he rushes in after a broken charge.
class BanRuo : public RosterBoss {
public:
    static inline AttemptStatic<BanRuoState> curState{BanRuoState::T0};
    /// Hits that break a charge; the attack sets it as the charge begins.
    static inline AttemptStatic<int> needCount{3};
    /// Told after every change of phase and on every parry.
    static inline Chain<> onBanRuoStateChange;
    static inline Chain<> onBanRuoDef;

    /// Arrows counted during the charge.
    int missCount = 0;
    Ref<Timer> timer;

    using RosterBoss::RosterBoss;

    static void SetState(BanRuoState state);
    void Dispose() override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    std::optional<std::string> GetHurtAnim(HitMaterial part) override;

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;
    void OnHurtEvents(Hit& hit) override;

private:
    void Parry(const Ref<IAttackObject>& attacker);
    void Count(const Ref<IAttackObject>& attacker);
    void EndParry();
};

}  // namespace game
