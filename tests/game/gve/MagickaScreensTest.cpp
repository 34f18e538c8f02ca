// The magicka screen, a stone's detail and the replace window, driven by their buttons.

#include "apps/drive/Sight.h"
#include "engine/ui/Label.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/MagickaTables.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/gve/ui/magicka/MagickaChests.h"
#include "game/gve/ui/magicka/MagickaScreens.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "standin/sdk/Prompt.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

// Runs the real windows on a launched game: each test grants stones, opens a window, taps widgets
// by path and then reads both the widgets and the player's data. MagickaSystem holds the owned and
// worn stones that the windows show, and the marks for stones already looked at lie in
// LocalFileMgr. Several actions only ask for a window or wait for an event, so Settle or RunUntil
// has to come before the result is read.
class MagickaScreens : public support::GameTest {
protected:
    static Ref<Entity> View(WinName name) { return Windows().Get(name)->viewBase()->entity; }
    static Ref<Entity> Part(WinName window, const std::string& path) {
        // Only the first name is searched for at any depth; the rest is a path from there.
        // "First/Filled" finds "First" somewhere in the window, then its "Filled". Without a
        // slash, find gives npos and substr returns the whole string. Hidden parts are found too,
        // which lets tests check that one is inactive.
        const size_t slash = path.find('/');
        const Ref<Entity> first = View(window)->FindDescendant(path.substr(0, slash));
        return slash == std::string::npos ? first : first->Find(path.substr(slash + 1));
    }
    static std::string TextOf(WinName window, const std::string& path) {
        return Part(window, path)->Get<Label>()->GetText();
    }
    static Ref<PlayerMagicka> Grant(int id, int level = 1) {
        MagickaSystem& system = MagickaSystem::Instance();
        // Granting an id that is already held does not add a second stone: the copy turns into
        // experience for the held one. Tests use this to make a stone ready to level.
        return system.GetNewMagicka(system.GetMagickaInfo(id), level);
    }
    /// Waits for the chest to pause, goes on, and waits for the stones.
    void OpenTheChest() {
        RunUntil([] { return Visible("ShowGetMagickaPopWin/ContinueBtn"); }, 5);
        Tap("ShowGetMagickaPopWin/ContinueBtn");
        RunUntil([] { return Visible("ShowGetMagickaPopWin/Confirm_btn"); }, 5);
    }
    static bool Visible(const std::string& widget) { return drive::IsVisible(widget); }
    static void RunUntil(const std::function<bool()>& condition, float seconds) {
        // A failed ASSERT returns only from this helper, which must therefore be void. The test is
        // marked as failed but runs on from the call.
        ASSERT_TRUE(support::RunUntil(condition, seconds));
    }
    static int Worn() {
        int worn = 0;
        // A slot may be present in the map with no stone in it, so the entries with a stone are
        // counted instead of taking the map's size.
        for (const auto& [slot, pm] : MagickaSystem::Instance().EquipedDir) worn += pm != nullptr;
        return worn;
    }
};

TEST_F(MagickaScreens, AStoneFromTheBagIsWornThroughItsDetail) {
    const Ref<PlayerMagicka> stone = Grant(1);
    Open(WinName::GVEMagickaUI);
    EXPECT_TRUE(Part(WinName::GVEMagickaUI, "First/emptyText")->IsActiveSelf());
    EXPECT_FALSE(Part(WinName::GVEMagickaUI, "First/Filled")->IsActiveSelf()) << "an empty slot shows no stone";
    EXPECT_TRUE(Part(WinName::GVEMagickaUI, "BagItem(Clone)/Cell/bagNewPoint")->IsActiveSelf())
        << "a stone not yet looked at is marked";
    Shot("magicka");

    Tap("GVEMagickaUI/BagItem(Clone)");
    ASSERT_TRUE(Windows().IsOpen(WinName::GVEMagickaDetailPopWin));
    // The mark is kept as a list of stones already looked at, so clearing it means that the
    // stone's entry, here "1", has been added.
    EXPECT_TRUE(MagickaCell::PrefHolds(ConstKey::BagMagickaRedPoint, "1")) << "opening it clears its mark";
    EXPECT_EQ(TextOf(WinName::GVEMagickaDetailPopWin, "timeLimit_text"), "Permanent");
    Shot("magicka-detail");
    Tap("GVEMagickaDetailPopWin/EquipOrUnequip_btn");
    EXPECT_FALSE(Windows().IsOpen(WinName::GVEMagickaDetailPopWin));
    EXPECT_EQ(stone->equipCellType, MagickaEquipEnum::First);
    EXPECT_TRUE(Part(WinName::GVEMagickaUI, "First/Filled")->IsActiveSelf()) << "the screen follows the change";
}

