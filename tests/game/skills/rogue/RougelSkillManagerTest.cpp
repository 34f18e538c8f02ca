/*
 * Checks the rules of a run's skills outside a battle, from a single skill's life and the factory
 * up to the manager with the shipped records. In the manager's tests, choosing a skill from the
 * pool activates it or raises its level, brings in its children and takes it out again at its
 * maximum, while upgrade points raise the run's level and lead to offers. The fixture collects the
 * offers and the ids that reached their maximum through the skill events. The last two tests need
 * no manager and check the flight of the fire bottle and the places of a volley.
 */
#include <gmock/gmock.h>

#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/skills/affix/core/AffixBasics.h"
#include "game/skills/rogue/ArrowSkills.h"
#include "game/skills/rogue/AttributeSkills.h"
#include "game/skills/rogue/ChildSkills.h"
#include "game/skills/rogue/CriticalStrikeSkill.h"
#include "game/skills/rogue/DroneSupportSkill.h"
#include "game/skills/rogue/MolotovSkill.h"
#include "game/skills/rogue/RougelSkillManager.h"
#include "game/skills/rogue/SelfDestructRobotSkill.h"
#include "game/skills/rogue/SkillEvents.h"
#include "game/skills/rogue/SkillFactory.h"
#include "game/skills/rogue/TrackingArrowSkill.h"
#include "game/skills/rogue/VulnerabilityMarkSkill.h"
#include "support/Frames.h"
#include "support/Profile.h"

