/*
 * Offers the chests that give magickas, opens them, and shows what came out. MagickaChestPopWin
 * spawns one MagickaChestItem for each table row, and the row's type decides which button the item
 * shows. Paid, video and premium openings go through GetMagickas and the free one through
 * GetFreeMagickas, and both paths end in ShowGained, which pops up ShowGetMagickaPopWin. That
 * window plays the chest's opening first and then reveals the stones. Where an opening changes the
 * player's records, the stones and the record are written inside one SaveScope.
 */
#include "game/gve/ui/magicka/MagickaChests.h"

#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GameHooks.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/MagickaTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/gve/ui/magicka/MagickaScreens.h"
#include "game/progression/ui/EquipmentConfirmations.h"
#include "game/sdk/PayStatistics.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

REGISTER_CLASS(MagickaChestItem);
REGISTER_CLASS(MagickaChestPopWin);
REGISTER_CLASS(ShowGetMagickaPopWin);

namespace {

// These are the values of the row's type in the chest table, so they cannot be renumbered without
// the table.
enum ChestKind { kAdChest = 1, kDiamondChest = 2, kPremiumChest = 3 };
// This is a row ID, compared with data->ID in RefreshFree. It happens to equal kDiamondChest,
// which is a type, so the two must not be swapped.
constexpr int kFirstFreeChest = 2;

using UIParts::SetActive;

using UIParts::SetText;

// Tweens on inactive entities are skipped, so a caller has to activate what it wants animated
// before calling this.
void RestartTweens(const Ref<Entity>& root) {
    for (const Ref<TweenComponent>& tween : root->GetAllInChildren<TweenComponent>()) {
        if (tween->entity->IsActive()) tween->Restart();
    }
}

}  // namespace

// A chest

void MagickaChestItem::Describe(Fields& fields) {
    FIELDS(nameText, countText, price, adsText, vipText, icon, buyBtn, adsBtn, vipBtn, vipOfferBtn, soldOut, payType,
           vipMark, redPoint, lights);
}

void MagickaChestItem::OnCreate() {
    buyBtn->AddListener({this, &MagickaChestItem::Buy});
    adsBtn->AddListener({this, &MagickaChestItem::BuyFromVideo});
    vipBtn->AddListener({this, &MagickaChestItem::VIPPlusBuyChest});
    vipOfferBtn->AddListener({this, &MagickaChestItem::JumpBuyVIPPlus});
}

// The countdown hangs on a global hook and the ad retry is a waiting routine, so neither would end
// just because the chest is hidden. The next Refresh starts whichever is needed again.
void MagickaChestItem::OnDisable() {
    StopCountdown();
    retry.Stop();
}

// Draws the whole chest from its row. A null row is stored, but the widgets keep what they last
// showed.
void MagickaChestItem::Refresh(const Ref<MagickaChestData>& row) {
    data = row;
    if (!data) return;
    entity->SetName(std::to_string(data->ID));
    // All lights go out here and stay out until ReSetLight is called, so a caller that wants them
    // on must do that afterwards.
    for (const Weak<Entity>& light : lights) SetActive(light, false);
    // The count and the price below both read the flag, so it has to be worked out first.
    RefreshFree();
    // The free first opening holds a set of its own, and the chest tells what that gives.
    SetText(countText, Tr("Chest23", free ? MagickaSystem::FreeChestCount() : data->num));
    if (icon) Util::LoadSprite(icon.Lock(), "UI/ChestIcon/" + data->icon);
    SetText(nameText, Tr(data->name));
    SetText(price, free ? Tr("mall23") : ToText(data->cost));
    RefreshButton();
}

// True only for the row with ID 2, and only until Buy has called SetGvefirstBuyChest. The result
// is also kept in the member that Refresh and ShowDiamondButton read.
bool MagickaChestItem::RefreshFree() {
    free = data && data->ID == kFirstFreeChest && !Player::player->gvefirstBuyChest();
    return free;
}

DateTime MagickaChestItem::GetTime() { return DateTime::Today().AddDays(1); }

void MagickaChestItem::ReSetLight() {
    if (!data) return;
    // Types count from 1 and the list from 0: a chest of type 2 turns on lights[1] and turns the
    // others off.
    for (int kind = 0; kind < lights.Count(); ++kind) SetActive(lights[kind], kind + 1 == data->type);
}

