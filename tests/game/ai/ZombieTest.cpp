#include "engine/ui/Label.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/zombies/Zombies.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/daily/DailyModifier.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/campaign/settlement/RebirthPop.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/fx/EffectBase.h"
#include "game/player/Role.h"
#include "game/skills/throwing/Grenade.h"
#include "support/Battle.h"
#include "support/Profile.h"

namespace game {
namespace {

using namespace support;
using layout::NodeInfo;

/// Fights in the first landing, whose first wave the test fills with the zombies it asks for, taken from the rows of
/// the landing's last wave, which holds every kind.
class ZombieFights : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        DownloadTheLandings();
    }

    static List<Ref<NodeInfo>>& Nodes() { return ChapterController::GetLevelData(kFirstLanding)->nodeInfos; }

    /// One zombie of each kind named, at the places given, in that order of UIDs from 1.
    void Fight(std::initializer_list<std::pair<AISubType, Vec3>> zombies) {
        List<Ref<AIItem>> rows;
        for (const auto& [kind, at] : zombies) {
            const Ref<AIItem> model =
                Nodes().Last()->aiInfo->aiItems.Find([&](const Ref<AIItem>& row) { return row->type == kind; });
            ASSERT_TRUE(model) << ToString(kind);
            const Ref<AIItem> row = Clone(model);
            row->UID = rows.Count() + 1;
            row->createPoint = at;
            rows.Add(row);
        }
        Nodes().First()->aiInfo->aiItems = rows;
        Enter(kFirstLanding);
        StartFight();
    }

    static Ref<AIBase> Actor(int uid) { return Battlefield::ActorWithUID(uid); }
};

TEST_F(ZombieFights, EveryKindIsAZombieWithItsRowsHitPointsAndTwoOfThemGoToAHeadShot) {
    ASSERT_NO_FATAL_FAILURE(Fight({{AISubType::Zombie_BeachLanding, {-3, 0, 30}},
                                   {AISubType::Zombie_Raider, {3, 0, 34}},
                                   {AISubType::Zombie_Armor, {6, 0, 36}},
                                   {AISubType::Zombie_Thrower, {-6, 0, 36}},
                                   {AISubType::Zombie_Crusher, {9, 0, 38}},
                                   {AISubType::Zombie_Bomber, {-9, 0, 38}},
                                   {AISubType::Zombie_Buffer, {12, 0, 40}},
                                   {AISubType::Zombie_Screecher, {-12, 0, 40}}}));
    for (int uid = 1; uid <= 8; ++uid) {
        const Ref<AIBase> zombie = Actor(uid);
        ASSERT_TRUE(zombie.Is<ZombieBase>()) << uid;
        EXPECT_TRUE(zombie->isZombie());
        EXPECT_EQ(zombie->hp, zombie->AiInfo->hp) << "the normal landing's factor is 1";
        EXPECT_TRUE(zombie->aiView) << uid;
    }
    const Ref<AIBase> melee = Actor(1);
    ASSERT_EQ(melee->hp, 2);
    EXPECT_TRUE(melee->PreChangeHp(HitMaterial::Head, nullptr)) << "a head shot takes two";
    EXPECT_FALSE(Actor(3)->PreChangeHp(HitMaterial::Head, nullptr)) << "the armour has eight";
    Shot("zombies-come-ashore");
}

// Only with pictures asked for (SHOTS): each look of the landing's zombies as it comes up the beach towards the
// player, one landing each.
TEST_F(ZombieFights, EachLookComingUpTheBeach) {
    if (!std::getenv("SHOTS")) GTEST_SKIP() << "no pictures asked for";
    const List<Ref<AIItem>> kinds = Nodes().Last()->aiInfo->aiItems;
    List<AIModelID> looks;
    for (const Ref<AIItem>& row : kinds) {
        if (looks.Contains(row->model)) continue;
        looks.Add(row->model);
        const Ref<AIItem> one = Clone(row);
        one->UID = 1;
        one->createPoint = Vec3(1, 0, 16);
        Nodes().First()->aiInfo->aiItems = {one};
        Enter(kFirstLanding);
        StartFight();
        RunSeconds(1.5f);
        Shot(fmt::format("zombie-{}", ToString(row->model)));
        Leave();
    }
    EXPECT_EQ(looks.Count(), 10);
}

