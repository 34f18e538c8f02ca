/*
 * Builds the weapon and equipment models that hang on the showcase's stage, and drives the
 * material effects that light them up. Init either waits for a download or goes straight to
 * LoadWeapon, which asks for the weapon's template and one for each part it has. The arrivals come
 * back through virtual handlers, where a family places copies on the mounts of Stage(). Instances
 * are recorded by part in dicPartObj and dicParTwinkletObj, and UI3DWeaponPartAnimation collects
 * its materials from there. Loads finish later, so the handlers check disposed before they touch
 * the stage.
 */
#include "game/progression/showcase/UI3DBase.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/app/GamePlay.h"
#include "game/core/Layer.h"
#include "game/core/util/Entities.h"
#include "game/player/weapons/WeaponConfig.h"
#include "game/player/weapons/WeaponPartObj.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentMaterial.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/UI3DParent.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"

namespace game {
namespace {

/// The highest level whose part has a showcase template of its own.
constexpr int kHighestModelledLevel = 6;
constexpr std::string_view kPulseProperty = "_Value";
constexpr std::string_view kFlashProperty = "_SGalpha";
constexpr std::string_view kGlowProperty = "_Emission_power";
constexpr float kPulseSeconds = 1.5f;
constexpr float kFlashPeak = 0.5f;
constexpr float kFlashHalfSeconds = 0.5f;
// Equals the two halves of the flash, 0.5 s up and 0.5 s down, so the pulse starts as the flash
// ends. Change it together with kFlashHalfSeconds.
constexpr float kAfterFlashSeconds = 1;
constexpr float kGlowSeconds = 5;

std::string PartTemplate(WeaponPartName part, int level) {
    // Level 3 gives "WeaponPart/<part>/UI_Prefab_3", with the part's name in the middle.
    return Format("WeaponPart/{0}/UI_Prefab_{1}", ToString(part), level);
}

using UIParts::SetShown;

// The references are weak, so an instance that has already gone is skipped. Emptying the list
// makes a second call do nothing.
void DestroyAll(List<Weak<Entity>>& nodes) {
    for (const Weak<Entity>& node : nodes) {
        if (node) node->Destroy();
    }
    nodes.Clear();
}

}  // namespace

// The role's weapon

Ref<UI3DBase> NewRoleWeaponModel(WeaponType type) {
    // A type without a case of its own gets the composite bow's model. The result is still empty:
    // Init has to give it a weapon before anything loads.
    switch (type) {
        case WeaponType::HandArch: return New<UI3DHandArch>();
        case WeaponType::Hidden: return New<UI3DHidden>();
        case WeaponType::knife: return New<UI3DKnife>();
        default: return New<UI3DCompositeArch>();
    }
}

void UI3DBase::Init(const Ref<WeaponInfo>& currWeaponInfo) {
    weaponInfo = currWeaponInfo;
    DownloadWeapon();
}

Ref<DownloadBase> UI3DBase::DownloadWeapon() {
    // With nothing to download the load starts inside this call, so a listener has to be added
    // before Init to be sure of hearing it.
    if (!DownloadMgr::WeaponNeedDownload(weaponInfo)) {
        LoadWeapon();
        return downloader;
    }
    // Set before the wait so that a SetActive(true) in the meantime does not load a weapon whose
    // content is still coming down.
    loadByDownloader = true;
    downloader = DownloadMgr::RequireWeapon(weaponInfo);
    const auto downloaded = [this](const Ref<DownloadBase>& download) {
        downloader = nullptr;
        loadByDownloader = false;
        // The player may have moved on to another weapon while this one came down.
        const Ref<WeaponInfo> shown = WeaponSystem::Instance().currShowWeapon;
        const bool isStale = !shown || ToLower(download->assetName) != ToLower(shown->name);
        // The knife is exempt because it can hang beside another weapon and then is not the one in
        // currShowWeapon. A stale model loads nothing here, but both download marks are already
        // reset, so a later SetActive(true) can still load it.
        if (weaponInfo->type != WeaponType::knife && isStale) return;
        LoadWeapon();
    };
    downloader->AddDownloadCompleteCallBack({this, downloaded});
    return downloader;
}

void UI3DBase::SetActive(bool show) {
    // Loads at most once from here: haveLoadWeapon is set as soon as a load begins, not when it
    // ends. The value stored in isActive is then given by Place to instances that arrive later.
    if (show && !loadByDownloader && !haveLoadWeapon) LoadWeapon();
    SetVisibel(show);
    isActive = show;
}

void UI3DBase::LoadWeapon() {
    if (disposed) return;
    haveLoadWeapon = true;
    ResMgr::Instance().LoadWeapon(weaponInfo->name, "Prefab/UIPrefab",
                                  {this, [this](Ref<Entity> prefab) { OnLoadWeaponComplete(prefab); }});
    // Part values are walked from 1 up to the size of partInfo, and a value without an entry is
    // skipped. Only requested parts are counted in partCount, which OnInitWeaponLoadUiPartPrefab
    // compares with the arrivals.
    for (int key = 1; key <= weaponInfo->partInfo.Count(); ++key) {
        const Ref<WeaponPartInfo> part = PartOf(static_cast<WeaponPartName>(key));
        if (!part || !HasPart(part->partID)) continue;
        ++partCount;
        RequestPart(part->partID, FirstLoadLevel(*part), true);
    }
}

void UI3DBase::RequestPart(WeaponPartName part, int level, bool isFirstLoad) {
    // The flag travels with the request because the two kinds of arrival differ: a first load
    // counts towards the completion event, while an update leaves the counters alone and ends in a
    // flash.
    const auto arrived = [this, part, isFirstLoad](Ref<Entity> prefab) {
        isFirstLoad ? OnInitWeaponLoadUiPartPrefab(prefab, part) : OnUpdateLoadUiPartPrefab(prefab, part);
    };
    ResMgr::Instance().LoadWeapon(weaponInfo->name, PartTemplate(part, level), {this, arrived});
}

int UI3DBase::FirstLoadLevel(const WeaponPartInfo& part) const {
    using enum WeaponPartName;
    // These families and parts start from template 1 whatever their level. Others use their own
    // level up to the cap, so a knife part at level 9 would ask for template 6.
    if (weaponInfo->type == WeaponType::Hidden || weaponInfo->type == WeaponType::HandArch) return 1;
    if (weaponInfo->type == WeaponType::CompositeArch && (part.partID == Body || part.partID == String)) return 1;
    return std::min(part.level, kHighestModelledLevel);
}

bool UI3DBase::HasPart(WeaponPartName partName) const {
    const GetWeaponConfig& config = GetWeaponConfig::Instance();
    // Both conditions are needed: the configuration must know the part for this weapon and also
    // say that its showcase art is to be loaded. Otherwise no template is requested and the part
    // is not counted.
    return config.CheckHasKey(weaponInfo->name, partName) && config.IsLoadUIArt(weaponInfo->name, partName);
}

bool UI3DBase::canUpdate(const WeaponPartInfo& part) {
    using enum WeaponPartName;
    // The level is tested before the family, so level 7 is refused for all of them. At level 6 a
    // composite bow's sight passes, while its body and string do not.
    if (part.level > kHighestModelledLevel) return false;
    switch (part.weaponType) {
        case WeaponType::HandArch:
            return part.partID == Arrow || part.partID == Sight || part.partID == Quiver || part.partID == Muffler;
        case WeaponType::Hidden: return false;
        case WeaponType::CompositeArch: return part.partID != Body && part.partID != String;
        default: return true;
    }
}

Ref<WeaponPartInfo> UI3DBase::PartOf(WeaponPartName part) const { return weaponInfo->partInfo.GetOr(part); }

Ref<UI3DParent> UI3DBase::Stage() {
    // Gives null when there is no UI root or when the stage is gone. Templates arrive at any later
    // time, so callers fetch the stage anew and test it instead of keeping it.
    const Ref<UICommpont> root = UIController::commpont();
    return root ? root->parent3D.Lock() : nullptr;
}

void UI3DBase::OnLoadWeaponComplete(const Ref<Entity>& prefab) {
    if (disposed) return;
    loadCompleted = true;
    weaponInfo->uiPrefab = prefab;
    // Listeners run before the family has placed anything, because the overrides call this method
    // first. They can rely on uiPrefab and LoadCompleted() here, but not on uiModel.
    onLoadCompleteEvent();
    downloader = nullptr;
    loadByDownloader = false;
}

void UI3DBase::OnInitWeaponLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part) {
    if (disposed) return;
    OnLoadUiPartPrefab(prefab, part);
    // With three parts requested, the third arrival raises the event. A template that comes in
    // null is counted too, since placing nothing does not stop the count. A weapon with no
    // requested part never reaches this line.
    if (++loadedPartCount == partCount) OnLoadWeaponAndPartComplete();
}