// Clears the badges the kinds share, then lets the kind's own method turn on what it needs. Each
// of those methods also hides the buttons of the other kinds, so a reused item keeps none from its
// last row.
void MagickaChestItem::RefreshButton() {
    if (!data) return;
    SetActive(redPoint, false);
    SetActive(vipMark, data->type == kPremiumChest);
    SetActive(soldOut, false);
    switch (data->type) {
        case kAdChest: return ShowAdButton();
        case kDiamondChest: return ShowDiamondButton();
        case kPremiumChest: return ShowPremiumButton();
        default: return;
    }
}

void MagickaChestItem::ShowAdButton() {
    SetShown(vipBtn, false);
    SetShown(vipOfferBtn, false);
    SetShown(buyBtn, false);
    SetShown(adsBtn, true);
    Player& player = *Player::player;
    int left = 0;
    // The call fills in how many openings are left as well as answering whether one is allowed.
    const bool allowed = player.CanGetMagickaformVideo(left);
    adsBtn->SetInteractable(allowed);
    if (!allowed) {
        SetActive(soldOut, true);
        return;
    }
    // With 2 openings left and 1 already taken the label ends in (2/3), since the total is the
    // taken ones plus those left.
    SetText(adsText, Tr("mall23") + Format("({0}/{1})", left, player.MagickaGetNum() + left));
    if (UIAdsController::Instance().CanPlay(RewardAdsType::MagickaChest)) {
        SetActive(redPoint, true);
        adsBtn->SetInteractable(true);
    } else {
        adsBtn->SetInteractable(false);
        // Stopping the earlier wait first keeps a single retry pending, however often the button
        // is refreshed.
        retry.Stop();
        // The chest is handed over as a parameter, not a capture, because parameters are copied
        // into the coroutine while captures die with the temporary lambda. The weak reference lets
        // the chest be destroyed during the wait.
        retry = StartRoutine([](Weak<MagickaChestItem> self) -> Routine {
            co_await Seconds(kAdsRetrySeconds);
            if (self) self->RefreshButton();
        }(this));
    }
}

void MagickaChestItem::ShowDiamondButton() {
    SetShown(vipBtn, false);
    SetShown(vipOfferBtn, false);
    SetShown(adsBtn, false);
    SetShown(buyBtn, true);
    SetText(price, free ? Tr("mall23") : ToText(data->cost));
    // The currency mark goes with a price in diamonds, so it is hidden while the label says the
    // chest is free.
    SetActive(payType, !free);
}

void MagickaChestItem::ShowPremiumButton() {
    SetShown(buyBtn, false);
    SetShown(adsBtn, false);
    Player& player = *Player::player;
    const bool premium = player.CheckHavePVPPremium();
    SetShown(vipBtn, premium);
    SetShown(vipOfferBtn, !premium);
    // Without the pass only the offer button is left, and it needs neither a countdown nor a red
    // point.
    if (!premium) return;
    // Every refresh comes through here, so the old subscription is dropped before a new one can be
    // added below.
    StopCountdown();
    // Calendar days are compared, not elapsed hours: a chest taken at 23:50 server time counts as
    // available again at 00:00.
    if (player.GetVIPChestTime().Date() != TimeUtil::GetServerTimeNow().Date()) {
        SetActive(redPoint, true);
        vipBtn->SetInteractable(true);
        SetText(vipText, Tr("mall23"));
    } else {
        vipBtn->SetInteractable(false);
        time = GetTime();
        GameHooks::OnGameUpdate += {this, &MagickaChestItem::RefreshTime};
        // Fills the label at once instead of leaving the old text until the next game update.
        RefreshTime();
    }
}

// Runs on each game update while the countdown is hooked. At zero it unhooks before calling
// Refresh, because Refresh may hook a new countdown that must not be removed again.
void MagickaChestItem::RefreshTime() {
    const double seconds = (time - DateTime::Now()).TotalSeconds();
    if (seconds <= 0) {
        StopCountdown();
        Refresh();
        return;
    }
    SetText(vipText, Util::formatDateTimeDayToSec(seconds, false));
}

void MagickaChestItem::StopCountdown() { GameHooks::OnGameUpdate -= {this, &MagickaChestItem::RefreshTime}; }

