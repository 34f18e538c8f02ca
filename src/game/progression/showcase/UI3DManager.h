#pragma once

#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/progression/showcase/UI3DBase.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/ui/framework/WinName.h"

namespace game {

class Weapon3DBase;
class WeaponRotateAndPosition;

/// Drives the character, weapon and camera behind the menus.
class UI3DManager : public Singleton<UI3DManager> {
public:
    /// The knife appears on the character, and in the store, once this mission is won.
    static constexpr int kKnifeMission = 600705;

    Ref<UI3DBase> currUi3D, currKnifeUi3D;
    const Ref<UI3DWeaponPartAnimation> uI3DWeaponPartAnimation = New<UI3DWeaponPartAnimation>();
    UIplayerName curModelname = UIplayerName::player_UI;
    /// Which lobby was opened last; the hub clears both.
    bool isInPVPPanel = false;
    bool isInGVEPanel = false;
    /// Which character the last check found on the stage: the campaign's, the arena's or the defence's.
    static inline RunStatic<bool> ispve{false}, ispvp{false}, isgve{false};
    /// A part's level was granted; the next part selection clears it.
    static inline RunStatic<bool> updateWeaponPart{false};

    /// May be called again.
    void Init();

    // The weapon
    void LoadUI3D(const Ref<WeaponInfo>& weaponInfo);
    bool HasCurrentModel() const { return currUi3D && currUi3D->LoadCompleted(); }
    /// What the current model waits for, if anything.
    Ref<DownloadBase> CurrentDownload() const;

    // The character. Each check also records which character is on the stage.
    bool CheckModelIsPVEplayer() { return CheckModel(UIplayerName::player_UI); }
    bool CheckModelIsPVPplayer() { return CheckModel(UIplayerName::player_UI_PVP); }
    bool CheckModelIsGVEplayer() { return CheckModel(UIplayerName::player_UI_GVE); }
    void ResetCurrentAnim() { Play(kDefaultPose); }
    /// Puts another character on the stage, with its backdrop and the weapon on show.
    void SwitchUIPlayerModel(UIplayerName name);
    /// Dresses the PVP or GVE character in a suit; the campaign's character keeps its own clothes.
    void TryOnEquipment(int roleID);
    /// Back to the suit worn in PVP, or in GVE.
    void RevertEquipment();
    void RevertGVEEquipment();
    // The stand-alone view of the windows that present a weapon
    /// Hides the model on show, and shows or hides the view; hiding clears its picture.
    UI3DManager& ShowWeapon3D(bool show);
    /// Returns the download that must end before the weapon appears, if any.
    Ref<DownloadBase> ShowWeapon3D(const Ref<WeaponInfo>& info, Weapon3DShowType weapon3DShowType);
    void DownloadedShowWeapon3D(const Ref<WeaponInfo>& info, Weapon3DShowType weapon3DShowType);
    void ShowWeapon3D(const Ref<WeaponInfo>& info, const Ref<WeaponRotateAndPosition>& weaponRotateAndPosition,
                      bool IsRecoomand);
    void SetPushWeaponLisghtIntensity(WeaponType weaponType);
    void SetLightRotatioin(bool IsRecoomand);
    /// The stand-alone models made so far, by weapon id.
    OrderedMap<int, Ref<Weapon3DBase>> weapon3DList;
    Ref<Weapon3DBase> currWeapon3D;

    // The stage and its camera
    bool isI3DViewVisible() const;
    void ActiveUI3DView(bool active);
    void SetCameraShowOrHide(bool show);
    void PlayerFovDoTweenEnd(float fieldOfView);

private:
    static constexpr int kDefaultPose = 11;

    bool CheckModel(UIplayerName name);
    void OnSwitchUI(WinName closing, WinName opening);
    void CheckSwitchModel(WinName opening);
    void PoseFor(WinName window);
    void Play(int pose);
    void Replace(Ref<UI3DBase>& model, const Ref<WeaponInfo>& weaponInfo);
    void OnModelLoaded();
    void OnSelectWeapon(Ref<WeaponInfo>, Ref<WeaponInfo> weapon) { LoadUI3D(weapon); }
    void OnSelectWeaponPart(Ref<WeaponPartInfo> previous, Ref<WeaponPartInfo> part);
    void OnUpdateWeaponPart(Ref<WeaponInfo> weapon, Ref<WeaponPartInfo> part);

    Tween cameraFOVTweener;
    Tween delayedHighlight;
};

/// Takes the showcase back from a weapon that the player only looked at.
void ShowEquippedWeapon();

}  // namespace game
