/*
 * Runs two windows whose content is chosen by the arguments passed to Refresh. SubscriptionTips
 * turns a subscription state into a text, remembers it in local storage and tells listeners when
 * its buttons close it. TipPopWin shows one of six pages at a time and also sells the pass: the
 * sale page's button starts a store purchase, and its success callback grants the pass and coins,
 * closes the window and queues the same window again on its thank-you page. Both windows can be
 * refreshed repeatedly, so Refresh sets again what an earlier showing may have left.
 */
#include "game/shop/ShopTipWindows.h"

#include "engine/io/Preferences.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/RoleTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/PayStatistics.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {

REGISTER_CLASS(SubscriptionTips);
REGISTER_CLASS(TipPopWin);

namespace {

constexpr std::string_view kSubStateKey = "SubState";
// Used both for the reward tip and for the amount credited, so what the player sees matches what
// is paid.
constexpr int64_t kPassCoins = 5000;

// The first CheckPass offer, or empty when there is none. The price label and the purchase both
// ask here, so the price shown belongs to the product that is bought.
Ref<PurchaseItem> PassOffer() {
    const List<Ref<PurchaseItem>> offers = PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemType::CheckPass);
    return offers.IsEmpty() ? nullptr : offers.First();
}

}  // namespace

// SubscriptionTips

void SubscriptionTips::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(GoWebBtn, BackBtn, TipText, HudText);
}

void SubscriptionTips::OnChildStart() {
    GoWebBtn->AddListener({this, &SubscriptionTips::JumpWeb});
    BackBtn->AddListener({this, &SubscriptionTips::Close});
}

void SubscriptionTips::Refresh(const Args& args) {
    // A name left from an earlier showing would otherwise appear under a subscription whose sku is
    // not known.
    PremiumName.clear();
    if (!args.IsEmpty()) {
        if (args[0].Is<E_SubscriptionState>()) {
            state = args[0].As<E_SubscriptionState>();
        } else if (args[0].Is<std::string>()) {
            // Text may hold the state's number or its name: "1" is cast to the enum value 1, and
            // other text is parsed as a name. Text that is neither leaves `state` as it was.
            const std::string text = args[0].As<std::string>();
            const std::optional<int> number = TryParseInt(text);
            state = number ? static_cast<E_SubscriptionState>(*number)
                           : TryParseEnum<E_SubscriptionState>(text).value_or(state);
        }
    }
    // The sku matters only for a restored subscription. One that contains "vip7free" gets a fixed
    // name, others the name of their offer; if no offer is found the name stays empty and the
    // message is shown without it.
    if (args.HasIndex(1) && args[1].Is<std::string>() && state == E_SubscriptionState::recover) {
        sku = args[1].As<std::string>();
        if (Contains(sku, "vip7free")) {
            PremiumName = Tr("Member40");
        } else if (const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(sku)) {
            PremiumName = Tr(offer->nameIndex);
        }
    }
    GameDebug::Log("Subscription {}: {}", ToString(state), PremiumName);
    switch (state) {
        case E_SubscriptionState::retain:
            TipText->SetText(Tr("Member51"));
            // The stored numbers are 1 for retain, 2 for recover and 3 for cancel. They are
            // written out here and not taken from the enum, so reordering the enum does not change
            // what is stored.
            LocalFileMgr::SetInt(kSubStateKey, 1);
            GoWebBtn->entity->SetActive(true);
            break;
        case E_SubscriptionState::recover: {
            std::string text = Tr("Member22");
            if (!PremiumName.empty()) text += "\n\n<size=90><color=#FFA500>" + PremiumName + "</color></size>";
            TipText->SetText(text);
            LocalFileMgr::SetInt(kSubStateKey, 2);
            // Hidden explicitly because an earlier retain message may have left the button
            // visible.
            GoWebBtn->entity->SetActive(false);
            break;
        }
        case E_SubscriptionState::cancel:
            TipText->SetText(Tr("Member23"));
            LocalFileMgr::SetInt(kSubStateKey, 3);
            GoWebBtn->entity->SetActive(false);
            break;
    }
}

void SubscriptionTips::OnPhysicalBack() { UIController::Instance().Back(); }

void SubscriptionTips::Close() {
    // JumpWeb ends here too, so both buttons raise the state check, and they raise it before the
    // window closes.
    Events::Event_CheckSubState.Dispatch();
    CloseSelf();
}

void SubscriptionTips::JumpWeb() {
    SDKMgr::Instance().MyCommon->OpenAPPStore();
    Close();
}

// TipPopWin

void TipPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CheckPassUI, GetCheckPassUI, EndCheckPassUI, RankUI, GetHeadUI, PVPWeaponTipUI, BuyCheckPass_btn, Price);
    FIELDS(GetCheckPassTitle, Rank_trans, Details_trans, Right_btn, Left_btn, JumpWeaponBtn, headIcon);
}

void TipPopWin::OnChildStart() {
    BuyCheckPass_btn->AddListener({this, &TipPopWin::BuyCheckPass});
    Right_btn->AddListener({this, &TipPopWin::OnClickRight});
    Left_btn->AddListener({this, &TipPopWin::OnClickLeft});
    JumpWeaponBtn->AddListener({this, &TipPopWin::JumpWeapon});
}

void TipPopWin::OnPhysicalBack() { UIController::Instance().CloseWin(WinName::TipPopWin); }