void UI3DBase::OnUpdateLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part) {
    if (disposed) return;
    // The new instances have to be recorded before the flash starts, because the animation
    // collects its materials from dicPartObj at that moment.
    OnLoadUiPartPrefab(prefab, part);
    OnAfterUpdateWeaponPart(part);
}

void UI3DBase::OnLoadUiPartPrefab(const Ref<Entity>&, WeaponPartName part) {
    // The empty entry matters even if no instance follows: UpdateWeaponPart takes a present key as
    // a sign that the part has a template to reload, and a missing one as a reason only to flash.
    if (!dicPartObj.Contains(part)) dicPartObj.Set(part, {});
}

Ref<Entity> UI3DBase::Place(const Ref<Entity>& prefab, const Weak<Entity>& mount) const {
    // A missing template or mount yields null, which the callers and KeepPart skip, so a stage
    // without some mount simply shows less.
    if (!prefab || !mount) return nullptr;
    const Ref<Entity> instance = Instantiate(prefab, mount.Lock());
    Util::SetPosZero(instance);
    instance->SetActive(isActive);
    return instance;
}

void UI3DBase::KeepPart(WeaponPartName part, const Ref<Entity>& instance, bool asModel) {
    if (!instance) return;
    if (!dicPartObj.Contains(part)) dicPartObj.Set(part, {});
    dicPartObj[part].Add(instance);
    // A part has one uiModel, so a later instance kept as the model replaces the earlier one
    // there. The list in dicPartObj still holds all of them.
    if (const Ref<WeaponPartInfo> info = asModel ? PartOf(part) : nullptr) info->uiModel = instance;
}

