/*
 * Runs the screen that upgrades the parts of a weapon. The weapon and the part on show live in
 * Arsenal(), and RefreshAll redraws the whole screen from there whenever the selection or a level
 * changes. A purchase checks the next level and the balance, then either offers the missing
 * currency or opens a confirmation window. The finished upgrade comes back through
 * OnUpdateWeaponPartCallBack, which masks the buttons, plays the effect and moves on to the
 * recommended part. Refresh attaches the handlers and OnCloseComplete takes them off.
 */
#include "game/progression/ui/LevelUpUI.h"

#include "game/core/events/Events.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/UI3DParent.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/menu/MenuShared.h"

namespace game {

REGISTER_CLASS(LevelUpUI);

namespace {

/// The name under which the collection reports a stat's gain.
std::string GainName(WeaponPropertyType property) {
    switch (property) {
        case WeaponPropertyType::Damage: return "damage";
        case WeaponPropertyType::Range: return "range";
        case WeaponPropertyType::Stability: return "stability";
        case WeaponPropertyType::ArrowSpeed: return "arrowSpeed";
        case WeaponPropertyType::MaxArrow: return "maxArrow";
        case WeaponPropertyType::ReloadTime: return "reloadTime";
        // An empty name finds no gain, so such a stat does not flash in RefreshUpProps.
        default: return "";
    }
}

/// The weapons whose string is shorter than the rest of their family's, so that its glow is narrowed to fit.
bool HasShortString(int weaponID) {
    constexpr std::array kShortStrings{110201, 130101, 140103, 440102};
    return std::ranges::find(kShortStrings, weaponID) != kShortStrings.end();
}

}  // namespace

void LevelUpUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(playModeTypeIconNames, ModeTypeIcons, playModeImage, playModeText);
    FIELDS(weaponName, weaponRegoinName, weaponTypeName, partLevel, WeaponPartSelecterArray, WeaponPartButtonsContent,
           Stats, MissionPros, MissionInfo);
    FIELDS(PriceContent, imporyingButton, importedButton, maxButton, btnMask);
    FIELDS(goldOrDiamButton, goldButton, diamButton, PVPButton, goldButtonPrice, diamButtonPrice, PVPButtonPrice,
           goldButtonBuy, diamButtonBuy, PVPButtonBuy);
    FIELDS(goldBuy, diamBuy, imporyingDiamBuy, adBtn, equipButton, vipBtn);
    FIELDS(goldPriceText, diamPriceText, importTimeText, Dinggou);
    FIELDS(ImportingTitleText, importingTime, importingDiamPrice, ImportedTitleText);
}

void LevelUpUI::OnChildStart() {
    // Each currency has two buttons, one in the block that offers both and one in the block for a
    // single price. Both lead to the same purchase.
    for (const auto& button : {goldBuy, goldButtonBuy}) button->AddListener({this, &LevelUpUI::GoldBuy});
    for (const auto& button : {diamBuy, diamButtonBuy}) button->AddListener({this, &LevelUpUI::DiamBuy});
    PVPButtonBuy->AddListener({this, &LevelUpUI::PVPBuy});
    // The rows are told apart by their property and not by their place, so the layout may order
    // them freely. A mission row belongs to the stat row with the same index, and there may be
    // fewer of them.
    for (int row = 0; row < Stats.Count(); ++row) {
        const auto name = [&](Weak<WeaponPro>& bar, Weak<CurrentMissionWeaponPro>& need) {
            bar = Stats[row];
            if (MissionPros.HasIndex(row)) need = MissionPros[row];
        };
        switch (Stats[row]->property) {
            case WeaponPropertyType::Damage: name(DamanagePro, DamageMissionPro); break;
            case WeaponPropertyType::Range: name(RangePro, RangeMissionPro); break;
            case WeaponPropertyType::Stability: name(StabilityPro, StabilityMissionPro); break;
            case WeaponPropertyType::ArrowSpeed: name(ArrowSpeedPro, ArrowSpeedMissionPro); break;
            case WeaponPropertyType::MaxArrow: name(MaxArrowPro, MaxArrowMissionPro); break;
            case WeaponPropertyType::ReloadTime: name(ReloadPro, ReloadMissionPro); break;
            default: break;
        }
    }
    for (const auto& selecter : WeaponPartSelecterArray) {
        if (selecter->PartType == WeaponPartName::Muffler) MufflerButtonObj = selecter->entity;
    }
    imporyingDiamBuy->AddListener({this, &LevelUpUI::BuyUpdateRemoveTimer});
    equipButton->AddListener({this, &LevelUpUI::EquipButton});
    adBtn->AddListener({this, &LevelUpUI::OnAdBtn});
    Menu::PopsUp(vipBtn, WinName::PremiumPopUI);
}

