// Each event that the player sees as one is cut short right after every commit that it makes, of the save, of the
// files that the device's services keep, of the stand-in server's state or of the preferences: the next start holds all
// of the event or none of it, pays nothing twice, pays whatever the store has charged or the server has granted, and
// leaves no order of the store undelivered.

#include <csignal>
#include <filesystem>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/drive/Sight.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/activities/newbie/NewbieTask.h"
#include "game/activities/newbie/NewbieTaskController.h"
#include "game/activities/rank/RankTask.h"
#include "game/activities/rank/RankedActivity.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/ai/actor/AIBase.h"
#include "game/app/LoginState.h"
#include "game/app/signin/SignInNodes.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/select/LevelSelectUI.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/campaign/settlement/RebirthPop.h"
#include "game/core/ConstKey.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/SkillTables.h"
#include "game/data/tables/TaskTables.h"
#include "game/devtools/DeveloperActions.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/events/holiday/CurrencyHolidayShowUI.h"
#include "game/events/holiday/CurrencyItems.h"
#include "game/events/mail/MailManager.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/gve/GVETarget.h"
#include "game/gve/activity/GVEActivitySystem.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/gve/ui/GVEActivityDetailUI.h"
#include "game/gve/ui/magicka/MagickaChests.h"
#include "game/modes/gamble/ui/GambleWindows.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/net/GVEServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pass/CheckPassActivitySystem.h"
#include "game/pass/ui/CheckPassActivityWin.h"
#include "game/player/Role.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/SealScreens.h"
#include "game/pvp/ui/SeasonWindows.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/GiftActivityItem.h"
#include "game/shop/GiftSpecialSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RedeemManager.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/FirstBuyPopWin.h"
#include "game/shop/ui/GiftCards.h"
#include "game/shop/ui/OfferCards.h"
#include "game/shop/ui/ShopCards.h"
#include "game/shop/ui/WeeklyPackCards.h"
#include "game/skills/SkillManager.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "game/skills/talents/PlayerTalent.h"
#include "game/ui/cards/SkillCardWindow.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/menu/MenuShared.h"
#include "save/EventKill.h"
#include "standin/sdk/Prompt.h"
#include "standin/sdk/SdkService.h"
#include "standin/server/Server.h"
#include "support/Battle.h"
#include "support/Network.h"

namespace game {
namespace {

using namespace support;
using namespace eventkill;

// The callbacks that each test hands to CheckEveryCommit run in forked processes: earlier and
// prepare build a new game, make brings the event about, and read turns the rows it touches into
// text. The harness calls read before the event, after it, and again in a fresh start that did not
// run prepare, so read has to draw on what a start loads from the save, not on what prepare left
// in memory. The texts before and after must differ, or the harness reports an event that changes
// nothing.
constexpr int kFirstMission = 100101;
constexpr int kFirstLanding = 1500101;
constexpr int kBowID = 130101;
constexpr int kDiamondPack = 100002;
// Serves two roads: the gift card sells this offer for the store's money, and the same purchase
// item sells card packs for diamonds.
constexpr int kHuntersPack = 300002;

Ref<WeaponInfo> Bow() { return WeaponSystem::Instance().GetWeapon(kBowID); }

// Rows are written in the order in which WhereList returns them, so two texts compare equal only
// while that order is the same in the run that was killed and in the start that follows it.
std::string PartRows() {
    std::string text;
    for (const Ref<PlayerWeaponPartData>& row : Table<PlayerWeaponPartData>().WhereList()) {
        // A level that carries a time ends in a plus: a part at level 2 reads "2" when levelUpTime
        // is the default DateTime and "2+" when a time is set. This lets a cut between the level
        // and its timer show as a text of its own.
        text += fmt::format(" {}/{}:{}{}", row->weaponID, ToString(row->partType), row->level,
                            row->levelUpTime == DateTime() ? "" : "+");
    }
    return text;
}

// Price, part and count stand in one text on purpose of the comparison: gold taken without the
// raised part, or a part raised without weaponUpCount, gives a text that is neither the one before
// nor the one after.
std::string Upgrades() {
    return fmt::format("{} parts{} upgrades {}", Purse(), PartRows(), Player::player->data->weaponUpCount);
}

// Covers what a finished mission pays and counts: the purse, the level with its experience, the
// day's wins, the chapter tasks and each mission's station with its completed tasks. The tests of
// a win, a skip and a landing share it, so a field added here is checked in all three.
std::string Progress() {
    const Player& player = *Player::player;
    std::string text = fmt::format("{} level {} exp {} wins today {} chapter tasks {}", Purse(), player.level->level,
                                   player.level->exp, player.data->PVECompleteInfo, player.data->passChapterTaskCount);
    for (const Ref<PlayerProgressData>& row : Table<PlayerProgressData>().WhereList()) {
        text += fmt::format(" {}:{}:{}", row->missionID, static_cast<int>(row->station), row->completeTaskIDs);
    }
    return text;
}

TEST_F(EventUnderKill, AnUpgradeInGoldThatTakesNoTime) {
    CheckEveryCommit({
        .prepare = Enrich,
        .make =
            [] {
                // A failed ASSERT leaves just this lambda, not the test. Live then collects the
                // failure in the child and tells it to the parent, where CheckEveryCommit stops on
                // a failure of the uncut run.
                ASSERT_TRUE(Bow()->partInfo[WeaponPartName::Rest]->nextLevel()->Update(PurchaseType::Gold));
                // The harness takes its hooks off as soon as make returns. These frames keep
                // writes that come a little after the call inside make, where they are counted as
                // commits and cut like the others.
                support::RunFrames(5);
            },
        .read = Upgrades,
    });
}

TEST_F(EventUnderKill, AnUpgradeInDiamonds) {
    CheckEveryCommit({
        .prepare = Enrich,
        .make =
            [] {
                // Takes another part of the bow and the other currency than the test in gold.
                // Upgrades reads both currencies, so a price taken from the wrong one would also
                // show between the runs' texts.
                ASSERT_TRUE(Bow()->partInfo[WeaponPartName::Arrow]->nextLevel()->Update(PurchaseType::Diamond));
                support::RunFrames(5);
            },
        .read = Upgrades,
    });
}

TEST_F(EventUnderKill, ABattleWonForTheFirstTime) {
    CheckEveryCommit({
        .prepare =
            [this] {
                // The entry and the fight down to the last enemy belong to prepare, which runs
                // before the hooks are set. Their commits are therefore not cut points, and the
                // sweep is spent on the win and its settlement alone.
                Enter(kFirstMission);
                StartFight();
                // The last enemy's fall ends the battle.
                while (LivingEnemies().Count() > 1) Kill(LivingEnemies().First());
            },
        .make = [this] { Win(); },
        .read = Progress,
    });
}

TEST_F(EventUnderKill, AMissionSkippedForAnAdAfterALoss) {
    CheckEveryCommit({
        // The skip's advert is offered once the eighth mission has been won.
        .earlier = [] { ChapterController::Instance().FindMission(100108)->StoreStation(MissionStation::Complete); },
        .prepare =
            [this] {
                // Scripts the advert's outcome before the loss, so the answer is waiting when make
                // taps the skip. The script lives in this process; the start after a kill has
                // none, and needs none because the event is not made again there.
                standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
                Enter(kFirstMission);
                StartFight();
                Lose();
                // Waits for the button to be visible, as the tap in make needs it on the screen.
                // Everything up to the offer is thereby settled before the first text is read.
                ASSERT_TRUE(RunUntil([] { return drive::IsVisible("FailedSettlementUI/SkipButton"); }, 10));
            },
        .make =
            [this] {
                Tap("FailedSettlementUI/SkipButton");
                ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::RewardTipWindowUI); }, 10));
                // The gold is on the screen now.
                support::RunFrames(10);
                // Closes the reward window, which starts the way out of the battle.
                PressBack();
                // Leaving has ended once the battle has no TaskCtrl and no window is loading.
                // Returning sooner would leave commits made on the way out beyond the hooks,
                // uncounted and never cut.
                ASSERT_TRUE(RunUntil([] { return !Battle().TaskCtrl && !Windows().isLoading; }, 10));
            },
        .read = Progress,
    });
}

/// The first landing cut down to its first wave of one zombie, close to the bunker.
void OneZombieLanding() {
    // The level data is changed in this process's memory alone, so each run has to cut the landing
    // down for itself. Both tests that use it do so before Enter.
    const Ref<LevelInfo> landing = ChapterController::GetLevelData(kFirstLanding);
    landing->nodeInfos = {landing->nodeInfos.First()};
    // A reference to the wave's own list: the assignment below shortens the landing itself, while
    // a copy would leave the wave at its full size.
    List<Ref<AIItem>>& rows = landing->nodeInfos.First()->aiInfo->aiItems;
    rows = {rows.First()};
    // Puts the one zombie close by, which keeps the battle short: the landing won needs it within
    // reach, and the revive test waits for the defeat that it brings.
    rows.First()->createPoint = Vec3(0, 0, 10);
}

TEST_F(EventUnderKill, ALandingWon) {
    CheckEveryCommit({
        .prepare =
            [this] {
                // The landing's files have to be there before the level is entered. Downloading in
                // prepare also keeps the writes of the download out of the cuts.
                DownloadTheLandings();
                OneZombieLanding();
                Enter(kFirstLanding);
                StartFight();
            },
        .make =
            [this] {
                LivingEnemies().First()->Freeze(false);
                Win();
            },
        .read = Progress,
    });
}

constexpr int kBronzeDefence = 700001;

/// A defence battle entered as the developer tools enter it, with a few monsters already killed.
void DefendWithKills() {
    // The id goes in twice, as a number and as text. Both tests that come through here switch
    // options.developer on first.
    ASSERT_TRUE(DeveloperActions::EnterLevel(kBronzeDefence, std::to_string(kBronzeDefence), true, false));
    // Two waits follow one another: here for the battle's task to have started, and further down
    // for its first node, as there are no units to hit before a wave has begun.
    ASSERT_TRUE(RunUntil([] { return game::Battle<BattleGVEController>()->haveStartTask; }, 30));
    // The suits' pieces are not among the test's content: the role comes undressed, and the step takes it.
    Player::player->LoadRole(BattleController::Instance().roleTransform.Lock());
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(game::Battle<BattleGVEController>()->currentNodeInfo); }, 60));
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    const Ref<Role> player = Role::Current();
    int killed = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Walks a snapshot, so units may leave or join the live list while the hits are being
            // resolved.
            for (const Ref<AIBase>& ai : units->curAIList.Snapshot()) {
                // Passes over units already dead, which would be counted twice, and units whose
                // view is not there yet; the latter are met again on a later pass of the wait.
                if (ai->isDead || !ai->aiView) continue;
                // The hit names the player as its source, so the kills are the player's in the
                // settlement. The damage of 100000 is far beyond what the wait needs to fell a
                // unit in one hit.
                HitPipeline::Resolve(Hit::Dealt(ai, player, HitMaterial::Body, New<DamageArrow>(player, 100000)));
                ++killed;
            }
            // The count is looked at after the whole snapshot has been walked, so more than two
            // units may have fallen by then. With one unit ready in the first pass the wait goes
            // on, and the next pass adds to the same count.
            return killed >= 2;
        },
        20));
}

