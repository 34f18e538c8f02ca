/*
 * Plays whole missions with chosen beasts as the opponents and follows them from idling through
 * attack to death, leaving pictures along the way. Most tests rewrite the mission's rows through
 * Only and then call Begin, which enters the mission and starts the fight, so the data must be
 * ready by then. After that a test alternates between letting time run and acting, with the bow,
 * with Hurt on a chosen part or with BeDead. The results are read from behaviour tree names, clip
 * names and distances to the player. The parameterised suite runs one script over several
 * brawlers.
 */
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Animals.h"
#include "game/ai/actor/kinds/Hoverers.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/data/enums/BuffEnums.h"
#include "game/player/arrows/ArrowBase.h"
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
        // A reference into the mission's own data, so clearing and filling it changes what Enter
        // finds. A copy would leave the sentries in place.
        List<Ref<AIItem>>& items = ChapterController::GetLevelData(kMission)->nodeInfos.First()->aiInfo->aiItems;
        items.Clear();
        int uid = 0;
        for (const std::string& fields : rows) {
            const auto row = Row(fields);
            // Numbered from 1 after parsing, so that two rows with the same ID, such as a pair of
            // dogs, still have different UIDs.
            row->UID = ++uid;
            items.Add(row);
        }
    }

    /// Later fields take the place of earlier ones of the same name.
    static Ref<AIItem> Row(const std::string& fields, const std::string& changes = "") {
        // The braces and the last field are put round the text, so "ID": 40 becomes {"ID": 40,
        // "killQueue": 1}. The comma before killQueue means that fields must not be empty, while
        // changes may be.
        Json json = Json::Parse("{" + fields + R"(, "killQueue": 1})");
        const Json overrides = Json::Parse("{" + changes + "}");
        for (const Json::Member& member : overrides.Members()) json.Set(member.key, member.value);
        return FromJson<Ref<AIItem>>(json);
    }

    /// On the lookout, unless `onFoot`: then on the quay, where whatever closes in stays in sight.
    void Begin(bool onFoot = false) {
        const auto player = ChapterController::GetLevelData(kMission)->nodeInfos.First()->playerInfo;
        // The player's data, like the rows, has to be changed before Enter.
        player->storyID = 0;
        if (onFoot) player->createPoint = Vec3(-4, 0, 8);
        Enter(kMission);
        StartFight();
    }

    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
    static const std::string& Playing(const Ref<AIBase>& actor) {
        // The full name has dotted parts, as in "Base.Attack.Default". Tests compare all of it, or
        // only the start "Base.Attack." where any attack will do.
        return actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName;
    }
    float FromPlayer(const Ref<AIBase>& actor) const {
        return Distance(actor->view()->Position(), role->view()->Position());
    }

    /// From a few steps behind the player, for what has come too close to be seen whole.
    void ShotFromBehind(const std::string& name, const Ref<AIBase>& actor) {
        // Points from the actor to the player with the height taken out, so adding four units of
        // it lands on the player's far side. With the actor at z 20 and the player at z 8 on the
        // same x, the eye goes to z 4. The two must not share one spot, or there is no direction
        // to take.
        const Vec3 back = Horizontal(role->view()->Position() - actor->view()->Position());
        ShotFrom(name, actor, role->view()->Position() + Normalized(back) * 4.0f + kUp * 1.5f);
    }

    /// With the player's eye moved for a moment, for what the scenery hides from where he stands.
    void ShotFrom(const std::string& name, const Ref<AIBase>& actor, Vec3 eye) {
        const Ref<Entity> body = role->view();
        // Kept so that the player can be put back after the picture; distances and the beasts'
        // approach depend on where he stands. Only the place is restored, not the aim, so a test
        // that shoots afterwards must aim again.
        const Vec3 stand = body->Position();
        body->SetPosition(eye);
        AimAt(actor->view()->Position() + kUp * 0.6f);
        Shot(name);
        body->SetPosition(stand);
    }

    void LooseAt(Vec3 point) {
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on without an arrow and fails at its next wait as well.
        ASSERT_TRUE(AwaitReady());
        // A tenth of a second over the full draw time, so that the bow is fully drawn at release.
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

    // Two units to the dog's side, so the arrow is meant to miss and its landing alone has to
    // change the tree.
    LooseAt(dog->view()->Position() + dog->view()->Right() * 2.0f);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(dog) == BehaviorName::Model_Dog_Attack; }, 3));
    // Measured once the attack tree is in charge, so the three units asked for below are ground
    // gained by the charge and not by idling.
    const float start = FromPlayer(dog);
    ASSERT_TRUE(RunUntil([&] { return Playing(dog) == "Base.Move.Run"; }, 3));
    RunSeconds(1);
    EXPECT_LT(FromPlayer(dog), start - 3) << "it runs at the player";
    Shot("dog-runs");
    ASSERT_TRUE(RunUntil([&] { return Playing(dog) == "Base.Attack.Default"; }, 8));
    // Half a unit of slack over the row's stopDistance of 4.
    EXPECT_LT(FromPlayer(dog), 4.5f);
    RunSeconds(0.3f);
    ShotFromBehind("dog-bites", dog);

    dog->Hurt(1, dog->view()->FindDescendant("Hips")->Get<HumanParticalBase>());
    EXPECT_TRUE(dog->isDead);
    EXPECT_EQ(Playing(dog), "Base.Die.Gou_SiWang");
    RunSeconds(0.6f);
    ShotFromBehind("dog-dies", dog);
    // The dog was struck dead about 0.3 s after its bite began, and some 0.6 s later the player
    // must still be alive.
    EXPECT_FALSE(role->isDead);
}

