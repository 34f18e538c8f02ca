#pragma once

#include "engine/base/TextKey.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

enum class AudioName : int;
class AudioController;
class GameTaskItem;

namespace GameTask {
class NTimeVictory;
}

/// One puzzle of the mission mini-game window. The window opens it with its objective, hears how it ends through
/// `closePopAction` and resets it once it has closed. A puzzle never fails by itself: the node's time limit does.
class MiniGamePanel : public UIViewPartBase {
public:
    /// The clock that shows the node's remaining time; one puzzle shows at a time.
    static constexpr const char* kTimerKey = "MissionMiniGameTimer";

    /// True for a solved puzzle.
    Chain<bool> closePopAction;
    /// What the window is called while it shows this puzzle.
    TextKey titleKey;

    void Describe(Fields& fields) override { FIELDS(titleKey); }

    virtual void Init(const Ref<GameTaskItem>& objective) = 0;
    /// After the window has closed, ready for the next opening.
    virtual void ResetPop() = 0;
    /// Played on the guide channel while the puzzle runs.
    virtual AudioName LoopSound() const = 0;

    /// The first time limit among the current node's failure objectives; empty when it has none.
    static Ref<GameTask::NTimeVictory> NodeTimeLimit();
    /// Uses up `seconds` of the node's time limit while more than that is left, and says whether it did.
    static bool TakeTime(float seconds);
    static void StopRemainingTime();

protected:
    /// What the stepped puzzles share: a step fills a fifth of the bar, which takes half a second to show it; a wrong
    /// pick costs two seconds of the node's time limit and shows for half a second.
    static constexpr float kStepShare = 0.2f;
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kPenaltySeconds = 2;
    static constexpr float kWrongHold = 0.5f;

    /// Where the puzzles play their sounds.
    static AudioController& Audio();
    /// The share of a bar after `steps` steps (a negative one takes its share away), counted in hundredths so that
    /// five make exactly a whole, and kept within 0 to 1.
    static float StepFill(float fill, int steps);
    /// Where the end of a bar `width` wide stands at `fill`.
    static float FillEnd(float fill, float width) { return Clamp(fill * width, 0.f, width); }
    /// A wrong pick takes its seconds from the node's time limit while more is left, and `clock` then shows the loss.
    static void Penalise(const Weak<TweenComponent>& clock);

    /// Shows the node's remaining time in `text` now and every tenth of a second; `bounded` keeps it within 0 to 100.
    /// Without a time limit the text keeps what it showed.
    void RefreshDailyMissionTimer(const Weak<Label>& text, bool bounded);

    /// The time limit that `RefreshDailyMissionTimer` found.
    Ref<GameTask::NTimeVictory> missFailTask;
};

}  // namespace game
