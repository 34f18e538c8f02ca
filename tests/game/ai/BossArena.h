#pragma once

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/player/arrows/ArrowBase.h"
#include "support/Battle.h"

namespace game {

/// The booted game in a battle against one boss of the proving mission, played as the first node of the first
/// mission.
class BossArena : public support::BattleTest {
protected:
    static constexpr int kProving = 100185;
    static constexpr int kCarrier = 100101;
    enum Node {
        kMech,
        kMechPair,
        kWarMachine,
        kPirate,
        kGangster,
        kVampire,
        kMonsters,
        kGhosts,
        kBoss02,
        kWarden,
        kGunman,
        kBishop
    };

    void EnterNode(Node node) {
        const Ref<LevelInfo> proving = ChapterController::GetLevelData(kProving);
        const Ref<LevelInfo> level = ChapterController::GetLevelData(kCarrier);
        const Ref<layout::NodeInfo> played = proving->nodeInfos[node];
        played->nodeType = NodeType::End;
        level->sceneName = proving->sceneName;
        level->nodeInfos = {played};
        ASSERT_NO_FATAL_FAILURE(Enter(kCarrier));
        ASSERT_NO_FATAL_FAILURE(StartFight());
    }

    template <class T = AIBase>
    static Ref<T> WithUID(int uid) {
        const Ref<AIBase> found =
            BattleCtrl<BattleAICtrl>()->GetAiByUID([uid](const Ref<AIBase>& ai) { return ai->AiInfo->UID == uid; });
        return found.template As<T>();
    }

    static Ref<HumanParticalBase> PartOf(const Ref<AIBase>& actor, std::string_view bone) {
        return actor->view()->FindDescendant(bone)->Get<HumanParticalBase>();
    }

    /// An arrow in that part, with no one behind it and nothing to take back.
    static void Strike(const Ref<AIBase>& actor, std::string_view bone) {
        struct Stray : Object, IArrow {};
        actor->Hurt(nullptr, PartOf(actor, bone), New<Stray>(), {});
    }

    /// Runs until the boss has killed the player who does nothing, or `seconds` have passed.
    bool KilledBy(const Ref<AIBase>& boss, float seconds) {
        bool died = false;
        const Ref<Object> ear = New<Object>();
        Events::Event_PlayerDie.Register({ear, [&](const Ref<AIBase>& killer) { died = died || killer == boss; }});
        return support::RunUntil([&] { return died || role->isDead; }, seconds);
    }
};

}  // namespace game
