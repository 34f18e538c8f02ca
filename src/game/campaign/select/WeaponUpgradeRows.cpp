/*
 * Shows whether an upgrade would bring the weapon up to the mission's demand, and drives the tabs
 * that choose the part to upgrade. The comparison works on the numbers it is given, while the tabs
 * read the weapon on show from WeaponSystem and send the chosen part back to it.
 */
#include "game/campaign/select/WeaponUpgradeRows.h"

#include "game/data/store/DataMgr.h"
#include "game/data/tables/WeaponTables.h"
#include "game/progression/showcase/UI3DParent.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/ui/framework/UICommpont.h"

namespace game {

REGISTER_CLASS(CurrentMissionWeaponPro);
REGISTER_CLASS(LevelUpWeaponPartSelecter);

namespace {

constexpr float kTolerance = 0.00001f;
const Color kMissed{1, 0, 0, 1};
const Color kSelectedPart{0, 0.8901961f, 0.6117647f, 1};

}  // namespace

void CurrentMissionWeaponPro::SetValue(float currentWeaponPro, float partChanged, float missionNeed) {
    // A need of 0 or less means the mission does not ask for this stat, and both marks are hidden.
    SetShown(CheckImage, missionNeed > 0);
    SetShown(ValueText, missionNeed > 0);
    const auto meets = [&](float value) {
        // Positive when the need is met. For a reversed stat with need 2, a value of 1.5 gives 0.5
        // and passes, while 2.5 gives -0.5 and fails. The tolerance lets equal values pass despite
        // float rounding.
        return (isRevert ? missionNeed - value : value - missionNeed) >= -kTolerance;
    };
    const bool metNow = meets(currentWeaponPro);
    // A need that is met already stays met, even if the previewed change would worsen the stat.
    const bool met = metNow || meets(currentWeaponPro + partChanged);
    const float scale = met ? 0.6f : 0.4f;

    CheckImage->SetSprite(met ? CheckSprite : WarningSprite);
    CheckImage->SetNativeSize();
    CheckImage->entity->SetLocalScale({scale, scale, 1});
    CheckImage->color = met ? green : kMissed;
    // Three outcomes: met now gives white text beside a green check, met only after the upgrade
    // gives both in green, and not met gives both in red.
    ValueText->color = metNow ? kUntinted : CheckImage->color;
    ValueText->SetText(Tr(FormatStr, missionNeed));
}

void LevelUpWeaponPartSelecter::RefreshCanCollect() {
    const Ref<WeaponPartInfo> part = WeaponSystem::Instance().currShowWeapon->partInfo.GetOr(PartType);
    const Ref<WeaponPartInfo> next = part ? part->nextLevel() : nullptr;
    // Hidden when the weapon lacks this part or the part has no next level.
    SetShown(CanCollectObj, next && next->CanCollectWeaponPart());
}

void LevelUpWeaponPartSelecter::RefreshName() {
    const WeaponType weapon = WeaponSystem::Instance().currShowWeapon->type;
    const auto kind = Table<WeaponPartTypeData>().Where(
        [&](const WeaponPartTypeData& row) { return row.partID == PartType && row.weaponType == weapon; });
    // Without a matching row the label keeps its former text.
    if (kind) NameText->SetText(Tr(kind->nameIndex));
}

void LevelUpWeaponPartSelecter::SwitchSelectedState(bool selected) {
    SetShown(SelectedObj, selected);
    // The selected tab takes no clicks, so it cannot be chosen again.
    SelectedButton->SetInteractable(!selected);
    NameText->color = selected ? kSelectedPart : kUntinted;
}

void LevelUpWeaponPartSelecter::OnClickSelectedButton() {
    // Reports the choice and leaves the highlight alone; that changes through SwitchSelectedState.
    WeaponSystem::Instance().SelectWeaponPart(PartType);
    UIController::commpont()->parent3D->StopAllEffect();
}

}  // namespace game
