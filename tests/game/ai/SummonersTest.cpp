/*
 * Checks a boss with three heads, each worth a full set of hit points, and a spirit caller whose
 * end depends on whether he was summoned. The fixture logs the hit points told with each boss hurt
 * event and counts recover events, so a test can follow both the fatal overshoot and the refill.
 * The last test builds its boss by hand beside an armed player and lets the boss's final stage
 * kill him.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BossAXiuLuo.h"
#include "game/ai/bosses/YaoLingRen.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/level/props/Tips.h"
#include "game/player/Role.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

struct Dart : Object, IArrow {};

constexpr char kXiuLuo[] = R"("ID": 176, "type": "BossAXiuLuo", "model": "AXiuLuo", "killTime": 3,
                              "attackPoint": ["0_0_10"])";

class Summoners : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_BossHurt.Register({ear, [this](auto&&, auto&&, auto&&, float hp) { reported.Add(hp); }});
        Events::Event_AiRecover.Register({ear, [this] { ++recovered; }});
    }

    static void Strike(const Ref<AIBase>& boss, int times, bool twice = false) {
        for (int i = 0; i < times; ++i) {
            const Ref<Dart> arrow = New<Dart>();
            arrow->isDouble = twice;
            // Hits alternate between thigh and head, so equal damage from them shows that the part
            // makes no difference.
            boss->Hurt(nullptr, PartOf(boss, i % 2 ? "Head" : "ThighL"), arrow, {});
        }
    }

    Ref<Object> ear = New<Object>();
    List<float> reported;
    int recovered = 0;
};

TEST_F(Summoners, TheThreeHeadsFallOneAfterAnotherEachWithAllHisPoints) {
    const Ref<BossAXiuLuo> boss = Spawn(kXiuLuo).As<BossAXiuLuo>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->headNub, 3u);
    EXPECT_EQ(boss->maxHp, 5);
    const Ref<Entity> head1 = boss->view()->FindDescendant("BOSS_AXiuLuo_Tou01");
    const Ref<Entity> head2 = boss->view()->FindDescendant("BOSS_AXiuLuo_Tou02");
    EXPECT_FALSE(boss->PreChangeHp(HitMaterial::Head, nullptr));

    Strike(boss, 4);
    EXPECT_EQ(boss->currentHp, 1) << "the part struck does not matter";
    // The double arrow takes 2 from the last point, which gives the reported -1. The next head
    // still starts at 5, so the overshoot is not carried over.
    Strike(boss, 1, true);
    EXPECT_EQ(reported.Last(), -1) << "the emptying hit is told as it left him";
    EXPECT_EQ(boss->headNub, 2u);
    EXPECT_EQ(boss->hp, 5);
    EXPECT_FALSE(head1->IsActiveSelf());
    EXPECT_TRUE(head2->Get<BrokenTipObject>()->IsEnabled());
    // The recover event may come after the hit itself, hence the wait of up to a second.
    ASSERT_TRUE(RunUntil([&] { return recovered == 1; }, 1)) << "the bar is told the new head's points";

    RunSeconds(3);
    Strike(boss, 5);
    EXPECT_EQ(boss->headNub, 1u);
    ASSERT_TRUE(RunUntil([&] { return recovered == 2; }, 1));
    // On the last head four hits leave one point, and the fifth kills instead of refilling.
    Strike(boss, 4);
    EXPECT_FALSE(boss->isDead);
    Strike(boss, 1);
    EXPECT_TRUE(boss->isDead);
}

TEST_F(Summoners, ACalledSpiritCallerDissolvesAndGoesOneWhoWasNotStays) {
    const Ref<AIBase> called = Spawn(R"("ID": 177, "type": "YaoLingRen", "model": "YaoLingRen", "isBeSummoner": true)");
    const Ref<AIBase> placed =
        Spawn(R"("ID": 177, "type": "YaoLingRen", "model": "YaoLingRen", "createPoint": "3_0_18")");
    EXPECT_TRUE(called->view()->FindDescendant("YB_DieSmoke")->IsActiveSelf()) << "he comes in smoke";
    EXPECT_FALSE(placed->view()->FindDescendant("YB_DieSmoke")->IsActiveSelf());
    // The bodies are held separately so that they can be checked after death; a reference to a
    // removed body reads false.
    const Ref<Entity> calledBody = called->view();
    const Ref<Entity> placedBody = placed->view();
    called->Hurt(10, PartOf(called, "Chest"));
    placed->Hurt(10, PartOf(placed, "Chest"));
    ASSERT_TRUE(called->isDead && placed->isDead);
    EXPECT_TRUE(calledBody->FindDescendant("YB_DieXiaoSan")->IsActiveSelf());
    RunSeconds(5.4f);
    EXPECT_FALSE(calledBody) << "gone after his dissolving";
    EXPECT_TRUE(placedBody);
}

class SummonersAgainstThePlayer : public support::ArcherTest {};

TEST_F(SummonersAgainstThePlayer, TheThirdHeadFliesAtThePlayerAndKillsHim) {
    Arm(kBow);
    // The shared fragment gets its braces and a start point here to become a whole record.
    const auto row = FromJson<Ref<AIItem>>(Json::Parse(std::string("{") + kXiuLuo + R"(, "createPoint": "0_0_16"})"));
    row->UID = 1;
    const Ref<AIBase> boss = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
    enemies.Add(boss);
    boss->LoadView();
    // The hits must wait until the boss has his controllers, which are not ready as soon as the
    // view is loaded.
    ASSERT_TRUE(RunUntil([&] { return boss->HasCtrls(); }, 1));
    // Ten hits at 5 points a head remove two heads and leave the third untouched.
    for (int i = 0; i < 10; ++i) boss->Hurt(nullptr, {}, New<Dart>(), {});
    ASSERT_EQ(boss.As<BossAXiuLuo>()->headNub, 1u);
    bool died = false;
    const Ref<Object> ear = New<Object>();
    // The flag is set for a death caused by this boss, so another killer would not satisfy the
    // test.
    Events::Event_PlayerDie.Register({ear, [&](const Ref<AIBase>& killer) { died = killer == boss; }});
    // The kill has to fall between 6 and 11 seconds from here: the player still lives after the
    // first wait and must die within the second.
    RunSeconds(6);
    EXPECT_FALSE(role->isDead) << "he is still on his way, or striking";
    EXPECT_TRUE(RunUntil([&] { return died; }, 5));
    EXPECT_TRUE(role->isDead);
    EXPECT_LT(Distance(boss->view()->Position(), Vec3(0, 0, 10)), 0.1f) << "he flew to his attack point";
}

}  // namespace
}  // namespace game
