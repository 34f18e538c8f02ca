/*
 * Sets up the root of the UI and then serves the other code that changes what lies behind the
 * menus. On creation it installs the screens, fills in the notice and connects the root's buttons;
 * the GM button is held back until start-up reports that it is complete. Character stages are
 * loaded by name on first use, kept in UIPlayerDir and reused, with the old one switched off
 * before the next comes on. The light, the backdrops and the equipment go by the model that
 * UI3DManager holds at the time of the call, so the order of calls matters.
 */
#include "game/ui/framework/UICommpont.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GameHooks.h"
#include "game/campaign/select/BlackListBossShow.h"
#include "game/core/Developer.h"
#include "game/fx/ChangeLightMapTools.h"
#include "game/guide/GuideUIController.h"
#include "game/gve/GameData.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/UI3DParent.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/resources/SceneController.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/ui/battle/BattleWindows.h"
#include "game/ui/battle/HudUIBonus.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UILoading.h"
#include "game/ui/framework/WindowPrompts.h"
#include "game/ui/framework/windows/VersionUpdateWindowUI.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(UICommpont);

namespace {

constexpr float kStageCoverSeconds = 0.45f;

// Picks the revert that fits the model now in the showcase. A model that is neither PVP nor GVE is
// left alone.
void RevertEquipment() {
    UI3DManager& showcase = UI3DManager::Instance();
    if (showcase.CheckModelIsPVPplayer()) {
        showcase.RevertEquipment();
    } else if (showcase.CheckModelIsGVEplayer()) {
        showcase.RevertGVEEquipment();
    }
}

}  // namespace

void UICommpont::Describe(Fields& fields) {
    FIELDS(UICanvas, UIRoot, winParent, topParent, Mask, Left, Right, Up, Down, camera2D);
    FIELDS(TopMenuComponent, UiLoading, UIBonus, guideUIController, blackListBossShow, PVPMask, timeLintJumpBtn, gmBtn);
    FIELDS(StartLoading, StartLoading_LOGO, VersionText, English, versionUpdate);
    FIELDS(CantDown, Cancel, Confirm, title, describe, go);
    FIELDS(parendObj, UIPlayerParent, PVEScene, GVEScene, GVESceneModel, PVEPVPLight, GVELight, bg, meshObj, mainObj,
           landObj, UI3DMask, weapon3DShow, UIEagle, UIEagleAnimator, ui3DRenderTexture, SealSilkBagPos,
           PlayerInfoCompositeBowCamera);
}

void UICommpont::OnCreate() {
    entity->KeepAcrossScenes();
    InstallPrompts(New<WindowPrompts>());
    // One object serves both the battle and the campaign screens.
    const Ref<BattleWindows> battleWindows = New<BattleWindows>();
    InstallBattleScreens(battleWindows);
    InstallCampaignScreens(battleWindows);
    KindScreens::InstallAll();
    SetText();
    PVEScene->SetActive(true);
    GVEScene->SetActive(false);
    GameHooks::OnAllInitComplete += {this, &UICommpont::OnAllInitComplete};
    Cancel->AddListener({this, &UICommpont::SetCantDownCloud});
    Confirm->AddListener({this, &UICommpont::JumpGoogleShop});
    gmBtn->AddListener({this, &UICommpont::OnGmBtn});
    gmBtn->entity->SetActive(false);
}

void UICommpont::OnAllInitComplete() {
    SwitchParent3DAndAnimitor(UIplayerName::player_UI);
    managersReady = true;
    // The GM button waits for the managers that its panel calls, and exists only with the developer tools.
    gmBtn->entity->SetActive(Developer::Enabled());
}

// The 3D stage

void UICommpont::SwitchParent3DAndAnimitor(UIplayerName name) {
    // The name picks the stage, but the light below goes by the showcase's model. A call made
    // before the model changes gets the light of the old one.
    ShowStage(name == UIplayerName::player_UI_GVE ? UIplayerName::player_UI_PVP : name);
    // Of two scene lightings the one enabled last holds, so the other goes off.
    const bool gve = UI3DManager::Instance().CheckModelIsGVEplayer();
    GVELight->SetActive(gve);
    PVEPVPLight->SetActive(!gve);
    RevertEquipment();
}

// Leaves the lights as they are and takes the name as given, without sending GVE to the stage of
// PVP.
void UICommpont::SwitchParent3D(UIplayerName name) {
    ShowStage(name);
    RevertEquipment();
}

void UICommpont::ShowStage(UIplayerName name) {
    if (parent3D) parent3D->entity->SetActive(false);
    if (!UIPlayerDir.Contains(name)) {
        const Ref<UI3DParent> prefab = Assets::Load<UI3DParent>(std::string(PlayerPath) + ToString(name));
        UIPlayerDir.Set(name, Instantiate(prefab, UIPlayerParent));
    }
    parent3D = UIPlayerDir[name];
    // The stage comes on only at the end of this method, so one that was put away earlier is still
    // inactive here and the search has to include hidden objects.
    Ui3DAnimator = parent3D->entity->GetInChildren<Animator>(Hidden::Include);

    // Has to be read before the next line fills camera3D. The first stage starts with its camera
    // on, whatever window is open; for later ones the UI controller is asked.
    const bool isFirstStage = !camera3D;
    camera3D = parent3D->camera3d;
    camera3D->entity->SetActive(isFirstStage || UIController::Instance().GetCurrentBGsNeedShow3DUI());
    parent3D->entity->SetActive(true);
}

