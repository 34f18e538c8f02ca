// A PVP match's rules, each on its own: where the roles stand, how hits and kills score and rank, what the end pays,
// and the clock that ends it.

#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/PVPSteps.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPLevelInfo.h"
#include "game/pvp/RankSystem.h"
#include "support/Game.h"

namespace game {
namespace {

using Camp = PVPBattleRoleInfo::PVPCamp;

/// A combatant that only lives and dies.
struct Fighter : Object, IRole {
    // Without a camp a fighter belongs to none, which suits the tests of single matches. The role
    // info is the one part of a role that gets real content here.
    explicit Fighter(Camp camp = Camp::None) {
        const auto stats = New<PVPBattleRoleInfo>();
        stats->pvpCamp = camp;
        battleRoleInfo = stats;
    }
    // Health is left out altogether: the tests set isDead themselves to make a fighter fall.
    void ChangeHp(float value) override {}
    Ref<Entity> view() const override { return nullptr; }
    void InitBirthProperty() override {}
    Ref<IRoleView> roleView() override { return nullptr; }
    void AddHp(int) override {}
    void Dispose() override {}
};

List<Ref<IRole>> Fighters(int count) {
    List<Ref<IRole>> fighters;
    for (int index = 0; index < count; ++index) fighters.Add(New<Fighter>());
    return fighters;
}

// Builds one group per size, so {1, 2} gives a group with one point and a group with two. Ids and
// the points' links to their groups are not set here, though GroupOf reads both once UseGroups has
// taken the list.
List<Ref<PointGroup>> Groups(List<int> sizes) {
    List<Ref<PointGroup>> groups;
    for (const int size : sizes) {
        const auto group = New<PointGroup>();
        for (int point = 0; point < size; ++point) group->spawnPoints.Add(New<PVPPointItem>());
        groups.Add(group);
    }
    return groups;
}

class Spawns : public support::GameTest {
protected:
    Ref<BattlePVPSpawnerController> spawner = New<BattlePVPSpawnerController>();
    Ref<IRole> player = New<Fighter>();

