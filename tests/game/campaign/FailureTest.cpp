/*
 * Loses battles and checks the failure window that follows: where its buttons stand, what a skip
 * for an ad pays, which hints and buttons a mission's mode allows, and what a new try costs. Most
 * tests begin with the ninth mission lost, since the eight wins before it make the skip available.
 * The ad's outcome is scripted before the tap that asks for it. The last test loses a landing
 * instead and follows a static flag from the failure window to the beach.
 */
#include <map>
#include <memory>

#include "apps/drive/Sight.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/GameTaskItem.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/settlement/RebirthPop.h"
#include "game/campaign/settlement/SettlementWindows.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/player/Role.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UIModel.h"
#include "standin/sdk/Prompt.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

class Failure : public support::BattleTest {
protected:
    static constexpr int kNinth = 100109;

    static Ref<Mission> Ninth() { return ChapterController::Instance().FindMission(kNinth); }
    static Ref<FailedSettlementUI> View() { return Windows().ViewOf<FailedSettlementUI>(WinName::FailedSettlementUI); }
    static Ref<Entity> Part(const std::string& name) { return View()->entity->FindDescendant(name); }

    /// The chapter's eighth mission won, which lets an ad skip the ninth; the ninth lost, its window opened whole.
    void LoseTheNinth() {
        // The wins are taken in order, as each mission opens the next, up to the ninth.
        for (int id = 100101; id <= 100108; ++id) ChapterController::Instance().FindMission(id)->SkipMission();
        Enter(kNinth);
        StartFight();
        Lose();
        // The skip button's appearance is taken as the sign that the window has finished opening.
        ASSERT_TRUE(support::RunUntil([] { return drive::IsVisible("FailedSettlementUI/SkipButton"); }, 10));
    }

    /// Where each shown button of the window stands.
    static std::map<std::string, Rect> ButtonPlaces() {
        const Ref<Entity> window = Windows().Get(WinName::FailedSettlementUI)->viewBase()->entity;
        std::map<std::string, Rect> places;
        for (const char* name : {"QuitButton", "SkipButton", "UpgradeButton", "RetryButton"}) {
            const Ref<Entity> button = window->FindDescendant(name);
            // A hidden button is left out of the map, so one that comes or goes changes the map's
            // size as well.
            if (button->IsActive()) places[name] = button.As<Widget>()->ScreenRect();
        }
        return places;
    }
};

TEST_F(Failure, TheButtonsKeepTheirPlacesFromTheFirstFrame) {
    // An ad may skip a mission once the chapter's eighth has been won.
    for (int id = 100101; id <= 100108; ++id) ChapterController::Instance().FindMission(id)->SkipMission();
    // LoseTheNinth is not used here, because it returns once the window stands whole, and this
    // test needs the frame before that.
    Enter(100109);
    StartFight();
    ASSERT_TRUE(UIAdsController::Instance().CanPlay(RewardAdsType::EndSkipLevel));
    // Damage equal to the full remaining health, so the role dies from this one call.
    role->ChangeHp(role->hp);
    // The first frame that shows why the mission failed.
    const auto told = [] {
        // Visible alone is not enough: the places count from the frame in which the reason has its
        // text.
        const Ref<UIModel> window = Windows().Get(WinName::FailedSettlementUI);
        return window->isVisiable() &&
               !window->viewBase()->entity->FindDescendant("ReasonText")->Get<Label>()->GetText().empty();
    };
    ASSERT_TRUE(support::RunUntil(told, 5));
    const std::map<std::string, Rect> first = ButtonPlaces();
    // Lets the opening animation and whatever arrives late finish, so that a button still moving
    // or added would show up in the second reading.
    Settle();
    support::RunSeconds(2);
    ASSERT_TRUE(drive::IsVisible("FailedSettlementUI/SkipButton")) << "a main mission not yet won may be skipped";
    const std::map<std::string, Rect> shown = ButtonPlaces();
    ASSERT_EQ(first.size(), shown.size()) << "a button came or went after the first frame";
    for (const auto& [name, place] : shown) {
        // Equal sizes do not prove equal names; at() throws if one button took another's place.
        const Rect& before = first.at(name);
        EXPECT_EQ(place.x, before.x) << name;
        EXPECT_EQ(place.width, before.width) << name;
        EXPECT_EQ(place.y, before.y) << name;
    }
    // The back key quits here, and the window says so.
    EXPECT_TRUE(drive::ShowsText("FailedSettlementUI/QuitButton", "Esc"));
    Shot("failure");
}

