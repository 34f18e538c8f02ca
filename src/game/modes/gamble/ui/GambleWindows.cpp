/*
 * Handles what surrounds a gamble run: getting in, the start and end views, the choice after a
 * loss and taking the prize. The entry window waits for its downloads, then enters on a stored
 * run, a paid ticket or an advert. It leaves its result in GambleSystem, as the run's stored state
 * and the isContinue flag, which the ready window reads before it opens the HUD and starts a
 * round. After a loss the die window either revives the run and uncovers the HUD or clears the run
 * and leaves the battle. Changes that belong together sit inside one DataMgr::SaveScope, and the
 * guards on the run's state come before any payment.
 */
#include "game/modes/gamble/ui/GambleWindows.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/kinds/gamble/BattleGambleController.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {
namespace {

constexpr int kRangeWeapon = 420101;
constexpr float kSpeedWatchSeconds = 3;
/// A download that brings no more than this in a watch's time is shown as stalled.
constexpr float kStalledKilobytes = 5;
// Matched by position with the marks in GambleReceivePrizeOutUI::Refresh, so the order and number
// of entries must stay the same in both.
constexpr int kGoldenRings[] = {25, 50, 75, 100};
constexpr Color kContinueColour{132 / 255.f, 65 / 255.f, 240 / 255.f, 1};
constexpr Color kNewRunColour{1, 162 / 255.f, 0, 1};

const Constant& Tuning() { return *Constant::Of(ConstantGroup::Gamble); }

// Parsed from the table on each call. The price shown, the one charged and the one recorded all
// come from here, so they follow the same table value.
int64_t TicketPrice() { return Util::ToInt(Tuning().value2); }

// PayTicket and the advert's callback both write this state on entry, so a stored run is one whose
// way in has been settled already.
bool IsStored() { return GambleSystem::Run().gambleState == GambleState::Continue; }

UIController& Windows() { return UIController::Instance(); }

/// The menu's stage goes out of sight behind the range.
void Enter() {
    UIController::commpont()->SetParentObjHide();
    Battle<BattleGambleController>()->EnterBattle();
}

// Bytes as mebibytes with two decimals: 1572864 becomes 1.50.
std::string SizeText(int64_t bytes) { return Format("{0:.2f}", static_cast<double>(bytes) / 1024 / 1024); }

}  // namespace

REGISTER_CLASS(GambleStartChallengeWindowUI);
REGISTER_CLASS(GambleTipsUI);
REGISTER_CLASS(GambleReadyUI);
REGISTER_CLASS(GambleDieUI);
REGISTER_CLASS(GambleReceivePrizeOutUI);

// The way in

void GambleStartChallengeWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CancelButton, startChallengeButton, tipsButton, adsButton, moneyEnterButton, challengeBtnText,
           moneyChallengeBtnText, diamondText, costMoney, leftText, rightText, moneyText, startBtnImage, firstText,
           freeText, diamondObj, progressObj, jinduObj, errorText, freeEnter, progress);
}

// One-time wiring; what depends on the run is left to Refresh.
void GambleStartChallengeWindowUI::OnChildStart() {
    UIViewBase::OnChildStart();
    CancelButton->AddListener({this, [this] { CloseSelf(); }});
    adsButton->AddListener({this, &GambleStartChallengeWindowUI::OnAds});
    moneyEnterButton->AddListener({this, &GambleStartChallengeWindowUI::OnPay});
    startChallengeButton->AddListener({this, &GambleStartChallengeWindowUI::OnStartChallenge});
    tipsButton->AddListener({this, [] { Windows().PopupWin(rangeui::GambleTipsUI); }});
    costMoney->SetText(Tuning().value7);
    // The badge's own position has to be read before PlaceFreeBadge moves it for a stored run,
    // since that is where it returns to for a new one.
    if (const Ref<Widget> badge = freeText.Lock().As<Widget>()) freeBadgeAt = badge->AnchoredPosition();
}

