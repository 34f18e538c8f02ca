/*
 * Offers a currency pack in two forms, plain on the left and with a VIP subscription on the right,
 * and carries the chosen one through the store. Refresh fills both sides from the pack and
 * preselects the right one; selecting a side runs RefreshPrice, which also picks the store product
 * that Buy will use. Buy copies the choice into a pending order before it calls the store and
 * closes the window. OnPaid and OnFailed work from that order, not from the fields on screen.
 */
#include "game/shop/ui/FirstBuyPopWin.h"

#include <cmath>

#include "game/app/account/AccountManager.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/ShopTables.h"
#include "game/sdk/SDKMgr.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/StoreCheckout.h"
#include "game/shop/ui/PremiumNotices.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {

REGISTER_CLASS(FirstBuyPopWin);

namespace {

float VipBonus() { return Util::ToFloat(Constant::Of(ConstantGroup::CurrencyOffers)->value5); }

// The first line of the pack stands for the whole pack; a pack without lines counts as 0.
int64_t FirstCount(const PurchaseItem& pack) {
    const List<Ref<PurchaseItemInfo>> lines = pack.itemInfo();
    return lines.IsEmpty() ? 0 : lines.First()->count();
}

// Recognises the currency by identity: the good of the first line must be the very object the
// player holds as diamonds, gold or PVP gold, so an equal but separate object would not match.
std::string CurrencyPicture(const PurchaseItem& pack) {
    const List<Ref<PurchaseItemInfo>> lines = pack.itemInfo();
    const Ref<IGoodObject> good = lines.IsEmpty() ? nullptr : lines.First()->item;
    const Player& player = *Player::player;
    if (good == Ref<IGoodObject>(player.diamond)) return "UI/Gift/Icon_diamond";
    if (good == Ref<IGoodObject>(player.gold)) return "UI/Gift/Icon_gold";
    if (good == Ref<IGoodObject>(player.pvpGold)) return "UI/Gift/JingJiBi_ICON";
    return "";
}

}  // namespace

void FirstBuyPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(leftTitle, leftCount, rightTitle, rightCount, priceText, title, leftImage, rightImage, leftTypeImage,
           rightTypeImage, leftSelectBtn, rightSelectBtn, BuyBtn, closeBtn, doubleCloseBtn, doubleCancelBtn, dingyue,
           doublePop, Android, Ios);
    OPTIONAL_FIELDS(leftSelected, rightSelected);
}

void FirstBuyPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    leftSelectBtn->AddListener({this, &FirstBuyPopWin::SelectLeft});
    rightSelectBtn->AddListener({this, &FirstBuyPopWin::SelectRight});
    BuyBtn->AddListener({this, &FirstBuyPopWin::Buy});
    // The close button does not close but brings up a second question; there, one button closes
    // the window and the other returns to the offer.
    closeBtn->AddListener({this, [this] { doublePop->SetActive(true); }});
    doubleCloseBtn->AddListener({this, [this] { CloseSelf(); }});
    doubleCancelBtn->AddListener({this, [this] { doublePop->SetActive(false); }});
}

// With a bonus of 1.5, 5 gives 7.5 and becomes 8, while 3 gives 4.5 and becomes 4. The product is
// taken in float, so amounts above 16,777,216 may lose their last digits.
int64_t FirstBuyPopWin::VipAmount(int64_t amount) {
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(VipBonus() * static_cast<float>(amount))));
}

void FirstBuyPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    Ios->SetActive(false);
    Android->SetActive(true);
    // The template brings the way out back a moment later, so that a tap meant for the pack does not close it.
    closeBtn->entity->SetActive(false);
    doublePop->SetActive(false);
    // Set before the pack is checked, so an opening without a pack marks the day as well.
    Player::player->SetVipGiftPushTime(TimeUtil::GetLocalTimeNow());
    item = args.IsEmpty() ? nullptr : args[0].Or<Ref<PurchaseItem>>(nullptr);
    // Without a pack the labels keep their former content, and RefreshPrice and Buy turn back on
    // the same test.
    if (!item) return;
    const PurchaseItem& pack = *item;
    const int64_t amount = FirstCount(pack);
    leftCount->SetText(Util::SpiteDot(amount));
    leftTitle->SetText(Tr(pack.nameIndex));
    rightTitle->SetText(Tr(pack.nameIndex));
    rightCount->SetText(Util::SpiteDot(VipAmount(amount)));
    const std::string currency = CurrencyPicture(pack);
    for (const Weak<Image>* image : {&leftTypeImage, &rightTypeImage}) {
        // A pack of some other good keeps the type icons that are already there.
        if (!currency.empty()) Util::LoadSprite(image->Lock(), currency);
    }
    for (const Weak<Image>* image : {&leftImage, &rightImage}) Util::LoadSprite(image->Lock(), "UI/Gift/" + pack.icon);
    // Comes last because it leads to RefreshPrice, which needs the pack stored above. It also
    // resets the side, so a choice from an earlier opening does not carry over.
    SelectRight();
}

void FirstBuyPopWin::SelectLeft() {
    selectright = false;
    // The chosen side cannot be tapped again, and the other one is freed, so exactly one of the
    // two buttons reacts.
    leftSelectBtn->SetInteractable(false);
    rightSelectBtn->SetInteractable(true);
    RefreshPrice();
}

void FirstBuyPopWin::SelectRight() {
    selectright = true;
    rightSelectBtn->SetInteractable(false);
    leftSelectBtn->SetInteractable(true);
    RefreshPrice();
}