void UI3DBase::FindTwinkleParts(const Ref<Entity>& model) {
    if (!model) return;
    // Marks are appended, not replaced, so several objects can light up for one part. The hand
    // crossbows count on this, as they search the left and the right copy in turn.
    for (const Ref<UIWeaponPartTwinkleObj>& mark : model->GetAllInChildren<UIWeaponPartTwinkleObj>()) {
        if (!dicParTwinkletObj.Contains(mark->partName)) dicParTwinkletObj.Set(mark->partName, {});
        dicParTwinkletObj[mark->partName].Add(mark->entity);
    }
}

void UI3DBase::ShowPartModels(bool show) const {
    SetShown(weaponInfo->uiModel, show);
    for (int key = 1; key <= weaponInfo->partInfo.Count(); ++key) {
        if (const Ref<WeaponPartInfo> part = PartOf(static_cast<WeaponPartName>(key))) SetShown(part->uiModel, show);
    }
}

void UI3DBase::SetVisibel(bool show) { ShowPartModels(show); }

void UI3DBase::Dispose() {
    // Set first, so that templates still on their way are dropped by the arrival handlers. The
    // instances and uiPrefab are then cleared from the WeaponInfo itself, which outlives this
    // model and may be given to the next one. Calling it again finds nothing left to remove.
    disposed = true;
    if (weaponInfo) {
        if (weaponInfo->uiModel) weaponInfo->uiModel->Destroy();
        for (int key = 1; key <= weaponInfo->partInfo.Count(); ++key) {
            const Ref<WeaponPartInfo> part = PartOf(static_cast<WeaponPartName>(key));
            if (!part) continue;
            if (part->uiModel) part->uiModel->Destroy();
            part->uiModel = nullptr;
        }
        weaponInfo->uiPrefab = nullptr;
        weaponInfo->uiModel = nullptr;
    }
    onLoadCompleteEvent.Clear();
    onLoadWeaponAndPartCompleteEvent.Clear();
    dicPartObj.Clear();
    dicParTwinkletObj.Clear();
}

