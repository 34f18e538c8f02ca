/*
 * Fights the human monsters of one proving mission, with real arrows from the player's bow and
 * with behaviour trees written by the tests. A test first edits the mission's layout if it needs
 * to, then calls Fight, which keeps the named rows, enters the mission and starts the battle.
 * After that it finds actors by UID and polls their state, tree or clip until a condition holds or
 * a time limit runs out. RunTree swaps an actor's own tree for a short list of tasks, so that one
 * attack can be watched against a chosen target. A derived fixture reuses the same battle to place
 * and shoot throwable items.
 */
#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/Assets.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/kinds/HumanMonsters.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/fx/EnemyMissiles.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/skills/talents/PlayerTalent.h"
#include "support/Battle.h"
#include "support/Content.h"

namespace game {
namespace {

using namespace support;
using layout::NodeInfo;

/// Fights in the monsters' proving mission, against a player who only does what each test says. Each test keeps the
/// rows of its layout that it names by UID.
class MonsterFights : public BattleTest {
protected:
    static constexpr int kProvingMission = 100180;
    // Numbering starts at 1 and follows the order of the layout's rows, so a row sits at index UID
    // - 1: kWolfHead is 4 and its row is at index 3. Rows added by tests use 10 and above to avoid
    // a clash.
    enum Uid { kGuard = 1, kCultist, kBomber, kWolfHead, kZombie, kRock, kLateRock, kMercenary, kHostage };

    // Returns the layout itself, not a copy, so changes made through it reach the battle if they
    // come before Fight.
    static NodeInfo& Node() { return *ChapterController::GetLevelData(kProvingMission)->nodeInfos.First(); }

    // Filters the rows in place, after which UID - 1 no longer finds a row. A missing or repeated
    // UID changes the count and stops here, before the battle. The assertion leaves this function
    // alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Fight(std::initializer_list<int> uids) {
        List<Ref<AIItem>>& rows = Node().aiInfo->aiItems;
        rows = rows.Where([&](const Ref<AIItem>& row) { return std::ranges::find(uids, row->UID) != uids.end(); });
        ASSERT_EQ(rows.Count(), static_cast<int>(uids.size()));
        Enter(kProvingMission);
        StartFight();
    }

    static Ref<AIBase> Actor(int uid) { return Battlefield::ActorWithUID(uid); }
    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
    static const std::string& Playing(const Ref<AIBase>& actor) {
        return actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName;
    }
    static Vec3 Bone(const Ref<AIBase>& actor, std::string_view bone) {
        return actor->view()->FindDescendant(bone)->Position();
    }

    /// Replaces the actor's tree with one of the test's, which starts at once against `target`.
    static void RunTree(const Ref<AIBase>& actor, const std::string& tasks, const Ref<IBiology>& target) {
        // Static, so that names do not repeat within one run of the program. The first call writes
        // trees/test1.yaml, holding Test/Tree1 with the given tasks under its do key.
        static int made = 0;
        const std::string name = Format("Test/Tree{0}", ++made);
        AddContent({{Format("trees/test{0}.yaml", made), name + ":\n  do: " + tasks + "\n"}});
        // The actor's own tree stops first, or two trees would drive it at once. The target is set
        // before Run because the tasks may use it straight away.
        actor->AiCtrl->BehavCtrl->StopBehavior();
        actor->AiCtrl->FightingCtrl->SetTarget(target);
        const Ref<MBehaviorTree> tree = New<MBehaviorTree>();
        tree->Owner = actor;
        tree->SetAsset(Assets::Load<BehaviorTreeAsset>(name));
        actor->view()->AddComponent(tree);
        tree->Run();
    }