    // A test may call this again to start over with fresh groups. The player is handed over first,
    // because the spawner treats that role differently from the others.
    void Use(List<int> sizes) {
        spawner->player = player;
        spawner->UseGroups(Groups(std::move(sizes)));
    }
    // Gives -1 for a role that holds no point, which cannot be mistaken for a group's id.
    int GroupOf(const Ref<IRole>& role) const {
        const Ref<PVPPointItem> point = spawner->PointOf(role);
        return point ? point->group->id : -1;
    }
    // Counts the roles a group holds, the fallen included, since they keep their points until they
    // are reborn.
    List<int> RolesPerGroup() const {
        List<int> counts;
        for (const Ref<PointGroup>& group : spawner->pointGroups) counts.Add(group->roles.Count());
        return counts;
    }
};

TEST_F(Spawns, TheFirstSpawnFillsThePlayersGroupFirstThreeAtATime) {
    Use({3, 3, 3});
    spawner->SpawnRole(player);
    const int first = GroupOf(player);
    for (const Ref<IRole>& bot : Fighters(7)) ASSERT_TRUE(spawner->SpawnRole(bot));
    // The player's group is not fixed, so the expected counts are built around it. Eight roles go
    // in threes: if the player lands in group 2, groups 2 and 0 get three each and group 1 gets
    // two, which reads {3, 2, 3}.
    List<int> expected{0, 0, 0};
    expected[first] = 3;
    expected[(first + 1) % 3] = 3;
    expected[(first + 2) % 3] = 2;
    EXPECT_EQ(RolesPerGroup(), expected);
}

TEST_F(Spawns, AMapWhoseGroupsAreAllBusyStillPlacesEveryoneItHasRoomFor) {
    // Each group holds three at once, so no group takes the tenth role: it goes to any free point, and once every
    // point is taken a role gets none rather than a search that never ends.
    Use({4, 4, 4});
    spawner->SpawnRole(player);
    const List<Ref<IRole>> bots = Fighters(12);
    // The player and bots[0] to bots[7] fill three places in each group. From bots[8] on the limit
    // of three has to give way, and bots[10] takes the twelfth and last point, which leaves none
    // for bots[11].
    for (int index = 0; index < 11; ++index) EXPECT_TRUE(spawner->SpawnRole(bots[index])) << index;
    EXPECT_EQ(RolesPerGroup(), (List<int>{4, 4, 4}));
    EXPECT_FALSE(spawner->SpawnRole(bots[11]));
}

TEST_F(Spawns, RebirthsMoveOnAndKeepOffThePointJustLeft) {
    struct Case {
        const char* story;
        List<int> sizes;
    };
    for (const Case& each : {Case{"three groups", {3, 3, 3}}, Case{"a single group", {2}}}) {
        Use(each.sizes);
        spawner->SpawnRole(player);
        // Spawning a role that already has a point counts as a rebirth. Six lives take the player
        // round three groups twice.
        for (int life = 0; life < 6; ++life) {
            const int group = GroupOf(player);
            const Ref<PVPPointItem> left = spawner->PointOf(player);
            const Ref<PVPPointItem> now = spawner->SpawnRole(player);
            ASSERT_TRUE(now) << each.story;
            // With three groups the player goes from 2 back to 0. With a single group the
            // remainder is 0 each time, so he stays in it and must switch between its two points.
            EXPECT_EQ(GroupOf(player), (group + 1) % each.sizes.Count()) << each.story;
            EXPECT_NE(now, left) << each.story;
        }
    }
}

TEST_F(Spawns, APlayerRebornIntoAFullGroupStillGetsAPoint) {
    Use({1, 2});
    spawner->SpawnRole(player);
    const int mine = GroupOf(player);
    const List<Ref<IRole>> bots = Fighters(2);
    // Three roles now fill all three points, whichever group the player began in. His rebirth has
    // to release his own point, as that is the only one that can become free.
    for (const Ref<IRole>& bot : bots) spawner->SpawnRole(bot);
    // The next group is full: the player takes the point of the group that is not.
    ASSERT_TRUE(spawner->SpawnRole(player));
    EXPECT_EQ(GroupOf(player), mine);
    // The same totals as before the rebirth show that the player's old place was given up and not
    // counted twice.
    EXPECT_EQ(RolesPerGroup(), (List<int>{1, 2}));
}

TEST_F(Spawns, AnOpponentIsRebornBesideALonelyPlayerElseInItsNextGroup) {
    // The fallen keep their points until they are reborn, so the player's group has one more point than it fills.
    Use({4, 4, 4});
    // The player and seven bots stand three, three and two: bots[0] and bots[1] beside the player,
    // bots[2] to bots[4] in the next group, bots[5] and bots[6] in the last.
    spawner->SpawnRole(player);
    const int playerGroup = GroupOf(player);
    const List<Ref<IRole>> bots = Fighters(7);
    for (const Ref<IRole>& bot : bots) spawner->SpawnRole(bot);
    // The player's group still has three living roles.
    const Ref<IRole> stranger = bots[3];
    // bots[3] comes from the middle group, so its next group is the last one and not the player's.
    // That makes the ordinary move distinguishable from being placed beside the player.
    const int strangerGroup = GroupOf(stranger);
    spawner->SpawnRole(stranger);
    EXPECT_EQ(GroupOf(stranger), (strangerGroup + 1) % 3);

    // Both companions fall but go on holding their points. Three of the four points in the
    // player's group are therefore taken, and the fourth is left for bots[6].
    bots[0]->isDead = true;
    bots[1]->isDead = true;
    spawner->SpawnRole(bots[6]);
    EXPECT_EQ(GroupOf(bots[6]), playerGroup) << "only the player lives in his group";
}

TEST_F(Spawns, ATeleportLandsInTheBusiestGroupTheFirstOfEquals) {
    Use({4, 4, 4});
    const List<Ref<IRole>> roles = Fighters(5);
    // Replaces the player set by Use, so that the first of the five roles is the one whose group
    // is filled first.
    spawner->player = roles[0];
    spawner->SpawnRole(roles[0]);
    const int crowded = GroupOf(roles[0]);
    for (int index = 1; index < 5; ++index) spawner->SpawnRole(roles[index]);
    // Three in the player's group, two in the next.
    EXPECT_EQ(spawner->GetPointGroupsAliveCountMax(), crowded);
    const Ref<IRole> traveller = roles[4];
    // The traveller leaves the group of two for the fourth point of the crowded one. The ordinary
    // limit of three roles does not hold it back here.
    spawner->SpawnRoleMaxRole(traveller);
    EXPECT_EQ(GroupOf(traveller), crowded);

    // Death alone empties a group for this count: the roles still hold their points, yet each
    // group counts as 0 and the tie goes to the first.
    for (const Ref<IRole>& role : roles) role->isDead = true;
    EXPECT_EQ(spawner->GetPointGroupsAliveCountMax(), 0) << "with every group empty, the first";
}

// Scoring

class Scoring : public support::GameTest {
protected:
    Ref<BattlePVPValueController> scoring = New<BattlePVPValueController>();
    List<Ref<IRole>> roles = Fighters(4);
    // Counts the rank event as it is raised, so a test can tell a hit that moved a role from one
    // that did not.
    int rankEvents = 0;

