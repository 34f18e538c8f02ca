#pragma once

#include "engine/ui/controls/PointerEvent.h"
#include "game/guide/GuideNode.h"
#include "game/guide/GuideUIController.h"

namespace engine {
class EventTrigger;
}

namespace game {

// The general steps: the mask, a dialog, a pause, and hiding parts of windows.

class GuideNodeOpenMask : public GuideNode {
public:
    void StartNode() override;
};

class GuideNodeCloseMask : public GuideNode {
public:
    void StartNode() override;
};

/// A title and a text that the player taps away; it may also put a shop offer before them.
class GuideNodeDialog : public GuideNode {
public:
    DialogNodeConfig config;
    bool isRuning = false;

    void ReadEntry(const Json& entry) override;
    void StartNode() override;
    void NodeSuccees() override;
    void OpenDialog();
    void ClickDialog(const Ref<PointerEvent>& data);

private:
    Callback<const Ref<PointerEvent>&> Click() { return {this, &GuideNodeDialog::ClickDialog}; }
    void ListenOn(const Ref<Entity>& target);
    void StopListening(const Ref<Entity>& target);
    void StartOfferCountdown() const;
    Weak<EventTrigger> trigger;
};

/// A pause of real time, which also passes while the game is paused.
class GuideNodeWaiting : public GuideNode {
public:
    WaitingNodeConfig config;

    void ReadEntry(const Json& entry) override;
    void StartNode() override;

private:
    RoutineHandle wait;
};

/// While its tutorial lasts, hides parts of windows each time those windows open. It never ends by itself.
class GuideNodeHideUIElement : public GuideNode {
public:
    /// The overlay's layers, where the parts to hide are looked for.
    static constexpr std::string_view windowPath = GuideUIController::kWindows;
    static constexpr std::string_view topWindowPath = GuideUIController::kTopWindows;

    List<HideUIElementNodeConfig> config;
    bool PlayAnmi = false;
    bool isRuning = false;

    void ReadEntry(const Json& entry) override;
    void InitNode() override;
    void StartNode() override { isRuning = true; }
    void GameGuideSuccess() override;

private:
    void OpenUIEvent(WinName winname, std::string state);
    void CloseUIEvent(WinName winname);
    Ref<Entity> Find(const HideUIElementNodeConfig& element) const;
};

}  // namespace game