    // Waits for the bow, draws for the full time plus a tenth of a second, and aims again just
    // before the release. The point is fixed when the call is made, so a target that moves during
    // the draw is not followed.
    void LooseAt(Vec3 point) {
        ASSERT_TRUE(AwaitReady());
        AimAt(point);
        Hold(weapon->info->GetDrawFullTime() + 0.1f);
        AimAt(point);
        weapon->FireUp();
    }
};

TEST_F(MonsterFights, AnArmouredGuardTurnsBodyArrowsFightsBackAndFallsToAHeadShotThatSplitsHisPlates) {
    ASSERT_NO_FATAL_FAILURE(Fight({kGuard}));
    const Ref<AIBase> guard = Actor(kGuard);
    Shot("guard-idle");
    int blocked = 0;
    // Adds one for this key and nothing for others. The loop below resets the count, so every bone
    // has to produce a block of its own.
    Events::Event_ArrowBeBlocked.Register({role, [&](const std::string& tip) { blocked += tip == "scoreType_31"; }});
    EXPECT_FALSE(guard->PreChangeHp(HitMaterial::Body, nullptr)) << "the plates stop it";

    for (const std::string_view bone : {"Chest", "ThighL"}) {
        LooseAt(Bone(guard, bone));
        ASSERT_TRUE(RunUntil([&] { return blocked > 0; }, 2)) << bone;
        EXPECT_EQ(guard->hp, 1) << bone;
        blocked = 0;
    }
    EXPECT_FALSE(guard->isDead);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(guard) == BehaviorName::Model_Attacker_Attack; }, 2));
    ASSERT_TRUE(RunUntil([&] { return guard->state == AIState::Attack; }, 8)) << "he shoots back";
    Shot("guard-attacks");

    // A strong reference taken before the kill, so the plates can still be read whatever the death
    // does to the actor's link to its view.
    const Ref<AITransform> view = guard->aiView.Lock();
    ASSERT_EQ(view->needHideObj.Count(), 2);
    ASSERT_NO_FATAL_FAILURE(Kill(guard));
    EXPECT_TRUE(guard->BeHeadShot);
    EXPECT_FALSE(view->needHideObj[0]->IsActive()) << "the whole plates go";
    EXPECT_TRUE(view->needHideObj[1]->IsActive()) << "and the split ones show";
    RunSeconds(0.4f);
    Shot("guard-dies");
}

TEST_F(MonsterFights, ACultistTransformsAtHisFirstHeadShotCastsBallsThatKillAndDiesAtTheSecond) {
    ASSERT_NO_FATAL_FAILURE(Fight({kCultist, kGuard}));
    const Ref<Cultists> cultist = Actor(kCultist).As<Cultists>();
    ASSERT_TRUE(cultist);
    Shot("cultist-idle");
    EXPECT_FALSE(cultist->PreChangeHp(HitMaterial::Head, nullptr)) << "the first head shot does not kill";

    ShootAt(cultist);
    // Two fields differ only in the case of their first letter: this one is set by the first head
    // shot, while BeHeadShot stays false until the killing one.
    ASSERT_TRUE(RunUntil([&] { return cultist->beHeadShot; }, 2));
    EXPECT_EQ(cultist->hp, 1);
    EXPECT_FALSE(cultist->isDead);
    EXPECT_FALSE(cultist->BeHeadShot) << "nor does it count as one";
    EXPECT_EQ(TreeOf(cultist), BehaviorName::Model_Cultists_Shapeshifting);
    // Held before the change, since the test follows this one entity from shown to hidden.
    const Ref<Entity> hood = cultist->view()->FindDescendant("Hood");
    EXPECT_TRUE(hood->IsActive());
    EXPECT_TRUE(RunUntil([&] { return !hood->IsActive(); }, 1.5f)) << "the hood tears away part way through";
    Shot("cultist-transforms");

    ASSERT_TRUE(RunUntil([&] { return TreeOf(cultist) == BehaviorName::Model_Cultists_Attack; }, 3));
    // Searches the whole scene, so a ball counts wherever it hangs in the hierarchy.
    const auto ballInFlight = [] { return !Scene::FindComponents<LightBall>().IsEmpty(); };
    ASSERT_TRUE(RunUntil(ballInFlight, 8)) << "he casts once his alarm is over";
    EXPECT_EQ(Playing(cultist), "Base.Attack.Cultists_Casting");
    Shot("cultist-casts");

    // Left alone, the ball reaches the player; he casts no other while it flies.
    int most = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The count is taken before the check for death, so the last poll is included.
            // Sampling at every poll is what would reveal two balls in the air together.
            most = Max(most, Scene::FindComponents<LightBall>().Count());
            return role->isDead;
        },
        8));
    EXPECT_EQ(most, 1);
}

