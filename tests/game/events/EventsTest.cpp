#include "game/activities/newbie/NewbieTaskController.h"
#include "game/core/events/Events.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/events/RewardView.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/mail/MailManager.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/events/sign/SignSystem.h"
#include "game/shop/RewardTipWindowUI.h"
#include "standin/server/Server.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

class DailyRewards : public support::GameTest {
protected:
    static int64_t Gold() { return Player::player->gold->OwnCount(); }
    static int64_t Diamonds() { return Player::player->diamond->OwnCount(); }
};

TEST_F(DailyRewards, AMailPaysOnceAndStaysReadAfterARefetch) {
    MailManager& mailbox = MailManager::Instance();
    ASSERT_EQ(mailbox.GetAllMail().Count(), 2);
    EXPECT_TRUE(mailbox.GetAllMail().First()->IsTop());
    const int64_t gold = Gold();

    Open(WinName::MailUI);
    // Delete is tapped while the reward is unclaimed, so the 300 gold below also shows that
    // deleting left that mail in place.
    Tap("MailUI/Delete_Btn");
    Shot("mail");
    Tap("MailUI/Get_Btn");
    EXPECT_EQ(Gold(), gold + 300);

    // Holding the old mail keeps it alive for the comparison below, which proves that the refetch
    // replaced the object. Its claimed state must therefore be carried over to the new one.
    const Ref<Mail> before = mailbox.GetAllMail().Last();
    mailbox.CheckMail();
    support::RunFrames(5);
    EXPECT_NE(mailbox.GetAllMail().Last(), before);
    EXPECT_FALSE(mailbox.HasNewMail());
    EXPECT_FALSE(mailbox.GetMailReward(mailbox.GetAllMail().Last()));
}

TEST_F(DailyRewards, AClaimedMailIsNotPaidAgainAfterAnAnswerThatLeftItOut) {
    MailManager& mailbox = MailManager::Instance();
    // Searches afresh on each call, because a refetch replaces the mails, and gives null when no
    // mail has a nonzero ID.
    const auto operators = [&] {
        return mailbox.GetAllMail().Find([](const Ref<Mail>& mail) { return mail->ID != 0; });
    };
    ASSERT_TRUE(operators());
    mailbox.OpenMail(operators());
    ASSERT_TRUE(mailbox.GetMailReward(operators()));
    // The balances are read after the first claim, so they must stay exactly the same to the end
    // of the test.
    const int64_t gold = Gold();
    const int64_t diamonds = Diamonds();

    // The empty list is served once, so the second CheckMail gets the usual answer with the mail
    // in it again.
    host->Server().AddFault("ope/mail", {.body = R"({"code":200,"data":{"mails":[]}})", .times = 1});
    mailbox.CheckMail();
    // This wait must come before the next fetch: until the empty answer arrives the old mail is
    // still listed, and the wait for its return would end at once.
    ASSERT_TRUE(support::RunUntilAnswered([&] { return !operators(); }));
    mailbox.CheckMail();
    ASSERT_TRUE(support::RunUntilAnswered([&] { return static_cast<bool>(operators()); }));

    EXPECT_EQ(operators()->State, E_MailState::Open);
    EXPECT_FALSE(operators()->IsUnread());
    EXPECT_FALSE(mailbox.GetMailReward(operators()));
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Diamonds(), diamonds);
}

TEST_F(DailyRewards, TheCalendarPaysTodayOnce) {
    const int64_t gold = Gold();
    Open(WinName::NewSignWindowUI);
    Shot("reward");
    Tap("RewardTipWindowUI/collectBtn");
    Shot("calendar");
    EXPECT_EQ(Gold(), gold + 200);
    // The tip's button has already signed today, so signing again directly returns no rewards.
    EXPECT_TRUE(NewSignSystem::Instance().DoSign().IsEmpty());
    EXPECT_EQ(NewSignSystem::Instance().newSignList.Count(), 31);
    EXPECT_EQ(NewSignSystem::GetNewSignData(31), NewSignSystem::GetNewSignData(1));
}

TEST_F(DailyRewards, ACalendarCellShowsThePictureOfItsGoldDiamondsOrCardsAndNoneForStamina) {
    Open(WinName::NewSignWindowUI);
    const List<Ref<RewardView>> cells =
        Windows()
            .Get(WinName::NewSignWindowUI)
            ->viewBase()
            ->entity->GetAllInChildren<RewardView>()
            .Where([](const Ref<RewardView>& cell) { return cell->entity->IsActive(); });
    ASSERT_EQ(cells.Count(), 31);
    struct Day {
        int day;
        bool hasPicture;
        std::string count;
    };
    for (const Day& expected : {Day{3, true, "x10"}, Day{5, true, "x1"}, Day{9, false, "x5"}}) {
        SCOPED_TRACE(expected.day);
        // The cells stand in day order from index 0, so day 9 is cells[8].
        const RewardView& cell = *cells[expected.day - 1];
        EXPECT_EQ(cell.Icon->entity->IsActiveSelf(), expected.hasPicture);
        EXPECT_EQ(cell.Count->GetText(), expected.count);
    }
}

TEST_F(DailyRewards, TheFiveDaySignInMovesOnToItsSecondCycle) {
    EXPECT_EQ(Player::player->data->LoginDay, 1);
    Open(SignInPopUIArgs{5, 105});
    Shot("five-days");
    Tap("Day1/getBtn");
    EXPECT_EQ(Player::player->data->SignInID, 201);
    // The stored time is 05:00 on the following day, not midnight.
    EXPECT_EQ(Player::player->data->SignTime, DateTime(2025, 3, 2, 5));
}