// Brings the price, the title, the marks and the store product in line with the chosen side. It
// must run after each change of side, or Buy would order the product of the other one.
void FirstBuyPopWin::RefreshPrice() {
    if (!item) return;
    PurchaseItem& pack = *item;
    static constexpr std::pair<VipMode, const char*> kPeriods[] = {
        {VipMode::Week, "Member43"}, {VipMode::Month, "Member45"}, {VipMode::Year, "Member44"}};
    std::string suffix;
    for (const auto& [period, key] : kPeriods) {
        if (pack.VIPType != period) continue;
        // A pack with a monthly VIP sets Month as the mode and puts a slash and the translated
        // Member45 behind the price. The mode is later what the order is granted with.
        mode = period;
        suffix = "/" + Tr(key);
    }
    if (selectright) {
        iapData = GetIapData(pack.VIPIpa);
        priceText->SetText(pack.VIPIpaPrice() + suffix);
    } else {
        // The plain side buys the pack's own product, whose id is kept as text and parsed here,
        // and shows a fixed label instead of a price.
        iapData = GetIapData(Util::ToInt(pack.iapID));
        priceText->SetText(Tr("target29"));
    }
    title->SetText(Tr("New030", pack.VIPIpaPrice()));
    dingyue->SetActive(selectright);
    if (leftSelected) leftSelected->SetActive(!selectright);
    if (rightSelected) rightSelected->SetActive(selectright);
}

// The table holds its ids as text, so the number is compared in its decimal form: 12 finds "12"
// but not "012". The result can be empty, which Buy checks for.
Ref<IapData> FirstBuyPopWin::GetIapData(int iapid) {
    const std::string id = std::to_string(iapid);
    return Table<IapData>().Where([&](const IapData& row) { return row.iapID == id; });
}

bool FirstBuyPopWin::GoesStraightToStore() {
    const Player& player = *Player::player;
    if (player.IsVip()) return true;
    const DateTime offered = player.data->VipGiftPushTime;
    // An unset time also has a day, which could happen to be today's, so it is ruled out first. An
    // offer made on the 5th sends the player straight to the store for the rest of that day.
    return offered != DateTime() && TimeUtil::GetLocalTimeNow().Day() == offered.Day();
}

void FirstBuyPopWin::Buy() {
    if (!item) return;
    if (!iapData) {
        // Without a product the store cannot be asked; it reads as a failed purchase.
        BlackFlyTipSpawner::Say("pay_failed");
        CloseSelf();
        return;
    }
    if (selectright) Player::player->SetlastBuyGiftID(item->ID);
    // Must be set before the store is called, since both callbacks read it and OnPaid ignores a
    // result without it. It takes copies, so reopening the window with another pack leaves the
    // order under way unchanged.
    pending = Order{item, selectright, mode, iapData->usd_price, iapData->sku()};
    // The store tells only the product, so the choice goes with the order before it is paid.
    StoreCheckout::Buy(
        {.offer = item->ID, .factor = item->SpecialDisCount, .vip = selectright ? mode : VipMode::NoSelect}, "Shop",
        ToText(iapData->usd_price), iapData->sku(), iapData->prodName, iapData->usd_price,
        {this, &FirstBuyPopWin::OnPaid}, {this, &FirstBuyPopWin::OnFailed});
    CloseSelf();
}

void FirstBuyPopWin::OnPaid(std::string result) {
    // With no order under way there is nothing to grant, so a result that arrives after the order
    // has been settled is dropped.
    if (!pending) return;
    const bool delivered = DeliveredOrders::Deliver(result, [&] {
        PurchaseItem::GA(result, "Shop");
        OnSuccess();
    });
    if (!delivered) return;
    // Cleared only after the delivery, because OnSuccess reads the order from inside it.
    pending.reset();
    // The archive goes up once it holds what was bought.
    AccountManager::Instance().Upload(true, {});
    WaitLoadingTools::SetActive(false);
    // Goes out before the success event: the shop window takes the type from this one and then
    // refreshes the section of that type.
    Events::Event_SwitchType.Dispatch(NewGiftType::Packages, -1);
    Events::Event_BuyGiftSuccess.Dispatch();
}

// Grants from the order's own pack and mode. The plain side passes NoSelect, so no subscription
// comes with it, and the VIP notice is queued for the other side alone.
void FirstBuyPopWin::OnSuccess() {
    if (!pending) return;
    PurchaseItem& pack = *pending->pack;
    pack.GrantPaid(
        {.offer = pack.ID, .factor = pack.SpecialDisCount, .vip = pending->vip ? pending->mode : VipMode::NoSelect});
    if (!pending->vip) return;
    CompleteMissionTipController::Instance().AddTipWinName(VIPComfirmArgs{false, pending->mode});
}

// Clears the order and the waiting screen so that the player can try again. The search for
// "cancel" ignores case, so "User Cancelled" stays silent on screen, though it is logged like
// other errors.
void FirstBuyPopWin::OnFailed(std::string error) {
    // The sku comes from the order, so this has to happen before the order is cleared.
    if (pending) PendingPurchases::Forget(pending->sku);
    pending.reset();
    WaitLoadingTools::SetActive(false);
    // A player who cancelled knows why; any other failure is told, as every purchase of the shop tells it.
    if (ToLower(error).find("cancel") == std::string::npos) BlackFlyTipSpawner::Say("pay_failed");
    SDKMgr::Instance().Log("The purchase failed: " + error);
}

}  // namespace game