namespace game {
namespace {

/// A skill that counts its hooks.
struct Probe : BaseSkill {
    int actives = 0, levelUps = 0, pauses = 0;
    // Notes whether the record was still there when the hook ran, which the test cannot see
    // afterwards because disposing clears it.
    bool configAtDispose = false;
    void OnActive() override { ++actives; }
    void OnLevelUp() override { ++levelUps; }
    void OnPause() override { ++pauses; }
    void OnDispose() override { configAtDispose = static_cast<bool>(ConfigData); }
};

template <class Record>
Ref<Record> Make(int id, int maxLevel, bool isDefault = true) {
    const Ref<Record> record = New<Record>();
    record->skillId = id;
    record->skillName = "Skill" + std::to_string(id);
    record->maxLevel = maxLevel;
    record->isDefaultIn = isDefault;
    return record;
}

TEST(RoguelikeSkill, FollowsItsLifeAndRefusesWhatItsStateForbids) {
    const Ref<Probe> skill = New<Probe>();
    // Null and an object that is no skill record are both refused, and the failed attempts leave
    // the skill fit for a proper start.
    EXPECT_THROW(skill->Init(nullptr), AffixSystem::Core::ArgumentError);
    EXPECT_THROW(skill->Init(New<Object>()), AffixSystem::Core::ArgumentError);
    // There is no level to raise before the skill has a record and is active.
    EXPECT_THROW(skill->LevelUp(), AffixSystem::Core::InvalidOperationError);

    skill->Init(Make<PierceConfig>(7, 1));
    EXPECT_EQ(skill->SkillId, 7);
    skill->OnGamePause();
    EXPECT_EQ(skill->pauses, 0);  // not active yet
    skill->Active();
    // A second activation does nothing: the hook ran once and the level stays at 1.
    skill->Active();
    EXPECT_EQ(skill->actives, 1);
    EXPECT_EQ(skill->CurrentLevel, 1);
    // The record was made with a maximum of 1, so the first level is already the last, and a
    // refused level-up leaves it unchanged.
    EXPECT_TRUE(skill->IsMaxLevel());
    EXPECT_THROW(skill->LevelUp(), AffixSystem::Core::InvalidOperationError);
    EXPECT_EQ(skill->CurrentLevel, 1);
    skill->OnGamePause();
    EXPECT_EQ(skill->pauses, 1);

    skill->Dispose();
    // The hook runs before the record is let go, so a skill can still read its configuration while
    // it cleans up.
    EXPECT_TRUE(skill->configAtDispose);
    EXPECT_FALSE(skill->ConfigData);
    EXPECT_FALSE(skill->IsActive);
}

TEST(RoguelikeSkill, AFamilyIsCappedByItsLevelsTogetherButAnAttributeSkillNever) {
    // Sets the level directly, past the checks of LevelUp, so any total can be built in one step.
    const auto levelled = [](const Ref<SkillConfigData>& record, int level) {
        const Ref<Probe> skill = New<Probe>();
        skill->Init(record);
        skill->CurrentLevel = level;
        return skill;
    };
    const Ref<SpecialArrowConfigData> record = Make<PierceConfig>(1, 5);
    const Ref<Probe> main = levelled(record, 3);
    const Ref<Probe> first = levelled(record, 4), second = levelled(record, 2);
    // The main skill counts too: 3 + 4 + 2 is 9, still below the cap of 10, and one more level of
    // the second child reaches it.
    main->ChildSkills = {first, second};
    EXPECT_FALSE(main->IsRemoveAll());
    second->CurrentLevel = 3;
    EXPECT_TRUE(main->IsRemoveAll());
    // Level 99 is far above its maximum of 5, yet an attribute skill has no family cap.
    EXPECT_FALSE(levelled(Make<ReloadSpeedReductionConfig>(2, 5), 99)->IsRemoveAll());
}

TEST(RoguelikeSkill, TheFactoryMakesTheClassThatKindAndSubKindName) {
    const SkillFactory factory;
    const auto made = [&](const Ref<SkillConfigData>& record) {
        const Ref<BaseSkill> skill = factory.CreateSkill(record);
        // Turns a missing skill into a word, so that both outcomes can be compared as text.
        return skill ? Classes::NameOf(*skill) : std::string("nothing");
    };
    const auto attribute = [](AttributeEnhancementType kind) {
        // The record's class stays the same while the kind changes, which shows that the kind
        // decides what is made.
        const Ref<AttributeEnhancementConfigData> record = New<ReloadSpeedReductionConfig>();
        record->enhancementType = kind;
        return record;
    };
    EXPECT_EQ(made(attribute(AttributeEnhancementType::SkillCDReduction)), "SkillCDReductionConfigSkill");
    // A kind without a class of its own gives null, not an error.
    EXPECT_EQ(made(attribute(AttributeEnhancementType::MagazineCapacityIncrease)), "nothing");
    const Ref<SummonConfigData> summon = New<MolotovConfig>();
    // The record is a Molotov one, but its sub-kind names a robot skill, and the sub-kind wins.
    summon->summonType = SummonType::SelfDestructRobot_IncreaseRange;
    summon->skillType = SkillType::Summon;
    EXPECT_EQ(made(summon), "SelfDestructRobotRangeIncreaseSkill");
    // A record of another family than its kind says gives nothing.
    summon->skillType = SkillType::Trigger;
    EXPECT_EQ(made(summon), "nothing");
    EXPECT_EQ(made(nullptr), "nothing");
}

/// The shipped manager, outside a battle.
class RoguelikeRun : public testing::Test {
protected:
    void SetUp() override {
        // The profile has to stand before the manager is asked for.
        support::StartProfile();
        SkillEvents::OnSkillSelectionPopup.Add({hook, [this](List<Ref<BaseSkill>> skills) { offers.Add(skills); }});
        SkillEvents::OnSkillMaxLevel.Add({hook, [this](Ref<BaseSkill> skill) { maxed.Add(skill->SkillId); }});
        manager = RougelSkillManager::Instance();
    }

    Ref<BaseSkill> InPool(int id) const {
        return manager->SkillPool().Find([id](const Ref<BaseSkill>& skill) { return skill->SkillId == id; });
    }
    /// Chooses the skill of that id from the pool, `times` times.
    Ref<BaseSkill> Choose(int id, int times = 1) {
        Ref<BaseSkill> skill;
        for (int time = 0; time < times; ++time) {
            // Looked up anew each time, because a skill leaves the pool on reaching its maximum.
            // Null means it was not there, or left before all the rounds were done.
            skill = InPool(id);
            if (!skill) return nullptr;
            manager->SelectAndActivateSkill(skill);
        }
        return skill;
    }

