/*
 * Fills two windows about suits: one presents a suit found by its id, the other asks before a
 * siege skill rises a level. In the second, Refresh stores the suit and the action, and RefreshUI
 * derives currency, price and the before, after and success views from the suit while it still has
 * its old level. Confirming compares the purse with that price and then runs the action. An
 * ordinary level closes the window at once; a break level leaves it open on the success panel,
 * whose button closes it as cancelling does.
 */
#include "game/progression/ui/SuitWindows.h"

#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/MagickaTables.h"
#include "game/data/tables/PVPTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/ui/WeaponWidgets.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/animation/PageAnimations.h"

namespace game {

REGISTER_CLASS(BuyRoleShowUI);
REGISTER_CLASS(UPGVESkillWindowUI);

namespace {

/// Where the present skill moves when the next one is shown beside it.
constexpr float kBeforeBesideAfter = -145.8f;

// A suit without a skill gets the icon "0", so the three views that call this need no check of
// their own.
std::string SkillIconPath(const RoleSuitInfo& suit) {
    const Ref<MagickaSkillData> skill = suit.Gveskill();
    return "UI/EquipmentSKill/smskill/" + (skill ? skill->icon : std::string("0"));
}

}  // namespace

// A suit obtained

void BuyRoleShowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(closeShowRole, roleName, roleImage);
}

void BuyRoleShowUI::OnChildStart() { closeShowRole->AddListener({this, &BuyRoleShowUI::OnCloseUI}); }

void BuyRoleShowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const Ref<RoleSuitInfo> role = EquipmentSystem::Instance().GetRoleSuitInfo(args[0].As<int>());
    // An id that finds no suit leaves the picture and the name as they were.
    if (!role) return;
    const std::string& picture = role->roleData->verticalDrawing;
    // The drawing's name serves as folder and as file: a drawing `a` is loaded from "Juese/a/a".
    Util::LoadSprite(roleImage, "Juese/" + picture + "/" + picture);
    roleName->SetText(Tr(role->roleData->name));
}

// A siege skill's next level

void UPGVESkillWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CancelButton, ConfirmButton, Confirm_suc, CancelButton_2, NameText, GoldPriceText, DiamondPriceText,
           PVPPriceText, Gold, Diamond, Obj_PVPGold, icon_before, icon_after, IconBg_before, iconBg_after, light,
           Describe_brfore, Describe_after, skill_text, red, white, Header, Describe_suc, icon_suc, iconBg_suc,
           Success_Obj, Tip, LevelUpSucTip_1, LevelUpSucTip_2, ani);
}

void UPGVESkillWindowUI::OnChildStart() {
    for (const auto& button : {CancelButton, Confirm_suc, CancelButton_2})
        button->AddListener({this, &UPGVESkillWindowUI::OnClickCancelButton});
    ConfirmButton->AddListener({this, &UPGVESkillWindowUI::OnClickConfirmButton});
}

void UPGVESkillWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    SetShown(LevelUpSucTip_1, false);
    SetShown(LevelUpSucTip_2, false);
    // The arguments are read by position, in the order that UPGVESkillWindowUIArgs packs them. The
    // suit must be present, because RefreshUI reads from it straight away.
    info = args[0].As<Ref<RoleSuitInfo>>();
    callback = ActionAt(args, 1);
    RefreshUI();
}

void UPGVESkillWindowUI::RefreshUI() {
    const bool isBreak = info->GveIsBreak();
    SetShown(CancelButton_2, false);
    SetShown(ConfirmButton, true);
    SetShown(Tip, true);
    // Currency and price are kept together for OnClickConfirmButton, which checks the purse
    // against exactly what is shown here.
    currentSelectType = isBreak ? PurchaseType::Diamond : PurchaseType::Gold;
    price = info->GVELevelUpCost();
    const Ref<MagickaSkillData> skill = info->Gveskill();
    title = skill ? Tr(skill->name) : "";
    RefreshBefore();
    RefreshAfter();
    // The hidden success panel is filled now, while "next level" still means the level on offer.
    // Filled after the action had raised the suit, it would describe the level after that.
    RefreshSuccess();

    const Vec3 at = icon_before->entity->LocalPosition();
    // A lone icon stands at x = 0; for a break it moves to x = -145.8 to make room for
    // `icon_after`. The height is kept.
    icon_before->entity->SetLocalPosition({isBreak ? kBeforeBesideAfter : 0, at.y, 0});
    SetShown(icon_after, isBreak);
    light->color = isBreak ? red : white;
    skill_text->SetText(Tr(isBreak ? "DevilWar_UI27" : "DevilWar_UI26"));
    NameText->SetText(title);

    SetShown(Gold, !isBreak);
    SetShown(Diamond, isBreak);
    SetShown(Obj_PVPGold, false);
    (isBreak ? DiamondPriceText : GoldPriceText)->SetText(Util::SpiteDot(price));
}

void UPGVESkillWindowUI::ShowQuality(const Weak<Image>& frame, int quality) const {
    const auto member = static_cast<gveRoleQualityEnum>(quality);
    // The quality `putong` has no frame, so the image is hidden and nothing is loaded. Other
    // members name their sprite: `youxiu` loads "PinZhi_youxiu".
    SetShown(frame, member != gveRoleQualityEnum::putong);
    if (member != gveRoleQualityEnum::putong) Util::LoadSprite(frame, "UI/MagickaSkill/PinZhi_" + ToString(member));
}

void UPGVESkillWindowUI::RefreshBefore() {
    Util::LoadSprite(icon_before, SkillIconPath(*info));
    ShowQuality(IconBg_before, info->RoleQuality());
    Describe_brfore->SetText(info->GetDescribeNextLevel());
}

void UPGVESkillWindowUI::RefreshAfter() {
    Util::LoadSprite(icon_after, SkillIconPath(*info));
    ShowQuality(iconBg_after, info->NextLevelRoleQuality());
    Describe_after->SetText(info->GetDescribeNextLevel());
}

void UPGVESkillWindowUI::RefreshSuccess() {
    SetShown(Success_Obj, false);
    Util::LoadSprite(icon_suc, SkillIconPath(*info));
    ShowQuality(iconBg_suc, info->NextLevelRoleQuality());
    Describe_suc->SetText(info->GetDescribeNextLevelNotAddProperty());
    Header->SetText(Tr(info->GveIsBreak() ? "DevilWar_UI27" : "DevilWar_UI26"));
}

void UPGVESkillWindowUI::OnClickConfirmButton() {
    const int64_t owned = Player::player->CurrencyOf(currentSelectType)->OwnCount();
    // Short of money the offer opens and this window stays as it was; nothing tries again by itself.
    if (owned < price) {
        // The offer is opened for the shortfall, not the price: with 320 owned and a price of 500
        // it asks for 180.
        UIController::Instance().PopupWin(CurrencyRecommendationPopUIArgs{currentSelectType, price - owned});
        return;
    }
    // Read before the action runs, because raising the level can change what GveIsBreak answers.
    const bool wasBreak = info->GveIsBreak();
    callback();
    if (!wasBreak) return OnClickCancelButton();
    SetShown(Success_Obj, true);
    if (ani) ani->PlayOpenAnimation();
}

void UPGVESkillWindowUI::OnClickCancelButton() {
    SetShown(LevelUpSucTip_1, false);
    SetShown(LevelUpSucTip_2, false);
    CloseSelf();
}

void UPGVESkillWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    StopAllRoutines();
}

}  // namespace game
