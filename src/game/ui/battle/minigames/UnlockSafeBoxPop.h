#pragma once

#include "engine/ui/Forward.h"
#include "engine/ui/Image.h"
#include "game/ui/battle/minigames/MiniGamePanel.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

namespace GameTask {
class PasswordCrackMiniGame;
}

/// One character on a reel of the safe.
class SafeBoxStrItem : public WidgetComponent {
public:
    /// Its place among the reel's six strings.
    int index = 0;
    std::string password;
    bool isPassword = false;
    Color norlColor{1, 1, 1, 1};
    Color greenColor{0.45f, 0.9f, 0.5f, 1};
    Color redColor{1, 0.3f, 0.3f, 1};
    Weak<Label> text;

    void Describe(Fields& fields) override;
    void Init(const std::string& shown, bool target, int place);
    /// Red for a wrong stop; true gives its own colour back.
    void OnSelectItme(bool isSuccess);
};

/// A reel of six characters that scrolls down without end; one of them is the reel's part of the code.
class SafeBoxScrollItem : public WidgetComponent {
public:
    static constexpr int kCells = 6;
    static constexpr std::string_view AllChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%^&*()";

    /// The place of the target among the six strings.
    int passwordIndex = 2;
    /// The reel itself, and the strip that moves in it with the cells on it in display order from the top.
    Weak<Widget> objRect, content;
    List<Weak<SafeBoxStrItem>> safeBoxStrItemTexts;
    /// Between cells, and before the first and after the last.
    float spacing = 0, topMargin = 0, bottomMargin = 0;

    List<std::string> strs;
    std::string password;
    /// The reel's number from 1, which sets its speed.
    int index = 1;
    float itemHight = 0, itemWidth = 0;
    /// One whole turn of the reel.
    float hight = 0;
    /// Cells wrapped round so far.
    int firstIndex = 0;

    void Describe(Fields& fields) override;
    void InitItem(const std::string& target, int speedIndex);
    void DoPasue() { paused = true; }
    void DoPlay() { paused = false; }
    /// Moves the strip up by `distance` (down when negative) in a tenth of a second.
    void MoveToCenter(float distance);
    /// How far the strip has run down since it started.
    float Travelled() const;
    /// Units a second, downwards.
    float Speed() const;
    float Pitch() const { return itemHight + spacing; }
    Ref<SafeBoxStrItem> ItemAt(int place) const;

private:
    void Update() override;
    void Wrap();

    bool running = false, paused = false;
    Tween centring;
};

/// Five reels of characters scroll past a window; the player stops each, left to right, when its part of the code is
/// in the window. A wrong press costs two seconds of the node's time and holds the reels for half a second.
class UnlockSafeBoxPop : public MiniGamePanel {
public:
    static constexpr float topOffest = 30;
    static constexpr float bottomOffest = 50;

    List<Weak<SafeBoxScrollItem>> safeBoxScrollItems;
    List<Weak<Label>> correctTextObj;
    List<Weak<Entity>> correctShowObj;
    int currentScrollIndex = 0;
    List<std::string> passwordStrs;
    std::string CharStr;
    float centerDistance = 0;
    int nowSelectStrIndex = 0;
    float itemDistance = 0;
    float fillAmount = 0;
    Color correctColor{1, 0.64f, 0, 1};
    Color errorColor{1, 0.3f, 0.3f, 1};
    Color greeColor{0.45f, 0.9f, 0.5f, 0.35f};
    Color redcolor{1, 0.3f, 0.3f, 0.35f};

    Weak<Widget> pointerRect, regoinPosY, fillImage, fillBgRect;
    Weak<Image> selectArea, selectLine;
    Weak<Label> paceText, remainTimeText;
    Weak<UIBtnBase> comfirmBtn;
    Weak<Entity> correctObj, errorObj, errorBg, errorBtnObj, allCorrectOBj;
    /// The "-2 s" that a wrong press shows when it costs time.
    Weak<TweenComponent> reduceTimeTween;
    Ref<GameTask::PasswordCrackMiniGame> passwordCrackMiniGame;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Init(const Ref<GameTaskItem>& objective) override;
    void ResetPop() override { ReSetPop(); }
    void ReSetPop();
    AudioName LoopSound() const override;

    void InitSafeScrollItem();
    /// Whether the reel would stop on its target now; sets `centerDistance` and `nowSelectStrIndex`.
    bool IsInArea(const SafeBoxScrollItem& reel);
    void OnClickComfirm();

private:
    void OnCorrect(const Ref<SafeBoxScrollItem>& reel);
    void OnWrong(const Ref<SafeBoxScrollItem>& reel);
    void OnClickFail(bool isFail);
    void UnlockNext();
    void FillAnimation(int stepCount);
    void ShowPace();
    void OnMissisonSuccess();

    Weak<SafeBoxStrItem> wrongItem;
    Tween fillTween, selectTween;
    RoutineHandle errorHold, selectWait, successDelay;
    Vec2 selectHome;
    /// The selection area's own colour, which it shows between stops.
    Color areaColor;
};

}  // namespace game