TEST_F(Failure, ASkipForAnAdPaysTheMissionsGoldOnceAndWinsIt) {
    ASSERT_NO_FATAL_FAILURE(LoseTheNinth());
    // Held for the whole test, so that the view can still be asked about its mission after the
    // battle has been left.
    const Ref<FailedSettlementUI> window = View();
    const Player& player = *Player::player;
    // The figures before the skip. Each later check is made against them twice, with the reward
    // window open and after it has closed, so a second payment on closing would show as twice the
    // mission's gold.
    const int64_t gold = player.gold->OwnCount();
    const auto winsToday = player.data->PVECompleteInfo;
    const int chapterTasks = player.data->passChapterTaskCount;
    // Decides the ad's outcome in advance; the tap below then runs through without waiting for an
    // answer.
    standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
    Tap("FailedSettlementUI/SkipButton");
    ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::RewardTipWindowUI); }, 10));
    support::RunFrames(3);

    // The gold on the screen is the player's already, and the mission won with it.
    EXPECT_EQ(player.gold->OwnCount(), gold + Ninth()->gold);
    EXPECT_EQ(Ninth()->station, MissionStation::Complete);
    EXPECT_TRUE(ChapterController::Instance().FindMission(kNinth + 1)->IsUnlocked());
    EXPECT_NE(player.data->PVECompleteInfo, winsToday) << "a win of the day";
    EXPECT_EQ(player.data->passChapterTaskCount, chapterTasks + 1);
    EXPECT_EQ(window->adsSkipMission.Lock(), Ninth()) << "held until the reward window closes";

    // Closing the reward completes the skip and leaves the battle, paying nothing more.
    PressBack();
    // The battle counts as left when its task controller is gone and the loading has ended.
    ASSERT_TRUE(support::RunUntil([] { return !Battle().TaskCtrl && !Windows().isLoading; }, 10));
    // Gives a late second payment the time to arrive before the gold is counted again.
    support::RunSeconds(1);
    EXPECT_FALSE(window->adsSkipMission.Lock());
    EXPECT_EQ(player.gold->OwnCount(), gold + Ninth()->gold);
    EXPECT_EQ(Ninth()->station, MissionStation::Complete);
    EXPECT_EQ(player.data->passChapterTaskCount, chapterTasks + 1);
}

TEST_F(Failure, AnAdThatPaysNothingLeavesTheMissionUnskipped) {
    ASSERT_NO_FATAL_FAILURE(LoseTheNinth());
    const Ref<FailedSettlementUI> window = View();
    const int64_t gold = Player::player->gold->OwnCount();
    // Closing the ad early and the ad failing must come to the same: no gold, no win, and the
    // failure window still usable for another tap.
    for (const standin::Outcome outcome : {standin::Outcome::Cancel, standin::Outcome::Fail}) {
        SCOPED_TRACE(ToString(outcome));
        standin::Prompt::Script(standin::Topic::RewardedAd, outcome);
        Tap("FailedSettlementUI/SkipButton");
        // A reward given by mistake might come with a delay, so the absence is checked after a
        // while and not at once.
        support::RunSeconds(2);
        EXPECT_FALSE(Windows().IsOpen(WinName::RewardTipWindowUI));
        EXPECT_EQ(Player::player->gold->OwnCount(), gold);
        EXPECT_EQ(Ninth()->station, MissionStation::Running);
        EXPECT_TRUE(Battle().TaskCtrl) << "still at the failure";
        EXPECT_EQ(window->adsSkipMission.Lock(), Ninth()) << "kept for the next click";
    }
    // A second try that is watched to its end skips the mission it names, once.
    standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
    Tap("FailedSettlementUI/SkipButton");
    ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::RewardTipWindowUI); }, 10));
    // Measured from the gold before the two unpaid tries, so they must have added nothing.
    EXPECT_EQ(Player::player->gold->OwnCount(), gold + Ninth()->gold);
    EXPECT_EQ(Ninth()->station, MissionStation::Complete);
}

