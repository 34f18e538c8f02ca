/*
 * Shows the notices that VIP or VIP plus was gained or has ended, and fills the lists of benefits
 * with numbers from the constants. The notices read their arguments by position in Refresh, which
 * picks the texts, and their confirm buttons end in Cancel, which closes the window. The lists
 * write their texts at Start and again when the language changes.
 */
#include "game/shop/ui/PremiumNotices.h"

#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/data/tables/Constant.h"
#include "game/guide/GuideSystem.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/animation/UIAnimationBase.h"

namespace game {

REGISTER_CLASS(VIPComfirm);
REGISTER_CLASS(VIPPlusComfirm);
REGISTER_CLASS(Line);
REGISTER_CLASS(VipPlusLine);

namespace {

// The constants keep fractions as text, so "0.25" comes out as 25.
std::string Percent(const std::string& value) { return ToText(Util::ToFloat(value) * 100); }

void SetIf(const Weak<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// The type held decides how the value is read. A value that is neither a bool, an int nor a string
// counts as false.
bool ArgToBool(const Value& value) {
    if (value.Is<bool>()) return value.As<bool>();
    if (value.Is<int>()) return value.As<int>() != 0;
    if (value.Is<std::string>()) return Util::ToBool(value.As<std::string>());
    return false;
}

// VIPComfirm

void VIPComfirm::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(getTips, getConfirm, lostConfirm, getVipObj, LostVipObj);
    OPTIONAL_FIELDS(getAnimation, lostAnimation);
}

void VIPComfirm::OnChildStart() {
    getConfirm->AddListener({this, &VIPComfirm::Cancel});
    lostConfirm->AddListener({this, &VIPComfirm::Cancel});
}

void VIPComfirm::Refresh(const Args& args) {
    vipTimeOut = args.HasIndex(0) && ArgToBool(args[0]);
    // Without a second argument the period is NoSelect, which the switch words like a week.
    vipMode = args.Count() >= 2 ? args[1].As<VipMode>() : VipMode::NoSelect;
    isFreeVip = args.Count() >= 3 && ArgToBool(args[2]);

    switch (vipMode) {
        case VipMode::NoSelect:
        case VipMode::Week: getTips->SetText(Tr(isFreeVip ? "Member27" : "Member40")); break;
        case VipMode::Month: getTips->SetText(Tr("Member41")); break;
        case VipMode::Year: getTips->SetText(Tr("Member42")); break;
    }
    // Shown() chooses by vipTimeOut, so the flag has to be set before this call. Both animations
    // are optional, hence the check.
    if (const Weak<UIAnimationBase> animation = Shown()) animation->PlayOpenAnimation();
    LostVipObj->SetActive(vipTimeOut);
    getVipObj->SetActive(!vipTimeOut);
}

// Both confirm buttons end here. The notice closes first, then the weapon is presented if the
// player has VIP and the saved flag isn't set yet. After an ended notice IsVip() normally stops it
// early.
void VIPComfirm::Cancel() {
    UIController::Instance().CloseWinImmediately(winName);
    if (const Weak<UIAnimationBase> animation = Shown()) animation->PlayCloseAnimation();
    Player& player = *Player::player;
    if (!player.IsVip() || player.data->isPopEndVipWeapon) return;
    if (const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(kVipWeapon))
        BuySuccessWindowUI::Present(weapon);
    // Set even when no weapon was found, so this step isn't tried again at the next notice.
    player.ChangeisPopEndVipWeapon(true);
}

// VIPPlusComfirm

void VIPPlusComfirm::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(title, tips, confirm);
}

void VIPPlusComfirm::OnChildStart() { confirm->AddListener({this, &VIPPlusComfirm::Cancel}); }

void VIPPlusComfirm::Cancel() { UIController::Instance().CloseWinImmediately(winName); }

void VIPPlusComfirm::Refresh(const Args& args) {
    // In a tutorial the notice closes itself before any text is written.
    if (GuideSystem::Instance().OnGameGuid()) return Cancel();
    // The player's present state decides, not the arguments: without premium this is the notice of
    // the end, and the period isn't read. The gained notice needs the period and closes without
    // it.
    if (!Player::player->CheckHavePVPPremium()) {
        title->SetText(Tr("warn001"));
        tips->SetText(Tr("VIP+17"));
        return;
    }
    if (args.IsEmpty()) return Cancel();
    title->SetText(Tr("New010"));
    switch (args[0].As<VipPlusMode>()) {
        case VipPlusMode::Week: tips->SetText(Tr("VIP+13")); break;
        case VipPlusMode::Month: tips->SetText(Tr("VIP+14")); break;
        case VipPlusMode::Year: tips->SetText(Tr("VIP+15")); break;
        case VipPlusMode::NoSelect: tips->SetText(""); break;
    }
}

// Line

void Line::Start() {
    Write();
    LanguageController::Instance().onLanguageChanged += {this, [this](LanguageEnum) { Write(); }};
}

void Line::Write() {
    const Ref<Constant> vip = Constant::Of(ConstantGroup::Vip);
    gold_text->SetText(Tr("Member36", Percent(vip->value1)));
    // This line shows what remains after the cut, unlike its neighbours: a value2 of "0.2" gives
    // 80, while a value1 of "0.2" gives 20.
    Weapon_text->SetText(Tr("Member38", ToText(100 - Util::ToFloat(vip->value2) * 100)));
    Eye_text->SetText(Tr("Member47", Percent(vip->value3)));
}

// VipPlusLine

void VipPlusLine::Describe(Fields& fields) {
    OPTIONAL_FIELDS(vipPlus, roleSuitUse, pvpResult, energy, equipReduce, pvpReceive, buyEnergy, GVEEnergy);
}

void VipPlusLine::Start() {
    Write();
    LanguageController::Instance().onLanguageChanged += {this, [this](LanguageEnum) { Write(); }};
}

// Labels that a layout leaves out are skipped by SetIf. value1 and value6 go into the texts as
// they stand, while value2, value4 and value5 are fractions shown as percentages.
void VipPlusLine::Write() {
    const Ref<Constant> plus = Constant::Of(ConstantGroup::PVPPremium);
    SetIf(energy, Tr("VIP+06", plus->value1, Percent(plus->value2)));
    SetIf(buyEnergy, Tr("VIP+09"));
    SetIf(pvpResult, Tr("VIP+05", Percent(plus->value4)));
    SetIf(equipReduce, Tr("VIP+07", Percent(plus->value5)));
    SetIf(pvpReceive, Tr("VIP+08", plus->value6));
    SetIf(roleSuitUse, Tr("VIP+04"));
    SetIf(vipPlus, Tr("VIP+03"));
    SetIf(GVEEnergy, Tr("VIP+19", plus->value1, Percent(plus->value2)));
}

}  // namespace game