void LevelUpUI::Refresh(const Args&) {
    UIController::commpont()->SetParentObjShowOrHide(true);
    ShowEquippedWeapon();
    // Attached before any part is selected below, so that those selections already reach
    // OnSelectWeaponPart.
    Listen(true);
    Events::Event_WeaponPartCheck.Dispatch();
    isTimeEnd = false;
    SelectRecommondPart();
    // A finished upgrade that waits to be collected takes precedence over the recommended part,
    // which is why it is selected second.
    if (Arsenal().CanCollectWeaponPart()) Arsenal().SelectWeaponPart(Arsenal().GetWeaponPartInfoCanCollect()->partID);
    // Redraws here as well, so the screen is right even if the selections above changed nothing.
    RefreshAll();
    OpenTopBar(true);
    // The mask may still be up if the screen was closed in the middle of an upgrade effect.
    SetBtnMaskShowOrHide(false);
}

void LevelUpUI::OnCloseStart() { CloseTopBar(); }

void LevelUpUI::OnCloseComplete() {
    Listen(false);
    // The 3D parent belongs to the shared UI component and outlives this screen, so its effects
    // have to be stopped by hand.
    UIController::commpont()->parent3D->StopAllEffect();
    UI3DManager::Instance().uI3DWeaponPartAnimation->StopCurrentPartMaterialAnim();
}

void LevelUpUI::Listen(bool listen) {
    const auto set = [&](auto& chain, auto handler) {
        // Removing first means that a second Refresh without a close leaves one entry and not two.
        chain -= {this, handler};
        if (listen) chain += {this, handler};
    };
    set(Arsenal().onSelectWeaponPart, &LevelUpUI::OnSelectWeaponPart);
    set(Arsenal().onUpdateWeaponPart, &LevelUpUI::OnUpdateWeaponPartCallBack);
    set(Arsenal().refreshLevelUp, &LevelUpUI::OnRefreshLevelUp);
    set(Arsenal().onEquipWeapon, &LevelUpUI::OnEquipWeapon);
    // This event has its own pair of calls, but keeps to the same order of removing before adding.
    // A gift may change what the buttons should show, hence the handler.
    Events::Event_BuyGiftSuccess.Unregister({this, &LevelUpUI::RefreshBuyBtnInfo});
    if (listen) Events::Event_BuyGiftSuccess.Register({this, &LevelUpUI::RefreshBuyBtnInfo});
}

// Showing

void LevelUpUI::RefreshAll() {
    const Ref<WeaponPartInfo> part = Arsenal().currShowWeapon->currentShowWeaponPart;
    // The steps below read the part without a test of their own, so nothing may run without one.
    if (!part) return;
    RefreshWeaponNameText();
    RefreshPartLevelText();
    RefreshPartSelectorName();
    RefreshRecommondShow();
    ActiveMufflerButton();
    for (const auto& selecter : WeaponPartSelecterArray) selecter->RefreshCanCollect();
    RefreshProps();
    RefreshMissionProps();
    RefreshBuyBtnInfo();
    SelectedCurrentPartButton();
}

void LevelUpUI::RefreshWeaponNameText() {
    const WeaponInfo& weapon = *Arsenal().currentWeapon;
    weaponName->SetText(Tr(weapon.name));
    weaponRegoinName->SetText(Tr("mp33", weapon.unlock_chapter));
    const std::string key = GetTextStringByType(weapon.type);
    // An unknown weapon type has no key, and the label is emptied instead of translating an empty
    // one.
    weaponTypeName->SetText(key.empty() ? "" : Tr(key));
}

std::string LevelUpUI::GetTextStringByType(WeaponType type) {
    switch (type) {
        case WeaponType::CompositeArch: return "Equip001";
        case WeaponType::Hidden: return "Equip003";
        case WeaponType::HandArch: return "Equip002";
        case WeaponType::Special: return "DevilWar_UI52";
        case WeaponType::knife: return "Katana";
        default: return "";
    }
}

void LevelUpUI::RefreshPartLevelText() {
    partLevel->SetText(Tr("Equip032", Arsenal().currShowWeapon->currentShowWeaponPart->level));
}

void LevelUpUI::RefreshPartSelectorName() {
    for (const auto& selecter : WeaponPartSelecterArray) selecter->RefreshName();
}

