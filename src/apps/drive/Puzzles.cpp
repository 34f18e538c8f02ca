// The hands and eyes for a mission's window puzzles: a turning pointer stopped inside its arc, a safe's reels stopped
// on the code that they show, and a grid whose cursor slows over each digit of the code.

#include "apps/drive/Puzzles.h"

#include <cmath>

#include "apps/drive/Driver.h"
#include "apps/drive/Script.h"
#include "apps/drive/Sight.h"
#include "game/ui/battle/minigames/CircleMiniGame.h"
#include "game/ui/battle/minigames/HackPasswordMiniGame.h"
#include "game/ui/battle/minigames/UnlockSafeBoxPop.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

/// A puzzle that outlasts this has not been understood.
constexpr float kPuzzleLimitSeconds = 90;
/// Degrees inside the arc's start, so that a tap's frame of delay still lands within it.
constexpr float kArcMarginBefore = 4;
constexpr float kArcMarginAfter = 8;
/// Pixels of a reel's travel past a symbol within which a tap still stops on it.
constexpr float kReelCatch = 25;
constexpr float kFrameSeconds = 1.0f / 30;

bool IsOpen() { return UIController::Instance().IsOpen(WinName::MissionMiniGamePop); }

template <class Panel>
Ref<Panel> Shown() {
    if (!IsOpen()) return nullptr;
    const Ref<Panel> panel =
        UIController::Instance().Get(WinName::MissionMiniGamePop)->viewBase()->entity->GetInChildren<Panel>();
    return panel && panel->entity->IsActive() ? panel : nullptr;
}

/// Taps the button once `ready` holds; false when the window closed first.
bool TapWhen(Driver& driver, const std::string& button, const std::function<bool()>& ready) {
    if (!driver.WaitUntil([&] { return !IsOpen() || ready(); }, kPuzzleLimitSeconds)) {
        throw Error("the puzzle never offered its moment for " + button);
    }
    if (!IsOpen()) return false;
    driver.HoldAt(driver.Aim("MissionMiniGamePop/" + button), 0);
    return true;
}

bool CircleReady(const Ref<CircleMiniGame>& circle) {
    const float angle = circle->PointerAngle();
    return circle->IsTurning() && circle->pointBtn->IsInteractable() &&
           angle >= circle->regoinAngle - kArcMarginBefore && angle < circle->regoinAngle + kArcMarginAfter;
}

bool ReelReady(const Ref<UnlockSafeBoxPop>& safe) {
    if (!safe->comfirmBtn->IsInteractable()) return false;
    const Ref<SafeBoxScrollItem> reel = safe->safeBoxScrollItems[safe->currentScrollIndex].Lock();
    const float pitch = reel->Pitch();
    // Where the reel will be when the tap lands, a frame from now.
    const float run = std::fmod(reel->Travelled() + reel->Speed() * kFrameSeconds, reel->hight);
    const int shown = ((2 - static_cast<int>(std::floor(run / pitch))) % 6 + 6) % 6;
    return run - pitch * std::floor(run / pitch) < kReelCatch && shown == reel->passwordIndex;
}

bool GridReady(const Ref<HackPasswordMiniGame>& hack) {
    const Ref<HackPasswordItem> cell = hack->CurrentItem();
    return cell && cell->isCorrectPassword && !cell->isSelect && hack->selectBtn->IsInteractable();
}

}  // namespace

void SolvePuzzle(Driver& driver) {
    for (float seconds = 0; IsOpen(); seconds += kFrameSeconds) {
        if (seconds > kPuzzleLimitSeconds) throw Error("the puzzle window stayed open");
        if (const Ref<CircleMiniGame> circle = Shown<CircleMiniGame>()) {
            TapWhen(driver, "Circle/Controls/pointBtn", [&] { return CircleReady(circle); });
        } else if (const Ref<UnlockSafeBoxPop> safe = Shown<UnlockSafeBoxPop>();
                   safe && safe->currentScrollIndex < safe->safeBoxScrollItems.Count()) {
            TapWhen(driver, "Safe/Controls/comfirmBtn",
                    [&] { return safe->currentScrollIndex >= safe->safeBoxScrollItems.Count() || ReelReady(safe); });
        } else if (const Ref<HackPasswordMiniGame> hack = Shown<HackPasswordMiniGame>()) {
            TapWhen(driver, "Hack/Controls/selectBtn", [&] { return GridReady(hack); });
        } else {
            driver.Step();
        }
    }
}

namespace {

void SolvePuzzleCommand(Driver& driver, Arguments&) {
    if (!driver.WaitUntil(IsOpen)) throw Error("no puzzle window opened");
    SolvePuzzle(driver);
}

}  // namespace

DRIVE_COMMAND("solve-puzzle", "", SolvePuzzleCommand);

}  // namespace drive
