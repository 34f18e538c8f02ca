/*
 * Keeps one selectable difficulty card in step with its row. Refresh binds the row and registers
 * the card for the refresh event; a tap goes to CheckPlayerWeapon, which either selects at once or
 * opens a popup with advice. Select stores the choice in GVEController and dispatches that same
 * event, so registered cards redraw and the former choice loses its mark.
 */
#include "game/gve/ui/DifLevelItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/GVETables.h"
#include "game/gve/GVEController.h"
#include "game/gve/ui/GVEWindows.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

REGISTER_CLASS(DifLevelItem);

void DifLevelItem::Describe(Fields& fields) {
    FIELDS(selfBtn, Name_Text, Describe_Text, Damage_Text, Icon, BG_icon, BGLock_icon, Select_obj, Lock_obj, UnLock_obj,
           OK_Obj, NO_Obj, OK_Color, NO_Color);
    OPTIONAL_FIELDS(UnlockAni);
}

void DifLevelItem::OnCreate() { selfBtn->onClick += {this, &DifLevelItem::CheckPlayerWeapon}; }

void DifLevelItem::Refresh(Callback<> onClick, const Ref<MagickaDifData>& row, bool showUnlock) {
    Events::Event_RefreshDifUI.Register({this, &DifLevelItem::RefreshUI});
    callback = std::move(onClick);
    data = row;
    // Newest means open but above the highest mode won: with MaxWinGVEMode at 2, an open 3
    // qualifies and 2 does not.
    const bool isNewest = GVEController::IsGVEModeOpen(data->dif) && data->dif > Player::player->MaxWinGVEMode;
    if (UnlockAni) UnlockAni->SetActive(showUnlock && isNewest);
    RefreshUI();
}

void DifLevelItem::Close() { UnLock_obj->SetActive(GVEController::IsGVEModeOpen(data->dif)); }

void DifLevelItem::RefreshUI() {
    const bool isOpen = GVEController::IsGVEModeOpen(data->dif);
    const bool isFit = WeaponSystem::Instance().currentWeapon->GetDamage() >= static_cast<float>(data->damage);
    OK_Obj->SetActive(isOpen && isFit);
    NO_Obj->SetActive(isOpen && !isFit);
    // A closed card stays white whatever the weapon deals. For an open one needing 500, a weapon
    // of 500 gives OK_Color and one of 499 NO_Color.
    Damage_Text->color = !isOpen ? Color{1, 1, 1, 1} : isFit ? OK_Color : NO_Color;
    Damage_Text->SetText(std::to_string(data->damage));
    Lock_obj->SetActive(!isOpen);
    selfBtn->SetInteractable(isOpen);
    // Shown on closed cards too, until Close narrows it to the open ones.
    UnLock_obj->SetActive(true);
    Select_obj->SetActive(data->dif == GVEController::CurrentSelectGVEMode());
    Name_Text->SetText(Tr(data->name));
    Describe_Text->SetText(Tr(data->describe));
    Util::LoadSprite(Icon, "UI/NanDu/SM_NanDu_" + data->icon);
    for (const Weak<Image>& backdrop : {BG_icon, BGLock_icon})
        Util::LoadSprite(backdrop, "UI/NanDu/SM_NanDu_Q" + data->icon);
}

void DifLevelItem::CheckPlayerWeapon() {
    callback();
    const WeaponSystem& weapons = WeaponSystem::Instance();
    const auto needed = static_cast<float>(data->damage);
    if (weapons.currentWeapon->GetDamage() >= needed) return Select();

    GVEChallengePopUIArgs advice{.needData = data};
    if (const Ref<WeaponInfo> strongest = weapons.GetOwnWeaponDamageMax();
        strongest && strongest->GetDamage() >= needed) {
        advice.weapon = strongest;
        // Select is handed over rather than run, so the difficulty changes only if the popup's
        // offer is taken.
        advice.callback = {this, &DifLevelItem::Select};
    } else if (weapons.currentWeapon->max_damage >= needed) {
        // Reached only when no owned weapon deals enough now but the current one's max_damage
        // would.
        advice.partUp = true;
    }
    PopWinCtrl::Instance().PopWinImmediately(advice);
}

void DifLevelItem::Select() {
    GVEController::currentSelectGVEMode = data->dif;
    Events::Event_RefreshDifUI.Dispatch();
}

}  // namespace game
