/*
 * Checks the pop-ups that carry a message: which buttons they show, what the back key does to them
 * and when their answers run. The back key differs by window: the universal one runs its cancel
 * answer, the two-button one closes without an answer, and the selection ignores it. As in the
 * fixture's string of letters, a wrong or early answer shows up as a wrong or early letter.
 */
#include "game/core/language/LanguageController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/windows/MessagePopUps.h"
#include "game/ui/framework/windows/NoticeWindows.h"
#include "game/ui/framework/windows/VersionUpdateWindowUI.h"
#include "support/Game.h"

namespace {

using namespace game;

class MessagePopUps : public support::GameTest {
protected:
    std::string answers;
    const Completion<> yes = [this] { answers += "y"; };
    const Completion<> no = [this] { answers += "n"; };
};

TEST_F(MessagePopUps, TheUniversalOneShowsConfirmOnlyWithAnActionAndTheBackKeyCancels) {
    Open(UniversalPopWinArgs{
        .title = "Offline", .message = "The server did not answer.", .cancel = no, .cancelLabel = "Leave"});
    EXPECT_FALSE(drive::IsVisible("UniversalPopWin/Confirm"));
    EXPECT_EQ(drive::TextOf("UniversalPopWin/Cancel"), "Leave");
    PressBack();

    Open(UniversalPopWinArgs{"Sign In", "Sign in to keep your progress safe.", no, yes});
    // The labels are joined with a space. With no cancelLabel given, the cancel button reads
    // Close.
    EXPECT_EQ(drive::TextOf("UniversalPopWin/Buttons"), "Close Confirm");
    Shot("universal");
    Tap("UniversalPopWin/Confirm");
    // The n comes from the back key in the first showing and the y from Confirm in the second.
    EXPECT_EQ(answers, "ny");
    EXPECT_FALSE(drive::IsVisible("UniversalPopWin"));
}

TEST_F(MessagePopUps, AnAnswerMayAskTheNextQuestionInTheSameWindow) {
    // Runs as the answer to the first question and opens the window that is being answered, so the
    // second question must survive the close that the first answer sets off.
    const Completion<> askAgain = [this] { Windows().PopupWin(MessageTwoPopUIArgs{"Sure?", "Really?", no, yes}); };
    Open(MessageTwoPopUIArgs{"Delete", "Delete it?", no, askAgain});
    Tap("MessageTwoPopUI/Confirm");
    EXPECT_EQ(drive::TextOf("MessageTwoPopUI/Message"), "Really?");
    PressBack();
    EXPECT_EQ(answers, "");
    EXPECT_FALSE(drive::IsVisible("MessageTwoPopUI"));
}

TEST_F(MessagePopUps, TheWarningCanBeConfirmedOnlyAfterItsCount) {
    // Here the confirm answer comes before the cancel answer, the reverse of the other argument
    // types in these tests.
    Open(MessagePopUIArgs{"Warning", "This replaces the progress on this device.", "VIP is kept.", yes, no});
    EXPECT_EQ(drive::TextOf("MessagePopUI/Confirm"), "Confirm(10S)");
    Shot("warning");
    // At most a second and a half of the ten is left after this, so the tap must still do nothing.
    // Two more seconds make 10.5, which ends the count and takes it off the label.
    driver->Wait(8.5f);
    Tap("MessagePopUI/Confirm");
    EXPECT_EQ(answers, "");
    driver->Wait(2);
    EXPECT_EQ(drive::TextOf("MessagePopUI/Confirm"), "Confirm");
    Tap("MessagePopUI/Confirm");
    EXPECT_EQ(answers, "y");
}

TEST_F(MessagePopUps, TheSelectionIgnoresTheBackKeyAndActsOnceItHasGone) {
    Open(CommonSelectPopArgs{"Go on?", no, yes, CommonSelectPop::kConfirmOnly});
    EXPECT_FALSE(drive::IsVisible("CommonSelectPop/Cancel"));
    PressBack();
    // A bare driver tap returns before the window has gone, which lets the test see that the
    // answer is still waiting; after Settle it has run.
    driver->Tap("CommonSelectPop/Confirm");
    EXPECT_EQ(answers, "");
    Settle();
    EXPECT_EQ(answers, "y");
}

TEST_F(MessagePopUps, NoticesShowTheirTextsAndClose) {
    Open(MoneyNotEnoughWindowUIArgs{MoneyNotEnoughWindowUI::kDiamonds});
    EXPECT_EQ(drive::TextOf("TipText"), Tr("Equip024"));
    Shot("shortage");
    Tap("MoneyNotEnoughWindowUI/Close");

    Open(RuleWindowArgs{"Rules", "1. Every hit scores.\n2. A head shot scores twice."});
    Shot("rules");
    Tap("RuleWindow/close1");
    EXPECT_FALSE(drive::IsVisible("MoneyNotEnoughWindowUI") || drive::IsVisible("RuleWindow"));
}

TEST_F(MessagePopUps, TheUpdatePromptShowsTheNoticeOfTheCurrentLanguage) {
    UIController::commpont()->versionUpdate->ShowUpdateWindowUI(R"([{"English": "New version"}])");
    EXPECT_EQ(drive::TextOf("versionUpdate/Message"), "New version");
    Tap("versionUpdate/Cancel");
    EXPECT_FALSE(drive::IsVisible("versionUpdate"));
    // Empty text, an empty list, an entry that is no object, broken JSON and a notice lacking the
    // current language each give an empty string instead of an exception.
    for (const char* notice : {"", "[]", "[1]", "[{", R"([{"Korean": "x"}])"}) {
        EXPECT_EQ(VersionUpdateWindowUI::GetDicByJson(notice), "") << notice;
    }
}

}  // namespace
