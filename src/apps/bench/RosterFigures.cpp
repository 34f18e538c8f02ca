#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/bosses/Bore.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/AIItem.h"

namespace bench {
namespace {

using namespace game;

/// The summoner in the first mission's square with the two copies that he calls, who take the places of the two
/// soldiers mustered there: his busiest phase, with his shield up, his copies fighting and the player fighting back.
void MusterSummoner() {
    crowd::MusterBoss(
        R"({"ID": 200, "type": "Bore", "model": "Bore", "killTime": 20, "defaultBT": "Valdu2_Bore", "isBoss": true,
            "isSummoner": true, "beSummonerUIDs": [101, 102], "patrolPoint": ["-4_1.5_20", "4_1.5_20"],
            "grenade": "BanRuoThrow", "createPoint": "0_0_24", "createDir": "0_180_0"})",
        true, [](AIItem& man) {
            man.ID = 201;
            man.type = AISubType::BoreAvatar;
            man.model = AIModelID::BoreAvatar;
            man.defaultBT = "Model_Attacker_Melee_Attack";
        });
}

void CheckCopies() {
    const List<Ref<AIBase>> all = BattleCtrl<BattleAICtrl>()->GetAllAiList();
    const int copies = all.Where([](const Ref<AIBase>& ai) { return ai.Is<BoreAvatar>() && ai->CanAct(); }).Count();
    if (!all.Any([](const Ref<AIBase>& ai) { return ai.Is<Bore>(); }) || copies != 2)
        throw Error(fmt::format("the summoner has {} of his two copies out", copies));
}

}  // namespace

/// `frame_ms_roster` is the summoner's fight with his copies called, and the ratio is to the crowd of 30. Nobody
/// falls while it is taken, so his copies stay and he goes on waiting for them.
FIGURE(frame_ms_roster, frame_ms_roster_over_30) {
    return crowd::BossAgainstCrowd({MusterSummoner, crowd::MakeEnemiesUnbreakable, CheckCopies});
}

}  // namespace bench
