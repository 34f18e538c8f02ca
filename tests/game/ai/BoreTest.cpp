/*
 * Plays the Bore boss through a whole fight and checks that arrows cost him points while his guard
 * is down and nothing while it is up. The Summoner fixture prepares the two records he may call
 * and listens to events, so blocked hits, weak moments and deaths pile up in its members as the
 * test strikes and waits. The first test is one chain of copies, shield, weak moment, flames,
 * second weak moment and death, so a stage starts from what the last one left. The second builds
 * him from the same record in the booted game and waits for the player to die.
 */
#include "engine/physics/Collider.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/bosses/Bore.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

struct Shot : Object, IArrow {};

constexpr char kBore[] = R"("ID": 200, "type": "Bore", "model": "Bore", "defaultBT": "Valdu2_Bore",
                            "isSummoner": true, "beSummonerUIDs": [11, 12], "patrolPoint": ["-2_1_12", "2_1_12"],
                            "grenade": "BanRuoThrow", "throwTargetPoint": "0_1_0", "createPoint": "0_0_14")";
constexpr char kCopy[] = R"("ID": 201, "type": "BoreAvatar", "model": "BoreAvatar", "isBeSummoner": true)";

class Summoner : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        // The handlers write to members through this, and ear, the object registered with them, is
        // a member too, so both last as long as the fixture.
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { tips.Add(key); }});
        Events::Event_AIWeak.Register({ear, [this](const Ref<AIBase>&) { ++weak; }});
        Events::Event_AiDead.Register({ear, [this](const Ref<AIBase>& who, auto&&, auto&&) { dead.Add(who); }});
        // kBore and kCopy hold JSON fields without braces, so one more field can be joined on. 11
        // and 12 are the beSummonerUIDs of kBore.
        Summons(11, kCopy + std::string(R"(, "createPoint": "-3_0_14")"));
        Summons(12, kCopy + std::string(R"(, "createPoint": "3_0_14")"));
    }

    /// Those he has called.
    static List<Ref<AIBase>> Copies() {
        return Battlefield::Actors([](const Ref<AIBase>& each) { return each->IsKind(AISubType::BoreAvatar); });
    }

    /// His ghost flames that still burn.
    static List<Ref<BoreGhostFlameItem>> Flames() {
        return Scene::FindComponents<BoreGhostFlameItem>().Where(
            [](const Ref<BoreGhostFlameItem>& each) { return !each->IsRemoved(); });
    }

    /// A player's arrow through the flame's trigger.
    void Shoot(const Ref<BoreGhostFlameItem>& flame) {
        // The body needs an ArrowBase beside the collider handed to the trigger. It is kept in
        // arrows so that TearDown can destroy it.
        const Ref<Entity> body = Entity::Create("Arrow");
        arrows.Add(body);
        body->AddComponent<ArrowBase>();
        flame.As<ITriggerListener>()->OnTriggerEnter(body->AddComponent<SphereCollider>());
    }
    void TearDown() override {
        for (const Ref<Entity>& each : arrows) each->DestroyNow();
        EnemyStage::TearDown();
    }

    List<Ref<Entity>> arrows;

    static void Strike(const Ref<AIBase>& boss, int times = 1) {
        // Starts at the chest and alternates: times = 3 strikes Chest, Head, Chest.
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

    ASSERT_TRUE(RunUntil([&] { return Copies().Count() == 2; }, 6)) << "he calls both copies";
    ASSERT_TRUE(RunUntil([&] { return bore->effect.Lock() != nullptr; }, 6)) << "then raises his shield";
    EXPECT_EQ(bore->maxAvatarCount, 2);
    // Both copies are held before the first is struck, so the second strike does not depend on how
    // a death changes the list.
    const List<Ref<AIBase>> copies = Copies();
    const Ref<AIBase> first = copies[0], second = copies[1];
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
    // Both hits land now: 5 - 2 = 3.
    EXPECT_EQ(bore->hp, 3);
    EXPECT_TRUE(bore->isSwitchState) << "at three fifths of his life";

    ASSERT_TRUE(RunUntil([&] { return Guarded(bore); }, 12)) << "the flames raise his guard again";
    EXPECT_FALSE(bore->ignoreHitAnim());
    ASSERT_TRUE(RunUntil([&] { return Flames().Count() == 2; }, 3)) << "one over each patrol point";
    RunSeconds(2);
    Shoot(Flames()[0]);
    EXPECT_FALSE(bore->isMelee);
    RunSeconds(1);
    EXPECT_EQ(Flames().Count(), 1) << "a broken flame goes";
    // Index 0 is now the other flame, since Flames() leaves out removed ones. Without the second
    // of running above, the broken flame might still be in the list.
    Shoot(Flames()[0]);
    EXPECT_TRUE(bore->isMelee) << "both flames broke in time";
    EXPECT_EQ(weak, 2);
    ASSERT_TRUE(RunUntil([&] { return !Guarded(bore); }, 2));
    // Three points are left, so three hits bring him to 0.
    Strike(bore, 3);
    EXPECT_TRUE(bore->isDead);
    EXPECT_EQ(bore->dieAnimName, "Boruo_die");
    EXPECT_TRUE(dead.IsEmpty()) << "his death is told late";
    // 0.7 * 1.6 + 2.8 = 3.92 seconds pass without Event_AiDead, and 0.4 more make 4.32, so the
    // event has to fall between the two.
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
    // Set after ChangeData, so that it replaces the record's "0_1_0" and the throw is aimed one
    // unit above the player's own position.
    info->throwTargetPoint = role->view()->Position() + Vec3(0, 1, 0);
    const Ref<Bore> bore = info->CreatAI(nullptr).As<Bore>();
    enemies.Add(bore);
    // Set before LoadView, so he begins with the flag that the first test sees him gain at 3 of 5
    // points.
    bore->isSwitchState = true;
    bore->LoadView();
    ASSERT_TRUE(RunUntil([&] { return bore->HasCtrls(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 30));
}

}  // namespace
}  // namespace game