void UICommpont::SetParentObjShowOrHide(bool show) {
    // The window that left may have asked for the stage to go just before the next one asks for it back.
    pendingHide.Kill();
    parendObj->SetActive(show);
    UI3DMask->entity->SetActive(false);
    if (!show) UI3DMask->color = {0, 0, 0, 1};
}

void UICommpont::SetParentObjHide() {
    UI3DMask->entity->SetActive(true);
    const auto hide = [this] {
        SetParentObjShowOrHide(false);
        // Must follow the call above, which sets the mask to opaque black when it hides the stage.
        UI3DMask->color = {0, 0, 0, 0};
    };
    pendingHide.Kill();
    pendingHide = Tween::Interval(this, kStageCoverSeconds).OnComplete({this, hide});
}

void UICommpont::SetPVEScene(bool pve) {
    // The backdrop now shown is inferred from the model: a call with true swaps only while the
    // model is the GVE one, and a call with false only while it is not.
    const bool showsOtherBackdrop = pve == UI3DManager::Instance().CheckModelIsGVEplayer();
    if (!showsOtherBackdrop) return;
    PVEScene->SetActive(pve);
    GVEScene->SetActive(!pve);
}

void UICommpont::SetMainOrLandObj(bool main) {
    mainObj->SetActive(main);
    landObj->SetActive(!main);
}

void UICommpont::SetLightMap(E_LightMapType type) {
    // While another scene is active the request is dropped and not remembered, so it has to be
    // made again once the UI scene is active.
    if (Scene::Active() != SceneController::Instance().Get(SceneName::UIScene)->myScene) return;
    if (currentLightMap != type) {
        ChangeLightMapTools::ChangeLightMapFromResource("uiscene", type);
        currentLightMap = type;
    }
    // Done even when the light map stays the same, so the sky is brought into line at each call:
    // on for Night, off for other types.
    LoadSkyBox(type == E_LightMapType::Night ? "sky_hell" : "");
}

void UICommpont::LoadSkyBox(const std::string& name) {
    // The sky hangs under parendObj and so disappears together with the stage.
    if (!skybox && !name.empty()) skybox = Instantiate(Assets::Load<Entity>("skybox/" + name), parendObj);
    if (skybox) skybox->SetActive(!name.empty());
}

// The cloud-version notice

void UICommpont::SetText() {
    title->SetText("Notice");
    describe->SetText("The Cloud version is not compatible, please update the game and try again.");
    go->SetText("CONFIRM");
}

void UICommpont::OpenCantDown() {
    UICommpont::CantDownCloudUserInfoConfirm = true;
    CantDown->SetActive(true);
}

// Both buttons of the notice end here, Confirm by way of JumpGoogleShop.
void UICommpont::SetCantDownCloud() {
    UICommpont::CantDownCloudUserInfoConfirm = true;
    CantDown->SetActive(false);
}

void UICommpont::JumpGoogleShop() {
    SDKMgr::Instance().MyCommon->OpenAPPStore();
    SetCantDownCloud();
}

// Buttons of the root

void UICommpont::ShowTimeLineBtn(const Callback<>& callback) {
    timeLintJumpBtn->entity->SetActive(true);
    timeLintJumpBtn->AddListener(callback);
}

void UICommpont::ResetTimeLineBtn() {
    timeLintJumpBtn->entity->SetActive(false);
    // Drops all callbacks at once, so the next cut-scene does not run those of the last.
    timeLintJumpBtn->onClick.Clear();
}

namespace {

/// The developer's panel, with what to do as it closes.
struct GMPopArgs {
    static constexpr WinName window = WinName::GMPop;
    Completion<> onClosed;

    Args Pack() const { return {onClosed}; }
};

}  // namespace

void UICommpont::OnGmBtn() {
    if (!Developer::Enabled() || !managersReady) return;
    // The button is hidden while the panel is up, and this completion, which travels in the
    // panel's arguments, brings it back.
    const Completion<> showButton{this, [this] { gmBtn->entity->SetActive(true); }};
    UIController::Instance().PopupWin(GMPopArgs{showButton});
    gmBtn->entity->SetActive(false);
}

Vec2 UIUtility::Convert3DToUI(const Ref<Camera>& camera, Vec3 position) {
    if (!camera) return Vec2(0);
    const Vec3 onScreen = camera->WorldToScreenPoint(position);
    // The z of a screen point is its depth; a point behind the camera would be projected mirrored
    // onto the screen. Callers cannot tell the zero returned here from a point that really lies at
    // the canvas origin.
    if (onScreen.z < 0) return Vec2(0);
    return UICommpont::Instance()->UICanvas->GetWidget()->ScreenToLocal(Vec2(onScreen));
}

// Gives out the flag itself by reference, so a value written through GameData is the one kept
// here.
bool& GameData::CantDownCloudUserInfoConfirm() { return UICommpont::CantDownCloudUserInfoConfirm; }

}  // namespace game