TEST_F(MonsterFights, ACultistShotInTheHeadTwiceFallsInHisOwnWay) {
    ASSERT_NO_FATAL_FAILURE(Fight({kCultist, kGuard}));
    const Ref<Cultists> cultist = Actor(kCultist).As<Cultists>();
    ShootAt(cultist);
    // The second arrow must wait until the first has registered, because the first head shot costs
    // no hp.
    ASSERT_TRUE(RunUntil([&] { return cultist->beHeadShot; }, 2));
    ASSERT_NO_FATAL_FAILURE(Kill(cultist));
    EXPECT_TRUE(cultist->BeHeadShot);
    EXPECT_EQ(Playing(cultist), "Base.Die.Cultists_down");
    RunSeconds(0.5f);
    Shot("cultist-dies");
}

TEST_F(MonsterFights, ABombCarrierRunsToHisPointAndBlowsUpThereTakingThoseNearWithHimButNotAnArmouredGuard) {
    const Vec3 point(2, 0, 20);
    // Changes the row inside the layout and therefore has to precede Fight. The single point
    // replaces whatever list the row had.
    Node().aiInfo->aiItems.Find([](const Ref<AIItem>& row) { return row->UID == kBomber; })->attackPoint = {point};
    ASSERT_NO_FATAL_FAILURE(Fight({kBomber, kGuard, kCultist}));
    const Ref<AIBase> bomber = Actor(kBomber);
    const Ref<AIBase> guard = Actor(kGuard);
    // The bomb is not there at once; it shows up as a child of the hand point a little after the
    // start.
    ASSERT_TRUE(RunUntil([&] { return !bomber->aiView->RightHandPoint->Children().IsEmpty(); }, 2)) << "his bomb";
    Shot("bomber-idle");

    // The guard's fire raises the alarm.
    LooseAt(Bone(guard, "Chest"));
    ASSERT_TRUE(RunUntil([&] { return TreeOf(bomber) == BehaviorName::Model_SpecialSkill_Attack; }, 10));
    // Arrival is taken as being within two units of the point. The explosion is awaited
    // separately, so a bomb that went off far from it would fail here.
    ASSERT_TRUE(RunUntil([&] { return Distance(bomber->view()->Position(), point) < 2; }, 10));
    Shot("bomber-runs");
    ASSERT_TRUE(RunUntil([&] { return bomber->isDead; }, 4)) << "his own bomb";
    EXPECT_TRUE(Actor(kCultist)->isDead) << "the cultist stood within its reach";
    EXPECT_FALSE(guard->isDead) << "and the guard's plates take a blast as they take a body arrow";
    Shot("bomber-dies");
}

TEST_F(MonsterFights, ABombShotInACarriersHandGoesOffThereAndACarrierWithoutOneDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Fight({kBomber, kCultist}));
    const Ref<AIBase> bomber = Actor(kBomber);
    ASSERT_TRUE(RunUntil([&] { return !bomber->aiView->RightHandPoint->Children().IsEmpty(); }, 2));
    // Kept so that its fate can be checked after the carrier is dead.
    const Ref<Entity> bomb = bomber->aiView->RightHandPoint->Children().First();
    LooseAt(bomb->Position());
    ASSERT_TRUE(RunUntil([&] { return bomber->isDead; }, 2));
    // A reference to a destroyed entity tests false, so this says that the bomb itself is gone.
    EXPECT_FALSE(bomb);
    EXPECT_FALSE(role->isDead);

    // Its bomb gone, a carrier's skill sets off nothing.
    const Ref<AIBase> cultist = Actor(kCultist);
    // Called directly on the dead carrier. The cultist, still alive after the first blast, would
    // show any second one.
    bomber.As<Bomberman>()->UseSkill();
    RunFrames(5);
    EXPECT_FALSE(cultist->isDead);
}

