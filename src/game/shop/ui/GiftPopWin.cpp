/*
 * Runs the pop-up windows that sell one offer each, the map entry that leads to the pushed gift,
 * and a window that lists role points. A selling window finds its PurchaseItem in Refresh, draws
 * it, and passes callbacks to BuyIap in Buy. The reply can arrive late, so the success callbacks
 * close a window only if it is still open. After a purchase giftPopWin sends
 * Event_PushGiftSuccess, which makes PushGiftItem check again whether it has anything to offer.
 * Countdowns follow the push record, the end of the ranking week or a named Clock.
 */
#include "game/shop/ui/GiftPopWin.h"

#include "game/activities/rank/WeekRankListSystem.h"
#include "game/app/GamePlay.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/GiftActivityItem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/RecommendWeaponWindows.h"
#include "game/shop/ui/WeeklyPackCards.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/menu/SubpageUI.h"

namespace game {

// Content names components with a capital.
REGISTER_CLASS_AS(giftPopWin, "GiftPopWin");
REGISTER_CLASS(GiftPush);
REGISTER_CLASS(PushGiftItem);
REGISTER_CLASS(GiftActivityPopWin);
REGISTER_CLASS(GiftSpecialPopWin);
REGISTER_CLASS(GiftShopRolePointPopWin);

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
// Where PushGiftItem moves its right-hand number in the last minute, when the left-hand number and
// unit are empty.
constexpr float kLastBandTimerX = -11;
constexpr float kExpiredTimerWidth = 11.7f;
constexpr float kSlideDistance = 2000;
constexpr float kSlideSeconds = 0.3f;
// The child of showImageList to show when a pack's prefab is "0".
constexpr char kDefaultPicture[] = "FuWenlibao_1";
constexpr int kRewardSlots = 5;

// Gives null both without arguments and when the first one is not an offer, so callers need only
// one test.
Ref<PurchaseItem> OfferArg(const Args& args) {
    return args.IsEmpty() ? nullptr : args[0].Or<Ref<PurchaseItem>>(nullptr);
}

// Measured on local time; negative once the end has passed.
double SecondsUntil(DateTime end) { return (end - TimeUtil::GetLocalTimeNow()).TotalSeconds(); }

std::string Percent(float share) { return fmt::format("{:g}%", share * 100); }

/// The current push gift, and the offer it sells.
std::pair<Ref<PlayerGiftNumData>, Ref<PurchaseItem>> PushedGift() {
    const Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetPushGift();
    if (!record) return {};
    // The record can exist while its offer is not found, so callers test both halves of the pair.
    return {record, PurchaseSystem::Instance().GetPurchaseItems(record->giftID)};
}

}  // namespace

// Splits a time into its two largest units, for labels with room for two numbers. 93784 seconds
// give 1 day and 2 hours, 7384 give 2 hours and 3 minutes, and 184 give 3 minutes and 4 seconds.
// No value means the time is up.
std::optional<TimeBands> TimeBands::Of(double seconds) {
    if (seconds <= 0) return std::nullopt;
    const auto whole = static_cast<int64_t>(seconds);
    // The comparison is strict, so exactly 86400 seconds still fall into the next band and read as
    // 24 hours and 0 minutes.
    if (seconds > kDay)
        return TimeBands{std::to_string(whole / kDay), Tr("Member10"), std::to_string(whole % kDay / kHour),
                         Tr("mp28")};
    if (seconds > kHour)
        return TimeBands{std::to_string(whole / kHour), Tr("mp28"), std::to_string(whole % kHour / kMinute),
                         Tr("mp29")};
    if (seconds > kMinute)
        return TimeBands{std::to_string(whole / kMinute), Tr("mp29"), std::to_string(whole % kMinute), Tr("mp30")};
    // In the last minute the left pair stays empty and the seconds keep the right-hand place: 42.9
    // seconds show as 42.
    return TimeBands{"", "", std::to_string(whole % kMinute), Tr("mp30")};
}

// giftPopWin

void giftPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(name, newPrice, oldPrice, disCount, title, day, buy, cancelBtn, WeaponNames);
}

void giftPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Refresh can run again on the same window, and a listener added twice would start two
    // purchases with one click.
    if (!isInit) {
        isInit = true;
        buy->AddListener({this, &giftPopWin::Buy});
        cancelBtn->AddListener({this, &giftPopWin::Cancel});
    }
    // Buy turns the button off and only a failed purchase turns it back on, so a window shown
    // again after a success needs this.
    buy->SetInteractable(true);
    m_purchase = OfferArg(args);
    AudioController::Instance().PlayOneShot(AudioName::ui_package_popup);
    if (!m_purchase) return;
    PurchaseItem& offer = *m_purchase;
    newPrice->SetText(offer.IapPrice());
    oldPrice->SetText(offer.OriginalPrice());
    disCount->SetText(Percent(offer.discount));
    name->SetText(Tr(offer.nameIndex));
    title->SetText(Tr("promname35"));
    // The countdown belongs to the current push gift, not to the offer passed in. Without a push
    // gift Update does nothing and the window stays open until it is closed another way.
    playerGiftNumData = PlayerGiftSystem::Instance().GetPushGift();
    for (int index = 0; index < WeaponNames.Count(); ++index) {
        // Labels beyond the weapon list are hidden: with three labels and two weapons the third
        // goes. Weapons beyond the labels are not shown.
        const bool named = index < offer.WeaponList.Count();
        WeaponNames[index]->entity->SetActive(named);
        if (named) WeaponNames[index]->SetText(Tr(offer.WeaponList[index]->name));
    }
}

void giftPopWin::Update() {
    if (!playerGiftNumData) return;
    const double left = SecondsUntil(playerGiftNumData->countDownTime);
    if (left <= 0) {
        // Cleared before closing, so an update that still arrives while the window closes does not
        // close it a second time.
        playerGiftNumData = nullptr;
        CloseSelf();
        return;
    }
    if (const std::optional<TimeBands> bands = TimeBands::Of(left)) {
        timenumleft = bands->firstNumber;
        timeleft = bands->firstUnit;
        timenumright = bands->secondNumber;
        timeright = bands->secondUnit;
    }
    day->SetText(Format("{0}:{1}{2} {3}{4}", Tr("mp41"), timenumleft, timeleft, timenumright, timeright));
}

void giftPopWin::Buy() {
    if (!m_purchase) return;
    const Ref<PurchaseItem> offer = m_purchase;
    // Blocks a second click while the purchase is pending; the failure callback below lifts the
    // block.
    buy->SetInteractable(false);
    offer->BuyIap(1, "Others", {this, [this, offer](std::string) { OnBought(offer); }},
                  {this, [this](std::string) { buy->SetInteractable(true); }});
}

void giftPopWin::OnBought(const Ref<PurchaseItem>&) {
    Events::Event_BuyGiftSuccess.Dispatch();
    // The player may have closed the window before the reply came. The events go out either way,
    // since the purchase counts even without the window.
    if (UIController::Instance().IsOpen(WinName::giftPopWin)) CloseSelf();
    Events::Event_PushGiftSuccess.Dispatch();
}

void giftPopWin::Cancel() {
    // Does not close this window itself but passes the closing to the tip window as its
    // completion. GiftPush::Cancel goes the other way: it closes first and passes its name and
    // offer along.
    UIController::Instance().PopupWin(
        RecommandWeaponTipWindowUIArgs{WinName::None, {}, Completion<>(this, [this] { CloseSelf(); })});
}

void giftPopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    const Ref<UIModel> hub = UIController::Instance().Get(WinName::SubpageUI);
    // The view is fetched only when the hub exists and is visible, so the timer is not touched
    // behind a hidden hub.
    if (hub && hub->isVisiable()) UIController::Instance().ViewOf<SubpageUI>(WinName::SubpageUI)->SetTimer();
}

// GiftPush

void GiftPush::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(name, newPrice, oldPrice, Iap, buy, cancelBtn);
}

void GiftPush::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    if (!isInit) {
        isInit = true;
        buy->AddListener({this, &GiftPush::Buy});
        cancelBtn->AddListener({this, &GiftPush::Cancel});
    }
    buy->SetInteractable(true);
    m_purchase = OfferArg(args);
    if (!m_purchase) return;
    const List<Ref<PurchaseItemInfo>> lines = m_purchase->itemInfo();
    // Despite their names, newPrice and oldPrice show amounts here: the count of the offer's first
    // line and half of it, rounded down, so 600 shows as 600 and 300. The real price goes into
    // Iap. An offer without lines shows 0 twice.
    const int64_t count = lines.IsEmpty() ? 0 : lines.First()->count();
    newPrice->SetText(std::to_string(count));
    oldPrice->SetText(std::to_string(count / 2));
    Iap->SetText(m_purchase->IapPrice());
    name->SetText(Tr(m_purchase->nameIndex));
}

