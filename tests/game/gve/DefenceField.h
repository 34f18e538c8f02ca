#pragma once

// A defence battle entered as a developer enters it, frozen, with a place near the crystal where tests put still,
// tough monsters.

#include "game/ai/actor/AIInfo.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVESteps.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/data/profile/Player.h"
#include "game/devtools/DeveloperActions.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/player/Role.h"
#include "support/Game.h"

namespace game::testing_defence {

using support::RunUntil;

inline constexpr int kBronzeLevel = 700001;
inline constexpr float kTough = 100000;

class DefenceField : public support::GameTest {
protected:
    void SetUp() override {
        options.developer = true;
        Launch();
        BeforeEntry();
        ASSERT_TRUE(DeveloperActions::EnterLevel(kBronzeLevel, std::to_string(kBronzeLevel), true, false));
        ASSERT_TRUE(RunUntil(
            [] { return game::Battle<BattleGVEController>() && game::Battle<BattleGVEController>()->haveStartTask; },
            30));
        Player::player->LoadRole(BattleController::Instance().roleTransform.Lock());
        ASSERT_TRUE(
            RunUntil([] { return static_cast<bool>(game::Battle<BattleGVEController>()->currentNodeInfo); }, 60));
        // Nothing but the skills hurts what the tests put down.
        Units()->FreezeAllAI();
    }

    /// What the player takes into the defence: a weapon, a suit, magicka.
    virtual void BeforeEntry() {}

public:
    static Ref<BattleGVEAIController> Units() { return BattleCtrl<BattleGVEAIController>(); }
    static Ref<Role> Me() { return Role::Current(); }
    static Vec3 Centre() { return Units()->gveTarget->view()->Position() + Vec3(0, 0, 12); }

    /// A still, tough monster at `offset` from the test's centre.
    static Ref<GVEAIBase> Monster(Vec3 offset) {
        const auto info = New<GVEEditorAIInfo>();
        info->type = AISubType::Zombie_01;
        info->modelID = AIModelID::Zombie_01;
        info->id = 15;
        info->actionID = 1;
        const Ref<GVEAIBase> monster = Units()->CreateAI(info);
        EXPECT_TRUE(RunUntil([&] { return monster && monster->aiView; }, 5));
        monster->Freeze(true);
        monster->hp = monster->battleRoleInfo->GetMaxHp() + kTough;
        monster->view()->SetPosition(Centre() + offset);
        return monster;
    }
};

}  // namespace game::testing_defence