void UI3DBase::UpdateWeaponPart(const Ref<WeaponInfo>&, const Ref<WeaponPartInfo>& part) {
    const WeaponPartName name = part->partID;
    if (!dicPartObj.Contains(name)) return OnAfterUpdateWeaponPart(name);
    for (const Weak<Entity>& instance : dicPartObj[name]) {
        // An instance may itself be listed as a highlight, so it is taken out of that list before
        // it is destroyed. Dropping the whole entry below lets the new template start with a fresh
        // list.
        if (dicParTwinkletObj.Contains(name)) dicParTwinkletObj[name].Remove(instance);
        if (instance) instance->Destroy();
    }
    dicPartObj.Remove(name);
    // A part beyond the modelled levels shows the first level's template, not the sixth's.
    RequestPart(name, canUpdate(*part) ? part->level : 1, false);
}

void UI3DBase::OnAfterUpdateWeaponPart(WeaponPartName partName) {
    UI3DManager::Instance().uI3DWeaponPartAnimation->PlayUpdateMaterialAnim(partName);
}

// The composite bow

void UI3DCompositeArch::OnLoadWeaponComplete(const Ref<Entity>& prefab) {
    // The base's early return does not end this override, and its listeners run inside the call,
    // so disposed is tested again afterwards. The other families follow the same pattern.
    UI3DBase::OnLoadWeaponComplete(prefab);
    const Ref<UI3DParent> stage = Stage();
    if (disposed || !stage) return;
    if (const Ref<Entity> instance = Place(prefab, stage->BowPoint)) {
        weaponInfo->uiModel = instance;
        FindTwinkleParts(instance);
    }
}

void UI3DCompositeArch::OnLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part) {
    UI3DBase::OnLoadUiPartPrefab(prefab, part);
    const Ref<UI3DParent> stage = Stage();
    // A part for which the stage has no mount keeps just the empty entry that the base made.
    if (!stage || !stage->BowPartPoint.Contains(part)) return;
    KeepPart(part, Place(prefab, stage->BowPartPoint[part]), true);
}

void UI3DCompositeArch::SetVisibel(bool show) {
    UI3DBase::SetVisibel(show);
    const Ref<UI3DParent> stage = Stage();
    if (!stage) return;
    // The mounts are switched as well as the models, so whatever else hangs on them follows the
    // bow.
    SetShown(stage->BowPoint, show);
    for (const auto& [part, mount] : stage->BowPartPoint) SetShown(mount, show);
}

// The hand crossbows

void UI3DHandArch::OnLoadWeaponComplete(const Ref<Entity>& prefab) {
    UI3DBase::OnLoadWeaponComplete(prefab);
    const Ref<UI3DParent> stage = Stage();
    if (disposed || !stage) return;
    const Ref<Entity> left = Place(prefab, stage->CrossLPoint);
    const Ref<Entity> right = Place(prefab, stage->CrossRPoint);
    // WeaponInfo has room for one model, so the left copy takes that place and the right one is
    // remembered here. Both go into weaponParts, which drives visibility and removal.
    weaponInfo->uiModel = left;
    rightWeapon = right;
    for (const Ref<Entity>& hand : {left, right}) {
        if (!hand) continue;
        weaponParts.Add(hand);
        FindTwinkleParts(hand);
    }
}