TEST_F(MagickaScreens, AFullBagAndWornStonesFitTheScreen) {
    // Levels run through 2, 3 and 1 as the ids go up, so the bag shows a mix of them.
    for (int id = 1; id <= 12; ++id) Grant(id, 1 + id % 3);
    for (const int id : {20, 21, 22}) Grant(id, 2);
    // The shard takes Second by name before the others pick slots for themselves. The tap on
    // Second further down therefore opens a worn shard's detail.
    Grant(19, 1)->EquipAction(MagickaEquipEnum::Second);
    for (const int id : {2, 5, 9}) MagickaSystem::Instance().GetPlayerMagicka(id)->AutoEquip();
    Open(WinName::GVEMagickaUI);
    EXPECT_FALSE(Visible("GVEMagickaUI/Bag/Empty")) << "the bag is not empty";
    Shot("magicka-full");
    Tap("GVEMagickaUI/Second");
    ASSERT_TRUE(Windows().IsOpen(WinName::GVEMagickaDetailPopWin));
    Shot("magicka-detail-worn-shard");
}

TEST_F(MagickaScreens, ALevelUpShortOfGoldRunsOnceAgainWhenGoldHasBeenBought) {
    const Ref<PlayerMagicka> stone = Grant(1);
    // The second copy supplies the experience for the level, which leaves gold as the one thing
    // missing.
    Grant(1);
    ASSERT_TRUE(stone->CanUPLevel());
    Open(WinName::GVEMagickaUI);
    Tap("GVEMagickaUI/BagItem(Clone)");
    Tap("GVEMagickaDetailPopWin/LevelUp_btn");
    EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI)) << "no gold, so gold is offered";
    EXPECT_EQ(stone->level, 1);

    // Exactly one price is earned, so a balance of zero afterwards shows that the level was paid
    // for once. Gold alone changes nothing; the window tries again when Event_PopRewardEnd is
    // dispatched.
    Player::player->gold->Earn(stone->LevelUpUsePrice(), false);
    Events::Event_PopRewardEnd.Dispatch();
    Settle();
    EXPECT_EQ(stone->level, 2);
    EXPECT_EQ(Player::player->gold->OwnCount(), 0);
    EXPECT_NE(drive::TextOf("GVEMagickaDetailPopWin/levelText").find('2'), std::string::npos) << "the window shows it";
    Events::Event_PopRewardEnd.Dispatch();
    EXPECT_EQ(stone->level, 2) << "once";
}

TEST_F(MagickaScreens, ALevelUpRetriedLaterLevelsTheStoneAskedFor) {
    const Ref<PlayerMagicka> stone = Grant(1);
    Grant(1);
    const Ref<PlayerMagicka> other = Grant(2);
    Grant(2);
    ASSERT_TRUE(other->CanUPLevel()) << "either could level";
    Open(WinName::GVEMagickaUI);
    // The first entry is the stone granted first. The second entry is the other stone, as the
    // assert on the window's playermagicka confirms.
    Tap("GVEMagickaUI/BagItem[1]");
    Tap("GVEMagickaDetailPopWin/LevelUp_btn");
    // The player goes to buy gold and meanwhile looks at another stone.
    Windows().CloseWin(WinName::CurrencyRecommendationPopUI);
    Settle();
    // The back key closes the detail, so the same window can be opened again for the other stone
    // while the first request is still waiting.
    PressBack();
    Tap("GVEMagickaUI/BagItem[2]");
    ASSERT_EQ(Windows().ViewOf<GVEMagickaDetailPopWin>(WinName::GVEMagickaDetailPopWin)->playermagicka, other);

    // Ten prices leave plenty of gold, so the other stone staying at level 1 cannot be put down to
    // an empty wallet.
    Player::player->gold->Earn(stone->LevelUpUsePrice() * 10, false);
    Events::Event_PopRewardEnd.Dispatch();
    EXPECT_EQ(stone->level, 2);
    EXPECT_EQ(other->level, 1) << "the stone on show is left as it was";
}

