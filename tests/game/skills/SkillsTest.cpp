/*
 * Exercises the weighted draw, the skill cards, the player's talents, the eagle and the timed
 * effects on enemies. The card tests write a row into the skill table and let SkillManager build a
 * RecordingSkill from it, whose noted levels and cooldown flags are then read. The other fixture
 * tests work on the shared player, role and spawned enemies, and advance the game with RunSeconds
 * or by calling an update directly. What a test measures is mostly a difference, so the starting
 * gold, points or health is read before the action.
 */
#include <gmock/gmock.h>

#include "game/ai/actor/AIBase.h"
#include "game/core/util/WeightedRandom.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/SkillTables.h"
#include "game/player/Role.h"
#include "game/skills/SkillManager.h"
#include "game/skills/eagle/Eagle.h"
#include "game/skills/eagle/EagleEye.h"
#include "game/skills/status/Buffs.h"
#include "game/skills/talents/PlayerTalent.h"
#include "support/Archer.h"

namespace game {
namespace {

using support::RunSeconds;
using testing::ElementsAre;

TEST(WeightedRandom, DrawsByWeightAndSkipsWhatIsMalformed) {
    // Three options remain: a, never and b, whose spaces are trimmed; the empty entry, the weight
    // x and the entry without a weight are dropped. The zero weight is kept as an option but not
    // drawn. The weights add up to 1 + 0 + 3 = 4, so a is expected in 2000 / 4 = 500 draws, and
    // the margin of 80 is about four standard deviations.
    const auto options = WeightedRandom::ParseWeightedData("a_1||never_0|beta_x|gamma| b _3");
    ASSERT_EQ(options.Count(), 3);
    std::map<std::string, int> draws;
    for (int draw = 0; draw < 2000; ++draw) ++draws[WeightedRandom::SelectRandomID(options)];
    EXPECT_NEAR(draws["a"], 500, 80);
    EXPECT_EQ(draws["a"] + draws["b"], 2000);
    EXPECT_EQ(WeightedRandom::SelectRandomID("a_0"), "");
    EXPECT_EQ(WeightedRandom::SelectRandomID("a_2|b_-1"), "");
}

// Notes the level of each OnLevelInit call and starts the list again in OnInit. The other hooks do
// nothing, so the active and cooldown states seen in the tests come from the base class.
struct RecordingSkill : SkillBehavior {
    List<int> steps;
    void OnInit() override { steps.Clear(); }
    void OnLevelInit(int level) override { steps.Add(level); }
    void OnEnter() override {}
    void OnRunning(float) override {}
    void OnExit() override {}
    void OnDispose() override {}
};
// The table row names its behavior by string, so the class has to be registered under that name to
// be created.
REGISTER_CLASS(RecordingSkill);

class Skills : public support::ArcherTest {
protected:
    SkillManager& cards = SkillManager::Instance();