TEST_F(MonsterFights, AWolfHeadManThrowsSpearsAndFallsByTheHeadOrTheBodyInClipsOfHisOwn) {
    // The trip through JSON yields a separate row. Copying the Ref instead would make the new UID
    // and position overwrite the first man's.
    const Ref<AIItem> twin = FromJson<Ref<AIItem>>(ToJson(Node().aiInfo->aiItems[kWolfHead - 1]));
    twin->UID = 10;
    twin->createPoint = Vec3(-8, 0, 24);
    Node().aiInfo->aiItems.Add(twin);
    ASSERT_NO_FATAL_FAILURE(Fight({kWolfHead, 10, kGuard}));
    const Ref<AIBase> wolf = Actor(kWolfHead);
    Shot("wolfhead-idle");
    // A hit on the guard raises the alarm, which leaves both wolf-head men unhurt for the checks
    // that follow.
    LooseAt(Bone(Actor(kGuard), "Chest"));
    ASSERT_TRUE(RunUntil([&] { return TreeOf(wolf) == BehaviorName::Model_LangTou_Attack; }, 10));
    ASSERT_TRUE(RunUntil([&] { return Playing(wolf) == "Base.Attack.Langtouren_attack"; }, 6)) << Playing(wolf);
    // The next spear of the burst may come into the hand in the frame that the first leaves it: follow the first.
    const Ref<Entity> hand = wolf->aiView->RightHandPoint.Lock();
    ASSERT_TRUE(RunUntil([&] { return !hand->Children().IsEmpty(); }, 1)) << "a spear in the hand";
    const Ref<Entity> spear = hand->Children().First();
    ASSERT_TRUE(RunUntil([&] { return spear->Parent() != hand; }, 1)) << "the spear flies";
    Shot("wolfhead-throws");

    // One way of dying: who is hit, where, and the clip that must play.
    struct Case {
        int uid;
        std::string_view bone;
        std::string_view clip;
    };
    for (const Case& hit :
         {Case{kWolfHead, "Chest", "Base.Die.Langtouren_body_die"}, Case{10, "Head", "Base.Die.Langtouren_head_die"}}) {
        const Ref<AIBase> man = Actor(hit.uid);
        // The head is aimed at through the view's own head point, other parts by the name of their
        // bone.
        LooseAt(hit.bone == "Head" ? man->aiView->HeadPoint->Position() : Bone(man, hit.bone));
        ASSERT_TRUE(RunUntil([&] { return man->isDead; }, 3)) << hit.bone;
        EXPECT_EQ(Playing(man), hit.clip);
    }
    RunSeconds(0.4f);
    Shot("wolfhead-dies");
}

TEST_F(MonsterFights, AZombieLobsAStoneThatLandsBeyondThePlayerAndThatVanishesWithAShotForeseenToKillHim) {
    ASSERT_NO_FATAL_FAILURE(Fight({kZombie, kGuard}));
    const Ref<Zombie> zombie = Actor(kZombie).As<Zombie>();
    Shot("zombie-idle");
    LooseAt(Bone(Actor(kGuard), "Chest"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(zombie->stone); }, 12)) << "his first throw";
    // Locked into a strong reference, so the test can follow this stone after it has left the
    // hand.
    const Ref<Entity> stone = zombie->stone.Lock();
    EXPECT_EQ(Playing(zombie), "Base.Attack.Zombie_Throw");
    EXPECT_TRUE(stone->Parent() == zombie->aiView->RightHandPoint.Lock());
    ASSERT_TRUE(RunUntil([&] { return !stone->Parent(); }, 0.8f)) << "it leaves the hand 0.7 s into the throw";
    Shot("zombie-throws");
    // The record's first parameter is 3: the flight lasts two seconds and ends two units above the landing.
    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !stone->IsActive(); }, 2.5f));
    EXPECT_NEAR(Time::Now() - start, 2, 0.1f);
    const Vec3 player = role->view()->Position();
    EXPECT_NEAR(stone->Position().y, player.y + 2, 0.3f);
    // Heights are left out: measured over the ground from the zombie, the stone must end farther
    // away than the player stands.
    EXPECT_GT(Distance(Horizontal(stone->Position()), Horizontal(zombie->view()->Position())),
              Distance(Horizontal(player), Horizontal(zombie->view()->Position())));

    // The same entity comes back into use for the next throw, so the old reference still serves.
    ASSERT_TRUE(RunUntil([&] { return stone->IsActive(); }, 6)) << "the next throw";
    ShootAt(zombie);
    // Checked as soon as the shot is loosed. The death is awaited afterwards, so the stone goes
    // before the arrow's effect is known to have landed.
    EXPECT_FALSE(stone->IsActive()) << "gone as the killing shot leaves the bow";
    ASSERT_TRUE(RunUntil([&] { return zombie->isDead; }, 3));
    EXPECT_EQ(Playing(zombie), "Base.Die.ZombieLleader_Die");
    RunSeconds(0.4f);
    Shot("zombie-dies");
}

