/*
 * Builds bots from table data with no view and tests how they take hits, spend a shield, die, come
 * back, use skills and change weapons. SetUp fills the opponent infos and the queue of records,
 * and each test then calls Bot(), which draws on that queue. Most blows go through
 * HitPipeline::Resolve, and the results are read from the bot's fields and from events registered
 * with the player as their owner. The cup count and the queue live in shared singletons, so a
 * value that matters must be set before the bot is made.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/weapons/BotWeapons.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/pvp/PVPAIInfo.h"
#include "game/pvp/PVPAIMatch.h"
#include "game/pvp/PVPMatchSystem.h"
#include "support/Fighters.h"

namespace game {
namespace {

/// Opponents without a view: their rules of health, hits, death and rebirth.
class PVPAttackers : public support::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        Draws(0.5);
        PVPAIMatch::InitPVPAIInfos();
        PVPMatchSystem::Instance().InitNpcInfo();
        player = Enter();
    }
    // The bots are disposed before the base fixture takes down the world they were made in.
    void TearDown() override {
        for (const auto& bot : bots) bot->Dispose();
        FighterTest::TearDown();
    }

    // A new bot fights with the record at the head of NPCInfos, so a test that wants to compare
    // the two has to read First() before it calls this.
    Ref<PVPAttacker> Bot() {
        const auto item = New<AIItem>();
        item->ID = 5;
        item->type = AISubType::PVPAttacker;
        item->model = AIModelID::PVPAttacker;
        const auto bot = New<AIInfo>()->ChangeData(item)->CreatAI(nullptr).As<PVPAttacker>();
        bots.Add(bot);
        return bot;
    }

    Ref<support::Fighter> player;
    List<Ref<PVPAttacker>> bots;
};

TEST_F(PVPAttackers, TakeTheQueuedRecordsAndFightWithoutSealsBelowTheirCups) {
    // 149 and 150 cups are the two sides of the limit: at 149 the bot's seals come out empty, at
    // 150 it keeps as many as its record holds.
    Player::player->SetCupNum(149);
    const auto first = PVPMatchSystem::Instance().NPCInfos.First();
    const auto bot = Bot();
    EXPECT_EQ(bot->battleRoleInfo, first);
    EXPECT_EQ(PVPBattleRoleInfo::Of(bot)->owner.Lock(), Ref<IRole>(bot));
    EXPECT_TRUE(PVPBattleRoleInfo::Of(bot)->equipedSeal.IsEmpty());
    EXPECT_TRUE(PVPBattleRoleInfo::Of(bot)->weaponInfo);
    EXPECT_EQ(bot->hp, bot->battleRoleInfo->GetMaxHp());
    EXPECT_TRUE(bot->GetElement<PVPTalentElement>());
    EXPECT_TRUE(bot->eagleElement);

    Player::player->SetCupNum(150);
    const auto next = PVPMatchSystem::Instance().NPCInfos.First().As<PVPAIBattleRoleInfo>();
    // Counted before the bot exists, because making one can empty the seals of the very record it
    // takes.
    const int seals = next->equipedSeal.Count();
    EXPECT_EQ(PVPBattleRoleInfo::Of(Bot())->equipedSeal.Count(), seals);
}

TEST_F(PVPAttackers, SpendTheirShieldFirstAndTakeNoHealingInBloodAnger) {
    const auto bot = Bot();
    bot->pvpShiledElement->ChangeMaxValue(50, ShieldMaxType::Skill);
    const float full = bot->hp;
    // 30 against a shield of 50 leaves 20 and costs no health. The next 50 uses up those 20 and
    // takes the other 30 from health.
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Body, New<DamageArrow>(player, 30)));
    EXPECT_EQ(bot->pvpShiledElement->ShieldValue(), 20);
    EXPECT_EQ(bot->hp, full);
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Body, New<DamageArrow>(player, 50)));
    EXPECT_EQ(bot->pvpShiledElement->ShieldValue(), 0);
    EXPECT_EQ(bot->hp, full - 30);

    // Poison goes past the shield: all 40 points stay and the 5 comes off health, which is now 35
    // below full.
    bot->pvpShiledElement->ChangeValue(40);
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Body, New<PoisonArrow>(player, 5)));
    EXPECT_EQ(bot->hp, full - 35);
    // A negative change heals, and its fraction is rounded up: 2.1 gives back 3 points, from full
    // - 35 to full - 32.
    bot->ChangeHp(-2.1f);
    EXPECT_EQ(bot->hp, full - 32);
    EXPECT_EQ(bot->pvpShiledElement->ShieldValue(), 40);
    bot->GetElement<SpecialStateElement>()->AddState(SpecialStateID::BloodAnger, 1);
    bot->ChangeHp(-10);
    EXPECT_EQ(bot->hp, full - 32);
}

TEST_F(PVPAttackers, TurnAwayWhatAFullBlockOrAnIgnoringSkillHolds) {
    const auto bot = Bot();
    int fullBlocks = 0;
    Events::Event_PVP_BlockFullSuccess.Register({player, [&fullBlocks] { ++fullBlocks; }});
    const float full = bot->hp;
    bot->GetElement<SpecialStateElement>()->AddTimerState(SpecialStateID::FullBlock, 5);
    // A plain arrow is turned away and announced, while the DamageArrow after it carries a fixed
    // amount and costs its 3 points through the same block.
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Head, New<ArrowBase>()));
    EXPECT_EQ(bot->hp, full);
    EXPECT_EQ(fullBlocks, 1);
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Body, New<DamageArrow>(player, 3)));
    EXPECT_EQ(bot->hp, full - 3);
    // The block has to go first, so that the next hit meets NextHurtIgnore alone. That state stops
    // even the fixed damage which the block let through.
    bot->GetElement<SpecialStateElement>()->RemoveState(SpecialStateID::FullBlock);

    bot->GetElement<SpecialStateElement>()->AddState(SpecialStateID::NextHurtIgnore, 1);
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Body, New<DamageArrow>(player, 3)));
    EXPECT_EQ(bot->hp, full - 3);
    EXPECT_TRUE(bot->isHurt);
}

TEST_F(PVPAttackers, DieOnceAndAreBornAgainWithFullHealthAndTheirBirthShield) {
    const auto bot = Bot();
    List<Ref<IRole>> deaths, births;
    Events::Event_PVP_OnRoleDie.Register(
        {player, [&deaths](const Ref<IRole>& dead, const auto&, HitMaterial, const auto&) { deaths.Add(dead); }});
    Events::Event_PVP_OnRoleRebirth.Register({player, [&births](const Ref<IRole>& role) { births.Add(role); }});
    bot->pvpAIInfo->difficulty->RebirthNow = 1;
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Head, New<DamageArrow>(player, 1e6f)));
    EXPECT_TRUE(bot->isDead);
    EXPECT_EQ(bot->station, PVPAIStation::Dead);
    EXPECT_EQ(deaths, List<Ref<IRole>>{bot});
    // A hit on a bot that is already dead must not announce a second death.
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Head, New<DamageArrow>(player, 1)));
    EXPECT_EQ(deaths.Count(), 1);

    Play(1.5f);
    EXPECT_FALSE(bot->isDead);
    EXPECT_EQ(bot->hp, bot->battleRoleInfo->GetMaxHp());
    EXPECT_EQ(births, List<Ref<IRole>>{bot});

    // A slow one waits ten seconds more.
    bot->pvpAIInfo->difficulty->RebirthNow = 0;
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Head, New<DamageArrow>(player, 1e6f)));
    // The quick rebirth came within 1.5 seconds, so ten more put this one between 10 and 11.5:
    // still dead at 8, alive at 12.
    Play(8);
    EXPECT_TRUE(bot->isDead);
    Play(4);
    EXPECT_FALSE(bot->isDead);
}

TEST_F(PVPAttackers, AskForTheirSkillOnlyInAFreeMoment) {
    const auto bot = Bot();
    ASSERT_TRUE(bot->currentSkill);
    for (const auto& [station, free] : {std::pair{PVPAIStation::Idle, true},
                                        {PVPAIStation::Search, true},
                                        {PVPAIStation::Aming, true},
                                        {PVPAIStation::Drawing, true},
                                        {PVPAIStation::Fire, false},
                                        {PVPAIStation::Reload, false},
                                        {PVPAIStation::Dead, false}}) {
        // The station is written directly, so the answer depends on it alone and no animation or
        // time has to run.
        bot->station = station;
        EXPECT_EQ(bot->canUseSkill(), free) << ToString(station);
    }
    EXPECT_EQ(PVPAttacker::GetStationByAnim("lmg_xundi"), PVPAIStation::Search);
    EXPECT_EQ(PVPAttacker::GetStationByAnim("SheJian"), PVPAIStation::Fire);
    // Idle is also the answer for an unknown clip, so this result alone does not show that the
    // name was recognised.
    EXPECT_EQ(PVPAttacker::GetStationByAnim("SN_RengNu"), PVPAIStation::Idle);
    EXPECT_EQ(PVPAttacker::GetStationByAnim("no such clip"), PVPAIStation::Idle);
}

/// The hand crossbows of a skill, then the bot's own bow again, held as the same weapon it first took up.
TEST_F(PVPAttackers, HoldOneWeaponAtATimeAndKeepEachTheyTookUp) {
    constexpr int kHandCrossbow = 420101;
    const auto bot = Bot();
    const Ref<PVPAIWeapon> own = bot->pvpAIWeapon;
    ASSERT_TRUE(own && own->weaponInfo);
    const int ownID = own->weaponInfo->weaponID;

    bot->ChangeWeapon(kHandCrossbow);
    const Ref<PVPAIWeapon> crossbows = bot->pvpAIWeapon;
    ASSERT_NE(crossbows, own);
    EXPECT_EQ(crossbows->weaponInfo->weaponID, kHandCrossbow);
    // Going back by id has to find the object made earlier. A new one would fail the comparison
    // with `own` and raise the count of weapons above two.
    bot->ChangeWeapon(ownID);
    EXPECT_EQ(bot->pvpAIWeapon, own);
    bot->ChangeWeapon(kHandCrossbow);
    EXPECT_EQ(bot->pvpAIWeapon, crossbows) << "taken up once";
    EXPECT_EQ(bot->weapons.Count(), 2);

    bot->ChangeWeapon(0);
    EXPECT_EQ(bot->pvpAIWeapon, crossbows) << "no weapon of that id: the one in hand stays";
}

}  // namespace
}  // namespace game
