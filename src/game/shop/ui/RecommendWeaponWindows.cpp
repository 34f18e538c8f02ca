/*
 * Runs the windows that recommend a weapon: a daily offer with a tiered discount, a view of the
 * current weapon, a hint that leads out of battle to the store, and a prompt shown when an offer
 * is declined. The offer and the weapon view share one 3D showcase at the UI root and hide it on
 * closing, except when the offer hands it to the purchase window. The offer closes itself before
 * the prompt opens, giving it the window name to reopen and the action to run on leaving. Several
 * exits call CompleteMissionTipController so that its next tip can show.
 */
#include "game/shop/ui/RecommendWeaponWindows.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/modes/SideModes.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Qualities.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/tables/WeaponTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"

namespace game {

REGISTER_CLASS(DailyRecommandWeaponWindowUI);
REGISTER_CLASS(DailyWeaponShowWindowUI);
REGISTER_CLASS(LoseRecommandWeaponWindowUI);
REGISTER_CLASS(RecommandWeaponTipWindowUI);

namespace {

constexpr Color kTierColor = Color::FromBytes(199, 158, 252);
constexpr Color kCurrentTierColor = Color::FromBytes(255, 162, 0);
constexpr float kTierFontSize = 40;
constexpr float kCurrentTierFontSize = 50;

/// Where the middle line and the badge stand for each tier, so that the badge points at the tier that applies.
struct TierPlace {
    float labelY;
    float badgeY;
};
// One row for each tier, read with the tier number minus 1.
constexpr TierPlace kTierPlaces[] = {{-50, 65}, {-10, -10}, {40, -90}};

// The pattern receives the weapon's type as {0} and its name as {1}, both translated.
std::string TypeAndName(const WeaponInfo& weapon, std::string_view pattern) {
    return Format(pattern, Tr(Util::GetWeaponTypeNameKey(weapon.type)), Tr(weapon.name));
}

// Turns a fraction into a percentage: 0.5 becomes 50.
std::string Share(float discount) { return ToText(discount * 100); }

// The showcase draws into one texture shared by its users, so a new call replaces the weapon an
// earlier window was showing. The target just points at that texture.
void ShowInShowcase(const Ref<WeaponInfo>& weapon, const Weak<RawImage>& target) {
    const Ref<UICommpont> root = UIController::commpont();
    root->weapon3DShow->Show(weapon, Weapon3DShowType::Recoomand);
    if (target) target->texture = root->ui3DRenderTexture;
}

void MoveY(const Ref<Entity>& node, float y) {
    // A node that isn't a widget has no anchored position and is left where it is.
    if (const Ref<Widget> widget = node.As<Widget>()) widget->SetAnchoredY(y);
}

}  // namespace

// DailyRecommandWeaponWindowUI

void DailyRecommandWeaponWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(DiscountTip1, DiscountTip2, DiscountTip3, DiscountText, OldPriceText, CurrentPriceText, RemainTimeText,
           WeaponNameText, CompleteText, GoldImage, DiamondImage, DiscountImageRect, BuyButton, CancelButton,
           DetailButton, ShownWeapon);
}

void DailyRecommandWeaponWindowUI::OnChildStart() {
    BuyButton->AddListener({this, &DailyRecommandWeaponWindowUI::Buy});
    CancelButton->AddListener({this, &DailyRecommandWeaponWindowUI::Cancel});
    DetailButton->AddListener({this, &DailyRecommandWeaponWindowUI::Detail});
    // The event belongs to the weapon system, not to this window, so the handler has to check that
    // the window is open.
    WeaponSystem::Instance().onBuysuccess += {this, &DailyRecommandWeaponWindowUI::OnBuySuccess};
}

void DailyRecommandWeaponWindowUI::Refresh(const Args& args) {
    const Ref<DailyMissionRecommandData> offer =
        args.IsEmpty() ? nullptr : args[0].As<Ref<DailyMissionRecommandData>>();
    // Reopening by name, as Cancel and ComeBackLater arrange, brings no offer. The texts of the
    // last one are still in place, so just the showcase, hidden on closing, is started again.
    if (!offer) return ShowWeapon();

    dailyMissionRecommandData = offer;
    weaponInfo = WeaponSystem::Instance().GetWeapon(offer->weaponInfo->weaponID);
    if (weaponInfo->IsOwned()) CloseSelf();
    ShowOffer();
}

void DailyRecommandWeaponWindowUI::ShowWeapon() const {
    if (weaponInfo) ShowInShowcase(weaponInfo, ShownWeapon);
}