TEST_F(MonsterFights, RockCreaturesRiseAndThrowAndOneThatWaitsInTheGroundCannotBeHurtUntilItComesUp) {
    ASSERT_NO_FATAL_FAILURE(Fight({kRock, kLateRock, kGuard}));
    const Ref<Chapter12_rock> rock = Actor(kRock).As<Chapter12_rock>();
    const Ref<Chapter12_rock_Delay> late = Actor(kLateRock).As<Chapter12_rock_Delay>();
    // Both values come from the row's defaultBTParams, written as a wait and a tree name with a
    // bar between them.
    EXPECT_EQ(late->waitTime, 4);
    EXPECT_EQ(late->btName, BehaviorName::Model_SpecialSkill_Attack);

    LooseAt(Bone(late, "Chest"));
    // Time for the arrow to arrive while the four seconds of waiting are meant to be still
    // running.
    RunSeconds(1);
    EXPECT_EQ(late->hp, 1) << "still in the ground";
    EXPECT_FALSE(late->isDead);

    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(rock->stone); }, 8)) << "it rises, then throws";
    Shot("rock-throws");
    ASSERT_TRUE(RunUntil([&] { return late->isReady; }, 6));
    EXPECT_EQ(Playing(late), "Base.Idle.rock_enter");
    Shot("rock-enters");
    ASSERT_TRUE(RunUntil([&] { return TreeOf(late) == BehaviorName::Model_SpecialSkill_Attack; }, 4));

    ASSERT_NO_FATAL_FAILURE(Kill(rock));
    EXPECT_EQ(Playing(rock), "Base.Die.rock_die");
    const Ref<AITransform> view = rock->aiView.Lock();
    EXPECT_TRUE(view->needHideObj[0]->IsActive()) << "the torso stays";
    // Piece 0 is the torso; pieces 1 to 4 must all be hidden.
    for (int piece = 1; piece < 5; ++piece) EXPECT_FALSE(view->needHideObj[piece]->IsActive()) << piece;
    RunSeconds(0.6f);
    Shot("rock-dies");
}

TEST_F(MonsterFights, ARockCreatureWhoseParametersLackATreeKeepsItsOwn) {
    struct Case {
        std::string params;
        float wait;
    };
    // Without a bar, 2 is just a wait; 3 with a bar has an empty name after it. A missing number
    // gives a wait of 0, and an unknown tree name counts as none.
    for (const Case& each : {Case{"2", 2}, Case{"3|", 3}, Case{"|Model_Nonsense", 0}, Case{"", 0}}) {
        const Ref<AIItem> row = FromJson<Ref<AIItem>>(ToJson(Node().aiInfo->aiItems[kLateRock - 1]));
        row->defaultBTParams = each.params;
        // Builds the actor straight from its row, with no battle entered, because reading the
        // parameters is all that is tested.
        const Ref<AIBase> rock = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        const Ref<Chapter12_rock_Delay> late = rock.As<Chapter12_rock_Delay>();
        ASSERT_TRUE(late) << each.params;
        EXPECT_EQ(late->waitTime, each.wait) << each.params;
        EXPECT_EQ(late->btName, BehaviorName::None) << each.params;
    }
}