    void SetUp() override {
        GameTest::SetUp();
        // The player is the last of the four, so he starts at the bottom of the ranking.
        // StartScoring takes the roles in the order given.
        scoring->player = roles.Last();
        scoring->StartScoring(roles);
        Events::Event_PVP_BattleRankChanged.Register({scoring, [this] { ++rankEvents; }});
    }
    // The attacker comes first here, while the scoring calls take the sufferer first.
    void Hit(int attacker, int sufferer, HitMaterial part = HitMaterial::Body, Ref<IArrow> arrow = {}) {
        scoring->OnHurtRole(roles[sufferer], roles[attacker], part, arrow);
    }
    void Kill(int attacker, int sufferer, HitMaterial part = HitMaterial::Body, Ref<IArrow> arrow = {}) {
        // The sufferer must be dead before the hurt call, as that is how scoring can tell a
        // killing hit from an ordinary one. The kill call follows, and the role is then revived so
        // that a test can use it again.
        roles[sufferer]->isDead = true;
        scoring->OnHurtRole(roles[sufferer], roles[attacker], part, arrow);
        scoring->OnKillRole(roles[sufferer], roles[attacker], part, arrow);
        roles[sufferer]->isDead = false;
    }
    Ref<RoleScoreInfo> Of(int role) const { return scoring->GetRoleScoreInfo(roles[role]); }
    // Reads the items of the latest award only, in the order they were added. The role must have
    // scored before, or there is no last entry to read.
    List<ScoreType> LastItems(int role) const {
        List<ScoreType> types;
        for (const Ref<ScoreItem>& item : Of(role)->addScoreList.Last()->scoreList) types.Add(item->scoreType);
        return types;
    }
};

TEST_F(Scoring, HitsAndKillsEarnTheirItemsOnce) {
    const Ref<PoisonArrow> poison = New<PoisonArrow>(roles[0], 5);
    Hit(0, 1, HitMaterial::Body, poison);
    EXPECT_TRUE(Of(0)->addScoreList.IsEmpty()) << "poison that does not kill earns nothing";

    // A head hit earns its own item in place of the ordinary one, not both.
    Hit(0, 1, HitMaterial::Head);
    EXPECT_EQ(LastItems(0), (List<ScoreType>{ScoreType::Head}));
    Kill(0, 1);
    EXPECT_EQ(LastItems(0), (List<ScoreType>{ScoreType::Kill, ScoreType::Hit})) << "a killing hit scores once";
    // The two entries are the head hit and the kill. Had the hurt call scored the killing hit as
    // well, there would be three.
    EXPECT_EQ(Of(0)->addScoreList.Count(), 2);

    // A second kill with no death in between adds the streak item. Poison leaves out the hit item
    // but still earns the kill.
    Kill(0, 2, HitMaterial::Body, poison);
    EXPECT_EQ(LastItems(0), (List<ScoreType>{ScoreType::Kill, ScoreType::ContinuousKill})) << "no hit item for poison";

    // Role 0 killed role 1 above, so this kill settles that score. The next one finds nothing left
    // to avenge and counts as a streak instead.
    Kill(1, 0);
    EXPECT_EQ(LastItems(1), (List<ScoreType>{ScoreType::Kill, ScoreType::Revenge, ScoreType::Hit}));
    Kill(1, 0);
    EXPECT_EQ(LastItems(1), (List<ScoreType>{ScoreType::Kill, ScoreType::ContinuousKill, ScoreType::Hit}))
        << "a revenge is taken once";
    Kill(0, 1);
    EXPECT_EQ(LastItems(0), (List<ScoreType>{ScoreType::Kill, ScoreType::Revenge, ScoreType::Hit}))
        << "the first kill after a death is no streak";
    // Role 0 killed at three places above and was killed twice by role 1, and its three kills at
    // 100 each make 300.
    EXPECT_EQ(Of(0)->KillCount(), 3);
    EXPECT_EQ(Of(0)->DeathCount(), 2);
    EXPECT_EQ(Of(0)->GetTypeScore(ScoreType::Kill), 3 * 100);
}

TEST_F(Scoring, ARoleRisesPastLowerTotalsButNotPastEqualOnes) {
    // The player starts last; the others are in their order.
    EXPECT_EQ(scoring->GetPlayerInfo()->Rank(), 3);
    // Ranks count from 0. The first hit lifts role 2 past two others that have no score, and the
    // order becomes 2, 0, 1, 3.
    Hit(2, 0);
    EXPECT_EQ(Of(2)->Rank(), 0);
    EXPECT_EQ(rankEvents, 1);
    // Role 3 passes roles 0 and 1 in one go and stops behind role 2, giving 2, 3, 0, 1. Two places
    // gained still raise a single event.
    Hit(3, 0);
    EXPECT_EQ(Of(3)->Rank(), 1) << "level with the first, it stays behind";
    EXPECT_EQ(rankEvents, 2);
    Hit(1, 0);
    EXPECT_EQ(Of(1)->Rank(), 2);
    EXPECT_EQ(rankEvents, 3);
    // Role 0 has sunk to the bottom through the others' hits. Its own hit only draws level, so
    // neither its place nor the event count changes.
    Hit(0, 1);
    EXPECT_EQ(Of(0)->Rank(), 3) << "equal to all, it moves past none";
    EXPECT_EQ(rankEvents, 3);
    // The list's order and the ranks stored in its records have to agree after these moves.
    for (int place = 0; place < 4; ++place) EXPECT_EQ(scoring->roleScoreList[place]->Rank(), place);
}

TEST_F(Scoring, ACampTieGoesToThePlayersCamp) {
    roles = {New<Fighter>(Camp::B), New<Fighter>(Camp::A), New<Fighter>(Camp::B), New<Fighter>(Camp::A)};
    scoring->player = roles[3];
    // Starts over with the new roles, in place of those from SetUp. Both camps then land two body
    // hits: roles 0 and 2 one each for B, the player both for A.
    scoring->StartScoring(roles);
    Hit(0, 1);
    Hit(2, 1);
    Hit(3, 0);
    Hit(3, 0);
    // Read before sorting, because sorting also updates this value. A win continues a run from 0
    // or above and starts afresh from below it: 2 becomes 3, while -3 becomes 1.
    const int streak = Player::player->data->pvpCampStrength;
    EXPECT_TRUE(scoring->SortToCampScore());
    EXPECT_EQ(Player::player->data->pvpCampStrength, std::max(streak, 0) + 1);
    List<Ref<IRole>> order;
    for (const Ref<RoleScoreInfo>& record : scoring->roleScoreList) order.Add(record->role.Lock());
    // Of the two level in camp B, the one that stood lower comes first.
    EXPECT_EQ(order, (List<Ref<IRole>>{roles[3], roles[1], roles[2], roles[0]}));
}

// The end of a match

class Results : public Scoring {
protected:
    // The match controller is shared and not made anew for a test, so its flags have to be set
    // before they are relied on.
    static BattlePVPController& Match() { return *game::Battle<BattlePVPController>(); }