void MagickaChestItem::Buy() {
    // The flag is worked out again at the press, so a chest drawn as free earlier cannot be opened
    // free twice.
    if (RefreshFree()) {
        // The free chest and the mark that it has been had are one event.
        const DataMgr::SaveScope opening;
        const List<Ref<PlayerMagicka>> gained = GetFreeMagickas();
        Player::player->SetGvefirstBuyChest();
        ShowGained(gained);
        // The mark is set by now, so this redraw shows the diamond price. It also puts the lights
        // out, which is why ReSetLight follows.
        Refresh();
        ReSetLight();
        return;
    }
    const Ref<Diamond> diamond = Player::player->diamond;
    if (!diamond->JudgeEnough(data->cost)) {
        // The window is told how many diamonds are missing: a cost of 300 with 120 owned gives
        // 180.
        UIController::Instance().PopupWin(CurrencyRecommendationPopUIArgs{
            PurchaseType::Diamond, static_cast<int64_t>(data->cost) - diamond->OwnCount()});
        return;
    }
    // Nothing is spent here. PayAndOpen runs only when the purchase window calls back.
    UIController::Instance().PopupWin(BuyWindowUIArgs{.currency = PurchaseType::Diamond,
                                                      .name = Tr(data->name),
                                                      .price = data->cost,
                                                      .buy = {this, [this] { PayAndOpen(); }},
                                                      .window = WinName::BuyMagickaWindowUI});
}

bool MagickaChestItem::PayAndOpen() {
    // The price and the stones are one event.
    const DataMgr::SaveScope opening;
    // Spend has the last word, since the balance may have changed while the window was open. It
    // comes before GetMagickas, so a refusal gives no stones.
    if (!Player::player->diamond->Spend(data->cost)) return false;
    GetMagickas();
    return true;
}

List<Ref<PlayerMagicka>> MagickaChestItem::GetFreeMagickas() { return MagickaSystem::Instance().GetFreeChest(); }

// Also counts the opening in the statistics under the chest's ID. The free opening does not pass
// through here and so is not counted.
void MagickaChestItem::GetMagickas() {
    PayStatistics::UpdateMagickaNum(data->ID);
    ShowGained(MagickaSystem::Instance().GetChest(data));
}

void MagickaChestItem::ShowGained(const List<Ref<PlayerMagicka>>& gained) {
    UIController::Instance().PopupWin(ShowGetMagickaPopWinArgs{gained, true, data});
}

void MagickaChestItem::BuyFromVideo() {
    UIAdsController& ads = UIAdsController::Instance();
    // The ad may have become unavailable since the button was drawn, so this is asked again at the
    // press.
    if (!ads.CanPlay(RewardAdsType::MagickaChest)) {
        BlackFlyTipSpawner::Say("New003");
        return;
    }
    // Removing before adding keeps one subscription, however many ads are watched from this chest.
    ads.OnCloseAds -= {this, &MagickaChestItem::RefreshButton};
    ads.OnCloseAds += {this, &MagickaChestItem::RefreshButton};
    ads.ShowAds(RewardAdsType::MagickaChest, "magicpower_chest",
                {this, [this] {
                     // The day's count and the stones are one event.
                     const DataMgr::SaveScope opening;
                     // The count goes up inside the callback given to ShowAds, not at the press,
                     // so pressing the button does not by itself use up an opening.
                     Player::player->SetMagickaGetNum(Player::player->MagickaGetNum() + 1);
                     GetMagickas();
                 }});
    RefreshButton();
    // GVEMagickaUI listens to this to redraw the red point on its chest button.
    Events::Event_GetGVEChest.Dispatch();
}

void MagickaChestItem::VIPPlusBuyChest() {
    const DataMgr::SaveScope opening;
    GetMagickas();
    // ShowPremiumButton compares this stamp with the server's date, so it must be server time and
    // must be set before Refresh for the button to turn into a countdown.
    Player::player->SetGetVIPChestTime(TimeUtil::GetServerTimeNow());
    Refresh();
}

void MagickaChestItem::JumpBuyVIPPlus() {
    UIController::Instance().CloseWin(WinName::MagickaChestPopWin);
    UIController::Instance().PopupWin(WinName::PVPIntroducePremiumPopUI);
}

// The chests

void MagickaChestPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(item, content, parentContet, parentContet_two);
}

void MagickaChestPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(item.Lock(), content.Lock());
}

// Rebuilds the row of chests from the table. The items are pooled, so the list of weak references
// is cleared together with the pool.
void MagickaChestPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    pool->RemoveAll();
    items.Clear();
    const List<Ref<MagickaChestData>>& rows = Table<MagickaChestData>().WhereList();
    for (const Weak<Entity>& container : {parentContet, parentContet_two}) {
        if (!container) continue;
        const Ref<Widget> box = container.Lock().As<Widget>();
        // Only the width changes, to fit the number of rows: three chests need 3 * 545 + 51 =
        // 1686.
        box->SetSizeDelta({ContainerWidth(rows.Count()), box->SizeDelta().y});
    }
    for (const Ref<MagickaChestData>& row : rows) {
        const Ref<MagickaChestItem> chest = pool->Spawn<MagickaChestItem>();
        chest->Refresh(row);
        items.Add(chest);
    }
}