TEST_F(DailyRewards, ASecondCardLengthensTheFirstWithoutASecondDailyReward) {
    PrivilegeCardSystem& card = PrivilegeCardSystem::Instance();
    const int64_t diamonds = Diamonds();
    // The 0.5 adds half to the card's 100 diamonds, which makes 150, and the first day's reward of
    // 20 comes with it.
    card.OnBuyPrivilegeCard(PrivilegeCardType::Week, 0.5f);
    EXPECT_EQ(Diamonds(), diamonds + 150 + 20);
    EXPECT_EQ(card.GetRemainDays(), 6);

    card.OnBuyPrivilegeCard(PrivilegeCardType::Week, 0);
    // Today's reward came with the first card, so this call adds nothing and the second purchase
    // brings its plain 100. Seven more days turn 6 into 13.
    card.GetDailyReward();
    EXPECT_EQ(Diamonds(), diamonds + 170 + 100);
    EXPECT_EQ(card.GetRemainDays(), 13);
}

TEST_F(DailyRewards, ATaskCountsWhileLockedAndPaysOnce) {
    NewbieTaskController& tasks = NewbieTaskController::Instance();
    // The events are sent before the window opens, and they count for tomorrow's locked task as
    // well as for today's.
    for (int i = 0; i < 10; ++i) Events::Newbie_HeadShot.Dispatch();
    Open(WinName::NewbieTaskWindowUI);
    Shot("tasks");
    const int64_t gold = Gold();
    Tap("Task2/receiveBtn");
    // Collects the task of the tapped button directly, past the interface, so the task itself has
    // to refuse a second payment.
    tasks.TasksOf(0)[1]->CollectTask();
    EXPECT_EQ(Gold(), gold + 200);

    const Ref<NewbieTask> tomorrows = tasks.TasksOf(1)[1];
    EXPECT_EQ(tomorrows->State(), NewbieTaskState::Locked);
    // Moving the start back one day unlocks the second day without waiting. The task goes from
    // Locked straight to Completed because its headshots are already counted, while the third day
    // stays shut.
    Player::player->Write(&PlayerData::newbieTaskStartTime, Player::player->data->newbieTaskStartTime.AddDays(-1));
    tasks.RefreshAllDayTask();
    EXPECT_EQ(tomorrows->State(), NewbieTaskState::Completed);
    EXPECT_FALSE(tasks.IsDayUnlocked(2));
}

TEST_F(DailyRewards, TheFinalTaskWaitsForEveryOther) {
    NewbieTaskController& tasks = NewbieTaskController::Instance();
    tasks.StartNewbieTask();
    // The loop leaves out index 0 and checks before each completion, so a single open task is
    // enough to hold the final one back.
    for (int i = 1; i < tasks.newbieTasks.Count(); ++i) {
        EXPECT_FALSE(tasks.IsFinalTaskCompleted());
        tasks.newbieTasks[i]->UnlockTask();
        tasks.newbieTasks[i]->AdCompleTask();
    }
    EXPECT_TRUE(tasks.IsFinalTaskCompleted());
}

TEST_F(DailyRewards, TheCardsDailyRewardFollowsTheSignInTip) {
    PrivilegeCardSystem::Instance().OnBuyPrivilegeCard(PrivilegeCardType::Week, 0);
    const Ref<PlayerPrivilegeCardData> card = Table<PlayerPrivilegeCardData>().Where();
    // Buying the card already paid today's reward. These two writes make it due again, and the
    // balance is read after them so that it holds only what the sign-in tip sets off.
    card->isReward = false;
    card->canRewardTime = DateTime::Today();
    const int64_t diamonds = Diamonds();

    Open(WinName::NewSignWindowUI);
    Tap("RewardTipWindowUI/collectBtn");
    support::RunSeconds(1);
    EXPECT_EQ(Diamonds(), diamonds + 20);
    EXPECT_TRUE(RewardTipWindowUI::IsShown());
}

TEST_F(DailyRewards, TipsShowMoneyTogetherAndOtherGoodsOneByOne) {
    // The handler stays registered when the test ends, so it shares ownership of the counter
    // instead of pointing at a local.
    const auto ends = std::make_shared<int>(0);
    Events::Event_PopRewardEnd.Register([ends] { ++*ends; });
    RewardTipController::AddReward(RewardLines::OfWeapon(120102));
    RewardTipController::AddReward({RewardType::Coin, 5});
    RewardTipController::AddReward({RewardType::HeadFrame, 1, New<HeadFrame>(1)});
    RewardTipController::AddReward({RewardType::Diamond, 5});
    RewardTipController::ShowRewardTip();
    // Four rewards make three windows: the coins and diamonds share one although a head frame was
    // added between them. The end event must wait for the last window to close.
    for (int window = 0; window < 3; ++window) {
        support::RunSeconds(1);
        EXPECT_EQ(*ends, 0);
        PressBack();
    }
    EXPECT_EQ(*ends, 1);
}

class Holidays : public support::GameTest {
    void SetUp() override {
        // Ten seconds before midnight, so the 11 seconds run below end one second into 19
        // December.
        options.date = DateTime(2022, 12, 18, 23, 59, 50);
        Launch();
    }
};

TEST_F(Holidays, OneBeginsWhileTheGameRuns) {
    EXPECT_FALSE(HolidaySystem::Instance().isHoliday);
    support::RunSeconds(11);
    EXPECT_TRUE(HolidaySystem::Instance().IsInHoloday(HolidayType::Christmas_2022));
}

}  // namespace
}  // namespace game
