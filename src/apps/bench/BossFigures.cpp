#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/bosses/BossMagma.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"

namespace bench {
namespace {

using namespace game;

/// The magma boss in the first mission's square with the two men he calls, who are the two soldiers mustered there. As
/// long as they live he stays in his call, with the lines that tie them to him: the busiest of his phases.
void MusterBoss() {
    crowd::MusterBoss(
        R"({"ID": 160, "type": "BossMagma", "model": "BossMagma", "killTime": -1, "defaultBT": "Model_Idle",
                         "attackAnim": {"param1": "3"}, "isSummoner": true, "beSummonerUIDs": [101, 102],
                         "createPoint": "0_0_24", "createDir": "0_180_0"})",
        true);
}

/// Nobody falls while the figure is taken, so the boss's men stay and he goes on waiting for them.
void MakeUnbreakable() {
    for (const Ref<AIBase>& ai : BattleCtrl<BattleAICtrl>()->GetAllAiList()) {
        if (!ai.Is<BossMagma>()) ai->hp = ai->MaxHp = crowd::kUnbreakable;
    }
}

void CheckCall() {
    const Ref<BossMagma> magma = BattleCtrl<BattleAICtrl>()
                                     ->GetAllAiList()
                                     .Find([](const Ref<AIBase>& ai) { return ai.Is<BossMagma>(); })
                                     .As<BossMagma>();
    if (!magma || !magma->GetAIState().Is<SummonMonsterState>() || magma->curSummons.Count() != 2)
        throw Error("the magma boss is not calling his men");
}

}  // namespace

/// `frame_ms_boss` is the magma boss's fight with his men called, and the ratio is to the crowd of 30.
FIGURE(frame_ms_boss, frame_ms_boss_over_30) {
    return crowd::BossAgainstCrowd({MusterBoss, MakeUnbreakable, CheckCall});
}

}  // namespace bench
