/*
 * Opens, closes and stacks the windows. OpenWin sorts the stack at once but switches at the end of
 * the frame, and requests made during such a switch wait in a queue; PopupWin switches straight
 * away and closes nothing. Both go through Switch, which runs the close step and then the open
 * step, with the touch mask up while a window animates. m_winPool holds the opened windows with
 * the newest last, currentUI is the one in front, and m_freezeList holds the keys that keep the
 * mask up. A close takes the window off the stack and refocuses the one below if it is still
 * visible.
 */
#include "game/ui/framework/UIController.h"

#include "engine/ui/Image.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/resources/SceneController.h"
#include "game/ui/battle/HudUIBonus.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/ShowcaseSwitch.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UILoading.h"

namespace game {

REGISTER_CLASS(UIConfigData);

namespace {

constexpr WinName kPreloaded[] = {WinName::SubpageUI, WinName::LevelSelectUI};

bool ShowsWeapon(WinName name) {
    return name == WinName::BuySuccessWindowUI || name == WinName::WinRecommandWeaponWindowUI ||
           name == WinName::DailyWeaponShowWindowUI;
}

/// Calls one of the hooks around a switch, if the window has a view.
void Notify(const Ref<UIModel>& model, void (UIViewBase::*hook)(WinName), WinName other) {
    if (model && model->isActive()) Guard("a window switch", [&] { (*model->viewBase().*hook)(other); });
}

// The handle belongs to the close: its completion callback tells the caller that the animation is
// over, even when the window was opened again and stays.
Routine AnimateClose(Ref<UIModel> model, Ref<UIPlayCallBack> handle) {
    model->PreClose();
    handle->onStartCallBack(model);
    co_await model->PlayCloseAnimation();
    // A window that was opened again meanwhile must stay on the screen.
    if (!model->isVisiable()) model->AfterCloseAnim();
    handle->onCompleteOpenCallBack(model);
}

}  // namespace

void UIController::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    for (const WinName name : EnumValues<WinName>()) {
        if (name != WinName::None) m_windows[name] = New<UIModel>(name);
    }
    for (const auto& record : Assets::Load<UIConfigData>("UI/UIConfigData")->configData) {
        uiModelConfigDataDic[record.winName] = record;
    }
    // The process is set complete only at the end of this routine, after the preloaded windows are
    // there and OnUIMgrInitComplete has run.
    StartRoutine(PreloadWindows(process));
}

Routine UIController::PreloadWindows(Ref<AsyncLoadProcess> process) {
    for (const WinName name : kPreloaded) co_await Get(name)->Preload();
    OnUIMgrInitComplete();
    process->SetComplete();
}

Ref<UICommpont> UIController::commpont() { return UICommpont::Instance(); }

Ref<UIModel> UIController::Get(WinName name) const {
    const auto found = m_windows.find(name);
    return found == m_windows.end() ? nullptr : found->second;
}

const UIConfigData::UIModelConfigData& UIController::ConfigOf(WinName name) const {
    const auto found = uiModelConfigDataDic.find(name);
    // A window without a record is an error here, whereas Get answers null for a window without a
    // model.
    if (found == uiModelConfigDataDic.end()) throw Error("没有配置当前的WinConfig  " + ToString(name));
    return found->second;
}

bool UIController::IsOpen(WinName name) const {
    const Ref<UIModel> model = Get(name);
    // A window that is still animating holds a freeze under its own key, so it does not count as
    // open until the animation has ended.
    return model && model->isVisiable() && !m_freezeList.Contains(FreezeKey(model));
}

// Opening

bool UIController::CanOpen(WinName name) const {
    const Ref<UIModel> model = Get(name);
    if (!model) return false;
    if (model->HasTemplate()) return true;
    Log::Error("name为:{}  的预制体缺失", ToString(name));
    return false;
}

// The handle is returned before the switch begins, so the caller still has time to set its
// callbacks. It is returned even when the window cannot open; its callbacks are then not called.
Ref<UIPlayCallBack> UIController::OpenWin(WinName name, OpenFlag flag, Args args) {
    const Ref<UIPlayCallBack> handle = New<UIPlayCallBack>();
    if (CanOpen(name)) RequestOpen({name, flag, handle, std::move(args)});
    return handle;
}

