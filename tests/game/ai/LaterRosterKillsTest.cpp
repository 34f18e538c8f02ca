/*
 * Sets the later bosses against a real player in the booted game: most are left alone until they
 * kill him, and a few are struck by arrows to check their special phases. `Meet` turns a row of
 * layout fields into a live boss aimed at the player, and `Strike` hits one of his parts with a
 * freshly made arrow. Block reports gather in `tips`, and the arrow entities in `bodies`, which is
 * emptied of live entities after each test. Phases run on simulated time, so the tests poll for a
 * state before they strike.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/bosses/BanRuo.h"
#include "game/ai/bosses/Boss_Revival_2.h"
#include "game/ai/bosses/MercLeader.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/level/scene/NodeObjects.h"
#include "game/player/Role.h"
#include "support/Archer.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

/// An arrow with a body, so that hiding it shows.
class BodyArrow : public Component, public IArrow {};

/// The booted game, with the player on the quay and a boss of the later roster before him.
class LaterRosterAgainstThePlayer : public support::ArcherTest {
protected:
    // The bow is armed after the base has booted the game, since it belongs to the player created
    // there.
    void SetUp() override {
        ArcherTest::SetUp();
        Arm(kBow);
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { tips.Add(key); }});
    }

    /// `fields` of the layout's row, without braces; the boss is aimed at the player, as a battle's kill queue does.
    Ref<AIBase> Meet(const std::string& fields) {
        const auto row = FromJson<Ref<AIItem>>(Json::Parse("{" + fields + "}"));
        // The new boss is not in `enemies` yet, so the first gets 1, the second 2, and so on. This
        // keeps the numbers distinct when one test meets many bosses.
        row->UID = enemies.Count() + 1;
        const Ref<AIBase> boss = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(boss);
        boss->LoadView();
        RunUntil([&] { return boss->HasCtrls(); }, 1);
        // The controls exist only after the wait above, so the target is set here. It comes before
        // the behaviour is switched on, which then starts with a target. The switch is skipped
        // when the info names no behaviour.
        boss->AiCtrl->FightingCtrl->SetTarget(role);
        if (boss->AiInfo->behaviorID != BehaviorName::None) boss->AiCtrl->BehavCtrl->SwitchBT(boss->AiInfo->behaviorID);
        return boss;
    }

    // Hits a part with an arrow that has an entity of its own. With `aimed` set, `PreChangeHp` is
    // asked about the part's material just before the hit, as for an arrow foreseen to strike;
    // BanRuo's charge answers differently to the two kinds.
    void Strike(const Ref<AIBase>& boss, std::string_view bone, bool aimed = false) {
        const Ref<HumanParticalBase> part = boss->view()->FindDescendant(bone)->Get<HumanParticalBase>();
        if (aimed) boss->PreChangeHp(part->hitMaterial, nullptr);
        const Ref<Entity> body = Entity::Create("Arrow");
        bodies.Add(body);
        boss->Hurt(nullptr, part, body->AddComponent<BodyArrow>(), {});
    }

    // The arrows are destroyed at once and before the base tears the game down, so none outlives
    // its scene.
    void TearDown() override {
        for (const Ref<Entity>& each : bodies) each->DestroyNow();
        ArcherTest::TearDown();
    }

    Ref<Object> ear = New<Object>();
    List<std::string> tips;
    List<Ref<Entity>> bodies;
};

/// Each kind, left alone, kills the player in its own way: by its guns or arms, its bombs, blade, fists or rock.
TEST_F(LaterRosterAgainstThePlayer, EachKindKillsAPlayerWhoDoesNothing) {
    struct Case {
        const char* row;
        float seconds;
    };
    // Positions are written as x_y_z text, the form the layout uses. Throwers aim 1.2 above the
    // player's feet, and fighters at close quarters start 2.5 in front of him, so that they need
    // not cross the quay.
    const Vec3 feet = role->entity->Position();
    const std::string target = fmt::format(R"("throwTargetPoint": "{}_{}_{}")", feet.x, feet.y + 1.2f, feet.z);
    const std::string melee = fmt::format(R"("createPoint": "{}_{}_{}")", feet.x, feet.y, feet.z + 2.5f);
    const std::string far = R"("createPoint": "0_0_14", "killTime": 3)";
    // Each pair is a row and its time limit in seconds, kept as text and converted in the loop.
    // The first part of a row must end in a comma, because one of the shared endings is appended
    // to it.
    const std::string cases[][2] = {
        {R"("ID": 220, "type": "Titan", "model": "Titan", "defaultBT": "Valdu2_Titan", )" + far, "20"},
        {R"("ID": 221, "type": "Mechanic", "model": "Mechanic", "defaultBT": "Valdu2_Mechanic", )" + far, "20"},
        {R"("ID": 223, "type": "ExoskeletonGuard", "model": "ExoskeletonGuard", "defaultBT": "Valdu2_ExoskeletonGuard", )" +
             far,
         "20"},
        {R"("ID": 224, "type": "ExoskeletonSoldier", "model": "ExoskeletonSoldier", "defaultBT": "Model_Attacker_IdleAttack", )" +
             far,
         "20"},
        {R"("ID": 226, "type": "CrazyScientist", "model": "CrazyScientist", "defaultBT": "Model_Attacker_IdleAttack", )" +
             far,
         "20"},
        {R"("ID": 227, "type": "Agent", "model": "Agent", "defaultBT": "Valdu2_Agent", )" + far, "20"},
        {R"("ID": 232, "type": "Maunder", "model": "Maunder", "defaultBT": "Valdu2_Maunder", )" + far, "20"},
        {R"("ID": 5, "type": "Captain", "model": "Captain", "defaultBT": "Valdu2_Captain", )" + far, "20"},
        {R"("ID": 237, "type": "HuaLaiShi", "model": "HuaLaiShi", "defaultBT": "Model_Attacker_IdleAttack", )" + far,
         "20"},
        {R"("ID": 238, "type": "JiaTeLinValdu", "model": "JiaTeLinValdu", "defaultBT": "Model_Attacker_IdleAttack", )" +
             far,
         "20"},
        {R"("ID": 239, "type": "SuoLuoMen", "model": "SuoLuoMen", "defaultBT": "Model_Attacker_IdleAttack", )" + far,
         "20"},
        {R"("ID": 228, "type": "AiSangDuo", "model": "Aisangduo", "defaultBT": "Valdu2_AiSangDuo", "grenade": "AiSangDuoThrow", "attackAnim": {"animType": "AiSangDuo_attack"}, "createPoint": "0_0_12", )" +
             target,
         "20"},
        {R"("ID": 229, "type": "BanRuo", "model": "BanRuo", "defaultBT": "Valdu2_BanRuo", "grenade": "BanRuoThrow", "attackPoint": ["0_0_12", "0_0_6"], "createPoint": "0_0_12", )" +
             target,
         "20"},
        {R"("ID": 231, "type": "Boss_Revival_2", "model": "Boss_Revival_2", "defaultBT": "Valdu2_Boss_Revival_2", "grenade": "Boss_Revival_2Throw", "attackAnim": {"animType": "BossRevival2_attack"}, "createPoint": "0_0_12", )" +
             target,
         "20"},
        {R"("ID": 230, "type": "Boss_Revival_1", "model": "Boss_Revival_1", "defaultBT": "Valdu2_Boss_Revival_1", "killTime": 1, )" +
             melee,
         "20"},
        {R"("ID": 225, "type": "BigGuy", "model": "BigGuy", "defaultBT": "Model_Special_Melee_Attack", "killTime": 1, )" +
             melee,
         "20"},
        {R"("ID": 233, "type": "ShaShengWan", "model": "shashengwan_01", "defaultBT": "Valdu2_ShaShengWan", "killTime": 1, )" +
             melee,
         "20"},
    };
    for (const auto& [row, seconds] : cases) {
        // The player is brought back to life before each boss. Without this, his death by the
        // previous one would satisfy the wait at once and the new boss would pass untested.
        role->InitBirthProperty();
        role->SetDead(false);
        const Ref<AIBase> boss = Meet(row);
        EXPECT_TRUE(RunUntil([&] { return role->isDead; }, std::stof(seconds))) << row;
        // The boss is removed and a moment allowed to pass, so he is not still fighting when the
        // next one arrives.
        boss->Destroy();
        RunSeconds(0.2f);
    }
}

/// The scout keeps watch until she is alerted, and then shoots.
TEST_F(LaterRosterAgainstThePlayer, TheScoutKillsOnceSomethingAlertsHer) {
    Meet(R"("ID": 235, "type": "Lin", "model": "Lin", "defaultBT": "Valdu2_Lin_InSituMonitoring", "killTime": 3,
            "createPoint": "0_0_14")");
    EXPECT_FALSE(RunUntil([&] { return role->isDead; }, 6)) << "a player who does nothing does not alert her";
    // The alert is raised by its event name alone. It comes after six quiet seconds, so the death
    // that follows can be put down to it.
    Event<>{"E4"}.Dispatch();
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 15));
}

/// The bunker takes his blasts while the player stays in cover; once it breaks, the next blast kills.
TEST_F(LaterRosterAgainstThePlayer, TheMercenaryBreaksTheBunkerOfAPlayerWhoStaysInCoverAndThenKillsHim) {
    const Ref<Entity> bunker = Entity::Create("Bunker");
    // The bunker component needs an effect point, which is looked up as the first child, so the
    // child has to be attached before the component is filled in.
    Entity::Create("effectPoint")->SetParent(bunker);
    bunker->AddComponent<MercLeaderBunker>()->effectPoint = bunker->Children().First();
    int bunkerHits = 0;
    Events::Event_MercLeaderBlock.Register({ear, [&] { ++bunkerHits; }});
    const Ref<MercLeader> merc =
        Meet(
            R"("ID": 234, "type": "MercLeader", "model": "MercLeader", "defaultBT": "Valdu2_MercLeader", "createPoint": "0_0_14")")
            .As<MercLeader>();
    // The player does nothing and so stays in cover. At least three blasts must have struck the
    // bunker by the time he dies, and the bunker must count as broken.
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 20));
    EXPECT_GE(bunkerHits, 3);
    EXPECT_TRUE(merc->isBroken);
    // This entity was made by the test and is not in `bodies`, so it is removed here.
    bunker->DestroyNow();
}

/// Drawing raises the player out of cover at once; breaking the draw off lowers him, and a shot that lands after
/// that finds only the bunker. A nocked arrow before any draw keeps him where he stands.
TEST_F(LaterRosterAgainstThePlayer, TheDrawRaisesThePlayerOutOfCoverAndANockedArrowBeforeAnyDrawKeepsHisHeight) {
    const Ref<MercLeader> merc =
        Meet(R"("ID": 234, "type": "MercLeader", "model": "MercLeader", "createPoint": "0_0_14")").As<MercLeader>();
    // Heights are compared with where he stood before any buff, so the check does not depend on
    // the height of the quay.
    const float standing = role->entity->LocalPosition().y;
    role->AddBuff(BuffID::EquipArrow, 0.1f);
    RunSeconds(0.6f);
    EXPECT_NEAR(role->entity->LocalPosition().y, standing, 0.01f) << "he does not sink below where he stood";
    // Exposure and height change at different speeds: `canHurt` is already true with no time run,
    // while the rise of one unit is measured 0.4 seconds later.
    role->AddBuff(BuffID::Draw, 0.1f);
    EXPECT_TRUE(merc->canHurt) << "exposed at once";
    RunSeconds(0.4f);
    EXPECT_NEAR(role->entity->LocalPosition().y, standing + 1, 0.05f);
    // Breaking off works the same way in reverse: he is covered at once, and 0.6 seconds later he
    // is back at his first height.
    role->AddBuff(BuffID::DrawBreak, 0.1f);
    EXPECT_FALSE(merc->canHurt);
    RunSeconds(0.6f);
    EXPECT_NEAR(role->entity->LocalPosition().y, standing, 0.05f);
}

// Follows the charge through its states. `curState` belongs to the class and not to one boss, so
// it is read without the instance.
TEST_F(LaterRosterAgainstThePlayer, BanRuosChargeIsBrokenByTheThirdAimedArrowAndHisRushByTheNext) {
    const Ref<BanRuo> banRuo = Meet(R"("ID": 229, "type": "BanRuo", "model": "BanRuo", "defaultBT": "Valdu2_BanRuo",
                                       "grenade": "BanRuoThrow", "attackPoint": ["0_0_12", "0_0_7"], "createPoint": "0_0_12")")
                                   .As<BanRuo>();
    Strike(banRuo, "Chest");
    EXPECT_EQ(tips, (List<std::string>{"killway10"}));
    ASSERT_TRUE(RunUntil([&] { return BanRuo::curState == BanRuoState::T1; }, 6)) << "he charges from his first point";
    Strike(banRuo, "Chest");
    Strike(banRuo, "Chest");
    EXPECT_EQ(tips.Count(), 3) << "the first two arrows of the charge are blocked";
    // Two arrows have been blocked by now, but this third one is not aimed and leaves the charge
    // in `T1`. The next, aimed at the same part, takes hp to 2 and moves him on to `T3`.
    Strike(banRuo, "Chest");
    EXPECT_EQ(BanRuo::curState, BanRuoState::T1) << "an arrow not aimed at him does not break the charge";
    Strike(banRuo, "Chest", true);
    EXPECT_EQ(banRuo->hp, 2);
    EXPECT_EQ(BanRuo::curState, BanRuoState::T3);
    Strike(banRuo, "Chest");
    EXPECT_EQ(tips.Last(), "killway10") << "a broken charge leaves him parrying";
    ASSERT_TRUE(RunUntil([&] { return BanRuo::curState == BanRuoState::T4; }, 8)) << "he rushes from his second point";
    // He enters the rush with 2 hp, and two aimed arrows finish him before his blow can land.
    Strike(banRuo, "Chest", true);
    Strike(banRuo, "Head", true);
    EXPECT_TRUE(banRuo->isDead);
    EXPECT_FALSE(role->isDead) << "the arrow stopped his blow";
}

TEST_F(LaterRosterAgainstThePlayer, AHeadShotWhileTheSecondBrawlerHoldsHisRockDropsItOnHim) {
    int weak = 0;
    Events::Event_AIWeak.Register({ear, [&](const Ref<AIBase>&) { ++weak; }});
    const Ref<Boss_Revival_2> brawler =
        Meet(R"("ID": 231, "type": "Boss_Revival_2", "model": "Boss_Revival_2", "defaultBT": "Valdu2_Boss_Revival_2",
                "grenade": "Boss_Revival_2Throw", "attackAnim": {"animType": "BossRevival2_attack"},
                "createPoint": "0_0_12", "throwTargetPoint": "0_1_0")")
            .As<Boss_Revival_2>();
    // The rock can be shot down only while he holds it, so the cast is awaited first. The chest is
    // struck before the head to show that the part decides, not the moment.
    ASSERT_TRUE(RunUntil([&] { return brawler->isCasting; }, 5)) << "he lifts his rock over his head";
    Strike(brawler, "Chest");
    EXPECT_TRUE(brawler->isCasting) << "a body shot only hurts him";
    Strike(brawler, "Head");
    EXPECT_FALSE(brawler->isCasting);
    EXPECT_EQ(weak, 1) << "the rock falls on him, and he is weak";
    EXPECT_EQ(brawler->hp, 6);
    // The event has already been counted, but the flag may follow a little later, so it is polled
    // before the next arrows.
    ASSERT_TRUE(RunUntil([&] { return brawler->isWeak; }, 1));
    // Each of these takes two points, 6 to 4 to 2.
    Strike(brawler, "Head");
    Strike(brawler, "Head");
    EXPECT_EQ(brawler->hp, 2) << "double while weak";
    // Weakness has to end first, so that the last two arrows count at their normal value and use
    // up the remaining 2 hp.
    ASSERT_TRUE(RunUntil([&] { return !brawler->isWeak; }, 6));
    for (int i = 0; i < 2; ++i) Strike(brawler, "Chest");
    EXPECT_TRUE(brawler->isDead);
    RunSeconds(3);
    // Three seconds after his death the view must still be there, so a removal that came late
    // would be caught too.
    EXPECT_TRUE(brawler->aiView) << "outside the beach landing his body stays";
}

}  // namespace
}  // namespace game