/// What a defence's settlement pays and counts that the save keeps.
std::string DefenceRecord() {
    // The day's count goes through GetThisDayFinishNum, because GVECompleteInfo is a stored record
    // and not a plain number of today's defences.
    const Player& player = *Player::player;
    return fmt::format("{} pvp level {} exp {} souls {} defences {} today {}", Purse(), player.PVPLevel->level,
                       player.PVPLevel->exp, player.GVE_Soul(), player.data->gveEndTotalCount,
                       Player::GetThisDayFinishNum(player.data->GVECompleteInfo));
}

TEST_F(EventUnderKill, ADefenceLostByTheCrystalsFall) {
    // Set in the parent, ahead of the harness: the forked runs inherit the options, so the start
    // after each kill is launched with the developer tools on just as the first run was.
    options.developer = true;
    CheckEveryCommit({
        .prepare = DefendWithKills,
        .make =
            [] {
                const Ref<GVETarget> crystal = BattleCtrl<BattleGVEAIController>()->gveTarget;
                // Hurts the crystal by exactly the points it has left, for example 500 of 500,
                // which is the least that makes it fall.
                crystal->ValueHurt(crystal->hp);
                // Checked with no frame in between, so the end of the game has to come from within
                // ValueHurt itself and not from a later update.
                ASSERT_TRUE(game::Battle<BattleGVEController>()->gameIsEnd);
                // Gives the settlement time to pay and count while the hooks are still set.
                RunSeconds(2);
            },
        .read = DefenceRecord,
    });
}

TEST_F(EventUnderKill, ADefenceWon) {
    options.developer = true;
    CheckEveryCommit({
        .prepare = DefendWithKills,
        .make =
            [] {
                // Calls the win directly, so the test does not depend on the waves that are still
                // to come. The payment then takes the same two seconds as after a loss.
                game::Battle<BattleGVEController>()->GameWin();
                RunSeconds(2);
            },
        .read = DefenceRecord,
    });
}

std::string MilestoneClaims() {
    // The claims of the first milestone are kept in the row with giftID 1.
    const Ref<PlayerGVEActivitydata> foot =
        Table<PlayerGVEActivitydata>().Where([](const PlayerGVEActivitydata& row) { return row.giftID == 1; });
    // A missing row reads as two unclaimed cells. That keeps the text the same whether the row has
    // not been made yet or has been made with nothing taken.
    return fmt::format("{} claimed {} {}", Purse(), foot && foot->cell_one, foot && foot->cell_two);
}

TEST_F(EventUnderKill, AMilestoneRewardClaimed) {
    CheckEveryCommit({
        .prepare =
            [] {
                GVEActivitySystem::Instance().StartRun();
                // The souls come before the window opens, so that the first milestone is already
                // reached when its cells are built.
                Player::player->GetSoul(60);
                UIController::Instance().OpenWin(WinName::GVEActivityDetailUI, OpenFlag::Ignore);
                support::RunFrames(30);
            },
        .make =
            [] {
                const Ref<GVEActivityDetailUI> window =
                    UIController::Instance().ViewOf<GVEActivityDetailUI>(WinName::GVEActivityDetailUI);
                // Claims one of the row's two cells. The text after it shows cell_one alone as
                // taken, so a change that also marked cell_two would show up against the text
                // before.
                window->ItemList.First()->cell_one->GetReward();
                support::RunFrames(5);
            },
        .read = MilestoneClaims,
    });
}