    /// A skill that lasts one second, cools down for two and rises to level 10.
    void Configure(int id, int breakResponse) {
        const Ref<RoleSkillData> row = New<RoleSkillData>();
        row->ID = id;
        row->behavior = "RecordingSkill";
        // The fraction reaches the skill as a percentage: 0.25 arrives as the argument 25, while 3
        // stays as it is.
        row->levelInfo = "key_0.25_3";
        row->percent = "1_0";
        row->duration = 1;
        row->cd = 2;
        row->maxLevel = 10;
        row->breakResponse = breakResponse;
        // The row goes in before Init, which builds the cards from the table. A second Configure
        // initializes the manager again with both rows, so cards are added only after the last
        // one.
        Table<RoleSkillData>().WhereList().Add(row);
        cards.Init(New<AsyncLoadProcess>());
    }
};

TEST_F(Skills, CardsRiseToTheirTopAndThenPayGold) {
    Configure(7, 0);
    const int64_t gold = Player::player->gold->OwnCount();
    cards.AddSkillByGm(7, 9);
    // These three cards carry the skill past what its top of 10 can take, yet the call that
    // reaches the top pays nothing for the surplus.
    EXPECT_EQ(cards.AddSkillByGm(7, 3).First().addGold, 0);
    const Ref<RecordingSkill> skill = cards.allSkillBehaviors[7].As<RecordingSkill>();
    // The noted levels follow the steps passed on the way up, not the size of the two calls, which
    // brought 9 and 3 cards.
    EXPECT_THAT(skill->steps, ElementsAre(0, 5, 10));
    EXPECT_THAT(skill->skillLevels.First().skillArgStr, ElementsAre("25", "3"));

    cards.AddSkillByGm(7, 3);
    EXPECT_EQ(skill->GetLevel(), 10);
    // At the top each of the three cards is paid out: 3 * 50 * 2 = 300. The gold was read before
    // the first call, so this also shows that the earlier cards paid none.
    EXPECT_EQ(Player::player->gold->OwnCount(), gold + 3 * 50 * 2);
    EXPECT_FALSE(cards.OpenCardPack(1));
}

TEST_F(Skills, UsingOneBreaksTheOtherWhichThenCoolsDown) {
    Configure(7, 1);
    Configure(8, 2);
    for (const int id : {7, 8}) cards.AddSkillByGm(id, 1);
    cards.EquipSkill(7, 2);
    cards.EquipSkill(8, 1);
    // Slot 1 is taken by 8, so 8 moves to slot 2, where 7 came from, instead of being dropped.
    cards.EquipSkill(7, 1);
    const Ref<SkillBehavior> first = cards.equippedallSkillBehavior[1], second = cards.equippedallSkillBehavior[2];
    ASSERT_EQ(second->config->ID, 8) << "the two changed places";

    Arm(kBow);
    cards.UseSkill(1);
    cards.UseSkill(2);
    // No time passes between the two uses, so 7 is cut off long before its one second is over and
    // goes straight into its cooldown.
    EXPECT_TRUE(first->isCDRunning && !first->isActive && second->isActive);
    // 7 has cooled down after 2 seconds. 8 stays active for 1 second and then needs 2 more, so at
    // 2.2 seconds it is still cooling, with about 0.8 left.
    RunSeconds(2.2f);
    EXPECT_TRUE(!first->isCDRunning && !second->isActive && second->isCDRunning);
}

TEST_F(Skills, TalentsAreStoredActInBattleAndRefundTheirPrice) {
    PlayerTalent& talents = *Player::player->talent;
    EXPECT_TRUE(talents.AddOwnSkill(TalentName::BowHoldDraw));
    EXPECT_TRUE(talents.AddOwnSkill(TalentName::NanoArmor));
    EXPECT_FALSE(talents.AddOwnSkill(TalentName::NanoArmor));
    // A newly made PlayerTalent knows nothing of the calls above, so the count of 2 must come from
    // the stored data.
    EXPECT_EQ(New<PlayerTalent>()->OwnLatentsCount(), 2);

    Arm(kCrossbow);
    talents.UseOwnTalenskill();
    EXPECT_TRUE(role->ContainBuff(BuffID::NanoArmor));
    EXPECT_FALSE(role->ContainBuff(BuffID::BowHoldDraw)) << "that one needs a bow";
    talents.StopOwnTalenSkill();
    EXPECT_FALSE(role->ContainBuff(BuffID::NanoArmor));

    const int64_t points = Player::player->skillPoint->OwnCount();
    talents.ClearOwnTalenSkill();
    // Two talents were owned, so two points come back.
    EXPECT_EQ(Player::player->skillPoint->OwnCount(), points + 2);
    EXPECT_EQ(New<PlayerTalent>()->OwnLatentsCount(), 0);
}

TEST_F(Skills, TheEagleEyeSpendsOneStoredUseAndTheEagleStrikesOnce) {
    Player::player->talent->AddOwnSkill(TalentName::MasterOfHawk);
    Arm(kBow);
    const Ref<AIBase> first = SpawnEnemy();
    const Ref<EagleEye> eye = Player::player->skill->GetSkill(SkillName::EagleEye).As<EagleEye>();
    EXPECT_EQ(eye->GetEagleEyeNum(), 3);
    ASSERT_TRUE(eye->UseSkill());
    EXPECT_EQ(eye->GetEagleEyeNum(), 2);
    RunSeconds(0.9f);
    Shot("eagle");
    ASSERT_TRUE(support::RunUntil([&] { return role->usedEagleEye; }, 5));
    Shot("scan");
    EXPECT_TRUE(AwaitReady());

    // Both enemies exist before the first pass, since the list is built as the loop starts. The
    // eagle is sent at each in turn, and only the first strike kills.
    for (const Ref<AIBase>& enemy : {first, SpawnEnemy()}) {
        role->eagle->Get<Eagle>()->SetTarget(role->entity, enemy, kUp);
        RunSeconds(4);
        EXPECT_EQ(enemy->isDead, enemy == first);
    }
    EXPECT_FALSE(role->eagle->IsActiveSelf());
}

TEST_F(Skills, ASecondSlowOnlyRestartsTheFirstAndBleedingHurtsFromFiveStacks) {
    using namespace BuffSystem;
    Arm(kBow);
    const Ref<AIBase> enemy = SpawnEnemy();
    BuffManager& buffs = *enemy->BuffManager;
    buffs.AddBuff<SlowBuff>(1, {2.0f, 0.3f});
    RunSeconds(1.5f);
    // The first slow would end at 2.0 seconds. Applied again at 1.5, it starts its own 2 seconds
    // over and ends at 3.5: still there at 3.0, gone at 3.6. The second call's 9 seconds and 0.9
    // scale are ignored.
    buffs.AddBuff<SlowBuff>(1, {9.0f, 0.9f});
    RunSeconds(1.5f);
    ASSERT_EQ(enemy->speedObjs.Count(), 1);
    EXPECT_EQ(enemy->speedObjs.First().scale, 0.3f);
    RunSeconds(0.6f);
    EXPECT_TRUE(enemy->speedObjs.IsEmpty() && !enemy->HasState(UnitState::Slowed) && !buffs.HasBuff<SlowBuff>());

    const float health = enemy->hp;
    for (int stacks = 1; stacks <= 5; ++stacks) {
        // Checked before each stack is added, so it holds for up to four stacks. The fifth hurts
        // within AddBuff itself, as no frame runs in this loop.
        EXPECT_EQ(enemy->hp, health);
        buffs.AddBuff<BleedBuff>();
    }
    EXPECT_LT(enemy->hp, health);
}

/// Notes its updates; as it is first updated it may end another effect of its unit and bring on a new one.
struct ScriptedBuff : BuffSystem::Buff {
    // Shared by the instances, so the order of updates across effects can be read from one list.
    // It has to be cleared before each measured frame.
    static inline List<int> updated;
    int id = 0;
    Weak<ScriptedBuff> ends;
    bool bringsOn = false;

