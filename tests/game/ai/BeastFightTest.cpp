#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Animals.h"
#include "game/ai/actor/kinds/Hoverers.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// Animals and monsters in place of the harbour's sentries, against a player who only does what each test says.
class BeastFights : public BattleTest {
protected:
    static constexpr int kMission = 100101;

    /// Rows of `AIItem`s in JSON, without braces, in place of the node's own.
    static void Only(const List<std::string>& rows) {
        List<Ref<AIItem>>& items = ChapterController::GetLevelData(kMission)->nodeInfos.First()->aiInfo->aiItems;
        items.Clear();
        int uid = 0;
        for (const std::string& fields : rows) {
            const auto row = FromJson<Ref<AIItem>>(Json::Parse("{" + fields + R"(, "killQueue": 1})"));
            row->UID = ++uid;
            items.Add(row);
        }
    }

    void Begin() {
        ChapterController::GetLevelData(kMission)->nodeInfos.First()->playerInfo->storyID = 0;
        Enter(kMission);
        StartFight();
    }

    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
    static const std::string& Playing(const Ref<AIBase>& actor) {
        return actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName;
    }
    float FromPlayer(const Ref<AIBase>& actor) const {
        return Distance(actor->view()->Position(), role->view()->Position());
    }

    void LooseAt(Vec3 point) {
        ASSERT_TRUE(AwaitReady());
        Hold(weapon->info->GetDrawFullTime() + 0.1f);
        AimAt(point);
        weapon->FireUp();
    }
};

TEST_F(BeastFights, ADogThatHearsAnArrowLandChargesBitesAndFallsToAShot) {
    Only({R"("ID": 40, "type": "Dog", "model": "Dog", "createPoint": "-3_0_18", "createDir": "0_200_0",
            "defaultBT": "Model_Attacker_Dog_Idle_Judge", "killTime": 10, "stopDistance": 4,
            "moveToMeleeAttackAnim": {"animType": "Run"})"});
    Begin();
    const Ref<AIBase> dog = LivingEnemies().First();
    ASSERT_TRUE(dog.Is<Dog>());
    RunSeconds(0.5f);
    Shot("dog-idles");

    LooseAt(dog->view()->Position() + dog->view()->Right() * 2.0f);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(dog) == BehaviorName::Model_Dog_Attack; }, 3));
    const float start = FromPlayer(dog);
    ASSERT_TRUE(RunUntil([&] { return Playing(dog) == "Base.Move.Run"; }, 3));
    RunSeconds(1);
    EXPECT_LT(FromPlayer(dog), start - 3) << "it runs at the player";
    Shot("dog-runs");
    ASSERT_TRUE(RunUntil([&] { return Playing(dog) == "Base.Attack.Default"; }, 8));
    EXPECT_LT(FromPlayer(dog), 4.5f);
    RunSeconds(0.3f);
    Shot("dog-bites");

    dog->Hurt(1, dog->view()->FindDescendant("Hips")->Get<HumanParticalBase>());
    EXPECT_TRUE(dog->isDead);
    EXPECT_EQ(Playing(dog), "Base.Die.Gou_SiWang");
    RunSeconds(0.6f);
    Shot("dog-dies");
    EXPECT_FALSE(role->isDead);
}

TEST_F(BeastFights, AnEagleCirclesDivesAtThePlayersHeadAndAnArrowStopsItInTheAir) {
    Only({R"("ID": 46, "type": "AIEagle", "model": "Eagle", "createPoint": "-6_9_22", "defaultBT": "Model_Eagle",
            "killTime": -1, "patrolPoint": ["-6_9_22", "4_10_26", "6_9_34", "-8_10_32"])"});
    Begin();
    const Ref<AIEagle> eagle = LivingEnemies().First().As<AIEagle>();
    ASSERT_TRUE(eagle);
    const Vec3 start = eagle->view()->Position();
    RunSeconds(1.5f);
    EXPECT_GT(Distance(eagle->view()->Position(), start), 3) << "it circles";
    Shot("eagle-circles");

    ASSERT_TRUE(RunUntil([&] { return eagle->attackFly->attack; }, 10));
    const float far = FromPlayer(eagle);
    RunSeconds(0.4f);
    EXPECT_LT(FromPlayer(eagle), far - 3) << "it dives";
    Shot("eagle-dives");
    ShootAt(eagle);
    ASSERT_TRUE(RunUntil([&] { return eagle->isDead; }, 2));
    EXPECT_EQ(Playing(eagle), "Base.Die.eagle_die");
    const Vec3 where = eagle->view()->Position();
    RunSeconds(0.5f);
    EXPECT_LT(Distance(eagle->view()->Position(), where), 0.01f) << "the dive stops where it is";
    Shot("eagle-dies");
    RunSeconds(2);
    EXPECT_FALSE(role->isDead);
}

TEST_F(BeastFights, AnEagleLeftAloneReachesThePlayersHeadAndKillsHim) {
    Only({R"("ID": 46, "type": "AIEagle", "model": "Eagle", "createPoint": "-6_9_22", "defaultBT": "Model_Eagle",
            "killTime": -1, "patrolPoint": ["-6_9_22", "4_10_26", "6_9_34", "-8_10_32"])"});
    Begin();
    const Ref<AIEagle> eagle = LivingEnemies().First().As<AIEagle>();
    ASSERT_TRUE(RunUntil([&] { return eagle->attackFly->attack; }, 10));
    ASSERT_TRUE(RunUntil([&] { return Playing(eagle) == "Base.Attack.eagle_attack"; }, 4));
    Shot("eagle-strikes");
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 2));
}

}  // namespace
}  // namespace game