void LevelUpUI::RefreshRecommondShow() {
    // Worked out again before the selectors are marked, since an upgrade can change which part is
    // recommended.
    Arsenal().RefreshRecommondWeaponPartName();
    for (const auto& selecter : WeaponPartSelecterArray)
        selecter->SwitchRecommondState(selecter->PartType == Arsenal().recommondWeaponPartName);
}

void LevelUpUI::SwitchSelectState(const Weak<UIBtnBase>& button, bool isSelected) {
    // A missing button, or one without a child called "Selected", is passed over silently.
    if (const Ref<Entity> selected = button ? button->entity->Find("Selected") : nullptr)
        selected->SetActive(isSelected);
}

void LevelUpUI::SetBtnMaskShowOrHide(bool isShow) {
    // Touches the mask only on a real change, so repeated calls with the same state cost nothing.
    if (btnMask->IsActiveSelf() != isShow) btnMask->SetActive(isShow);
}

void LevelUpUI::RefreshProps() {
    // This map is keyed by the property itself, unlike the one in RefreshUpProps, which is keyed
    // by name.
    const auto gains = Arsenal().GetNextLevelPartChangedValue(Arsenal().currShowWeapon->currentShowWeaponPart->partID);
    for (const auto& stat : Stats) stat->ShowGain(gains.GetOr(stat->property));
}

bool LevelUpUI::CurrentMissionHaveLimit() const {
    const Ref<PlayMode> mode = CurrentMode();
    // Without a mode or a current mission there is nothing to compare with, and PlayerGovern shows
    // no requirements at all. Otherwise one limit other than zero is enough.
    if (!mode || mode->type == ModeType::PlayerGovern || !mode->CurrentMission()) return false;
    using enum WeaponPropertyType;
    // The full draw is not a requirement that the block can show.
    return std::ranges::any_of(std::initializer_list<WeaponPropertyType>{Damage, Stability, ReloadTime, ShotInterval,
                                                                         MaxArrow, Range, ArrowSpeed},
                               [&](WeaponPropertyType property) { return mode->GetLimitProperty(property) != 0; });
}

void LevelUpUI::RefreshMissionProps() {
    const bool hasLimit = CurrentMissionHaveLimit();
    SetShown(MissionInfo, hasLimit);
    if (!hasLimit) return;
    const Ref<PlayMode> mode = CurrentMode();
    const auto entry =
        std::ranges::find_if(playModeTypeIconNames, [&](const auto& e) { return e.modeType == mode->type; });
    if (entry != playModeTypeIconNames.end()) {
        const bool isGovern = mode->type == ModeType::BossGovern || mode->type == ModeType::PlayerGovern;
        // Chapters count from 1 and the icons from 0, so chapter 3 takes ModeTypeIcons[2]. A
        // chapter beyond the list falls back to the icon of the mode.
        const int chapter = CurrentChapter()->index - 1;
        if (isGovern && ModeTypeIcons.HasIndex(chapter)) {
            playModeImage->SetSprite(ModeTypeIcons[chapter]);
        } else {
            playModeImage->SetSprite(entry->sprite);
        }
        playModeText->SetText(Tr(entry->name));
    }
    const auto gains = Arsenal().GetNextLevelPartChangedValue(Arsenal().currShowWeapon->currentShowWeaponPart->partID);
    for (int row = 0; row < Stats.Count() && row < MissionPros.Count(); ++row) {
        const WeaponPropertyType property = Stats[row]->property;
        // The value, the gain and the limit share one scale, so the bar stays true. With a scale
        // of 10, a value of 2.5, a gain of 0.5 and a limit of 3 become 25, 5 and 30.
        const float scale = DisplayScale(property);
        MissionPros[row]->SetValue(Arsenal().GetWeaponPropertyValue(property) * scale, gains.GetOr(property) * scale,
                                   mode->GetLimitProperty(property) * scale);
    }
}

void LevelUpUI::RefreshUpProps(bool timeEnd) {
    // Without a noted level there is nothing to measure the gain from, and an upgrade reported
    // with timeEnd does not flash.
    if (!currentLevel || timeEnd) return;
    // Measured from the level noted when buying or collecting, not from the part on show, which
    // may have moved on by now.
    const auto gains = WeaponSystem::GetNextLevelPartChangedValue(currentLevel);
    for (const auto& stat : Stats) {
        if (gains.GetOr(GainName(stat->property)) != 0) stat->showUPEffect();
    }
}

void LevelUpUI::SelectedCurrentPartButton() {
    const Ref<WeaponPartInfo> part = Arsenal().currShowWeapon->currentShowWeaponPart;
    if (!part) return;
    for (int index = 0; index < WeaponPartSelecterArray.Count(); ++index) {
        const bool selected = WeaponPartSelecterArray[index]->PartType == part->partID;
        // Set for every selector, so the one chosen before loses its mark in the same pass.
        WeaponPartSelecterArray[index]->SwitchSelectedState(selected);
        if (selected) MoveToCurrentSelectPart(index);
    }
}