/// A single match on the market, entered as the lobby enters it, that its clock ends a few seconds after the start.
void EnterAShortMatch() {
    constexpr int kMarket = 100002;
    // Short enough that waiting for the clock costs little, as the match is played anew for each
    // commit and for the uncut run.
    constexpr int kMatchSeconds = 4;
    // In the middle of a tier, so that a last place's loss leaves the player in it.
    Player::player->SetCupNum(105);
    DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    ASSERT_TRUE(RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
    PVPController& maps = PVPController::Instance();
    // The maps are searched by id, and a null result is caught by the assert below before the
    // match's time is written through it.
    maps.pvplevel = maps.pvpLevels.Find([](const Ref<PVPLevel>& level) { return level->ID == kMarket; });
    ASSERT_TRUE(maps.pvplevel);
    // Shortens the match in this process's copy of the map's data. It has to happen before
    // EnterBattle, which starts the match on that map.
    maps.pvplevel->selfData->time = kMatchSeconds;
    // Entering leaves the match open, so the text before the event is read with a match under way.
    game::Battle<BattlePVPController>()->EnterBattle(false);
    ASSERT_TRUE(RunUntil([] { return game::Battle<BattlePVPController>()->haveStartTask; }, 30));
}

/// The cups as the next start leaves them: a match still open then is charged as a last place.
int SettledCups() {
    // Reads an open match as already lost, since the start after a kill charges it. With 105 cups
    // and a value8 of -10, an open match reads 95 and a closed one 105; with 5 cups it reads 0, as
    // cups do not fall below zero. Without this the text before the event, read with the match
    // open, could not equal what the next start shows.
    const PlayerData& data = *Player::player->data;
    const int loss = Util::ToInt(Constant::Of(ConstantGroup::PVPCups)->value8);
    // A season of 0 means that no match is open. The loss is added, not subtracted, so the
    // constant holds it as a negative number.
    return data.pvpOpenMatchSeason == 0 ? data.cup : std::max(data.cup + loss, 0);
}

TEST_F(EventUnderKill, APVPMatchPlayedToItsClock) {
    CheckEveryCommit({
        .prepare = EnterAShortMatch,
        .make =
            [] {
                // Nobody ends this match by hand: the wait lasts until the clock brings the
                // result. The second that follows lets the payment and its writes finish.
                ASSERT_TRUE(RunUntil([] { return game::Battle<BattlePVPController>()->IsResult; }, 30));
                RunSeconds(1);
            },
        .read =
            [] {
                const Player& player = *Player::player;
                // Even when the cups end where SettledCups had already put them, the count of
                // matches, the arena gold and the experience tell a scored match from an unscored
                // one.
                return fmt::format("cups {} pvp gold {} pvp level {} exp {} matches {}", SettledCups(),
                                   player.pvpGold->OwnCount(), player.PVPLevel->level, player.PVPLevel->exp,
                                   player.data->PVPNewBattleNum);
            },
    });
}

TEST_F(EventUnderKill, APVPMatchAbortedByTheBackground) {
    CheckEveryCommit({
        .prepare = EnterAShortMatch,
        .make =
            [] {
                game::Battle<BattlePVPController>()->OnBackApplication(11);
                // The abort has to be decided within the call, since a game sent to the background
                // may get no further frame.
                ASSERT_TRUE(game::Battle<BattlePVPController>()->IsResult);
                RunSeconds(1);
            },
        .read =
            [] {
                // Takes the raw cups here, beside the mark of the open match, because the charge
                // is the event itself. A start after an early kill may settle the open match on
                // its own, and then reads as the text after the abort, which the harness accepts.
                const PlayerData& data = *Player::player->data;
                return fmt::format("cups {} open match {}", data.cup, data.pvpOpenMatchSeason);
            },
    });
}

TEST_F(EventUnderKill, ARevivePaidInDiamonds) {
    CheckEveryCommit({
        .prepare =
            [this] {
                Enrich();
                DownloadTheLandings();
                OneZombieLanding();
                Enter(kFirstLanding);
                StartFight();
                // The wait ends when the landing is lost and the offer to revive comes up. The
                // payment is therefore the first thing that make does.
                ASSERT_TRUE(support::RunUntil([] { return static_cast<bool>(RebirthPop::Open()); }, 40));
                support::RunFrames();
            },
        .make =
            [this] {
                Tap("RebirthPop/Frame/rebirthBtn");
                // The window closes once the revive has gone through. Purse is the whole text, so
                // the cuts compare the diamonds at the full price or not paid at all.
                ASSERT_TRUE(support::RunUntil([] { return !RebirthPop::Open(); }, 10));
                support::RunFrames(5);
            },
        .read = Purse,
    });
}

TEST_F(EventUnderKill, AWriteOfThePreferencesAlone) {
    // The preferences are a file of their own beside the save, and a kill may come right after they are written.
    CheckEveryCommit({
        .make = [] { Preferences::SetInt("KilledAfterThis", 1); },
        .read = [] { return std::to_string(Preferences::GetInt("KilledAfterThis")); },
    });
}

/// Whether the game server has granted the code to this player.
bool CodeGranted() {
    // Looks into the server's state file, not at the running server, because the file is what
    // outlives the kill. A missing file means that the server has not written yet and so has
    // granted nothing. The harness asks this at the moment of the kill: a yes obliges the next
    // start to end with the code paid.
    const std::string server = (std::filesystem::path(Paths::Data()) / "standin" / "server.json").string();
    return Files::Exists(server) && Contains(Files::ReadText(server), "WELCOME2025");
}

TEST_F(EventUnderKill, ARedeemedCodeAskedForAgain) {
    CheckEveryCommit({
        .prepare = [] {},
        .make =
            [] {
                bool answered = false;
                // Any answer will do, whatever the Redemption says. Made again after the code has
                // been paid, the request may be refused, and the test then still goes on to
                // compare the purse.
                RedeemManager::Instance().Redeem("WELCOME2025", [&](const Redemption&) { answered = true; });
                ASSERT_TRUE(RunUntilAnswered([&] { return answered; }));
            },
        .read =
            [] {
                std::string text = Purse();
                for (const Ref<PlayerUsedCDKeyData>& row : Table<PlayerUsedCDKeyData>().WhereList()) {
                    // A pending row stands for a code that was asked for and not yet paid, so it
                    // is left out. With it, the moment between the question and the payment would
                    // read as a third state.
                    if (!row->pending) text += " " + row->Key;
                }
                return text;
            },
        .repeatable = true,
        .owed = CodeGranted,
        // A code that the server granted and the game did not pay is asked for again at the start.
        .resume =
            [] {
                // Takes the place of the harness's usual ten frames: the start asks the server
                // about pending codes by itself, and the text may be read only once no such row is
                // left.
                ASSERT_TRUE(RunUntilAnswered([] {
                    return !Table<PlayerUsedCDKeyData>().Where(
                        [](const PlayerUsedCDKeyData& row) { return row.pending; });
                }));
            },
    });
}

/// The hourly challenge's reward, claimed from the server once the hour is over.
void ClaimTheHoursReward() {
    // Holds the whole claim, from the hour's end to the payment, since it is both the event and
    // its repetition in a start that has not run prepare.
    ChallengeSystem& challenge = ChallengeSystem::Instance();
    // Two hours carry the clock over the end of the hourly challenge at whatever minute it stands:
    // from 10:40 it goes to 12:40.
    WallClock::Advance(TimeSpan::FromHours(2));
    bool isDone = false;
    challenge.RequestUserInfo([&] { isDone = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
    // The reward is asked for only when CheckTime says no.
    if (!challenge.CheckTime()) challenge.RequestGetReward();
    // Waits on the saved row, not on the server's answer, so make ends when the payment is in the
    // save. If an earlier run has already paid, the condition holds at once.
    ASSERT_TRUE(RunUntilAnswered([] {
        const Ref<PlayerRankClaimData> claim = Table<PlayerRankClaimData>().Where();
        return claim && claim->paid;
    }));
    support::RunFrames(2);
}

TEST_F(EventUnderKill, ARankRewardClaimedFromTheServer) {
    CheckEveryCommit({
        .prepare =
            [] {
                standin::Prompt::Script(standin::Topic::SignIn, standin::Outcome::Succeed);
                bool signedIn = false;
                Signin::ChannelTree(LoginType::google)->Run([&] { signedIn = true; });
                ASSERT_TRUE(RunUntilAnswered([&] { return signedIn; }));
                ASSERT_TRUE(LoginState::Instance().ServerLoginSuccess);
                // The hourly list has to be unlocked before its user info is asked for.
                Player::player->Write(&PlayerData::UnlockPVPHourRankList, true);
                ChallengeSystem& challenge = ChallengeSystem::Instance();
                bool isDone = false;
                challenge.RequestUserInfo([&] { isDone = true; });
                ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
                // The score must have come back into playerInfo before prepare ends. Otherwise the
                // hour could run out on a player with no score, who has no rank to be paid for.
                challenge.PostScore(5000);
                ASSERT_TRUE(RunUntilAnswered([&] { return challenge.playerInfo.score == 5000; }));
            },
        .make = ClaimTheHoursReward,
        // A claim that is asked for but not yet paid is no part of what the player sees.
        .read =
            [] {
                const Ref<PlayerRankClaimData> claim = Table<PlayerRankClaimData>().Where();
                // The claim shows only once it is paid, so the purse and this word have to change
                // in the same commit.
                return Purse() + (claim && claim->paid ? " claimed" : "");
            },
        .repeatable = true,
    });
}

// A profile without a season row reads as season 0. The season stands beside the purses because
// confirming the award both pays and moves the player on; either of them alone would allow a
// second award or lose the first.
std::string SeasonAndPurse() {
    const Ref<PlayerSeasonData> season = Table<PlayerSeasonData>().Where();
    return fmt::format("{} pvp gold {} season {}", Purse(), Player::player->pvpGold->OwnCount(),
                       season ? season->currentID : 0);
}

TEST_F(EventUnderKill, ASeasonsAwardConfirmed) {
    CheckEveryCommit({
        .prepare =
            [] {
                ASSERT_TRUE(RunUntilAnswered([] { return SeasonSystem::Instance().realCurrentSeasonInfo != nullptr; }));
                // The player's season is the one before the calendar's.
                const int previous = SeasonSystem::Instance().realCurrentSeasonInfo->id - 1;
                // The condition accepts whichever row there is, so an existing season row is
                // changed and a missing one is made; the table does not end up with two.
                Table<PlayerSeasonData>().Upsert([](const PlayerSeasonData&) { return true; },
                                                 [previous](PlayerSeasonData& row) {
                                                     row.currentID = previous;
                                                     row.isOpen = true;
                                                 });
                SeasonSystem& seasons = SeasonSystem::Instance();
                // Makes a copy of the table's entry, so nothing done to the current season reaches
                // the shared data. The fields set here bring the running system in line with the
                // row written above, which it would otherwise read at a start.
                seasons.currentSeasonInfo = New<SeasonInfo>(*SeasonSystem::GetSeasonData(previous));
                seasons.InitPlayerSeasonComplete = true;
                UIController::Instance().OpenWin(WinName::SeasonEndGiftPopWin, OpenFlag::Popup);
                support::RunFrames(30);
            },
        .make =
            [] {
                // The window has been open since prepare, so the cuts fall on the confirmation and
                // not on the window's own opening.
                UIController::Instance().ViewOf<SeasonEndGiftPopWin>(WinName::SeasonEndGiftPopWin)->GetReward();
                support::RunFrames(5);
            },
        .read = SeasonAndPurse,
    });
}

TEST_F(EventUnderKill, AWeeklyChestOpenedByTheTasksScore) {
    CheckEveryCommit({
        .prepare =
            [] {
                SignInToTheServer();
                Player::player->Write(&PlayerData::UnlockPVPWeekRankList, true);
                WeekRankListSystem& week = WeekRankListSystem::Instance();
                bool isDone = false;
                week.RequestUserInfo([&] { isDone = true; });
                ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
                ASSERT_FALSE(week.rewardChestList.IsEmpty());
                // Sets the score in memory to exactly what the first chest asks, the lowest score
                // at which that chest opens.
                week.playerInfo.score = week.rewardChestList.First().ScoreDemand;
            },
        .make =
            [] {
                // An empty completion is passed, as the test has nobody to tell; the frames below
                // do the waiting.
                WeekRankListSystem::Instance().CheckCanGetChestReward(Completion<>{});
                support::RunFrames(5);
            },
        .read =
            [] {
                // The index of the opened chest is what keeps the chest from being paid again, so
                // it has to be saved together with the reward.
                return fmt::format("{} chests {}", SeasonAndPurse(),
                                   Player::player->data->PVPWeekRankListOpenChestIndex);
            },
    });
}

// Shows what the player owns after buying a weapon or a suit. Weapons are asked through IsOwned,
// while suits, pieces and parts come from their rows, so goods that arrive with a purchase, such
// as a weapon's parts, are held against its price as well.
std::string Holdings() {
    std::string text = Purse();
    for (const Ref<WeaponInfo>& weapon : WeaponSystem::Instance().weaponList) {
        if (weapon->IsOwned()) text += fmt::format(" {}", weapon->weaponID);
    }
    for (const Ref<RoleSuit>& row : Table<RoleSuit>().WhereList()) {
        text += fmt::format(" suit{}:{}", row->RoleID, static_cast<int>(row->RoleState));
    }
    for (const Ref<PlayerEquipment>& row : Table<PlayerEquipment>().WhereList()) {
        text += fmt::format(" piece{}:{}", row->EquipmentID, row->level);
    }
    return text + PartRows();
}

// One reader for the day's sign-in, the mail and the newbie task. Tasks and days appear once they
// are claimed, while a mail is listed with its state in any case, so that opened and taken can be
// told apart.
std::string Claims() {
    std::string text = fmt::format("{} stamina {}", Purse(), Player::player->energyValue->energyValue);
    for (const Ref<PlayerNewbieTaskData>& row : Table<PlayerNewbieTaskData>().WhereList()) {
        if (row->receiveReward) text += fmt::format(" task{}", row->taskID);
    }
    for (const Ref<PlayerNewSignData>& row : Table<PlayerNewSignData>().WhereList()) {
        if (row->isSign) text += fmt::format(" day{}", row->day);
    }
    for (const Ref<DS_Mail>& row : Table<DS_Mail>().WhereList()) {
        text += fmt::format(" mail{}:{}", row->MailID, static_cast<int>(row->State));
    }
    return text;
}

TEST_F(EventUnderKill, AWeaponBoughtInGold) {
    CheckEveryCommit({
        .prepare = Enrich,
        .make =
            [] {
                // Picks the first weapon that is not owned and has a price in gold, whichever the
                // tables offer. The choice has to be the same in every run, since the weapon's id
                // is part of the compared text.
                const Ref<WeaponInfo> weapon = WeaponSystem::Instance().weaponList.Find([](const Ref<WeaponInfo>& w) {
                    return !w->IsOwned() && Purchase::FindPrice(w->purchases, PurchaseType::Gold);
                });
                ASSERT_TRUE(weapon);
                ASSERT_TRUE(weapon->BuyWeapon(PurchaseType::Gold, 1, 1));
                support::RunFrames(2);
            },
        .read = Holdings,
    });
}

TEST_F(EventUnderKill, AnUpgradeThatTakesTimeSkippedWithDiamonds) {
    CheckEveryCommit({
        .prepare =
            [] {
                Enrich();
                // The third level is the last that takes no time.
                for (int step = 0; step < 2; ++step)
                    Bow()->partInfo[WeaponPartName::Rest]->nextLevel()->Update(PurchaseType::Gold);
                // The two steps above use up the levels that take no time, so this third update is
                // the one that starts a timer. It belongs to prepare: the event is the skip and
                // not the upgrade's price.
                ASSERT_TRUE(Bow()->partInfo[WeaponPartName::Rest]->nextLevel()->Update(PurchaseType::Gold));
                support::RunFrames(2);
            },
        .make =
            [] {
                // Paying and ending the timer have to be one commit. A cut between them would show
                // as fewer diamonds with the plus still standing behind the part.
                Bow()->partInfo[WeaponPartName::Rest]->nextLevel()->BuyUpdateRemoveTimer();
                support::RunFrames(2);
            },
        .read = Upgrades,
    });
}

TEST_F(EventUnderKill, ALevelReachedByExperience) {
    CheckEveryCommit({
        .make =
            [] {
                // Adds a whole level's worth, which reaches the next level however much experience
                // is already held: with 30 of 100, another 100 makes 130.
                Player::player->level->AddExp(Player::player->level->maxExp);
                support::RunFrames(2);
            },
        .read =
            [] {
                const Player& player = *Player::player;
                // Lists what a level may bring along beside the number itself, so a level saved
                // without its skill point, stamina or purse would not match either text.
                return fmt::format("{} level {} exp {} skill points {} stamina {}", Purse(), player.level->level,
                                   player.level->exp, player.skillPoint->OwnCount(), player.energyValue->energyValue);
            },
    });
}

TEST_F(EventUnderKill, ASuitBoughtInDiamonds) {
    CheckEveryCommit({
        .prepare = Enrich,
        .make =
            [] {
                const auto suits = EquipmentSystem::Instance().roleInfoDic.Values();
                // Any suit not yet had will do, and Holdings shows it by its RoleState. The
                // purchase is asserted, so a suit that cannot be had for diamonds fails the test
                // instead of changing nothing.
                const Ref<RoleSuitInfo> suit = suits.Find([](const Ref<RoleSuitInfo>& s) { return !s->isHad(); });
                ASSERT_TRUE(suit);
                ASSERT_TRUE(suit->Buy(PurchaseType::Diamond));
                support::RunFrames(2);
            },
        .read = Holdings,
    });
}

TEST_F(EventUnderKill, ADaysSignIn) {
    CheckEveryCommit({
        .prepare = [] {},
        .make =
            [] {
                // An empty list of rewards would mean that the day was not signed, and the test
                // would then be cutting nothing.
                ASSERT_FALSE(NewSignSystem::Instance().DoSign().IsEmpty());
                support::RunFrames(2);
            },
        .read = Claims,
    });
}

TEST_F(EventUnderKill, AMailsReward) {
    CheckEveryCommit({
        .prepare =
            [] {
                const Ref<Mail> mail =
                    MailManager::Instance().GetAllMail().Find([](const Ref<Mail>& mail) { return mail->HaveReward(); });
                ASSERT_TRUE(mail);
                // Opening changes the mail's state, which is a step of its own to the player.
                // Doing it here keeps that commit out of the event, so the text before already
                // shows the mail as opened.
                MailManager::Instance().OpenMail(mail);
            },
        .make =
            [] {
                // The same search as in prepare finds the same mail, as its reward has not been
                // taken yet. A reference from prepare could not be used here, because the two
                // lambdas share no variable.
                const Ref<Mail> mail =
                    MailManager::Instance().GetAllMail().Find([](const Ref<Mail>& mail) { return mail->HaveReward(); });
                ASSERT_TRUE(MailManager::Instance().GetMailReward(mail));
                support::RunFrames(2);
            },
        .read = Claims,
    });
}

TEST_F(EventUnderKill, ANewbieTasksReward) {
    CheckEveryCommit({
        .prepare = [] { NewbieTaskController::Instance().StartNewbieTask(); },
        .make =
            [] {
                const Ref<NewbieTask> task = NewbieTaskController::Instance().TasksOf(0).First();
                // Completes the task without playing it, so the reward's payment and the
                // receiveReward mark are all that is cut.
                task->AdCompleTask();
                support::RunFrames(2);
            },
        .read = Claims,
    });
}

TEST_F(EventUnderKill, AStoreOrderDeliveredLate) {
    CheckEveryCommit({
        .prepare =
            [] {
                // These missions are passed within the run itself, after its start, unlike in the
                // purchases further down, where earlier does it so that the start already finds
                // them passed.
                for (const int id : {100101, 100102, 100103, 100104, 100105}) {
                    ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
                }
            },
        .make =
            [] {
                const Ref<PurchaseItem> pack = PurchaseSystem::Instance().GetPurchaseItems(kDiamondPack);
                // The order comes as the store would report it, in fields parted by bars: the
                // result first, the product second and the order's id last. That last field,
                // SIM.77, is what DeliveredOrders is asked for.
                pack->ConsumeOrderSuccess("true|" + pack->sku + "|0|token|unsigned|SIM.77");
                support::RunFrames(2);
            },
        // Gold is left out: a start after the missions passed here changes it by itself.
        .read =
            [] {
                // The test is repeatable, so after each kill the same order is reported once more.
                // Its id in the list of delivered orders has to hold the diamonds and OrderTotal
                // at a single delivery.
                return fmt::format("diamonds {} orders {} delivered {}", Player::player->diamond->OwnCount(),
                                   Player::player->data->OrderTotal, DeliveredOrders::Contains("SIM.77"));
            },
        .repeatable = true,
    });
}

constexpr int kFestivalDiamonds = 9002;

/// The winter festival's screen on one of its tabs, once the tab shows.
Ref<CurrencyHolidayShowUI> FestivalOn(int tab) {
    // Uses EXPECT where the tests use ASSERT, since a fatal assertion returns nothing and cannot
    // stand in a function that gives back a value.
    UIController& windows = UIController::Instance();
    // Opens the screen just when it is closed. A caller may therefore come back in make to the
    // screen that prepare opened, and a repetition in a fresh start, where prepare has not run,
    // opens it itself.
    if (!windows.IsOpen(WinName::CurrencyHolidayShowUI)) windows.OpenWin(WinName::CurrencyHolidayShowUI);
    EXPECT_TRUE(support::RunUntil([&] { return windows.IsOpen(WinName::CurrencyHolidayShowUI); }));
    const Ref<CurrencyHolidayShowUI> screen = windows.ViewOf<CurrencyHolidayShowUI>(WinName::CurrencyHolidayShowUI);
    screen->OnTabClick(tab, true);
    // Tab 1 shows the tasks, and any other number is taken for the shop; the tests ask for 1 and
    // 3.
    const Ref<Entity> page = screen->entity->Find(tab == 1 ? "Body/Pages/taskTab" : "Body/Pages/ShopTab");
    EXPECT_TRUE(support::RunUntilAnswered([&] { return page->IsActive(); }));
    return screen;
}

std::string Festival() {
    // No counter means that nothing has been bought yet, which reads as 0.
    const Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(kFestivalDiamonds);
    return fmt::format("diamonds {} points {} bought {} pvp claimed {} claims {}", Player::player->diamond->OwnCount(),
                       Player::player->PlayerCurrencyIntegral(), counter ? counter->buyNum : 0,
                       Player::player->data->PVPGetReward, Player::player->data->Christmas_2022pvp);
}

TEST_F(EventUnderKill, AHolidayShopPurchase) {
    // The date is set before the harness forks, so the uncut run, the killed ones and the starts
    // after them all take place during the festival.
    options.date = DateTime(2021, 12, 20, 12);
    CheckEveryCommit({
        .prepare =
            [] {
                Player::player->AddCurrencyIntegral(500);
                // Opened once ahead of the event, so that whatever the first showing of the shop
                // writes is not among the cuts.
                FestivalOn(3);
            },
        .make =
            [] {
                // The goods are listed in the order of their ids, the diamonds second.
                const List<Ref<CurrencyShopItem>> items = FestivalOn(3)->entity->GetAllInChildren<CurrencyShopItem>();
                // Guards the index below: with fewer than two goods on the page the access would
                // run past the list.
                ASSERT_GE(items.Count(), 2);
                items[1]->BuyCallback(2);
                support::RunFrames(2);
            },
        .read = Festival,
    });
}

TEST_F(EventUnderKill, AHolidayTasksClaim) {
    options.date = DateTime(2021, 12, 20, 12);
    CheckEveryCommit({
        .prepare =
            [] {
                Player::player->SetPvPFirstDaytime(DateTime::Now());
                Player::player->SetPVPState(3);
            },
        .make =
            [] {
                for (const Ref<CurrencyTask>& task : FestivalOn(1)->entity->GetAllInChildren<CurrencyTask>()) {
                    // Clicks only the tasks whose reward is ready. Made again after a paid claim,
                    // the loop finds those tasks in another state and passes over them, so the
                    // repetition ends with the same points and diamonds.
                    if (task->holidayTaskState == HolidayTaskState::GetReward) task->ClickGoBtn();
                }
                support::RunFrames(2);
            },
        .read = Festival,
        .repeatable = true,
    });
}

/// A ring of the range stands with a coin board and a diamond board.
void ReadyARing() {
    using Kind = GambleRewardItem::RewardType;
    // The boards of the new round are replaced after StartNewRound with known prizes, coins in
    // place 0 and diamonds in place 1. Fixed prizes give the same text in each run, which the
    // comparison between the processes needs.
    GambleSystem& range = GambleSystem::Instance();
    range.StartNewRound();
    range.roundRewards.rewards[0] = New<GambleRewardItem>(70, Kind::Coin);
    range.roundRewards.rewards[1] = New<GambleRewardItem>(3, Kind::Diamond);
}

std::string RangeRun() {
    // A paid run is shown in a shorter form without its ring and winnings, as those are gone after
    // the next start and would make a paid run look like neither text.
    const PlayerGamble& run = GambleSystem::Run();
    // Once paid, the next start clears the run.
    if (run.ClearData) return fmt::format("{} paid first {}", Purse(), run.isFirst);
    return fmt::format("{} ring {} won {} first {}", Purse(), run.currentRingNum, run.currentReward, run.isFirst);
}

TEST_F(EventUnderKill, ARingWonAtTheRange) {
    CheckEveryCommit({
        .prepare = ReadyARing,
        .make =
            [] {
                // Hits the board in place 0, the 70 coins. The winnings are noted in the run and
                // are not in the purse until the prize is taken.
                ASSERT_TRUE(GambleSystem::Instance().OnRoundResult(0));
                support::RunFrames(2);
            },
        .read = RangeRun,
    });
}

TEST_F(EventUnderKill, APrizeTakenAtTheRange) {
    CheckEveryCommit({
        .prepare =
            [] {
                // Two rings are won, the first on the coin board and the second on the diamond
                // board, so the prize holds both currencies. A cut must not leave one paid without
                // the other.
                ReadyARing();
                GambleSystem::Instance().OnRoundResult(0);
                ReadyARing();
                GambleSystem::Instance().OnRoundResult(1);
            },
        .make =
            [] {
                // Repeated after a kill, this call has to pay what is still unpaid and nothing
                // more: a run already paid must stay as it is.
                GambleSystem::Instance().TakePrize();
                support::RunFrames(2);
            },
        .read = RangeRun,
        .repeatable = true,
    });
}

TEST_F(EventUnderKill, AGiftPackBoughtInTheShop) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .make =
            [] {
                // The shop's gift card counts the purchase beside what the pack grants.
                const Ref<PurchaseItem> pack = PurchaseSystem::Instance().GetPurchaseItems(kHuntersPack);
                const Ref<GiftGoodsItem> card =
                    Instantiate(Assets::Load<Entity>("Shop/GiftCell"), UICommpont::Instance()->UICanvas->entity)
                        ->Get<GiftGoodsItem>();
                // One frame lets the new card start up before it is given its offer.
                support::RunFrames(1);
                card->Refresh(pack, {});
                standin::Prompt::Script(standin::Topic::Purchase, standin::Outcome::Succeed);
                card->buyButton->Click();
                // Runs a fixed number of frames that covers the store's answer, the delivery and
                // the card's own count of the purchase.
                support::RunFrames(60);
            },
        .read =
            [] {
                const Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetData(kHuntersPack);
                // The card's count and the pack's grant are written on different roads. Once the
                // store has charged, Charged makes the harness demand the full text after the next
                // start, so the count has to be delivered with the goods.
                return fmt::format("{} bought {} orders {} spent {}", Purse(), record ? record->buyNum : 0,
                                   Player::player->data->OrderTotal, Player::player->data->buyIapExpenditure);
            },
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

TEST_F(EventUnderKill, AWeekPackBoughtInTheShop) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare = OfferTheWeekPack,
        // The week's card pays the pack's rewards and marks it bought for the week.
        .make = BuyTheWeekPack,
        .read =
            [] {
                // The mark for the week is read from WeekRankListSystem, so a start has to restore
                // it; the player would otherwise see a paid pack still on sale.
                return fmt::format("{} bought {} orders {} spent {}", Purse(),
                                   WeekRankListSystem::Instance().IsContainiapid(kWeekPack),
                                   Player::player->data->OrderTotal, Player::player->data->buyIapExpenditure);
            },
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

// Purchases from the device's store. A start after a kill delivers what the store has charged once the hub opens.

std::string Shopping() {
    // The common text of the store purchases: anything that an offer may grant stands beside the
    // number of orders and the money spent. A player without a privilege card shows an empty end
    // date.
    const Player& player = *Player::player;
    const Ref<PlayerPrivilegeCardData> card = Table<PlayerPrivilegeCardData>().Where();
    return fmt::format("{} stamina {} vip {} pass {} card to {} orders {} spent {}", Purse(),
                       player.energyValue->energyValue, player.IsVip(),
                       CheckPassActivitySystem::Pass().IsBuyCheckPassVIP, card ? card->endTime.Format() : "",
                       player.data->OrderTotal, player.data->buyIapExpenditure);
}

// Puts a shop card on the canvas by itself, without the shop around it, and gives it a frame to
// start up before the test fills and clicks it.
Ref<Entity> Card(const std::string& prefab) {
    const Ref<Entity> card = Instantiate(Assets::Load<Entity>(prefab), UICommpont::Instance()->UICanvas->entity);
    support::RunFrames(1);
    return card;
}

class PrivilegeCardUnderKill : public EventUnderKill, public testing::WithParamInterface<PrivilegeCardType> {};

TEST_P(PrivilegeCardUnderKill, ACardBoughtInTheShop) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare = PaysInTheStore,
        .make =
            [] {
                const Ref<PrivilegeCardItem> card = Card("Shop/PrivilegeCard")->Get<PrivilegeCardItem>();
                // GetParam is a static member of the parameter interface, so the lambda can call
                // it without capturing the test.
                card->InItItem(PrivilegeCardSystem::GetPrivilegeCardData(GetParam()));
                card->buyBtn->Click();
                // The helper first runs three frames and then waits for the store's ledger to be
                // empty. Without those frames the ledger would still be empty from before the
                // click, and the wait would end before the order was placed.
                AwaitTheStore();
            },
        .read = Shopping,
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

INSTANTIATE_TEST_SUITE_P(WeekAndMonth, PrivilegeCardUnderKill,
                         testing::Values(PrivilegeCardType::Week, PrivilegeCardType::Month),
                         [](const testing::TestParamInfo<PrivilegeCardType>& info) { return ToString(info.param); });

/// Offers bought as the shop's cards buy them, each at the factor that its card shows.
struct OfferCase {
    // Becomes the end of the test's name, so it must be unique within the suite and made of
    // characters that a test name may hold, without spaces.
    const char* name;
    int offer;
    // Goes into SpecialDisCount: 1 sells the offer as it is, and 2 is the doubled first pack.
    float factor;
};

class OfferUnderKill : public EventUnderKill, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferUnderKill, AnOfferBoughtFromTheStore) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare = PaysInTheStore,
        .make =
            [] {
                const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(GetParam().offer);
                ASSERT_TRUE(offer);
                // The start after a kill does not run this line. An order charged at factor 2 must
                // then still be delivered double, so the factor has to be kept outside this
                // object's memory by the time the store charges.
                offer->SpecialDisCount = GetParam().factor;
                offer->BuyIap(1, "Shop");
                AwaitTheStore();
            },
        .read = Shopping,
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

// The smallest diamond pack appears twice, at factor 1 and at factor 2, so a delivery that forgot
// the factor would pass the first case and fail the second.
INSTANTIATE_TEST_SUITE_P(Offers, OfferUnderKill,
                         testing::Values(OfferCase{"TheSmallestDiamondPack", 100001, 1},
                                         OfferCase{"TheFirstDiamondPackAtDouble", 100001, 2},
                                         OfferCase{"AGoldPack", 200001, 1}, OfferCase{"ThePremiumPass", 1000002, 1}),
                         [](const testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

TEST_F(EventUnderKill, ThePremiumPassBoughtInItsWindow) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare = PaysInTheStore,
        .make =
            [] {
                UIController& windows = UIController::Instance();
                windows.OpenWin(WinName::CheckPassActivityWin);
                ASSERT_TRUE(support::RunUntil([&] { return windows.IsOpen(WinName::CheckPassActivityWin); }));
                // Buys through the window's own handler, unlike the case of the same pass among
                // the offers above, so what the window does after the purchase is cut as well.
                windows.ViewOf<CheckPassActivityWin>(WinName::CheckPassActivityWin)->OnClickBuyBtn();
                AwaitTheStore();
            },
        .read = Shopping,
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

class FirstPurchaseUnderKill : public EventUnderKill, public testing::WithParamInterface<bool> {};

TEST_P(FirstPurchaseUnderKill, TheFirstPurchaseOffer) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare = PaysInTheStore,
        .make =
            [] {
                UIController& windows = UIController::Instance();
                windows.PopupWin(FirstBuyPopWinArgs{PurchaseSystem::Instance().GetPurchaseItems(100001)});
                ASSERT_TRUE(support::RunUntil([&] { return windows.IsOpen(WinName::FirstBuyPopWin); }));
                const Ref<FirstBuyPopWin> offer = windows.ViewOf<FirstBuyPopWin>(WinName::FirstBuyPopWin);
                // True takes the right-hand choice, which the suite names WithVip, and false the
                // left-hand one, the pack alone.
                GetParam() ? offer->SelectRight() : offer->SelectLeft();
                offer->Buy();
                AwaitTheStore();
            },
        .read = Shopping,
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutVip, FirstPurchaseUnderKill, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "WithVip" : "Alone"; });

// The range

TEST_F(EventUnderKill, ARevivePaidAtTheRange) {
    CheckEveryCommit({
        .prepare =
            [] {
                Enrich();
                ReadyARing();
                GambleSystem::Instance().OnRoundResult(0);
                // Saves that the run is waiting for the player's answer, which the revive has to
                // clear again. The reader shows it as the last field.
                GambleSystem::SaveOpenDieUI(true);
                UIController::Instance().OpenWin(rangeui::GambleDieUI);
                ASSERT_TRUE(support::RunUntil([] { return UIController::Instance().IsOpen(rangeui::GambleDieUI); }));
            },
        .make =
            [] {
                UIController::Instance().ViewOf<GambleDieUI>(rangeui::GambleDieUI)->continueBtn->Click();
                support::RunFrames(2);
            },
        .read =
            [] {
                const PlayerGamble& run = GambleSystem::Run();
                // Four things move with one click: the diamonds, the number of revives, the
                // diamonds spent in this run and the open question. A price paid with the question
                // still waiting would be charged a second time.
                return fmt::format("{} revives {} spent {} waiting {}", Purse(), run.ResurrectionTimes, run.costDiamond,
                                   run.isOpenDieUI);
            },
    });
}

// Skill cards

std::string Collection() {
    // A card reads as its id and level, with the slot behind it when it is equipped: " 100101:1@1"
    // is the first test card at level 1 in slot 1, and " 100101:1" is the same card out of its
    // slot.
    std::string text = fmt::format("{} packs {}", Purse(), SkillManager::skillCardPacks());
    for (const Ref<PlayerRoleSkillData>& row : Table<PlayerRoleSkillData>().WhereList()) {
        text += fmt::format(" {}:{}{}", row->skillID, row->level, row->isEquiped ? fmt::format("@{}", row->slot) : "");
    }
    return text;
}

TEST_F(EventUnderKill, CardPacksOpened) {
    CheckEveryCommit({
        .prepare = [] { SkillManager::AddCardPack(10); },
        .make =
            [] {
                // The cards drawn are part of the text, so each run has to draw the same ones: a
                // run cut after its last commit is compared with the cards of the uncut run.
                ASSERT_TRUE(SkillManager::Instance().OpenCardPack(10));
                support::RunFrames(2);
            },
        .read = Collection,
    });
}

TEST_F(EventUnderKill, CardPacksBoughtWithDiamonds) {
    CheckEveryCommit({
        .prepare = Enrich,
        .make =
            [] {
                const Ref<PurchaseItem> packs = PurchaseSystem::Instance().GetPurchaseItems(kHuntersPack);
                // Pays from the purse and not through the store, so there is no charge to be owed,
                // and the cuts allow the text before or the text after.
                ASSERT_TRUE(packs->BuyCardPack(PurchaseType::Diamond, 100, 5));
                support::RunFrames(2);
            },
        .read = Collection,
    });
}

// Arena gold, the number held of each seal and a mark for the equipped ones. The chest, the
// level-up and the unlock of the seals are all read through it.
std::string Seals() {
    std::string text = fmt::format("{} arena gold {}", Purse(), Player::player->pvpGold->OwnCount());
    for (const Ref<PlayerSeal>& row : Table<PlayerSeal>().WhereList()) {
        text += fmt::format(" {}:{}{}", row->SealID, row->SealNum, row->Equiped ? "@" : "");
    }
    return text;
}

TEST_F(EventUnderKill, ASealChestBoughtWithArenaGold) {
    CheckEveryCommit({
        .prepare = [] { Player::player->pvpGold->Earn(200, false); },
        .make =
            [] {
                UIController::Instance().PopupWin(WinName::SealSilkBagPopWin);
                support::RunFrames(20);
                const Ref<SealSilkBagPopWin> chests =
                    UIController::Instance().Get(WinName::SealSilkBagPopWin)->viewBase().As<SealSilkBagPopWin>();
                // The middle chest is paid and opened in one call, and a refusal, such as too
                // little arena gold, fails the test here.
                ASSERT_TRUE(chests->mid->PayAndOpen(PurchaseType::PVPGold));
                support::RunFrames(2);
            },
        .read = Seals,
    });
}

TEST_F(EventUnderKill, ASealLevelledUpWithArenaGold) {
    CheckEveryCommit({
        .prepare =
            [] {
                const Ref<SealInfo> white = SealSystem::Instance().GetSealInfo(101);
                for (int copy = 0; copy < 3; ++copy) white->GrantOne(false, false);
                // Earns just what the next level costs, beside the copies granted above, so both
                // conditions of the level-up are met and the gold's way down is visible.
                Player::player->pvpGold->Earn(white->Data->cast, false);
            },
        .make =
            [] {
                SealSystem::Instance().GetSealInfo(101)->LevelUp();
                support::RunFrames(2);
            },
        .read = Seals,
    });
}

TEST_F(EventUnderKill, AChapterTalentBoughtWithDiamonds) {
    CheckEveryCommit({
        .prepare =
            [] {
                Enrich();
                // Completed by hand so that the talents have something to be bought from, without
                // playing the two missions.
                for (const int mission : {200101, 200102}) {
                    ChapterController::Instance().FindMission(mission)->StoreStation(MissionStation::Complete);
                }
                // Past the free first talent.
                Player::player->Write(&PlayerData::TalentBuyNum, 1);
            },
        .make =
            [] {
                UIController::Instance().OpenWin(WinName::TalentUI);
                support::RunFrames(20);
                const Ref<TalentUI> window = UIController::Instance().ViewOf<TalentUI>(WinName::TalentUI);
                window->OnClickTalentBtn();
                window->OnClickTrainingBtn();
                // Shows that the two clicks did lead to a talent before the run goes on; a window
                // that ignored them would otherwise leave the purse untouched.
                ASSERT_EQ(Player::player->talent->OwnLatentsCount(), 1);
                support::RunFrames(2);
            },
        .read =
            [] {
                return fmt::format("{} talents {} bought {}", Purse(), Player::player->talent->OwnLatentsCount(),
                                   Player::player->data->TalentBuyNum);
            },
    });
}

constexpr int kTalentedRole = 2;

TEST_F(EventUnderKill, AnArenaTalentRaisedWithTheRolesPoints) {
    CheckEveryCommit({
        .prepare = [] { EquipmentSystem::Instance().GetRoleSuitInfo(kTalentedRole)->roleGold->Earn(100); },
        .make =
            [] {
                // The points were earned by this role and are spent by it: the role's id picks
                // both its purse of points and its row of talent seats, so the two uses of
                // kTalentedRole have to agree.
                ASSERT_TRUE(PVPTalentSystem::Instance().pvpTalentRoleDic[kTalentedRole]->seatDic[1]->LevelUp());
                support::RunFrames(2);
            },
        .read =
            [] {
                std::string text = fmt::format(
                    "points {}", EquipmentSystem::Instance().GetRoleSuitInfo(kTalentedRole)->roleGold->ownCount);
                for (const Ref<PlayerPVPTalentData>& row : Table<PlayerPVPTalentData>().WhereList()) {
                    text += fmt::format(" {}:{}", row->talentID, row->level);
                }
                return text;
            },
    });
}

constexpr int kQuickShot = 100101;
constexpr int kOverheating = 100201;

TEST_F(EventUnderKill, ACardEquippedInAFullSlot) {
    CheckEveryCommit({
        .prepare =
            [] {
                SkillManager::Instance().AddSkillByGm(kQuickShot, 1);
                SkillManager::Instance().AddSkillByGm(kOverheating, 1);
                // Fills slot 1, so that the event has a card to push out.
                SkillManager::Instance().EquipSkill(kQuickShot, 1);
            },
        .make =
            [] {
                // Two rows change: the first card loses slot 1 and the second gains it. Saved one
                // at a time, a kill between them would leave both cards in the slot or none, and
                // Collection would show it.
                SkillManager::Instance().EquipSkill(kOverheating, 1);
                support::RunFrames(2);
            },
        .read = Collection,
    });
}

TEST_F(EventUnderKill, ATicketPaidAtTheRange) {
    CheckEveryCommit({
        .prepare =
            [this] {
                ChapterController::Instance().FindMission(100110)->StoreStation(MissionStation::Complete);
                Enrich();
                // The entry waits for the server's time.
                ASSERT_TRUE(driver->WaitUntil(&Menu::IsOnline));
                GameTest::Open(WinName::LevelSelectUI);
                Tap("curChapterItem/Gamble");
                // Leaves the question about the price open on the screen. Nothing has been paid
                // yet, and make begins with the confirmation.
                Tap("moneyEnterButton");
            },
        .make =
            [this] {
                Tap("BuyWeaponWindowUI/Confirm");
                // The window that readies the range comes after the ticket, so waiting for it
                // keeps the writes of the entry within make.
                driver->WaitForWindow("GambleReadyUI");
            },
        .read =
            [] {
                const PlayerGamble& run = GambleSystem::Run();
                // The ticket, the diamonds spent and the state of the run have to change with the
                // purse, or a start would find a ticket paid for a run that has not begun.
                return fmt::format("{} ticket {} spent {} state {}", Purse(), run.entranceTicket, run.costDiamond,
                                   ToString(run.gambleState));
            },
    });
}

std::string PassClaims() {
    const PlayerCheckPassActivity& pass = CheckPassActivitySystem::Pass();
    return fmt::format("{} free {} premium {}", Purse(), pass.ordinaryReward, pass.highReward);
}

TEST_F(EventUnderKill, TheBattlePassRewardsClaimed) {
    CheckEveryCommit({
        .prepare =
            [] {
                // Turns the premium pass on before the claim, so the one button pays the rewards
                // of both rows, and PassClaims can tell a cut that marked just one of them.
                CheckPassActivitySystem::SetCheckPassVip(true);
                CheckPassActivitySystem::Instance().score->GetObjDirect(350);
                UIController& windows = UIController::Instance();
                windows.OpenWin(WinName::CheckPassActivityWin);
                ASSERT_TRUE(support::RunUntil([&] { return windows.IsOpen(WinName::CheckPassActivityWin); }));
            },
        .make =
            [] {
                UIController::Instance()
                    .ViewOf<CheckPassActivityWin>(WinName::CheckPassActivityWin)
                    ->OnClickGetRewardBtn();
                support::RunFrames(2);
            },
        .read = PassClaims,
    });
}

TEST_F(EventUnderKill, APrivilegeCardsDayClaimed) {
    CheckEveryCommit({
        .prepare =
            [] {
                // Grants the card directly, without the store, as the daily claim and not the
                // purchase is under test here.
                PrivilegeCardSystem::Instance().OnBuyPrivilegeCard(PrivilegeCardType::Week, 0);
                // A day later the next daily reward is due.
                WallClock::Advance(TimeSpan::FromDays(1));
            },
        .make =
            [] {
                PrivilegeCardSystem::Instance().GetDailyReward();
                support::RunFrames(2);
            },
        .read =
            [] {
                // Used without a check for null, as prepare has always made the card's row before
                // this is read.
                const Ref<PlayerPrivilegeCardData> card = Table<PlayerPrivilegeCardData>().Where();
                return fmt::format("{} stamina {} next {}", Purse(), Player::player->energyValue->energyValue,
                                   card->canRewardTime.Format());
            },
    });
}

TEST_F(EventUnderKill, TheSavingPotBoughtFromTheStore) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare =
            [] {
                PaysInTheStore();
                SavingPotController& pots = SavingPotController::Instance();
                const Ref<Mission> unlocking = ChapterController::Instance().FindMission(100105);
                const Ref<Mission> another = ChapterController::Instance().FindMission(100104);
                // The first result is that of the mission that opens the pots, and the further
                // ones only fill them.
                pots.OnMissionResult(unlocking);
                // Stops at a full pot or after a hundred results, whichever comes first. The bound
                // keeps a pot that does not fill from hanging the run, and the assert below then
                // reports it.
                for (int step = 0; step < 100 && !pots.goldPig->IsFull(); ++step) pots.OnMissionResult(another);
                ASSERT_TRUE(pots.goldPig->IsFull());
            },
        .make =
            [] {
                // The purchase pays out the pot and empties it. The reader adds currentValue to
                // the shopping text, so a pot paid and still full does not pass.
                SavingPotController::Instance().goldPig->BuyIap(1, "Piggy");
                AwaitTheStore();
            },
        .read =
            [] { return fmt::format("{} pot {}", Shopping(), SavingPotController::Instance().goldPig->currentValue); },
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

TEST_F(EventUnderKill, VipPlusBoughtInItsWindow) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare =
            [this] {
                PaysInTheStore();
                GameTest::Open(WinName::PVPIntroducePremiumPopUI);
                // The price is on the window's second page; the second that follows lets that page
                // come up before make taps its button.
                Tap("PVPIntroducePremiumPopUI/nextbtn");
                support::RunSeconds(1);
            },
        .make =
            [this] {
                Tap("PVPIntroducePremiumPopUI/Detail/buy");
                AwaitTheStore();
            },
        .read =
            [] {
                Player& player = *Player::player;
                // The end date stands beside the flag, so an extension granted twice would show
                // even though the flag stays true.
                return fmt::format("{} plus {} to {}", Shopping(), player.CheckHavePVPPremium(),
                                   player.data->PVPPremiumPlusLocalEndTime.Format());
            },
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

// The store reports a subscription again at every start, and its VIP gift is granted once. The subscription is
// taken out of the shop here, as the gift's road is the one for a product that no offer sells.
TEST_F(EventUnderKill, TheVipGiftOfASubscriptionReportedByTheStore) {
    CheckEveryCommit({
        .prepare = [] { Player::player->SetlastBuyGiftID(100001); },
        .make =
            [] {
                const Ref<PurchaseItem> gift = PurchaseSystem::Instance().GetPurchaseItems(100001);
                // The gift names its subscription by a number, while the product table keeps that
                // id as text, hence the conversion before the search.
                const std::string iapID = std::to_string(gift->VIPIpa);
                const Ref<IapData> product =
                    Table<IapData>().Where([&](const IapData& row) { return row.iapID == iapID; });
                ASSERT_TRUE(product);
                // Done in make and not in prepare, because the repetition runs make alone in a
                // fresh start, where the offers have their products again. Clearing the sku of
                // each offer with this product leaves the gift's road as the one that can answer
                // the report.
                for (const Ref<PurchaseItem>& offer : PurchaseSystem::Instance().itemList) {
                    if (offer->sku == product->sku()) offer->sku.clear();
                }
                PaySDKBase& store = *SDKMgr::Instance().MyPaySDK;
                // Reports the subscription as a token and a product parted by a bar, and
                // ConsumeOrder then works it off. The repeated report carries the same token, and
                // the gift must not be granted for it again.
                store.RecordDropInfo("vip-token|" + product->sku());
                store.ConsumeOrder();
                support::RunFrames(2);
            },
        .read = Shopping,
        .repeatable = true,
    });
}

constexpr int kPushedOffer = 310001;

TEST_F(EventUnderKill, APushedOfferBoughtFromItsCard) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare =
            [] {
                PaysInTheStore();
                // The offer's row is written by hand, as the game would after pushing it, with an
                // end a day ahead so that it is still on sale when the card is shown and when the
                // next start delivers.
                const Ref<GiftShopData> gift = New<GiftShopData>();
                gift->PurchaseID = kPushedOffer;
                gift->PurchaseType = GigtPushEnum::PVE;
                gift->EndTime = DateTime::Now().AddDays(1);
                Table<GiftShopData>().Insert(gift);
            },
        .make =
            [] {
                const Ref<SpecialPVEItem> card = Card("Shop/LimitedOfferCard")->Get<SpecialPVEItem>();
                // The card is filled from the row in the table, so the purchase marks that same
                // row as bought.
                card->Refresh(Table<GiftShopData>().Where());
                card->BuyButton->Click();
                AwaitTheStore();
            },
        .read = [] { return fmt::format("{} sold {}", Shopping(), Table<GiftShopData>().Where()->IsBuy); },
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

constexpr char kTalentPack[] = "23200001";

// Takes the first role of the dictionary each time it is asked. The row written by prepare and the
// text read in another process refer to the same role only while that order does not change
// between starts.
int TalentRole() { return EquipmentSystem::Instance().roleInfoDic.Keys().First(); }

TEST_F(EventUnderKill, ATalentPackBoughtFromItsCard) {
    CheckEveryCommit({
        .earlier = PastTheFirstMissions,
        .prepare =
            [] {
                PaysInTheStore();
                const Ref<GiftShopTalent> pack = New<GiftShopTalent>();
                pack->PurchaseIapid = kTalentPack;
                pack->roleid = TalentRole();
                pack->EndTime = DateTime::Now();
                Table<GiftShopTalent>().Insert(pack);
            },
        .make =
            [] {
                const Ref<TalentItem> card = Card("Shop/TalentCard")->Get<TalentItem>();
                // The card is given the pack's id and finds the row that prepare inserted by it.
                card->Refresh(kTalentPack);
                card->BuyButton->Click();
                AwaitTheStore();
            },
        .read =
            [] {
                const Ref<RoleSuitInfo> role = EquipmentSystem::Instance().GetRoleSuitInfo(TalentRole());
                // The talent points of the role that the pack names are held against the sold mark
                // and the order, as the points are the goods here.
                return fmt::format("{} sold {} talent {}", Shopping(), Table<GiftShopTalent>().Where()->IsBuy,
                                   role->roleGold->ownCount);
            },
        .owed = Charged,
        .resume = AwaitDeliveries,
    });
}

/// A combatant of a PVP match that only lives and dies.
struct Contender : Object, IRole {
    // The score keeping needs a role info to work with; the other members do nothing or return
    // null, so a contender can be scored without a scene.
    Contender() { battleRoleInfo = New<PVPBattleRoleInfo>(); }
    void ChangeHp(float) override {}
    Ref<Entity> view() const override { return nullptr; }
    void InitBirthProperty() override {}
    Ref<IRoleView> roleView() override { return nullptr; }
    void AddHp(int) override {}
    void Dispose() override {}
};

// The player's arena record in one line, with the mark of the open match at its end. A match has
// to be counted and closed in the same commit, or the next start would charge it as a loss on top
// of its score.
std::string PVPStanding() {
    const Player& player = *Player::player;
    return fmt::format("{} pvp gold {} cups {} exp {} matches {} kills {} open {}", Purse(), player.pvpGold->OwnCount(),
                       player.data->cup, player.data->PVPExp, player.data->PVPNewBattleNum, player.data->pvpKillCount,
                       player.data->pvpOpenMatchSeason);
}

TEST_F(EventUnderKill, APVPMatchScored) {
    // The records only observe their roles, which live here.
    static Ref<BattlePVPValueController> scoring;
    // Static, so that prepare and make, two lambdas without captures, can share it. A fresh start
    // has not filled it, which is why this event must not be marked repeatable: make would call
    // through a null controller there.
    static List<Ref<IRole>> roles;
    CheckEveryCommit({
        .prepare =
            [] {
                roles.Clear();
                for (int index = 0; index < 8; ++index) roles.Add(New<Contender>());
                scoring = New<BattlePVPValueController>();
                // The player is the first contender, the one who makes the kill below.
                scoring->player = roles.First();
                scoring->StartScoring(roles);
                // The victim is marked dead before the kill is reported, in the order in which a
                // real fall would come. The one headshot puts a kill into the score that
                // OnTaskResult then pays and counts.
                roles[1]->isDead = true;
                scoring->OnKillRole(roles[1], roles[0], HitMaterial::Head, nullptr);
            },
        .make = [] { scoring->OnTaskResult(true); },
        .read = PVPStanding,
    });
}

TEST_F(EventUnderKill, APVPMatchLeftUnscored) {
    CheckEveryCommit({
        .prepare =
            [] {
                Player::player->SetCupNum(100);
                // Opens a match for season 1 without playing it, as a game that was closed in the
                // middle would leave it. The event is the forced loss that settles it.
                Player::player->OpenPVPMatch(1);
            },
        .make = [] { RankSystem::Instance().TryForceLose(); },
        .read = PVPStanding,
    });
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The stone and the purse that its level-up changes.
std::string FirstStone() {
    // Null when the stone is not owned, which gives a text of its own instead of a crash.
    const Ref<PlayerMagicka> stone = MagickaSystem::Instance().GetPlayerMagicka(1);
    return stone ? fmt::format("{} stone level {} exp {}", Purse(), stone->level, stone->exp) : Purse() + " no stone";
}

TEST_F(EventUnderKill, AStoneLevelledUp) {
    CheckEveryCommit({
        .prepare =
            [] {
                Enrich();
                MagickaSystem& stones = MagickaSystem::Instance();
                const Ref<MagickaInfo> kind = stones.GetMagickaInfo(1);
                // Each duplicate becomes experience.
                Ref<PlayerMagicka> stone = stones.GetNewMagicka(kind, 1);
                // Grants copies until the stone can rise, at most twenty, and the assert below
                // fails the test if that was not enough.
                for (int copy = 0; copy < 20 && !stone->CanUPLevel(); ++copy) stone = stones.GetNewMagicka(kind, 1);
                ASSERT_TRUE(stone->CanUPLevel());
            },
        .make = [] { ASSERT_TRUE(MagickaSystem::Instance().GetPlayerMagicka(1)->LevelUp()); },
        .read = FirstStone,
    });
}

/// The diamonds and the stones that a chest changes.
std::string Stones() {
    // Each stone reads as id, level, number owned and experience: " 1:2x3+40" is stone 1 at level
    // 2, three owned, with 40 experience. A duplicate changes the last two, so a chest shows even
    // when it holds a stone that the player already has.
    std::string stones;
    for (const Ref<PlayerMagicka>& stone : MagickaSystem::Instance().PlayerOwnedList) {
        stones += fmt::format(" {}:{}x{}+{}", stone->info->ID, stone->level, stone->ownedNum, stone->exp);
    }
    return Purse() + stones;
}

// Finds a chest by its id, which is the name of its entity in the window. Gives null when the
// window, the entity or the component is missing, and the caller asserts on it before opening.
Ref<MagickaChestItem> ChestOnOffer(int chest) {
    UIController::Instance().PopupWin(WinName::MagickaChestPopWin);
    support::RunFrames(30);
    const Ref<UIModel> window = UIController::Instance().Get(WinName::MagickaChestPopWin);
    const Ref<Entity> item = window ? window->viewBase()->entity->FindDescendant(std::to_string(chest)) : nullptr;
    return item ? item->Get<MagickaChestItem>() : nullptr;
}

/// The stones, and what says that the free chest or a chest of the day has been had.
std::string ChestsHad() {
    Player& player = *Player::player;
    // Three marks, one for each way to a chest without diamonds: the free one, the count of those
    // for adverts and the day of the premium one. The premium time is cut down to its date, since
    // the runs reach this point at slightly different times of the day.
    return fmt::format("{} free had {} ad chests {} premium chest on {}", Stones(), player.gvefirstBuyChest(),
                       player.MagickaGetNum(), player.GetVIPChestTime().Date().Format());
}

/// The chests that cost no diamonds, each opened by its own button.
struct ChestCase {
    const char* name;
    int chest;
    // May be null: the harness then goes straight to reading the text before the event.
    std::function<void()> prepare;
    // The button's method as a pointer to a member, so the one test body can open each chest by
    // the method that belongs to it.
    void (MagickaChestItem::*open)();
};

class MagickaChestUnderKill : public EventUnderKill, public testing::WithParamInterface<ChestCase> {};

TEST_P(MagickaChestUnderKill, AChestOpened) {
    CheckEveryCommit({
        .prepare = GetParam().prepare,
        .make =
            [] {
                const Ref<MagickaChestItem> chest = ChestOnOffer(GetParam().chest);
                ASSERT_TRUE(chest);
                (chest.Get()->*GetParam().open)();
                support::RunFrames(30);
                // The window with the stones opens after a chest has been had, so a refused chest
                // fails here and not as an event that changes nothing.
                ASSERT_TRUE(UIController::Instance().IsOpen(WinName::ShowGetMagickaPopWin));
            },
        .read = ChestsHad,
    });
}

INSTANTIATE_TEST_SUITE_P(
    FreeAdAndPremium, MagickaChestUnderKill,
    testing::Values(
        ChestCase{"Free", 2, nullptr, &MagickaChestItem::Buy},
        ChestCase{"ForAnAd", 1,
                  [] {
                      // The chest for an advert needs a mission won first, and the advert's
                      // success is scripted before the window opens.
                      ChapterController::Instance().FindMission(kFirstMission)->StoreStation(MissionStation::Complete);
                      standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
                  },
                  &MagickaChestItem::BuyFromVideo},
        ChestCase{"OfTheDayWithPremium", 3, [] { Player::player->VIPPlusChange(true, VipPlusMode::Week, false); },
                  &MagickaChestItem::VIPPlusBuyChest}),
    [](const testing::TestParamInfo<ChestCase>& info) { return info.param.name; });

TEST_F(EventUnderKill, AMagickaChestBought) {
    CheckEveryCommit({
        .prepare =
            [] {
                Enrich();
                // Marks the free chest as had. Chest 2 is the same one that the case named Free
                // opens for nothing, and from here on it costs diamonds.
                Player::player->SetGvefirstBuyChest();
            },
        .make =
            [] {
                UIController::Instance().PopupWin(WinName::MagickaChestPopWin);
                support::RunFrames(30);
                const Ref<UIModel> window = UIController::Instance().Get(WinName::MagickaChestPopWin);
                ASSERT_TRUE(window);
                const Ref<Entity> chest = window->viewBase()->entity->FindDescendant("2");
                ASSERT_TRUE(chest);
                // Draws stones against diamonds in one call. The drawn stones are in the text, so
                // the draw has to come out the same in each run.
                ASSERT_TRUE(chest->Get<MagickaChestItem>()->PayAndOpen());
            },
        .read = Stones,
    });
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Rewards that a governed chapter, the arena's ladder and levels, the defence season and the shop's day pay

constexpr int kFirstChapter = 101;

/// The player beats the first chapter's governor and takes the chapter over, whose tax is then due.
void GovernTheFirstChapter() {
    // The governor's mission is unlocked, its mode selected, and the mission then passed without a
    // battle. The order matters: the chapter is chosen last, and the assert confirms that the
    // player governs it before a test relies on its tax.
    Campaign().FindMission(600101)->UnlockMission();
    Campaign().SelectMode(ModeType::BossGovern);
    Campaign().FindMission(600101)->SkipMission();
    Campaign().SelectChapter(ChapterController::kFirstChapter);
    ASSERT_EQ(Campaign().GetChapter(kFirstChapter)->governInfo->playerGovernState, PlayerGovernState::Govern);
}

std::string Taxes() {
    const Ref<PlayerGovernData> row =
        Table<PlayerGovernData>().Where([](const PlayerGovernData& each) { return each.chapterID == kFirstChapter; });
    // Without a row for the chapter the tax reads as "none". HaveReceiveGovern is a mark of the
    // player's and not of the chapter's, so it is shown beside the row's state.
    return fmt::format("{} tax {} first collected {}", Purse(), row ? ToString(row->lastState) : "none",
                       Player::player->data->HaveReceiveGovern);
}

TEST_F(EventUnderKill, ATaxCollected) {
    CheckEveryCommit({
        .prepare = GovernTheFirstChapter,
        .make =
            [] {
                // The payment and the new state of the tax have to be saved together: a tax paid
                // but still due could be collected again after the next start.
                Campaign().GetChapter(kFirstChapter)->governInfo->CollectReward();
                support::RunFrames(2);
            },
        .read = Taxes,
    });
}

TEST_F(EventUnderKill, EveryTaxCollectedForAnAd) {
    CheckEveryCommit({
        .prepare =
            [this] {
                GovernTheFirstChapter();
                GameTest::Open(WinName::LevelSelectUI);
                // Checks that the placement still has an advert to play today, as the button would
                // otherwise have nothing to offer.
                ASSERT_GE(UIAdsController::Instance().GetRewardResult(RewardAdsType::PlayerGoven), 1);
                standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
            },
        .make =
            [] {
                // Calls the button's handler directly. The two seconds that follow cover the
                // advert, its reward and the collection in the chapter.
                UIController::Instance()
                    .ViewOf<LevelSelectUI>(WinName::LevelSelectUI)
                    ->CollectGovernRewardButtonADSAll->onClick();
                support::RunSeconds(2);
            },
        .read = Taxes,
    });
}

TEST_F(EventUnderKill, TheFirstSealChestAtTheSealsCups) {
    CheckEveryCommit({
        .prepare =
            [] {
                // The equipment's unlock, at fewer cups, is an event of its own.
                Player::player->Write(&PlayerData::EquipmentUnlock, true);
                // Sets the cups first and leaves the check to make, so the unlock and the chest it
                // gives are what is cut.
                Player::player->SetCupNum(150);
            },
        .make =
            [] {
                RankSystem::CheckModeUnlock();
                support::RunFrames(2);
            },
        .read = [] { return fmt::format("{} seals unlocked {}", Seals(), Player::player->data->SealUnlock); },
    });
}

TEST_F(EventUnderKill, AnArenaLevelAddedByTheDeveloper) {
    CheckEveryCommit({
        .make =
            [] {
                // The level is added as the developer tools do it, and the text lists what it may
                // pay: both purses, the arena's gold and its stamina.
                DeveloperActions::AddArenaLevel();
                support::RunFrames(2);
            },
        .read =
            [] {
                const Player& player = *Player::player;
                return fmt::format("{} pvp gold {} pvp level {} exp {} stamina {}", Purse(), player.pvpGold->OwnCount(),
                                   player.PVPLevel->level, player.PVPLevel->exp, player.pvpEnergyValue->energyValue);
            },
    });
}

TEST_F(EventUnderKill, AnOfferPushedAfterAPVPMatch) {
    CheckEveryCommit({
        .make =
            [] {
                GiftSpecialSystem::Instance().PushGift(static_cast<int>(GigtPushEnum::PVP));
                support::RunFrames(2);
            },
        .read =
            [] {
                // The day of the push and the offer's row belong together: the day alone would use
                // up the push with nothing on sale. Only the date is shown, as the time of day
                // differs from run to run.
                std::string text = fmt::format("pushed on {}", Player::player->data->giftPVPTime.Date().Format());
                for (const Ref<GiftShopData>& gift : Table<GiftShopData>().WhereList())
                    text += fmt::format(" {}:{}", gift->PurchaseID, gift->IsBuy);
                return text;
            },
    });
}

TEST_F(EventUnderKill, AMatchsStaminaAndTheTaskThatCountsIt) {
    // The day list's task of stamina spent, which lives here.
    static Ref<TaskBase> task;
    CheckEveryCommit({
        .prepare =
            [] {
                const DateTime now = TimeUtil::GetServerTimeNow(true, false);
                task = New<TaskBase>("UseEngine");
                // The window reaches from an hour before the server's time to an hour after it, so
                // the task is running when the stamina is spent. It has to be set before
                // StartTask.
                task->Setdata({}, 1, -1, RankListEnum::DayRankList, now.AddHours(-1), now.AddHours(1), "",
                              "RankTask_CompleteBattle");
                task->StartTask();
            },
        // What the lobby spends as it enters the match.
        .make =
            [] {
                // Spends one point, as entering a match does. The stamina goes down by one and the
                // task's count goes up, two rows that have to reach the save in one commit.
                ASSERT_TRUE(Player::player->pvpEnergyValue->ChangeEnergy(-1));
                support::RunFrames(2);
            },
        .read =
            [] {
                std::string text = fmt::format("pvp stamina {}", Player::player->pvpEnergyValue->energyValue);
                for (const Ref<PVPRankListTaskData>& row : Table<PVPRankListTaskData>().WhereList())
                    text += fmt::format(" {}:{}", row->taskEnum, row->completeNum);
                return text;
            },
    });
}

TEST_F(EventUnderKill, TheDaysSpecialOffers) {
    CheckEveryCommit({
        .make =
            [] {
                // Draws the day's offers anew. The super gift and its end are in the player's row
                // and the others in rows of their own, so a kill between them could leave new
                // offers beside the old gift.
                SpeacialSystem::Instance().Flash();
                support::RunFrames(2);
            },
        .read =
            [] {
                const PlayerData& data = *Player::player->data;
                std::string text =
                    fmt::format("super gift {} until {}", data.SpecialGiftID, data.SpecialFlashTime.Format());
                for (const Ref<SpeacialData>& row : Table<SpeacialData>().WhereList()) {
                    // The offers, their discounts and the bought marks are compared to the letter,
                    // so the draw must give the same result in each process.
                    text += fmt::format(" {}:{}:{}:{}:{}", row->index, ToString(row->Type), row->GiftID, row->discount,
                                        row->isbuy);
                }
                return text;
            },
    });
}

TEST_F(EventUnderKill, ADefenceSeasonsGift) {
    // Ten minutes before the season's end.
    options.date = DateTime(2025, 3, 31, 23, 50);
    // The date above is in the options that the forked runs inherit, so the start after a kill
    // also begins before the season's end, with the gift possibly already taken.
    CheckEveryCommit({
        .prepare =
            [this] {
                SignInToTheServer();
                GVEServer& server = GVEServer::Instance();
                server.InitServer();
                ASSERT_TRUE(RunUntilAnswered([&] { return static_cast<bool>(server.gveseasonInfo); }));
                LocalFileMgr::SetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 1);
                GameTest::Open(WinName::GVEmainUI);
                // The season's standing reaches the server, and the third defence earns its gift.
                const int uploads = host->Server().Received("gve/finish").Count();
                // The uploads were counted just before, so the wait below ends on the one that
                // these souls cause and not on one made by opening the window.
                Player::player->GetSoul(300);
                ASSERT_TRUE(RunUntilAnswered([&] { return host->Server().Received("gve/finish").Count() > uploads; }));
                for (int defence = 0; defence < 3; ++defence) Player::player->AddGveEndTotalCount();
            },
        .make =
            [] {
                // An hour takes the clock from about 23:50 to 0:50 on the next day, past the
                // season's end, and the window with the gift then opens by itself.
                WallClock::Advance(TimeSpan::FromHours(1));
                UIController& windows = UIController::Instance();
                ASSERT_TRUE(RunUntilAnswered([&] { return windows.IsOpen(WinName::GVESeasonEndGiftPopWin); }));
                // Taking the gift pays the purse and moves the stored season on. The text holds
                // both, along with the souls and the defences of the season, so a gift paid with
                // the old season still stored does not pass.
                windows.ViewOf<GVESeasonEndGiftPopWin>(WinName::GVESeasonEndGiftPopWin)->GetReward();
                support::RunFrames(5);
            },
        .read =
            [] {
                const Player& player = *Player::player;
                return fmt::format("{} souls {} season {} defences {}", Purse(), player.GVE_Soul(),
                                   GVEServer::StoredSeasonId(), player.data->gveEndTotalCount);
            },
    });
}

}  // namespace
}  // namespace game
