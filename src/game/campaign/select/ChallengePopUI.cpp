#include "game/campaign/select/ChallengePopUI.h"

#include "game/campaign/select/MissionStart.h"
#include "game/campaign/select/WeaponPropertyItem.h"
#include "game/core/events/Events.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"

namespace game {

REGISTER_CLASS(ChallengePopUI);

void ChallengePopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(UpgradeButton, StartButton, ArsenalButton, EquipButton, EquipText, PropItemsContent);
}

void ChallengePopUI::OnChildStart() {
    StartButton->AddListener({this, &ChallengePopUI::OnClickStartButton});
    EquipButton->AddListener({this, &ChallengePopUI::OnClickEquipButton});
    ArsenalButton->AddListener({this, &ChallengePopUI::OnClickArsenalButton});
    UpgradeButton->AddListener({this, &ChallengePopUI::OnClickUpgradeButton});
}

void ChallengePopUI::Refresh(const Args& args) {
    if (args.IsEmpty()) return;
    const EnterModeResult verdict = args[0].As<EnterModeResult>();
    RefreshButtons(verdict);
    WeaponPropertyItem::ShowAll(PropItemsContent, verdict.result);
}

void ChallengePopUI::RefreshButtons(const EnterModeResult& verdict) {
    const bool mayStart = verdict.tip != ModeEnterTip::No;
    const bool wrongWeapon = verdict.result.Contains(ModeResult{ModeResultType::Weapon, ModeEnterType::Red}) ||
                             verdict.result.Contains(ModeResult{ModeResultType::Level, ModeEnterType::Red});
    const bool upgradeHelps = !verdict.MaxWeaponNotSatisfy && (mayStart || !wrongWeapon);

    const WeaponSystem& weapons = WeaponSystem::Instance();
    recommondWeapon = weapons.GetCurrentMissionRecommondWeapon();
    if (!upgradeHelps && (!mayStart || !recommondWeapon))
        recommondWeapon = weapons.GetCurrentMissionRecommondWeaponMax();
    const bool offerEquip = !upgradeHelps && recommondWeapon;
    if (offerEquip) EquipText->SetText(Format("{0}\n{1}", Tr("mp7"), Tr(recommondWeapon->name)));

    SetShown(StartButton, mayStart);
    SetShown(UpgradeButton, upgradeHelps);
    SetShown(EquipButton, offerEquip);
    SetShown(ArsenalButton, !mayStart || (!upgradeHelps && !offerEquip));
    if (mayStart && upgradeHelps) guideChallengePopui = true;
}

void ChallengePopUI::OnClickStartButton() {
    if (MissionStart::CheckStamina({this, &ChallengePopUI::OnClickStartButton})) MissionStart::PayAndLeave(*this);
}

void ChallengePopUI::OnClickEquipButton() {
    if (DownloadMgr::WeaponNeedDownload(recommondWeapon)) return OnClickArsenalButton();
    WeaponSystem::Instance().EquipWeapon(recommondWeapon);
    CloseSelf()->OnCompleteCallBack(Completion<>{this, [] { Events::Event_ChangeWeaponComplete.Dispatch(); }});
}

void ChallengePopUI::OnClickArsenalButton() {
    if (!recommondWeapon) recommondWeapon = WeaponSystem::Instance().GetRecommondWeaponContentNotOwn();
    CloseSelf();
    const WeaponType type = Campaign().CurrentMission()->needWeapon.First();
    UIController::Instance().OpenWin(
        BuyingWeaponsUIArgs{.family = type, .weapon = recommondWeapon, .fromEquipped = true});
}

void ChallengePopUI::OnClickUpgradeButton() {
    CloseSelf();
    UIController::Instance().OpenWin(WinName::LevelUpUI);
}

}  // namespace game
