/*
 * Checks the arena's ladder of cups and the stores of seals and magicka behind its rewards. The
 * ladder tests drive RankSystem through the player's cup count and then follow the unlock of the
 * seals from the payment to the notice on the lobby's screen. The chest tests call the seal and
 * magicka systems directly, and build a second system from the same tables wherever they need to
 * prove that something was stored and not merely held in memory.
 */
#include "apps/drive/Sight.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/ShopTables.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "support/Game.h"

namespace game {
namespace {

class Ladder : public support::GameTest {};

TEST_F(Ladder, MatchesMoveThePlayerThroughTiersAndSeries) {
    struct Case {
        const char* story;
        int start;
        List<int> matches;
        int cups;
        int rankLevel;
    };
    // The second tier begins at 30. From 35, a loss of 20 stops at 30 the first time, and the next
    // takes 30 to 10. 145 and 20 would make 165, but the count stays at 150 while the series runs.
    // Its matches add nothing until one decides it: the deciding win gives 150 + 20 = 170, the
    // deciding loss 150 - 10 = 140. Where that loss is worth 0 the count still drops to 149, just
    // under the threshold.
    const Case cases[] = {
        {"never below nothing", 5, {-20}, 0, 1},
        {"a plain promotion", 25, {10}, 35, 2},
        {"the first demotion is forgiven", 25, {10, -20}, 30, 2},
        {"the second is not", 25, {10, -20, -20}, 10, 1},
        {"a series holds the count on the threshold", 145, {20, 20}, 150, 5},
        {"two wins of three promote", 145, {20, 20, -10, 20}, 170, 6},
        {"two losses end it", 145, {20, -10, -10}, 140, 5},
        {"even when the match cost nothing", 145, {20, 0, 0}, 149, 5},
    };
    RankSystem& ladder = RankSystem::Instance();
    for (const Case& each : cases) {
        // The cases share one player, so the series left by the case before must be cleared before
        // the cups are set.
        Player::player->SetPromotion(0, 0);
        Player::player->SetCupNum(each.start);
        for (const int change : each.matches) ladder.ChangeCup(change);
        EXPECT_EQ(Player::player->data->cup, each.cups) << each.story;
        EXPECT_EQ(ladder.CurrentRankInfo()->rankLevel, each.rankLevel) << each.story;
    }
}

TEST_F(Ladder, TheSealsCupsPayTheFirstChestWithTheUnlockAndItsNoticeOnlyShowsIt) {
    // Adds up the number held in each row, since a repeated seal may raise a row's count without
    // adding a row.
    const auto owned = [] {
        int seals = 0;
        for (const Ref<PlayerSeal>& row : Table<PlayerSeal>().WhereList()) seals += row->SealNum;
        return seals;
    };
    Player::player->Write(&PlayerData::EquipmentUnlock, true);
    Player::player->SetCupNum(150);
    RankSystem::CheckModeUnlock();
    ASSERT_TRUE(Player::player->data->SealUnlock);
    const int chest = owned();
    EXPECT_GT(chest, 0) << "the chest is had before its notice is seen, or even if it never is";

    Open(WinName::PVPmainUI);
    // The lobby's other notices come first.
    for (int notice = 0; notice < 5 && !Windows().IsOpen(WinName::ShowGetSealsPopWin); ++notice) {
        ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::UniversalPopWin); }, 5));
        // A notice's one button only closes it, and says so.
        EXPECT_EQ(drive::TextOf("UniversalPopWin/Cancel"), "Close");
        if (notice == 0) Shot("unlock-notice");
        Tap("UniversalPopWin/Cancel");
        support::RunFrames(10);
    }
    EXPECT_TRUE(Windows().IsOpen(WinName::ShowGetSealsPopWin)) << "closing the notice shows the chest";
    EXPECT_EQ(owned(), chest) << "and pays nothing more";
}

class Chests : public support::GameTest {};

TEST_F(Chests, ASealChestWhoseWeightsFallShortIsStillFull) {
    const Ref<ChestData> chest = New<ChestData>();
    chest->num = 40;
    chest->poolType = "1_2_3_4";
    // A weight of 0.01 leaves nearly the whole range of a draw uncovered, yet the chest must still
    // hand out its 40 seals, at the one quality that has a weight.
    chest->green = 0.01f;
    int commits = 0;
    DataMgr::Instance().afterCommit = [&commits](int) { ++commits; };
    const SealSystem::Seals seals = SealSystem::Instance().GetChestSeals(chest, true);
    // The hook holds a reference to the local counter, so it is taken off before the test returns.
    DataMgr::Instance().afterCommit = nullptr;
    EXPECT_EQ(seals.Count(), 40);
    for (const Ref<SealInfo>& seal : seals) EXPECT_EQ(seal->quality, SealQuality::green);
    EXPECT_EQ(New<SealSystem>()->GetRPPSealNum(), SealSystem::Instance().GetRPPSealNum()) << "they are stored";
    EXPECT_EQ(commits, 1) << "all in one save";
}

TEST_F(Chests, ARandomSetHoldsOneSealOfEachShapeAtTheDrawnQualityAsRecordsOfItsOwn) {
    // Each draw is fixed at 0.7, which lies between the 0.5 and the 1 of the first string and
    // above both numbers of the second.
    Random::SetSource([] { return 0.7; });
    const SealSystem::Seals set = SealSystem::Instance().GetRandomSeal("0_0.5_0.5_1");
    ASSERT_EQ(set.Count(), 4);
    for (int index = 0; index < set.Count(); ++index) {
        EXPECT_EQ(set[index]->shapeType, static_cast<ShapeType>(index + 1));
        EXPECT_EQ(set[index]->quality, SealQuality::green);
        EXPECT_NE(set[index], SealSystem::Instance().GetSealInfo(set[index]->ID)) << "never the player's own";
    }
    EXPECT_TRUE(SealSystem::Instance().GetRandomSeal("0.5_0.6").IsEmpty()) << "a draw that no level holds";
    Random::SetSource({});
}

TEST_F(Chests, MagickaIsStoredAndAnUnknownKindIsSetAside) {
    MagickaSystem& magicka = MagickaSystem::Instance();
    magicka.GetNewMagicka(magicka.GetMagickaInfo(1), 2)->EquipAction(magicka.EquipedDir.Keys().First());
    magicka.GetNewMagicka(magicka.GetMagickaInfo(1), 1);
    const Ref<PlayerMagickaData> unknown = New<PlayerMagickaData>();
    unknown->MagickaID = 9999;
    unknown->ownedNum = 1;
    // The row goes straight into the table, so the system built next meets an ID it has no kind
    // for and must still load the known one.
    Table<PlayerMagickaData>().Insert(unknown);

    const Ref<MagickaSystem> loaded = New<MagickaSystem>();
    ASSERT_EQ(loaded->PlayerOwnedList.Count(), 1);
    EXPECT_TRUE(loaded->CheckEquip(1));
    EXPECT_EQ(loaded->GetPlayerMagicka(1)->level, 2);
    EXPECT_GT(loaded->GetPlayerMagicka(1)->exp, 0) << "the duplicate became experience";
}

}  // namespace
}  // namespace game
