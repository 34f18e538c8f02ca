/*
 * Works out how the showcase camera follows a window switch. The constructor settles whether the
 * camera is to be shown or hidden, from the configs of both windows and the visibility at that
 * moment. The three hooks then act in the order of the switch, and take zooms from a table keyed
 * by the opening window; a window absent from it moves nothing.
 */
#include "game/ui/framework/ShowcaseSwitch.h"

#include "engine/render/Camera.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

constexpr float kZoomedInFov = 20;

/// The camera's move on the way to a window.
struct CameraMove {
    List<WinName> windows;
    /// Once the old window has closed; without one the camera is hidden.
    std::optional<float> fieldOfView;
    bool zoomsInFirst = true;
};

const CameraMove* MoveTo(WinName window) {
    using enum WinName;
    static const CameraMove kMoves[] = {
        {{SubpageUI, PVPmainUI, BuyEquipmentsTypeUI}, 30},
        {{BuyingWeaponsUI}, 47, false},
        {{LevelUpUI, WeaponTypeUI}, 47},
        {{PlayerInfoUI}, 79},
        {{LevelSelectUI, GiftBagUI, FileUI, TalentUI, SealUI, MailUI, PVPSeasonAwardUI, PVPLevelRewardUI,
          CheckPassActivityWin, BeachLandingUI},
         std::nullopt},
    };
    for (const CameraMove& move : kMoves) {
        if (move.windows.Contains(window)) return &move;
    }
    return nullptr;
}

std::optional<bool> VisibleUI3D(WinName openWin, WinName closeWin) {
    const auto& opening = UIController::Instance().ConfigOf(openWin);
    if (opening.IsPopup()) return std::nullopt;
    const bool isVisible = UI3DManager::Instance().isI3DViewVisible();
    if (opening.needShow3DUI != isVisible) return opening.needShow3DUI;
    // From here on the need and the visibility agree, so a hidden showcase has nothing left to
    // change. Going from a PVP panel to a plain one with the showcase up gives true again.
    if (closeWin == WinName::None || !isVisible) return std::nullopt;

    const auto& closing = UIController::Instance().ConfigOf(closeWin);
    const bool changesMode = opening.isPVPpanel != closing.isPVPpanel || opening.isGVEpanel != closing.isGVEpanel;
    return changesMode ? std::optional(true) : std::nullopt;
}

void ShowCamera(bool show) {
    // There is no stage until late in start-up.
    if (const Ref<Camera> camera = UIController::commpont()->camera3D) camera->entity->SetActive(show);
}

}  // namespace

ShowcaseSwitch::ShowcaseSwitch(WinName openWin, WinName closeWin)
    : openWin(openWin), visible(VisibleUI3D(openWin, closeWin)) {}

void ShowcaseSwitch::BeforeClose() const {
    if (visible == true) ShowCamera(true);
    const CameraMove* move = MoveTo(openWin);
    // For LevelUpUI the camera goes to 20 while the old window closes and to 47 afterwards;
    // BuyingWeaponsUI goes straight to 47.
    if (move && move->zoomsInFirst) UI3DManager::Instance().PlayerFovDoTweenEnd(kZoomedInFov);
}

void ShowcaseSwitch::AfterClose() const {
    const CameraMove* move = MoveTo(openWin);
    if (!move) return;
    if (move->fieldOfView) {
        UI3DManager::Instance().PlayerFovDoTweenEnd(*move->fieldOfView);
    } else {
        UI3DManager::Instance().SetCameraShowOrHide(false);
    }
}

void ShowcaseSwitch::BeforeOpen() const {
    // Hiding waits until the old window has closed, while showing comes before that. An empty
    // value equals neither true nor false, so it does nothing in either hook.
    if (visible == false) ShowCamera(false);
}

}  // namespace game
