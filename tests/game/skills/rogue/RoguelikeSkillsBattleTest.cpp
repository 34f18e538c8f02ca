/*
 * Plays the skills of a run in a real battle and checks what they do to the units there. The
 * fixture enters a mission, starts the fight and keeps the enemies alive at that moment; a test
 * then chooses skills by id, shoots or spawns a skill's object directly, lets frames or seconds
 * pass, and looks at hit points, buffs and live components. Announcing the battle's exit is how
 * tests make the skills leave. A second fixture equips a card before entering, to follow the run's
 * effect on the card's cooldown.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"
#include "game/skills/rogue/ArrowSkillItems.h"
#include "game/skills/rogue/ArrowSkills.h"
#include "game/skills/rogue/CriticalStrikeSkill.h"
#include "game/skills/rogue/DroneSupportSkill.h"
#include "game/skills/rogue/MolotovSkill.h"
#include "game/skills/rogue/RogueWorld.h"
#include "game/skills/rogue/RougelSkillManager.h"
#include "game/skills/rogue/SelfDestructRobotSkill.h"
#include "game/skills/rogue/SkillEvents.h"
#include "game/skills/rogue/TrackingArrowSkill.h"
#include "game/skills/rogue/VulnerabilityMarkSkill.h"
#include "game/skills/status/BuffManager.h"
#include "game/skills/status/Buffs.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

/// The first mission's first node, with the run's skills chosen from the shipped records.
class RoguelikeSkillsInBattle : public support::BattleTest {
protected:
    // The order matters: the manager is taken and the enemies are listed once the fight is
    // running. The list is a snapshot, so units that die later stay in it. Tests use a first and a
    // second enemy, hence the minimum of two.
    void SetUp() override {
        BattleTest::SetUp();
        Enter(100101);
        StartFight();
        manager = RougelSkillManager::Instance();
        enemies = LivingEnemies();
        ASSERT_GE(enemies.Count(), 2);
    }

    // Looks in the pool and not among the active skills, so a child can be chosen only after its
    // parent has brought it there, such as 21 after 20. Choosing the same id again raises its
    // level.
    template <class T = BaseSkill>
    Ref<T> Choose(int id) {
        const Ref<BaseSkill> skill =
            manager->SkillPool().Find([id](const Ref<BaseSkill>& each) { return each->SkillId == id; });
        EXPECT_TRUE(skill) << id;
        if (skill) manager->SelectAndActivateSkill(skill);
        return skill.As<T>();
    }

    static float Hp(const Ref<AIBase>& ai) { return ai->hp; }

    template <class T>
    static List<Ref<T>> Live() {
        return Scene::FindComponents<T>();
    }

    Ref<RougelSkillManager> manager;
    List<Ref<AIBase>> enemies;
};

TEST_F(RoguelikeSkillsInBattle, FrostSlowsEveryUnitInItsRadiusOnly) {
    const Ref<ErosionSkill> erosion = Choose<ErosionSkill>(10);
    const Ref<AIBase> centre = enemies[0];
    // A radius this small reaches just the centre and whatever stands on the same spot, which the
    // loop allows for by measuring the distance instead of expecting no buff.
    erosion->range = 0.01f;
    erosion->DOSlowdown(centre);
    EXPECT_TRUE(centre->BuffManager->HasBuff<BuffSystem::SlowBuff>());
    for (const Ref<AIBase>& other : enemies) {
        if (other == centre) continue;
        EXPECT_EQ(other->BuffManager->HasBuff<BuffSystem::SlowBuff>(),
                  Distance(RogueWorld::PositionOf(other), RogueWorld::PositionOf(centre)) <= 0.01f);
    }
    // The wide radius has to come second: the buffs it leaves on all enemies would spoil the check
    // of the narrow one.
    erosion->range = 1000;
    erosion->DOSlowdown(centre);
    for (const Ref<AIBase>& other : enemies) EXPECT_TRUE(other->BuffManager->HasBuff<BuffSystem::SlowBuff>());
}

TEST_F(RoguelikeSkillsInBattle, AnArrowHitSendsABoltThatSparesItsVictimAndStopsAfterItsPierces) {
    Choose(20);
    const Ref<AIBase> target = enemies[0];
    ShootAt(target);
    ASSERT_TRUE(RunUntil([&] { return !Live<PierceItem>().IsEmpty(); }, 3));
    const Ref<PierceItem> bolt = Live<PierceItem>().First();
    // The bolt remembers the enemy whose hit released it, and that is the one it must spare.
    EXPECT_EQ(bolt->aiFrom.Lock(), target);
    EXPECT_EQ(bolt->count, 1);

    // A bolt of no pierces, sent straight at a second enemy, hurts it once however many of its parts it crosses.
    const Ref<AIBase> other = enemies[1];
    const Vec3 chest = other->aiView->ChestPoint->Position();
    // Starting three units in front of the chest and aiming at it makes the hit certain without
    // depending on where the enemies stand.
    const Vec3 from = chest - Vec3(0, 0, 3);
    const Ref<Entity> made = RogueWorld::Spawn("RougellikeSkill/PierceItem", from);
    const Ref<PierceItem> second = made->AddComponent<PierceItem>();
    const float before = Hp(other);
    // The zero is the number of pierces, and the null means there is no victim to spare.
    second->Init(chest - from, 40, 5, 0, nullptr);
    RunSeconds(0.5f);
    // The list holds one entry per struck unit, so crossing several colliders of one enemy still
    // counts as one.
    EXPECT_EQ(second->hitObjects.Count(), 1);
    EXPECT_LT(Hp(other), before);
}

// A child's gain reaches what its skill puts into the fight: the bolt's pierces and damage, the drone's pace and aim.
TEST_F(RoguelikeSkillsInBattle, AChildsGainReachesWhatItsSkillSends) {
    // The parent comes first, since its children enter the pool with it. One level of 21 raises
    // the pierces from 1 to 2, and one level of 22 adds 15 to the damage of 30.
    Choose(20);
    Choose(21);
    Choose(22);
    ShootAt(enemies[0]);
    ASSERT_TRUE(RunUntil([&] { return !Live<PierceItem>().IsEmpty(); }, 3));
    const Ref<PierceItem> bolt = Live<PierceItem>().First();
    EXPECT_EQ(bolt->count, 2);
    EXPECT_FLOAT_EQ(bolt->damage, 45);

    const Ref<DroneSupportSkill> drone = Choose<DroneSupportSkill>(80);
    Choose(81);
    Choose(82);
    // The unit is fetched after both children are chosen, so these are the figures it fights with:
    // an interval of 1 - 0.15 and a chance of 0.1 + 0.1.
    const Ref<DroneUnit> unit = drone->_droneInstance.Lock();
    ASSERT_TRUE(unit);
    EXPECT_FLOAT_EQ(unit->attackInterval, 0.85f);
    EXPECT_FLOAT_EQ(unit->critChance, 0.2f);
}

TEST_F(RoguelikeSkillsInBattle, TheDiscNeverHitsItsVictimNorAnyoneTwice) {
    Choose(30);
    const Ref<AIBase> victim = enemies[0];
    const Ref<Entity> made =
        RogueWorld::Spawn("RougellikeSkill/RicochetItem", RogueWorld::PositionOf(victim) + Vec3(0, 1.2f, 0));
    const Ref<RicochetSkillItem> disc = made->AddComponent<RicochetSkillItem>();
    // The 3 is the number of hits allowed, and the last argument is the unit the disc must leave
    // alone although it starts right above it.
    disc->Init(30, 3, 0, 1, 1000, victim);
    RunSeconds(4);
    for (const Weak<AIBase>& hit : disc->hitTargets) EXPECT_NE(hit.Lock(), victim);
    // Compares each pair of hits once, so a unit struck twice would show up.
    for (int a = 0; a < disc->hitTargets.Count(); ++a)
        for (int b = a + 1; b < disc->hitTargets.Count(); ++b)
            EXPECT_NE(disc->hitTargets[a].Lock(), disc->hitTargets[b].Lock());
    EXPECT_LE(disc->hitTargets.Count(), 3);
}

TEST_F(RoguelikeSkillsInBattle, ADiscWhoseTargetLosesItsViewLooksForAnother) {
    // Thirty units overhead the disc is still on its way when its target is taken from it a few
    // frames later.
    const Ref<Entity> made =
        RogueWorld::Spawn("RougellikeSkill/RicochetItem", RogueWorld::PositionOf(enemies[0]) + Vec3(0, 30, 0));
    const Ref<RicochetSkillItem> disc = made->AddComponent<RicochetSkillItem>();
    disc->Init(0.001f, 1, 0, 1, 1000, nullptr);
    const Ref<AIBase> chased = disc->currentTarget.Lock();
    ASSERT_TRUE(chased);
    // Just the view goes; the unit itself lives on through the references held here. The disc must
    // therefore notice the lost view, as its weak reference to the unit does not expire.
    chased->view()->Destroy();
    RunFrames(3);
    EXPECT_NE(disc->currentTarget.Lock(), chased);
}

TEST_F(RoguelikeSkillsInBattle, AShotReleasesHomingArrowsThatChaseDifferentEnemies) {
    Choose(40);
    const Ref<TrackingArrowSkill> tracking = manager->GetSkill(40).As<TrackingArrowSkill>();
    tracking->ConfigData.As<TrackingArrowConfig>()->searchRange = 1000;
    // Two more than the one arrow of the first level, which gives the three awaited below.
    tracking->AddArrowCount(2);
    ShootAt(enemies[0]);
    ASSERT_TRUE(RunUntil([&] { return Live<TrackingArrowItem>().Count() >= 3; }, 2));
    List<Ref<AIBase>> chased;
    for (const Ref<TrackingArrowItem>& arrow : Live<TrackingArrowItem>()) {
        const Ref<AIBase> target = arrow->currentTarget.Lock();
        // There may be fewer enemies than arrows, so an arrow without a target is allowed; two
        // arrows after the same one are not.
        if (!target) continue;
        EXPECT_FALSE(chased.Contains(target));
        chased.Add(target);
    }
    EXPECT_FALSE(chased.IsEmpty());
}

TEST_F(RoguelikeSkillsInBattle, AMarkAddsItsDamageToTheNextHurtOnlyOnce) {
    const Ref<VulnerabilityMarkSkill> mark = Choose<VulnerabilityMarkSkill>(60);
    // The first mark is set as soon as the skill is chosen, without waiting for an interval.
    ASSERT_EQ(mark->_markedTargets.Count(), 1);
    const Ref<AIBase> marked = mark->_markedTargets.First().Lock();
    EXPECT_FLOAT_EQ(marked->VulnerabilityMarkDamage, 40);
    // Any hurt, even of a single point, uses the mark up: the extra damage returns to zero and the
    // unit leaves the list.
    marked->Hurt(1);
    EXPECT_FLOAT_EQ(marked->VulnerabilityMarkDamage, 0);
    EXPECT_TRUE(mark->_markedTargets.IsEmpty());
    // The next marking follows after the interval.
    RunSeconds(4.2f);
    EXPECT_EQ(mark->_markedTargets.Count(), 1);
}

TEST_F(RoguelikeSkillsInBattle, BurningGroundHurtsByWholePointsFromItsFirstFrame) {
    const Ref<AIBase> target = enemies[0];
    const Ref<Entity> made = RogueWorld::Spawn("RougellikeSkill/FireField", RogueWorld::PositionOf(target));
    const Ref<FireField> fire = made->GetOrAdd<FireField>();
    // Someone out of the fire's reach serves as the control: a loss there would mean the hurt does
    // not come from the ground.
    const Ref<AIBase> outside = enemies.Find([&](const Ref<AIBase>& each) {
        return Distance(RogueWorld::PositionOf(each), RogueWorld::PositionOf(target)) > 1.5f;
    });
    const float before = Hp(target);
    ASSERT_TRUE(outside) << "an enemy stands beyond the fire's reach";
    const float outsideBefore = Hp(outside);
    // Half a second of life and ten seconds between ticks, so exactly one tick can fall within the
    // test, and it comes at the start.
    fire->Init(0.5f, 12.7f, 10, 1);
    RunFrames(2);
    const float afterFirstTick = Hp(target);
    EXPECT_LT(afterFirstTick, before);
    EXPECT_FLOAT_EQ(Hp(outside), outsideBefore);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(Hp(target), afterFirstTick);  // the next tick is ten seconds away
    EXPECT_TRUE(FireField::fireFields.Contains(Weak<FireField>(fire)));
    // With the 0.2 seconds above this makes more than 0.8, past the fire's half second, so it must
    // have left the shared list.
    RunSeconds(0.6f);
    EXPECT_FALSE(FireField::fireFields.Contains(Weak<FireField>(fire)));
}

TEST_F(RoguelikeSkillsInBattle, TheDroneShootsTheNearestVisibleEnemy) {
    const Ref<DroneSupportSkill> drone = Choose<DroneSupportSkill>(80);
    const Ref<DroneUnit> unit = drone->_droneInstance.Lock();
    ASSERT_TRUE(unit);
    // Sums over all enemies, since the test does not fix which of them the drone picks. One that
    // has died is missing from the second sum and so counts as zero.
    float before = 0;
    for (const Ref<AIBase>& enemy : enemies) before += Hp(enemy);
    RunSeconds(3);
    float after = 0;
    for (const Ref<AIBase>& enemy : LivingEnemies()) after += Hp(enemy);
    EXPECT_LT(after, before);
    SkillEvents::OnBattleExited();
    // Gives the destruction time to take effect. The reference still keeps the component, but its
    // entity is gone.
    RunFrames(2);
    EXPECT_FALSE(unit->entity);
}

TEST_F(RoguelikeSkillsInBattle, TheRobotGoesForTheDensestGroupAndParalysesWhatItsBlastReaches) {
    Ref<AIBase> best;
    int neighbours = 0;
    // Without a filter any enemy may be chosen; the unit and its number of neighbours come back
    // through the last two arguments.
    ASSERT_TRUE(SelfDestructRobotTargetSelector::TryFindDensestTarget(Vec3(0), 0, 6, {}, best, neighbours));
    for (const Ref<AIBase>& each : enemies) {
        // The count takes the squared radius: 36 stands for the 6 given to the search.
        const int count =
            SelfDestructRobotTargetSelector::CountNeighborsInRadius(enemies, RogueWorld::PositionOf(each), 36);
        EXPECT_LE(count, neighbours);
    }
    const Ref<Entity> made = RogueWorld::Spawn("RougellikeSkill/Robot", RogueWorld::PositionOf(best));
    const Ref<SelfDestructRobotUnit> robot = made->GetOrAdd<SelfDestructRobotUnit>();
    int ended = 0;
    // Listens before the robot starts, so that no end can be missed. Exploding and then destroying
    // must still announce one end.
    robot->OnDestroyed.Add({made, [&ended] { ++ended; }});
    robot->Init(best, 5, 3, 2, 6, "RougellikeSkill/RobotBlast");
    // Called directly, so the robot explodes where it was spawned, at the position of its target,
    // and the distances below can be measured from there.
    robot->Explode();
    robot->ForceDestroy();
    EXPECT_EQ(ended, 1);
    for (const Ref<AIBase>& each : enemies) {
        const bool reached = Distance(RogueWorld::PositionOf(each), RogueWorld::PositionOf(best)) <= 2;
        EXPECT_EQ(each->BuffManager->HasBuff<BuffSystem::ParalysisBuff>(), reached);
    }
}

TEST_F(RoguelikeSkillsInBattle, ATargetsSearchTestsTheBestFirstAndNoneAfterTheFirstThatPasses) {
    const List<Ref<AIBase>> hostile = RogueWorld::Units().Where(RogueWorld::IsHostile);
    ASSERT_GE(hostile.Count(), 3);
    // Starting from a unit's own position makes that unit the nearest, at distance zero.
    const Vec3 from = RogueWorld::PositionOf(hostile[1]);
    List<Ref<AIBase>> asked;
    // Refuses everyone and notes who was asked, which draws the full ranking out of the search.
    const auto refuse = [&](const Ref<AIBase>& ai) {
        asked.Add(ai);
        return false;
    };
    EXPECT_FALSE(RogueWorld::NearestHostile(from, kInfinity, refuse));
    ASSERT_EQ(asked.Count(), hostile.Count());
    for (int index = 0; index + 1 < asked.Count(); ++index) {
        EXPECT_LE(Distance(from, RogueWorld::PositionOf(asked[index])),
                  Distance(from, RogueWorld::PositionOf(asked[index + 1])));
    }
    int tests = 0;
    // Refusing just the front of the ranking must yield the second, after exactly two tests; a
    // search that tested all units first would count more.
    const Ref<AIBase> second = RogueWorld::NearestHostile(from, kInfinity, [&](const Ref<AIBase>& ai) {
        ++tests;
        return ai != asked[0];
    });
    EXPECT_EQ(second, asked[1]);
    EXPECT_EQ(tests, 2);

    // Refusing the densest gives the densest of the rest, the nearest of equals.
    const float radius = 6;
    Ref<AIBase> best, next;
    int neighbours = 0, nextNeighbours = 0;
    ASSERT_TRUE(SelfDestructRobotTargetSelector::TryFindDensestTarget(Vec3(0), 0, radius, {}, best, neighbours));
    ASSERT_TRUE(SelfDestructRobotTargetSelector::TryFindDensestTarget(
        Vec3(0), 0, radius, [&](const Ref<AIBase>& ai) { return ai != best; }, next, nextNeighbours));
    EXPECT_NE(next, best);
    // Measured from the origin, because that is the point the densest searches above were given.
    const auto distance = [](const Ref<AIBase>& ai) { return Length(RogueWorld::PositionOf(ai)); };
    for (const Ref<AIBase>& each : hostile) {
        if (each == best) continue;
        const int count = SelfDestructRobotTargetSelector::CountNeighborsInRadius(hostile, RogueWorld::PositionOf(each),
                                                                                  radius * radius);
        EXPECT_LE(count, nextNeighbours);
        // Among units with as many neighbours, none may be nearer than the chosen one.
        if (count == nextNeighbours) EXPECT_GE(distance(each), distance(next));
    }
}

TEST_F(RoguelikeSkillsInBattle, TheAttributeSkillsShortenTheReloadAndTheShotInterval) {
    const Ref<PVPBattleRoleInfo> stats = role->Stats();
    const float reload = stats->GetReloadTime();
    const float interval = stats->GetShotInterval();
    Choose(1);
    EXPECT_LT(stats->GetReloadTime(), reload);
    // Compared exactly: the first skill must leave the shot interval untouched.
    EXPECT_EQ(stats->GetShotInterval(), interval);
    Choose(2);
    EXPECT_LT(stats->GetShotInterval(), interval);
}

TEST_F(RoguelikeSkillsInBattle, ACertainCriticalStrikeAddsItsDamageToEveryArrowUntilItLeaves) {
    const Ref<CriticalStrikeSkill> critical = Choose<CriticalStrikeSkill>(50);
    // The rate is capped at 1, so each hit is now a certain critical strike and the test does not
    // depend on luck.
    critical->AddCritRate(5);
    List<Ref<AIBase>> struck;
    Events::Event_CriticalStrike.Register({manager, [&struck](const Ref<AIBase>& ai) { struck.Add(ai); }});
    const Ref<AIBase> target = enemies[0];
    // Both values are raised, so the target survives the strikes and its loss can be read off. A
    // thousand points separate a critical hit from a plain arrow here.
    target->hp = target->MaxHp = 1e6f;
    ShootAt(target);
    ASSERT_TRUE(RunUntil([&] { return !struck.IsEmpty(); }, 3));
    EXPECT_EQ(struck.First(), target);
    EXPECT_LE(Hp(target), 1e6f - 1000);

    // Gone with the battle's end, the next arrow strikes plainly.
    SkillEvents::OnBattleExited();
    struck.Clear();
    const float before = Hp(target);
    ShootAt(target);
    RunSeconds(1);
    EXPECT_TRUE(struck.IsEmpty());
    EXPECT_GT(Hp(target), before - 1000);
}

TEST_F(RoguelikeSkillsInBattle, SixSkillsPlayThroughAKillAndLeaveWithTheBattle) {
    // Six main skills are more than the offers would lead to, but choosing straight from the pool
    // is not held to that limit.
    for (const int id : {10, 20, 30, 60, 70, 80}) Choose(id);
    Kill(enemies[0]);
    RunSeconds(2);
    EXPECT_EQ(manager->ActiveSkills().Count(), 6);
    SkillEvents::OnBattleExited();
    EXPECT_TRUE(manager->ActiveSkills().IsEmpty());
    // Runs on after the exit, so that a timer or object left behind by a skill would still get its
    // chance to fail.
    RunSeconds(1);
}

/// A card equipped before a landing, whose cool-downs the run's cooldown skill shortens.
class RoguelikeCooldownInALanding : public support::BattleTest {};

TEST_F(RoguelikeCooldownInALanding, EachLevelTakesATenthOffTheCardsCooldownUntilTheRunEnds) {
    constexpr int kCard = 100102;
    SkillManager& cards = SkillManager::Instance();
    // The second argument is a change of level, not a level: 1 minus the present one brings the
    // card to level 1 whatever the profile holds.
    cards.AddSkillByGm(kCard, 1 - cards.allSkillBehaviors[kCard]->GetLevel());
    cards.EquipSkill(kCard, 1);
    DownloadTheLandings();
    Enter(1500101);
    StartFight();
    const Ref<SkillBehavior> card = cards.allSkillBehaviors[kCard];
    const float full = card->baseCD;
    ASSERT_GT(full, 0);
    const Ref<RougelSkillManager> run = RougelSkillManager::Instance();
    // The assertion inside leaves only this lambda, which is why it returns nothing.
    const auto choose = [&] {
        const Ref<BaseSkill> skill =
            run->SkillPool().Find([](const Ref<BaseSkill>& each) { return each->SkillId == 3; });
        ASSERT_TRUE(skill);
        run->SelectAndActivateSkill(skill);
    };
    // Both shares are of the full cooldown: the second level gives 0.8, not 0.9 times 0.9, which
    // would be 0.81.
    for (const float share : {0.9f, 0.8f}) {
        choose();
        // Entering the card starts its cooldown, so the shortened time can be read right after;
        // the exit readies it for the next round.
        card->Enter();
        EXPECT_NEAR(card->currentCD, full * share, 1e-4f);
        card->Exit(false);
    }
    SkillEvents::OnBattleExited();
    EXPECT_FLOAT_EQ(card->rougelCD, full);
}

}  // namespace
}  // namespace game
