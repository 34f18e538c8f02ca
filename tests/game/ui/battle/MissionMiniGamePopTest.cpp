/*
 * Plays the circle, hack and safe puzzles of the mini-game window, from an objective made by hand
 * to the window's closing. A test opens the window on its objective, gets the panel back, waits
 * for the right frame and taps the panel's button. The result is checked twice: through the event
 * that carries the points or the code, and through the objective, which has to run a step before
 * it counts as met. The event handler is therefore registered before the first tap, and the
 * objective is asked after the last.
 */
#include "apps/drive/Sight.h"
#include "game/battle/objectives/MiniGames.h"
#include "game/core/events/Events.h"
#include "game/ui/battle/minigames/CircleMiniGame.h"
#include "game/ui/battle/minigames/HackPasswordMiniGame.h"
#include "game/ui/battle/minigames/MissionMiniGamePop.h"
#include "game/ui/battle/minigames/UnlockSafeBoxPop.h"
#include "game/ui/framework/UIModel.h"
#include "support/Game.h"

namespace game {
namespace {

using namespace support;
using namespace GameTask;

/// The puzzle window opened by hand, outside a battle, and played through its buttons.
class MiniGamePanels : public GameTest {
protected:
    // T has to be the class that Create builds for this kind, since the cast result is used at
    // once. IsStart is set by hand because no battle is there to start the objective.
    template <class T>
    static Ref<T> Objective(TaskID kind, const std::string& param1 = "") {
        const Ref<TaskItem> row = New<TaskItem>();
        row->taskName = kind;
        row->param1 = param1;
        const Ref<T> task = GameTaskItem::Create(row).As<T>();
        task->IsStart = true;
        return task;
    }

    // The objective travels in the window's arguments, and the panel is looked up by type below
    // the window's entity, so the window has to be open first.
    template <class Panel>
    Ref<Panel> OpenWith(const Ref<GameTaskItem>& objective) {
        Open(MissionMiniGamePopArgs{objective});
        return Windows().Get(WinName::MissionMiniGamePop)->viewBase()->entity->GetInChildren<Panel>();
    }

    /// A tap aimed beforehand clicks this many frames after it is pressed.
    static constexpr int kTapFrames = 1;

    /// Runs frames until `ready` holds, then taps; false if it never held. Aiming waits for the button to be
    /// still, so it comes first.
    bool TapWhen(const std::string& button, const std::function<bool()>& ready, float limitSeconds = 10) {
        const Vec2 at = driver->Aim("MissionMiniGamePop/" + button);
        if (!RunUntil(ready, limitSeconds)) return false;
        // The press falls in the frame in which `ready` held, but the click comes a frame later. A
        // condition on something that moves has to allow for that frame.
        driver->HoldAt(at, 0);
        return true;
    }

