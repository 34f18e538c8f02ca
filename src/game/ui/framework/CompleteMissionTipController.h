#pragma once

#include <functional>

#include "game/core/Singleton.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

/// The windows to show one after another after a mission or a purchase; each asks for the next as it closes.
class CompleteMissionTipController : public Singleton<CompleteMissionTipController> {
public:
    void AddTipWinName(WinName winName, Args args = {});
    /// An offer that waits until no result window is open, so that it never covers a battle's result. Each window is
    /// queued once, and dropped if `judgeFunc` is given and fails when its turn comes.
    void AddTipAfterResult(WinName winName, Args args = {}, std::function<bool()> judgeFunc = {});
    /// The window is dropped if `judgeFunc` is given and fails when its turn comes.
    void InsertTipWinName(int index, WinName winName, Args args = {}, std::function<bool()> judgeFunc = {});
    void RemoveTipWinName(WinName winName);
    /// The same with a window's typed arguments.
    template <WindowArgs T>
    void AddTipWinName(const T& args) {
        AddTipWinName(args.window, args.Pack());
    }
    template <WindowArgs T>
    void AddTipAfterResult(const T& args) {
        AddTipAfterResult(args.window, args.Pack());
    }
    template <WindowArgs T>
    void InsertTipWinName(int index, const T& args, std::function<bool()> judgeFunc = {}) {
        InsertTipWinName(index, args.window, args.Pack(), std::move(judgeFunc));
    }

    void ShowTip();
    /// `ShowTip`, unless locked.
    void ShowNext();
    void LockTip() { locked = true; }
    void UnLockTip() { locked = false; }

private:
    struct WinNameTipParams {
        WinName winName = WinName::None;
        Args args;
        std::function<bool()> judgeFunc;
        bool afterResult = false;
    };

    List<WinNameTipParams> list;
    bool locked = false;
};

}  // namespace game
