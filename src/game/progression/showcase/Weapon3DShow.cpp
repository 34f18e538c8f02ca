#include "game/progression/showcase/Weapon3DShow.h"

#include "game/progression/weapons/WeaponInfo.h"
#include "game/resources/ResMgr.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(Weapon3DShow);

void WeaponRotateAndPosition::Describe(Fields& fields) {
    FIELDS(compositFov, handArchFov, hiddenFov, weaponCamera, CompositeArchTra, HandArchTra, HiddenTra, KnifeTra);
    FIELDS(lightTrans, recommandLightTrans, buySuccessLightTrans, weapon3DShowLight);
}

void Weapon3DShow::Describe(Fields& fields) {
    FIELDS(parent, weaponCamera, dragSpeed, buySuccessShowWeapon, RecommandShowWeapon);
}

namespace {

constexpr float kDegreesPerSecond = 10;
constexpr int kPicturePixels = 640;

}  // namespace

Ref<DownloadBase> Weapon3DShow::Show(const Ref<WeaponInfo>& weapon) {
    Ref<RenderTexture>& picture = UIController::commpont()->ui3DRenderTexture;
    if (!picture) picture = New<RenderTexture>(kPicturePixels, kPicturePixels);
    weaponCamera->targetTexture = picture;
    shown = weapon;
    parent->DestroyChildren();
    entity->SetActive(true);

    const Ref<DownloadBase> download = DownloadMgr::RequireWeapon(weapon);
    if (download) {
        download->AddDownloadCompleteCallBack({this, [this](Ref<DownloadBase>) { Load(); }});
    } else {
        Load();
    }
    return download;
}

void Weapon3DShow::Hide() {
    shown = nullptr;
    entity->SetActive(false);
}

void Weapon3DShow::Load() {
    if (!shown || DownloadMgr::WeaponNeedDownload(shown)) return;
    const auto place = [this, weapon = shown](const Ref<Entity>& prefab) {
        if (!prefab || weapon != shown) return;
        parent->DestroyChildren();
        parent->SetLocalEuler({0, 0, 0});
        Instantiate(prefab, parent);
    };
    ResMgr::Instance().LoadWeapon(shown->name, "Prefab/3DUIPrefab", {this, place});
}

void Weapon3DShow::Update() { parent->Rotate({0, kDegreesPerSecond * Time::UnscaledDelta(), 0}); }

}  // namespace game