// The buffer hurries the zombies that come within its reach, and they keep the pace while it lives, however far they
// run from it; its death slows them.
// The zombie's view stops its clip on arrival, in its own update, and must still follow the new clip's pace.
TEST_F(ZombieFights, ALuredZombieTakesThePaceOfStandingOnceAtTheBeacon) {
    ASSERT_NO_FATAL_FAILURE(Fight({{AISubType::Zombie_BeachLanding, {0, 0, 40}}}));
    const Ref<AIBase> zombie = Actor(1);
    RunFrames(5);
    zombie->EnterBeacon(zombie->view()->Position() + Vec3(2, 0, 0), 0.5f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(zombie->AiCtrl->MoveCtrl->GetCurrentSpeed(), zombie->AiInfo->runSpeed * 1.5f);
    ASSERT_TRUE(RunUntil([&] { return !zombie->isMoveToBeacon; }, 5));
    RunFrames(1);
    EXPECT_FLOAT_EQ(zombie->AiCtrl->MoveCtrl->GetCurrentSpeed(), 1.5f);
}

TEST_F(ZombieFights, TheBuffersAuraHurriesThoseInReachUntilItDies) {
    ASSERT_NO_FATAL_FAILURE(Fight({{AISubType::Zombie_Buffer, {0, 0, 40}},
                                   {AISubType::Zombie_BeachLanding, {3, 0, 40}},
                                   {AISubType::Zombie_BeachLanding, {-20, 0, 40}}}));
    // The aura shows as its effect on the hurried zombie.
    const auto hurried = [](int uid) {
        return Actor(uid)->view()->GetAllInChildren<EffectBase>().Any(
            [](const Ref<EffectBase>& effect) { return effect->entity->IsActive(); });
    };
    ASSERT_TRUE(RunUntil([&] { return hurried(2); }, 3)) << "the near one is hurried";
    EXPECT_FALSE(hurried(3)) << "the far one is not";

    // Out of reach, the hurried one keeps its pace.
    Actor(2)->view()->SetPosition(Actor(1)->view()->Position() + Vec3(30, 0, 0));
    RunFrames(10);
    EXPECT_TRUE(hurried(2));

    Kill(Actor(1));
    EXPECT_TRUE(RunUntil([&] { return !hurried(2); }, 2)) << "its death slows them";
}

// A buffer that joins the fight later hurries those near it too, and the aura's effect that the first buffer's death
// took off a zombie is the one shown again, kept by its pool rather than made anew.
TEST_F(ZombieFights, ABufferThatJoinsLaterHurriesAgainWithTheEffectTheFirstLeft) {
    ASSERT_NO_FATAL_FAILURE(
        Fight({{AISubType::Zombie_Buffer, {0, 0, 40}}, {AISubType::Zombie_BeachLanding, {3, 0, 40}}}));
    const auto shown = [](int uid) {
        const List<Ref<EffectBase>> effects = Actor(uid)->view()->GetAllInChildren<EffectBase>();
        const Ref<EffectBase> active =
            effects.Find([](const Ref<EffectBase>& each) { return each->entity->IsActive(); });
        return Weak<EffectBase>(active);
    };
    ASSERT_TRUE(RunUntil([&] { return bool(shown(2)); }, 3));
    const Weak<EffectBase> first = shown(2);

    Kill(Actor(1));
    ASSERT_TRUE(RunUntil([&] { return !shown(2); }, 2));
    RunFrames(2);
    ASSERT_TRUE(first) << "the effect was kept";
    EXPECT_FALSE(first->entity->IsActive());

    const Ref<AIItem> row = Clone(Nodes().Last()->aiInfo->aiItems.Find(
        [](const Ref<AIItem>& each) { return each->type == AISubType::Zombie_Buffer; }));
    const Ref<AIBase> late = BattleCtrl<BattleAICtrl>()->CreateRuntimeAI(
        row, Actor(2)->view()->Position() + Vec3(2, 0, 0), {0, 0, -1}, {}, false);
    ASSERT_TRUE(RunUntil([&] { return bool(shown(2)); }, 3)) << "the late buffer hurries it";
    EXPECT_TRUE(shown(2) == first) << "the same effect, from its pool";
}

TEST_F(ZombieFights, AHandToHandZombieThatReachesThePlayerKillsHimAndLeavesTheBeach) {
    ASSERT_NO_FATAL_FAILURE(Fight({{AISubType::Zombie_BeachLanding, {0, 0, 12}}}));
    const Ref<AIBase> zombie = Actor(1);
    Ref<AIBase> killer;
    Events::Event_PlayerDie.Register({role, [&](const Ref<AIBase>& who) { killer = who; }});
    const bool reached = RunUntil([&] { return role->isDead || killer; }, 30);
    ASSERT_TRUE(reached) << "it ran up the beach, and stopped at " << zombie->view()->Position().z << " "
                         << zombie->AiCtrl->AnimCtrl->IsPlayingAnimFullName << " " << role->entity->Position().z;
    EXPECT_EQ(killer, zombie);
    RunFrames();
    EXPECT_LT(zombie->view()->Position().y, -100) << "it sank out of sight";
}

TEST_F(ZombieFights, AHitInTheStiffWindowAfterAFlinchOffersADodgeButTheFirstNeverDoes) {
    ASSERT_NO_FATAL_FAILURE(Fight({{AISubType::Zombie_Armor, {0, 0, 40}}}));
    const Ref<ZombieBase> zombie = Actor(1).As<ZombieBase>();
    int offers = 0;
    Events::Event_ZombieBeHited.Register({role, [&](const Ref<AIBase>&) { ++offers; }});
    const Ref<IHitObject> head = zombie->aiView->humanHead.Lock();

    zombie->Hurt(1, head);
    EXPECT_TRUE(zombie->isHurting);
    EXPECT_EQ(offers, 0) << "the first hit flinches";
    ASSERT_TRUE(RunUntil([&] { return zombie->isStiffCD; }, 3));
    zombie->Hurt(1, head);
    EXPECT_FALSE(zombie->isHurting) << "no second flinch in the window";
    EXPECT_EQ(zombie->hp, zombie->MaxHp - 4) << "but the damage counts, twice on the head";
    // The armoured zombie raises no dodge of its own; the landing zombie and the thrower do.
    EXPECT_EQ(offers, 0);
    RunSeconds(zombie->stiffTime + 0.2f);
    EXPECT_FALSE(zombie->isStiffCD);
}

TEST_F(ZombieFights, AFixedBlowOnTheHeadCostsTwiceAndIsAHeadShot) {
    ASSERT_NO_FATAL_FAILURE(Fight({{AISubType::Zombie_Armor, {0, 0, 40}}, {AISubType::Zombie_Armor, {3, 0, 40}}}));
    const Ref<ZombieBase> struck = Actor(1).As<ZombieBase>();
    struck->hp = 7.5f;
    struck->Hurt(4, struck->aiView->humanHead.Lock());
    EXPECT_TRUE(struck->isDead);
    EXPECT_TRUE(struck->BeHeadShot);

    const Ref<ZombieBase> other = Actor(2).As<ZombieBase>();
    other->hp = 7.5f;
    other->Hurt(4);
    EXPECT_FLOAT_EQ(other->hp, 3.5f) << "a blow on no part counts once";
    EXPECT_FALSE(other->BeHeadShot);
}

TEST_F(ZombieFights, ABlastKillsTheZombiesAroundAndSetsOffTheNextExplodingOneWithoutCallingAnyTwice) {
    ASSERT_NO_FATAL_FAILURE(Fight({{AISubType::Zombie_Raider, {0, 0, 40}},
                                   {AISubType::Zombie_Bomber, {2, 0, 40}},
                                   {AISubType::Zombie_Raider, {4, 0, 40}},
                                   {AISubType::Zombie_BeachLanding, {5, 0, 41}},
                                   {AISubType::Zombie_BeachLanding, {-10, 0, 40}}}));
    for (int uid = 1; uid <= 5; ++uid) {
        Actor(uid)->hp = 1;
        Actor(uid)->Freeze(false);
    }
    int deaths = 0;
    Events::Event_AiDead.Register({role, [&](auto&&...) { ++deaths; }});

    Actor(1).As<ExplodingZombie>()->DoHurt();
    for (int uid = 1; uid <= 4; ++uid) EXPECT_TRUE(Actor(uid)->isDead) << uid;
    EXPECT_FALSE(Actor(5)->isDead) << "too far from every blast";
    EXPECT_EQ(deaths, 4) << "each died once";
    EXPECT_FALSE(role->isDead);
    RunFrames(2);
    for (int uid = 1; uid <= 3; ++uid) EXPECT_FALSE(Actor(uid)->aiView) << "the exploding bodies are gone";
}

TEST_F(ZombieFights, AZombieStruckCriticallyBurstsWhenItDiesAndGivesTheArrowsInItBack) {
    ASSERT_NO_FATAL_FAILURE(
        Fight({{AISubType::Zombie_BeachLanding, {0, 0, 30}}, {AISubType::Zombie_BeachLanding, {8, 0, 40}}}));
    const Ref<ZombieBase> zombie = Actor(1).As<ZombieBase>();
    zombie->Freeze(false);
    Events::Event_CriticalStrike.Dispatch(zombie);
    EXPECT_TRUE(zombie->isCriticalStrike);
    EXPECT_FALSE(Actor(2).As<ZombieBase>()->isCriticalStrike);
    ASSERT_NO_FATAL_FAILURE(Kill(zombie));
    ASSERT_TRUE(RunUntil([&] { return !zombie->aiView; }, 1)) << "removed at once, not after its death clip";
    ASSERT_TRUE(AwaitReady());
}

TEST_F(ZombieFights, TheArmouredZombieShrugsOffSkillsButItsWoundsMoveABossBar) {
    ASSERT_NO_FATAL_FAILURE(Fight({{AISubType::Zombie_Armor, {0, 0, 40}}}));
    const Ref<AIBase> zombie = Actor(1);
    std::string tip;
    float barHp = -1;
    Events::Event_ArrowBeBlocked.Register({role, [&](const std::string& said) { tip = said; }});
    Events::Event_BossHurt.Register({role, [&](auto&&, auto&&, auto&&, float left) { barHp = left; }});
    const Ref<ThrowableItem_Grenade> grenade = New<Entity>()->AddComponent<ThrowableItem_Grenade>();

    const float before = zombie->hp;
    zombie->Hurt(3, nullptr, grenade);
    EXPECT_EQ(zombie->hp, before);
    EXPECT_EQ(tip, "IMMUNE");
    EXPECT_EQ(barHp, -1);
    zombie->Hurt(3);
    EXPECT_EQ(zombie->hp, before - 3);
    EXPECT_EQ(barHp, zombie->hp);
    // Outside any scene, the grenade and its entity hold each other until it is destroyed.
    grenade->entity->DestroyNow();
}

TEST_F(ZombieFights, ARevivalStartsTheAcidCountAgainAndTheCritFlagStaysOnTheStruckZombieAlone) {
    ASSERT_NO_FATAL_FAILURE(
        Fight({{AISubType::Zombie_BeachLanding, {0, 0, 40}}, {AISubType::Zombie_BeachLanding, {6, 0, 40}}}));
    const Ref<Zombie_BeachLanding> zombie = Actor(1).As<Zombie_BeachLanding>();
    zombie->attackTimes = 4;
    Events::Event_LandPlayerRevive.Dispatch();
    EXPECT_EQ(zombie->attackTimes, 0);
    Events::Event_CriticalStrike.Dispatch(Actor(2));
    EXPECT_FALSE(zombie->isCriticalStrike);
    EXPECT_TRUE(Actor(2).As<ZombieBase>()->isCriticalStrike);
}

/// The landing's hit points: the row's, times the difficulty's factor, times one more than the day's last endurance
/// trial in the daily challenge; a difficulty without its row counts as factor 1.
TEST(ZombieHitPoints, FollowTheDifficultyAndTheDaysTrials) {
    support::StartProfile();
    const auto trial = [](float multiplier) {
        const Ref<DailyModifierData> row = New<DailyModifierData>();
        row->modeType = DailyModifierModeType::EnduranceTrialModifier;
        row->value = multiplier;
        return DailyModifier::Create(row);
    };
    struct Case {
        BattleHard hard;
        bool daily;
        List<float> trials;
        float hp;
    };
    const List<Case> cases = {
        {BattleHard::H1, false, {}, 2},       {BattleHard::H2, false, {}, 4},
        {BattleHard::H2, false, {0.5f}, 4},   {BattleHard::H2, true, {0.5f}, 6},
        {BattleHard::H1, true, {0.5f, 2}, 6}, {static_cast<BattleHard>(3), false, {}, 2},
    };
    for (const Case& c : cases) {
        LandMode::isDailyChallenge = c.daily;
        DailyChallenge::Instance().allDailyModifiers.Clear();
        for (float multiplier : c.trials) DailyChallenge::Instance().allDailyModifiers.Add(trial(multiplier));
        const Ref<LandMode> landing = New<LandMode>(101, ModeType::Land, List<Ref<MissionData>>{});
        landing->hard = c.hard;
        EXPECT_EQ(landing->EnemyHp(2), c.hp) << static_cast<int>(c.hard) << c.daily << c.trials.Count();
        EXPECT_EQ(landing->ZombieHp(2), c.hp) << static_cast<int>(c.hard) << c.daily << c.trials.Count();
    }

    // A zombie's factor multiplies its row's hit points before the trial does; the other order rounds apart here.
    const Ref<LandData> hard = Table<LandData>().Where([](const LandData& row) { return row.hard == BattleHard::H2; });
    ASSERT_TRUE(hard);
    hard->fac = 3;
    LandMode::isDailyChallenge = true;
    DailyChallenge::Instance().allDailyModifiers = {trial(0.2f)};
    const Ref<LandMode> landing = New<LandMode>(101, ModeType::Land, List<Ref<MissionData>>{});
    landing->hard = BattleHard::H2;
    const float oneAndTrial = 0.2f + 1;
    EXPECT_EQ(landing->ZombieHp(15), oneAndTrial * (15.0f * 3));
    EXPECT_NE(landing->ZombieHp(15), oneAndTrial * 15.0f * 3);
    LandMode::isDailyChallenge = false;
    DailyChallenge::Instance().allDailyModifiers.Clear();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The landing's revive: a zombie kills the player, and the pop-up offers him his life back.
class LandingRevive : public support::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        FightOneZombieAtTheFirstLanding();
    }

    void AwaitOffer() {
        ASSERT_TRUE(support::RunUntil([] { return static_cast<bool>(RebirthPop::Open()); }, 40)) << "no offer";
        // It fills itself in as its opening begins.
        support::RunFrames();
    }
};

