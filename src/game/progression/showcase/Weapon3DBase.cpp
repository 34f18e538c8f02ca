/*
 * Builds a weapon for the stand-alone view from prefabs that load separately. Construction makes
 * two nodes under the view's root, one for the weapon and one for its parts, and lets the family
 * place the weapon and set the camera. Init then requests the weapon and its parts, and each
 * callback instantiates what arrived. The parts node moves onto the weapon's instance once that
 * exists, so the parts may load before or after the weapon.
 */
#include "game/progression/showcase/Weapon3DBase.h"

#include "game/core/Layer.h"
#include "game/player/weapons/WeaponConfig.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/resources/ResMgr.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

/// The first bow is drawn closer; one bow stands a little aside in the recommendation.
constexpr int kFirstBow = 130101;
constexpr float kFirstBowFov = 37;
constexpr int kShiftedBow = 140112;
constexpr Vec3 kShiftedBowOffset{-0.08f, 0.1f, -0.5f};
constexpr float kRecommendationFov = 60;
constexpr float kHiddenPartScale = 5;
/// A crossbow's parts are small beside a bow's; the character holds them at their own size.
constexpr float kHandArchPartScale = 2;
constexpr float kKnifePartScale = 0.5f;

/// The level whose model the view shows: the first for some parts and families, the highest modelled otherwise.
int ShownLevel(const WeaponInfo& weapon, const WeaponPartInfo& part) {
    constexpr int kHighestModelled = 6;
    using enum WeaponPartName;
    // Hidden weapons and hand crossbows show the first model for each part, whatever its level; a
    // compound bow does so only for its body and string.
    if (weapon.type == WeaponType::Hidden || weapon.type == WeaponType::HandArch) return 1;
    if (weapon.type == WeaponType::CompositeArch && (part.partID == Body || part.partID == String)) return 1;
    // Level 4 shows model 4, while level 9 is capped and shows model 6.
    return std::min(part.level, kHighestModelled);
}

// Resets position and rotation only; the scale stays as it was.
void ZeroLocal(const Ref<Entity>& node) {
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalRotation(Quat());
}

}  // namespace

// Only stores the inputs and finds the root, so the controller's `weapon3DShow` must exist by now.
// Placement waits for Construct, because a virtual call made from this constructor would not reach
// the family's SetPosition.
Weapon3DBase::Weapon3DBase(const Ref<WeaponInfo>& weaponInfo, const Ref<WeaponRotateAndPosition>& place,
                           bool IsRecoomand)
    : weaponInfo(weaponInfo), IsRecoomand(IsRecoomand), slot(place) {
    rootParent = UIController::commpont()->weapon3DShow->parent;
}

void Weapon3DBase::Construct() {
    const Ref<Entity> holder = Entity::Create(ToText(weaponInfo->weaponID), rootParent.Lock());
    ZeroLocal(holder);
    weaponParent = holder;
    const Ref<Entity> parts = Entity::Create("PartsRoot", rootParent.Lock());
    parts->SetLayer(Layer::k3DUI);
    partsRoot = parts;
    // Comes last because the families' overrides move `weaponParent`, which must exist by then.
    SetPosition(slot.Lock(), IsRecoomand);
}

void Weapon3DBase::SetActive(bool value) {
    if (weaponParent) weaponParent->SetActive(value);
}

void Weapon3DBase::Init() {
    ResMgr::Instance().LoadWeapon(weaponInfo->name, "Prefab/3DUIPrefab",
                                  {this, [this](Ref<Entity> prefab) { OnLoadWeaponComplete(prefab); }});
    for (int key = 1; key <= weaponInfo->partInfo.Count(); ++key) {
        const auto part = static_cast<WeaponPartName>(key);
        if (!weaponInfo->partInfo.Contains(part)) continue;
        const Ref<WeaponPartInfo> info = weaponInfo->partInfo[part];
        // The configuration is asked first, so no load is requested for a part that has no entry
        // or no art for this view.
        if (!HasPart(info->partID)) continue;
        // The body of a compound bow at level 4 gives "WeaponPart/Body/UI_Prefab_1", since
        // ShownLevel returns 1 for it. The family is not consulted here: parts it doesn't show are
        // dropped in its own callback.
        const std::string path =
            Format("WeaponPart/{0}/UI_Prefab_{1}", ToString(info->partID), ShownLevel(*weaponInfo, *info));
        ResMgr::Instance().LoadWeapon(weaponInfo->name, path,
                                      {this, [this, key](Ref<Entity> prefab) { OnLoadUiPartPrefab(prefab, key); }});
    }
}

bool Weapon3DBase::HasPart(WeaponPartName partName) const {
    const GetWeaponConfig& config = GetWeaponConfig::Instance();
    return config.CheckHasKey(weaponInfo->name, partName) && config.IsLoad3DUIArt(weaponInfo->name, partName);
}

void Weapon3DBase::RemoveRotateSelf(const Ref<WeaponRotateAndPosition>& place) {
    if (place && place->weaponCamera) place->weaponCamera->fieldOfView = kRecommendationFov;
}

void Weapon3DBase::OnLoadWeaponComplete(const Ref<Entity>& prefab) { PlaceWeapon(prefab, true, true); }

// Reached only by a family without its own override; it logs the part and places nothing.
void Weapon3DBase::OnLoadUiPartPrefab(const Ref<Entity>&, int key) {
    Log::Info("the stand-alone view has no part models of {} (part {})", weaponInfo->name, key);
}

