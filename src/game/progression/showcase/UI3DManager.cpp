/*
 * Keeps the showcase's character, weapon, suit, pose and camera in step with the open window and
 * the selected weapon. Init hooks the window and weapon events; OnSwitchUI then picks the
 * character, and SwitchUIPlayerModel changes the stage and reloads the weapon on it. LoadUI3D
 * builds the models in the character's hands through Replace, while ShowWeapon3D handles a weapon
 * that stands alone, kept by weaponID. PoseFor is run again after a window change, a load and a
 * finished model, because a pending download overrides the window's pose.
 */
#include "game/progression/showcase/UI3DManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/gve/GameData.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/roles/MagickaRoleSystem.h"
#include "game/progression/showcase/UI3DParent.h"
#include "game/progression/showcase/Weapon3DBase.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/SubpageUI.h"

namespace game {
namespace {

// Values of the character's parameter "anyState". 1 to 7 are the parts of a weapon.
constexpr int kStorePose = 12;
constexpr int kSuitStorePose = 26;
constexpr int kUnarmedPose = 66;
constexpr int kArrivalPose = 83;

constexpr float kHubFov = 30;
constexpr float kZoomSeconds = 0.6f;
// Lasts as long as the flash in UI3DWeaponPartAnimation, 0.5 s up and 0.5 s down. A shorter wait
// would let the rest of the flash fall on the newly selected part's materials.
constexpr float kUpgradeFlashSeconds = 1;

UICommpont& Root() { return *UIController::commpont(); }

}  // namespace

void ShowEquippedWeapon() {
    WeaponSystem& weapons = WeaponSystem::Instance();
    // Nothing is announced or reloaded when the equipped weapon is already the one on show.
    if (weapons.currentWeapon == weapons.currShowWeapon) return;
    Events::Event_OnEquipWeapon.Dispatch(weapons.currentWeapon);
    weapons.SelectWeapon(weapons.currentWeapon);
}

void UI3DManager::Init() {
    const auto listenOnce = [this](auto& chain, auto handler) {
        // Removing the handler before adding it keeps one registration however often Init runs.
        chain -= {this, handler};
        chain += {this, handler};
    };
    WeaponSystem& weapons = WeaponSystem::Instance();
    listenOnce(UIController::Instance().onSwitchUI, &UI3DManager::OnSwitchUI);
    listenOnce(weapons.onSelectWeapon, &UI3DManager::OnSelectWeapon);
    listenOnce(weapons.onSelectWeaponPart, &UI3DManager::OnSelectWeaponPart);
    listenOnce(weapons.onUpdateWeapon3DPart, &UI3DManager::OnUpdateWeaponPart);
    LoadUI3D(weapons.currShowWeapon);
    OnSwitchUI(WinName::None, UIController::Instance().GetCurrentBGWin());
}

// Following the windows

void UI3DManager::OnSwitchUI(WinName, WinName opening) {
    using enum WinName;
    if (opening == None) return;
    // Only the three hubs change these flags, so a window opened from the PVP hub still counts as
    // being in PVP. They are set before CheckSwitchModel, which reads them.
    if (opening == SubpageUI || opening == PVPmainUI || opening == GVEmainUI) {
        isInPVPPanel = opening == PVPmainUI;
        isInGVEPanel = opening == GVEmainUI;
    }
    CheckSwitchModel(opening);
    if (opening == SubpageUI || opening == BeachLandingUI) ShowEquippedWeapon();
    if (opening == SubpageUI && game::SubpageUI::openCount == 0) PlayerFovDoTweenEnd(kHubFov);
    PoseFor(opening);
}

void UI3DManager::CheckSwitchModel(WinName opening) {
    const auto& config = UIController::Instance().ConfigOf(opening);
    if (config.IsPopup()) return;
    UIplayerName wanted = UIplayerName::player_UI;
    if (config.isPVPpanel) {
        wanted = Player::player->PlayerModelName();
    } else if (config.isGVEpanel) {
        wanted = Player::player->PlayerGVEModelName;
    } else if (config.IgnoreSwitchModel && (isInPVPPanel || isInGVEPanel || opening == WinName::PlayerInfoUI)) {
        return;
    }
    SwitchUIPlayerModel(wanted);
}

void UI3DManager::SwitchUIPlayerModel(UIplayerName name) {
    if (CheckModel(name)) return;
    Root().SetPVEScene(name != UIplayerName::player_UI_GVE);
    curModelname = name;
    // Called for its side effect: ispve, ispvp and isgve follow curModelname and have to match the
    // new character before the weapon is loaded. The weapon comes last because its models are
    // placed on the mounts of the stage that is current by then.
    CheckModel(name);
    Root().SwitchParent3DAndAnimitor(name);
    LoadUI3D(WeaponSystem::Instance().currShowWeapon);
}

// The suits

void UI3DManager::TryOnEquipment(int roleID) {
    const Ref<UI3DParent> stage = Root().parent3D.Lock();
    if (!stage || CheckModelIsPVEplayer()) return;
    EquipmentSystem& equipment = EquipmentSystem::Instance();
    const Ref<RoleSuitInfo> suit = equipment.GetRoleSuitInfo(roleID);
    if (!suit) return;
    // The PVP suit shows the pieces that are worn; any other its own set.
    const bool isWorn = suit == equipment.currentRole && CheckModelIsPVPplayer();
    // A role that the stage already wears is not dressed again. SetDressedRole records the new one
    // for this test.
    if (stage->DressedRole() == roleID) return;
    stage->SetDressedRole(roleID);
    stage->Dress(isWorn ? equipment.equipedInfoDir.Values() : suit->equipList);
}

void UI3DManager::RevertEquipment() {
    if (const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().currentRole) TryOnEquipment(suit->roleID);
}

void UI3DManager::RevertGVEEquipment() {
    const Ref<MagickaRoleSystem> gve = CultivateSystem::Instance().magickaRoleSystem;
    // Asking for the current suit may itself equip the first one when none is marked.
    if (const Ref<RoleSuitInfo> suit = gve ? gve->GetCurrentEquipInfo() : nullptr) TryOnEquipment(suit->roleID);
}

UI3DManager& UI3DManager::ShowWeapon3D(bool show) {
    if (currWeapon3D) currWeapon3D->SetActive(false);
    Root().weapon3DShow->entity->SetActive(show);
    if (!show) {
        // Without this the last picture of the weapon would remain in the texture after the view
        // is hidden.
        if (const Ref<RenderTexture> picture = Root().ui3DRenderTexture) picture->Clear(Color::kClear);
    }
    return *this;
}

Ref<DownloadBase> UI3DManager::ShowWeapon3D(const Ref<WeaponInfo>& info, Weapon3DShowType weapon3DShowType) {
    // A null result means that the weapon is already shown when this returns. Otherwise it appears
    // once the download completes, and only if the content is then really complete.
    const Ref<DownloadBase> download = DownloadMgr::RequireWeapon(info);
    if (!download) {
        DownloadedShowWeapon3D(info, weapon3DShowType);
        return nullptr;
    }
    download->AddDownloadCompleteCallBack({this, [this, info, weapon3DShowType](Ref<DownloadBase>) {
                                               if (!DownloadMgr::WeaponNeedDownload(info))
                                                   DownloadedShowWeapon3D(info, weapon3DShowType);
                                           }});
    return download;
}

void UI3DManager::DownloadedShowWeapon3D(const Ref<WeaponInfo>& info, Weapon3DShowType weapon3DShowType) {
    const Ref<Weapon3DShow> view = Root().weapon3DShow.Lock();
    if (weapon3DShowType == Weapon3DShowType::Recoomand) {
        ShowWeapon3D(info, view->RecommandShowWeapon.Lock(), true);
        if (currWeapon3D) Weapon3DBase::RemoveRotateSelf(view->RecommandShowWeapon.Lock());
    } else {
        ShowWeapon3D(info, view->buySuccessShowWeapon.Lock(), false);
    }
}

void UI3DManager::ShowWeapon3D(const Ref<WeaponInfo>& info, const Ref<WeaponRotateAndPosition>& place,
                               bool IsRecoomand) {
    // The former weapon is hidden, not destroyed, since weapon3DList keeps it for the next time. A
    // weapon found there is merely moved to the new place; a new one is built and initialised
    // first.
    if (currWeapon3D) currWeapon3D->SetActive(false);
    Root().weapon3DShow->UseSlot(place);
    if (const Ref<Weapon3DBase> kept = weapon3DList.GetOr(info->weaponID)) {
        currWeapon3D = kept;
        currWeapon3D->SetPosition(place, IsRecoomand);
    } else {
        switch (info->type) {
            case WeaponType::CompositeArch: currWeapon3D = New<Weapon3DCompositeArch>(info, place, IsRecoomand); break;
            case WeaponType::Hidden: currWeapon3D = New<Weapon3DHidden>(info, place, IsRecoomand); break;
            case WeaponType::HandArch: currWeapon3D = New<Weapon3DHandArch>(info, place, IsRecoomand); break;
            case WeaponType::knife: currWeapon3D = New<Weapon3DKnife>(info, place, IsRecoomand); break;
            // Only these four families stand alone.
            default: return;
        }
        currWeapon3D->Init();
        weapon3DList.Set(info->weaponID, currWeapon3D);
        SetPushWeaponLisghtIntensity(info->type);
        SetLightRotatioin(IsRecoomand);
    }
    currWeapon3D->SetActive(true);
}

void UI3DManager::SetPushWeaponLisghtIntensity(WeaponType weaponType) {
    constexpr float kCrossbowLight = 2;
    constexpr float kOtherLight = 0.7f;
    const Ref<WeaponRotateAndPosition> slot = Root().weapon3DShow->RecommandShowWeapon.Lock();
    if (slot && slot->weapon3DShowLight)
        slot->weapon3DShowLight->intensity = weaponType == WeaponType::HandArch ? kCrossbowLight : kOtherLight;
}

void UI3DManager::SetLightRotatioin(bool IsRecoomand) {
    const Ref<Weapon3DShow> view = Root().weapon3DShow.Lock();
    const Ref<WeaponRotateAndPosition> slot =
        IsRecoomand ? view->RecommandShowWeapon.Lock() : view->buySuccessShowWeapon.Lock();
    if (!slot || !slot->lightTrans) return;
    const Weak<Entity>& aim = IsRecoomand ? slot->recommandLightTrans : slot->buySuccessLightTrans;
    // The light copies the rotation of the marker for this view. A slot without a light or a
    // marker keeps the rotation it has.
    if (aim) slot->lightTrans->SetRotation(aim->Rotation());
}

bool UI3DManager::CheckModel(UIplayerName name) {
    // The flags describe the character in curModelname, not the one asked about; name matters only
    // for the result.
    ispve = curModelname == UIplayerName::player_UI;
    ispvp = curModelname == UIplayerName::player_UI_PVP;
    isgve = curModelname == UIplayerName::player_UI_GVE;
    return curModelname == name;
}

void UI3DManager::PoseFor(WinName window) {
    // While the weapon in hand is still coming down, the character stands unarmed in whatever
    // window is open. A window without a case below leaves the pose as it is.
    if (CurrentDownload()) return Play(kUnarmedPose);
    switch (window) {
        case WinName::SubpageUI: return Play(SubpageUI::openCount == 0 ? kArrivalPose : kDefaultPose);
        case WinName::BeachLandingUI: return Play(kArrivalPose);
        case WinName::MainUI:
        case WinName::PVPmainUI:
        case WinName::GVEmainUI: return Play(kDefaultPose);
        case WinName::WeaponTypeUI:
        case WinName::BuyingWeaponsUI:
        case WinName::PlayerInfoUI: return Play(kStorePose);
        case WinName::BuyEquipmentsTypeUI: return Play(kSuitStorePose);
        default: return;
    }
}

void UI3DManager::Play(int pose) {
    if (const Ref<Animator> animator = Root().Ui3DAnimator) animator->SetInteger("anyState", pose);
}

// The weapon

void UI3DManager::LoadUI3D(const Ref<WeaponInfo>& weaponInfo) {
    if (!weaponInfo) return;
    const bool isKnife = weaponInfo->type == WeaponType::knife;
    // The old weapon leaves the stage even when a knife takes over and currUi3D is not replaced.
    if (currUi3D) currUi3D->Dispose();
    // Once the knife mission is complete, a bow on the campaign character brings the equipped
    // knife with it, so two models are built. On the PVP character the same bow comes alone, and a
    // knife on show builds just the knife.
    if (ChapterController::Instance().IsMissionComplete(kKnifeMission) && (isKnife || CheckModelIsPVEplayer()))
        Replace(currKnifeUi3D, isKnife ? weaponInfo : WeaponSystem::Instance().currentEquipKnife);
    if (!isKnife) Replace(currUi3D, weaponInfo);
    PoseFor(UIController::Instance().GetCurrentBGWin());
}

void UI3DManager::Replace(Ref<UI3DBase>& model, const Ref<WeaponInfo>& weaponInfo) {
    // The old model goes before the new one starts: both may share a WeaponInfo, and a later
    // Dispose would clear the new model's uiModel from it.
    if (model) model->Dispose();
    model = NewRoleWeaponModel(weaponInfo->type);
    // Added before Init, which may begin loading at once. SetActive below does not load a second
    // time, because by then either the load or the wait for a download is marked.
    model->onLoadCompleteEvent += {this, &UI3DManager::OnModelLoaded};
    model->Init(weaponInfo);
    model->SetActive(true);
    Events::DownLoadEvent.Dispatch(model->downloader);
}

void UI3DManager::OnModelLoaded() {
    const UIController& windows = UIController::Instance();
    // By now the finished download is no longer held by the model, so the unarmed pose can give
    // way to the window's own.
    PoseFor(windows.GetCurrentBGWin());
    if (const auto hub = windows.ViewOf<SubpageUI>(WinName::SubpageUI)) hub->BtnMissions->SetInteractable(true);
}

Ref<DownloadBase> UI3DManager::CurrentDownload() const { return currUi3D ? currUi3D->downloader : nullptr; }

void UI3DManager::OnSelectWeaponPart(Ref<WeaponPartInfo>, Ref<WeaponPartInfo> part) {
    if (!part || !currUi3D || UIController::Instance().GetCurrentBGWin() != WinName::LevelUpUI) return;
    // The part's value serves directly as the pose number, 1 to 7.
    Play(static_cast<int>(part->partID));
    // Picking another part within the delay drops the pending highlight, so the earlier part does
    // not light up afterwards.
    delayedHighlight.Kill();
    const auto highlight = [this, name = part->partID] {
        // A set of darts shows its darts for the parts that it lacks.
        const bool isDartItself =
            currUi3D.Is<UI3DHidden>() && (name == WeaponPartName::String || name == WeaponPartName::Rest);
        uI3DWeaponPartAnimation->PlayPartMaterialAnim(isDartItself ? WeaponPartName::Arrow : name);
    };
    // The flash of an upgrade gets to finish first.
    if (std::exchange(UI3DManager::updateWeaponPart, false)) {
        delayedHighlight = Tween::Interval(this, kUpgradeFlashSeconds).OnComplete({this, highlight});
    } else {
        highlight();
    }
}

void UI3DManager::OnUpdateWeaponPart(Ref<WeaponInfo> weapon, Ref<WeaponPartInfo> part) {
    // The model loads the part's new template and then flashes it.
    if (currUi3D) currUi3D->UpdateWeaponPart(weapon, part);
}

// The stage and its camera

bool UI3DManager::isI3DViewVisible() const {
    const Ref<Camera> camera = Root().camera3D;
    return camera && camera->entity->IsActive();
}

void UI3DManager::ActiveUI3DView(bool active) {
    Root().parendObj->SetActive(active);
    if (const Ref<Entity> eagle = Root().UIEagle) eagle->SetActive(active);
    if (const Ref<Animator> eagle = Root().UIEagleAnimator; eagle && active) eagle->SetTrigger("idle");
}

void UI3DManager::SetCameraShowOrHide(bool show) {
    if (const Ref<Camera> camera = Root().camera3D) camera->entity->SetActive(show);
}

void UI3DManager::PlayerFovDoTweenEnd(float fieldOfView) {
    const Ref<Camera> camera = Root().camera3D;
    if (!camera) return;
    // The running zoom is ended and the new one starts from the camera's present angle, so a
    // change midway does not jump. It ignores the time scale and so also runs while the game is
    // paused.
    cameraFOVTweener.Kill();
    cameraFOVTweener = Tween::Field(camera, camera->fieldOfView, fieldOfView, kZoomSeconds).SetUnscaled();
}

// These hand out references to UI3DManager's own flags, so a write through GameData changes what
// the showcase reads.
bool& GameData::updateWeaponPart() { return UI3DManager::updateWeaponPart; }
bool& GameData::ispvp() { return UI3DManager::ispvp; }
bool& GameData::ispve() { return UI3DManager::ispve; }
bool& GameData::isgve() { return UI3DManager::isgve; }

}  // namespace game