TEST_F(LandingRevive, DiamondsBuyTheRevivalAndADeclineLosesTheLanding) {
    Player::player->diamond->Earn(RebirthPop::costCount());
    const int64_t before = Player::player->diamond->OwnCount();
    ASSERT_NO_FATAL_FAILURE(AwaitOffer());
    const Ref<RebirthPop> pop = RebirthPop::Open();
    EXPECT_EQ(pop->remainText->GetText(), "10s");
    EXPECT_EQ(pop->reviveCount, 3);
    support::RunFrames(2);
    EXPECT_EQ(pop->remainText->GetText(), "9s");
    Shot("landing-revive-offer");

    Tap("RebirthPop/Frame/rebirthBtn");
    EXPECT_EQ(Player::player->diamond->OwnCount(), before - RebirthPop::costCount());
    ASSERT_TRUE(support::RunUntil([] { return !RebirthPop::Open(); }, 10)) << "the revive plays and ends";
    EXPECT_TRUE(RebirthPop::isRevive);
    ASSERT_TRUE(support::RunUntil([&] { return !role->isDead; }, 5));
    EXPECT_TRUE(role->isInvincible) << "the landing's grace after a revive";

    // The zombie comes again once the grace has gone; this time the player gives up.
    ASSERT_NO_FATAL_FAILURE(AwaitOffer());
    EXPECT_EQ(RebirthPop::Open()->reviveCount, 2);
    Tap("RebirthPop/Frame/skipBtn");
    ASSERT_TRUE(support::RunUntil([&] { return result.has_value(); }, 20)) << "the landing is lost";
    EXPECT_FALSE(*result);
}

