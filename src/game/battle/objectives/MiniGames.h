#pragma once

#include "game/battle/objectives/GameTaskItem.h"

namespace game {
class Timer;
}

namespace game::GameTask {

/// A puzzle that wins its node. It is judged only once its node has made its characters, so that a node is never won
/// before its fight exists.
class MiniGameTask : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    void OnBattleRunning() override;
    bool IsSuccess() override { return isReady && IsMet(); }

protected:
    /// Asked once the node's characters exist.
    virtual bool IsMet() = 0;
    /// Stops hearing the puzzle, once it has been met.
    void Release() { Dispose(); }

private:
    bool isReady = false;
};

/// Met when the circle panel has reported enough points.
class RotatingPointerMiniGame : public MiniGameTask {
public:
    const int needCount;
    int setCount = 0;
    bool isCountOk = false;

    explicit RotatingPointerMiniGame(const Ref<TaskItem>& item);

private:
    void Construct() override;
    bool IsMet() override;
};

/// Met when the code that its panel reports is the one drawn.
class CodeMiniGame : public MiniGameTask {
public:
    std::string password;
    bool isOk = false;

protected:
    /// `entered` carries each code the player enters in the panel, which the log calls `panel`.
    CodeMiniGame(const Ref<TaskItem>& item, Event<std::string> entered, std::string_view panel);

private:
    void Construct() override;
    bool IsMet() override;

    const Event<std::string> entered_;
    const std::string_view panel_;
};

/// Met when the code entered in the safe-box panel is the one drawn.
class PasswordCrackMiniGame : public CodeMiniGame {
public:
    List<std::string> num1, num2, num3, num4, num5;

    explicit PasswordCrackMiniGame(const Ref<TaskItem>& item);
    /// A row makes none without the choices of each place.
    static bool Accepts(const Ref<TaskItem>& item);
    /// Reads the choices and draws a new code.
    void SetData();
    /// One choice of each list, in order, joined by "_".
    static std::string CombineRandomStrings(const List<List<std::string>>& arrays);
};

/// Met when the four digits picked in the hack panel are the ones drawn.
class MatrixPasswordMiniGame : public CodeMiniGame {
public:
    explicit MatrixPasswordMiniGame(const Ref<TaskItem>& item);
    void SetData() { password = GenerateRandomDigits(4); }
    /// `count` digits, joined by "_".
    static std::string GenerateRandomDigits(int count);
};

/// Met when the level's submarine comes back to level; failed when it stays tilted too long.
class SubmarineDrainageMiniGame : public MiniGameTask {
public:
    bool isTimeOutFail = false;
    const float time1;
    Ref<Timer> timer;
    bool isOk = false;

    explicit SubmarineDrainageMiniGame(const Ref<TaskItem>& item);
    bool IsFail() override { return isTimeOutFail; }
    void Dispose() override;

private:
    void Construct() override;
    bool IsMet() override;
    void OnOverLimit(bool isOver);
    void OnNormal(bool isNormal);
    void StopTimer();
};

/// Met when exactly the switches of the answer are closed.
class ConnectCircuitMiniGame : public MiniGameTask {
public:
    static constexpr int MAX_COUNT = 3;
    const std::string correctCombination;
    List<int> activeSwitches;
    List<int> correctList;

    explicit ConnectCircuitMiniGame(const Ref<TaskItem>& item);
    /// Every part of the answer must be a number.
    static bool Accepts(const Ref<TaskItem>& item);

private:
    void Construct() override;
    bool IsMet() override;
    void OnSwitchShot(int number);
};

}  // namespace game::GameTask