TEST_F(MagickaScreens, AWornShardsDetailCountsDownAndClosesAtItsEnd) {
    const Ref<PlayerMagicka> timed = Grant(19);
    timed->EquipAction(MagickaEquipEnum::First);
    // Written after the stone is put on, so that it runs out in five seconds instead of after its
    // own time.
    timed->timeEndLimit = TimeUtil::GetServerTimeNow().AddSeconds(5);
    Open(WinName::GVEMagickaUI);
    Tap("GVEMagickaUI/First");
    ASSERT_TRUE(Windows().IsOpen(WinName::GVEMagickaDetailPopWin));
    const DateTime end = timed->timeEndLimit;
    // The wait stops with at most three seconds left, and half a second more leaves about 2.5. A
    // text last refreshed just before the three-second point reads 03s, and one refreshed after it
    // reads 02s.
    driver->WaitUntil([&] { return (end - TimeUtil::GetServerTimeNow()).TotalSeconds() <= 3; });
    driver->Wait(0.5f);
    // Counted once a second, so it may still show the second before.
    const std::string left = drive::TextOf("GVEMagickaDetailPopWin/leftTime");
    EXPECT_TRUE(left == "00m 02s" || left == "00m 03s") << left;
    driver->WaitUntil([&] { return TimeUtil::GetServerTimeNow() >= end; });
    EXPECT_TRUE(Windows().IsOpen(WinName::GVEMagickaDetailPopWin));
    // The end is noticed at the window's next one-second count, not at the moment itself. The
    // window is therefore still open just after the end, and 1.05 seconds is enough for one more
    // count whatever its phase.
    driver->Wait(1.05f);
    EXPECT_FALSE(Windows().IsOpen(WinName::GVEMagickaDetailPopWin)) << "closed within a second of the end";
    EXPECT_FALSE(timed->IsEquiped());
}

TEST_F(MagickaScreens, AStoneAboveTheChaptersReachIsLockedAndSpendsNothing) {
    const Ref<PlayerMagicka> stone = Grant(1, 4);
    // Ample experience and the full price leave the chapter as the only thing that can hold the
    // level back.
    stone->exp = 1000;
    ASSERT_FALSE(stone->CanUPWithChapter()) << "a fourth level waits for a later chapter";
    Player::player->gold->Earn(stone->LevelUpUsePrice(), false);
    Open(WinName::GVEMagickaUI);
    Tap("GVEMagickaUI/BagItem(Clone)");
    EXPECT_TRUE(Visible("GVEMagickaDetailPopWin/Lock_image"));
    // ChapterLimit gives a position in the chapter array, not a chapter's id, so the lookup has to
    // go by index.
    const Ref<Chapter> gate = ChapterController::Instance().GetChapterByArrayIndex(stone->ChapterLimit());
    ASSERT_TRUE(gate);
    EXPECT_NE(drive::TextOf("GVEMagickaDetailPopWin/Lock_text").find(Tr(gate->chapterName)), std::string::npos)
        << "names the chapter to reach: " << drive::TextOf("GVEMagickaDetailPopWin/Lock_text");
    EXPECT_FALSE(Part(WinName::GVEMagickaDetailPopWin, "LevelUp_btn")->Get<UIBtnBase>()->IsInteractable());

    // A retry that comes after a purchase meets the same gate.
    Windows().ViewOf<GVEMagickaDetailPopWin>(WinName::GVEMagickaDetailPopWin)->LevelUp();
    Settle();
    EXPECT_TRUE(Windows().IsOpen(WinName::UniversalPopWin));
    EXPECT_EQ(stone->level, 4);
    // The level has not changed, so neither has the price, and the whole sum earned above must
    // still be there.
    EXPECT_EQ(Player::player->gold->OwnCount(), stone->LevelUpUsePrice());
}

