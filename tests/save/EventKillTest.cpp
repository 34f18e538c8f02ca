// Each event that the player sees as one is cut short at every write that it makes: the save that opens afterwards
// holds all of the event or none of it, and nothing is paid twice.

#include <csignal>
#include <filesystem>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/ui/Canvas.h"
#include "game/activities/newbie/NewbieTask.h"
#include "game/activities/newbie/NewbieTaskController.h"
#include "game/activities/rank/RankedActivity.h"
#include "game/app/LoginState.h"
#include "game/app/signin/SignInNodes.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/holiday/CurrencyHolidayShowUI.h"
#include "game/events/holiday/CurrencyItems.h"
#include "game/events/mail/MailManager.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RedeemManager.h"
#include "game/shop/ui/GiftCards.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "standin/sdk/Prompt.h"
#include "support/Battle.h"
#include "support/Network.h"

namespace game {
namespace {

using namespace support;

/// What one event changes, and how to bring it about.
struct Event {
    /// Brings a new game to the moment before the event.
    std::function<void()> prepare;
    /// Starts the event, and runs until it has ended.
    std::function<void()> make;
    /// The part of the save that the event changes, as text.
    std::function<std::string()> read;
    /// Made again after a start on the save that a kill left, it must end as the whole event did.
    bool repeatable = false;
};

/// A process of its own for one run of the game, whose lines come back through a pipe.
class Process {
public:
    explicit Process(const std::function<void(Process&)>& life) {
        int ends[2];
        if (::pipe(ends) != 0) std::abort();
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            pipe_ = ends[1];
            life(*this);
            std::fflush(nullptr);
            std::_Exit(0);
        }
        close(ends[1]);
        pipe_ = ends[0];
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(pipe_);
    }

    /// In the child.
    void Tell(const std::string& kind, const std::string& text) const {
        const std::string line = kind + " " + text + "\n";
        if (write(pipe_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(3);
    }

    /// In the parent: the lines told, by kind, once the child has ended. Returns whether a signal ended it.
    bool Finish(std::map<std::string, std::string>&& told) { return Finish(told); }
    bool Finish(std::map<std::string, std::string>& told) {
        std::string text;
        char buffer[4096];
        for (ssize_t read; (read = ::read(pipe_, buffer, sizeof buffer)) > 0;) text.append(buffer, read);
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = text.substr(start, end - start);
            const size_t space = line.find(' ');
            std::string& value = told[line.substr(0, space)];
            value += (value.empty() ? "" : "\n") + line.substr(space + 1);
        }
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        return WIFSIGNALED(status);
    }

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
};

class EventUnderKill : public BattleTest {
protected:
    void SetUp() override {}

    /// Makes the event once to count its writes, then again for each write, killed just before it, and each time
    /// opens the save that is left.
    void CheckEveryWrite(const Event& event) {
        std::map<std::string, std::string> whole;
        Process(Play(event, 0, Folder(0))).Finish(whole);
        ASSERT_FALSE(whole.contains("failure")) << whole.at("failure");
        ASSERT_TRUE(whole.contains("writes"));
        const int writes = std::stoi(whole.at("writes"));
        ASSERT_GT(writes, 0) << "the event writes nothing";
        ASSERT_NE(whole.at("before"), whole.at("after")) << "the event changes nothing that is read";
        for (int first = 1; first <= writes; first += kAtOnce) {
            const int last = std::min(first + kAtOnce - 1, writes);
            std::vector<std::map<std::string, std::string>> cut(last - first + 1), opened(last - first + 1);
            RunTogether(first, last, [&](int killAt) { return Play(event, killAt, Folder(killAt - first)); }, cut);
            RunTogether(first, last, [&](int killAt) { return Open(event, Folder(killAt - first)); }, opened);
            for (int killAt = first; killAt <= last; ++killAt) {
                SCOPED_TRACE(fmt::format("killed at write {} of {}", killAt, writes));
                Expect(event, whole, cut[killAt - first], opened[killAt - first]);
            }
        }
    }

private:
    /// Runs that share the processor.
    static constexpr int kAtOnce = 3;

    static std::string Folder(int slot) {
        return (std::filesystem::path(std::getenv("XDG_DATA_HOME")) / fmt::format("kill{}", slot)).string();
    }