Ref<Entity> Weapon3DBase::PlaceWeapon(const Ref<Entity>& prefab, bool keepAsSelf, bool) {
    // The view's nodes are held weakly, so a prefab that arrives after they are gone is ignored
    // and the caller gets null.
    if (!prefab || !weaponParent) return nullptr;
    const Ref<Entity> instance = Instantiate(prefab, weaponParent.Lock());
    if (keepAsSelf) self = instance;
    // Parts hang on the instance's first child, or on the instance itself when it has no children.
    const Ref<Entity> mount = instance->Children().IsEmpty() ? instance : instance->Children().First();
    if (partsRoot) {
        // Parts that loaded earlier are already under `partsRoot` and move along with it. The
        // reset that follows puts the node at the mount's origin, whatever pose the move
        // preserved.
        partsRoot->SetParent(mount, Keep::WorldPose);
        ZeroLocal(partsRoot.Lock());
    }
    ZeroLocal(instance);
    instance->SetLayer(Layer::k3DUI);
    return instance;
}

Ref<Entity> Weapon3DBase::PlacePart(const Ref<Entity>& prefab) {
    if (!prefab || !partsRoot) return nullptr;
    const Ref<Entity> part = Instantiate(prefab, partsRoot.Lock());
    part->SetLayer(Layer::k3DUI);
    ZeroLocal(part);
    return part;
}

// Copies the world pose and leaves `weaponParent` under the view's root. With an empty placement
// the weapon stays where it was.
void Weapon3DBase::Place(const Weak<Entity>& placement) {
    if (!placement || !weaponParent) return;
    weaponParent->SetPosition(placement->Position());
    weaponParent->SetRotation(placement->Rotation());
}

// The families

void Weapon3DCompositeArch::SetPosition(const Ref<WeaponRotateAndPosition>& place, bool isRecommand) {
    if (!place) return;
    if (place->CompositeArchTra && weaponParent) {
        weaponParent->SetPosition(place->CompositeArchTra->Position());
        // The offset is added after the world position, which would otherwise overwrite it. It
        // runs along the parent's axes: a local position of (0, 0, 0) becomes (-0.08, 0.1, -0.5).
        // The rotation set below doesn't change it.
        if (weaponInfo->weaponID == kShiftedBow && isRecommand)
            weaponParent->SetLocalPosition(weaponParent->LocalPosition() + kShiftedBowOffset);
        weaponParent->SetRotation(place->CompositeArchTra->Rotation());
    }
    if (place->weaponCamera)
        place->weaponCamera->fieldOfView = weaponInfo->weaponID == kFirstBow ? kFirstBowFov : place->compositFov;
}

void Weapon3DCompositeArch::OnLoadWeaponComplete(const Ref<Entity>& prefab) {
    // The instance is not kept in `self`. Its first child, which carries the parts, is also moved
    // to the origin, so an offset authored in the prefab doesn't shift the bow.
    if (const Ref<Entity> instance = PlaceWeapon(prefab, false, true)) {
        if (!instance->Children().IsEmpty()) ZeroLocal(instance->Children().First());
    }
}

void Weapon3DCompositeArch::OnLoadUiPartPrefab(const Ref<Entity>& prefab, int key) {
    const auto part = static_cast<WeaponPartName>(key);
    // The arrow and the quiver belong to the archer, not to the bow on show.
    if (part == WeaponPartName::Arrow || part == WeaponPartName::Quiver) return;
    if (const Ref<Entity> placed = PlacePart(prefab)) placed->SetLocalScale(Vec3(kHandArchPartScale));
}

Weapon3DHandArch::Weapon3DHandArch(const Ref<WeaponInfo>& weaponInfo, const Ref<WeaponRotateAndPosition>& place,
                                   bool IsRecoomand)
    : Weapon3DBase(weaponInfo, place, IsRecoomand) {
    // A missing place is only logged. Construction goes on, and the weapon stays at the root's
    // origin.
    if (!place || !place->HandArchTra) Log::Info("the stand-alone view has no place for a hand crossbow");
}

void Weapon3DHandArch::SetPosition(const Ref<WeaponRotateAndPosition>& place, bool) {
    if (!place) return;
    Place(place->HandArchTra);
    if (place->weaponCamera) place->weaponCamera->fieldOfView = place->handArchFov;
}

void Weapon3DHandArch::OnLoadUiPartPrefab(const Ref<Entity>& prefab, int key) {
    const auto part = static_cast<WeaponPartName>(key);
    if (part == WeaponPartName::Arrow || part == WeaponPartName::Quiver) return;
    PlacePart(prefab);
}

void Weapon3DHidden::SetPosition(const Ref<WeaponRotateAndPosition>& place, bool) {
    if (!place) return;
    Place(place->HiddenTra);
    if (place->weaponCamera) place->weaponCamera->fieldOfView = place->hiddenFov;
}

// Only the quiver is dropped here; unlike the bow and the hand crossbow, this family shows its
// arrow part.
void Weapon3DHidden::OnLoadUiPartPrefab(const Ref<Entity>& prefab, int key) {
    if (static_cast<WeaponPartName>(key) == WeaponPartName::Quiver) return;
    if (const Ref<Entity> part = PlacePart(prefab)) part->SetLocalScale(Vec3(kHiddenPartScale));
}

// Sets no field of view, so the camera keeps the value it had before.
void Weapon3DKnife::SetPosition(const Ref<WeaponRotateAndPosition>& place, bool) {
    if (place) Place(place->KnifeTra);
}

void Weapon3DKnife::OnLoadUiPartPrefab(const Ref<Entity>& prefab, int) {
    if (const Ref<Entity> part = PlacePart(prefab)) part->SetLocalScale(Vec3(kKnifePartScale));
}

}  // namespace game
