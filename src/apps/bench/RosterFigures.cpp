#include <algorithm>

#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/bosses/Bore.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"

namespace bench {
namespace {

using namespace game;

constexpr int kSoldiers = 30;
constexpr int kMeasuredFrames = 300;
constexpr float kWarmUpSeconds = 15;
/// Nobody falls while the figure is taken, so the summoner's copies stay and he goes on waiting for them.
constexpr float kUnbreakable = 1e9f;
constexpr int kCrowdMission = 100101;
constexpr int kBossUID = 100;

/// The summoner in the first mission's square with the two copies that he calls, who take the places of the two
/// soldiers mustered there: his busiest phase, with his shield up, his copies fighting and the player fighting back.
void MusterSummoner() {
    crowd::Muster(2);
    layout::NodeInfo& node = *ChapterController::GetLevelData(kCrowdMission)->nodeInfos.First();
    for (const Ref<AIItem>& man : node.aiInfo->aiItems) {
        man->UID += kBossUID;
        man->isBeSummoner = true;
        man->ID = 201;
        man->type = AISubType::BoreAvatar;
        man->model = AIModelID::BoreAvatar;
        man->defaultBT = "Model_Attacker_Melee_Attack";
    }
    const Ref<AIItem> boss = FromJson<Ref<AIItem>>(Json::Parse(
        R"({"ID": 200, "type": "Bore", "model": "Bore", "killTime": 20, "defaultBT": "Valdu2_Bore", "isBoss": true,
            "isSummoner": true, "beSummonerUIDs": [101, 102], "patrolPoint": ["-4_1.5_20", "4_1.5_20"],
            "grenade": "BanRuoThrow", "createPoint": "0_0_24", "createDir": "0_180_0"})"));
    boss->UID = kBossUID;
    node.aiInfo->aiItems.Add(boss);
}

void MakeUnbreakable() {
    for (const Ref<AIBase>& ai : BattleCtrl<BattleAICtrl>()->GetAllAiList()) ai->hp = ai->MaxHp = kUnbreakable;
}

/// The mean of a headless frame's processor time on the game's thread, in milliseconds, while 30 soldiers fight, or
/// with `summoner` while the summoner fights with his copies called.
double RosterFrames(bool summoner) {
    host::Host host({});
    crowd::StepUntil(host, [] { return GamePlay::isInited; });
    summoner ? MusterSummoner() : crowd::Muster(kSoldiers);
    crowd::Enter(host);
    host.Step();
    for (float now = 0; now < kWarmUpSeconds; now += host::Host::kStepSeconds) {
        host.Step();
        MakeUnbreakable();
    }
    if (summoner) {
        const List<Ref<AIBase>> all = BattleCtrl<BattleAICtrl>()->GetAllAiList();
        const int copies = all.Where([](const Ref<AIBase>& ai) { return ai.Is<BoreAvatar>() && ai->CanAct(); }).Count();
        if (!all.Any([](const Ref<AIBase>& ai) { return ai.Is<Bore>(); }) || copies != 2)
            throw Error(fmt::format("the summoner has {} of his two copies out", copies));
    }
    double total = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        total += ThreadSeconds([&] { host.Step(); }) * 1000;
        MakeUnbreakable();
    }
    return total / kMeasuredFrames;
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

}  // namespace

/// The summoner's fight and the crowd of 30 take turns, each run in a process of its own, so that a change in the
/// machine's load falls on both alike; `frame_ms_roster` is the median of the summoner's runs, and the ratio the median
/// of each round's.
FIGURE(frame_ms_roster, frame_ms_roster_over_30) {
    constexpr int kRounds = 5;
    std::vector<double> means, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double plain = InChildProcess([] { return std::vector<double>{RosterFrames(false)}; })[0];
        const double busy = InChildProcess([] { return std::vector<double>{RosterFrames(true)}; })[0];
        means.push_back(busy);
        ratios.push_back(busy / plain);
    }
    return {Median(means), Median(ratios)};
}

}  // namespace bench