// The window is kept between openings: a shard shown after a stone short of experience tells no reason to level.
TEST_F(MagickaScreens, AShardsDetailAfterAStoneShortOfExperienceShowsNoLockReason) {
    const Ref<PlayerMagicka> stone = Grant(1);
    Grant(19);
    ASSERT_FALSE(stone->CanUPLevel());
    Open(WinName::GVEMagickaUI);
    Tap("GVEMagickaUI/BagItem[1]");
    // The reason has to be on show for the first stone, or finding it hidden for the shard would
    // prove nothing about what the window carries over.
    ASSERT_TRUE(Visible("GVEMagickaDetailPopWin/Lock_text"));
    Windows().CloseWin(WinName::GVEMagickaDetailPopWin);
    Settle();
    Tap("GVEMagickaUI/BagItem[2]");
    ASSERT_EQ(Windows().ViewOf<GVEMagickaDetailPopWin>(WinName::GVEMagickaDetailPopWin)->playermagicka->info->ID, 19);
    EXPECT_TRUE(Visible("GVEMagickaDetailPopWin/leftTime"));
    EXPECT_FALSE(Visible("GVEMagickaDetailPopWin/Lock_text"));
}

TEST_F(MagickaScreens, TheBagMarksATimeLimitedStoneAgainAtANewLevel) {
    const Ref<PlayerMagicka> timed = Grant(19, 1);
    MagickaCell::SetGetBagPref(*timed);
    // A time-limited stone is entered as its id, "lv" and its level, while a permanent one such as
    // stone 1 is entered by its id alone. Entries are joined by a slash.
    EXPECT_EQ(LocalFileMgr::GetString(ConstKey::BagMagickaRedPoint), "19lv1");
    EXPECT_FALSE(MagickaSystem::CheckPointFromBag(timed));
    // The stored "19lv1" no longer matches a stone that now reads "19lv2", so the bag marks it
    // once more.
    timed->level = 2;
    EXPECT_TRUE(MagickaSystem::CheckPointFromBag(timed)) << "its entry holds its level";
    MagickaCell::SetGetBagPref(*timed);
    MagickaCell::SetGetBagPref(*timed);
    EXPECT_EQ(LocalFileMgr::GetString(ConstKey::BagMagickaRedPoint), "19lv1/19lv2") << "an entry is kept once";
}

TEST_F(MagickaScreens, TheExperienceBarIsFullAtTheEndOfTheTable) {
    // A need of -1 has to be caught before the division, since 30 / -1 would give a negative
    // width. Otherwise the width follows the share: 30 of 120 is a quarter. 500 of 120 would be
    // over four bars and is held to one.
    EXPECT_EQ(MagickaCell::ExpBarWidth(30, -1), MagickaCell::kBarWidth);
    EXPECT_EQ(MagickaCell::ExpBarWidth(30, 120), MagickaCell::kBarWidth / 4);
    EXPECT_EQ(MagickaCell::ExpBarWidth(500, 120), MagickaCell::kBarWidth);
}

TEST_F(MagickaScreens, TheReplaceWindowSwapsOnlyTheChosenSlot) {
    // Each stone takes a free slot in turn, which puts stone 3 in Third and leaves no slot free
    // for the sixth.
    for (int id = 1; id <= 5; ++id) Grant(id)->AutoEquip();
    ASSERT_EQ(Worn(), 5);
    const Ref<PlayerMagicka> sixth = Grant(6);
    Open(WinName::GVEMagickaUI);
    // With every slot taken, AutoEquip wears nothing and brings up the replace window, where the
    // player picks the slot to give up.
    sixth->AutoEquip();
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::ReplaceMagickaPopWin));
    Shot("magicka-replace");
    Tap("ReplaceMagickaPopWin/Equip_btn");
    EXPECT_FALSE(Windows().IsOpen(WinName::ReplaceMagickaPopWin)) << "with no slot chosen it only closes";
    EXPECT_FALSE(sixth->IsEquiped());

    // Equip_btn closed the window without a choice, so the question has to be asked afresh.
    sixth->AutoEquip();
    Settle();
    Tap("ReplaceMagickaPopWin/Third/Cell");
    Tap("ReplaceMagickaPopWin/Equip_btn");
    EXPECT_EQ(sixth->equipCellType, MagickaEquipEnum::Third);
    EXPECT_FALSE(MagickaSystem::Instance().GetPlayerMagicka(3)->IsEquiped());
    // Still five: the sixth stone went in as the third came off, and the other slots kept theirs.
    EXPECT_EQ(Worn(), 5);
}