void UIController::RequestOpen(OpenWinParams request) {
    // A queued request leaves the stack untouched until it is replayed.
    if (isOnOpenWin) return openWinParamsQueue.Add(std::move(request));
    // Of two requests in one frame only the later opens its window, though both have sorted the
    // stack by then. If neither was on it before, OpenWin(A) and then OpenWin(B) leave A below B,
    // and Back from B leads to A.
    pendingOpen.Stop();
    OpenSortStack(Get(request.winName), request.flag);
    pendingOpen = StartRoutine(OpenAtEndOfFrame(std::move(request)));
}

Routine UIController::OpenAtEndOfFrame(OpenWinParams request) {
    co_await EndOfFrame();
    // No longer pending, or replaying the queue would stop this very routine.
    pendingOpen = {};
    const WinName current = CurrentWinName();
    // A request for the window already in front makes no switch and calls nothing on its handle,
    // but the queue below is still replayed.
    if (current != request.winName) {
        GameDebug::Log("打开界面{}", ToString(request.winName));
        isOnOpenWin = true;
        currentUI = Get(request.winName);
        // A pop-up in front is not closed by the switch. None has no model, so the close step then
        // has nothing to animate.
        const WinName closing = ConfigOf(current).IsPopup() ? WinName::None : current;
        try {
            co_await Switch(request.winName, closing, request.uiPlayCallBack, request.args);
        } catch (...) {
            Errors::ReportCaught("a window switch");
        }
        // Reached after an error too; otherwise all later requests would pile up in the queue.
        isOnOpenWin = false;
    }
    // The replay runs within one frame, so each request stops the wait of the one before it: of A,
    // B and C, only C opens its window.
    for (const OpenWinParams& queued : std::exchange(openWinParamsQueue, {})) RequestOpen(queued);
}

// Does not look at isOnOpenWin, so a pop-up can come up in the middle of a switch between full
// windows.
Ref<UIPlayCallBack> UIController::PopupWin(WinName name, Args args) {
    const Ref<UIPlayCallBack> handle = New<UIPlayCallBack>();
    if (!CanOpen(name)) return handle;
    const Ref<UIModel> model = Get(name);
    OpenSortStack(model, OpenFlag::Popup);
    // The pop-up is already in front: its stack entry has been renewed, but the new arguments are
    // not passed on.
    if (model == currentUI) return handle;

    currentUI = model;
    StartRoutine(Switch(name, WinName::None, handle, std::move(args)));
    // Any pop-up that is not one of the weapon windows turns the weapon display off.
    commpont()->weapon3DShow->entity->SetActive(ShowsWeapon(name));
    return handle;
}

Routine UIController::Switch(WinName openWin, WinName closeWin, Ref<UIPlayCallBack> handle, Args args) {
    const Ref<UIModel> opening = Get(openWin);
    const Ref<UIModel> closing = Get(closeWin);
    onSwitchUI(closeWin, openWin);
    // Built before either window moves, because the constructor compares the needs of the opening
    // window with what is visible now.
    const ShowcaseSwitch showcase(openWin, closeWin);

    Notify(closing, &UIViewBase::WillSwitchTo, openWin);
    showcase.BeforeClose();
    // The close step gets a handle of its own. With the caller's handle, the callbacks meant for
    // the opening window would run for the closing one as well.
    co_await CloseStep(closeWin, New<UIPlayCallBack>());
    showcase.AfterClose();
    Notify(closing, &UIViewBase::AfterSwitchTo, openWin);

    Notify(opening, &UIViewBase::WillSwitchToFrom, closeWin);
    showcase.BeforeOpen();
    co_await WhileFrozen(opening, OpenStep(opening, handle, std::move(args)));
    Notify(opening, &UIViewBase::AfterSwitchToFrom, closeWin);
}

Routine UIController::OpenStep(Ref<UIModel> model, Ref<UIPlayCallBack> handle, Args args) {
    // Set ahead of the animation, so that a CheckPopUI during it lets no queued pop-up out.
    if (ConfigOf(model->winName).IsPopup()) PopWinCtrl::Instance().currentPopwin = model->winName;
    onOpenUIStart(model->winName);
    // Read before PreOpen gets to work on the model. A window already on the screen receives the
    // new arguments and both callbacks, but Open is not run again.
    const bool wasHidden = !model->isVisiable();
    co_await model->PreOpen(std::move(args));
    handle->onStartCallBack(model);
    if (wasHidden) co_await model->Open();
    handle->onCompleteOpenCallBack(model);
}

// Holds the mask under the window's key while the steps run. An error is caught here, so the key
// is released and the switch goes on with its next step.
Routine UIController::WhileFrozen(Ref<UIModel> model, Routine steps) {
    FreezeUI(model);
    try {
        co_await steps;
    } catch (...) {
        Errors::ReportCaught(ToString(model->winName));
    }
    UnFreezeUI(model);
}