    // Runs the objective's battle step once by hand, as no battle does it here, and then asks for
    // its state.
    static bool Met(const Ref<GameTaskItem>& task) {
        task->OnBattleRunning();
        return task->IsSuccess();
    }
};

TEST_F(MiniGamePanels, TheCircleIsSolvedByHitsInItsArcAndReportsOnce) {
    const auto objective = Objective<RotatingPointerMiniGame>(TaskID::RotatingPointerMiniGame, "5");
    const Ref<CircleMiniGame> circle = OpenWith<CircleMiniGame>(objective);
    ASSERT_TRUE(circle && circle->entity->IsActive());
    Shot("minigame-circle");
    // It names itself, and each of its controls.
    EXPECT_EQ(drive::TextOf("MissionMiniGamePop/Header/Title"), "Pick the lock");
    EXPECT_EQ(drive::TextOf("Circle/Controls/startBtn"), "Restart");
    EXPECT_EQ(drive::TextOf("Circle/Controls/pointBtn"), "Stop");
    EXPECT_FLOAT_EQ(circle->doubleAngleValue, 19);
    EXPECT_GE(circle->regoinAngle, 180);
    EXPECT_LE(circle->regoinAngle, 224);
    EXPECT_GE(circle->doubleRegoinAngle, circle->regoinAngle);
    EXPECT_LE(circle->doubleEndRegoinAngle, circle->endRegoinAngle + 0.001f);

    List<int> reports;
    Events::RotatingPointerMiniGame.Register({circle.Get(), [&](int points) { reports.Add(points); }});

    // A tap far from the arc is a miss, and the bar cannot fall below empty.
    ASSERT_TRUE(
        TapWhen("Circle/Controls/pointBtn", [&] { return circle->IsTurning() && circle->PointerAngle() > 60; }));
    // The arc starts at 180 or later, so a tap taken past 60 and still below 180 is sure to miss
    // it.
    EXPECT_LT(circle->PointerAngle(), 180);
    EXPECT_FLOAT_EQ(circle->fillAmount, 0);

    // Hits at the start of the arc, where its golden core may not be: five of them fill the bar, fewer if golden.
    int hits = 0;
    // The cap of six allows one hit more than a full bar needs, so a bar that fills too slowly
    // fails the check below instead of looping for good.
    while (Windows().IsOpen(WinName::MissionMiniGamePop) && hits < 6) {
        const float start = circle->regoinAngle;
        ASSERT_TRUE(TapWhen("Circle/Controls/pointBtn", [&] {
            const float angle = circle->PointerAngle();
            // With the arc starting at 200, the press is taken from 196 up to just below 208. The
            // 4 degrees before the arc are allowed because the pointer turns on for a frame before
            // the click stops it.
            return circle->IsTurning() && circle->pointBtn->IsInteractable() && angle >= start - 4 && angle < start + 8;
        }));
        const float hit = circle->PointerAngle();
        EXPECT_GE(hit, circle->regoinAngle);
        EXPECT_LE(hit, circle->endRegoinAngle);
        ++hits;
        RunSeconds(1.5f);
    }
    EXPECT_LE(hits, 5);
    // One report of 5 points is expected even when golden hits filled the bar in fewer than five
    // taps.
    EXPECT_EQ(reports, List<int>{5});
    EXPECT_TRUE(Met(objective));
    EXPECT_TRUE(Windows().IsOpen(WinName::LockSuccessPop));
    Settle();
    EXPECT_FALSE(Windows().IsOpen(WinName::MissionMiniGamePop));

    // Another opening starts afresh.
    const Ref<CircleMiniGame> again = OpenWith<CircleMiniGame>(objective);
    EXPECT_FLOAT_EQ(again->fillAmount, 0);
    EXPECT_FLOAT_EQ(again->doubleAngleValue, 19);
    EXPECT_EQ(again->nowReduceCount, 1);
}

TEST_F(MiniGamePanels, TheCircleNarrowsItsGoldenCoreOnlyAfterAGoldenHitAndOnlyTwice) {
    const auto objective = Objective<RotatingPointerMiniGame>(TaskID::RotatingPointerMiniGame, "5");
    const Ref<CircleMiniGame> circle = OpenWith<CircleMiniGame>(objective);
    // Called directly, so that golden and plain hits come in a known order. The first golden hit
    // narrows the core from 19 to 13.3, which is 19 times 0.7; the plain hit and the second golden
    // one leave it there. The count, 1 after an opening, stands at 3 after the three calls.
    circle->SetRightAreaAngle(true);
    EXPECT_NEAR(circle->doubleAngleValue, 13.3f, 0.001f);
    circle->SetRightAreaAngle(false);
    EXPECT_NEAR(circle->doubleAngleValue, 13.3f, 0.001f);
    circle->SetRightAreaAngle(true);
    EXPECT_NEAR(circle->doubleAngleValue, 13.3f, 0.001f);
    EXPECT_EQ(circle->nowReduceCount, 3);
}

TEST_F(MiniGamePanels, TheHackPanelIsSolvedByPickingTheDigitsAsTheCursorPasses) {
    const auto objective = Objective<MatrixPasswordMiniGame>(TaskID::MatrixPasswordMiniGame);
    // The code is set before the panel opens, so that the digits to expect are known. The 7 comes
    // twice, and equal digits still take a cell each: four cells are counted below.
    objective->password = "7_7_2_9";
    const Ref<HackPasswordMiniGame> hack = OpenWith<HackPasswordMiniGame>(objective);
    ASSERT_TRUE(hack && hack->entity->IsActive());
    Shot("minigame-hack");
    EXPECT_EQ(drive::TextOf("MissionMiniGamePop/Header/Title"), "Hack the code");
    // Until a digit is found its slot rolls faintly, so that it does not read as found.
    for (const Weak<Label>& slot : hack->passwordTexts) EXPECT_EQ(slot->color, hack->rollingDigitColor);

    int digits = 0;
    for (const auto& row : hack->PasswordMatrix) {
        for (const Ref<HackPasswordItem>& cell : row) digits += cell->isCorrectPassword;
    }
    EXPECT_EQ(digits, 4);
    EXPECT_FALSE(hack->PasswordMatrix[0][0]->isCorrectPassword);
    EXPECT_FALSE(hack->PasswordMatrix[4][4]->isCorrectPassword);

    List<std::string> reports;
    Events::MatrixPasswordMiniGame.Register({hack.Get(), [&](const std::string& code) { reports.Add(code); }});
    // True on a digit still to be picked while the button is awake. The cell is tested first in
    // case there is no current one, and isSelect rules out a digit that was picked before.
    const auto onDigit = [&] {
        const Ref<HackPasswordItem> cell = hack->CurrentItem();
        return cell && cell->isCorrectPassword && !cell->isSelect && hack->selectBtn->IsInteractable();
    };

    // A pick on an empty cell is wrong and holds the cursor for a moment.
    ASSERT_TRUE(TapWhen("Hack/Controls/selectBtn", [&] {
        const Ref<HackPasswordItem> cell = hack->CurrentItem();
        return hack->IsSweeping() && cell && !cell->isCorrectPassword;
    }));
    EXPECT_FALSE(hack->selectBtn->IsInteractable());
    EXPECT_EQ(hack->order, 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(hack->selectBtn->IsInteractable());

    for (int pick = 0; pick < 4; ++pick) {
        // The limit is thirty seconds instead of ten, as the cursor may have a long way to the
        // next digit. Any digit not yet picked will do, whatever its place in the code.
        ASSERT_TRUE(TapWhen("Hack/Controls/selectBtn", onDigit, 30)) << "pick " << pick;
        EXPECT_EQ(hack->order, pick + 1);
        // Two digits are found by now, so slots 0 and 3 are lit while slot 1 still rolls. Filling
        // from left to right would light slot 1 and fail here.
        if (pick == 1) {
            // The slots fill in the order 0, 3, 1, 2.
            EXPECT_EQ(hack->passwordImages[0]->color, hack->selectEdColor);
            EXPECT_EQ(hack->passwordImages[3]->color, hack->selectEdColor);
            EXPECT_EQ(hack->passwordImages[1]->color, hack->unSelectColor);
            EXPECT_EQ(hack->passwordTexts[3]->color, hack->foundDigitColor);
            EXPECT_EQ(hack->passwordTexts[1]->color, hack->rollingDigitColor);
        }
    }
    EXPECT_EQ(reports, List<std::string>{"7_7_2_9"});
    EXPECT_TRUE(Met(objective));
    EXPECT_EQ(drive::TextOf("MissionMiniGamePop/Hack/gamdendPop/Banner/gamdEndText"), "Access granted");
    // The banner stays a moment before the window goes.
    RunSeconds(0.5f);
    EXPECT_TRUE(Windows().IsOpen(WinName::MissionMiniGamePop));
    RunSeconds(0.7f);
    Settle();
    EXPECT_FALSE(Windows().IsOpen(WinName::MissionMiniGamePop));
    EXPECT_TRUE(Windows().IsOpen(WinName::LockSuccessPop));

    const Ref<HackPasswordMiniGame> again = OpenWith<HackPasswordMiniGame>(objective);
    EXPECT_EQ(again->order, 0);
    EXPECT_EQ(again->curRow, 0);
    for (const Weak<Image>& slot : again->passwordImages) EXPECT_EQ(slot->color, again->unSelectColor);
}

TEST_F(MiniGamePanels, TheSafeOpensWhenEachReelIsStoppedOnItsCharacter) {
    const auto objective = Objective<PasswordCrackMiniGame>(TaskID::PasswordCrackMiniGame);
    ASSERT_TRUE(objective);
    const Ref<UnlockSafeBoxPop> safe = OpenWith<UnlockSafeBoxPop>(objective);
    ASSERT_TRUE(safe && safe->entity->IsActive());
    Shot("minigame-safe");
    EXPECT_EQ(drive::TextOf("MissionMiniGamePop/Header/Title"), "Open the safe");
    for (int reel = 0; reel < 5; ++reel) {
        const Ref<SafeBoxScrollItem> items = safe->safeBoxScrollItems[reel].Lock();
        EXPECT_FLOAT_EQ(items->Speed(), 490 - 10 * reel);
        const List<std::string> parts = Split(objective->password, '_');
        // The reel's character has to stand at passwordIndex and at no other of the six places, or
        // a stop on a wrong place would show the right character.
        EXPECT_EQ(items->strs[items->passwordIndex], parts[reel]);
        for (int place = 0; place < 6; ++place) {
            if (place != items->passwordIndex) EXPECT_NE(items->strs[place], parts[reel]);
        }
    }

    List<std::string> reports;
    Events::PasswordCrackMiniGame.Register({safe.Get(), [&](const std::string& code) { reports.Add(code); }});
    // A stop counts up to 50 units past an alignment, and the tap lands a frame after it is pressed.
    const auto aligned = [&] {
        if (!safe->comfirmBtn->IsInteractable()) return false;
        const Ref<SafeBoxScrollItem> reel = safe->safeBoxScrollItems[safe->currentScrollIndex].Lock();
        const float pitch = reel->Pitch();
        const float lead = reel->Speed() * kFrameSeconds * kTapFrames;
        const float run = std::fmod(reel->Travelled() + lead, reel->hight);
        const float past = run - pitch * std::floor(run / pitch);
        // Turns the distance into the place under the window. Place 2 is there at rest, and the
        // number falls by one with each pitch: with a pitch of 100, a run of 310 is 3 whole
        // pitches, 2 - 3 is -1, and the place is 5. The added 6 is needed because % keeps the
        // minus sign.
        const int place = ((2 - static_cast<int>(std::floor(run / pitch))) % 6 + 6) % 6;
        // Takes just the first 25 of the 50 units that count, which leaves a margin before the
        // limit.
        return past < 25 && place == reel->passwordIndex;
    };
    for (int reel = 0; reel < 5; ++reel) {
        ASSERT_TRUE(TapWhen("Safe/Controls/comfirmBtn", aligned)) << "reel " << reel;
        EXPECT_EQ(safe->currentScrollIndex, reel + 1) << "reel " << reel;
    }
    EXPECT_EQ(reports, List<std::string>{objective->password});
    EXPECT_FLOAT_EQ(safe->fillAmount, 1);
    EXPECT_TRUE(Met(objective));
    RunSeconds(1.5f);
    Settle();
    EXPECT_FALSE(Windows().IsOpen(WinName::MissionMiniGamePop));
    EXPECT_TRUE(Windows().IsOpen(WinName::LockSuccessPop));
}

TEST_F(MiniGamePanels, AWrongStopOfTheSafeSaysSoOnItsHeldButton) {
    const auto objective = Objective<PasswordCrackMiniGame>(TaskID::PasswordCrackMiniGame);
    const Ref<UnlockSafeBoxPop> safe = OpenWith<UnlockSafeBoxPop>(objective);
    const Ref<SafeBoxScrollItem> reel = safe->safeBoxScrollItems[0].Lock();
    // Waits until the reel is out of reach of its target and the selected place is another one, so
    // that the tap is a wrong stop.
    ASSERT_TRUE(TapWhen("Safe/Controls/comfirmBtn",
                        [&] { return !safe->IsInArea(*reel) && safe->nowSelectStrIndex != reel->passwordIndex; }));
    EXPECT_EQ(safe->currentScrollIndex, 0);
    EXPECT_FALSE(safe->comfirmBtn->IsInteractable());
    EXPECT_EQ(drive::TextOf("Safe/Controls/errorBtnObj"), "Wrong!");
    Shot("minigame-safe-wrong");
    RunSeconds(0.6f);
    EXPECT_TRUE(drive::FindVisible("Safe/Controls/errorBtnObj").IsEmpty());
}

TEST_F(MiniGamePanels, TheSafeCountsAStopByItsDistanceFromAnAlignment) {
    const auto objective = Objective<PasswordCrackMiniGame>(TaskID::PasswordCrackMiniGame);
    const Ref<UnlockSafeBoxPop> safe = OpenWith<UnlockSafeBoxPop>(objective);
    const Ref<SafeBoxScrollItem> reel = safe->safeBoxScrollItems[0].Lock();
    reel->DoPasue();
    struct Case {
        float travelled;
        bool correct;
        float centring;
    };
    // The target sits two pitches below the top: it is under the window at rest, and again each turn.
    const float pitch = reel->Pitch();
    // The cases rely on a pitch of 100: a stop 60 past the target's alignment is 40 short of the
    // next one, and so no longer counts for the target.
    ASSERT_FLOAT_EQ(pitch, 100);
    const int target = reel->passwordIndex;
    // Target 2 is aligned at 0, target 0 at 200 and target 4 at 400. The added 6 keeps the
    // difference from going below zero for targets 3 to 5.
    const float aligned = pitch * ((2 - target + 6) % 6);
    for (const Case& c : List<Case>{{aligned + 40, true, 40}, {aligned - 20, true, -20}, {aligned + 60, false, 0}}) {
        reel->content->SetAnchoredY(-(c.travelled + reel->hight));
        EXPECT_EQ(safe->IsInArea(*reel), c.correct) << c.travelled;
        // IsInArea leaves centerDistance behind, so it is read after that call. Its sign tells the
        // side: 40 past the alignment gives 40, and 20 short of it gives -20.
        if (c.correct) EXPECT_NEAR(safe->centerDistance, c.centring, 0.01f) << c.travelled;
    }
}

}  // namespace
}  // namespace game