void LevelUpUI::MoveToCurrentSelectPart(int index) {
    // Centres the selector: the row begins this far left of its first selector's middle, and selectors are this far
    // apart.
    constexpr float kFirstCentre = 268;
    constexpr float kPitch = 377.72f;
    constexpr float kSeconds = 0.1f;
    // The width is read on each call, so the centring follows the size of the screen. With a width
    // of 1280, index 2 gives 640 - 268 - 755.44, which is -383.44.
    const float parentWidth = WeaponPartButtonsContent->Parent().As<Widget>()->Width();
    // Quick presses would otherwise leave two tweens pulling the row to different places.
    partRowMove.Kill();
    partRowMove = WeaponPartButtonsContent->TweenAnchoredPosition(
        {parentWidth * 0.5f - kFirstCentre - static_cast<float>(index) * kPitch,
         WeaponPartButtonsContent->AnchoredPosition().y},
        kSeconds);
}

void LevelUpUI::RefreshBuyBtnInfo() {
    // Hides the blocks first, so that each case below has to show just its own and can return.
    for (const auto& block : {goldOrDiamButton, diamButton, goldButton, imporyingButton, importedButton, maxButton})
        SetShown(block, false);
    // The price blocks share a heading, which goes with them.
    SetShown(PriceContent, false);
    const bool isMax = Arsenal().currShowWeapon->currentShowWeaponPart->IsMaxLevel();
    // Comes before the look at the next level, because a part at its maximum has none to price.
    if (isMax) return SetShown(maxButton, true);
    SetShown(vipBtn, !Player::player->IsVip());
    const Ref<WeaponPartInfo> next = Arsenal().NextLevelOnShow();
    // Without a next level all the blocks stay hidden.
    if (!next) return;
    ImportingTitleText->SetText(Tr("Equip042", next->level));
    ImportedTitleText->SetText(Tr("Equip042", next->level));
    // A level that is paid for shows no prices: it is either ready to collect or still waiting.
    if (next->AlreadyPayForPart()) {
        if (next->CanCollectWeaponPart()) return SetShown(importedButton, true);
        SetShown(imporyingButton, true);
        // Fills in the time at once, so the block does not show old text until the next Update.
        return RefreshRemainTimerShow();
    }
    ShowPrices(*next);
}

void LevelUpUI::ShowPrices(const WeaponPartInfo& next) {
    SetShown(PriceContent, true);
    // One price gets a single wide choice, and two get the block that offers both currencies side
    // by side.
    if (next.purchase.Count() == 1) {
        const Purchase& only = next.purchase.First();
        if (only.type == PurchaseType::Gold) {
            goldButtonPrice->SetText(Util::SpiteDot(only.price));
            SetShown(goldButton, true);
        } else if (only.type == PurchaseType::Diamond) {
            diamButtonPrice->SetText(Util::SpiteDot(only.price));
            SetShown(diamButton, true);
        }
        return;
    }
    if (next.purchase.Count() != 2) return;
    // The table lists gold first and diamonds second.
    goldPriceText->SetText(Util::SpiteDot(next.purchase[0].price));
    diamPriceText->SetText(Util::SpiteDot(next.purchase[1].price));
    // A level that takes no time hides the label and its companion, although the text is still
    // written below.
    const bool timed = next.CostTime() != 0;
    SetShown(importTimeText, timed);
    SetShown(Dinggou, timed);
    const double minutes = next.CostTime();
    // The time is in minutes: 2.5 gives 2 whole minutes and 30 seconds.
    importTimeText->SetText(
        Tr("Weapon003", static_cast<int>(minutes), static_cast<float>((minutes - std::floor(minutes)) * 60)));
    SetShown(goldOrDiamButton, true);
}

void LevelUpUI::Update() {
    // The visible block serves as the flag for a running wait, so other states cost one test per
    // frame.
    if (imporyingButton->IsActiveSelf()) RefreshRemainTimerShow();
}

void LevelUpUI::RefreshRemainTimerShow() {
    const Ref<WeaponPartInfo> next = Arsenal().NextLevelOnShow();
    if (!next) return;
    importingTime->SetText(MinutesAndSeconds(next->remainLevelUpTime));
    importingDiamPrice->SetText(ToText(next->GetUpdatePrice()));
    // An ad shortens the wait, so it is not offered once no time is left.
    SetShown(adBtn, next->remainLevelUpTime > 0);
}