// Finds which of the three tiers applies by comparing both the threshold and the discount with
// currentData. Anything that matches neither of the first two counts as 3, and if the first two
// are equal, 1 wins.
int DailyRecommandWeaponWindowUI::CurrentTier() const {
    const DailyMissionRecommandData& offer = *dailyMissionRecommandData;
    const auto is = [&](const DailyMissionRecommandDiscountData& tier) {
        return tier.from == offer.currentData.from && tier.discount == offer.currentData.discount;
    };
    if (is(offer.data1)) return 1;
    return is(offer.data2) ? 2 : 3;
}

void DailyRecommandWeaponWindowUI::ShowOffer() {
    ShowWeapon();
    const DailyMissionRecommandData& offer = *dailyMissionRecommandData;
    // The middle tier is worded with two bounds, data2.from and data1.from, and the outer tiers
    // with one each. The third uses data2.from, so data3.from isn't needed.
    RefreshDiscountTip(Tr("task9", offer.data1.from), Tr("task7", offer.data2.from, offer.data1.from),
                       Tr("task10", offer.data2.from));

    // Kept in the member because Buy and Detail use the same currency later.
    purchaseType = offer.purchaseType;
    const int64_t price = Purchase::PriceIn(weaponInfo->purchases, purchaseType);
    OldPriceText->SetText(Util::SpiteDot(price));
    // The discount is the share taken off, so 0.25 scales the price by 0.75.
    CurrentPriceText->SetText(Util::SpiteDot(WeaponInfo::ScalePrice(price, 1 - offer.currentData.discount)));
    RemainTimeText->SetText(Tr("task6") + std::to_string(offer.RemainTime) + Tr("mp30"));
    WeaponNameText->SetText(TypeAndName(*weaponInfo, "<size=40>{0}</size> <size=50>{1}</size>"));
    DiamondImage->entity->SetActive(purchaseType == PurchaseType::Diamond);
    GoldImage->entity->SetActive(purchaseType == PurchaseType::Gold);
    DiscountText->SetText(Tr("task11", Share(offer.currentData.discount)));
}

// Writes the three tier lines and marks the one that applies. The other lines use the plain text
// with the discount appended; the current one is rebuilt with its discount in a larger size, in
// its own colour and font size.
void DailyRecommandWeaponWindowUI::RefreshDiscountTip(const std::string& tier1, const std::string& tier2,
                                                      const std::string& tier3) {
    const DailyMissionRecommandData& offer = *dailyMissionRecommandData;
    const std::pair<Weak<Label>, std::string> lines[] = {
        {DiscountTip1, tier1 + Tr("task11", Share(offer.data1.discount))},
        {DiscountTip2, tier2 + Tr("task11", Share(offer.data2.discount))},
        {DiscountTip3, tier3 + Tr("task11", Share(offer.data3.discount))}};
    const std::string tierTexts[] = {tier1, tier2, tier3};
    const float discounts[] = {offer.data1.discount, offer.data2.discount, offer.data3.discount};
    const int current = CurrentTier();
    for (int index = 0; index < 3; ++index) {
        const Weak<Label>& label = lines[index].first;
        // The tiers count from 1 and the loop from 0.
        const bool isCurrent = index + 1 == current;
        label->color = isCurrent ? kCurrentTierColor : kTierColor;
        label->SetFontSize(isCurrent ? kCurrentTierFontSize : kTierFontSize);
        label->SetText(isCurrent
                           ? Format("{0} <size=80>{1}</size>", tierTexts[index], Tr("task11", Share(discounts[index])))
                           : lines[index].second);
    }
    // Tier 2, for example, reads row 1, which puts both the middle line and the badge at -10. Tier
    // 3 moves the line to 40 and the badge to -90.
    const TierPlace& place = kTierPlaces[current - 1];
    MoveY(DiscountTip2->entity, place.labelY);
    MoveY(DiscountImageRect, place.badgeY);
}

// Starts the purchase of one weapon in the offer's currency. Success comes back through
// onBuysuccess, and OnBuySuccess closes the window.
void DailyRecommandWeaponWindowUI::Buy() {
    if (weaponInfo) weaponInfo->BuyGood(purchaseType, 1);
}

