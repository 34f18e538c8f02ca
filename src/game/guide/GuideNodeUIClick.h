#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/controls/PointerEvent.h"
#include "game/guide/GuideNode.h"
#include "game/guide/GuideUIController.h"

namespace engine {
class EventTrigger;
}

namespace game {

class UIBtnBase;

/// Leads the player to one control of one window and waits for the tap. It follows its window from start-up on, so
/// that it can show its guidance as soon as both the window is open and the step runs.
class GuideNodeUIClick : public GuideNode {
public:
    /// The overlay's layers, where the control is looked for.
    static constexpr std::string_view uiRootPath = GuideUIController::kWindows;
    static constexpr std::string_view topWindowPath = GuideUIController::kTopWindows;
    static constexpr std::string_view topMenuPath = GuideUIController::kTopMenu;

    UIClickNodeConfig config;
    bool isRuning = false;
    bool uiIsOpen = false;
    Weak<Widget> uiControlTrans;
    Weak<Widget> uiNodeTrans;
    Weak<EventTrigger> trigger;

    void InitNode() override;
    void StartNode() override;
    void NodeSuccees() override;
    void GameGuideSuccess() override;
    void ReadEntry(const Json& entry) override;

    virtual void CheckCondition();
    virtual void ClickUIButton(const Ref<PointerEvent>& data);
    void OpenControllerUI();
    void MaskClickCallBack();

protected:
    /// Puts the step's click listener on the control, in an event trigger of its own.
    void AttachListener(const Ref<Widget>& target);
    /// The control's button keeps its normal look while it takes no clicks of its own.
    void GuideButton(const Ref<Widget>& target, bool interactable);
    void RestoreButton();
    /// Once the step waits to show: the control at its path under `layer` ("Windows/" and the like), guided and
    /// listened to. Null before that, or while the control is missing.
    Ref<Widget> TakeControl(std::string_view layer, bool interactable);
    bool IsWaitingToShow() const { return uiIsOpen && isRuning && !trigger; }

    Color btnDisableColor{1, 1, 1, 1};
    Weak<UIBtnBase> guidedButton;

private:
    void OpenUIEvent(WinName winname, std::string state);
    void CloseUIEvent(WinName winname);
    void WeakGuideEvent(WinName winName);
    void AddPressFeedback(const Ref<Widget>& target);
};

/// Shows one button of a window without letting it act: a tap on it or anywhere on the mask goes on.
class GuideNodeHighLight : public GuideNodeUIClick {
public:
    bool needPop = false;
    PopTrans pos = PopTrans::down;
    std::string poptext;
    Weak<EventTrigger> masktrigger;
    Weak<Widget> uimask;

    void ReadEntry(const Json& entry) override;
    void CheckCondition() override;
    void ClickUIButton(const Ref<PointerEvent>& data) override;
};

}  // namespace game