TEST_F(BeastFights, TheFirstDogToRunAtAPlayerWhomHisFalconGuardsIsMarkedOnceAndOnlyWhileItLives) {
    // Shared by both rows, which differ only in createPoint. The dogs even have the same ID, so
    // only the UID from Only tells the rows apart.
    const std::string dog = R"("ID": 40, "type": "Dog", "model": "Dog", "createDir": "0_200_0", "killTime": 20,
                                "defaultBT": "Model_Attacker_Dog_Idle_Judge", "stopDistance": 4)";
    Only({dog + R"(, "createPoint": "-3_0_24")", dog + R"(, "createPoint": "3_0_26")"});
    Begin();
    ASSERT_TRUE(role->AddBuff(BuffID::FalconProtection, 100));
    int marks = 0;
    Events::Event_FalconProtection.Register({role, [&] { ++marks; }});
    const List<Ref<AIBase>> dogs = LivingEnemies();
    // A scratch alarms both dogs without killing either, so two of them charge and compete for the
    // one mark.
    for (const Ref<AIBase>& each : dogs) each->Hurt(0.01f);
    ASSERT_TRUE(RunUntil([&] { return marks > 0; }, 3));
    // The second dog gets a further second in which a wrong second mark would show in the count.
    RunSeconds(1);
    EXPECT_EQ(marks, 1);
    // FirstAttackAI is a weak reference, so it has to be locked before use, and the lock is empty
    // if no dog is marked.
    const Ref<AIBase> marked = BattleCtrl<BattleAICtrl>()->FirstAttackAI.Lock();
    ASSERT_TRUE(marked);
    marked->BeDead();
    ASSERT_TRUE(RunUntil([&] { return marks == 2; }, 2)) << "the other dog, still running, is marked next";
    EXPECT_FALSE(BattleCtrl<BattleAICtrl>()->FirstAttackAI == Weak<AIBase>(marked));
}