TEST_F(MonsterFights, AHiredGunHoldsHisHostageAndOneWhoseHostageIsMissingStandsAlone) {
    const Ref<AIItem> alone = FromJson<Ref<AIItem>>(ToJson(Node().aiInfo->aiItems[kMercenary - 1]));
    alone->UID = 11;
    // The rows kept below have the UIDs 8, 9, 1 and 11, so 77 matches none of them.
    alone->defaultBTParams = "77";
    alone->createPoint = Vec3(-8, 0, 20);
    Node().aiInfo->aiItems.Add(alone);
    ASSERT_NO_FATAL_FAILURE(Fight({kMercenary, kHostage, kGuard, 11}));
    RunSeconds(0.5f);
    EXPECT_EQ(Playing(Actor(kMercenary)), "Base.Idle.chapter8_yongbing_XCRZ");
    EXPECT_EQ(Playing(Actor(kHostage)), "Base.Idle.women_beijiechi");
    EXPECT_EQ(Playing(Actor(11)), "Base.Idle.chapter8_yongbing_XCRZ");
    Shot("hostage-held");
}

// Thrown items of the later bosses, thrown here at the player of the proving mission.
class ThrownItems : public MonsterFights {
protected:
    void SetUp() override {
        MonsterFights::SetUp();
        // If this fails, the test framework skips the body of the test, so no item is thrown into
        // a battle that never started.
        ASSERT_NO_FATAL_FAILURE(Fight({kGuard}));
    }

    Ref<Entity> Place(std::string_view name, Vec3 at) {
        const Ref<Entity> item = Instantiate(Assets::Load<Entity>(Format("AIGoods/ThrowItem/{0}", name)));
        item->SetPosition(at);
        Battlefield::AddDropProp(item);
        return item;
    }

    // A point the given distance ahead of the player and 1.5 units above his position, following
    // the way he faces.
    Vec3 InFront(float metres) const {
        return role->view()->Position() + role->view()->Forward() * metres + kUp * 1.5f;
    }
};

// The parameter is the item's name, which Place turns into an asset path; both kinds must pass the
// same test.
class ThrownAtThePlayer : public ThrownItems, public testing::WithParamInterface<std::string_view> {};

TEST_P(ThrownAtThePlayer, KillsHimWhereItLandsAndGoes) {
    const Ref<Entity> item = Place(GetParam(), InFront(12));
    item->Get<AIThrowingItem>()->Fly(role->view()->Position() + kUp * 1.5f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !item; }, 2));
    EXPECT_TRUE(role->isDead);
}

INSTANTIATE_TEST_SUITE_P(ThrownItems, ThrownAtThePlayer, testing::Values("AiSangDuoThrow", "BanRuoThrow"));

TEST_F(ThrownItems, ShootingALampBombSetsOffThoseNearItButNotTheOthersAndSparesThePlayer) {
    const Ref<Entity> shot = Place("AiSangDuoThrow", InFront(10));
    // About 1.9 units from the lamp that is shot (1.5 sideways and 1.2 up), while the far one is 4
    // away. The blast's reach has to fall between the two, and well short of the player 10 units
    // off.
    const Ref<Entity> near = Place("AiSangDuoThrow", InFront(10) + kUp * 1.2f + Vec3(1.5f, 0, 0));
    const Ref<Entity> far = Place("AiSangDuoThrow", InFront(10) + Vec3(-4, 0, 0));
    Place("BanRuoThrow", InFront(6) + Vec3(2, -0.5f, 0));
    RunFrames(2);
    Shot("thrown-items");
    LooseAt(shot->Position());
    ASSERT_TRUE(RunUntil([&] { return !shot; }, 2));
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_FALSE(role->isDead);
}

TEST_F(ThrownItems, AGhostFlameSwallowsTheArrowShowsItsBrokenLookAndGoesHalfASecondLater) {
    const Ref<Entity> flame = Place("BoreGhostFlame", InFront(8) - kUp * 0.5f);
    const Ref<BoreGhostFlameItem> item = flame->Get<BoreGhostFlameItem>();
    item->SetEffectShow(true);
    // Counted rather than flagged, so the last check can tell one break from several.
    int breaks = 0;
    Events::Event_OnBoreGhostFlameBreak.Register({role, [&] { ++breaks; }});
    LooseAt(flame->Position() + kUp * 0.4f);
    Shot("ghost-flame");
    ASSERT_TRUE(RunUntil([&] { return breaks > 0; }, 2));
    RunFrames(2);
    Shot("ghost-flame-broken");
    EXPECT_FALSE(item->showObj->IsActive());
    EXPECT_TRUE(item->hideObj->IsActive());
    // Two waits of 0.3 seconds bracket the delay: the flame must still exist after the first and
    // be gone after the second, about 0.6 seconds from the break.
    RunSeconds(0.3f);
    EXPECT_TRUE(flame);
    RunSeconds(0.3f);
    EXPECT_FALSE(flame);
    EXPECT_EQ(breaks, 1);
}