// Paints one of two offers: a stored run is continued free of charge, and a new one shows either
// the ticket's price or the free badge.
void GambleStartChallengeWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Hidden first, because CheckDownload shows it again when something has to be fetched.
    SetShown(progressObj, false);
    if (IsStored()) {
        challengeBtnText->SetKey("target6");
        startBtnImage->color = kContinueColour;
        SetShown(diamondObj, false);
        SetShown(freeText, true);
    } else {
        challengeBtnText->SetKey("target5");
        startBtnImage->color = kNewRunColour;
        const bool isFree = GambleSystem::IsFirstTime();
        SetShown(diamondObj, !isFree);
        SetShown(freeText, isFree);
        diamondText->SetText(std::to_string(TicketPrice()));
    }
    // This asks IsFirstTimeGamble, while the choice between price and free badge above asks
    // IsFirstTime. They are two separate questions and should not be swapped.
    SetShown(firstText, GambleSystem::IsFirstTimeGamble());
    PlaceFreeBadge();
    CheckDownload();
    moneyText->SetText(std::to_string(TicketPrice()));
    moneyChallengeBtnText->SetKey("target5");
    SetShown(adsButton, UIAdsController::Instance().CanPlay(RewardAdsType::GambleFree));
}

// For a stored run the price is hidden and the badge takes its place; otherwise the badge goes
// back to where it started. Nothing moves when either is not a widget.
void GambleStartChallengeWindowUI::PlaceFreeBadge() {
    const Ref<Widget> badge = freeText.Lock().As<Widget>();
    const Ref<Widget> price = diamondObj.Lock().As<Widget>();
    if (badge && price) badge->SetAnchoredPosition(IsStored() ? price->AnchoredPosition() : freeBadgeAt);
}

// Gathers what is still to be fetched: the range, the weapon, both as one combined download, or
// nothing. With nothing to fetch the entry buttons appear at once; otherwise freeEnter and
// startChallengeButton stay hidden until the completion callback.
void GambleStartChallengeWindowUI::CheckDownload() {
    Ref<DownloadBase> range =
        DownloadMgr::IsAllDownloaded("gamble") ? nullptr : DownloadMgr::Download("gamble").As<DownloadBase>();
    const Ref<DownloadBase> weapon = DownloadMgr::RequireWeapon(WeaponSystem::Instance().GetWeapon(kRangeWeapon));
    downloader = range && weapon ? New<CombineDownloader>(List<Ref<DownloadBase>>{range, weapon}).As<DownloadBase>()
                 : range         ? range
                                 : weapon;
    if (!downloader) return SetEntryButtons();
    // Has to be true before WatchSpeed starts, because its loop runs only while this is set.
    downLoadRes = true;
    SetShown(progressObj, true);
    SetShown(freeEnter, false);
    SetShown(startChallengeButton, false);
    downloader->AddDownloadingCallBack({this, &GambleStartChallengeWindowUI::OnProgress});
    downloader->AddDownloadCompleteCallBack({this, [this](const Ref<DownloadBase>&) {
                                                 SetShown(progressObj, false);
                                                 downLoadRes = false;
                                                 speedWatch.Stop();
                                                 SetEntryButtons();
                                             }});
    // Refresh can come here again, so the earlier watch is stopped before a new one replaces it.
    speedWatch.Stop();
    speedWatch = StartRoutine(WatchSpeed());
}

// Both sizes are shown in the same unit, and the total reads 0.00 when there is no downloader.
void GambleStartChallengeWindowUI::OnProgress(int64_t received, float share) {
    leftText->SetText(SizeText(received));
    rightText->SetText(SizeText(downloader ? downloader->TotalLength : 0));
    if (progress) progress->SetValue(share);
}