// The lights wait until the window has finished opening, as Refresh left them out.
void MagickaChestPopWin::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    for (const Weak<MagickaChestItem>& chest : items) {
        if (chest) chest->ReSetLight();
    }
}

void MagickaChestPopWin::OnPhysicalBack() { UIController::Instance().CloseWin(WinName::MagickaChestPopWin); }

// What a chest brought

void ShowGetMagickaPopWin::OnChildStart() {
    ChestRevealWindow::OnChildStart();
    pool = New<TemplatePool>(itemTemplate.Lock(), parent.Lock());
    Confirm_btn->AddListener({this, &ShowGetMagickaPopWin::OnPhysicalBack});
}

// Ends the previous run before anything else: a reveal still going would keep working on cells
// that the pool is about to take back.
void ShowGetMagickaPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    reveal.Stop();
    StopTimeLine();
    SetShown(ContinueBtn, false);
    SetShown(Confirm_btn, false);
    pool->RemoveAll();
    infos = args.IsEmpty() ? List<Ref<PlayerMagicka>>() : args[0].As<List<Ref<PlayerMagicka>>>();
    // The opening plays unless the second argument is a bool that is false. A missing argument or
    // one of another type counts as true.
    showTimeLine = !args.HasIndex(1) || !args[1].Is<bool>() || args[1].As<bool>();
    const Ref<MagickaChestData> chest = args.HasIndex(2) ? args[2].As<Ref<MagickaChestData>>() : nullptr;
    Treasure = chest ? chest->Treasure : std::string();
    if (showTimeLine) {
        PlayTimeLine = true;
        SetActive(mask, true);
        ShowTimeLine();
    } else if (!infos.IsEmpty()) {
        StartReveal();
        SetActive(mask, false);
    }
}

// Plays the chest's opening and starts the reveal when it is over. Both ways out clear
// PlayTimeLine, since OnPhysicalBack would otherwise never close the window.
void ShowGetMagickaPopWin::ShowTimeLine() {
    Events::Newbie_OpenGVEBox.Dispatch();
    const Completion<> played{this, [this] {
                                  PlayTimeLine = false;
                                  if (!infos.IsEmpty()) StartReveal();
                              }};
    if (!opening.Place(Treasure, {this, &ShowGetMagickaPopWin::PauesTimeLine}, played)) {
        // Without an opening to play the stones are shown at once.
        PlayTimeLine = false;
        if (!infos.IsEmpty()) StartReveal();
        return;
    }
    opening.Start();
    AudioController::Instance().PlayOneShot(AudioName::ShenMoBaoXiang);
}

void ShowGetMagickaPopWin::StopTimeLine() {
    opening.Stop();
    PlayTimeLine = false;
}

// While the opening plays, back moves it along instead of closing, so the player still gets to see
// the stones.
void ShowGetMagickaPopWin::OnPhysicalBack() {
    if (PlayTimeLine) return TimeLineContinue();
    CloseSelf();
}

void ShowGetMagickaPopWin::StartReveal() { reveal = StartRoutine(RefreshMagickas()); }

// First spawns all the cells with their faces hidden, then shows them one at a time. Five stones
// take 5 * 0.4 = 2 seconds.
Routine ShowGetMagickaPopWin::RefreshMagickas() {
    RestartTweens(entity);
    List<Ref<MagickaCell>> cells;
    for (const Ref<PlayerMagicka>& pm : infos) {
        const Ref<MagickaCell> cell = pool->Spawn<MagickaCell>();
        if (const Ref<Entity> face = cell->entity->Find("content")) face->SetActive(false);
        cell->Refresh(pm, false);
        cells.Add(cell);
    }
    for (const Ref<MagickaCell>& cell : cells) {
        cell->entity->SetActive(true);
        if (const Ref<Entity> face = cell->entity->Find("content")) face->SetActive(true);
        RestartTweens(cell->entity);
        AudioController::Instance().PlayOneShot(AudioName::Stone_06);
        // The bar fills in exactly the time of the wait below, so it is full when the next stone
        // appears.
        cell->DOExpSlider(kRevealSeconds);
        co_await Seconds(kRevealSeconds);
    }
    // The confirm button appears only after the last stone, and its tweens are restarted once it
    // is active, because RestartTweens skips inactive ones.
    SetActive(mask, false);
    SetShown(Confirm_btn, true);
    if (Confirm_btn) RestartTweens(Confirm_btn->entity);
}

}  // namespace game