TEST_F(MonsterFights, AnElephantsChargeHurlsTheActorsNearItsTargetAndAgainstThePlayerStartsTheKillTimer) {
    const Ref<AIItem> elephant =
        FromJson<Ref<AIItem>>(Json::Parse(R"({"UID": 12, "ID": 43, "type": "Elephant", "model": "Elephant",
        "killTime": 20, "createPoint": "-6_0_23", "createDir": "0_0_0",
        "meleeAttackAnim": {"animType": "Bite", "param2": "3"}})"));
    Node().aiInfo->aiItems.Add(elephant);
    const Ref<AIItem> twin = FromJson<Ref<AIItem>>(ToJson(Node().aiInfo->aiItems[kWolfHead - 1]));
    twin->UID = 10;
    twin->createPoint = Vec3(-4, 0, 29);
    Node().aiInfo->aiItems.Add(twin);
    ASSERT_NO_FATAL_FAILURE(Fight({kGuard, kWolfHead, 10, 12}));
    const Ref<AIBase> beast = Actor(12);
    const Ref<AIBase> wolf = Actor(kWolfHead);
    // Taken before the charge, so the distance measured later is how far the elephant has run.
    const Vec3 start = beast->view()->Position();

    // WaitForever holds the tree after the attack, so what happens next is the work of a single
    // charge.
    RunTree(beast, "[ElephantAttack, WaitForever]", wolf);
    ASSERT_TRUE(RunUntil([&] { return wolf->isDead; }, 4));
    EXPECT_TRUE(Actor(10)->isDead) << "within three units of the target";
    EXPECT_FALSE(Actor(kGuard)->isDead) << "far from it";
    EXPECT_FALSE(beast->isDead) << "the elephant spares itself";
    EXPECT_NEAR(Distance(beast->view()->Position(), start), 3, 0.3f) << "it charged three paces";
    EXPECT_FALSE(role->isDead);

    // The same attack aimed at the player sets isKilling; his death is not what is awaited here.
    RunTree(beast, "[ElephantAttack, WaitForever]", role);
    ASSERT_TRUE(RunUntil([&] { return beast->AiCtrl->FightingCtrl->isKilling; }, 4));
    EXPECT_FALSE(Actor(kGuard)->isDead);
}

TEST_F(MonsterFights, AWolfHeadManThrowsOneBurstOfSpearsPerAttackHalfASecondApart) {
    ASSERT_NO_FATAL_FAILURE(Fight({kWolfHead, kGuard}));
    const Ref<AIBase> wolf = Actor(kWolfHead);
    // Equal bounds leave no spread in the attack's length, so the sampling below can be sure to
    // outlast it.
    wolf->AiInfo->shootingMinTime = wolf->AiInfo->shootingMaxTime = 4;
    RunTree(wolf, "[LangTouAttack, WaitForever]", role);
    const Ref<Entity> hand = wolf->aiView->RightHandPoint.Lock();
    // Weak, so that the list recognises spears already seen without keeping them alive.
    List<Weak<Entity>> spears;
    List<float> thrown;
    // Looks at the hand after every frame for 4.5 seconds, half a second more than the attack
    // lasts. A spear is noted once, when it first appears in the hand, and the spacing checked
    // below is between those moments.
    for (float t = 0; t < 4.5f; t += kFrameSeconds) {
        RunFrames();
        for (const Ref<Entity>& spear : hand->Children()) {
            if (spears.Any([&](const Weak<Entity>& seen) { return seen == spear; })) continue;
            spears.Add(spear);
            thrown.Add(Time::Now());
        }
    }
    // An exact match: a second burst inside the window would raise the count.
    ASSERT_EQ(thrown.Count(), wolf->AiInfo->fixedFireCount);
    for (int i = 1; i < thrown.Count(); ++i) EXPECT_NEAR(thrown[i] - thrown[i - 1], 0.5f, 0.1f);
    EXPECT_TRUE(wolf->AiCtrl->FightingCtrl->isKilling);
}