void UI3DHandArch::OnLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part) {
    UI3DBase::OnLoadUiPartPrefab(prefab, part);
    const Ref<UI3DParent> stage = Stage();
    if (!stage || !prefab) return;
    const auto keep = [&](const Ref<Entity>& instance, bool asModel) {
        if (!instance) return;
        KeepPart(part, instance, asModel);
        weaponParts.Add(instance);
    };
    // Parts other than arrows get one copy for each hand, and the left one becomes the part's
    // uiModel.
    if (part != WeaponPartName::Arrow) {
        keep(Place(prefab, stage->CrossLPoint), true);
        keep(Place(prefab, stage->CrossRPoint), false);
        return;
    }
    // The left mounts set the count. With three on the left and two on the right, five arrows are
    // placed; right mounts beyond the left count stay empty. No arrow becomes the part's uiModel.
    for (int i = 0; i < stage->CrossLArrowPoint.Count(); ++i) {
        keep(Place(prefab, stage->CrossLArrowPoint[i]), false);
        if (i < stage->CrossRArrowPoint.Count()) keep(Place(prefab, stage->CrossRArrowPoint[i]), false);
    }
}

void UI3DHandArch::SetVisibel(bool show) {
    // The base is not needed here: weaponParts holds both weapons and all part copies, including
    // those that are some uiModel.
    for (const Weak<Entity>& node : weaponParts) SetShown(node, show);
}

void UI3DHandArch::Dispose() {
    // The right-hand copies and the arrows are in no uiModel, so the base's Dispose alone would
    // leave them on the stage.
    DestroyAll(weaponParts);
    if (rightWeapon) rightWeapon->Destroy();
    rightWeapon = nullptr;
    UI3DBase::Dispose();
}

// The darts

void UI3DHidden::OnLoadWeaponComplete(const Ref<Entity>& prefab) {
    UI3DBase::OnLoadWeaponComplete(prefab);
    const Ref<UI3DParent> stage = Stage();
    if (disposed || !stage) return;
    if (const Ref<Entity> instance = Place(prefab, stage->HiddenPoint)) weaponInfo->uiModel = instance;
}

void UI3DHidden::OnLoadUiPartPrefab(const Ref<Entity>& prefab, WeaponPartName part) {
    UI3DBase::OnLoadUiPartPrefab(prefab, part);
    const Ref<UI3DParent> stage = Stage();
    if (!stage || !prefab) return;
    const auto keep = [&](const Ref<Entity>& instance) {
        if (!instance) return;
        // All copies are kept as the model, so with four dart mounts uiModel ends up as the
        // fourth. The others are reachable through weaponParts, which is why showing and removing
        // walk that list too.
        KeepPart(part, instance, true);
        weaponParts.Add(instance);
    };
    if (part == WeaponPartName::Quiver) return keep(Place(prefab, stage->HiddenPoint));
    if (!PartOf(part)) return;
    for (const Weak<Entity>& mount : stage->HiddenArrowPoint) keep(Place(prefab, mount));
}

void UI3DHidden::SetVisibel(bool show) {
    UI3DBase::SetVisibel(show);
    for (const Weak<Entity>& node : weaponParts) SetShown(node, show);
}

void UI3DHidden::Dispose() {
    UI3DBase::Dispose();
    DestroyAll(weaponParts);
}

void UI3DHidden::OnAfterUpdateWeaponPart(WeaponPartName partName) {
    if (disposed) return;
    // The darts themselves stand for the parts that a set of darts lacks.
    if (partName == WeaponPartName::String || partName == WeaponPartName::Rest) partName = WeaponPartName::Arrow;
    UI3DBase::OnAfterUpdateWeaponPart(partName);
}

// The knife

void UI3DKnife::OnLoadWeaponComplete(const Ref<Entity>& prefab) {
    UI3DBase::OnLoadWeaponComplete(prefab);
    const Ref<UI3DParent> stage = Stage();
    if (disposed || !stage) return;
    SetShown(stage->Quiver, false);
    // The part handler is not overridden, so a part template would leave only an empty entry. What
    // can light up on a knife comes from the marks found inside its own model.
    if (const Ref<Entity> instance = Place(prefab, stage->KnifePoint)) {
        weaponInfo->uiModel = instance;
        FindTwinkleParts(instance);
    }
}

void UI3DKnife::SetVisibel(bool show) {
    UI3DBase::SetVisibel(show);
    if (const Ref<UI3DParent> stage = Stage()) SetShown(stage->KnifePoint, show);
}

// Equipment