// Compares the bytes received at both ends of each three-second watch and swaps the progress
// display for the error text when too little came in. A gain of 4096 bytes is 4 KB and counts as
// stalled; 6144 bytes is 6 KB and does not. The error goes away again as soon as a later watch
// does better.
Routine GambleStartChallengeWindowUI::WatchSpeed() {
    int64_t before = downloader ? downloader->NowLength : 0;
    while (downLoadRes && downloader) {
        co_await RealSeconds(kSpeedWatchSeconds);
        // Tested again because the downloader can have gone during the wait.
        if (!downloader) co_return;
        const bool stalled = static_cast<float>(downloader->NowLength - before) / 1024 <= kStalledKilobytes;
        SetShown(errorText, stalled);
        SetShown(jinduObj, !stalled);
        before = downloader->NowLength;
    }
}

// The free entry is offered only when no run is stored, since a stored run is already free to
// continue. Exactly one of the two buttons is shown.
void GambleStartChallengeWindowUI::SetEntryButtons() {
    const bool offersFree = GambleSystem::IsFirstTime() && !IsStored();
    SetShown(freeEnter, offersFree);
    SetShown(startChallengeButton, !offersFree);
}

// Only a stored run goes straight in. Without one the press leads to the ticket's confirmation,
// and isContinue is set by the payment instead.
void GambleStartChallengeWindowUI::OnStartChallenge() {
    if (!IsStored()) return OnPay();
    GambleSystem::Instance().isContinue = true;
    Enter();
}

// Nothing is charged here. PayTicket is handed to the confirmation window as its buy action.
void GambleStartChallengeWindowUI::OnPay() {
    callback = {this, &GambleStartChallengeWindowUI::PayTicket};
    Windows().PopupWin(BuyWeaponWindowUIGoodsArgs{.currency = PurchaseType::Diamond,
                                                  .price = TicketPrice(),
                                                  .name = Tr("target"),
                                                  .buy = callback,
                                                  .mode = BuyWeaponWindowUIGoodsArgs::kRetryMode});
}

// Payment, statistics, ticket and run state are written inside one save scope. If the diamonds
// cannot be spent it returns before anything is recorded and without entering.
void GambleStartChallengeWindowUI::PayTicket() {
    GambleSystem::Instance().isContinue = false;
    const DataMgr::SaveScope ticket;
    if (!Player::player->diamond->Spend(TicketPrice())) return;
    GambleSystem::StatisticsCostDiamond(TicketPrice());
    // Kept apart from the total spent, so that the end view of GambleReadyUI can show the ticket
    // and the later costs separately.
    GambleSystem::SaveEntranceTicket(static_cast<int>(TicketPrice()));
    // Stored with the payment, so that a run paid for and cut short while loading is continued free.
    GambleSystem::SetGambleState(GambleState::Continue);
    Enter();
}

void GambleStartChallengeWindowUI::OnAds() {
    // Asked again at the press, because the answer can have changed since Refresh decided whether
    // to show the button.
    if (!UIAdsController::Instance().CanPlay(RewardAdsType::GambleFree)) return BlackFlyTipSpawner::Say("New003");
    UIAdsController::Instance().ShowAds(RewardAdsType::GambleFree, "shootingrangefree",
                                        {this, [] {
                                             // The callback makes the same entry as PayTicket but
                                             // without a payment. It stores a time one day after
                                             // the server's present time for the free entry, and a
                                             // ticket of 0, so the end view does not subtract the
                                             // price of an earlier ticket.
                                             GambleSystem::Instance().isContinue = false;
                                             const DataMgr::SaveScope entry;
                                             GambleSystem::SaveFreeEntry(TimeUtil::GetServerTimeNow().AddDays(1));
                                             GambleSystem::SaveEntranceTicket(0);
                                             GambleSystem::SetGambleState(GambleState::Continue);
                                             Enter();
                                         }});
}

// Ends the speed watch only; the download itself is not stopped here.
void GambleStartChallengeWindowUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    speedWatch.Stop();
}

void GambleTipsUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CancelButton);
}

void GambleTipsUI::OnChildStart() {
    UIViewBase::OnChildStart();
    CancelButton->AddListener({this, [this] { CloseSelf(); }});
}

// Ready

void GambleReadyUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(StartButton, endButton, startObj, endObj, entranceTicket, costDiamond, allDiamond, startBtnText);
}

