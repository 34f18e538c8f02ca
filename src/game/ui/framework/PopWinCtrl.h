#pragma once

#include "game/core/Singleton.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

/// Queues pop-ups for a host window and shows them one at a time while the host is current and no other pop-up is up.
class PopWinCtrl : public Singleton<PopWinCtrl> {
public:
    /// The pop-up now shown, whether it came through the queue or not.
    WinName currentPopwin = WinName::None;

    /// These two do nothing when `pushUI` is already waiting for that host.
    void PushPopWin(WinName showUI, WinName pushUI, Args args = {});
    void PushFirstPopWin(WinName showUI, WinName pushUI, Args args = {});
    void PushPopWinRepeat(WinName showUI, WinName pushUI, Args args = {});
    void PopWinImmediately(WinName winName, Args args = {});
    /// The same with a window's typed arguments.
    template <WindowArgs T>
    void PushPopWin(WinName showUI, const T& args) {
        PushPopWin(showUI, args.window, args.Pack());
    }
    template <WindowArgs T>
    void PushFirstPopWin(WinName showUI, const T& args) {
        PushFirstPopWin(showUI, args.window, args.Pack());
    }
    template <WindowArgs T>
    void PushPopWinRepeat(WinName showUI, const T& args) {
        PushPopWinRepeat(showUI, args.window, args.Pack());
    }
    template <WindowArgs T>
    void PopWinImmediately(const T& args) {
        PopWinImmediately(args.window, args.Pack());
    }

    /// Shows the current window's next pop-up, unless one other than `closed` is up.
    void CheckPopUI(WinName closed = WinName::None);
    void DeQueuePopUI(WinName showUI);
    bool IsWinClear(WinName showUI) const;

private:
    struct Entry {
        WinName winName = WinName::None;
        Args args;
    };

    void Construct() override;
    bool IsQueued(WinName showUI, WinName pushUI);

    OrderedMap<WinName, List<Entry>> popDic;
};

}  // namespace game