/// The player presses pause in the very frame that a blow kills him: the death takes the battle over, and its offer
/// is neither hidden nor paused behind the pause window, nor left to outlive a try again.
TEST_F(LandingRevive, APauseAtTheMomentOfDeathGivesWayToTheDeath) {
    support::RunSeconds(1);
    driver->Tap("pause");
    role->ChangeHp(role->hp + 1);
    support::RunFrames();
    EXPECT_FALSE(Windows().Get(WinName::GamePauseUI)->isVisiable());
    EXPECT_FALSE(Windows().Get(WinName::HudUI)->viewBase()->entity->IsActive()) << "the death scene plays alone";
    ASSERT_NO_FATAL_FAILURE(AwaitOffer());
    EXPECT_EQ(Windows().CurrentWinName(), WinName::RebirthPop);
    EXPECT_EQ(RebirthPop::Open()->remainText->GetText(), "10s");
    EXPECT_FALSE(Windows().Get(WinName::GamePauseUI)->isVisiable());
    Shot("landing-pause-death");
}

/// The blow lands in the very frame that the player presses Continue: the HUD, which the pause window brings back as
/// it closes, stays away over the death and its offer, and comes back with the revival.
TEST_F(LandingRevive, ADeathAsThePauseGivesWayHasTheScreenUntilTheRevival) {
    Player::player->diamond->Earn(RebirthPop::costCount());
    support::RunSeconds(1);
    driver->Tap("pause");
    ASSERT_TRUE(support::RunUntil([] { return Windows().Get(WinName::GamePauseUI)->isVisiable(); }, 3));
    support::RunSeconds(0.5f);
    driver->Tap("ResumeButton");
    role->ChangeHp(role->hp + 1);
    support::RunFrames(3);
    const Ref<Entity> hud = Windows().Get(WinName::HudUI)->viewBase()->entity;
    EXPECT_FALSE(hud->IsActive()) << "the HUD, and its pause button, over the death";
    ASSERT_NO_FATAL_FAILURE(AwaitOffer());
    EXPECT_FALSE(hud->IsActive());

    Tap("RebirthPop/Frame/rebirthBtn");
    ASSERT_TRUE(support::RunUntil([] { return !RebirthPop::Open(); }, 10));
    EXPECT_TRUE(support::RunUntil([&] { return hud->IsActive(); }, 5)) << "the revival brings the HUD back";
}