    void OnInitialize() override {
        isStackable = false;
        isPermanent = true;
    }
    void OnApply(const Args&) override {}
    void OnRemove() override {}
    void OnUpdate(float) override {
        updated.Add(id);
        const Ref<BuffSystem::BuffManager> manager = target.Lock()->BuffManager;
        // The exchange empties the script before acting on it, so each action happens on the first
        // update only and the second frame just notes the ids.
        if (const Ref<ScriptedBuff> other = std::exchange(ends, {}).Lock()) manager->RemoveBuff(other);
        if (std::exchange(bringsOn, false)) manager->AddBuff<ScriptedBuff>()->id = -1;
    }
};
REGISTER_CLASS(ScriptedBuff);

// A frame updates the effects held as it began, in order: one ended on the way is passed over, and one brought on
// waits for the next frame, however many the unit holds.
TEST_F(Skills, AFrameUpdatesTheEffectsHeldAsItBegan) {
    for (const int count : {3, 8, 12}) {
        const Ref<AIBase> enemy = SpawnEnemy();
        BuffSystem::BuffManager& buffs = *enemy->BuffManager;
        List<Ref<ScriptedBuff>> held;
        for (int id = 0; id < count; ++id) {
            held.Add(buffs.AddBuff<ScriptedBuff>());
            held.Last()->id = id;
        }
        // One effect goes and one comes, so the count stays the same. With three held, the first
        // frame updates 0 and 2, and the second 0, 2 and the newcomer, -1.
        held[0]->ends = held[1];
        held[0]->bringsOn = true;
        ScriptedBuff::updated.Clear();
        buffs.UpdateBuffs(0.1f);
        List<int> expected{0};
        for (int id = 2; id < count; ++id) expected.Add(id);
        EXPECT_EQ(ScriptedBuff::updated, expected) << count;
        ASSERT_EQ(buffs.ActiveBuffs().Count(), count) << count;
        EXPECT_EQ(buffs.ActiveBuffs().Last().As<ScriptedBuff>()->id, -1);

        ScriptedBuff::updated.Clear();
        buffs.UpdateBuffs(0.1f);
        expected.Add(-1);
        EXPECT_EQ(ScriptedBuff::updated, expected) << count;
    }
}

}  // namespace
}  // namespace game