    static void RunTogether(int first, int last, const std::function<std::function<void(Process&)>(int)>& life,
                            std::vector<std::map<std::string, std::string>>& told) {
        std::vector<std::unique_ptr<Process>> runs;
        for (int killAt = first; killAt <= last; ++killAt) runs.push_back(std::make_unique<Process>(life(killAt)));
        for (size_t index = 0; index < runs.size(); ++index) {
            if (runs[index]->Finish(told[index])) told[index]["killed"] = "";
        }
    }

    static void Expect(const Event& event, const std::map<std::string, std::string>& whole,
                       const std::map<std::string, std::string>& cut,
                       const std::map<std::string, std::string>& opened) {
        ASSERT_TRUE(cut.contains("killed")) << "the run was not killed. " << Failures(cut);
        ASSERT_EQ(cut.at("before"), whole.at("before"));
        ASSERT_TRUE(opened.contains("opened")) << Failures(opened);
        EXPECT_EQ(Failures(opened), "");
        const std::string& kept = opened.at("opened");
        EXPECT_TRUE(kept == whole.at("before") || kept == whole.at("after"))
            << "opened\n  " << kept << "\nbut before the event\n  " << whole.at("before") << "\nand after it\n  "
            << whole.at("after");
        if (event.repeatable) EXPECT_EQ(opened.at("again"), whole.at("after")) << "made again after the kill";
    }

    static std::string Failures(const std::map<std::string, std::string>& told) {
        return told.contains("failure") ? told.at("failure") : "";
    }

    /// A new game, prepared and then made to make the event, killed at that write (none for 0).
    std::function<void(Process&)> Play(const Event& event, int killAt, const std::string& folder) {
        return [this, &event, killAt, folder](Process& self) {
            std::filesystem::remove_all(folder);
            Live(self, folder, [&] {
                event.prepare();
                self.Tell("before", event.read());
                int writes = 0;
                DataMgr::Instance().beforeWrite = [&] {
                    if (++writes == killAt) raise(SIGKILL);
                };
                event.make();
                DataMgr::Instance().beforeWrite = nullptr;
                self.Tell("after", event.read());
                self.Tell("writes", std::to_string(writes));
            });
        };
    }

    /// The next start on the save that the last run left.
    std::function<void(Process&)> Open(const Event& event, const std::string& folder) {
        return [this, &event, folder](Process& self) {
            Live(self, folder, [&] {
                self.Tell("opened", event.read());
                if (!event.repeatable) return;
                event.make();
                self.Tell("again", event.read());
            });
        };
    }

    void Live(Process& self, const std::string& folder, const std::function<void()>& life) {
        options.dataFolder = folder;
        Launch();
        Guard("the run", life);
        for (const std::string& report : Errors::Take()) self.Tell("failure", report);
        for (const testing::TestPartResult& result : FailuresOfThisTest()) self.Tell("failure", result.message());
    }

