#pragma once

#include <map>
#include <variant>

#include "game/battle/GameStation.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/ui/framework/UIConfigData.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class UICommpont;

/// The window manager: opens and closes windows, remembers the way back, and holds the input while windows move.
class UIController : public Singleton<UIController> {
public:
    /// Who holds the input: a text, a window's name or an object.
    using FreezeKey = std::variant<std::string, WinName, Ref<Object>>;

    /// The window that closes (or `None`) and the one that opens.
    Chain<WinName, WinName> onSwitchUI;
    Chain<WinName> onOpenUIStart;
    Chain<WinName> onCloseUIComplete;
    Chain<> OnUIMgrInitComplete;

    /// The window last switched to, or the visible top of the stack after a close; may be empty.
    Ref<UIModel> currentUI;
    /// Blocks the back key.
    bool physicalReturn = false;
    /// The loading screen is coming, up, or waiting to go.
    bool isLoading = false;
    GameStation uiGameStation = GameStation::UI;

    void Init(const Ref<AsyncLoadProcess>& process);

    /// The UI root.
    static Ref<UICommpont> commpont();
    /// Empty for `None`.
    Ref<UIModel> Get(WinName name) const;
    /// A window's view; empty until it has been opened.
    template <class View>
    Ref<View> ViewOf(WinName name) const {
        return Get(name)->GetEntityBase<View>();
    }
    const UIConfigData::UIModelConfigData& ConfigOf(WinName name) const;
    /// Shown, and done with its opening.
    bool IsOpen(WinName name) const;

    // Opening and closing

    /// Changes the stack now and switches at the end of the frame, closing the current full window. Of several calls in
    /// one frame or during one switch, only the last opens its window. Boxed arguments are for windows that content
    /// names; a caller that knows the window passes its typed arguments (`WindowArgs.h`).
    Ref<UIPlayCallBack> OpenWin(WinName name, OpenFlag flag = OpenFlag::Ignore, Args args = {});
    /// Shows a window over the current one, at once.
    Ref<UIPlayCallBack> PopupWin(WinName name, Args args = {});
    /// The same with a window's typed arguments.
    template <WindowArgs T>
    Ref<UIPlayCallBack> OpenWin(const T& args, OpenFlag flag = OpenFlag::Ignore) {
        return OpenWin(args.window, flag, args.Pack());
    }
    template <WindowArgs T>
    Ref<UIPlayCallBack> PopupWin(const T& args) {
        return PopupWin(args.window, args.Pack());
    }
    Ref<UIPlayCallBack> CloseWin(WinName name);
    void CloseWinImmediately(WinName name);
    /// Empty when there is no current window.
    Ref<UIPlayCallBack> CloseCurrentWin();
    void CloseAllShownWin(bool withAnimation);
    /// Opens the window below the top of the stack.
    void Back();
    void UnLoadUI(WinName name) { Get(name)->Destroy(); }
    /// Draws the window last in its layer, under the input mask.
    void SortUI(const Ref<UIModel>& model);
    void SortUI() { SortUI(currentUI); }

    // The stack; changing it shows and hides nothing.

    /// The last entry is the top.
    const List<Ref<UIModel>>& winList() const { return m_winPool; }
    int WinCount() const { return m_winPool.Count(); }
    WinName GetLastWinName() const { return m_winPool.Last()->winName; }
    /// `None` when there is no current window.
    WinName CurrentWinName() const { return currentUI ? currentUI->winName : WinName::None; }
    /// The current window or, under a pop-up, the topmost visible full window.
    WinName GetCurrentBGWin() const;
    bool GetCurrentBGsNeedShow3DUI() const { return ConfigOf(GetCurrentBGWin()).needShow3DUI; }
    void OpenSortStack(const Ref<UIModel>& model, OpenFlag flag);
    /// Also hands the focus to the new top, if that is visible.
    void CloseSortStack(const Ref<UIModel>& model);
    void RemvoeAllWin(WinName name);
    /// Removes what lies above the window's last or first entry.
    void RemoveToWinName(WinName name, bool fromTop);

    // Input is masked while any key is held. Holding a key twice needs one release.

    void FreezeUI(const FreezeKey& key);
    /// Also fades the mask; the tween is empty when the key was already held.
    Tween FreezeUI(const FreezeKey& key, Color startColor, Color endColor, float seconds);
    void UnFreezeUI(const FreezeKey& key);
    bool isFreezed() const { return !m_freezeList.IsEmpty(); }
    /// What holds the windows frozen now.
    const List<FreezeKey>& FreezeKeys() const { return m_freezeList; }
    /// Whether the back key is ignored.
    bool IsFreezeUI() const { return isFreezed() || physicalReturn; }

    // The loading screen goes when every opening has been matched by a closing.

    void OpenLoading();
    void OpenLoadingWithoutAnim();
    void OpenLoading(float stayTime, Completion<> callback = {});
    /// Calls back as the fade-out begins, unless another opening holds the screen.
    void CloseLoading(float minTime, Completion<> callback = {});
    void SwichUIGameStation(GameStation station);

private:
    struct OpenWinParams {
        WinName winName;
        OpenFlag flag;
        Ref<UIPlayCallBack> uiPlayCallBack;
        Args args;
    };

    Routine PreloadWindows(Ref<AsyncLoadProcess> process);
    bool CanOpen(WinName name) const;
    void RequestOpen(OpenWinParams request);
    Routine OpenAtEndOfFrame(OpenWinParams request);
    Routine Switch(WinName openWin, WinName closeWin, Ref<UIPlayCallBack> handle, Args args);
    Routine OpenStep(Ref<UIModel> model, Ref<UIPlayCallBack> handle, Args args);
    Routine CloseStep(WinName name, Ref<UIPlayCallBack> handle);
    /// Runs a window's steps with the input held; an error in them is reported and does not leave it held.
    Routine WhileFrozen(Ref<UIModel> model, Routine steps);
    void PlayCloseSound(WinName name) const;
    void CheckSpecialWindow() const;
    int TopmostEntryOf(const Ref<UIModel>& model) const;

    std::map<WinName, Ref<UIModel>> m_windows;
    std::map<WinName, UIConfigData::UIModelConfigData> uiModelConfigDataDic;
    List<Ref<UIModel>> m_winPool;
    List<FreezeKey> m_freezeList;
    RoutineHandle pendingOpen;
    bool isOnOpenWin = false;
    List<OpenWinParams> openWinParamsQueue;
};

}  // namespace game
