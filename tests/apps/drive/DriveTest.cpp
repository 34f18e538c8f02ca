/*
 * Runs short drive scripts against a small widget tree and a running host, and checks what they do
 * or how they fail. The Drive fixture builds a host, a canvas and a driver for each test, and Run
 * feeds the script to that driver under the name test.drive, which opens the failure messages.
 * Tests hang click handlers on the canvas's buttons, so that a count, a hidden widget or an error
 * shows which button a script reached. The Monkey tests need the game's own windows, so they make
 * their own host and first wait for SubpageUI.
 */
#include "apps/drive/Driver.h"
#include "apps/drive/Script.h"
#include "engine/render/Display.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/framework/UIController.h"
#include "support/Content.h"
#include "support/Throws.h"

namespace {

using namespace engine;

class Drive : public testing::Test {
protected:
    void Run(std::string_view script) { drive::Script("test.drive", script).Run(driver); }
    // The path is relative to the canvas and spells names out, as in Popup(Clone)/Close, while a
    // script may write Popup/Close for the same widget.
    Ref<Button> ButtonAt(std::string_view path) { return canvas->Find(path)->Get<Button>(); }

    host::Host host{{.date = DateTime(2025, 3, 1, 12), .firstScene = ""}};
    // Messages call the root Test. Neither Shop/Close nor Dim gives a position, so Dim, 600 across
    // and later in the tree, lies over that button, while the popup's own Close comes after Dim
    // and stays free. Faded, Away and Off each fail to be visible for a different reason, and the
    // failure cases rely on that.
    Ref<Entity> canvas = support::Build(R"(
        class: Widget
        Canvas:
        CanvasScaler:
        /Shop:
          /Close: {Image: , Button: }
          /Faded: {at: [0, 400], Image: , CanvasGroup: 0}
          /Away: {at: [5000, 0], Image: }
          /Off: {active: false, /Inside: {Image: }}
          /Price: {Label: "<b>Gold</b> 120"}
        /Popup(Clone):
          /Dim: {size: 600, Image: }
          /Close: {at: [200, 0], Image: , Button: }
    )");
    // Declared after the host it is built from, so it is also destroyed before it.
    drive::Driver driver{host};
};

// All cases share one host and tree, so a case must leave the widgets as it found them.
TEST_F(Drive, AFailureNamesItsLineAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\n\n# a comment\nfly", "test.drive:4: fly: unknown command"},
        {"tap Shop/Close", "Shop/Close is covered by Test/Popup(Clone)/Dim"},
        {"tap Close[1]", "is covered"},
        {"tap Faded", "Test/Shop/Faded is hidden: nothing on or below it is drawn, or it is faded"},
        {"tap Away", "Test/Shop/Away is hidden: it is off the screen"},
        {"tap Off/Inside", "Test/Shop/Off/Inside is hidden: Test/Shop/Off is inactive"},
        {"tap Shop/Nothing", "there is no widget Shop/Nothing"},
        {"expect-visible Popup/Faded", "there is no widget Popup/Faded"},
        {"expect-hidden Popup", "is visible"},
        {"expect-text Shop 12", "it shows \"Gold 120\""},
        {"wait-window MailUI", "did not open within 60 seconds"},
        {"wait-window Inbox", "Inbox"},
        {"drag Popup 5", "argument is missing"},
        {"wait 1 2", "too many arguments"},
        {"wait -5", "test.drive:1: wait -5: expected seconds, 0 or more, not -5"},
        {"hold Shop -0.5", "not -0.5"},
        {"key Space -1", "not -1"},
        {"monkey -3", "test.drive:1: monkey -3: expected a whole number, 0 or more, not -3"},
        {"monkey 1.5", "not 1.5"},
        {"type Robin", "no field is being edited"},
        {"shot picture.png", "--render"},
        {"if-visible Shop", "if-visible names no command to run"},
        {"if-window MailUI fly", "test.drive:1: if-window MailUI fly: unknown command"},
        {"if-window Inbox wait 1", "Inbox"},
        {"call later\ndefine later\nend", "test.drive:1: call later: no procedure \"later\" is defined above"},
        {"define again\ncall again\nend", "no procedure \"again\""},
        {"define open\nwait 1", "the procedure open lacks its end"},
        {"wait 1\nend", "test.drive:2: end: end closes no procedure"},
        {"define twice\nend\ndefine twice\nend", "that procedure is defined already"},
        {"define outer\ndefine inner", "cannot be defined inside another"},
        {"define failing\n  tap Away\nend\ncall failing", "test.drive:4: call failing: test.drive:2: tap Away: "},
    };
    for (const auto& [script, cause] : cases) {
        // A display that an earlier test of this process opened takes the picture.
        if (std::string_view(cause) == "--render" && Display::IsOpen()) continue;
        EXPECT_THROWS(Run(script), cause);
    }
}

