#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/events/EventCenter.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class Buff;
class Clock;
class CrosshairBase;
class HudFeedback;
class HudUIBattleEffect;
class UIScrollBase;

/// The window over a battle: the controls, the crosshair, the arrows left and what the node asks. It is closed and
/// opened again many times in one battle, and destroyed with it.
class UIHud : public UIViewBase {
public:
    /// From the end of `Refresh` until it has closed, even while the pause window hides it.
    static inline bool isOpen = false;
    /// The battle has been through the pause window since it started.
    static inline bool isPause = false;
    /// The next opening is the first of a run or follows a restart.
    static inline bool isResetGame = true;
    /// The timing ring of a precise shot is shrinking.
    static inline bool isQTEActive = false;

    /// Clears the marks and the flash of an attempt; it needs no open HUD.
    static void ReturnAllIcon();
    /// The battle is over.
    void OnExit();
    /// The player has fallen on the beach: everything goes quiet until a revival.
    void SetRZSoundStop();

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnOpenStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPause();
    // TODO(hud): the skill buttons.

private:
    void Update() override;
    void OnFocus(bool hasFocus) override;
    template <class... Arguments>
    void Listen(Event<Arguments...> event, const std::type_identity_t<Callback<Arguments...>>& listener) {
        event.Register(listener);
        unregister += [event, listener] { event.Unregister(listener); };
    }
    void ListenWhileOpen();
    void OnRestGame();
    /// Empty until the HUD has been made.
    static Ref<UIHud> Made();
    Routine ShowWeaponOnceLoaded();

    // Aiming, firing and reloading, in UIHudControls.cpp
    void BindControls();
    void OnFirePointDown();
    void OnFirePointing(float heldSeconds);
    void OnFirePointUp();
    void OnCancelHover(bool isOver);
    void ScanForCancel();
    void OnReload();
    void SwitchReloadAndCancelFire(bool showReload);
    void OnPlayerIsDeadChanged(bool dead);
    void OnAddBuff(const Ref<Buff>& buff);
    void OnRemoveBuff(const Ref<Buff>& buff);
    void RefreshArrowCount(bool isRefill);
    void RefreshArrowNum();
    void SetBtnUseState(bool canUse) { fire->SetInteractable(canUse); }

    // The eagle eye and the objectives, in UIHud.cpp
    void OnClickEagleEyeButton();
    void RefreshEagle();
    void ShowTitle();
    void RefreshProgress();
    /// The lines are kept up to date, though the HUD never shows them.
    void RefreshStarTaskInfo();

    Weak<UIScrollBase> scroll;
    Weak<UIBtnBase> pause, fire, reload, CancelFire, eagleEyeButton;
    Weak<Image> FireImage, EagleEyeProgressImage;
    Ref<Sprite> defultsprite, cancelfiresprite;
    Weak<Entity> AimContent, TimerContent, CountContent, StarsLineContent;
    Weak<CrosshairBase> HiddenAim, CompositeBowAim, HandCrossbowAim;
    Weak<HudUIBattleEffect> FreezeMask;
    Weak<HudFeedback> Feedback;
    Weak<Label> CurArrowNum, MaxArrowNum, eagleEyeNum, eagleTimerText, taskTarget, TimerText, CountText;

    Chain<> unregister;
    bool isReload = false;
    /// An arrow is on the string, so the player may reload.
    bool isShotEnd = true;
    /// The fire button has begun a draw of the bow.
    bool comDraw = false;
    /// The reload button shows, not the cancel area.
    bool reloadShow = true;
    Tween sequence;
};

}  // namespace game