    static std::vector<testing::TestPartResult> FailuresOfThisTest() {
        std::vector<testing::TestPartResult> failures;
        const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int index = 0; index < result->total_part_count(); ++index) {
            if (result->GetTestPartResult(index).failed()) failures.push_back(result->GetTestPartResult(index));
        }
        return failures;
    }
};

constexpr int kFirstMission = 100101;
constexpr int kBowID = 130101;
constexpr int kDiamondPack = 100002;
constexpr int kHuntersPack = 300002;

std::string Purse() {
    const Player& player = *Player::player;
    return fmt::format("gold {} diamonds {}", player.gold->OwnCount(), player.diamond->OwnCount());
}

Ref<WeaponInfo> Bow() { return WeaponSystem::Instance().GetWeapon(kBowID); }

std::string PartRows() {
    std::string text;
    for (const Ref<PlayerWeaponPartData>& row : Table<PlayerWeaponPartData>().WhereList()) {
        text += fmt::format(" {}/{}:{}{}", row->weaponID, ToString(row->partType), row->level,
                            row->levelUpTime == DateTime() ? "" : "+");
    }
    return text;
}

std::string Upgrades() {
    return fmt::format("{} parts{} upgrades {}", Purse(), PartRows(), Player::player->data->weaponUpCount);
}

std::string Progress() {
    const Player& player = *Player::player;
    std::string text = fmt::format("{} level {} exp {} wins today {} chapter tasks {}", Purse(), player.level->level,
                                   player.level->exp, player.data->PVECompleteInfo, player.data->passChapterTaskCount);
    for (const Ref<PlayerProgressData>& row : Table<PlayerProgressData>().WhereList()) {
        text += fmt::format(" {}:{}:{}", row->missionID, static_cast<int>(row->station), row->completeTaskIDs);
    }
    return text;
}

void Enrich() { Player::player->gold->Earn(5000, false), Player::player->diamond->Earn(500, false); }

TEST_F(EventUnderKill, AnUpgradeInGoldThatTakesNoTime) {
    CheckEveryWrite({
        .prepare = Enrich,
        .make =
            [] {
                ASSERT_TRUE(Bow()->partInfo[WeaponPartName::Rest]->nextLevel()->Update(PurchaseType::Gold));
                support::RunFrames(5);
            },
        .read = Upgrades,
    });
}

TEST_F(EventUnderKill, AnUpgradeInDiamonds) {
    CheckEveryWrite({
        .prepare = Enrich,
        .make =
            [] {
                ASSERT_TRUE(Bow()->partInfo[WeaponPartName::Arrow]->nextLevel()->Update(PurchaseType::Diamond));
                support::RunFrames(5);
            },
        .read = Upgrades,
    });
}

TEST_F(EventUnderKill, ABattleWonForTheFirstTime) {
    CheckEveryWrite({
        .prepare =
            [this] {
                Enter(kFirstMission);
                StartFight();
                // The last enemy's fall ends the battle.
                while (LivingEnemies().Count() > 1) Kill(LivingEnemies().First());
            },
        .make = [this] { Win(); },
        .read = Progress,
    });
}

TEST_F(EventUnderKill, ARedeemedCodeAskedForAgain) {
    CheckEveryWrite({
        .prepare = [] {},
        .make =
            [] {
                bool answered = false;
                RedeemManager::Instance().Redeem("WELCOME2025", [&](const Redemption&) { answered = true; });
                ASSERT_TRUE(RunUntilAnswered([&] { return answered; }));
            },
        .read =
            [] {
                std::string text = Purse();
                for (const Ref<PlayerUsedCDKeyData>& row : Table<PlayerUsedCDKeyData>().WhereList()) {
                    text += " " + row->Key;
                }
                return text;
            },
        .repeatable = true,
    });
}

/// The hourly challenge's reward, claimed from the server once the hour is over.
void ClaimTheHoursReward() {
    ChallengeSystem& challenge = ChallengeSystem::Instance();
    WallClock::Advance(TimeSpan::FromHours(2));
    bool isDone = false;
    challenge.RequestUserInfo([&] { isDone = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
    if (!challenge.CheckTime()) challenge.RequestGetReward();
    ASSERT_TRUE(RunUntilAnswered([] {
        const Ref<PlayerRankClaimData> claim = Table<PlayerRankClaimData>().Where();
        return claim && claim->paid;
    }));
    support::RunFrames(2);
}

TEST_F(EventUnderKill, ARankRewardClaimedFromTheServer) {
    CheckEveryWrite({
        .prepare =
            [] {
                standin::Prompt::Script(standin::Topic::SignIn, standin::Outcome::Succeed);
                bool signedIn = false;
                Signin::ChannelTree(LoginType::google)->Run([&] { signedIn = true; });
                ASSERT_TRUE(RunUntilAnswered([&] { return signedIn; }));
                ASSERT_TRUE(LoginState::Instance().ServerLoginSuccess);
                Player::player->Write(&PlayerData::UnlockPVPHourRankList, true);
                ChallengeSystem& challenge = ChallengeSystem::Instance();
                bool isDone = false;
                challenge.RequestUserInfo([&] { isDone = true; });
                ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
                challenge.PostScore(5000);
                ASSERT_TRUE(RunUntilAnswered([&] { return challenge.playerInfo.score == 5000; }));
            },
        .make = ClaimTheHoursReward,
        // A claim that is asked for but not yet paid is no part of what the player sees.
        .read =
            [] {
                const Ref<PlayerRankClaimData> claim = Table<PlayerRankClaimData>().Where();
                return Purse() + (claim && claim->paid ? " claimed" : "");
            },
        .repeatable = true,
    });
}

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
    CheckEveryWrite({
        .prepare = Enrich,
        .make =
            [] {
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
    CheckEveryWrite({
        .prepare =
            [] {
                Enrich();
                // The third level is the last that takes no time.
                for (int step = 0; step < 2; ++step)
                    Bow()->partInfo[WeaponPartName::Rest]->nextLevel()->Update(PurchaseType::Gold);
                ASSERT_TRUE(Bow()->partInfo[WeaponPartName::Rest]->nextLevel()->Update(PurchaseType::Gold));
                support::RunFrames(2);
            },
        .make =
            [] {
                Bow()->partInfo[WeaponPartName::Rest]->nextLevel()->BuyUpdateRemoveTimer();
                support::RunFrames(2);
            },
        .read = Upgrades,
    });
}

TEST_F(EventUnderKill, ASuitBoughtInDiamonds) {
    CheckEveryWrite({
        .prepare = Enrich,
        .make =
            [] {
                const auto suits = EquipmentSystem::Instance().roleInfoDic.Values();
                const Ref<RoleSuitInfo> suit = suits.Find([](const Ref<RoleSuitInfo>& s) { return !s->isHad(); });
                ASSERT_TRUE(suit);
                ASSERT_TRUE(suit->Buy(PurchaseType::Diamond));
                support::RunFrames(2);
            },
        .read = Holdings,
    });
}

TEST_F(EventUnderKill, ADaysSignIn) {
    CheckEveryWrite({
        .prepare = [] {},
        .make =
            [] {
                ASSERT_FALSE(NewSignSystem::Instance().DoSign().IsEmpty());
                support::RunFrames(2);
            },
        .read = Claims,
    });
}

TEST_F(EventUnderKill, AMailsReward) {
    CheckEveryWrite({
        .prepare =
            [] {
                const Ref<Mail> mail =
                    MailManager::Instance().GetAllMail().Find([](const Ref<Mail>& mail) { return mail->HaveReward(); });
                ASSERT_TRUE(mail);
                MailManager::Instance().OpenMail(mail);
            },
        .make =
            [] {
                const Ref<Mail> mail =
                    MailManager::Instance().GetAllMail().Find([](const Ref<Mail>& mail) { return mail->HaveReward(); });
                ASSERT_TRUE(MailManager::Instance().GetMailReward(mail));
                support::RunFrames(2);
            },
        .read = Claims,
    });
}

TEST_F(EventUnderKill, ANewbieTasksReward) {
    CheckEveryWrite({
        .prepare = [] { NewbieTaskController::Instance().StartNewbieTask(); },
        .make =
            [] {
                const Ref<NewbieTask> task = NewbieTaskController::Instance().TasksOf(0).First();
                task->AdCompleTask();
                support::RunFrames(2);
            },
        .read = Claims,
    });
}

TEST_F(EventUnderKill, AStoreOrderDeliveredLate) {
    CheckEveryWrite({
        .prepare =
            [] {
                for (const int id : {100101, 100102, 100103, 100104, 100105}) {
                    ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
                }
            },
        .make =
            [] {
                const Ref<PurchaseItem> pack = PurchaseSystem::Instance().GetPurchaseItems(kDiamondPack);
                pack->ConsumeOrderSuccess("true|" + pack->sku + "|0|token|unsigned|SIM.77");
                support::RunFrames(2);
            },
        // Gold is left out: a start after the missions passed here changes it by itself.
        .read =
            [] {
                return fmt::format("diamonds {} orders{}", Player::player->diamond->OwnCount(),
                                   Player::player->data->deliveredOrders);
            },
        .repeatable = true,
    });
}

constexpr int kFestivalDiamonds = 9002;

/// The winter festival's screen on one of its tabs, once the tab shows.
Ref<CurrencyHolidayShowUI> FestivalOn(int tab) {
    UIController& windows = UIController::Instance();
    if (!windows.IsOpen(WinName::CurrencyHolidayShowUI)) windows.OpenWin(WinName::CurrencyHolidayShowUI);
    EXPECT_TRUE(support::RunUntil([&] { return windows.IsOpen(WinName::CurrencyHolidayShowUI); }));
    const Ref<CurrencyHolidayShowUI> screen = windows.ViewOf<CurrencyHolidayShowUI>(WinName::CurrencyHolidayShowUI);
    screen->OnTabClick(tab, true);
    const Ref<Entity> page = screen->entity->Find(tab == 1 ? "Body/Pages/taskTab" : "Body/Pages/ShopTab");
    EXPECT_TRUE(support::RunUntilAnswered([&] { return page->IsActive(); }));
    return screen;
}

std::string Festival() {
    const Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(kFestivalDiamonds);
    return fmt::format("diamonds {} points {} bought {} pvp claimed {} claims {}", Player::player->diamond->OwnCount(),
                       Player::player->PlayerCurrencyIntegral(), counter ? counter->buyNum : 0,
                       Player::player->data->PVPGetReward, Player::player->data->Christmas_2022pvp);
}

TEST_F(EventUnderKill, AHolidayShopPurchase) {
    options.date = DateTime(2021, 12, 20, 12);
    CheckEveryWrite({
        .prepare =
            [] {
                Player::player->AddCurrencyIntegral(500);
                FestivalOn(3);
            },
        .make =
            [] {
                // The goods are listed in the order of their ids, the diamonds second.
                const List<Ref<CurrencyShopItem>> items = FestivalOn(3)->entity->GetAllInChildren<CurrencyShopItem>();
                ASSERT_GE(items.Count(), 2);
                items[1]->BuyCallback(2);
                support::RunFrames(2);
            },
        .read = Festival,
    });
}

TEST_F(EventUnderKill, AHolidayTasksClaim) {
    options.date = DateTime(2021, 12, 20, 12);
    CheckEveryWrite({
        .prepare =
            [] {
                Player::player->SetPvPFirstDaytime(DateTime::Now());
                Player::player->SetPVPState(3);
            },
        .make =
            [] {
                for (const Ref<CurrencyTask>& task : FestivalOn(1)->entity->GetAllInChildren<CurrencyTask>()) {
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
    GambleSystem& range = GambleSystem::Instance();
    range.StartNewRound();
    range.roundRewards.rewards[0] = New<GambleRewardItem>(70, Kind::Coin);
    range.roundRewards.rewards[1] = New<GambleRewardItem>(3, Kind::Diamond);
}

std::string RangeRun() {
    const PlayerGamble& run = GambleSystem::Run();
    return fmt::format("{} ring {} won {} paid {} first {}", Purse(), run.currentRingNum, run.currentReward,
                       run.ClearData, run.isFirst);
}

TEST_F(EventUnderKill, ARingWonAtTheRange) {
    CheckEveryWrite({
        .prepare = ReadyARing,
        .make =
            [] {
                ASSERT_TRUE(GambleSystem::Instance().OnRoundResult(0));
                support::RunFrames(2);
            },
        .read = RangeRun,
    });
}

TEST_F(EventUnderKill, APrizeTakenAtTheRange) {
    CheckEveryWrite({
        .prepare =
            [] {
                ReadyARing();
                GambleSystem::Instance().OnRoundResult(0);
                ReadyARing();
                GambleSystem::Instance().OnRoundResult(1);
            },
        .make =
            [] {
                GambleSystem::Instance().TakePrize();
                support::RunFrames(2);
            },
        .read = RangeRun,
        .repeatable = true,
    });
}

TEST_F(EventUnderKill, AGiftPackBoughtInTheShop) {
    CheckEveryWrite({
        .prepare = [] {},
        .make =
            [] {
                // The shop's gift card counts the purchase beside what the pack grants.
                const Ref<PurchaseItem> pack = PurchaseSystem::Instance().GetPurchaseItems(kHuntersPack);
                const Ref<GiftGoodsItem> card =
                    Instantiate(Assets::Load<Entity>("Shop/GiftCell"), UICommpont::Instance()->UICanvas->entity)
                        ->Get<GiftGoodsItem>();
                support::RunFrames(1);
                card->Refresh(pack, {});
                standin::Prompt::Script(standin::Topic::Purchase, standin::Outcome::Succeed);
                card->buyButton->Click();
                support::RunFrames(60);
            },
        .read =
            [] {
                const Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetData(kHuntersPack);
                return fmt::format("{} bought {} orders{}", Purse(), record ? record->buyNum : 0,
                                   Player::player->data->deliveredOrders);
            },
    });
}

}  // namespace
}  // namespace game