void TipPopWin::Refresh(const Args& args) {
    // Every page is hidden first, so at most one is visible afterwards. Arguments without a
    // TipPopType leave them all hidden.
    for (const Weak<Entity>& page : {CheckPassUI, GetCheckPassUI, EndCheckPassUI, RankUI, GetHeadUI, PVPWeaponTipUI}) {
        page->SetActive(false);
    }
    if (args.IsEmpty() || !args[0].Is<TipPopType>()) return;
    switch (args[0].As<TipPopType>()) {
        case TipPopType::CheckPassUI: {
            const Ref<SeasonInfo> season = SeasonSystem::Instance().realCurrentSeasonInfo;
            // Without a current season the title is filled with 0.
            GetCheckPassTitle->SetText(Tr("PVPstore02", season ? season->id : 0));
            CheckPassUI->SetActive(true);
            const Ref<PurchaseItem> pass = PassOffer();
            Price->SetText(pass ? pass->IapPrice() : "");
            break;
        }
        case TipPopType::GetCheckPassUI:
            AudioController::Instance().PlayOneShot(AudioName::Rankup);
            GetCheckPassUI->SetActive(true);
            break;
        case TipPopType::EndCheckPassUI: EndCheckPassUI->SetActive(true); break;
        case TipPopType::RankUI:
            // The two panels lie side by side: with panels 600 wide, rank stands at 0 and details
            // at 600. The positions and arrows are put back here because an earlier showing may
            // have ended on the details panel.
            Rank_trans->SetAnchoredX(0);
            Details_trans->SetAnchoredX(Details_trans->Width());
            Right_btn->entity->SetActive(true);
            Left_btn->entity->SetActive(false);
            RankUI->SetActive(true);
            break;
        case TipPopType::GetHead: {
            const int head = args.HasIndex(1) && args[1].Is<int>() ? args[1].As<int>() : 0;
            // A head that the table lacks leaves the icon unchanged, and the page still opens.
            if (const Ref<PortraitData> portrait = Table<PortraitData>().WithID(head)) {
                Util::LoadSprite(headIcon, "UI/Jibie/" + portrait->icon);
            }
            GetHeadUI->SetActive(true);
            break;
        }
        case TipPopType::PVPWeaponTip: PVPWeaponTipUI->SetActive(true); break;
    }
}

void TipPopWin::Slide(float rankX, float detailsX) {
    Rank_trans->TweenAnchoredX(rankX, kSlideSeconds);
    Details_trans->TweenAnchoredX(detailsX, kSlideSeconds);
}

void TipPopWin::OnClickRight() {
    Right_btn->entity->SetActive(false);
    Left_btn->entity->SetActive(true);
    // With panels 600 wide, rank moves from 0 to -600 while details moves from 600 to 0.
    // OnClickLeft reverses both. Each swaps the arrows, so only the direction that is left to go
    // can be clicked.
    Slide(-Rank_trans->Width(), 0);
}

void TipPopWin::OnClickLeft() {
    Right_btn->entity->SetActive(true);
    Left_btn->entity->SetActive(false);
    Slide(0, Details_trans->Width());
}

void TipPopWin::JumpWeapon() {
    // Closes this window before opening the weapon window on the CompositeArch family, at the
    // weapon GetOwnWeaponDamageMax picks from those owned.
    CloseSelf();
    UIController::Instance().OpenWin(
        BuyingWeaponsUIArgs{.family = WeaponType::CompositeArch,
                            .weapon = WeaponSystem::Instance().GetOwnWeaponDamageMax(WeaponType::CompositeArch),
                            .fromEquipped = true});
}

void TipPopWin::CloseImmediately() { UIController::Instance().CloseWinImmediately(WinName::TipPopWin); }

void TipPopWin::BuyCheckPass() {
    const Ref<PurchaseItem> pass = PassOffer();
    if (!pass) return;
    PaySDKBase& store = *SDKMgr::Instance().MyPaySDK;
    // The statistics extra is handed over before Buy, so that it is in place when the purchase
    // starts.
    store.SetGoodsPurchaseExtra(PayStatistics::Result("Others", pass->usdPrice));
    store.Buy(pass->sku, pass->name, Util::ToFloat(pass->usdPrice),
              {this,
               [this](const std::string& result) {
                   PurchaseItem::GA(result, "Shop");
                   OnBuyCheckPassuccess(true);
                   // Both answers, success and failure, turn the waiting indicator off; a new way
                   // out of the purchase has to do the same.
                   WaitLoadingTools::SetActive(false);
               }},
              {this, [](const std::string& error) {
                   SDKMgr::Instance().Log("The purchase failed: " + error);
                   WaitLoadingTools::SetActive(false);
               }});
}

void TipPopWin::OnBuyCheckPassuccess(bool success) {
    if (!success) return;
    Player::player->GetCheckPass();
    // The thank-you page belongs to this same window, so the sale page is closed before PushPopWin
    // queues the window again.
    CloseSelf();
    RewardTipController::AddReward({RewardTipController::RewardType::PVPGold, kPassCoins, Player::player->pvpGold});
    RewardTipController::ShowRewardTip();
    Player::player->pvpGold->GetObjDirect(kPassCoins);
    UIController& windows = UIController::Instance();
    PopWinCtrl::Instance().PushPopWin(windows.GetCurrentBGWin(), TipPopWinArgs{TipPopType::GetCheckPassUI});
    // Raised last, when the pass and the coins have already been granted, so listeners can read
    // the new state.
    Events::Event_BuyGiftSuccess.Dispatch();
}

}  // namespace game