// Both buttons match Close, and the popup's is taken because it is on top. Its handler removes the
// popup a second later, so the tap on Shop/Close has to outwait Dim. Only that second handler
// hides Shop, which the last step checks.
TEST_F(Drive, ATapTakesTheMatchOnTopAndWaitsForACoverToGo) {
    ButtonAt("Popup(Clone)/Close")->onClicked.Add({canvas, [this] { canvas->Find("Popup(Clone)")->DestroyAfter(1); }});
    ButtonAt("Shop/Close")->onClicked.Add({canvas, [this] { canvas->Find("Shop")->SetActive(false); }});
    Run("expect-text Price Gold 120\ntap Close\ntap Shop/Close\nexpect-hidden Shop");
}

TEST_F(Drive, AConditionalStepRunsItsCommandOnlyWhenItsWidgetOrWindowIsThere) {
    int taps = 0;
    ButtonAt("Popup(Clone)/Close")->onClicked.Add({canvas, [&] { ++taps; }});
    // Off/Inside is inactive, MailUI is not open and Faded is transparent, so those three steps
    // pass without a tap. Only Shop/Price is visible, which makes one.
    Run("if-visible Off/Inside tap Popup/Close\n"
        "if-window MailUI tap Popup/Close\n"
        "if-visible Faded tap Popup/Close\n"
        "if-visible Shop/Price tap Popup/Close");
    EXPECT_EQ(taps, 1);
}

TEST_F(Drive, AProcedureRunsWhereverItIsCalled) {
    int taps = 0;
    ButtonAt("Popup(Clone)/Close")->onClicked.Add({canvas, [&] { ++taps; }});
    // The handler only counts, so the popup stays and can be tapped again: two taps through
    // close-twice and one through the conditional call make 3.
    Run("define close\n  tap Popup/Close\n  wait 0.5\nend\n"
        "define close-twice\n  call close\n  call close\nend\n"
        "call close-twice\nif-visible Popup call close");
    EXPECT_EQ(taps, 3);
}

TEST_F(Drive, TheMonkeyFindsAnErrorThatTheGameSurvives) {
    ButtonAt("Popup(Clone)/Close")->onClicked.Add([] { throw Error("jammed"); });
    EXPECT_THROWS(Run("monkey 50"), "jammed");
}

TEST_F(Drive, TheCalendarFollowsGameTime) {
    const DateTime before = DateTime::Now();
    driver.Wait(3600);
    // Measured from a time read just before the wait, so frames that ran earlier do not matter.
    // The host starts at 12:00, and 3600 seconds later the hour reads 13.
    EXPECT_NEAR((DateTime::Now() - before).TotalSeconds(), 3600, 0.01);
    EXPECT_EQ(DateTime::Now().Format("yyyy-MM-dd HH"), "2025-03-01 13");
}

TEST(Monkey, FindsInputThatStaysFrozen) {
    host::Host host({.date = DateTime(2025, 3, 1, 12)});
    drive::Driver driver(host);
    drive::Script("test.drive", "wait-window SubpageUI").Run(driver);
    game::UIController::Instance().FreezeUI(std::string("stuck"));
    EXPECT_THROWS(drive::Script("test.drive", "monkey 400").Run(driver),
                  "input has been frozen for 30 seconds on SubpageUI, by stuck");
    game::UIController::Instance().UnFreezeUI(std::string("stuck"));
}

TEST(Monkey, FailsWhereNoWindowIsLeftToGoBackFrom) {
    host::Host host({.date = DateTime(2025, 3, 1, 12)});
    drive::Driver driver(host);
    drive::Script("test.drive", "wait-window SubpageUI").Run(driver);
    game::UIController::Instance().CloseAllShownWin(false);
    EXPECT_THROWS(drive::Script("test.drive", "wait 1\nmonkey 0").Run(driver),
                  "test.drive:2: monkey 0: no window has been current for 30 seconds");
}

}  // namespace