void LevelUpUI::SelectRecommondPart() {
    Arsenal().RefreshRecommondWeaponPartName();
    const WeaponPartName part = Arsenal().recommondWeaponPartName;
    // With no recommendation the arrow is selected, so that the screen has a part to show.
    Arsenal().SelectWeaponPart(part == WeaponPartName::None ? WeaponPartName::Arrow : part);
}

// Buying

void LevelUpUI::BuyAndKeep(PurchaseType type) {
    Buy(type);
    // Noted for RefreshUpProps, which measures the gain from it once the upgrade is done. A retry
    // after buying currency calls Buy alone and keeps this note.
    currentLevel = Arsenal().currShowWeapon->currentShowWeaponPart;
}

void LevelUpUI::Buy(PurchaseType type) {
    Events::Event_PopRewardEnd.Clear();
    const Ref<WeaponPartInfo> next = Arsenal().NextLevelOnShow();
    // Stops quietly when there is no next level or when it is not sold in this currency.
    if (!next || !Purchase::FindPrice(next->purchase, type)) return;
    if (!Arsenal().JudgeUpdateWeaponPart(type))
        return OfferCurrency(type, next->UpdateCost(type), {this, [this, type] { Buy(type); }});
    OpenBuyWeaponPartWindowUI(type);
}

void LevelUpUI::OpenBuyWeaponPartWindowUI(PurchaseType type) {
    UIController::Instance().PopupWin(BuyWeaponPartWindowUIArgs{type});
}

void LevelUpUI::BuyUpdateRemoveTimer() {
    Events::Event_PopRewardEnd.Clear();
    const Ref<WeaponPartInfo> next = Arsenal().NextLevelOnShow();
    if (!next) return;
    // Works as in Buy: short of diamonds, the currency is offered and the whole method runs again
    // afterwards.
    if (!Arsenal().JudgeBuyUpdateRemoveTimer())
        return OfferCurrency(PurchaseType::Diamond, next->GetUpdatePrice(), {this, &LevelUpUI::BuyUpdateRemoveTimer});
    // The same window serves both purchases; the second argument marks that the remaining wait is
    // being paid for and not a new level.
    UIController::Instance().PopupWin(BuyWeaponPartWindowUIArgs{PurchaseType::Diamond, true});
}

void LevelUpUI::EquipButton() {
    // Has to be noted before the part is collected, because the update this sets off uses it to
    // decide which stats flash.
    currentLevel = Arsenal().currShowWeapon->currentShowWeaponPart;
    if (const Ref<WeaponPartInfo> next = Arsenal().NextLevelOnShow()) next->CollectWeaponPart();
}

void LevelUpUI::OnAdBtn() {
    // The level is captured when the button is pressed, so the reward goes to it even if another
    // part is on show when the ad ends.
    const auto shortenWait = [next = Arsenal().NextLevelOnShow()] { next->ReduceCdByAd(); };
    UIAdsController::Instance().OfferAds(RewardAdsType::WeaponLevelUpCdAds, "weaponcd", {this, shortenWait});
}

// News of the weapon

void LevelUpUI::OnSelectWeaponPart(Ref<WeaponPartInfo>, Ref<WeaponPartInfo>) {
    // The parts passed in are ignored, since RefreshAll reads the current one from Arsenal().
    RefreshAll();
    SetBtnMaskShowOrHide(false);
}

void LevelUpUI::OnUpdateWeaponPartCallBack(Ref<WeaponInfo> weapon, Ref<WeaponPartInfo> part, bool timeEnd) {
    // The buttons are blocked until the effect is over, so that no second purchase starts on a
    // part that is about to be switched.
    SetBtnMaskShowOrHide(true);
    RefreshAll();
    isTimeEnd = timeEnd;
    RefreshUpProps(isTimeEnd);
    // Handed to the effect as its completion. It selects the next part first and frees the buttons
    // last.
    const auto moveOn = [this] {
        SelectRecommondPart();
        SetBtnMaskShowOrHide(false);
    };
    UIController::commpont()->parent3D->SetUpObj(weapon->type, part->partID, {this, moveOn},
                                                 HasShortString(weapon->weaponID));
}

void LevelUpUI::OnRefreshLevelUp() {
    const Ref<PlayMode> mode = CurrentMode();
    // The selection moves only while the current mission cannot be entered yet, towards the part
    // that is recommended. Otherwise the player stays on the part being viewed.
    if (mode->CurrentMission() && mode->CanEnterGame().tip != ModeEnterTip::Yes) SelectRecommondPart();
    RefreshAll();
}

}  // namespace game