TEST_F(BeastFights, AnEagleCirclesDivesAtThePlayersHeadAndAnArrowStopsItInTheAir) {
    // The patrolPoint list is the route to circle before the dive. Points are written x_y_z, so
    // the eagle starts nine units up.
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
    // Taken at the moment the dive begins. Three units nearer within 0.4 s means closing at more
    // than 7.5 units a second.
    const float far = FromPlayer(eagle);
    RunSeconds(0.4f);
    EXPECT_LT(FromPlayer(eagle), far - 3) << "it dives";
    Shot("eagle-dives");
    ShootAt(eagle);
    ASSERT_TRUE(RunUntil([&] { return eagle->isDead; }, 2));
    EXPECT_EQ(Playing(eagle), "Base.Die.eagle_die");
    // The body must stay within a hundredth of a unit of this spot for half a second, so death has
    // to end the movement as well as change the clip.
    const Vec3 where = eagle->view()->Position();
    RunSeconds(0.5f);
    EXPECT_LT(Distance(eagle->view()->Position(), where), 0.01f) << "the dive stops where it is";
    Shot("eagle-dies");
    // Long enough for a dive that went on after death to reach the player, which would show in the
    // next check.
    RunSeconds(2);
    EXPECT_FALSE(role->isDead);
}

TEST_F(BeastFights, AnEagleLeftAloneReachesThePlayersHeadAndKillsHim) {
    // The same row as in the test before; the difference is that no arrow is shot, so the dive
    // runs to its end.
    Only({R"("ID": 46, "type": "AIEagle", "model": "Eagle", "createPoint": "-6_9_22", "defaultBT": "Model_Eagle",
            "killTime": -1, "patrolPoint": ["-6_9_22", "4_10_26", "6_9_34", "-8_10_32"])"});
    Begin();
    const Ref<AIEagle> eagle = LivingEnemies().First().As<AIEagle>();
    ASSERT_TRUE(RunUntil([&] { return eagle->attackFly->attack; }, 10));
    // The strike clip is awaited first, so the player's death is timed from the blow and not from
    // the start of the dive.
    ASSERT_TRUE(RunUntil([&] { return Playing(eagle) == "Base.Attack.eagle_attack"; }, 4));
    Shot("eagle-strikes");
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 2));
}