TEST_F(MagickaScreens, ATimeLimitedStoneIsTakenOffOnlyOnceConfirmed) {
    const Ref<PlayerMagicka> timed = Grant(19);
    timed->EquipAction(MagickaEquipEnum::First);
    Open(WinName::GVEMagickaUI);
    // For a time-limited stone UnEquip only opens a question. The stone stays in its slot until
    // Confirm is tapped, so every other way out of the window must leave it worn.
    timed->UnEquip(MagickaEquipEnum::First);
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::GVEMagickaUnEquipedTips));
    PressBack();
    EXPECT_TRUE(timed->IsEquiped()) << "the back key keeps it on";
    timed->UnEquip(MagickaEquipEnum::First);
    Settle();
    Tap("GVEMagickaUnEquipedTips/Confirm");
    EXPECT_FALSE(Windows().IsOpen(WinName::GVEMagickaUnEquipedTips));
    EXPECT_FALSE(timed->IsEquiped());
}

TEST_F(MagickaScreens, ClosingTheScreenClearsTheExpiredStoneMark) {
    LocalFileMgr::SetInt(ConstKey::Event_GVE_TimeLimitMagickaEnd, 1);
    Open(WinName::GVEMagickaUI);
    PressBack();
    // The default is 1 on purpose: a missing key would read as 1 and fail, so the 0 must really
    // have been stored when the screen closed.
    EXPECT_EQ(LocalFileMgr::GetInt(ConstKey::Event_GVE_TimeLimitMagickaEnd, 1), 0);
}

TEST_F(MagickaScreens, TheDiamondChestIsFreeOnceThenAsksForItsPrice) {
    Open(WinName::GVEMagickaUI);
    Tap("GVEMagickaUI/buyBtn");
    ASSERT_TRUE(Windows().IsOpen(WinName::MagickaChestPopWin));
    EXPECT_EQ(MagickaChestPopWin::ContainerWidth(3), 1686);
    Shot("magicka-chests");
    // Builds the expected label through the same text key, so the checks compare counts and do not
    // depend on the wording.
    const auto says = [](int count) { return Tr("Chest23", count); };
    EXPECT_EQ(drive::TextOf("MagickaChestPopWin/2/countText"), says(MagickaSystem::FreeChestCount()));
    Tap("MagickaChestPopWin/2/buyBtn");
    ASSERT_TRUE(Windows().IsOpen(WinName::ShowGetMagickaPopWin));
    // The stones are owned as soon as the window opens, before the chest on it has been played.
    // What follows in that window only shows them.
    EXPECT_EQ(MagickaSystem::Instance().PlayerOwnedList.Count(), 3) << "the free chest holds three stones";
    EXPECT_EQ(MagickaSystem::FreeChestCount(), 3);
    OpenTheChest();
    Shot("magicka-reward");
    Tap("ShowGetMagickaPopWin/Confirm_btn");
    EXPECT_EQ(drive::TextOf("MagickaChestPopWin/2/countText"), says(Table<MagickaChestData>().WithID(2)->num))
        << "a bought chest holds the row's count";

    Tap("MagickaChestPopWin/2/buyBtn");
    ASSERT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI)) << "no diamonds, and no free chest again";
    // Backing out of the offer buys nothing, so the next tap on the chest starts from the same
    // state but with diamonds in hand.
    PressBack();
    Player::player->diamond->Earn(100, false);
    Tap("MagickaChestPopWin/2/buyBtn");
    // With enough diamonds the chest still asks first; they are spent only at Confirm. Of the 100
    // earned 10 are left, so the chest costs 90.
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyMagickaWindowUI));
    Shot("magicka-chest-price");
    Tap("BuyMagickaWindowUI/Confirm");
    EXPECT_EQ(Player::player->diamond->OwnCount(), 10);
    ASSERT_TRUE(Windows().IsOpen(WinName::ShowGetMagickaPopWin));
}