void GambleReadyUI::OnChildStart() {
    UIViewBase::OnChildStart();
    StartButton->AddListener({this, &GambleReadyUI::OnStart});
    endButton->AddListener({this, &GambleReadyUI::OnEnd});
}

// One window with two views, chosen by the first argument. No argument, or kStartView, gives the
// start view, and any other value the end view.
void GambleReadyUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Paired with the Close in OnCloseStart.
    TopMenu::Instance().Open(true, TopMenuRetureState::None, TopMenuInfoButtonState::None);
    const bool isEnd = !args.IsEmpty() && args.First().As<int>() != GambleReadyUIArgs::kStartView;
    SetShown(endObj, isEnd);
    SetShown(startObj, !isEnd);
    if (isEnd) {
        const PlayerGamble& run = GambleSystem::Run();
        // OnEnd switches the button off, so it is switched on again each time the end view is
        // shown.
        endButton->SetInteractable(true);
        entranceTicket->SetText(std::to_string(run.entranceTicket));
        // The run's total includes the ticket. With 50 spent in all and a ticket of 20, the three
        // labels read 20, 30 and 50.
        costDiamond->SetText(std::to_string(run.costDiamond - run.entranceTicket));
        allDiamond->SetText(std::to_string(run.costDiamond));
        return;
    }
    startBtnText->SetKey(GambleSystem::Instance().isContinue ? "Guide09" : "mp10");
}

// Opens the HUD before starting a round, so its handlers can be registered when the round's events
// come. A run still waiting after a loss starts no round: the HUD's Refresh brings up the die
// window instead.
void GambleReadyUI::OnStart() {
    CloseSelf();
    Windows().OpenWin(rangeui::GambleHudUI);
    if (const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>()) player->SwitchCanBeControl(true);
    if (!GambleSystem::IsWaitingAfterLoss()) Battle<BattleGambleController>()->StartNextRound();
}

void GambleReadyUI::OnEnd() {
    // Switched off before the result is asked for, so a second press cannot ask for it again.
    endButton->SetInteractable(false);
    GambleSystem::Instance().ResultRward();
}

void GambleReadyUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
}

// Loss

void GambleDieUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(quitBtn, continueBtn, tipsBtn, parent, weaponItem, tipsObj, noWeapons, pvpGoldNum, goldNum, diamondNum,
           costDiamondNum, accumulationDiam, costDiam, weaponNumText);
}

void GambleDieUI::OnChildStart() {
    UIViewBase::OnChildStart();
    quitBtn->AddListener({this, &GambleDieUI::OnQuitClick});
    continueBtn->AddListener({this, &GambleDieUI::OnContinue});
    tipsBtn->AddListener({this, [this] { SetShown(tipsObj, true); }});
    lines = New<TemplatePool>(weaponItem, parent);
}

// Shows what the player stands to lose or keep by the choice: the bank, twice the spending and the
// price of a revive. With 12 diamonds banked and 20 spent, the diamond line reads 12+40, and its
// two parts are repeated in labels of their own.
void GambleDieUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    SetShown(tipsObj, false);
    FillWeapons();
    const GambleSystem& run = GambleSystem::Instance();
    const int64_t spentTwice = 2 * GambleSystem::Run().costDiamond;
    pvpGoldNum->SetText(std::to_string(run.currentReward.pvpGold));
    goldNum->SetText(std::to_string(run.currentReward.gold));
    diamondNum->SetText(Format("{0}+{1}", run.currentReward.diamond, spentTwice));
    accumulationDiam->SetText(std::to_string(run.currentReward.diamond));
    costDiam->SetText(std::to_string(spentTwice));
    costDiamondNum->SetText(std::to_string(GambleSystem::ResurrectionDiamond()));
}