TEST_F(MonsterFights, ARockCreaturesStoneKillsAnEnemyItIsThrownAtAndTheKillCameraHidesOneInFlight) {
    ASSERT_NO_FATAL_FAILURE(Fight({kRock, kWolfHead, kGuard}));
    const Ref<Chapter12_rock> rock = Actor(kRock).As<Chapter12_rock>();
    const Ref<AIBase> wolf = Actor(kWolfHead);
    // Lets the creature rise from the ground before its own tree is taken away.
    RunSeconds(4);
    RunTree(rock, "[AttackSkill, WaitForever]", wolf);
    ASSERT_TRUE(RunUntil([&] { return wolf->isDead; }, 3));
    EXPECT_TRUE(wolf->killerAI.Lock() == Ref<AIBase>(rock));
    EXPECT_FALSE(role->isDead);

    RunTree(rock, "[AttackSkill, WaitForever]", role);
    // Both conditions are needed: a stone must exist, and having no parent means that it has left
    // the hand.
    ASSERT_TRUE(RunUntil([&] { return rock->stone && !rock->stone->Parent(); }, 2)) << "in flight";
    // Sent by hand, so no killing arrow has to be timed against the stone's flight.
    Events::LastArrow.Dispatch();
    EXPECT_FALSE(rock->stone->IsActive());
    EXPECT_FALSE(rock->sq) << "its flight has ended where it was";
}

TEST_F(MonsterFights, ArrowsThatPierceArmourStillGlanceOffAnArmouredGuardsBodyAndAreNotForeseenToKill) {
    // Granted before the battle is entered, so the whole fight runs with the talent.
    ASSERT_TRUE(Player::player->talent->AddOwnSkill(TalentName::BrokenArrow));
    ASSERT_NO_FATAL_FAILURE(Fight({kGuard, kWolfHead}));
    const Ref<AIBase> guard = Actor(kGuard);
    EXPECT_FALSE(guard->PreChangeHp(HitMaterial::Body, nullptr));
    // Asking for the forecast must also leave no mark on the guard that he is about to die.
    EXPECT_FALSE(guard->isPreDead);
    int blocked = 0;
    Events::Event_ArrowBeBlocked.Register({role, [&](const std::string&) { ++blocked; }});
    LooseAt(Bone(guard, "Chest"));
    ASSERT_TRUE(RunUntil([&] { return blocked > 0; }, 2));
    EXPECT_EQ(guard->hp, 1);
    EXPECT_FALSE(Battle().IsLastArrow) << "no kill camera for a shot that cannot kill";
}

TEST_F(MonsterFights, TheSwordMastersBlowsComeInBurstsWithTheKillTimerRunningUntilTheirTimeIsUp) {
    ASSERT_NO_FATAL_FAILURE(Fight({kWolfHead, kGuard}));
    const Ref<AIBase> master = Actor(kWolfHead);
    master->AiInfo->shootingMinTime = master->AiInfo->shootingMaxTime = 2.5f;
    // The wolf-head man stands in for the sword master: the attack task is run on him, and it must
    // be given a clip that he has.
    master->AiInfo->attackAnim.animType = "Langtouren_attack";
    // The switch to Relax comes after the attack in the list, so the change of state marks the
    // moment the attack ends. With 2.5 seconds set, he is still striking after 2 and must be done
    // within 1 more.
    RunTree(master, "[JDMasterAttack, {SwitchAIState: Relax}, WaitForever]", role);
    RunFrames(2);
    EXPECT_EQ(Playing(master), "Base.Attack.Langtouren_attack");
    EXPECT_EQ(master->state, AIState::Attack);
    EXPECT_TRUE(master->AiCtrl->FightingCtrl->isKilling);
    RunSeconds(2);
    EXPECT_NE(master->state, AIState::Relax) << "still striking";
    ASSERT_TRUE(RunUntil([&] { return master->state == AIState::Relax; }, 1)) << "done after its time";
}

}  // namespace
}  // namespace game