TEST_F(BeastFights, ASharkCirclesLeapsAtThePlayerAndAShotInTheHeadSinksIt) {
    Only({R"("ID": 47, "type": "Shark", "model": "Shark", "createPoint": "18_-1_8", "defaultBT": "Model_Shark_Attack",
            "killTime": -1, "patrolPoint": ["18_-1_8", "24_-1_12", "19_-1_17"])"});
    // Facing the open water off the quay.
    ChapterController::GetLevelData(kMission)->nodeInfos.First()->playerInfo->createDir = Vec3(3, 40, 0);
    Begin();
    const Ref<Shark> shark = LivingEnemies().First().As<Shark>();
    ASSERT_TRUE(shark);
    RunSeconds(1);
    // The point is the row's createPoint, 18_-1_8, so this measures how far the shark has come
    // from where it was placed.
    EXPECT_GT(Distance(shark->view()->Position(), Vec3(18, -1, 8)), 2) << "it circles";
    const Vec3 shore(11, 2.5f, 4);
    ShotFrom("shark-circles", shark, shore);
    ASSERT_TRUE(RunUntil([&] { return shark->attackFly->attack; }, 10));
    ShotFrom("shark-attacks", shark, shore);
    ASSERT_TRUE(RunUntil([&] { return Playing(shark) == "Base.Attack.Shark_Attack"; }, 8));
    // This form of Hurt takes a body part and an arrow, and so hits a chosen bone without
    // depending on aim or flight.
    shark->Hurt(nullptr, shark->view()->FindDescendant("Head")->Get<HumanParticalBase>(), New<ArrowBase>(), {});
    EXPECT_TRUE(shark->isDead);
    EXPECT_EQ(Playing(shark), "Base.Die.Shark_Die");
    // Checked with no frame run since the hit, so shuihua has to be switched off by the death
    // itself.
    EXPECT_FALSE(shark->attackFly->shuihua->IsActive());
    RunSeconds(1);
    // The eye is set relative to the shark because the place where it dies is not known
    // beforehand.
    ShotFrom("shark-dies", shark, shark->view()->Position() + Vec3(-5, 4, -5));
}

TEST_F(BeastFights, ATargetThatTurnsFallsOnlyToAShotAtItsFace) {
    // The two numbers in defaultBTParams are the seconds before it shows its face and before it
    // hides it again. Twenty leaves time for the picture and the arrow at its back; three is the
    // time in which Kill must hit.
    Only({R"("ID": 48, "type": "BaZi", "model": "Target", "createPoint": "-3_0_16", "createDir": "0_0_0",
            "killTime": -1, "defaultBTParams": "20|3")"});
    Begin();
    const Ref<Bazi> target = LivingEnemies().First().As<Bazi>();
    ASSERT_TRUE(target);
    Shot("target-away");
    ShootAt(target);
    RunSeconds(0.6f);
    EXPECT_FALSE(target->isDead) << "its back turns arrows aside";
    ASSERT_TRUE(RunUntil([&] { return target->isShow; }, 21));
    Shot("target-faces");
    Kill(target);
    EXPECT_EQ(Playing(target), "Base.Die.BaZi_Dao");
    RunSeconds(0.6f);
    Shot("target-falls");
}

TEST_F(BeastFights, ASnowmanSinksGivesBackTheArrowsInItAndLeavesItsModelToTheNext) {
    Only({R"("ID": 49, "type": "Snowman", "model": "Snowman", "createPoint": "-3_0_18", "createDir": "0_200_0",
            "defaultBT": "Model_Attacker_Relax_Idel", "killTime": -1, "isMeleeAttacker": true)"});
    Begin();
    const Ref<AIBase> first = LivingEnemies().First();
    // Held separately, because the snowman gives up its view when it leaves and the model is still
    // examined afterwards.
    const Ref<Entity> model = first->view();
    Kill(first);
    const List<Ref<ArrowBase>> stuck = model->GetAllInChildren<ArrowBase>();
    // Without an arrow in the model, the loop over them further down would pass without checking
    // anything.
    ASSERT_FALSE(stuck.IsEmpty());
    // The view is still there after 6.5 s and gone after 7.5 s, so these two waits bracket the
    // moment of leaving.
    RunSeconds(6.5f);
    EXPECT_TRUE(first->aiView);
    EXPECT_LT(model->Position().y, -1) << "it sinks";
    RunSeconds(1);
    EXPECT_FALSE(first->aiView) << "it has left";
    EXPECT_FALSE(model->IsActive());
    for (const Ref<ArrowBase>& arrow : stuck) EXPECT_FALSE(arrow->entity->IsWithin(model));

    // This row has no createPoint, as the place and direction are passed beside it. The place must
    // win over the sunken position that the model was left in.
    const Ref<AIBase> second = BattleCtrl<BattleAICtrl>()->CreateRuntimeAI(
        Row(R"("ID": 49, "type": "Snowman", "model": "Snowman", "killTime": -1)"), {3, 0, 22}, {0, 0, -1}, {}, true);
    RunFrames(2);
    ASSERT_TRUE(second->aiView);
    EXPECT_TRUE(second->view() == model) << "the model is taken from the pool";
    EXPECT_TRUE(model->IsActive());
    EXPECT_LT(Distance(model->Position(), Vec3(3, 0, 22)), 0.01f);
    second->Hurt(nullptr, model->FindDescendant("Chest")->Get<HumanParticalBase>(), New<ArrowBase>(), {});
    EXPECT_TRUE(second->isDead) << "the pooled model's parts count for the new snowman";
}

TEST_F(BeastFights, TheTreeMonsterSwaysTakesAlarmAndFallsToAShot) {
    Only({R"("ID": 49, "type": "ShengDanShu", "model": "TreeMonster", "createPoint": "-3_0_20", "createDir": "0_200_0",
            "defaultBT": "Model_Attacker_Relax_Idel", "killTime": 12, "isMeleeAttacker": true, "defaultBTParams": "1")"});
    Begin(true);
    const Ref<AIBase> tree = LivingEnemies().First();
    // The 1 in defaultBTParams is the length of the idle in seconds, so the sway starts well
    // within the two allowed.
    ASSERT_TRUE(RunUntil([&] { return Playing(tree) == "Base.Special.CT_idle_to_walk"; }, 2));
    RunSeconds(0.4f);
    Shot("tree-sways");
    tree->Hurt(0.01f);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(tree) == BehaviorName::Model_Special_Melee_Attack; }, 3));
    // Its own idle sets its pace, which is slow.
    ASSERT_TRUE(RunUntil([&] { return Playing(tree) == "Base.Attack.Default"; }, 25));
    ShotFromBehind("tree-strikes", tree);
    tree->Hurt(nullptr, tree->view()->FindDescendant("Head")->Get<HumanParticalBase>(), New<ArrowBase>(), {});
    EXPECT_TRUE(tree->isDead);
    EXPECT_EQ(Playing(tree), "Base.Die.CT_die");
    RunSeconds(1);
    ShotFromBehind("tree-dies", tree);
}

TEST_F(BeastFights, TheMenagerieIsWonNodeByNodeByHeadShotsAndItsGrazersAreSpared) {
    constexpr int kMenagerie = 100178;
    Enter(kMenagerie);
    StartFight();
    const auto grazing = [] {
        return BattleCtrl<BattleAICtrl>()->GetNowNodeAIList(
            [](const Ref<AIBase>& ai) { return ai->AiInfo->aiType == AIType::Neutral && !ai->isDead; });
    };
    // The result is an optional, so !result asks whether the fight is still undecided and not
    // whether it was lost.
    for (int node = 1; node <= 4 && !result; ++node) {
        SCOPED_TRACE(node);
        RunSeconds(1);
        Shot(Format("menagerie-{0}", node));
        if (node == 4) EXPECT_EQ(grazing().Count(), 2);
        for (const Ref<AIBase>& beast : LivingEnemies()) {
            // The target only counts a hit while it shows its face.
            if (const Ref<Bazi> target = beast.As<Bazi>()) ASSERT_TRUE(RunUntil([&] { return target->isShow; }, 4));
            // Some hides let only half an arrow's worth through, even at the head, and an elephant takes five.
            for (int hit = 0; hit < 6 && !beast->isDead; ++hit) {
                // Takes the head from the view and not by bone name, so one line serves every kind
                // of beast in the mission.
                beast->Hurt(nullptr, beast->aiView->humanHead, New<ArrowBase>(), {});
            }
            EXPECT_TRUE(beast->isDead) << ToString(beast->AiInfo->subType);
        }
        // Either outcome ends the wait: the next node has brought living enemies, or the fight is
        // over. Waiting for enemies alone would time out after the last node.
        ASSERT_TRUE(RunUntil([&] { return result.has_value() || !LivingEnemies().IsEmpty(); }, 15));
    }
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 10));
    // Fails on a lost fight and on an empty result alike.
    EXPECT_EQ(result, true);
}

