#pragma once

#include <optional>

#include "engine/scene/tween/Tween.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Widget.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/data/profile/ProfileEnums.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

class BlackListBossShow;
class GuideUIController;
class HudUIBonus;
class TopMenu;
class UI3DParent;
class UIBtnBase;
class UILoading;
class VersionUpdateWindowUI;
class Weapon3DShow;
enum class E_LightMapType : int;

/// The UI root: the canvas with its layers and shared widgets, and the 3D stage behind the menus.
class UICommpont : public MonoSingleton<UICommpont> {
public:
    static constexpr std::string_view PlayerPath = "UI/UI3DPlayer/";

    // The canvas
    Weak<Canvas> UICanvas;
    Weak<Widget> UIRoot;
    /// The layer of the full windows, and that of the pop-ups above it.
    Weak<Widget> winParent, topParent;
    /// Catches every touch while the UI is frozen.
    Weak<Image> Mask;
    /// The middles of the screen's edges.
    Weak<Widget> Left, Right, Up, Down;
    Weak<Camera> camera2D;

    // What all windows share
    Weak<TopMenu> TopMenuComponent;
    Weak<UILoading> UiLoading;
    Weak<HudUIBonus> UIBonus;
    Weak<GuideUIController> guideUIController;
    Weak<BlackListBossShow> blackListBossShow;
    Weak<Entity> PVPMask;
    Weak<UIBtnBase> timeLintJumpBtn, gmBtn;

    // Start-up. The picture is destroyed once the menu is up.
    Weak<Entity> StartLoading;
    Weak<Image> StartLoading_LOGO;
    Weak<Label> VersionText;
    Ref<Sprite> English;
    Weak<VersionUpdateWindowUI> versionUpdate;

    // The notice that the cloud save needs a newer version
    Weak<Entity> CantDown;
    Weak<UIBtnBase> Cancel, Confirm;
    /// The player has seen the notice.
    static inline RunStatic<bool> CantDownCloudUserInfoConfirm{false};
    Weak<Label> title, describe, go;

    // The 3D stage
    Weak<Entity> parendObj, UIPlayerParent;
    Weak<Entity> PVEScene, GVEScene, GVESceneModel, PVEPVPLight, GVELight;
    Weak<Entity> bg, meshObj, mainObj, landObj;
    Weak<Image> UI3DMask;
    Weak<Weapon3DShow> weapon3DShow;
    Weak<Entity> UIEagle;
    Weak<Animator> UIEagleAnimator;
    Ref<RenderTexture> ui3DRenderTexture;
    Weak<Entity> SealSilkBagPos;
    Weak<Camera> PlayerInfoCompositeBowCamera;

    // The current character stage; empty until one has been switched to.
    Weak<UI3DParent> parent3D;
    Weak<Camera> camera3D;
    Weak<Animator> Ui3DAnimator;

    void Describe(Fields& fields) override;

    /// Makes a character stage current, with its light. GVE shares the stage of PVP.
    void SwitchParent3DAndAnimitor(UIplayerName name);
    void SwitchParent3D(UIplayerName name);
    void SetParentObjShowOrHide(bool show);
    /// Covers the stage and hides it a moment later.
    void SetParentObjHide();
    /// Swaps the backdrops. Call it before the showcase changes its model.
    void SetPVEScene(bool pve);
    void SetMainOrLandObj(bool main);
    void SetLightMap(E_LightMapType type);
    /// An empty name clears the sky. The first sky loaded serves every later name.
    void LoadSkyBox(const std::string& name);

    void OpenCantDown();
    void SetCantDownCloud();
    void JumpGoogleShop();

    /// Shows the button that skips a cut-scene. Callbacks add up until the reset.
    void ShowTimeLineBtn(const Callback<>& callback);
    void ResetTimeLineBtn();
    /// Opens the GM panel; only with the developer tools, once start-up has made the managers that it calls.
    void OnGmBtn();

private:
    void OnCreate() override;
    void OnAllInitComplete();
    void SetText();
    void ShowStage(UIplayerName name);

    OrderedMap<UIplayerName, Weak<UI3DParent>> UIPlayerDir;
    std::optional<E_LightMapType> currentLightMap;
    Weak<Entity> skybox;
    Tween pendingHide;
    bool managersReady = false;
};

namespace UIUtility {

/// A world position as a point of the UI canvas; zero without a camera or behind it.
Vec2 Convert3DToUI(const Ref<Camera>& camera, Vec3 position);

}  // namespace UIUtility
}  // namespace game