// Rebuilds the list from nothing, so repeated calls do not pile up lines. The heading counts every
// id won, while an id without weapon data gets no line.
void GambleDieUI::FillWeapons() {
    lines->RemoveAll();
    const List<int>& won = GambleSystem::Instance().currentReward.weaponIds;
    weaponNumText->SetText(Format("{0} (X{1})", Tr("target27"), won.Count()));
    SetShown(noWeapons, won.IsEmpty());
    for (const int id : won) {
        const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(id);
        if (!weapon) continue;
        const Ref<Entity> line = lines->Spawn();
        // Place, scale and visibility are set on every spawned line, so they do not depend on the
        // state it arrives in.
        line->SetLocalPosition(Vec3(0));
        line->SetLocalScale(Vec3(1));
        line->SetActive(true);
        // The lines are filled by child name: the template must have children called name, icon
        // and damage, with a label or image to match.
        line->Find("name")->Get<Label>()->SetText(Tr(weapon->name));
        Util::LoadSprite(line->Find("icon")->Get<Image>(), "UI/Gift/weapon/" + weapon->name);
        line->Find("damage")->Get<Label>()->SetText(Tr("Equip020", weapon->showchapter));
    }
}

// Runs on the press and again as the callback given to Spend. That second call may come much
// later, so the price is read afresh and the run must still be waiting before anything is charged.
void GambleDieUI::OnContinue() {
    costDiamond = GambleSystem::ResurrectionDiamond();
    // A shortage sends the player to buy diamonds, and the revive is asked for again, and paid, once they have come.
    if (!GambleSystem::IsWaitingAfterLoss()) return;
    {
        // Paid and recorded together: a revive that was paid for is never asked for again.
        const DataMgr::SaveScope revive;
        if (!Player::player->diamond->Spend(costDiamond, {this, &GambleDieUI::OnContinue})) return;
        GambleSystem::Instance().DiamondReviveBack();
        GambleSystem::SaveOpenDieUI(false);
    }
    // Outside the braces, so the save scope has ended before the events go out and the window
    // closes.
    Revive();
}

// Both events reach GambleHudUI, where false takes down its two covers and gives the controls
// back.
void GambleDieUI::Revive() {
    Events::Event_Gamble_GambleEnd.Dispatch(false);
    Events::Event_Gamble_GambleDieHide.Dispatch(false);
    CloseSelf();
}

// Gives up a lost run. The guard makes a second press do nothing once the run is no longer
// waiting.
void GambleDieUI::OnQuitClick() {
    if (!GambleSystem::IsWaitingAfterLoss()) return;
    {
        const DataMgr::SaveScope quit;
        // Asked before SaveFirstEnter and ClearGambleData write to the stored run, and the step
        // for a first gamble also runs ahead of them. Keep this order.
        if (GambleSystem::IsFirstTimeGamble()) GambleSystem::FirstExitBackDiamond();
        GambleSystem::SaveOpenDieUI(false);
        GambleSystem::SaveFirstEnter();
        GambleSystem::Instance().ClearGambleData();
    }
    CloseSelf();
    Battle<BattleGambleController>()->ExitBattle();
}

// The prize

void GambleReceivePrizeOutUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CancelButton, CancelButton1, ReceivePrizeBtn, reach25, reach50, reach75, reach100);
}

void GambleReceivePrizeOutUI::OnChildStart() {
    UIViewBase::OnChildStart();
    CancelButton->AddListener({this, [this] { CloseSelf(); }});
    CancelButton1->AddListener({this, [this] { CloseSelf(); }});
    ReceivePrizeBtn->AddListener({this, &GambleReceivePrizeOutUI::OnReceive});
}

// A mark appears only once the run has moved past its ring: on ring 25 reach25 is still hidden, on
// ring 26 it shows, and reach100 needs ring 101.
void GambleReceivePrizeOutUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const Weak<Entity> marks[] = {reach25, reach50, reach75, reach100};
    const int ring = GambleSystem::Run().currentRingNum;
    for (int i = 0; i < 4; ++i) SetShown(marks[i], ring > kGoldenRings[i]);
}

// The result follows only if TakePrize agrees; when it returns false the window just closes.
void GambleReceivePrizeOutUI::OnReceive() {
    CloseSelf();
    if (GambleSystem::Instance().TakePrize()) GambleSystem::Instance().ResultRward();
}

}  // namespace game