TEST_F(BeastFights, ABowShortOfTheMissionHurtsABearLessOnTheBodyButStillFullyAtTheHead) {
    // The third mission asks a little more than the bow that a new player holds.
    constexpr int kHarderMission = 100103;
    // Only works on kMission, so the row is placed and given its UID by hand.
    const auto node = ChapterController::GetLevelData(kHarderMission)->nodeInfos.First();
    node->playerInfo->storyID = 0;
    node->aiInfo->aiItems.Clear();
    node->aiInfo->aiItems.Add(Row(R"("ID": 41, "type": "Bear", "model": "Bear", "createPoint": "3_0_16", "killTime": -1,
                                    "defaultBT": "Model_Attacker_Relax_Idel")"));
    node->aiInfo->aiItems.First()->UID = 1;
    Enter(kHarderMission);
    StartFight();
    const Ref<AIBase> bear = LivingEnemies().First();
    // Enough for both strikes, which cost 0.35 and 1 and leave 1.65. A bear that died on the way
    // could not be measured twice.
    bear->hp = 3;
    const auto strike = [&](std::string_view bone) {
        const float before = bear->hp;
        bear->Hurt(nullptr, bear->view()->FindDescendant(bone)->Get<HumanParticalBase>(), New<ArrowBase>(), {});
        return before - bear->hp;
    };
    // BeastTest expects 0.65 for the same hit, so the weaker bow takes another 0.3 off a body
    // shot.
    EXPECT_FLOAT_EQ(strike("Hips"), 0.35f);
    EXPECT_FLOAT_EQ(strike("Head"), 1) << "within a tenth of the mission, a head shot keeps its worth";
}

TEST_F(BeastFights, ASuitOfArmourStandsUntilWokenThenComesOnAndFallsOnlyWhenKilledOutright) {
    Only({R"("ID": 45, "type": "Armour", "model": "Armour", "createPoint": "-3_0_20", "createDir": "0_200_0",
            "killTime": 12, "idleAnim": {"animType": "Armour_Stand"}, "moveToMeleeAttackAnim": {"animType": "Run"})"});
    Begin(true);
    const Ref<Armour> armour = LivingEnemies().First().As<Armour>();
    ASSERT_TRUE(armour);
    // The same spot serves two checks: the armour must not leave it before it is woken, and must
    // be more than five units from it when it strikes.
    const Vec3 post = armour->view()->Position();
    RunSeconds(2);
    EXPECT_LT(Distance(armour->view()->Position(), post), 0.01f);
    armour->Hurt(nullptr, armour->aiView->humanHead, New<ArrowBase>(), {});
    EXPECT_FALSE(armour->isDead);
    ShotFromBehind("armour-stands", armour);

    // Waking takes time, so isActive is awaited and not expected at once.
    armour->Active();
    ASSERT_TRUE(RunUntil([&] { return armour->isActive; }, 4));
    ASSERT_TRUE(RunUntil([&] { return Playing(armour).starts_with("Base.Attack."); }, 12));
    EXPECT_GT(Distance(armour->view()->Position(), post), 5) << "it came at the player";
    RunSeconds(0.25f);
    ShotFromBehind("armour-strikes", armour);
    armour->BeDead();
    EXPECT_EQ(Playing(armour), "Base.Die.Armour_SiWang");
    RunSeconds(0.8f);
    ShotFromBehind("armour-falls", armour);
}

TEST_F(BeastFights, GrazingBeastsStandAboutAndFallToAnyArrow) {
    Only(
        {R"("ID": 42, "type": "Cow", "model": "Cow", "camp": "Neutral", "createPoint": "-3_0_18", "createDir": "0_250_0",
            "killTime": -1, "defaultBT": "Model_Relax_Idel")",
         R"("ID": 42, "type": "LuoTuo", "model": "Camel", "camp": "Neutral", "createPoint": "3_0_22",
            "createDir": "0_200_0", "killTime": -1, "defaultBT": "Model_Relax_Idel")"});
    Begin();
    // These rows are of the Neutral camp, so the beasts are fetched from the node with a filter
    // that accepts anything.
    const List<Ref<AIBase>> grazers =
        BattleCtrl<BattleAICtrl>()->GetNowNodeAIList([](const Ref<AIBase>&) { return true; });
    ASSERT_EQ(grazers.Count(), 2);
    RunSeconds(1);
    Shot("grazers-stand");
    for (const Ref<AIBase>& grazer : grazers) {
        grazer->Hurt(nullptr, grazer->view()->FindDescendant("HindLegL")->Get<HumanParticalBase>(), New<ArrowBase>(),
                     {});
        EXPECT_TRUE(grazer->isDead);
    }
    RunSeconds(1.2f);
    Shot("grazers-fall");
}

/// A beast that fights hand to hand, with the parts to strike in turn until it falls.
struct Brawler {
    std::string name, fields;
    // Bones in the order they are struck. The beast must be alive before each strike and dead
    // after the last, so the list has to end exactly with the killing one.
    List<std::string> strikes;
    std::string death;
    BehaviorName fight = BehaviorName::Model_Special_Melee_Attack;
};

// GoogleTest finds this by argument type and prints the beast's name in messages in place of the
// raw bytes of the struct.
void PrintTo(const Brawler& beast, std::ostream* out) { *out << beast.name; }

class BrawlingBeasts : public BeastFights, public testing::WithParamInterface<Brawler> {};

TEST_P(BrawlingBeasts, ClosesInWhenAlarmedStrikesAndFallsToTheHitsItsHideLetsThrough) {
    const Brawler& beast = GetParam();
    List<Ref<AIItem>>& items = ChapterController::GetLevelData(kMission)->nodeInfos.First()->aiInfo->aiItems;
    items.Clear();
    // The beast's fields go in second and so win over the shared ones. The elephant's row turns
    // stopDistance from 3 into 5 and replaces defaultBT as well.
    items.Add(Row(R"("createPoint": "-3_0_24", "createDir": "0_200_0", "defaultBT": "Model_Attacker_Relax_Idel",
                    "killTime": 12, "stopDistance": 3, "moveToMeleeAttackAnim": {"animType": "Run"})",
                  beast.fields));
    items.First()->UID = 1;
    Begin(true);
    const Ref<AIBase> actor = LivingEnemies().First();
    RunSeconds(0.5f);
    Shot(beast.name + "-idles");

    // A scratch where every hide lets it through.
    actor->Hurt(0.01f, actor->view()->FindDescendant("Head")->Get<HumanParticalBase>());
    ASSERT_TRUE(RunUntil([&] { return TreeOf(actor) == beast.fight; }, 3));
    // The beast is placed at z 24 and the player at z 8, some 16 units apart, so it has to come
    // within about 11 before it strikes.
    const float start = FromPlayer(actor);
    ASSERT_TRUE(RunUntil([&] { return Playing(actor).starts_with("Base.Attack."); }, 12))
        << Playing(actor) << " at " << FromPlayer(actor);
    EXPECT_LT(FromPlayer(actor), start - 5) << "it came at the player";
    RunSeconds(0.25f);
    ShotFromBehind(beast.name + "-strikes", actor);

    for (const std::string& bone : beast.strikes) {
        ASSERT_FALSE(actor->isDead) << bone;
        actor->Hurt(nullptr, actor->view()->FindDescendant(bone)->Get<HumanParticalBase>(), New<ArrowBase>(), {});
    }
    EXPECT_TRUE(actor->isDead);
    EXPECT_EQ(Playing(actor), beast.death);
    RunSeconds(0.6f);
    ShotFromBehind(beast.name + "-dies", actor);
    EXPECT_FALSE(role->isDead);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrawlingBeasts,
    testing::Values(
        Brawler{"bear", R"("ID": 41, "type": "Bear", "model": "Bear")", {"Hips", "Head"}, "Base.Die.Bear_Death"},
        Brawler{"mummy",
                R"("ID": 44, "type": "Mummy", "model": "Mummy", "isMeleeAttacker": true)",
                {"Chest", "Head"},
                "Base.Die.Mummy_die"},
        Brawler{"ogre",
                R"("ID": 44, "type": "Monster", "model": "Ogre")",
                {"Chest", "Head", "Head"},
                "Base.Die.Monster_Death"},
        Brawler{
            "yeti", R"("ID": 44, "type": "Wampa", "model": "Yeti")", {"CalfL", "Head", "Head"}, "Base.Die.Wampa_die"},
        Brawler{"werewolf",
                R"("ID": 44, "type": "Werewolf", "model": "Werewolf")",
                {"Chest", "Head", "Head"},
                "Base.Die.Werewolf_Die"},
        Brawler{
            "elephant",
            R"("ID": 43, "type": "Elephant", "model": "Elephant", "defaultBT": "Model_Elephant_Relax_Idel", "stopDistance": 5)",
            {"Hips", "Hips", "HindLegL", "Hips", "Head"},
            "Base.Die.Elephant_siwang",
            BehaviorName::Model_Elephant_Melee_Attack},
        Brawler{"snowman",
                R"("ID": 49, "type": "Snowman", "model": "Snowman", "isMeleeAttacker": true)",
                {"Head"},
                "Base.Die.IM_die"}),
    [](const testing::TestParamInfo<Brawler>& info) { return info.param.name; });

}  // namespace
}  // namespace game