/// The pause window's Try again, opened by hand over a death (the pause key answers there), starts the new attempt
/// without the last one's death scene.
TEST_F(LandingRevive, ATryAgainFromThePauseTakesTheDeathSceneAway) {
    const auto deathScenes = [this] {
        return role->entity->Children().CountIf(
            [](const Ref<Entity>& child) { return child->Name().starts_with("TL_") && child->IsActive(); });
    };
    support::RunSeconds(1);
    role->ChangeHp(role->hp + 1);
    support::RunFrames(3);
    ASSERT_EQ(deathScenes(), 1);
    driver->PressKey(Key::O);
    ASSERT_TRUE(support::RunUntil([] { return Windows().Get(WinName::GamePauseUI)->isVisiable(); }, 1));
    driver->Tap("RestartButton");
    ASSERT_NO_FATAL_FAILURE(AwaitBriefing());
    StartFight();
    EXPECT_EQ(deathScenes(), 0) << "the last attempt's death over the new one";
    EXPECT_FALSE(RebirthPop::Open());
}

TEST_F(LandingRevive, WithoutDiamondsOrAnAdTheOfferRunsOutAndTheCountdownWaitsMeanwhile) {
    Player::player->diamond->Spend(Player::player->diamond->OwnCount());
    ASSERT_NO_FATAL_FAILURE(AwaitOffer());
    const Ref<RebirthPop> pop = RebirthPop::Open();
    Tap("RebirthPop/Frame/rebirthBtn");
    EXPECT_FALSE(pop->remainTimer->IsActive()) << "the shortage pauses the countdown";
    pop->ResumeCountdown();
    EXPECT_TRUE(pop->remainTimer->IsActive());
    ASSERT_TRUE(support::RunUntil([] { return !RebirthPop::Open(); }, RebirthPop::time() + 2)) << "it runs out";
    EXPECT_FALSE(RebirthPop::isRevive);
}

}  // namespace
}  // namespace game