// With A, B, C, B on the stack, closing C leaves A, B, B. Back then skips the lower B and opens A,
// and CheckRepeat cuts the stack down to A so that going back does not make it grow. With no other
// window below, nothing happens.
void UIController::Back() {
    // A window can be on the stack twice running, once a window that lay between its two entries has closed; going
    // back from one to the other would go nowhere, and the back key would be stuck there.
    for (int entry = WinCount() - 2; entry >= 0; --entry) {
        if (m_winPool[entry] == m_winPool.Last()) continue;
        OpenWin(m_winPool[entry]->winName, OpenFlag::CheckRepeat);
        return;
    }
}

void UIController::SortUI(const Ref<UIModel>& model) {
    if (!model) return;
    if (model->isActive()) model->viewBase()->entity->MoveToLast();
    // The mask follows the window to the end of the order, so that it stays on top and keeps
    // catching touches.
    commpont()->Mask->entity->MoveToLast();
}

// Closing

Routine UIController::CloseStep(WinName name, Ref<UIPlayCallBack> handle) {
    Events::Envnt_UI_CloseStart.Dispatch(name);
    if (const Ref<UIModel> model = Get(name)) co_await WhileFrozen(model, AnimateClose(model, handle));
    onCloseUIComplete(name);
    // Sent last because PopWinCtrl listens to it: it forgets the closed pop-up and may open the
    // next one on the spot.
    Events::Event_CompleteCloseAnim.Dispatch(name);
}

Ref<UIPlayCallBack> UIController::CloseWin(WinName name) {
    const Ref<UIPlayCallBack> handle = New<UIPlayCallBack>();
    // The stack changes before the animation starts, so currentUI already names the window below
    // while this one is still closing.
    CloseSortStack(Get(name));
    StartRoutine(CloseStep(name, handle));
    PlayCloseSound(name);
    CheckSpecialWindow();
    return handle;
}

// Does the whole close within one call. Envnt_UI_CloseStart is not sent here, and
// onCloseUIComplete comes after Event_CompleteCloseAnim, the reverse of CloseStep.
void UIController::CloseWinImmediately(WinName name) {
    const Ref<UIModel> model = Get(name);
    CloseSortStack(model);
    FreezeUI(name);
    Guard(ToString(name), [&] {
        if (model) {
            model->PreClose();
            model->AfterCloseAnim();
        }
        Events::Event_CompleteCloseAnim.Dispatch(name);
        PlayCloseSound(name);
    });
    UnFreezeUI(name);
    onCloseUIComplete(name);
    CheckSpecialWindow();
}

Ref<UIPlayCallBack> UIController::CloseCurrentWin() { return currentUI ? CloseWin(currentUI->winName) : nullptr; }

void UIController::CloseAllShownWin(bool withAnimation) {
    // Each pass moves currentUI on at once, even if the animation is still running. The loop ends
    // at null, which can leave hidden windows on the stack.
    while (currentUI) {
        if (withAnimation) {
            CloseWin(currentUI->winName);
        } else {
            CloseWinImmediately(currentUI->winName);
        }
    }
}

void UIController::PlayCloseSound(WinName name) const {
    if (!ConfigOf(name).muteAudio) AudioController::Instance().PlayOneShot(AudioName::UI_PanelClose);
}

// When a close has brought the level selection back to the front, its current chapter is announced
// again.
void UIController::CheckSpecialWindow() const {
    if (CurrentWinName() != WinName::LevelSelectUI) return;
    Events::Event_SelectChapter.Dispatch(ChapterController::Instance().currentChapter->chapterID);
}

// The stack

int UIController::TopmostEntryOf(const Ref<UIModel>& model) const {
    // Counts down from the top and ends at -1 when the window is not on the stack.
    int index = WinCount() - 1;
    while (index >= 0 && m_winPool[index] != model) --index;
    return index;
}

// With A, B, A, C on the stack and A asked for, Ignore gives A, B, A, C, A; CheckRepeat cuts back
// to A, B, A; MoveIndex gives A, B, C, A; and Popup drops both old entries for B, C, A. A window
// not yet on the stack is simply added.
void UIController::OpenSortStack(const Ref<UIModel>& model, OpenFlag flag) {
    const int entry = TopmostEntryOf(model);
    if (entry >= 0) {
        switch (flag) {
            case OpenFlag::Ignore:
                if (entry == WinCount() - 1) return;
                break;
            case OpenFlag::CheckRepeat: return RemoveToWinName(model->winName, true);
            case OpenFlag::MoveIndex: m_winPool.RemoveAt(entry); break;
            case OpenFlag::Popup: RemvoeAllWin(model->winName); break;
        }
    }
    m_winPool.Add(model);
}