TEST_F(Failure, TheHintAndTheButtonsFollowTheMissionsMode) {
    ASSERT_NO_FATAL_FAILURE(LoseTheNinth());
    const Ref<FailedSettlementUI> window = View();
    const Ref<BattleTaskInfo> lost = Battle().TaskCtrl->CurBattleTaskInfo;
    const Ref<GameTaskItem> died = lost->faildTaskItem;
    ASSERT_EQ(died->taskTips, "mission_tip_return_fire");
    const Ref<TaskItem> row = New<TaskItem>();
    row->taskName = died->taskName;
    // Only a space and a tab: a hint made of blanks must count as no hint, though the text is not
    // empty.
    row->taskTips = TextKey(" \t");
    const Ref<GameTaskItem> blank = GameTaskItem::Create(row);
    // The ninth mission again, in another mode: of its chapter and fought in its mode, so that only the mode differs.
    const Ref<Mission> played = Battle().m_mission;
    // Copies the mission's data before changing the mode, so the row that the real mission uses
    // keeps its own. Chapter, mode object and station are carried over by hand, as they are set on
    // a mission and not found in its data. Main needs no copy and returns the mission that was
    // played.
    const auto ninthIn = [&](ModeType mode) {
        if (mode == ModeType::Main) return played;
        const Ref<MissionData> data = New<MissionData>(*played->missionData);
        data->playMode = mode;
        const Ref<Mission> mission = New<Mission>(data, played->index);
        mission->chapter = played->chapter;
        mission->mode = played->mode;
        mission->station = played->station;
        return mission;
    };
    struct Case {
        ModeType mode;
        Ref<GameTaskItem> failed;
        bool hint, skip;
    };
    using enum ModeType;
    // Three groups: Main alone may be skipped; the wanted list, the daily mission, the governor
    // and Christmas show the hint without a skip; the last four show neither. Main comes twice,
    // the second time with the blank hint.
    const Case cases[] = {
        {Main, died, true, true},          {Main, blank, false, true},         {BlackList, died, true, false},
        {DailyMission, died, true, false}, {BossGovern, died, true, false},    {Christmas, died, true, false},
        {SneakIn, died, false, false},     {MultipleHits, died, false, false}, {Reward, died, false, false},
        {Land, died, false, false},
    };
    // The first chapter's bow falls short of the mission and can be raised.
    ASSERT_TRUE(Part("UpgradeButton")->IsActive());
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} with the hint '{}'", ToString(each.mode), each.failed->taskTips.c_str()));
        const Ref<Mission> mission = ninthIn(each.mode);
        // The battle's mission and the failed task are both replaced before the refresh, which
        // then has to work from the new pair. OnOpenComplete follows as it does at a real opening,
        // since it can change the buttons too.
        Battle().m_mission = mission;
        lost->faildTaskItem = each.failed;
        window->Refresh(lost);
        window->OnOpenComplete();
        // This answer depends on the mode and not on the text: for Main with the blank hint it is
        // false, although no hint is shown.
        EXPECT_EQ(window->CheckMissionDontShowFailTips(), !each.hint && each.failed == died);
        EXPECT_EQ(Part("Tip")->IsActive(), each.hint);
        if (each.hint) EXPECT_EQ(Part("TipText")->Get<Label>()->GetText(), Tr("mission_tip_return_fire"));
        EXPECT_EQ(Part("SkipButton")->IsActive(), each.skip);
        EXPECT_EQ(Part("UpgradeButton")->IsActive(), each.mode != Christmas);
        // The price is filled in from the mission even where the skip button itself is hidden.
        EXPECT_EQ(Part("SkipPrice")->Get<Label>()->GetText(), std::to_string(mission->SkipGold()));
        EXPECT_EQ(static_cast<bool>(FailedSettlementUI::isBeachLandFali), each.mode == Land);

        // A quick-time event's failure gives its own reason and hint in any mode, and leaves the landing's flag.
        window->RefreshToQTE();
        EXPECT_EQ(Part("ReasonText")->Get<Label>()->GetText(), Tr("File25"));
        EXPECT_TRUE(Part("Tip")->IsActive());
        EXPECT_EQ(Part("TipText")->Get<Label>()->GetText(), Tr("QTE_Fail"));
        EXPECT_EQ(static_cast<bool>(FailedSettlementUI::isBeachLandFali), each.mode == Land);
    }
    // Puts the real mission and the real failed task back, since the checks below and the end of
    // the battle work with them.
    Battle().m_mission = played;
    lost->faildTaskItem = died;
    blank->Dispose();

    // A main mission won before and replayed is not skipped.
    played->station = MissionStation::Complete;
    // Checked after each of the two steps, because either one could bring the button back.
    window->Refresh(lost);
    EXPECT_FALSE(Part("SkipButton")->IsActive());
    window->OnOpenComplete();
    EXPECT_FALSE(Part("SkipButton")->IsActive());
    played->station = MissionStation::Running;
}