    /// The player ends in that place, from 1, in a single Match().
    void EndInPlace(int place) {
        const List<Ref<IRole>> eight = Fighters(8);
        roles = eight;
        scoring->player = roles[place - 1];
        scoring->StartScoring(roles);
        for (int role = 0; role < 8; ++role) {
            // Role 0 lands eight hits, role 1 seven, and so on down to one for role 7. The totals
            // fall strictly, so the roles keep their order, and roles[4] with four hits ends
            // fifth.
            for (int hits = role; hits < 8; ++hits) Hit(role, (role + 1) % 8);
        }
        ASSERT_EQ(scoring->GetPlayerInfo()->Rank(), place - 1);
        // Cleared by hand because an earlier ending may have left a win behind, which would hide a
        // result that fails to set it.
        Match().isCampMode = false;
        Match().BattleResultWin = false;
        // The argument does not decide the win: after a fifth place BattleResultWin is still
        // false.
        scoring->OnTaskResult(true);
    }
};

TEST_F(Results, ThePlaceDecidesCupsGoldAndTheNextOpponents) {
    Player& player = *Player::player;
    player.SetCupNum(20);
    // Read back from the profile instead of assuming 20, so the later comparison holds whatever
    // value was really stored.
    const int cups = player.data->cup;
    const int64_t gold = player.pvpGold->OwnCount();
    const int matches = player.data->PVPNewBattleNum;
    EndInPlace(5);
    const Ref<PVPPlayerResult> result = scoring->pvpPlayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->addCup, 2) << "row 16's fifth place, in the first tier";
    EXPECT_FALSE(Match().BattleResultWin);
    EXPECT_TRUE(player.data->UseWeaknessAI);
    ASSERT_FALSE(SeasonSystem::IsCurrentSeasonOpen()) << "no season has been opened with the server";
    EXPECT_EQ(player.data->cup, cups) << "a closed season shows the change and keeps the cups";
    EXPECT_EQ(result->addPVPGoldInfo->TalentAdd(), 0) << "no talents";
    EXPECT_EQ(result->addPVPGoldInfo->VipAdd(), 0) << "no premium";
    // What reaches the purse is the full sum, extras included. The check after this one covers the
    // part made of the rank's base reward and the match score.
    EXPECT_EQ(player.pvpGold->OwnCount() - gold, result->addPVPGoldInfo->AllAdd());
    EXPECT_EQ(result->addPVPGoldInfo->TotalAdd(),
              RankSystem::Instance().CurrentRankInfo()->baseReward + result->roleScoreInfo->TotalScore());
    EXPECT_EQ(player.data->PVPNewBattleNum, matches + 1);
    // A finished match must no longer count as open, or it could be charged a second time as one
    // that was left.
    EXPECT_EQ(player.data->pvpOpenMatchSeason, 0);

