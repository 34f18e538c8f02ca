#include "apps/bench/Crowd.h"

#include "apps/host/Host.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/select/BattleLink.h"
#include "game/ui/framework/UIController.h"

namespace bench::crowd {

using namespace game;

namespace {

constexpr int kMission = 100101;
constexpr float kSpacing = 1.5f;
constexpr int kRowLength = 20;

}  // namespace

void StepUntil(host::Host& host, const std::function<bool()>& condition) {
    constexpr int kLimit = 30 * 60;
    for (int frame = 0; frame < kLimit && !condition(); ++frame) host.Step();
    if (!condition()) throw Error("the battle did not get under way");
}

void Muster(int soldiers) {
    layout::NodeInfo& node = *ChapterController::GetLevelData(kMission)->nodeInfos.First();
    const Ref<AIItem> model = node.aiInfo->aiItems.First();
    node.aiInfo->aiItems.Clear();
    for (int index = 0; index < soldiers; ++index) {
        const Ref<AIItem> soldier = FromJson<Ref<AIItem>>(ToJson(model));
        soldier->UID = index + 1;
        const float x = (static_cast<float>(index % kRowLength) - kRowLength / 2.0f) * kSpacing;
        const float z = 16 + static_cast<float>(index / kRowLength) * kSpacing;
        soldier->createPoint = Vec3(x, 0, z);
        soldier->createDir = Vec3(0, 180, 0);
        soldier->defaultBT = "Model_Attacker_Attack";
        soldier->killTime = FightingController::kNeverKills;
        node.aiInfo->aiItems.Add(soldier);
    }
}

void Enter(host::Host& host) {
    BattlePVEController::Instance().GuidUIEnterBattle(kMission);
    UIController& windows = UIController::Instance();
    StepUntil(host, [&] { return !windows.isLoading && windows.IsOpen(WinName::StageTaskPageUI); });
    windows.CloseWin(WinName::StageTaskPageUI);
    BattleLink::Begin(nullptr);
}

}  // namespace bench::crowd