void UIController::CloseSortStack(const Ref<UIModel>& model) {
    if (!model) return;
    // Only the topmost entry goes; an older one of the same window stays for Back.
    if (const int entry = TopmostEntryOf(model); entry >= 0) m_winPool.RemoveAt(entry);
    if (currentUI == model) currentUI = nullptr;
    // A window below that an earlier switch has closed is not brought back here, so currentUI can
    // be null while the stack still has entries.
    if (m_winPool.IsEmpty() || !m_winPool.Last()->isVisiable()) return;
    currentUI = m_winPool.Last();
    currentUI->viewBase()->OnRefocus();
}

void UIController::RemvoeAllWin(WinName name) {
    m_winPool.RemoveIf([name](const Ref<UIModel>& model) { return model->winName == name; });
}

void UIController::RemoveToWinName(WinName name, bool fromTop) {
    // The entry found is itself kept. From A, B, A, C, a cut to A leaves A, B, A when searched
    // from the top and just A otherwise.
    const int entry = fromTop ? TopmostEntryOf(Get(name)) : m_winPool.IndexOf(Get(name));
    if (entry >= 0) m_winPool.resize(entry + 1);
}

WinName UIController::GetCurrentBGWin() const {
    if (currentUI && !ConfigOf(currentUI->winName).IsPopup()) return currentUI->winName;
    // With a pop-up in front, the full window behind it is the highest visible one on the stack.
    for (int index = WinCount() - 1; index >= 0; --index) {
        const Ref<UIModel>& model = m_winPool[index];
        if (model->isVisiable() && !ConfigOf(model->winName).IsPopup()) return model->winName;
    }
    return WinName::None;
}

// Freezing

void UIController::FreezeUI(const FreezeKey& key) {
    // Keys are held once, not counted: two freezes under one key end with a single release. With
    // different keys the mask stays until the last is released.
    if (m_freezeList.Contains(key)) return;
    m_freezeList.Add(key);
    commpont()->Mask->entity->SetActive(true);
}

Tween UIController::FreezeUI(const FreezeKey& key, Color startColor, Color endColor, float seconds) {
    // A key already held gives an empty tween and leaves the mask's colour alone.
    if (m_freezeList.Contains(key)) return {};
    FreezeUI(key);
    const Ref<Image> mask = commpont()->Mask;
    mask->color = startColor;
    return mask->TweenColor(endColor, seconds);
}

void UIController::UnFreezeUI(const FreezeKey& key) {
    m_freezeList.Remove(key);
    // The root has gone when a key is released during shutdown.
    if (isFreezed() || !commpont()) return;
    const Ref<Image> mask = commpont()->Mask;
    // A fade that ran on would tint the screen at every later freeze.
    Tween::KillAll(mask);
    mask->color = {0, 0, 0, 0};
    mask->entity->SetActive(false);
}

// The loading screen and the station

void UIController::OpenLoading() { commpont()->UiLoading->Open(); }

void UIController::OpenLoadingWithoutAnim() { commpont()->UiLoading->OpenWithoutAnim(); }

void UIController::OpenLoading(float stayTime, Completion<> callback) {
    OpenLoading();
    CloseLoading(stayTime, std::move(callback));
}

void UIController::CloseLoading(float minTime, Completion<> callback) {
    commpont()->UiLoading->Close(minTime, std::move(callback));
}

void UIController::SwichUIGameStation(GameStation station) {
    uiGameStation = station;
    // Loading is only recorded. Scene, showcase and bonus display stay as they were until the next
    // station is set.
    if (station == GameStation::Loading) return;

    const bool inMenu = station == GameStation::UI;
    SceneController& scenes = SceneController::Instance();
    const Ref<GameScene> scene = inMenu ? scenes.Get(SceneName::UIScene) : scenes.CurrentScene;
    if (scene && scene->myScene) scene->myScene->MakeActive();

    UI3DManager::Instance().ActiveUI3DView(inMenu);
    // Coming back to the menu does not turn the weapon display on again; PopupWin does that for
    // the windows that show a weapon.
    if (!inMenu) {
        UI3DManager::Instance().ResetCurrentAnim();
        commpont()->weapon3DShow->entity->SetActive(false);
    }
    commpont()->UIBonus->entity->SetActive(!inMenu);
}

}  // namespace game