    // Passed along with the callbacks as their owner. They capture the fixture, and this object
    // lives as long as the fixture does.
    Ref<Object> hook = New<Object>();
    Ref<RougelSkillManager> manager;
    List<List<Ref<BaseSkill>>> offers;
    List<int> maxed;
};

TEST_F(RoguelikeRun, TheShippedRunOffersTwelveSkillsWhoseChildrenComeWithThem) {
    EXPECT_EQ(manager, RougelSkillManager::Instance());
    EXPECT_EQ(manager->curThresholdMax(), 30);
    EXPECT_EQ(manager->Level(), 1);
    ASSERT_EQ(manager->SkillPool().Count(), 12);
    int children = 0;
    for (const Ref<BaseSkill>& skill : manager->SkillPool()) {
        EXPECT_EQ(skill->CurrentLevel, 0);
        EXPECT_TRUE(skill->IconPath) << skill->SkillName;
        const SkillFactory factory;
        // Children are counted from the records, since they are not in the pool until their parent
        // is chosen.
        for (const Ref<SkillConfigData>& child : skill->ConfigData->subSkills) {
            ++children;
            EXPECT_TRUE(factory.CreateSkill(child)) << child->skillName;
            EXPECT_FALSE(child->isDefaultIn);
        }
    }
    EXPECT_EQ(children, 17);
    Choose(20);
    EXPECT_TRUE(InPool(21) && InPool(22));
    // The child and the manager must share one parent object, or the child's gains would go to a
    // copy.
    EXPECT_EQ(InPool(21)->ParentSkill.Lock(), manager->GetSkill(20));
}

TEST_F(RoguelikeRun, AThresholdRaisesTheLevelOnceAndKeepsTheSurplus) {
    // One short of the threshold of 30, so there is no offer yet.
    manager->AddUpgradePoints(29);
    EXPECT_TRUE(offers.IsEmpty());
    manager->AddUpgradePoints(1);
    EXPECT_EQ(manager->Level(), 2);
    EXPECT_EQ(manager->CurrentUpgradePoints(), 0);
    ASSERT_EQ(offers.Count(), 1);
    EXPECT_EQ(offers[0].Count(), 3);
    // The next threshold is 30 again: 100 - 30 leaves 70. That would cover another level, but one
    // call raises the level by at most one.
    manager->AddUpgradePoints(100);  // covers two thresholds, makes one offer
    EXPECT_EQ(manager->Level(), 3);
    EXPECT_EQ(manager->CurrentUpgradePoints(), 70);
    EXPECT_EQ(offers.Count(), 2);
}

TEST_F(RoguelikeRun, TheHighestLevelMakesNoMoreOffers) {
    // One call gives one level, so this takes one call fewer than the highest level. Each call
    // brings more than enough points.
    for (int level = 1; level < manager->roleMaxLevel; ++level) manager->AddUpgradePoints(1000);
    EXPECT_EQ(manager->Level(), manager->roleMaxLevel);
    const int made = offers.Count();
    manager->AddUpgradePoints(5000);
    EXPECT_EQ(offers.Count(), made);
    // The points are still added up at the highest level, though nothing is bought with them.
    EXPECT_GE(manager->CurrentUpgradePoints(), 5000);
}

TEST_F(RoguelikeRun, AChosenSkillLevelsAndLeavesThePoolAtItsMaximumButStaysActive) {
    const Ref<BaseSkill> reload = Choose(1);
    EXPECT_TRUE(manager->IsSkillActive(1));
    EXPECT_EQ(reload->CurrentLevel, 1);
    EXPECT_FLOAT_EQ(PVPBattleRoleInfo::reloadTimeFac, 0.08f);
    // Four more make five levels, the maximum: 5 times 0.08 is 0.4.
    Choose(1, 4);
    EXPECT_EQ(reload->CurrentLevel, 5);
    EXPECT_FLOAT_EQ(PVPBattleRoleInfo::reloadTimeFac, 0.4f);
    EXPECT_FALSE(InPool(1));
    // Announced once, on the step to the last level and not on the earlier ones.
    EXPECT_THAT(maxed, testing::ElementsAre(1));
    EXPECT_EQ(manager->GetSkill(1), reload);
    // The draw is random, so a single one without the skill would prove little.
    for (int draw = 0; draw < 20; ++draw) EXPECT_FALSE(manager->RandomSkill().Contains(reload));
}

TEST_F(RoguelikeRun, AFamilyAtItsCapTakesItsChildrenOutOfTheOffers) {
    const Ref<BaseSkill> pierce = Choose(20);
    // The record is the content's own, which the later tests read as it was shipped.
    const Ref<PierceConfig> record = pierce->ConfigData.As<PierceConfig>();
    // Lowers the cap to 3 and keeps the old value for the end. The checks in between are EXPECTs,
    // which let the test run on after a failure; an ASSERT there could leave the cap lowered for
    // later tests.
    const int shipped = std::exchange(record->maxTotalLevel, 3);
    Choose(21);
    EXPECT_TRUE(InPool(21) && InPool(22));
    Choose(21);  // 1 + 2 reaches the cap, though neither child is at its own maximum
    EXPECT_FALSE(InPool(21));
    EXPECT_FALSE(InPool(22));
    // The children left because of the family's cap and not their own maximum, so no maximum is
    // announced.
    EXPECT_TRUE(maxed.IsEmpty());
    EXPECT_EQ(manager->GetSkill(21)->CurrentLevel, 2);
    record->maxTotalLevel = shipped;
}

TEST_F(RoguelikeRun, FiveMainSkillsLeaveOnlyAttributesChildrenAndLevelsToOffer) {
    for (const int id : {10, 20, 30, 40, 50}) Choose(id);
    for (int draw = 0; draw < 30; ++draw) {
        for (const Ref<BaseSkill>& offered : manager->RandomSkill()) {
            // A skill with a parent is a child. The remaining main skills may appear only if they
            // are already active, as an offer to raise their level.
            const bool main = offered->SkillType != SkillType::AttributeEnhancement && !offered->ParentSkill;
            EXPECT_FALSE(main && !offered->IsActive) << offered->SkillName;
        }
    }
}

TEST_F(RoguelikeRun, ThreeCandidatesAreAllOfferedButNotAlwaysInPoolOrder) {
    while (manager->SkillPool().Count() > 3) manager->RemoveSkillFromPool(manager->SkillPool().Last()->SkillId);
    // Three candidates are exactly the size of an offer, so each of them has to be in it and just
    // the order can vary.
    const List<Ref<BaseSkill>> pool = manager->SkillPool();
    bool shuffled = false;
    for (int draw = 0; draw < 20; ++draw) {
        const List<Ref<BaseSkill>> offer = manager->RandomSkill();
        ASSERT_EQ(offer.Count(), 3);
        for (const Ref<BaseSkill>& skill : pool) EXPECT_TRUE(offer.Contains(skill)) << skill->SkillName;
        // Comparing the lists compares their order. Three skills can stand in six orders, so
        // twenty fair draws that all keep the pool's order are next to impossible.
        shuffled = shuffled || offer != pool;
    }
    EXPECT_TRUE(shuffled);
}

TEST_F(RoguelikeRun, AnEmptyPoolOffersNothingAndARestartBeginsAfresh) {
    Choose(1);
    // 45 points give level 2 with 15 left over, so the restart has both a level and a remainder to
    // clear.
    manager->AddUpgradePoints(45);
    SkillEvents::OnBattleRestarted();
    EXPECT_TRUE(manager->ActiveSkills().IsEmpty());
    EXPECT_EQ(manager->SkillPool().Count(), 12);
    EXPECT_EQ(manager->Level(), 1);
    EXPECT_EQ(manager->CurrentUpgradePoints(), 0);
    EXPECT_FLOAT_EQ(PVPBattleRoleInfo::reloadTimeFac, 1);
    // Unlike a restart, the exit does not fill the pool again, and a draw from it gives an empty
    // list.
    SkillEvents::OnBattleExited();
    EXPECT_TRUE(manager->SkillPool().IsEmpty());
    EXPECT_TRUE(manager->RandomSkill().IsEmpty());
}

// Each child pushes its level times its amount into its parent, which recomputes from its own record; the two
// erosion children add to what their parent has, so their bonus grows as 1, 3, 6 times the amount.
TEST_F(RoguelikeRun, EachChildStrengthensItsParentLevelByLevel) {
    // One row per child: how to read the value it changes in its parent, and what that value is at
    // the child's first three levels.
    struct Case {
        int parent, child;
        std::function<float(const Ref<BaseSkill>&)> value;
        std::array<float, 3> expected;
    };
    // For the plain kind take 22: from a damage of 30 each level gives 15, so 45, 60, 75. For the
    // adding kind take 11: from a range of 3 the levels add 0.5, 1 and 1.5 in turn, so 3.5, 4.5,
    // 6. The word template is needed because the type of s is not known until the lambda is
    // called.
    const std::vector<Case> cases = {
        {10, 11, [](auto s) { return s.template As<ErosionSkill>()->range; }, {3.5f, 4.5f, 6}},
        {10, 12, [](auto s) { return s.template As<ErosionSkill>()->percent; }, {0.35f, 0.45f, 0.6f}},
        {20, 21, [](auto s) { return float(s.template As<PierceSkill>()->_currentPierceCount); }, {2, 3, 4}},
        {20, 22, [](auto s) { return s.template As<PierceSkill>()->_currentPierceDamage; }, {45, 60, 75}},
        {30, 31, [](auto s) { return float(s.template As<RicochetSkill>()->_currentRicochetCount); }, {3, 4, 5}},
        {30, 32, [](auto s) { return float(s.template As<RicochetSkill>()->_tempDamage); }, {10, 20, 30}},
        {40, 41, [](auto s) { return float(s.template As<TrackingArrowSkill>()->_currentArrowCount); }, {2, 3, 4}},
        {40, 42, [](auto s) { return s.template As<TrackingArrowSkill>()->_currentDamage; }, {35, 45, 55}},
        {50,
         51,
         [](auto s) { return s.template As<CriticalStrikeSkill>()->_currentCritRateIncrease; },
         {0.15f, 0.2f, 0.25f}},
        {60,
         61,
         [](auto s) { return s.template As<VulnerabilityMarkSkill>()->_currentMarkInterval; },
         {3.2f, 2.4f, 1.6f}},
        {60, 62, [](auto s) { return s.template As<VulnerabilityMarkSkill>()->_currentExtraDamage; }, {60, 80, 100}},
        {70, 71, [](auto s) { return s.template As<MolotovSkill>()->_currentTriggerInterval; }, {5, 4, 3}},
        {70, 72, [](auto s) { return s.template As<MolotovSkill>()->_currentDamage; }, {18, 24, 30}},
        {80,
         81,
         [](auto s) { return s.template As<DroneSupportSkill>()->_currentAttackInterval; },
         {0.85f, 0.7f, 0.55f}},
        {80, 82, [](auto s) { return s.template As<DroneSupportSkill>()->_currentCritRate; }, {0.2f, 0.3f, 0.4f}},
        {90,
         91,
         [](auto s) { return s.template As<SelfDestructRobotSkill>()->_currentTriggerInterval; },
         {8.5f, 7, 5.5f}},
        {90,
         92,
         [](auto s) { return s.template As<SelfDestructRobotSkill>()->_currentExplosionRange; },
         {3.75f, 4.5f, 5.25f}},
    };
    for (const Case& each : cases) {
        // Begins each row afresh, so the gains of an earlier child of the same parent do not mix
        // in.
        SkillEvents::OnBattleRestarted();
        // The same parent object is read after each level, so the child has to change it in place.
        const Ref<BaseSkill> parent = Choose(each.parent);
        ASSERT_TRUE(parent);
        for (int level = 1; level <= 3; ++level) {
            ASSERT_TRUE(Choose(each.child)) << each.child;
            EXPECT_NEAR(each.value(parent), each.expected[level - 1], 1e-4f) << each.child << " at level " << level;
        }
    }
}

TEST_F(RoguelikeRun, TheCriticalRollAndTheCapsHoldAtTheirEnds) {
    // At 1 and 0 the roll has a certain outcome, so one try is enough.
    EXPECT_TRUE(CriticalStrikeSkill::RandomSuccess(1));
    EXPECT_FALSE(CriticalStrikeSkill::RandomSuccess(0));
    const Ref<CriticalStrikeSkill> critical = Choose(50).As<CriticalStrikeSkill>();
    // Each amount here is far beyond its limit. Chances stop at 1, and intervals stop at a lower
    // bound above zero, so a timer never runs with no wait or a negative one.
    critical->AddCritRate(5);
    EXPECT_FLOAT_EQ(critical->_currentCritRateIncrease, 1);
    const Ref<VulnerabilityMarkSkill> mark = Choose(60).As<VulnerabilityMarkSkill>();
    mark->ReduceMarkInterval(100);
    EXPECT_FLOAT_EQ(mark->_currentMarkInterval, 0.5f);
    const Ref<SelfDestructRobotSkill> robot = Choose(90).As<SelfDestructRobotSkill>();
    robot->ReduceTriggerInterval(100);
    EXPECT_FLOAT_EQ(robot->_currentTriggerInterval, 1);
    const Ref<DroneSupportSkill> drone = Choose(80).As<DroneSupportSkill>();
    drone->ReduceAttackInterval(100);
    drone->IncreaseCritRate(5);
    EXPECT_FLOAT_EQ(drone->_currentAttackInterval, 0.1f);
    EXPECT_FLOAT_EQ(drone->_currentCritRate, 1);
}

TEST(RoguelikeSkill, TheFireBottleFliesAtFifteenDegreesOrFortyFiveWhenTheTargetIsHigh) {
    // The speed follows from the distance: 9.8 * 10 / sin 30 is 196, so 14. The ratio of the parts
    // is the tangent of fifteen degrees.
    const Vec3 flat = MolotovProjectile::LaunchVelocity({0, 0, 0}, {10, 0, 0}, 9.8f, 10);
    EXPECT_NEAR(flat.y / flat.x, 0.2679492f, 1e-4f);
    // It lands where it is aimed: the time up and down matches the time across.
    EXPECT_NEAR(2 * flat.y / 9.8f, 10 / flat.x, 1e-3f);
    // Five up and one across is too steep for the flat throw. Now the last argument is the speed:
    // 10 at forty-five degrees gives 7.071 both ways.
    const Vec3 steep = MolotovProjectile::LaunchVelocity({0, 0, 0}, {1, 5, 0}, 9.8f, 10);
    EXPECT_NEAR(steep.x, 7.0710677f, 1e-4f);
    EXPECT_NEAR(steep.y, 7.0710677f, 1e-4f);
    // Straight below there is no direction across, so those parts must be zero and not the result
    // of a division by zero.
    const Vec3 below = MolotovProjectile::LaunchVelocity({0, 5, 0}, {0, 0, 0}, 9.8f, 10);
    EXPECT_FLOAT_EQ(below.x, 0);
    EXPECT_FLOAT_EQ(below.z, 0);
}

TEST(RoguelikeSkill, AVolleySpreadsAroundTheShot) {
    const Vec3 right{1, 0, 0}, up{0, 1, 0};
    // The arguments are the arrow's index, the number of arrows and the radius. A lone arrow
    // starts to the left, and the fourth of four below.
    EXPECT_EQ(TrackingArrowSkill::GetSpawnOffset(0, 1, 2, right, up), Vec3(-2, 0, 0));
    EXPECT_EQ(TrackingArrowSkill::GetSpawnOffset(3, 4, 2, right, up), Vec3(0, -2, 0));
    EXPECT_EQ(TrackingArrowSkill::GetSpawnOffset(0, 3, 0, right, up), Vec3(0));
    // In a volley of six the first arrow also starts on the left, compared with a small tolerance.
    const Vec3 fifth = TrackingArrowSkill::GetSpawnOffset(0, 6, 1, right, up);
    EXPECT_NEAR(fifth.x, -1, 1e-5f);
}

}  // namespace
}  // namespace game