TEST_F(MagickaScreens, TheChestOpensOnlyWhenThePlayerGoesOn) {
    Open(WinName::MagickaChestPopWin);
    Tap("MagickaChestPopWin/2/buyBtn");
    ASSERT_TRUE(Windows().IsOpen(WinName::ShowGetMagickaPopWin));
    RunUntil([] { return Visible("ShowGetMagickaPopWin/ContinueBtn"); }, 5);
    Shot("magicka-chest-opening");
    // The chest hangs under SealSilkBagPos, outside the reward window, so it is looked up there.
    // The reference is kept because it tests false once the object is destroyed, and that is how
    // the end of the opening is checked below.
    const Ref<AnimatorObject> opening = UIController::commpont()->SealSilkBagPos->GetInChildren<AnimatorObject>();
    ASSERT_TRUE(opening) << "the chest waits on the screen";
    support::RunSeconds(3);
    EXPECT_FALSE(Visible("ShowGetMagickaPopWin/Confirm_btn")) << "it waits for as long as the player does";

    // While the chest waits, the back key does what ContinueBtn does: the button goes, the opening
    // plays on and the window stays.
    PressBack();
    EXPECT_TRUE(Windows().IsOpen(WinName::ShowGetMagickaPopWin)) << "the back key goes on instead of closing";
    EXPECT_FALSE(Visible("ShowGetMagickaPopWin/ContinueBtn"));
    support::RunSeconds(0.25f);
    Shot("magicka-chest-burst");
    RunUntil([] { return Visible("ShowGetMagickaPopWin/Confirm_btn"); }, 5);
    EXPECT_FALSE(opening) << "the opening is gone once played";
    EXPECT_EQ(View(WinName::ShowGetMagickaPopWin)->GetAllInChildren<MagickaCell>().Count(), 3)
        << "the three stones are shown";
}

TEST_F(MagickaScreens, TheAdChestOpensForAVideoUntilTheDaysOpeningsAreUsed) {
    Open(WinName::MagickaChestPopWin);
    const Ref<UIBtnBase> button = drive::RequireVisible("MagickaChestPopWin/1/adsBtn").First()->Get<UIBtnBase>();
    EXPECT_FALSE(button->IsInteractable()) << "no video may play before the first mission";
    // Completing this mission lifts the bar on videos, but the button does not hear of it at once.
    ChapterController::Instance().FindMission(100101)->StoreStation(MissionStation::Complete);
    // Half a second more than the polling interval, so at least one poll falls inside the wait
    // wherever the interval began.
    support::RunSeconds(5.5f);
    EXPECT_TRUE(button->IsInteractable()) << "the button asks again every five seconds";
    EXPECT_EQ(drive::TextOf("MagickaChestPopWin/1/adsBtn/Label"), "Free(3/3)");
    for (int opened = 1; opened <= 3; ++opened) {
        // Each video needs its outcome scripted before the tap that starts it, so this stands
        // inside the loop.
        standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
        Tap("MagickaChestPopWin/1/adsBtn");
        // The reward window comes only once the video has succeeded, so it is waited for and not
        // expected right after the tap.
        RunUntil([] { return Windows().IsOpen(WinName::ShowGetMagickaPopWin); }, 5);
        EXPECT_EQ(Player::player->MagickaGetNum(), opened);
        OpenTheChest();
        Tap("ShowGetMagickaPopWin/Confirm_btn");
        // The label gives the openings left out of the day's three, so one opening turns 3/3 into
        // 2/3. After the third the soldOut mark is shown.
        if (opened == 1) EXPECT_EQ(drive::TextOf("MagickaChestPopWin/1/adsBtn/Label"), "Free(2/3)");
    }
    EXPECT_FALSE(MagickaSystem::Instance().PlayerOwnedList.IsEmpty());
    EXPECT_TRUE(Visible("MagickaChestPopWin/1/soldOut")) << "three a day";
}

TEST_F(MagickaScreens, ThePremiumChestOnceADayThenCountsDownToMidnight) {
    Open(WinName::MagickaChestPopWin);
    EXPECT_TRUE(Visible("MagickaChestPopWin/3/vipOfferBtn")) << "without premium it offers premium";
    // The window is closed while premium is granted and then opened again, so that vipBtn is
    // looked for in a window opened with premium in force.
    Windows().CloseWin(WinName::MagickaChestPopWin);
    Player::player->VIPPlusChange(true, VipPlusMode::Week, false);
    Settle();
    Open(WinName::MagickaChestPopWin);
    Tap("MagickaChestPopWin/3/vipBtn");
    OpenTheChest();
    Tap("ShowGetMagickaPopWin/Confirm_btn");
    EXPECT_EQ(MagickaSystem::Instance().PlayerOwnedList.IsEmpty(), false);
    const Ref<UIBtnBase> button = drive::RequireVisible("MagickaChestPopWin/3/vipBtn").First()->Get<UIBtnBase>();
    EXPECT_FALSE(button->IsInteractable()) << "taken for today";
    // Today plus one day is the coming midnight. At 22:00 that leaves 7200 seconds, which are
    // formatted and compared with the label as text.
    const double untilMidnight = (DateTime::Today().AddDays(1) - DateTime::Now()).TotalSeconds();
    EXPECT_EQ(drive::TextOf("MagickaChestPopWin/3/vipBtn/Label"), Util::formatDateTimeDayToSec(untilMidnight, false));
    Shot("magicka-chests-premium-taken");
}