void DailyRecommandWeaponWindowUI::OnBuySuccess(Ref<WeaponInfo> weapon) {
    // Purchases made elsewhere reach this handler too. They play the sound but open no window from
    // here.
    if (UIController::Instance().IsOpen(winName)) {
        // The purchase's own window takes over the showcase.
        close3DShow = false;
        // close3DShow has to be cleared before this, since OnCloseComplete reads it to decide
        // whether to hide the showcase.
        CloseSelf();
        BuySuccessWindowUI::Present(weapon, false, [] { CompleteMissionTipController::Instance().ShowTip(); });
    }
    AudioController::Instance().PlayOneShot(AudioName::UI_BuyProp);
}

// Declining doesn't give up the weapon yet. The prompt opens after this window closes, and giveUp
// runs when the player chooses to leave there; choosing to continue reopens this window instead.
void DailyRecommandWeaponWindowUI::Cancel() {
    CloseSelf();
    const Completion<> giveUp{this, [this] {
                                  if (weaponInfo) RecommandWeaponController::GiveUpRecommandWeapon(weaponInfo);
                                  CompleteMissionTipController::Instance().ShowTip();
                              }};
    UIController::Instance().PopupWin(RecommandWeaponTipWindowUIArgs{.reopen = winName, .onLeave = giveUp});
}

// Puts this window at index 0 of the tips, on the condition that the weapon isn't owned, so buying
// it in the meantime makes the return pointless and drops it. The weapon is captured by value, so
// a later change of weaponInfo doesn't alter the condition.
void DailyRecommandWeaponWindowUI::ComeBackLater() const {
    CompleteMissionTipController::Instance().InsertTipWinName(0, winName, {},
                                                              [weapon = weaponInfo] { return !weapon->IsOwned(); });
}

// Leaves the offer for the weapon store, passing on its weapon and currency, and arranges for the
// offer to come back.
void DailyRecommandWeaponWindowUI::Detail() {
    CloseSelf();
    UIController& windows = UIController::Instance();
    if (const Ref<Entity> parent = UIController::commpont()->parendObj) parent->SetActive(true);
    windows.SwichUIGameStation(GameStation::UI);
    windows.OpenWin(BuyingWeaponsUIArgs{.family = weaponInfo->type,
                                        .weapon = weaponInfo,
                                        .fromEquipped = false,
                                        .onlyThis = true,
                                        .currency = purchaseType});
    ComeBackLater();
}

// Leads to the diamonds page of the gift bags, with the same arranged return as Detail.
void DailyRecommandWeaponWindowUI::OnMoveShop() {
    CloseSelf();
    UIController& windows = UIController::Instance();
    windows.SwichUIGameStation(GameStation::UI);
    windows.OpenWin(GiftBagUIArgs{NewGiftType::Diamonds});
    ComeBackLater();
}

void DailyRecommandWeaponWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    if (close3DShow) UIController::commpont()->weapon3DShow->Hide();
    // The handover counts for one closing, so the next one hides the showcase again.
    close3DShow = true;
}

// DailyWeaponShowWindowUI

void DailyWeaponShowWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(dailyObj, giftObj, WeaponNameText, dailyWeaponName, damageText, descText, ShownWeapon);
}

void DailyWeaponShowWindowUI::Refresh(const Args&) {
    ChapterController& campaign = ChapterController::Instance();
    const Ref<PlayMode> mode = campaign.currentChapter ? campaign.currentChapter->currentMode : nullptr;
    const Ref<DailyMissionMode> daily = mode.As<DailyMissionMode>();
    // The cast gives null for another kind of mode or when there is no current chapter, and the
    // gift side is then shown.
    isdailyObj = daily && daily->isDaily;
    dailyObj->SetActive(isdailyObj);
    giftObj->SetActive(!isdailyObj);

    weaponInfo = WeaponSystem::Instance().currentWeapon;
    // Without a current weapon the texts and the showcase stay as they were; just the choice
    // between the two sides has been made.
    if (!weaponInfo) return;
    ShowInShowcase(weaponInfo, ShownWeapon);

    const Ref<WeaponData> row = weaponInfo->weaponData;
    // A weapon without a table row is shown with no chapters and a damage of 0.
    const std::string chapters = row ? row->showchapter : "";
    // This reads the campaign's own isDaily, not the mode's flag used above. The try-out wording,
    // which adds the chapters, needs that flag off and a mode of type DailyMission.
    const bool tryOut = !campaign.isDaily && mode && mode->type == ModeType::DailyMission;
    const std::string name =
        tryOut ? Tr("Weapon_trial002", Tr(Util::GetWeaponTypeNameKey(weaponInfo->type)), Tr(weaponInfo->name), chapters)
               : TypeAndName(*weaponInfo, "<size=35>{0}</size>\n{1}");
    WeaponNameText->SetText(name);
    dailyWeaponName->SetText(name);
    const float damage = row ? row->max_damage : 0;
    damageText->SetText(Tr("Weapon_trial003", damage, damage));
    descText->SetText(Tr("Weapon_trial006", chapters));
}

void DailyWeaponShowWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // This window hands the showcase to no other, so it hides it at each closing.
    UIController::commpont()->weapon3DShow->Hide();
}

// LoseRecommandWeaponWindowUI

void LoseRecommandWeaponWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(DescribeText, StoreButton, CloseButton);
}

void LoseRecommandWeaponWindowUI::OnChildStart() {
    StoreButton->AddListener({this, &LoseRecommandWeaponWindowUI::GoToStore});
    CloseButton->AddListener({this, &UIViewBase::CloseSelf});
}

void LoseRecommandWeaponWindowUI::Refresh(const Args& args) {
    // A refresh without arguments keeps the earlier weapon and text.
    if (args.IsEmpty()) return;
    weaponInfo = args[0].As<Ref<WeaponInfo>>();
    if (weaponInfo)
        DescribeText->SetText(Tr("Popup5", Tr(weaponInfo->name), Tr(Util::GetWeaponTypeNameKey(weaponInfo->type))));
}

// The store opens after the battle has been left, so opening it is queued as an exit action.
// Without a BattleUIController the battle still ends, but no store follows.
void LoseRecommandWeaponWindowUI::GoToStore() {
    CloseSelf();
    // The local copy keeps the weapon alive for the exit action, whatever happens to this window's
    // member by then.
    const Ref<WeaponInfo> weapon = weaponInfo;
    if (const auto ui = BattleCtrl<BattleUIController>()) {
        ui->exitAction +=
            {this, [weapon] {
                 // Passed to the store window's completion callback, so the settlement windows are
                 // not destroyed at the moment the store is requested.
                 const Completion<> dropSettlements([] {
                     UIController& windows = UIController::Instance();
                     windows.Get(WinName::VictorySettlementUI)->Destroy();
                     windows.Get(WinName::FailedSettlementUI)->Destroy();
                 });
                 UIController::Instance()
                     .OpenWin(BuyingWeaponsUIArgs{.family = weapon->type, .weapon = weapon, .fromEquipped = true})
                     ->OnCompleteCallBack(dropSettlements);
             }};
    }
    // Has to follow the registration above, so that the exit finds the action in place.
    Battle<BattlePVEController>()->ExitBattle(OutGameStation::Break, false);
}

void LoseRecommandWeaponWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Runs for both buttons, since going to the store also closes this window.
    CompleteMissionTipController::Instance().ShowTip();
}

// RecommandWeaponTipWindowUI

void RecommandWeaponTipWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(ContinueButton, CloseButton);
}

void RecommandWeaponTipWindowUI::OnChildStart() {
    ContinueButton->AddListener({this, &RecommandWeaponTipWindowUI::Continue});
    CloseButton->AddListener({this, &RecommandWeaponTipWindowUI::Leave});
}

void RecommandWeaponTipWindowUI::Refresh(const Args& args) {
    // The arguments are read by position: the window to reopen, one argument for it, and the
    // action for leaving. A missing or unsuitable first one gives None, and Continue then just
    // closes the prompt.
    getwinName = args.HasIndex(0) ? args[0].Or<WinName>(WinName::None) : WinName::None;
    arg = args.HasIndex(1) ? args[1] : Value();
    closeCallBack = ActionAt(args, 2);
}

void RecommandWeaponTipWindowUI::Continue() {
    if (getwinName != WinName::None) {
        Args args;
        // An absent argument is left out altogether, so the reopened window sees empty arguments.
        // The daily offer relies on that to keep the offer it already has.
        if (!arg.IsNone()) args.Add(arg);
        UIController::Instance().PopupWin(getwinName, args);
    }
    CloseSelf();
}

// Closes whichever of the listed offers is still open, then runs the action for leaving. The daily
// offer has already asked to close in its own Cancel, while others may still stand behind the
// prompt.
void RecommandWeaponTipWindowUI::Leave() {
    CloseSelf();
    UIController& windows = UIController::Instance();
    for (const WinName offer :
         {WinName::WinRecommandWeaponWindowUI, WinName::DailyRecommandWeaponWindowUI, WinName::pushGift}) {
        if (windows.IsOpen(offer)) windows.CloseWin(offer);
    }
    // The action is taken out of the field before it runs, so leaving again can't repeat it.
    if (const Completion<> leave = std::exchange(closeCallBack, {})) leave();
}

}  // namespace game