TEST_F(Failure, ATryAgainTakesTheMissionsStaminaOrAsksForMore) {
    ASSERT_NO_FATAL_FAILURE(LoseTheNinth());
    EnergyValue& stamina = *Player::player->energyValue;
    const int cost = Ninth()->energyCost;
    ASSERT_GT(cost, 0);
    // Counted apart from the test's frame, since the event may outlive it.
    const auto retries = std::make_shared<int>(0);
    Events::Event_OnRetryBtn.Register([retries] { ++*retries; });
    // ChangeEnergy takes a difference, not a new value. With a cost of 5 and 20 in hand it gets 5
    // - 1 - 20 = -16, which leaves 4, one short of the cost.
    ASSERT_TRUE(stamina.ChangeEnergy(static_cast<float>(cost - 1 - stamina.energyValue)));
    Tap("FailedSettlementUI/RetryButton");
    support::RunSeconds(1);
    EXPECT_TRUE(Windows().IsOpen(WinName::EnergyUI)) << "one short";
    EXPECT_EQ(stamina.energyValue, cost - 1);
    // The event must stay silent when the stamina falls short; otherwise its listeners would act
    // on a retry that never starts.
    EXPECT_EQ(*retries, 0);
    EXPECT_TRUE(Battle().TaskCtrl->CurBattleTaskInfo->IsFail) << "no new attempt";
    // Closed at once, so that the retry button below can be tapped again.
    Windows().CloseWinImmediately(WinName::EnergyUI);

    // Brings the stamina to exactly the cost, the smallest amount that must be enough; the retry
    // then leaves 0.
    ASSERT_TRUE(stamina.ChangeEnergy(1));
    Tap("FailedSettlementUI/RetryButton");
    EXPECT_EQ(stamina.energyValue, 0);
    EXPECT_EQ(*retries, 1);
    EXPECT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::StageTaskPageUI); }, 5)) << "the briefing";
    EXPECT_FALSE(Battle().TaskCtrl->CurBattleTaskInfo->IsFail) << "a new attempt";
}

TEST_F(Failure, ALostLandingIsNotedForTheBeachToOfferItsCardPacks) {
    FightOneZombieAtTheFirstLanding();
    // A lost landing first offers a revive, and the failure window comes once that offer has been
    // declined.
    ASSERT_TRUE(support::RunUntil([] { return static_cast<bool>(RebirthPop::Open()); }, 40)) << "no revive offer";
    support::RunFrames();
    Tap("RebirthPop/Frame/skipBtn");
    ASSERT_TRUE(support::RunUntil([] { return drive::IsVisible("FailedSettlementUI/QuitButton"); }, 20));
    // Static, so it outlasts both this window and the battle, which is how the beach can still
    // read it.
    EXPECT_TRUE(FailedSettlementUI::isBeachLandFali);
    EXPECT_FALSE(Part("Tip")->IsActive()) << "a landing gives no hint";
    EXPECT_FALSE(Part("SkipButton")->IsActive());

    // The back key quits to the beach, which finds the loss noted past the battle's end, offers its card packs for
    // it, and takes the note.
    PressBack();
    ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::CardPackGiftPop); }, 20));
    // Cleared once the packs have been offered, so the same loss does not bring them up a second
    // time.
    EXPECT_FALSE(FailedSettlementUI::isBeachLandFali);
}

}  // namespace
}  // namespace game
