#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace host {
class Host;
}
namespace game {
class AIItem;
}

/// The fight that the frame figures measure: the first mission's square full of soldiers who fight and never finish the
/// player off.
namespace bench::crowd {

/// The crowd that the other frame figures are taken against, the 30 of their names.
inline constexpr int kSoldiers = 30;
/// Puts `soldiers` in the first mission's square, in rows facing the player, each already fighting.
void Muster(int soldiers);
/// Enters the mustered mission and passes its briefing: the fight begins.
void Enter(host::Host& host);
/// Long enough for every soldier to have drawn and begun his round of aiming and shooting.
inline constexpr float kWarmUpSeconds = 15;

/// Hit points that no fight takes away.
inline constexpr float kUnbreakable = 1e9f;
/// Gives every enemy of the battle `kUnbreakable` hit points: nobody falls while a figure is taken, so the crowd
/// stays the same.
void MakeEnemiesUnbreakable();

/// Puts the boss of the JSON record `boss` (UID 100) in the first mission's square with two soldiers. When `calls`,
/// they are the men he calls, UIDs 101 and 102, and `recast`, when given, makes each into what he calls instead.
void MusterBoss(std::string_view boss, bool calls, const std::function<void(game::AIItem&)>& recast = {});

/// A boss's fight in the first mission's square, which a figure times against the crowd of 30.
struct BossFight {
    /// Puts the boss and whoever fights beside him in the square, in place of the crowd.
    std::function<void()> muster;
    /// After every step: nobody falls while the figure is taken, so the boss stays in the phase being timed.
    std::function<void()> keepAlive;
    /// After the warm-up: throws unless the boss is in that phase.
    std::function<void()> check;
    float warmUpSeconds = kWarmUpSeconds;
};

/// The boss's fight and the crowd of 30 in turns, five rounds, each run in a process of its own so that a change in
/// the machine's load falls on both alike: the median of the mean frame's processor time of the boss's runs, in
/// milliseconds, and the median of each round's ratio to the crowd's.
std::vector<double> BossAgainstCrowd(const BossFight& fight);

}  // namespace bench::crowd

namespace bench {

/// Enters `mission` and passes its briefing: the fight begins.
void EnterMission(host::Host& host, int mission);
/// The mean and the 99th percentile of a headless frame's time, in milliseconds, while that many soldiers fight.
std::vector<double> FightingFrames(int soldiers);

}  // namespace bench