void UI3DEquipment::Init(const Ref<EquipmentInfo>& currEquipmentInfo, Completion<> OnComplete) {
    // Stored before loading starts, because a piece without a model completes within that call.
    callback = std::move(OnComplete);
    equipmentInfo = currEquipmentInfo;
    loadEquipment();
}

void UI3DEquipment::loadEquipment() {
    haveLoadWeapon = true;
    if (equipmentInfo->prefabPath == "0" || equipmentInfo->prefabPath.empty()) return Complete();
    const List<std::string> names = Split(equipmentInfo->prefabPath, '|');
    // Sized in advance so that an arrival can fill its own slot whatever the order. A path "a|b"
    // gives two slots, 0 and 1.
    parts = List<Weak<Entity>>(names.Count());
    for (int i = 0; i < names.Count(); ++i) {
        ResMgr::Instance().LoadEquipment(names[i],
                                         {this, [this, i](Ref<Entity> prefab) { OnLoadEquipmentComplete(prefab, i); }});
    }
}

void UI3DEquipment::OnLoadEquipmentComplete(const Ref<Entity>& prefab, int index) {
    if (disposed) return;
    const Ref<UI3DParent> stage = UI3DBase::Stage();
    if (prefab && stage) {
        // Created without a parent and attached afterwards with its world pose kept, so the
        // template's own placement is not shifted by the stage's transform.
        const Ref<Entity> instance = Instantiate(prefab, nullptr);
        Util::SetLayer(instance, Layer::k3DUI, true);
        instance->SetParent(stage->entity, Keep::WorldPose);
        if (const Ref<EquipmentMaterial> material = instance->Get<EquipmentMaterial>()) {
            // A material that names no type takes that of the piece. It is also listed on the
            // EquipmentInfo, from which Dispose later removes it.
            if (material->type == EquipmentType::none) material->type = equipmentInfo->type;
            equipmentInfo->UI3DModelMaterial.Add(material);
        }
        equipmentInfo->UI3DModel.Add(instance);
        if (!parts[index]) parts[index] = instance;
    }
    if (index == parts.Count() - 1) Complete();
}

void UI3DEquipment::Complete() {
    if (!callback) return;
    // The callback is taken out before it runs, so it cannot run twice even if it leads back into
    // this object.
    const Completion<> once = std::exchange(callback, {});
    once();
}

void UI3DEquipment::Dispose() {
    disposed = true;
    // The lists belong to the EquipmentInfo and can hold instances of another model of the same
    // piece, so only this object's own entries are removed below. The material is looked up before
    // the instance is destroyed.
    if (equipmentInfo->UI3DModel.IsEmpty()) equipmentInfo->UI3DModelMaterial.Clear();
    for (const Weak<Entity>& part : parts) {
        const Ref<Entity> instance = part.Lock();
        if (!instance) continue;
        equipmentInfo->UI3DModel.Remove(instance);
        if (const Ref<EquipmentMaterial> material = instance->Get<EquipmentMaterial>())
            equipmentInfo->UI3DModelMaterial.Remove(material);
        instance->Destroy();
    }
}

// The part's highlight

void UI3DWeaponPartAnimation::AddMaterialsBelow(const Ref<Entity>& root) {
    if (!root) return;
    // A renderer here has one material, so its first and all of them are the same.
    for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>())
        matArrat.Add(renderer->OwnMaterial());
}

void UI3DWeaponPartAnimation::AddCurrentMatArrat(WeaponPartName part) {
    const Ref<UI3DBase> model = UI3DManager::Instance().currUi3D;
    if (!model) return;
    // A part can light up in two ways: through its own instances, or through objects marked inside
    // the weapon's model. Both are collected, and without a current model the list stays empty.
    if (model->dicPartObj.Contains(part)) {
        for (const Weak<Entity>& instance : model->dicPartObj[part]) AddMaterialsBelow(instance.Lock());
    }
    if (model->dicParTwinkletObj.Contains(part)) {
        for (const Weak<Entity>& mark : model->dicParTwinkletObj[part]) AddMaterialsBelow(mark.Lock());
    }
}

