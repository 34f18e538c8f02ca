/*
 * Checks how a match gets its computer opponents: which difficulties are drawn, how the records
 * are built from them, and which weapon, gear, talent and name each receives. Most tests rewrite
 * rows of the shared tables in place, fix the random source to one fraction, call PVPAIMatch or
 * PVPMatchSystem and read what is returned or left in their shared lists. The order matters,
 * because PVPAIMatch leaves its draw in pvpAIInfos and the builders of PVPMatchSystem take their
 * entries from there. The name tests need none of this state.
 */
#include <gtest/gtest.h>

#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPAIMatch.h"
#include "game/pvp/PVPMatchSystem.h"
#include "support/Profile.h"

namespace game {
namespace {

class PVPOpponents : public testing::Test {
protected:
    void SetUp() override {
        support::StartProfile();
        EquipmentSkillSystem::Instance().Init(New<AsyncLoadProcess>());
        EquipmentSystem::Instance().Init();
    }
    // The source set by FixDraws is global, so an empty one replaces it here; otherwise the tests
    // that follow would go on drawing the same fraction.
    void TearDown() override { Random::SetSource({}); }

    // Makes each draw return the same fraction, so a test can work out which band or level must
    // come up. The lambda copies the fraction because it is called long after this function has
    // returned.
    static void FixDraws(double fraction) {
        Random::SetSource([fraction] { return fraction; });
    }
    static PVPMatchSystem& Match() { return PVPMatchSystem::Instance(); }
    // Builds a row without adding it; the caller does that. The ID counts from the rows already
    // present, so it stays distinct only if each row is added before the next is made: 900 for an
    // empty table, then 901. In `dif`, underscores separate one difficulty per opponent, so
    // "5_5_5" yields three.
    static Ref<AIMatchData> MatchRow(int rank, float from, float to, std::string dif, bool isVictory = true) {
        const auto row = New<AIMatchData>();
        row->ID = 900 + Table<AIMatchData>().WhereList().Count();
        row->rank = rank;
        row->minWinPercent = from;
        row->maxWinPercent = to;
        row->dif = std::move(dif);
        row->isVictory = isVictory;
        return row;
    }
    static List<int> Difficulties() {
        List<int> difs;
        for (const auto& info : PVPAIMatch::pvpAIInfos) difs.Add(info->dif);
        return difs;
    }
    // Returns the table's own row for an opponent who is not weak, not a copy. Changing its fields
    // therefore changes what a later RandomWeapon(false) reads.
    static Ref<AIEquipWeaponEngData> GearRow() { return PVPMatchSystem::ResolveAIEquipWeaponEngData(false); }
};

TEST_F(PVPOpponents, ABuildMakesSevenArmedRecordsSharedByScreenAndBattle) {
    PVPAIMatch::InitPVPAIInfos();
    Match().InitNpcInfo();
    ASSERT_EQ(Match().NPCInfos.Count(), PVPMatchSystem::totalCount);
    // Both lists must hold the same records, so that what the screen shows is what the battle
    // fights.
    EXPECT_EQ(Match().NPCInfos, Match().NPCInfos4UI);
    for (const auto& record : Match().NPCInfos) {
        const auto bot = record.As<PVPAIBattleRoleInfo>();
        ASSERT_TRUE(bot);
        EXPECT_TRUE(bot->weaponInfo);
        EXPECT_TRUE(bot->icon);
        EXPECT_FALSE(bot->name.empty());
        // The limit is in bytes, not characters: a Chinese character takes three bytes in UTF-8.
        EXPECT_LE(bot->name.size(), PVPAIBattleRoleInfo::kNameBytes);
        EXPECT_EQ(bot->pvpCamp, PVPBattleRoleInfo::PVPCamp::None);
        EXPECT_FALSE(bot->equipedInfoDir.IsEmpty());
    }
}

TEST_F(PVPOpponents, TheSoloDrawTakesTheBandOfTheDrawOrTheNearestOne) {
    List<Ref<AIMatchData>>& rows = Table<AIMatchData>().WhereList();
    rows.Clear();
    rows.Add(MatchRow(1, 0, 0.5, "1_1"));
    rows.Add(MatchRow(1, 0.5, 0.8, "2_2"));
    // This row's band holds every draw, yet it must not be picked for the ordinary player:
    // isVictory separates the two groups of rows before the bands are compared.
    rows.Add(MatchRow(1, 0, 1.01, "6_6", false));
    rows.Add(MatchRow(3, 0.9, 1.01, "5_5_5"));

    Player::player->SetUseWeaknessAI(true);
    FixDraws(0.6);
    PVPAIMatch::InitPVPAIInfos();
    EXPECT_EQ(Difficulties(), (List<int>{6, 6})) << "the rows for a player who needs weaker opponents";
    Player::player->SetUseWeaknessAI(false);
    PVPAIMatch::InitPVPAIInfos();
    EXPECT_EQ(Difficulties(), (List<int>{2, 2})) << "the band that holds the draw";
    // Of the ordinary rows of rank 1, the band ending at 0.8 is 0.15 away from 0.95 and the one
    // ending at 0.5 is 0.45 away. The row of rank 3 does hold 0.95 but loses, because rank is
    // settled before the band.
    FixDraws(0.95);
    PVPAIMatch::InitPVPAIInfos();
    EXPECT_EQ(Difficulties(), (List<int>{2, 2})) << "no band holds it: the nearest of the rank";

    std::erase_if(rows, [](const auto& row) { return row->rank == 1; });
    PVPAIMatch::InitPVPAIInfos();
    EXPECT_EQ(Difficulties(), (List<int>{5, 5, 5})) << "no row of the rank: the nearest rank";

    rows.Clear();
    PVPAIMatch::InitPVPAIInfos();
    EXPECT_TRUE(PVPAIMatch::pvpAIInfos.IsEmpty());
    // With no rows the list stays empty, and this accessor supplies a plain opponent of difficulty
    // 1 instead of failing.
    const Ref<PVPAIInfo> safe = PVPMatchSystem::GetPvpAIInfoSafe();
    EXPECT_EQ(safe->dif, 1);
    EXPECT_FALSE(safe->isWeak);
}

TEST_F(PVPOpponents, ALongDrawFeedsOneBuildAndTheNextDrawDropsTheRest) {
    List<Ref<AIMatchData>>& rows = Table<AIMatchData>().WhereList();
    rows.Clear();
    std::string twenty = "3";
    for (int i = 1; i < 20; ++i) twenty += "_3";
    rows.Add(MatchRow(1, 0, 1.01, twenty));
    EXPECT_EQ(PVPAIMatch::InitPVPAIInfos().Count(), 20);
    Match().InitSingleNpcInfo();
    // The build takes one entry for each of its seven opponents, 20 - 7 = 13. The next draw must
    // give 20 and not 33, so it has to empty the list before filling it.
    EXPECT_EQ(PVPAIMatch::pvpAIInfos.Count(), 13);
    EXPECT_EQ(PVPAIMatch::InitPVPAIInfos().Count(), 20);
}

TEST_F(PVPOpponents, WithoutAnEligiblePortraitEveryOpponentStillGetsOne) {
    for (const auto& row : Table<PortraitData>().WhereList()) row->isRandom = false;
    Match().InitSingleNpcInfo();
    EXPECT_TRUE(Match().headImages.IsEmpty());
    for (const auto& record : Match().NPCInfos) EXPECT_TRUE(record->icon);

    // With the table itself empty there is no portrait left to give, so only the number of records
    // is checked; the build must still finish.
    Table<PortraitData>().WhereList().Clear();
    Match().InitSingleNpcInfo();
    EXPECT_EQ(Match().NPCInfos.Count(), PVPMatchSystem::totalCount);
}

TEST_F(PVPOpponents, ACampMatchHasFourOpponentsAndThreeAlliesNoneWeak) {
    PVPAIMatch::InitPVPCampAIInfos();
    EXPECT_EQ(PVPAIMatch::pvpAIInfos.Count(), 7);
    Match().InitCampNpcInfo();
    List<PVPBattleRoleInfo::PVPCamp> camps;
    for (const auto& record : Match().NPCInfos) {
        camps.Add(record->pvpCamp);
        EXPECT_FALSE(record.As<PVPAIBattleRoleInfo>()->pvpAIInfo->isWeak);
    }
    using enum PVPBattleRoleInfo::PVPCamp;
    // The order is part of the check: the four opponents come first, then the three allies.
    EXPECT_EQ(camps, (List<PVPBattleRoleInfo::PVPCamp>{B, B, B, B, A, A, A}));
}

TEST_F(PVPOpponents, WeaponBandsReadEveryEntryButTheLastAndTheLaterOfTwoWins) {
    const Ref<AIEquipWeaponEngData> row = GearRow();
    // Each entry is a weapon, a lower and an upper bound. The last entry covers every draw and, as
    // the later of two matches wins, would be chosen each time if it were read. At 0.2 only the
    // first band matches; at 0.6 and 0.99 the second matches too and takes over.
    row->weaponIDS = "110101_0_1.01|120102_0.5_1.01|140103_0_1.01";
    row->weaponMinLevel = 5;
    row->weaponMaxLevel = 8;
    const Ref<WeaponInfo> own = WeaponSystem::Instance().GetWeapon(120102);
    // Caps the level: a draw of 0.99 between 5 and 8 lands above 6, yet the weapon is expected at
    // 6.
    own->levelBreak = 6;
    const int ownLevel = own->level;

    struct Case {
        double draw;
        int weapon;
        int level;
    };
    for (const Case& each : {Case{0.2, 110101, 5}, Case{0.6, 120102, 6}, Case{0.99, 120102, 6}}) {
        FixDraws(each.draw);
        const Ref<WeaponInfo> weapon = PVPMatchSystem::RandomWeapon(false);
        ASSERT_TRUE(weapon) << each.draw;
        EXPECT_EQ(weapon->weaponID, each.weapon) << each.draw;
        EXPECT_EQ(weapon->level, each.level) << each.draw;
        // The opponent must get an object of its own. Setting a level on the player's weapon would
        // change the profile, which the check after the loop rules out.
        EXPECT_NE(weapon, own);
    }
    EXPECT_EQ(own->level, ownLevel);

    row->weaponIDS = "";
    EXPECT_EQ(PVPMatchSystem::RandomWeapon(false)->weaponID, PVPMatchSystem::FallbackPvpAiWeaponId);
}

TEST_F(PVPOpponents, TalentLevelsExcludeTheUpperBound) {
    for (const double draw : {0.0, 0.5, 0.99}) {
        FixDraws(draw);
        EXPECT_EQ(PVPMatchSystem::RandomAITalent("3_3")->level, 3);
        // For "3_5" a draw of 0.5 gives 3 + 0.5 * 2 = 4, and 0.99 gives 4.98, cut to 4, so 5 is
        // never reached. Equal bounds as in "3_3" still give that level.
        EXPECT_EQ(PVPMatchSystem::RandomAITalent("3_5")->level, draw < 0.5 ? 3 : 4) << draw;
    }
    EXPECT_FALSE(PVPMatchSystem::RandomAITalent("garbage"));
}

TEST_F(PVPOpponents, AWeakOpponentWearsItsRowsWeakRowWhenThereIsOne) {
    const Ref<AIEquipWeaponEngData> row = GearRow();
    row->weakID = 5;
    EXPECT_EQ(PVPMatchSystem::ResolveAIEquipWeaponEngData(true)->ID, 5);
    // An ID that matches no row falls back to the opponent's ordinary row rather than to null.
    row->weakID = 99999;
    EXPECT_EQ(PVPMatchSystem::ResolveAIEquipWeaponEngData(true), row);

    Table<AIEquipWeaponEngData>().WhereList().Clear();
    List<Ref<SealInfo>> seals;
    // The outputs start with values other than the expected ones, so the checks prove that
    // RandomEquipment writes its defaults even when it finds no row.
    bool passive = true;
    int rote = 0;
    Ref<AITalentData> talent;
    EXPECT_TRUE(PVPMatchSystem::RandomEquipment(false, seals, passive, rote, talent).IsEmpty());
    EXPECT_FALSE(passive);
    EXPECT_EQ(rote, 1);
    EXPECT_EQ(PVPMatchSystem::RandomWeapon(false)->weaponID, PVPMatchSystem::FallbackPvpAiWeaponId);
}

TEST(PVPOpponentNames, ANameIsCutBelowItsWidthWhereWideCharactersCountTwice) {
    EXPECT_EQ(PVPAIBattleRoleInfo::CutName("Greyfeather"), "Greyfeather");
    EXPECT_EQ(PVPAIBattleRoleInfo::CutName("ABCDEFGHIJKLMN"), "ABCDEFGHIJKLMN");
    EXPECT_EQ(PVPAIBattleRoleInfo::CutName("ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMN");
    EXPECT_EQ(PVPAIBattleRoleInfo::CutName("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMN");
    // Six wide characters weigh 12, though they take 18 bytes; the eighth would reach 16.
    EXPECT_EQ(PVPAIBattleRoleInfo::CutName("一二三四五六"), "一二三四五六");
    EXPECT_EQ(PVPAIBattleRoleInfo::CutName("一二三四五六七八"), "一二三四五六七");
    // The letter weighs 1 and six wide characters 12, which makes 13. A seventh would reach 15,
    // past the 14 that fit, so it is dropped whole and one unit stays unused.
    EXPECT_EQ(PVPAIBattleRoleInfo::CutName("a一二三四五六七"), "a一二三四五六");
}

}  // namespace
}  // namespace game