    // Plays a second match with the same profile: the win has to switch off the weaker opponents
    // that the fifth place switched on.
    EndInPlace(4);
    EXPECT_TRUE(Match().BattleResultWin) << "the fourth place wins";
    EXPECT_FALSE(player.data->UseWeaknessAI);
}

TEST_F(Results, AMatchLeftWithoutAResultIsChargedOnce) {
    Player& player = *Player::player;
    player.SetCupNum(100);
    // Opens a match and gives it no result, which is the state TryForceLose looks for.
    player.OpenPVPMatch(1);
    RankSystem::Instance().TryForceLose();
    const int charged = player.data->cup;
    EXPECT_LT(charged, 100) << "the last place's cups";
    // The first call must also have closed the match, so this one finds nothing open and takes no
    // more cups.
    RankSystem::Instance().TryForceLose();
    EXPECT_EQ(player.data->cup, charged);
}

// The clock

class Clock : public support::GameTest {
protected:
    static BattlePVPController& Match() { return *game::Battle<BattlePVPController>(); }
    Ref<BattlePVPTaskCtrl> clock = New<BattlePVPTaskCtrl>();
    int results = 0;

    // Sets up a match with the given length and starts its clock. The level and the current
    // controller come before the clock's calls, since the clock works on the match they describe.
    void Play(int seconds) {
        const auto row = New<PVPLevelData>();
        row->ID = 100002;
        row->time = seconds;
        Match().PVPLevel = New<PVPLevel>(row);
        // The flag survives from the previous run on the shared controller. Without this reset the
        // second and third runs would look finished before they began.
        Match().IsResult = false;
        BattleController::Instance().SetCurrentController(game::Battle<BattlePVPController>());
        clock->OnRestart({});
        clock->OnNextEvent();
    }
};

TEST_F(Clock, TheMapsTimeEndsTheMatchOnceAndLeavingStopsIt) {
    Play(0);
    support::RunFrames(1);
    EXPECT_TRUE(Match().IsResult) << "no time at all ends it at once";

    // The timer is found under its key while the match runs. After one second the result must
    // still be open, and at 2.5 seconds, half a second past the limit, it must be in.
    Play(2);
    EXPECT_TRUE(TimerMgr::Instance().GetTimer(GameTimerTask::kTimerKey));
    support::RunSeconds(1);
    EXPECT_FALSE(Match().IsResult);
    support::RunSeconds(1.5f);
    EXPECT_TRUE(Match().IsResult);

    Play(1);
    // Leaving early has to remove the timer as well. The two seconds after it outlast the
    // one-second match, so a timer still running would set the result.
    clock->OnExit(OutGameStation::Win);
    support::RunSeconds(2);
    EXPECT_FALSE(Match().IsResult) << "a match left has no result";
    EXPECT_FALSE(TimerMgr::Instance().GetTimer(GameTimerTask::kTimerKey));
}

TEST(PVPSteps, TheSixStepsRunInTheOrderOfTheirValues) {
    List<int> values;
    for (const PVPNodeQueue name : BattlePVPProcess::Queue()) values.Add(static_cast<int>(name));
    // Compares the whole list, so a step that is added, dropped or moved fails here.
    EXPECT_EQ(values, (List<int>{2, 4, 8, 32, 64, 512}));
}

}  // namespace
}  // namespace game
