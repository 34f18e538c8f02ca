/*
 * Fills reward cells from a reward's kind and its text or numbers. Both cells split the text at
 * underscores, clear whatever an earlier reward left, try the currencies first, and then look the
 * id up in a table or system for the picture, tint and count. RankAward also keeps the kind and
 * the record it found, because its button is wired once and the tap reads them later.
 * SeasonEndRankAward keeps no record and sets a title instead. A chest or seal id without a record
 * leaves either cell cleared.
 */
#include "game/pvp/ui/RankAwards.h"

#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/Qualities.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPTalentScreens.h"
#include "game/pvp/ui/RankAwardWeaponEffect.h"
#include "game/pvp/ui/SealScreens.h"
#include "game/shop/OfferPopUps.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"

namespace game {

REGISTER_CLASS(RankAward);
REGISTER_CLASS(SeasonEndRankAward);

using UIParts::SetShown;

namespace {

// The wide size is for weapons of type CompositeArch in RankAward, and the square one for the
// rest.
constexpr Vec2 kWideWeapon{267, 133};
constexpr Vec2 kSquareWeapon{133, 133};

std::string ChestIcon(const Ref<ChestData>& chest) { return "UI/ChestIcon/" + chest->icon; }

// An id without a portrait gives an empty path, which Picture takes as nothing to show.
std::string PortraitIcon(int id) {
    const Ref<PortraitData> portrait = Table<PortraitData>().WithID(id);
    return portrait ? "UI/Jibie/" + portrait->icon : std::string();
}

// Id 0 is the generic talent and has an icon of its own. Other ids need a suit with role data, or
// the path is empty and the icon stays hidden.
std::string TalentIcon(int roleId) {
    if (roleId == 0) return "UI/PVPGold/zhuanjingdian";
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(roleId);
    return suit && suit->roleData ? "UI/PVPGold/" + suit->roleData->talentIcon : std::string();
}

// Zero leaves the label as the reset left it, so a reward without a count shows a blank and not
// "0".
void SetCount(const Weak<Label>& label, int num) {
    if (label && num != 0) label->SetText(std::to_string(num));
}

using UIParts::SetText;

/// Shows a currency's amount; false for the other kinds.
template <class Cell>
bool ShowCurrency(Cell& cell, CheakPassRewardType kind, int amount) {
    using enum CheakPassRewardType;
    // Both cells pass the reward's id as the amount, since a currency's number is how much is
    // given: diamond with 50 shows "50".
    const std::string text = std::to_string(amount);
    switch (kind) {
        case diamond: SetShown(cell.Diamond, true), SetText(cell.UI_DiamondCount, text); return true;
        case pvpGold: SetShown(cell.Jingjibi, true), SetText(cell.UI_JingjibiCount, text); return true;
        case gold: SetShown(cell.Jinbi, true), SetText(cell.UI_JinbiCount, text); return true;
        default: return false;
    }
}

// One template serves both cells because they name these parts alike. It has to run before each
// fill, as the cases only switch on the parts they need and hide nothing themselves.
template <class Cell>
void ResetCell(Cell& cell) {
    for (const Weak<Entity>& icon : {cell.Jingjibi, cell.Diamond, cell.Jinbi}) SetShown(icon, false);
    SetShown(cell.UI_AwardIcon_BG, false);
    SetShown(cell.UI_AwardIcon_Seal, false);
    for (const Weak<Label>& label : {cell.UI_JingjibiCount, cell.UI_DiamondCount, cell.UI_JinbiCount, cell.sealNum})
        SetText(label, "");
    SetShown(cell.UI_AwardIcon, false);
}

void Picture(const Weak<Image>& image, const std::string& path, Color tint = Color::kWhite) {
    if (!image || path.empty()) return;
    // Set on each call, so that a plain picture goes back to white after a chest's or seal's tint
    // in the same cell.
    image->color = tint;
    image->entity->SetActive(true);
    Util::LoadSprite(image.Lock(), path);
}

}  // namespace

// The icon cell

void RankAward::Describe(Fields& fields) {
    OPTIONAL_FIELDS(UI_AwardIcon, UI_AwardIcon_BG, UI_AwardIcon_Seal, sealNum, UI_JingjibiCount, UI_DiamondCount,
                    UI_JinbiCount, Jingjibi, Diamond, Jinbi, weaponEffect);
}

void RankAward::OnCreate() {
    if (!UI_AwardIcon) return;
    // Wired once per cell. GoWeapon looks at getType when the tap comes, so a refresh needs no new
    // listener.
    iconButton = UI_AwardIcon->entity->GetOrAdd<UIBtnBase>();
    iconButton->AddListener({this, &RankAward::GoWeapon});
}

void RankAward::Refresh(CheakPassRewardType kind, const std::string& text) {
    const List<std::string> parts = Split(text, '_');
    if (kind == CheakPassRewardType::talent) {
        // The details window gets the whole text, while the cell uses only the first and third
        // parts: "3_1_20" is role 3 with count 20. With fewer than three parts the count is 0 and
        // no number shows.
        talentData = text;
        return Refresh(kind, Util::ToInt(parts[0]), parts.Count() > 2 ? Util::ToInt(parts[2]) : 0);
    }
    // "12_5" is seal 12 with count 5, and "12" alone has count 0, which shows no number.
    if (kind == CheakPassRewardType::seal)
        return Refresh(kind, Util::ToInt(parts[0]), parts.Count() > 1 ? Util::ToInt(parts[1]) : 0);
    Refresh(kind, Util::ToInt(text), 0);
}

void RankAward::Reset() {
    ResetCell(*this);
    // The effects are separate objects, so without this a cell reused for another reward would
    // still wear the last weapon's glow.
    if (weaponEffect) weaponEffect->Reset();
}

void RankAward::ShowIcon(const std::string& path) { Picture(UI_AwardIcon, path); }

void RankAward::Refresh(CheakPassRewardType kind, int id, int num) {
    using enum CheakPassRewardType;
    getType = kind;
    // Off until a case below has something to open, so a currency, or an id without a record, does
    // not leave the last reward's tap in place.
    if (iconButton) iconButton->SetInteractable(false);
    Reset();
    const int value = static_cast<int>(kind);
    // Currencies end here, before the test for id 0, so an amount of 0 is still shown as "0". A
    // kind outside 1 to 9 leaves the cell cleared.
    if (value < 1 || value > 9 || ShowCurrency(*this, kind, id)) return;
    // Undoes the 1.5 scale that a weapon leaves on the icon.
    if (UI_AwardIcon) UI_AwardIcon->entity->SetLocalScale(Vec3(1));
    // Id 0 means no reward, except for a talent, where it is the generic one.
    if (kind != talent && id == 0) return;
    switch (kind) {
        case chest: {
            chestData = Table<ChestData>().WithID(id);
            if (!chestData) return;
            if (iconButton) iconButton->SetInteractable(true);
            Picture(UI_AwardIcon, ChestIcon(chestData), Util::GetSilkColor(chestData));
            if (UI_AwardIcon_BG) {
                SetShown(UI_AwardIcon_BG, true);
                UI_AwardIcon_BG->color = Util::GetSilkBGColor(chestData);
            }
            // The count comes from the chest's own record; the `num` passed in is not used for
            // chests.
            SetCount(sealNum, chestData->num);
            return;
        }
        case headFrame: return ShowIcon(PortraitIcon(id));
        case weapon: {
            weaponInfo = WeaponSystem::Instance().GetWeapon(id);
            if (!weaponInfo || !UI_AwardIcon) return;
            if (iconButton) iconButton->SetInteractable(true);
            UI_AwardIcon->entity->SetLocalScale(Vec3(1.5f));
            const bool wide = weaponInfo->type == WeaponType::CompositeArch;
            UI_AwardIcon->GetWidget()->SetSize(wide ? kWideWeapon : kSquareWeapon);
            // The wide weapons have pictures of their own, found under the weapon's name with
            // "_heng" added.
            ShowIcon("UI/Gift/weapon/" + weaponInfo->name + (wide ? "_heng" : ""));
            // A weapon with an effect of its own shows that in place of its picture.
            UI_AwardIcon->color.a = weaponEffect && weaponEffect->ShowEffect(weaponInfo->weaponID) ? 0.f : 1.f;
            return;
        }
        case seal: {
            info = SealSystem::Instance().GetSealInfo(id);
            if (!info) return;
            if (iconButton) iconButton->SetInteractable(true);
            // A seal is drawn from two images: a plate chosen by its shape and tinted by its
            // quality, and its own icon in black.
            Picture(UI_AwardIcon, fmt::format("UI/Seal/KY_icon_{}", ToString(info->shapeType)),
                    Util::GetBGColor(info->quality));
            Picture(UI_AwardIcon_Seal, "UI/Seal/" + info->Icon(), Color::kBlack);
            SetCount(sealNum, num);
            return;
        }
        case talent:
            // The details window needs only talentData, so the tap is on even when the id has no
            // icon.
            if (iconButton) iconButton->SetInteractable(true);
            ShowIcon(TalentIcon(id));
            SetCount(sealNum, num);
            return;
        case pvpRole: {
            ShowIcon(fmt::format("UI/Jibie/TX_{}", id));
            const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(id);
            // The count label carries the role's name here, as a role has no count.
            if (suit && suit->roleData) SetText(sealNum, Tr(suit->roleData->name));
            return;
        }
        default: return;
    }
}

// Handles the tap for four kinds, not for weapons alone. It relies on Refresh having set getType
// together with the matching record.
void RankAward::GoWeapon() {
    using enum CheakPassRewardType;
    switch (getType) {
        case chest: return ClickChest();
        case weapon: return ClickWeapon();
        case seal: return ClickSeal();
        case talent: return ClickTalent();
        default: return;
    }
}

void RankAward::ClickChest() {
    if (chestData) PopWinCtrl::Instance().PopWinImmediately(ShowChestDetailPopWinArgs{chestData});
}

void RankAward::ClickWeapon() {
    if (!weaponInfo) return;
    UIController& windows = UIController::Instance();
    const WinName current = windows.CurrentWinName();
    // The two season award windows are closed before the weapon's page opens; other windows are
    // left as they are.
    if (current == WinName::PVPSeasonAwardPopWin || current == WinName::GVESeasonAwardPopWin) windows.CloseWin(current);
    // A special weapon is listed under the Special family, whatever its own type says.
    const WeaponType type = weaponInfo->isSpecialWeapon ? WeaponType::Special : weaponInfo->type;
    windows.OpenWin(BuyingWeaponsUIArgs{.family = type, .weapon = weaponInfo, .fromEquipped = false});
}

void RankAward::ClickSeal() {
    if (info) PopWinCtrl::Instance().PopWinImmediately(HandBookDetailPopWinArgs{info});
}

void RankAward::ClickTalent() { PopWinCtrl::Instance().PopWinImmediately(ShowTalentDetailPopWinArgs{talentData}); }

// The titled cell

void SeasonEndRankAward::Describe(Fields& fields) {
    OPTIONAL_FIELDS(UI_AwardIcon, UI_AwardIcon_BG, UI_AwardIcon_Seal, UI_JingjibiCount, UI_DiamondCount, UI_JinbiCount,
                    title, sealNum, Jingjibi, Diamond, Jinbi);
}

void SeasonEndRankAward::Reset() {
    ResetCell(*this);
    SetText(title, "");
}

void SeasonEndRankAward::Refresh(CheakPassRewardType kind, const std::string& text) {
    const List<std::string> parts = Split(text, '_');
    // Parts after the second are ignored. A talent's count is thus the second part here, where
    // RankAward takes the third.
    if (parts.Count() < 2) return Refresh(kind, Util::ToInt(text), 1);
    Refresh(kind, Util::ToInt(parts[0]), Util::ToInt(parts[1]));
}

void SeasonEndRankAward::Refresh(CheakPassRewardType kind, int id, int num) {
    using enum CheakPassRewardType;
    Reset();
    const auto titled = [this](const std::string& key) { SetText(title, key.empty() ? "" : Tr(key)); };
    // Currency titles are set first, because ShowCurrency fills in only the amount and then ends
    // the refresh.
    switch (kind) {
        case diamond: titled("mall2"); break;
        case pvpGold: titled("PVPstore01"); break;
        case gold: titled("mall1"); break;
        default: break;
    }
    if (ShowCurrency(*this, kind, id)) return;
    if (kind == none || (kind != talent && id == 0)) return;
    switch (kind) {
        case chest: {
            const Ref<ChestData> chest = Table<ChestData>().WithID(id);
            if (!chest) return;
            // The chest's own name: the shared key of a seal chest's title carries the cups of the seal unlock.
            titled(chest->name);
            Picture(UI_AwardIcon, ChestIcon(chest), Util::GetSilkColor(chest));
            SetCount(sealNum, chest->num);
            return;
        }
        case headFrame: titled("information18"); return Picture(UI_AwardIcon, PortraitIcon(id));
        case weapon: {
            const Ref<WeaponInfo> found = WeaponSystem::Instance().GetWeapon(id);
            // Set before the weapon is tested, so an unknown weapon still has its title, only
            // without a picture.
            titled("PVPmain02");
            if (found) Picture(UI_AwardIcon, "UI/Gift/weapon/" + found->name);
            return;
        }
        case seal: {
            const Ref<SealInfo> found = SealSystem::Instance().GetSealInfo(id);
            if (!found) return;
            titled(found->Name());
            Picture(UI_AwardIcon, fmt::format("UI/Seal/KY_icon_{}", ToString(found->shapeType)),
                    Util::GetBGColor(found->quality));
            Picture(UI_AwardIcon_Seal, "UI/Seal/" + found->Icon(), Color::kBlack);
            SetCount(sealNum, num);
            return;
        }
        case talent: {
            const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(id);
            // The generic talent's text counts its points itself.
            if (id == 0 || !suit || !suit->roleData) {
                SetText(title, Tr("Talent42", num, 1));
            } else {
                titled(suit->roleData->talentName);
            }
            // An unknown id other than 0 falls back to the generic title above, but TalentIcon
            // gives no path for it and the picture stays hidden.
            Picture(UI_AwardIcon, TalentIcon(id));
            SetCount(sealNum, num);
            return;
        }
        case pvpRole: {
            Picture(UI_AwardIcon, fmt::format("UI/Jibie/TX_{}", id));
            const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(id);
            if (suit && suit->roleData) SetText(sealNum, Tr(suit->roleData->name));
            return;
        }
        default: return;
    }
}

}  // namespace game
