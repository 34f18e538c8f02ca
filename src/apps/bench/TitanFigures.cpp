#include <algorithm>

#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/bosses/Titan.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/player/Role.h"

namespace bench {
namespace {

using namespace game;

constexpr int kSoldiers = 30;
constexpr int kMeasuredFrames = 300;
constexpr float kWarmUpSeconds = 12;
constexpr int kCrowdMission = 100101;

/// The Titan in the first mission's square, its four arms on their cycles and its core charging, with the mission's
/// two soldiers beside it: the roster's busiest fight.
void MusterTitan() {
    crowd::Muster(2);
    layout::NodeInfo& node = *ChapterController::GetLevelData(kCrowdMission)->nodeInfos.First();
    const Ref<AIItem> titan = FromJson<Ref<AIItem>>(Json::Parse(
        R"({"ID": 220, "type": "Titan", "model": "Titan", "killTime": -1, "defaultBT": "Valdu2_Titan",
            "createPoint": "0_0_24", "createDir": "0_180_0"})"));
    titan->UID = 100;
    node.aiInfo->aiItems.Add(titan);
}

/// Nobody falls, the player neither, while the figure is taken: the arms keep firing and the core keeps charging.
void KeepEveryoneAlive() {
    constexpr float kUnbreakable = 1e9f;
    for (const Ref<AIBase>& ai : BattleCtrl<BattleAICtrl>()->GetAllAiList()) ai->hp = ai->MaxHp = kUnbreakable;
    if (const Ref<Role> role = Role::Current()) role->isInvincible = true;
}

/// The mean of a headless frame's processor time on the game's thread, in milliseconds, while 30 soldiers fight, or
/// with `titan` while the Titan fights.
double TitanFrames(bool titan) {
    host::Host host({});
    crowd::StepUntil(host, [] { return GamePlay::isInited; });
    titan ? MusterTitan() : crowd::Muster(kSoldiers);
    crowd::Enter(host);
    host.Step();
    for (float now = 0; now < kWarmUpSeconds; now += host::Host::kStepSeconds) {
        host.Step();
        KeepEveryoneAlive();
    }
    if (titan && (!Titan::Living() || Titan::Living()->GetAliveArmCount() != 4))
        throw Error("the Titan is not fighting with its four arms");
    double total = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        total += ThreadSeconds([&] { host.Step(); }) * 1000;
        KeepEveryoneAlive();
    }
    return total / kMeasuredFrames;
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

}  // namespace

/// The Titan's fight and the crowd of 30 take turns, each run in a process of its own; `frame_ms_titan` is the median
/// of the Titan's runs, and the ratio the median of each round's.
FIGURE(frame_ms_titan, frame_ms_titan_over_30) {
    constexpr int kRounds = 5;
    std::vector<double> means, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double plain = InChildProcess([] { return std::vector<double>{TitanFrames(false)}; })[0];
        const double busy = InChildProcess([] { return std::vector<double>{TitanFrames(true)}; })[0];
        means.push_back(busy);
        ratios.push_back(busy / plain);
    }
    return {Median(means), Median(ratios)};
}

}  // namespace bench
