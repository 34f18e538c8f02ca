/*
 * Pins down how the window manager keeps its stack and which calls a window receives as it opens,
 * closes and gives way to another. One probe class takes the place of five real windows and writes
 * its calls to a shared list, so a test compares that list or the names on the stack. Some tests
 * open windows as the game does, while others change the stack directly through OpenSortStack. The
 * rest cover what is built around the stack: freezes, queued pop-ups, mission tips, the loading
 * screen, and the record and prefab behind each window name.
 */
#include "game/battle/skirmish/SkirmishContent.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UILoading.h"
#include "support/Content.h"
#include "support/Game.h"

namespace {

using namespace game;

// Real names, whose prefabs the fixture replaces with probes.
constexpr WinName kHome = WinName::MainUI;
constexpr WinName kPage = WinName::BossUI;
constexpr WinName kOtherPage = WinName::BuyItemUI;
constexpr WinName kPopup = WinName::IOSTipPopWin;
constexpr WinName kOtherPopup = WinName::TipPopWin;

// Holds entries such as "MainUI.CloseStart" in the order of the calls. It outlives a single test,
// so SetUp clears it.
List<std::string> calls;

// Notes its calls under its own window name, which tells apart the five windows that share this
// class.
class ProbeWindow : public UIViewBase {
public:
    void OnChildStart() override { Note("ChildStart"); }
    void OnOpenStart() override { Note("OpenStart"); }
    void Refresh(const Args& args) override {
        Note("Refresh");
        // An argument makes the refresh fail with that text as its message, after the call has
        // been noted; an opening without arguments refreshes normally.
        if (!args.IsEmpty()) throw Error(args[0].As<std::string>());
    }
    void OnShowStart() override { Note("ShowStart"); }
    void OnOpenComplete() override { Note("OpenComplete"); }
    void OnRefocus() override { Note("Refocus"); }
    void OnCloseStart() override { Note("CloseStart"); }
    void OnCloseComplete() override { Note("CloseComplete"); }
    void WillSwitchTo(WinName) override { Note("WillSwitchTo"); }
    void AfterSwitchTo(WinName) override { Note("AfterSwitchTo"); }
    void WillSwitchToFrom(WinName) override { Note("WillSwitchToFrom"); }
    void AfterSwitchToFrom(WinName) override { Note("AfterSwitchToFrom"); }
    void OnPhysicalBack() override { UIController::Instance().Back(); }

private:
    void Note(std::string_view call) { calls.Add(fmt::format("{}.{}", ToString(winName), call)); }
};

// Lets the YAML in SetUp name ProbeWindow as a component.
REGISTER_CLASS(ProbeWindow);

class WindowManager : public support::GameTest {
protected:
    void SetUp() override {
        // One entry repeated over five names replaces those prefabs. It has to be laid before
        // Launch, so that the windows are made from the probes.
        support::AddContent({{"ui/probes.yaml", R"(
            UI/$item:
              repeat: [MainUI, BossUI, BuyItemUI, IOSTipPopWin, TipPopWin]
              extends: Kit/Popup
              ProbeWindow:
              ^Close: {UIBtnBase: {calls: CloseSelf}}
        )"}});
        // The test kind's window is one of this program's windows too.
        LaySkirmishContent();
        // Whatever windows the launch has opened are closed until none is left, so that a test
        // starts with kHome alone on the stack and an empty list of calls.
        Launch();
        while (Windows().WinCount() > 0) Windows().CloseWinImmediately(Windows().GetLastWinName());
        Open(kHome);
        calls.Clear();
    }

    // The names on the stack from bottom to top, with repeats kept.
    static List<WinName> Stack() {
        List<WinName> names;
        for (const Ref<UIModel>& model : Windows().winList()) names.Add(model->winName);
        return names;
    }
};

TEST_F(WindowManager, ASwitchClosesOneWindowAndThenOpensTheOther) {
    Open(kPage);
    // MainUI is closed completely before BossUI begins. ChildStart stands before OpenStart, as
    // this is the first opening of BossUI and its window has just been made.
    const List<std::string> expected = {"MainUI.WillSwitchTo",     "MainUI.CloseStart", "MainUI.CloseComplete",
                                        "MainUI.AfterSwitchTo",    "BossUI.ChildStart", "BossUI.OpenStart",
                                        "BossUI.Refresh",          "BossUI.ShowStart",  "BossUI.OpenComplete",
                                        "BossUI.AfterSwitchToFrom"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(drive::IsVisible("MainUI"));

    PressBack();
    EXPECT_TRUE(Windows().IsOpen(kHome));
    EXPECT_EQ(Stack(), List<WinName>{kHome});
    // MainUI was made before SetUp cleared the list, so the absence of ChildStart shows that the
    // existing window came back instead of a new one.
    EXPECT_FALSE(calls.Contains("MainUI.ChildStart"));
    EXPECT_TRUE(calls.Contains("MainUI.WillSwitchToFrom"));
}

TEST_F(WindowManager, BackPassesOverAWindowLeftTwiceOnTheStack) {
    Open(kPage);
    // A page opened again from a pop-up over it, and the pop-up closed.
    Windows().OpenSortStack(Windows().Get(kPopup), OpenFlag::Ignore);
    // The stack is now kHome, kPage, kPopup, kPage; taking the pop-up out leaves the two kPage
    // entries next to each other.
    Windows().OpenSortStack(Windows().Get(kPage), OpenFlag::Ignore);
    Windows().CloseSortStack(Windows().Get(kPopup));
    ASSERT_EQ(Stack(), (List<WinName>{kHome, kPage, kPage}));
    // Going back by one entry would land on the page being left, so both of its entries must go.
    PressBack();
    EXPECT_TRUE(Windows().IsOpen(kHome));
    EXPECT_EQ(Stack(), List<WinName>{kHome});
}

TEST_F(WindowManager, EachFlagChangesTheStackInItsOwnWay) {
    // Each case starts from kHome, kPage, kOtherPage, kPage, kPopup and opens kPage. Ignore adds
    // another entry on top. CheckRepeat cuts the stack back to the latest kPage, which drops the
    // pop-up. MoveIndex lifts that latest entry to the top and leaves the older one. Popup removes
    // both old entries and puts a single one on top.
    const std::pair<OpenFlag, List<WinName>> cases[] = {
        {OpenFlag::Ignore, {kHome, kPage, kOtherPage, kPage, kPopup, kPage}},
        {OpenFlag::CheckRepeat, {kHome, kPage, kOtherPage, kPage}},
        {OpenFlag::MoveIndex, {kHome, kPage, kOtherPage, kPopup, kPage}},
        {OpenFlag::Popup, {kHome, kOtherPage, kPopup, kPage}},
    };
    for (const auto& [flag, expected] : cases) {
        Windows().RemoveToWinName(kHome, false);
        // kPopup comes twice in a row but yields one entry: a window already on top is not added
        // again, even with Ignore.
        for (const WinName name : {kPage, kOtherPage, kPage, kPopup, kPopup}) {
            Windows().OpenSortStack(Windows().Get(name), OpenFlag::Ignore);
        }
        Windows().OpenSortStack(Windows().Get(kPage), flag);
        EXPECT_EQ(Stack(), expected) << ToString(flag);
    }
}

TEST_F(WindowManager, OfOpeningsInOneFrameOrDuringASwitchOnlyTheLastShows) {
    std::string completed;
    const auto open = [&](WinName name, char mark) {
        // The mark is captured by value because the callback runs after this lambda has returned.
        Windows().OpenWin(name)->OnCompleteCallBack(Completion<>([&, mark] { completed += mark; }));
    };
    open(kOtherPage, 'a');
    open(kPage, 'b');
    // Long enough for the switch to kPage to begin but not to end, so the next two openings fall
    // into it.
    driver->Wait(0.2f);
    open(kOtherPage, 'c');
    open(kHome, 'd');
    // Openings a and b are both on the stack although b replaced a within the frame, while c and d
    // still wait for the switch to end.
    EXPECT_EQ(Stack(), (List<WinName>{kHome, kOtherPage, kPage}));
    Settle();
    // Of a and b only b completes, and of c and d only d; the overtaken openings keep their stack
    // entries but their callbacks do not run.
    EXPECT_EQ(completed, "bd");
    EXPECT_EQ(Stack(), (List<WinName>{kHome, kOtherPage, kPage, kOtherPage, kHome}));
    EXPECT_FALSE(Windows().Get(kOtherPage)->isActive());
}

TEST_F(WindowManager, AFreezeHoldsOffTouchesAndTheBackKey) {
    Open(kPage);
    const Vec2 close = driver->Aim("BossUI/Close");
    Windows().FreezeUI("LoadScene");
    // The same name freezes twice and is released once below, so a name counts once however often
    // it is given.
    Windows().FreezeUI("LoadScene");
    // Opening and closing a window in between must not lift the freeze.
    Open(kPopup);
    Windows().CloseWinImmediately(kPopup);
    driver->HoldAt(close, 0);
    driver->PressKey(Key::Escape);
    driver->Wait(1);
    EXPECT_TRUE(Windows().IsOpen(kPage));

    Windows().UnFreezeUI("LoadScene");
    Tap("BossUI/Close");
    // The button's CloseSelf closes the page without bringing back kHome beneath it, unlike the
    // back key.
    EXPECT_EQ(Windows().CurrentWinName(), WinName::None);
}

TEST_F(WindowManager, QueuedPopUpsWaitForTheirHostAndForEachOther) {
    PopWinCtrl& queue = PopWinCtrl::Instance();
    // kPage is not opened in this test, so this entry stays queued to the end, as the last check
    // confirms.
    queue.PushPopWin(kPage, kOtherPopup);
    Open(kPopup);
    queue.PushPopWin(kHome, kPopup);
    // The second push of the same pop-up adds no second showing, and the one pushed first below
    // goes ahead of it. Closing the open kPopup thus brings kOtherPopup, then kPopup, then kHome.
    queue.PushPopWin(kHome, kPopup);
    queue.PushFirstPopWin(kHome, kOtherPopup);
    EXPECT_EQ(Windows().GetCurrentBGWin(), kHome);

    for (const WinName next : {kOtherPopup, kPopup, kHome}) {
        Tap(ToString(Windows().CurrentWinName()) + "/Close");
        EXPECT_EQ(Windows().CurrentWinName(), next);
    }
    EXPECT_TRUE(calls.Contains("MainUI.Refocus"));
    EXPECT_FALSE(queue.IsWinClear(kPage));
}

TEST_F(WindowManager, MissionTipsSkipThoseWhoseConditionFails) {
    CompleteMissionTipController& tips = CompleteMissionTipController::Instance();
    tips.AddTipWinName(kPopup);
    tips.InsertTipWinName(0, kOtherPopup, {}, [] { return false; });
    // While locked, ShowNext opens nothing. ShowTip then passes over the failing tip at the head
    // and opens kPopup.
    tips.LockTip();
    tips.ShowNext();
    EXPECT_EQ(Windows().CurrentWinName(), kHome);
    tips.ShowTip();
    EXPECT_EQ(Stack(), (List<WinName>{kHome, kPopup}));
}

TEST_F(WindowManager, AWindowDestroyedWhileShownOpensAnew) {
    Open(kPopup);
    Windows().UnLoadUI(kPopup);
    Open(kOtherPopup);
    Open(kPopup);
    EXPECT_TRUE(drive::IsVisible("IOSTipPopWin"));
    // One ChildStart for the window that was destroyed and one for its replacement.
    EXPECT_EQ(std::ranges::count(calls, "IOSTipPopWin.ChildStart"), 2);
}

TEST_F(WindowManager, AWindowThatFailsToRefreshCanStillBeClosed) {
    Open(kPopup, {"jammed"});
    // An error still reported at the end fails the test, so the expected one is taken here.
    EXPECT_TRUE(support::TookError("jammed"));
    Tap("IOSTipPopWin/Close");
    EXPECT_EQ(Windows().CurrentWinName(), kHome);
}

TEST_F(WindowManager, EveryWindowHasARecord) {
    for (const WinName name : EnumValues<WinName>()) EXPECT_NO_THROW(Windows().ConfigOf(name)) << ToString(name);
}

class WindowPrefabs : public support::GameTest {
protected:
    void SetUp() override {
        LaySkirmishContent();
        Launch();
    }
};

// Uses the real prefabs, since this fixture lays no probes.
TEST_F(WindowPrefabs, EveryWindowHasItsPrefabButThosePartOfAnother) {
    // The boss's bar lives in the HUD and the VIP-plus purchase panel in its introduction; the seal
    // recommendation has a number and nothing that opens it.
    const List<WinName> parts = {WinName::None, WinName::BossUI, WinName::PVPDetailPremiumPopUI,
                                 WinName::SealRecommendationPopWin};
    for (const WinName name : EnumValues<WinName>()) {
        if (!parts.Contains(name)) EXPECT_TRUE(Windows().Get(name)->HasTemplate()) << ToString(name);
    }
}

TEST_F(WindowManager, TheLoadingScreenStaysUntilItsLastCloseEvenWhilePaused) {
    std::string called;
    // With game time stopped, the delays below can pass only if the loading screen counts real
    // time.
    Time::SetScale(0);
    Windows().OpenLoading();
    Windows().OpenLoading();
    // Two openings need two closes, so this one neither hides the screen nor runs its callback,
    // even after a full second.
    Windows().CloseLoading(0.5f, [&] { called += "a"; });
    driver->Wait(1);
    Shot("loading");
    Windows().CloseLoading(0.5f, [&] { called += "b"; });
    // At 0.4 of the 0.5 seconds the screen is still loading. At 0.6 the callback has run, yet the
    // screen stays visible a little longer and is inactive by 1.0.
    driver->Wait(0.4f);
    EXPECT_TRUE(Windows().isLoading);
    driver->Wait(0.2f);
    EXPECT_EQ(called, "b");
    EXPECT_TRUE(drive::IsVisible("UiLoading"));
    driver->Wait(0.4f);
    EXPECT_FALSE(UIController::commpont()->UiLoading->entity->IsActive());
    // With no loading left to close, the callback runs at once and the delay of 5 is not waited
    // for.
    Windows().CloseLoading(5, [&] { called += "c"; });
    EXPECT_EQ(called, "bc");
}

}  // namespace