void GiftPush::Buy() {
    if (!m_purchase) return;
    buy->SetInteractable(false);
    m_purchase->BuyIap(1, "Others",
                       {this,
                        [this](std::string) {
                            if (UIController::Instance().IsOpen(WinName::pushGift)) CloseSelf();
                        }},
                       {this, [this](std::string) { buy->SetInteractable(true); }});
}

void GiftPush::Cancel() {
    // Taken before CloseSelf, so the tip window gets the offer whatever closing does to the
    // member.
    const Ref<PurchaseItem> offer = m_purchase;
    CloseSelf();
    UIController::Instance().PopupWin(RecommandWeaponTipWindowUIArgs{WinName::pushGift, offer});
}

// PushGiftItem

void PushGiftItem::Describe(Fields& fields) { FIELDS(TimerDayText, TimerHourText, Timeleft, Timeright, TitleText); }

void PushGiftItem::OnCreate() {
    if (const Ref<UIBtnBase> button = entity->Get<UIBtnBase>()) button->AddListener({this, &PushGiftItem::OnClick});
    // A purchase made in the pop-up thus updates this entry without the two knowing each other.
    Events::Event_PushGiftSuccess.Register({this, &PushGiftItem::Refresh});
}

void PushGiftItem::Refresh() {
    const auto [record, offer] = PushedGift();
    // One weapon still to be had is enough. An id without a weapon is skipped and does not count
    // as missing.
    const bool anyMissing = std::ranges::any_of(kPushedWeapons, [](int id) {
        const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(id);
        return weapon && !weapon->IsOwned();
    });
    const bool shown = record && offer && SecondsUntil(record->countDownTime) >= 0 && anyMissing;
    // The record is kept only while the entry is shown. Update and OnClick test it first, so a
    // hidden entry neither counts down nor opens a window.
    playerGiftNumData = shown ? record : nullptr;
    if (shown) TitleText->SetText(Tr(offer->nameIndex));
    // Hiding the entity would end the checks, so only the look goes: its own plate as well as its children, so that
    // no empty box is left over the map and nothing under it is kept from the pointer.
    for (const Ref<Entity>& child : entity->Children()) child->SetActive(shown);
    if (const Ref<Image> plate = entity->Get<Image>()) plate->SetEnabled(shown);
    if (const Ref<UIBtnBase> button = entity->Get<UIBtnBase>()) button->SetInteractable(shown);
}

void PushGiftItem::Update() {
    if (!playerGiftNumData) return;
    const double left = SecondsUntil(playerGiftNumData->countDownTime);
    if (left <= 0) {
        TimerHourText->GetWidget()->SetWidth(kExpiredTimerWidth);
        playerGiftNumData = nullptr;
        // Asks for the push gift again, so a new one can take over the entry at once; otherwise
        // the entry hides.
        return Refresh();
    }
    const std::optional<TimeBands> bands = TimeBands::Of(left);
    if (!bands) return;
    TimerDayText->SetText(bands->firstNumber);
    TimerHourText->SetText(bands->secondNumber);
    Timeleft->SetText(bands->firstUnit);
    Timeright->SetText(bands->secondUnit);
    if (left <= kMinute) TimerHourText->GetWidget()->SetAnchoredX(kLastBandTimerX);
}

void PushGiftItem::OnClick() {
    if (!playerGiftNumData) return;
    UIController::Instance().OpenWin(
        GiftPopWinArgs{.gift = PurchaseSystem::Instance().GetPurchaseItems(playerGiftNumData->giftID)},
        OpenFlag::Popup);
}

// GiftActivityPopWin

void GiftActivityPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(timetext, priceText, disText, giftName, shopButton, BuyButton, closeBtn, rewardContent, showImageList,
           contentTransform);
}

void GiftActivityPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    // Added here and not in Refresh, so showing another pack does not add the listeners again.
    shopButton->AddListener({this, &GiftActivityPopWin::GoToShop});
    BuyButton->AddListener({this, &GiftActivityPopWin::Buy});
    closeBtn->AddListener({this, &GiftActivityPopWin::SlideAway});
}

void GiftActivityPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    GamePlay::IsPopGiftActivityWin = true;
    contentTransform->SetLocalPosition(Vec3(0));
    // Everything is hidden first, because the code below only switches on what the current pack
    // uses.
    for (const Ref<Entity>& child : rewardContent->Children()) child->SetActive(false);
    for (const Ref<Entity>& child : showImageList->Children()) child->SetActive(false);
    const Ref<GiftActivityItem> pack = WeekRankListSystem::Instance().GetPopGiftActivityItem();
    // The pack leads to the offer through its iapID. If either is missing the window closes, and
    // the null member keeps Update and Buy idle.
    m_purchaseItem = pack ? PurchaseSystem::Instance().GetPurchaseItemsByiapid(pack->iapID) : nullptr;
    if (!m_purchaseItem) return (void)CloseSelf();
    giftBag = WeekRankListSystem::Instance().GetGiftActivityItem(m_purchaseItem->iapID);
    if (!giftBag) return (void)CloseSelf();
    // Written into the object that giftBag refers to, so anyone holding the same object sees the
    // replaced name too.
    if (giftBag->prefab == "0") giftBag->prefab = kDefaultPicture;
    if (const Ref<Entity> picture = showImageList->Find(giftBag->prefab)) {
        picture->SetActive(true);
        if (const Ref<GiftRewardIcon> icons = picture->Get<GiftRewardIcon>()) icons->Refresh(giftBag);
    }
    giftName->SetText(Tr(m_purchaseItem->nameIndex));
    priceText->SetText(m_purchaseItem->IapPrice());
    disText->SetText(Percent(m_purchaseItem->discount));
    const List<Ref<Entity>> cells = rewardContent->Children();
    // Slots count from 1 and cells from 0, so slot 1 fills cells[0]. The loop ends at the fifth
    // slot or the last cell, whichever comes first. An empty slot leaves its cell hidden without
    // moving the others up: with slots 1 and 3 filled, the first and third cells are used.
    for (int slot = 1; slot <= kRewardSlots && slot <= cells.Count(); ++slot) {
        const auto [kind, amount] = giftBag->Slot(slot);
        if (kind == "0") continue;
        if (const Ref<GiftActivityGoodsItemReward> cell = cells[slot - 1]->Get<GiftActivityGoodsItemReward>())
            cell->InitReward(kind, amount);
    }
}

void GiftActivityPopWin::Update() {
    if (!m_purchaseItem) return;
    // Uses server time, unlike the push gifts above, and ends with the ranking week.
    const double left = (Player::player->data->PVPWeekRankEndTime - TimeUtil::GetServerTimeNow()).TotalSeconds();
    timetext->SetText(Util::formatDateTimeDayToSecNew(left));
    if (left <= 0) {
        m_purchaseItem = nullptr;
        CloseSelf();
    }
}

void GiftActivityPopWin::GoToShop() {
    CloseSelf();
    // No scroll position is given, so the tab decides where the shop opens.
    UIController::Instance().OpenWin(GiftBagUIArgs{NewGiftType::Special}, OpenFlag::Popup);
}

void GiftActivityPopWin::Buy() {
    if (!m_purchaseItem) return;
    // Held by the callback, so the reward belongs to the pack that was bought even if a Refresh
    // has changed giftBag by the time the reply comes.
    const Ref<GiftActivityItem> pack = giftBag;
    m_purchaseItem->BuyIap(1, "Shop", {this, [this, pack](std::string) {
                                           // The reward is given before the event, so its
                                           // listeners already find it in place.
                                           WeekRankListSystem::Instance().GetGiftReward(pack);
                                           Events::Event_BuyGiftSuccess.Dispatch();
                                           if (UIController::Instance().IsOpen(WinName::GiftActivityPopWin))
                                               CloseSelf();
                                       }});
}

void GiftActivityPopWin::SlideAway() {
    const Vec3 start = contentTransform->LocalPosition();
    contentTransform->TweenLocalPosition(start - Vec3(kSlideDistance, 0, 0), kSlideSeconds)
        .OnComplete({this, [this] {
                         // Puts the content back before closing, so the next opening does not
                         // start 2000 units to the left.
                         contentTransform->SetLocalPosition(Vec3(0));
                         CloseSelf();
                     }});
}

// GiftSpecialPopWin

void GiftSpecialPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(midCount, timetext, priceText, limitText, BuyButton, closeBtn, midImageIcon, diamond, gold, pvpGold, goldObj,
           pvpGoldObj);
}

void GiftSpecialPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    BuyButton->AddListener({this, &GiftSpecialPopWin::Buy});
    closeBtn->AddListener({this, [this] { CloseSelf(); }});
}

void GiftSpecialPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    giftShopData = args.IsEmpty() ? nullptr : args[0].Or<Ref<GiftShopData>>(nullptr);
    if (!giftShopData) return;
    m_purchaseItem = PurchaseSystem::Instance().GetPurchaseItems(giftShopData->PurchaseID);
    if (!m_purchaseItem) return;
    const PurchaseItem& offer = *m_purchaseItem;
    // Turns seconds into hours: a countDown of 7200 shows as 2.
    limitText->SetText(Tr("promname54", offer.countDown / 3600));
    // Both are switched off first, since only the gold and pvpGold branches switch one on, and an
    // earlier offer may have left one showing.
    goldObj->SetActive(false);
    pvpGoldObj->SetActive(false);
    const List<Ref<PurchaseItemInfo>> lines = offer.itemInfo();
    if (!lines.IsEmpty()) {
        const Ref<IGoodObject> good = lines.First()->item;
        const Player& player = *Player::player;
        // The good is compared with the player's own currency objects, not tested by type as the
        // gift cards do.
        if (good == Ref<IGoodObject>(player.gold)) {
            midImageIcon->SetSprite(gold);
            goldObj->SetActive(true);
        } else if (good == Ref<IGoodObject>(player.diamond)) {
            midImageIcon->SetSprite(diamond);
        } else if (good == Ref<IGoodObject>(player.pvpGold)) {
            midImageIcon->SetSprite(pvpGold);
            pvpGoldObj->SetActive(true);
        }
        midCount->SetText(Util::SpiteDot(lines.First()->count()));
    }
    // The offer may move from the PVE clock to the PVP one between refreshes. Staying subscribed
    // to the old clock would let two clocks write the same label.
    if (clock_) clock_->OnClockRunning -= {this, &GiftSpecialPopWin::OnClockRunning};
    clock_ = Clock::Get(giftShopData->PurchaseType == GigtPushEnum::PVE ? ConstKey::GiftPVEEndTime
                                                                        : ConstKey::GiftPVPEndTime);
    if (clock_) clock_->OnClockRunning += {this, &GiftSpecialPopWin::OnClockRunning};
    priceText->SetText(m_purchaseItem->IapPrice());
}

void GiftSpecialPopWin::OnClockRunning(double seconds) { timetext->SetText(Util::formatDateTime(seconds)); }

void GiftSpecialPopWin::Buy() {
    if (!m_purchaseItem || !giftShopData) return;
    // Copied for the callback, because giftShopData may refer to another gift when the reply
    // arrives.
    const int id = giftShopData->PurchaseID;
    m_purchaseItem->BuyIap(1, "Shop", {this, [this, id](std::string) {
                                           // Looks the row up again by its purchase id, marks it
                                           // bought and writes it back to the table. If the row is
                                           // gone the marking is skipped, and the window still
                                           // closes.
                                           const Ref<GiftShopData> row = Table<GiftShopData>().Where(
                                               [id](const GiftShopData& each) { return each.PurchaseID == id; });
                                           if (row) {
                                               row->IsBuy = true;
                                               Table<GiftShopData>().Update(row);
                                           }
                                           if (UIController::Instance().IsOpen(WinName::GiftSpecialPopWin)) CloseSelf();
                                       }});
}

// GiftShopRolePointPopWin

void GiftShopRolePointPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, cancel, awardParent, itemTemplate);
}

void GiftShopRolePointPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    confirm->AddListener({this, [this] { CloseSelf(); }});
    cancel->AddListener({this, [this] { CloseSelf(); }});
}

void GiftShopRolePointPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Items are reused between openings: all are hidden, then as many as there are points are
    // shown again. With five in the pool and two points, three stay hidden.
    for (const Ref<Entity>& item : pool) item->SetActive(false);
    const List<RolePoint> points = args.IsEmpty() ? List<RolePoint>() : args[0].Or<List<RolePoint>>({});
    for (int index = 0; index < points.Count(); ++index) {
        // The index grows by one each time, so adding a single item is enough to make pool[index]
        // valid.
        if (index >= pool.Count()) pool.Add(Instantiate(itemTemplate, awardParent.Lock()));
        const Ref<Entity> item = pool[index];
        item->SetActive(true);
        if (const Ref<Entity> text = item->Find("kuang/rolePoint/point"))
            text->Get<Label>()->SetText(std::to_string(points[index].count));
        const Ref<RoleSuitInfo> role = EquipmentSystem::Instance().GetRoleSuitInfo(points[index].roleid);
        const Ref<Entity> picture = item->Find("kuang/rolePoint");
        if (role && picture) Util::LoadSprite(picture->Get<Image>(), "UI/PVPGold/" + role->roleData->talentIcon);
    }
}

}  // namespace game
