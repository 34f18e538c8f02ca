#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/bosses/Bore.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

struct Shot : Object, IArrow {};

// He is no summoner here, for there is no battle to call from: the test puts his two copies out itself.
constexpr char kBore[] = R"("ID": 200, "type": "Bore", "model": "Bore", "defaultBT": "Valdu2_Bore",
                            "beSummonerUIDs": [11, 12], "patrolPoint": ["-2_1_12", "2_1_12"],
                            "grenade": "BanRuoThrow", "throwTargetPoint": "0_1_0", "createPoint": "0_0_14")";
constexpr char kCopy[] = R"("ID": 201, "type": "BoreAvatar", "model": "BoreAvatar")";

class Summoner : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { tips.Add(key); }});
        Events::Event_AIWeak.Register({ear, [this](const Ref<AIBase>&) { ++weak; }});
        Events::Event_AiDead.Register({ear, [this](const Ref<AIBase>& who, auto&&, auto&&) { dead.Add(who); }});
    }

    static void Strike(const Ref<AIBase>& boss, int times = 1) {
        for (int i = 0; i < times; ++i) boss->Hurt(nullptr, PartOf(boss, i % 2 ? "Head" : "Chest"), New<Shot>(), {});
    }
    static bool Guarded(const Ref<AIBase>& boss) { return boss->AiCtrl->FightingCtrl->IsDefined; }

    Ref<Object> ear = New<Object>();
    List<std::string> tips;
    List<Ref<AIBase>> dead;
    int weak = 0;
};

TEST_F(Summoner, HisCopiesFallForHisShieldThenHisFlamesForHisGuardAndThenArrowsKillHim) {
    const Ref<Bore> bore = Spawn(kBore).As<Bore>();
    ASSERT_TRUE(bore);
    EXPECT_EQ(bore->hp, 5);
    EXPECT_TRUE(Guarded(bore));
    Strike(bore);
    EXPECT_EQ(tips, (List<std::string>{"killway10"}));
    EXPECT_EQ(bore->hp, 5);

    ASSERT_TRUE(RunUntil([&] { return bore->effect.Lock() != nullptr; }, 6)) << "he raises his shield";
    EXPECT_EQ(bore->maxAvatarCount, 2);
    const Ref<AIBase> first = Spawn(kCopy), second = Spawn(kCopy);
    Strike(first);
    EXPECT_TRUE(first->isDead);
    EXPECT_EQ(weak, 0) << "one copy left";
    EXPECT_TRUE(dead.IsEmpty()) << "a copy's death is no kill";
    Strike(second);
    EXPECT_EQ(weak, 1);
    EXPECT_EQ(bore->curkillCount, 0) << "the next shield needs both copies again";

    ASSERT_TRUE(RunUntil([&] { return !Guarded(bore); }, 2)) << "his weak moment lowers his guard";
    EXPECT_TRUE(bore->ignoreHitAnim());
    Strike(bore, 2);
    EXPECT_EQ(bore->hp, 3);
    EXPECT_TRUE(bore->isSwitchState) << "at three fifths of his life";

    ASSERT_TRUE(RunUntil([&] { return Guarded(bore); }, 12)) << "the flames raise his guard again";
    EXPECT_FALSE(bore->ignoreHitAnim());
    RunSeconds(2);
    Events::Event_OnBoreGhostFlameBreak.Dispatch();
    EXPECT_FALSE(bore->isMelee);
    Events::Event_OnBoreGhostFlameBreak.Dispatch();
    EXPECT_TRUE(bore->isMelee) << "both flames broke in time";
    EXPECT_EQ(weak, 2);
    ASSERT_TRUE(RunUntil([&] { return !Guarded(bore); }, 2));
    Strike(bore, 3);
    EXPECT_TRUE(bore->isDead);
    EXPECT_EQ(bore->dieAnimName, "Boruo_die");
    EXPECT_TRUE(dead.IsEmpty()) << "his death is told late";
    RunSeconds(0.7f * 1.6f + 2.8f);
    EXPECT_TRUE(dead.IsEmpty());
    RunSeconds(0.4f);
    EXPECT_EQ(dead, (List<Ref<AIBase>>{bore}));
}

class SummonerAgainstThePlayer : public support::ArcherTest {};

TEST_F(SummonerAgainstThePlayer, HisChargedSlashKillsAPlayerWhoDoesNothing) {
    Arm(kBow);
    const auto row = FromJson<Ref<AIItem>>(Json::Parse(std::string("{") + kBore + "}"));
    row->UID = 1;
    const Ref<AIInfo> info = New<AIInfo>()->ChangeData(row);
    info->throwTargetPoint = role->view()->Position() + Vec3(0, 1, 0);
    const Ref<Bore> bore = info->CreatAI(nullptr).As<Bore>();
    enemies.Add(bore);
    bore->isSwitchState = true;
    bore->LoadView();
    ASSERT_TRUE(RunUntil([&] { return bore->HasCtrls(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 30));
}

}  // namespace
}  // namespace game