TEST_F(MagickaScreens, TheTipsSayWhyAStoneIsNotWorn) {
    const Ref<PlayerMagicka> stone = Grant(1);
    stone->AutoEquip();
    Open(WinName::GVEMagickaUI);
    // The first call put the stone on; the same call on a worn stone changes nothing and opens the
    // tip instead.
    stone->AutoEquip();
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::GVEMagickaEquipedTips)) << "it is worn already";
    Shot("magicka-worn-tip");
    PressBack();
    const Ref<PlayerMagicka> timed = Grant(19);
    timed->EquipAction(MagickaEquipEnum::Second);
    timed->UnEquip(MagickaEquipEnum::Second);
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::GVEMagickaUnEquipedTips));
    Shot("magicka-use-up-tip");
}

TEST_F(MagickaScreens, TheRewardTellsWhatEachStoneBrought) {
    MagickaSystem& system = MagickaSystem::Instance();
    const Ref<MagickaInfo> soul = system.GetMagickaInfo(1), haste = system.GetMagickaInfo(3);
    system.GetNewMagicka(soul, 1);
    system.GetNewMagicka(haste, 1);
    // Records stone 1 as already shown in a reward. Stone 3 is owned too but has no such record,
    // so owning a stone and having been shown it stay separate cases.
    MagickaCell::SetGetSealPref(1);
    // The window is given clones from CloneFromChest, each made with the level that was granted,
    // and not the held stones. The three cover a copy at the same level, a copy at a higher level
    // and a shard.
    const List<Ref<PlayerMagicka>> gained = {system.GetNewMagicka(soul, 1)->CloneFromChest(1),
                                             system.GetNewMagicka(haste, 2)->CloneFromChest(2),
                                             system.GetNewMagicka(system.GetMagickaInfo(19), 1)->CloneFromChest(1)};
    Open(WinName::GVEMagickaUI);
    // Opened from a ready list with false as its second argument, the window reaches Confirm_btn
    // without a ContinueBtn to tap first.
    Windows().PopupWin(WinName::ShowGetMagickaPopWin, {gained, false});
    RunUntil([] { return Visible("ShowGetMagickaPopWin/Confirm_btn"); }, 5);
    Shot("magicka-reward-gains");
    const List<Ref<MagickaCell>> cells = View(WinName::ShowGetMagickaPopWin)->GetAllInChildren<MagickaCell>();
    // An assert, because the cells are indexed below; they come in the order of the list.
    ASSERT_EQ(cells.Count(), 3);
    EXPECT_EQ(cells[0]->tipText->GetText(), "+10 experience") << "a copy of a stone held already";
    EXPECT_FALSE(cells[0]->newPoint->IsActiveSelf()) << "shown as new once before";
    EXPECT_EQ(cells[1]->tipText->GetText(), "Level up!") << "a copy of a higher level";
    EXPECT_TRUE(cells[1]->expPanel->IsActiveSelf());
    EXPECT_FALSE(cells[2]->expPanel->IsActiveSelf()) << "a shard brings no experience";
    EXPECT_TRUE(cells[2]->newPoint->IsActiveSelf());
}

TEST_F(MagickaScreens, AChestLeftUnopenedLeavesWithItsWindow) {
    Open(WinName::MagickaChestPopWin);
    Tap("MagickaChestPopWin/2/buyBtn");
    RunUntil([] { return Visible("ShowGetMagickaPopWin/ContinueBtn"); }, 5);
    Windows().CloseWin(WinName::ShowGetMagickaPopWin);
    support::RunFrames(3);
    // The chest is not a child of the reward window, so closing that window does not take it along
    // by itself. The place must be empty again within a few frames.
    EXPECT_FALSE(UIController::commpont()->SealSilkBagPos->GetInChildren<AnimatorObject>());
}

}  // namespace
}  // namespace game