void UI3DWeaponPartAnimation::PlayPartMaterialAnim(WeaponPartName part) {
    // Stopping comes first because it puts the old part's materials back to zero and empties the
    // list; collecting before it would lose the new ones.
    StopCurrentPartMaterialAnim();
    AddCurrentMatArrat(part);
    PlayTweenAnim();
}

void UI3DWeaponPartAnimation::PlayUpdateMaterialAnim(WeaponPartName part) {
    StopCurrentPartMaterialAnim();
    AddCurrentMatArrat(part);
    animCoroutine = GamePlay::Instance()->StartRoutine(DelayPlayMaterialAnim());
}

void UI3DWeaponPartAnimation::PlayAllMaterialAnim(const List<WeaponPartName>& parts, const Ref<Entity>& go) {
    StopCurrentPartMaterialAnim();
    for (const WeaponPartName part : parts) AddCurrentMatArrat(part);
    AddMaterialsBelow(go);
    animCoroutine = GamePlay::Instance()->StartRoutine(DelayPlayMaterialAnim());
}

Routine UI3DWeaponPartAnimation::DelayPlayMaterialAnim() {
    SetSGalphaValue(0);
    // The flash is its own sequence, which a stop leaves to run out on whatever is collected by then.
    const auto flash = [this](float value) { SetSGalphaValue(value); };
    TweenSequence(this)
        .Append(Tween::Between(this, 0.0f, kFlashPeak, kFlashHalfSeconds, flash).SetEase(Ease::OutQuart))
        .Append(Tween::Between(this, kFlashPeak, 0.0f, kFlashHalfSeconds, flash).SetEase(Ease::InQuart));
    co_await Seconds(kAfterFlashSeconds);
    SetSGalphaValue(0);
    PlayTweenAnim();
}

void UI3DWeaponPartAnimation::PlayTweenAnim() {
    // With the Yoyo loop the value climbs from 0 to 1 in 1.5 s and falls back in another 1.5 s, so
    // a full pulse takes 3 s.
    animationValue = 0;
    SetValue(0);
    tweener = Tween::Between(this, 0.0f, 1.0f, kPulseSeconds,
                             [this](float value) {
                                 animationValue = value;
                                 SetValue(value);
                             })
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UI3DWeaponPartAnimation::StopCurrentPartMaterialAnim() {
    // The routine is stopped so that it cannot start a new pulse later. The values are reset
    // before the list is emptied, since the setters walk that list; the other way round, the old
    // part would stay lit.
    animCoroutine.Stop();
    SetValue(0);
    SetSGalphaValue(0);
    tweener.Kill();
    matArrat.Clear();
}

void UI3DWeaponPartAnimation::SetValue(float value) {
    for (const Ref<Material>& material : matArrat) material->SetFloat(kPulseProperty, value);
}

void UI3DWeaponPartAnimation::SetSGalphaValue(float value) {
    for (const Ref<Material>& material : matArrat) material->SetFloat(kFlashProperty, value);
}

// The glow of a model

void WeaponFlash::Start() {
    started = true;
    Glow();
}

void WeaponFlash::OnEnable() {
    // Enabling does nothing until Start has run, so the first glow comes from Start and later ones
    // from here.
    if (started) Glow();
}

void WeaponFlash::OnDisable() { KillAll(); }

void WeaponFlash::Glow() {
    materials.Clear();
    if (const Ref<MeshRenderer> renderer = entity->Get<MeshRenderer>()) materials.Add(renderer->OwnMaterial());
    // Old tweens are ended before new ones are added, which keeps one per material. Each runs from
    // 0 to 1 in 5 s and then jumps back to 0. The lambda holds its own reference to the material.
    KillAll();
    for (const Ref<Material>& material : materials) {
        material->SetFloat(kGlowProperty, 0);
        const auto glow = [material](float value) { material->SetFloat(kGlowProperty, value); };
        list.Add(Tween::Between(this, 0.0f, 1.0f, kGlowSeconds, glow)
                     .SetEase(animationCurve)
                     .SetLoops(Tween::kForever, LoopType::Restart));
    }
}

void WeaponFlash::KillAll() {
    for (const Tween& tween : list) tween.Kill();
    list.Clear();
}

REGISTER_CLASS(WeaponFlash);

}  // namespace game
