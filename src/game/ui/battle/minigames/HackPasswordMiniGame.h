#pragma once

#include <array>

#include "engine/base/Random.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Image.h"
#include "game/ui/battle/minigames/MiniGamePanel.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

namespace GameTask {
class MatrixPasswordMiniGame;
}

/// A cell of the hack grid, which may hide a digit of the code.
class HackPasswordItem : public WidgetComponent {
public:
    std::string password = "0";
    bool isCorrectPassword = false;
    bool isSelect = false;
    Color errorColor{1, 0.3f, 0.3f, 1};
    Weak<Label> passwordText;
    Weak<Image> lightImage;
    Weak<Entity> lightObj, selectObj;

    void Describe(Fields& fields) override;
    /// Hides `digit` in the cell.
    void SetPassword(const std::string& digit);
    /// The cursor is over it, or has left it.
    void OnPass(bool isLight);
    /// A digit cell shows its digit and answers true.
    bool OnSelect();
    void RestItem();
    /// The light turns red for a wrong pick, and white again.
    void OnClick(bool isError);
};

/// Four digits hide in a 5 x 5 grid that a cursor sweeps row by row; it slows over a digit, and the player picks the
/// digit while the cursor is on it. A wrong pick costs two seconds of the node's time.
class HackPasswordMiniGame : public MiniGamePanel {
public:
    static constexpr int kSize = 5;
    static constexpr int passwordCount = 4;
    /// The slot that each pick fills, in order.
    static constexpr std::array<int, passwordCount> accessOrder{0, 3, 1, 2};

    Color unSelectColor{0.2f, 0.24f, 0.3f, 1};
    Color selectEdColor{1, 0.64f, 0, 1};
    /// The digits of a slot: faint while they roll, which says that the slot is still to be found, and plain once
    /// it is filled.
    Color rollingDigitColor{1, 1, 1, 0.3f};
    Color foundDigitColor{0.1f, 0.1f, 0.12f, 1};

    Weak<Widget> pointer, content;
    Weak<Entity> itemTemplate;
    Weak<UIBtnBase> selectBtn;
    Weak<Entity> pointCorrectObj, pointCorrectObj1, effectObj, fingerObj, gamdendPop;
    /// The hint finger's pulse, and the "-2 s" that a wrong pick shows when it costs time.
    Weak<TweenComponent> fadeTween, reduceTimeTween;
    Weak<Label> gamdEndText, remainText;
    List<Weak<Label>> passwordTexts;
    List<Weak<Image>> passwordImages;

    /// [row][column], row 0 at the top.
    std::array<std::array<Ref<HackPasswordItem>, kSize>, kSize> PasswordMatrix{};
    float matrixWidth = 0, moveXDistance = 0, moveYDistance = 0;
    int curRow = 0, curcol = 0;
    /// +1 while the cursor moves right.
    int step = 1;
    bool isNeedChangerow = false;
    Vec2 pointerRegoinVec;
    /// Digits picked so far.
    int order = 0;
    bool isInGuide = false;
    std::string CharStr;
    Ref<GameTask::MatrixPasswordMiniGame> matrixPasswordMiniGame;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Init(const Ref<GameTaskItem>& objective) override;
    void ResetPop() override;
    AudioName LoopSound() const override;

    void RandomPasswordPosition(const std::string& password);
    void OnClickSelectBtn();
    /// The cell under the cursor; empty outside the grid.
    Ref<HackPasswordItem> CurrentItem() const;
    /// Where the middle of a cell lies, from the grid's top-left corner.
    Vec2 CellCentre(int row, int column) const;
    /// The cursor is moving, neither held by a hint or a wrong pick nor at the end of its sweep.
    bool IsSweeping() const { return moving && !paused && phase == Phase::Sweep; }

private:
    /// Along the rows; past the last cell; back to the first.
    enum class Phase { Sweep, Slide, Return };
    struct Move {
        Vec2 from, to;
        float seconds = 0;
        float elapsed = 0;
    };

    void Update() override;
    void ReadMetrics();
    void CreateItems();
    void StartMove();
    void BeginMove(Vec2 to, float seconds);
    void OnMoveEnd();
    Vec2 GetNextMovePos() const;
    void TrackCell();
    void EnterNextCell();
    void IsCorrectPassword();
    void ShowFinger();
    void GuideEnd();
    void ClickCorrectItem(const Ref<HackPasswordItem>& item);
    void ClickErrorItem(const Ref<HackPasswordItem>& item);
    void EndSweep();
    void AfterSlide();
    void InitPasswordTween();
    void StopRolling(int slot);
    void GameEnd(bool success);
    void SetMarkers(bool shown);
    Vec2 PointerPosition() const;
    void SetPointerPosition(Vec2 position);

    Weak<GridLayout> grid;
    Vec2 cellSize, spacing;
    Move move;
    Phase phase = Phase::Sweep;
    bool moving = false, paused = false;
    float speed = 1;
    std::array<bool, passwordCount> rolling{};
    RoutineHandle errorHold, closing;
    /// The rolling digits are only for show, so they draw from a stream of their own.
    RandomStream shuffle{7};
};

}  // namespace game
