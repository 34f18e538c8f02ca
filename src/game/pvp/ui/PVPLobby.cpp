/*
 * Drives the arena lobby: it shows the rank, the locks, the rank-list buttons and the offers, and
 * leads the player into a match. Opening binds the buttons and refreshes the view, which also
 * registers for events that closing has to release. The three rank lists share one set of methods,
 * told apart by the values in their RankList records. Entering a match is a routine that waits for
 * bot names, the version verdict and the maps' content, while callbacks from the server or the
 * application can abort it. The choice of maps lives in local storage, and the pure rules at the
 * top keep it in step with the player's cups.
 */
#include "game/pvp/ui/PVPLobby.h"

#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/activities/rank/RankedActivity.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/app/GameHooks.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/RankTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/net/PVPServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pass/CheckPassSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/ui/SuitStore.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPMatchSystem.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/activity/PVPActivitySystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPGates.h"
#include "game/pvp/ui/PVPMapWindows.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/GiftActivityItem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/ShopTipWindows.h"
#include "game/shop/ui/PlayAdsRewardWindowUI.h"
#include "game/shop/ui/WeeklyPackCards.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/UIEffectSpawner.h"
#include "game/ui/menu/MenuShared.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

using UIParts::SetShown;

REGISTER_CLASS(PVPmainUI);
REGISTER_CLASS(PVPSearchWindowUI);

namespace {

/// The download category of the maps' scenes and the bots' weapons.
constexpr char kMapContent[] = "pvp";

UIController& Windows() { return UIController::Instance(); }

// Pads a value below ten with a zero, so 7 becomes "07" and 12 stays "12". The countdowns pass it
// only parts that are zero or more, since they return early for a negative time.
std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }
// Adds a space after the translated unit to part it from the number that follows. The last unit of
// a countdown uses Tr directly, so that the text has no trailing space.
std::string T(std::string_view key) { return Tr(key) + " "; }

constexpr int64_t kDay = 86400;
constexpr int kAdsGold = 150;
constexpr float kScoreChangeBurstSeconds = 1;
/// The picture of a pack that names none.
constexpr char kDefaultGiftPicture[] = "FuWenlibao_1";
/// The cups at which the suits and the roles open.
constexpr int kSuitLockCups = 50, kRoleLockCups = 100;
constexpr float kRowHeight = 130;

// No equipped weapon counts as not having the bow. The check is made twice on the way into a
// match, in MaySearch and again in EnterMatch.
bool PlayerHasCompositeBow() {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currentWeapon;
    return weapon && weapon->type == WeaponType::CompositeArch;
}

Ref<EnergyValue> Energy() { return Player::player->pvpEnergyValue; }

bool SearchShows() { return Windows().Get(WinName::PVPSearchWindowUI)->isVisiable(); }

/// A window that is still opening would ignore its closing, so the search closes once it has opened.
Routine CloseSearchWhenOpen() {
    // The wait also ends if the window has stopped showing by itself, which is why the next line
    // asks again before it closes anything.
    co_await Until([] { return !SearchShows() || Windows().IsOpen(WinName::PVPSearchWindowUI); });
    if (SearchShows()) Windows().CloseWin(WinName::PVPSearchWindowUI);
}

// Callers don't wait for the closing: a tip or an energy window they open next may appear while
// the search is still on its way out.
void CloseSearch() { engine::StartRoutine(CloseSearchWhenOpen()); }

}  // namespace

// The rules

std::string PVPLobbyRules::HourCountdown(int64_t s) {
    // A period that has just ended can give zero or a negative remainder, and both show as a plain
    // "0".
    if (s <= 0) return "0";
    // Each part is what is left after the larger one: 93784 seconds give 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    const int64_t d = s / kDay, h = s % kDay / 3600, m = s % 3600 / 60, c = s % 60;
    if (d >= 1)
        return std::to_string(d) + T("Member10") + TwoDigits(h) + T("mp28") + TwoDigits(m) + T("mp29") + TwoDigits(c) +
               Tr("mp30");
    // Between an hour and a day the seconds are dropped, so 7384 shows 02 hours and 03 minutes.
    // Below an hour they return: 184 shows 03 minutes and 04 seconds.
    if (h >= 1) return TwoDigits(h) + T("mp28") + TwoDigits(m) + T("mp29");
    return TwoDigits(m) + T("mp29") + TwoDigits(c) + Tr("mp30");
}

// Differs from HourCountdown in that a time of a day or more shows no seconds: 93784 gives 1 day,
// 02 hours and 03 minutes.
std::string PVPLobbyRules::WeekCountdown(int64_t s) {
    if (s <= 0) return "0";
    const int64_t d = s / kDay, h = s % kDay / 3600, m = s % 3600 / 60, c = s % 60;
    if (d >= 1) return std::to_string(d) + T("Member10") + TwoDigits(h) + T("mp28") + TwoDigits(m) + T("mp29");
    return TwoDigits(m) + T("mp29") + TwoDigits(c) + Tr("mp30");
}

namespace {

// Splits a stored list such as "3_5_" into "3" and "5". Each entry carries its own underscore at
// the end, so the empty piece behind the last one has to be dropped.
List<std::string> Pieces(std::string_view text) {
    List<std::string> pieces;
    for (std::string piece : Split(text, '_'))
        if (!piece.empty()) pieces.Add(piece);
    return pieces;
}

// Accepts the text only if the whole of it is a number. "12x" fails because parsing stops before
// the end, and empty or overflowing text fails through the error code.
std::optional<int> ParseId(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// Removes the first occurrence only, and leaves the text as it is when the piece isn't in it.
void Erase(std::string& text, std::string_view piece) {
    if (const size_t at = text.find(piece); at != std::string::npos) text.erase(at, piece.size());
}

}  // namespace

// Moves maps between the selected and the set-aside list as the cups change, working on its own
// copy of both. With 80 cups, "3_5_" selected and needs of 50 and 100, map 5 moves over: "3_"
// stays selected and "5_" is set aside. At 120 cups the second loop brings it back. Neither loop
// trips over its own edits, because Pieces has already copied the entries out of the string.
PVPLobbyRules::MapSelection PVPLobbyRules::UpkeepMaps(MapSelection stored, int cups,
                                                      const std::function<std::optional<int>(int)>& cupsOf) {
    for (const std::string& piece : Pieces(stored.selected)) {
        const std::optional<int> id = ParseId(piece);
        const std::optional<int> needs = id ? cupsOf(*id) : std::nullopt;
        // An entry that is no number, or whose map cupsOf doesn't know, stays in the list where it
        // is. Having exactly the needed cups is enough to keep a map.
        if (!needs || cups >= *needs) continue;
        const std::string entry = piece + "_";
        Erase(stored.selected, entry);
        // Only losing a map raises the red point; getting one back in the loop below doesn't.
        stored.raiseRedPoint = true;
        // The test keeps an entry that is already set aside from being listed twice.
        if (stored.setAside.find(entry) == std::string::npos) stored.setAside += entry;
    }
    for (const std::string& piece : Pieces(stored.setAside)) {
        const std::optional<int> id = ParseId(piece);
        const std::optional<int> needs = id ? cupsOf(*id) : std::nullopt;
        // The exact opposite of the test in the first loop, so a map that was set aside a moment
        // ago can't come straight back in the same call.
        if (!needs || cups < *needs) continue;
        const std::string entry = piece + "_";
        Erase(stored.setAside, entry);
        if (stored.selected.find(entry) == std::string::npos) stored.selected += entry;
    }
    return stored;
}

// Gives a map only when exactly one is selected: "4_" yields 4, while an empty selection or "4_7_"
// yields nothing, and SetMode then asks for a random level.
std::optional<int> PVPLobbyRules::ChosenMap(std::string_view selection) {
    const List<std::string> pieces = Pieces(selection);
    if (pieces.Count() != 1) return std::nullopt;
    return ParseId(pieces[0]);
}

// Returns exactly count marks, which lets RefreshBoN index them by image. In a running series of 3
// with results "1_0", the marks are green, red and grey, the last for a match not yet played.
// Outside a running series all marks are alike: grey below the series' cups, green from there on.
List<PVPLobbyRules::Mark> PVPLobbyRules::SeriesMarks(int count, std::string_view results, bool running, int cups,
                                                     int seriesCups) {
    List<Mark> marks;
    // Empty results must count as no match played. Handled here, this doesn't depend on what Split
    // makes of an empty text.
    const List<std::string> played = results.empty() ? List<std::string>{} : Split(results, '_');
    for (int i = 0; i < count; ++i) {
        if (!running) {
            marks.Add(cups < seriesCups ? Mark::Grey : Mark::Green);
        } else if (i >= played.Count()) {
            marks.Add(Mark::Grey);
        } else {
            // A piece that is neither "1" nor "0" hides its mark instead of passing for a win or a
            // loss.
            marks.Add(played[i] == "1" ? Mark::Green : played[i] == "0" ? Mark::Red : Mark::Hidden);
        }
    }
    return marks;
}

// The red point on the hub

bool PvpModeEntryRedPoint::ShouldShow() {
    // The player is tested first because the lock is read through it, so the point stays off while
    // there is no player.
    return Player::player && !Player::player->PVPLock() &&
           LocalFileMgr::GetInt(ConstKey::PVPModeEntryRedPointClicked, 0) == 0;
}

void PvpModeEntryRedPoint::MarkClicked() {
    // Later clicks end here, so the flag is written and the event sent only for the first one.
    if (LocalFileMgr::GetInt(ConstKey::PVPModeEntryRedPointClicked, 0) == 1) return;
    // The flag is stored before the event goes out, so a listener that asks ShouldShow already
    // gets the new answer.
    LocalFileMgr::SetInt(ConstKey::PVPModeEntryRedPointClicked, 1);
    Events::Event_RefPvpModeEntryRedPoint.Dispatch();
}

// The search window

void PVPSearchWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(contentText);
}

// OpenSearch sets the searching text once the window has opened, and EnterBattleCoroutin the
// entering text shortly before the match. Without a label nothing happens.
void PVPSearchWindowUI::SwitchPanelType(PanelType panel) {
    if (!contentText) return;
    if (panel == PanelType::Enter) contentText->SetKey("scoreType_29");
    if (panel == PanelType::Seracrhing) contentText->SetKey("scoreType_27");
}

// The lobby

void PVPmainUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(shopBtn, WeaponBuyBtn, EquipmentBuyBtn, BattleBtn, ActivityBtn, SealBtn, AdsButton, rankButton,
           EuqipmenLockBtn, roleLockBtn, AdsContent, RankContent, EuqipmentLock, SealLock, EuqipmentText, SealLockText,
           EquipmentPoint, SealPoint, AvtivityRedPoint, selectModeBtn, selectModeImage, SingleModeSprite,
           MutipleModeSprite, MapSelectRedPoint, rank_icon, rank_icon1, cup, cup1, Rank_info, sliderRank, Bo3, Bo5,
           noneBoN, JinjiTexiao, HourRankListActivity_Btn, DayRankListActivity_Btn, WeekRankListActivity_Btn,
           HourRankListActivity_Text, DayRankListActivity_Text, WeekRankListActivity_Text, HourRankListActivity_Tip,
           DayRankListActivity_Tip, WeekRankListActivity_Tip, HourRank_Text, DayRank_Text, WeekRank_Text,
           Hour_ScoreChange_Obj, Day_ScoreChange_Obj, Week_ScoreChange_Obj, maskTransform, giftActivityBtnObj);
    OPTIONAL_FIELDS(WeekImageBg, WeekImageIcon, showImageList, giftActivityBtn, giftName);
}

void PVPmainUI::OpenShop() { Windows().OpenWin(WinName::GiftBagUI, OpenFlag::Ignore); }

void PVPmainUI::JumpSealUI() { Windows().OpenWin(WinName::SealUI, OpenFlag::Ignore); }

// Opens the weapons at the composite bows, the one type that MaySearch lets into a match.
void PVPmainUI::JumpWeapon() {
    Windows().OpenWin(BuyingWeaponsUIArgs{.family = WeaponType::CompositeArch, .fromEquipped = true});
}

void PVPmainUI::JumpEquipment() { Windows().OpenWin(BuyEquipmentsTypeUIArgs{.worn = true}); }

void PVPmainUI::JumpRanking() { Windows().OpenWin(WinName::PVPSeasonAwardUI, OpenFlag::Ignore); }

void PVPmainUI::JumpPVPActivity() { Windows().OpenWin(WinName::PVPLevelRewardUI, OpenFlag::Ignore); }

void PVPmainUI::OnClickEquipmentLockBtn() { BlackFlyTipSpawner::SpawnBlackTip({}, Tr("scoreType_36", kSuitLockCups)); }

// Runs on each refresh, after a pack is bought and when the week's information arrives, so it has
// to set the button and its pictures right from whatever state the last run left.
void PVPmainUI::RefGiftActivityBtn() {
    WeekRankListSystem& week = WeekRankListSystem::Instance();
    const bool offered = week.CheckGiftActity() && Player::player->data->UnlockPVPWeekRankList && week.isopen;
    SetShown(giftActivityBtnObj, offered);
    if (!offered) return;
    // All pictures go off first, because an earlier run may have turned on that of another pack.
    // If no pack is found below, the button stays with no picture showing.
    if (showImageList)
        for (const Ref<Entity>& picture : showImageList->Children()) picture->SetActive(false);
    const Ref<GiftActivityItem> pack = week.GetPopGiftActivityItem();
    if (!pack) return;
    if (const Ref<PurchaseItem> item = PurchaseSystem::Instance().GetPurchaseItemsByiapid(pack->iapID))
        if (giftName) giftName->SetText(Tr(item->nameIndex));
    const Ref<GiftActivityItem> rewards = week.GetGiftActivityItem(pack->iapID);
    if (!rewards || !showImageList) return;
    // A prefab of "0" means that the pack names no picture. The name must be replaced before the
    // loop, which finds the picture by comparing it with the names of the children.
    if (rewards->prefab == "0") rewards->prefab = kDefaultGiftPicture;
    for (const Ref<Entity>& picture : showImageList->Children()) {
        if (picture->Name() != rewards->prefab) continue;
        picture->SetActive(true);
        if (const Ref<GiftRewardIcon> icons = picture->Get<GiftRewardIcon>()) icons->Refresh(rewards);
    }
}

void PVPmainUI::PopTipNetError() { PVPGatePopups::NetError(); }

void PVPmainUI::PopTipVersionOld() {
    PVPGatePopups::VersionOld([] { Windows().OpenWin(WinName::LevelSelectUI, OpenFlag::CheckRepeat); });
}

// Goes through the queue of pop-ups with the lobby as its owner window, as do the adverts and the
// weapon tip.
void PVPmainUI::OnClickGiftActivityBtn() {
    PopWinCtrl::Instance().PushPopWin(WinName::PVPmainUI, WinName::GiftActivityPopWin);
}

void PVPmainUI::OnClickRoleLockBtn() { BlackFlyTipSpawner::SpawnBlackTip({}, Tr("scoreType_36", kRoleLockCups)); }

void PVPmainUI::OnChildStart() {
    UIViewBase::OnChildStart();
    // Skips a button that the layout doesn't have, so the bindings below need no tests of their
    // own.
    const auto bind = [](const Weak<UIBtnBase>& button, const Callback<>& action) {
        if (button) button->AddListener(action);
    };
    bind(shopBtn, {this, &PVPmainUI::OpenShop});
    bind(SealBtn, {this, &PVPmainUI::JumpSealUI});
    bind(WeaponBuyBtn, {this, &PVPmainUI::JumpWeapon});
    bind(EquipmentBuyBtn, {this, &PVPmainUI::JumpEquipment});
    // EnterBattle has two overloads, and the lambda picks the one without a map, which reads the
    // stored selection.
    bind(BattleBtn, {this, [this] { EnterBattle(); }});
    bind(selectModeBtn, {this, &PVPmainUI::SelectPVPMode});
    // The gold is earned in the callback handed to ShowAds, not at the press itself. The tip must
    // show the same amount that was earned, so both use kAdsGold.
    bind(AdsButton, {this, [] {
                         UIAdsController::Instance().ShowAds(RewardAdsType::PVPMainAds, "pvptokenwindow", [] {
                             Player::player->pvpGold->Earn(kAdsGold);
                             RewardTipController::AddReward({RewardTipController::RewardType::PVPGold, kAdsGold});
                             RewardTipController::ShowRewardTip();
                         });
                     }});
    bind(rankButton, {this, &PVPmainUI::OnRankButton});
    bind(HourRankListActivity_Btn, {this, &PVPmainUI::OnclickChallengeActivityBtn});
    bind(DayRankListActivity_Btn, {this, &PVPmainUI::OnClickDayRankListActivityBtn});
    bind(WeekRankListActivity_Btn, {this, &PVPmainUI::OnClickWeekRankListActivityBtn});
    bind(EuqipmenLockBtn, {this, &PVPmainUI::OnClickEquipmentLockBtn});
    bind(roleLockBtn, {this, &PVPmainUI::OnClickRoleLockBtn});
    bind(giftActivityBtn, {this, &PVPmainUI::OnClickGiftActivityBtn});
    // The rewards button carries the pass's red point, so it leads to the pass line.
    bind(ActivityBtn, {this, &PVPmainUI::JumpPVPActivity});

    // The lists differ only in these values; OnRankListInfo, Countdown, Checker and
    // OnClickRankList work from them. The records are members of the lobby because a running
    // countdown keeps a pointer to its record.
    hourList = {.system = &ChallengeSystem::Instance(),
                .button = HourRankListActivity_Btn,
                .text = HourRankListActivity_Text,
                .rank = HourRank_Text,
                .tip = HourRankListActivity_Tip,
                .scoreChange = Hour_ScoreChange_Obj,
                .scoreChangeKey = ConstKey::HourRankListScoreChange,
                .periodSeconds = 3600,
                .window = WinName::PVPHourRankingUI,
                .hour = true};
    // With neither hour nor week set, the shared methods take a record for the day's list.
    dayList = {.system = &DayRankListSystem::Instance(),
               .button = DayRankListActivity_Btn,
               .text = DayRankListActivity_Text,
               .rank = DayRank_Text,
               .tip = DayRankListActivity_Tip,
               .scoreChange = Day_ScoreChange_Obj,
               .scoreChangeKey = PVPLobbyRules::kDayScoreChange,
               .periodSeconds = kDay,
               .window = WinName::PVPDayRankingUI};
    weekList = {.system = &WeekRankListSystem::Instance(),
                .button = WeekRankListActivity_Btn,
                .text = WeekRankListActivity_Text,
                .rank = WeekRank_Text,
                .tip = WeekRankListActivity_Tip,
                .scoreChange = Week_ScoreChange_Obj,
                .scoreChangeKey = PVPLobbyRules::kWeekScoreChange,
                .periodSeconds = WeekRankListSystem::kWeekSeconds,
                .window = WinName::PVPWeekRankingUI,
                .week = true};
}

void PVPmainUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    PVPServer::Instance().Init(New<AsyncLoadProcess>());
}

// Brings the whole view up to date and registers for the events that change it while it is open.
// What is registered here has to be released in OnCloseStart.
void PVPmainUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // The caller can pass false as the first argument to keep the adverts away. With no argument,
    // or one of another type, they may appear.
    isPopAds = !args.IsEmpty() && args[0].Is<bool>() ? args[0].As<bool>() : true;
    // Must come before SetMaskHigh, which counts the buttons that this call shows or hides.
    CheckRankListActive();
    SetMaskHigh();
    RefGiftActivityBtn();
    // The buttons above go by what is known already; the answers to these three requests arrive
    // later through the callbacks.
    ChallengeSystem::Instance().RequestUserInfo({this, &PVPmainUI::CheckChallengeTime});
    DayRankListSystem::Instance().RequestUserInfo({this, &PVPmainUI::CheckDayRankListTime});
    WeekRankListSystem::Instance().RequestUserInfo({this, &PVPmainUI::CheckWeekRankListTime});
    // Must run before the map red point is shown further down, since it can raise the stored flag
    // which that line reads.
    SetMaps();
    RankSystem::CheckModeUnlock();
    SeasonSystem::Instance().StartRun();
    PVPActivitySystem::Instance().StartRun();
    SetShown(SealPoint, SealSystem::CheckSealPoint());
    RefreshLock();
    Events::Event_SetPVPMode.Register({this, &PVPmainUI::RefreshModeIcon});
    Events::Event_PVP_TestStart.Register({this, &PVPmainUI::EnterBattleTest});
    Events::Event_PVP_SuitRedPoint.Register({this, &PVPmainUI::RefreshLock});
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    RefreshModeIcon();
    if (const Ref<AdsItem> ads = UIAdsController::Instance().GetAdsItem(RewardAdsType::PVPMainAds))
        ads->RegistRefresh({this, &PVPmainUI::RefreshPVPMainAds});
    RefreshPVPMainAds();
    SetShown(AvtivityRedPoint, CheckPassSystem::Instance().IsHaveReward());
    SetShown(selectModeBtn, Player::player->data->unlockPVPMutipleMode);
    SetShown(MapSelectRedPoint, LocalFileMgr::GetInt(PVPLobbyRules::kMapSelectRedPoint, 0) == 1);
    RefreshRank();
    Events::Event_CheckPass.Register({this, &PVPmainUI::RefreshRank});
    Events::Event_BuyGiftSuccess.Register({this, &PVPmainUI::RefGiftActivityBtn});
    UIController::commpont()->SetParentObjShowOrHide(true);
}

void PVPmainUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    // Waits for the opening to finish before it queues the advert window; isPopAds was settled in
    // Refresh.
    if (isPopAds) PopAds();
}

void PVPmainUI::PopAds() {
    UIAdsController& ads = UIAdsController::Instance();
    if (!ads.CanPlay(RewardAdsType::PVPMainWindow)) return;
    // Restarts the advert's timer when the window is queued, whether or not the player then
    // watches anything.
    if (const Ref<AdsItem> item = ads.GetAdsItem(RewardAdsType::PVPMainWindow)) item->ResetTimer();
    PopWinCtrl::Instance().PushPopWin(WinName::PVPmainUI,
                                      PlayAdsRewardWindowUIArgs{static_cast<PurchaseType>(type), 1});
    // Alternates the offer for the next time: after 2 comes 7, and after 7 comes 2 again.
    type = type == 2 ? 7 : 2;
}

// Releases the registrations made in Refresh, each with the same object and method, since that
// pair is what identifies a callback. An event added there needs its counterpart here.
void PVPmainUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    hourList.countdown.Stop();
    dayList.countdown.Stop();
    Events::Event_SetPVPMode.Unregister({this, &PVPmainUI::RefreshModeIcon});
    Events::Event_PVP_TestStart.Unregister({this, &PVPmainUI::EnterBattleTest});
    Events::Event_PVP_SuitRedPoint.Unregister({this, &PVPmainUI::RefreshLock});
    Events::Event_CheckPass.Unregister({this, &PVPmainUI::RefreshRank});
    Events::Event_BuyGiftSuccess.Unregister({this, &PVPmainUI::RefGiftActivityBtn});
    if (const Ref<AdsItem> ads = UIAdsController::Instance().GetAdsItem(RewardAdsType::PVPMainAds))
        ads->UnRegistRefresh({this, &PVPmainUI::RefreshPVPMainAds});
    TopMenu::Instance().Close(true);
}

void PVPmainUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Hides the marks so that the next opening starts without them; OnRankListInfo shows one again
    // only if its stored flag is set.
    SetShown(Hour_ScoreChange_Obj, false);
    SetShown(Day_ScoreChange_Obj, false);
    SetShown(Week_ScoreChange_Obj, false);
}

void PVPmainUI::OnPhysicalBack() { Windows().Back(); }

void PVPmainUI::RefreshPVPMainAds() {
    SetShown(AdsContent, UIAdsController::Instance().CanPlay(RewardAdsType::PVPMainAds));
}

// A list's button needs both: the player has unlocked the list, and its system reports it open.
void PVPmainUI::CheckRankListActive() {
    const PlayerData& data = *Player::player->data;
    SetShown(HourRankListActivity_Btn, data.UnlockPVPHourRankList && ChallengeSystem::Instance().isopen);
    SetShown(DayRankListActivity_Btn, data.UnlockPVPDayRankList && DayRankListSystem::Instance().isopen);
    SetShown(WeekRankListActivity_Btn, data.UnlockPVPWeekRankList && WeekRankListSystem::Instance().isopen);
}

// Fits the mask to the rank-list buttons that are showing: two of them give a height of 260, none
// gives 0. It has to follow any change to their visibility.
void PVPmainUI::SetMaskHigh() {
    if (!maskTransform) return;
    int shown = 0;
    for (const Weak<UIBtnBase>& button : {HourRankListActivity_Btn, DayRankListActivity_Btn, WeekRankListActivity_Btn})
        if (button && button->entity->IsActiveSelf()) ++shown;
    maskTransform->SetSize({400, kRowHeight * static_cast<float>(shown)});
}

// Also answers the suit red-point event, so it sets both sides of each lock every time: the lock
// picture and the text are never shown together, and a locked button can't be pressed.
void PVPmainUI::RefreshLock() {
    const PlayerData& data = *Player::player->data;
    SetShown(EquipmentPoint,
             EquipmentSystem::Instance().CheckEquipmentRedPoint() || PVPTalentSystem::Instance().ShowRed());
    SetShown(SealPoint, SealSystem::CheckSealPoint());
    SetShown(EuqipmentLock, !data.EquipmentUnlock);
    SetShown(EuqipmentText, data.EquipmentUnlock);
    SetShown(SealLock, !data.SealUnlock);
    SetShown(SealLockText, data.SealUnlock);
    if (SealBtn) SealBtn->SetInteractable(data.SealUnlock);
    if (EquipmentBuyBtn) EquipmentBuyBtn->SetInteractable(data.EquipmentUnlock);
}

void PVPmainUI::RefreshModeIcon() {
    if (!selectModeImage) return;
    // A stored 0, which is also the default, means the single mode; any other value shows the
    // picture of the multiple mode. EnterMatch reads the same key in the same way.
    const bool camp = LocalFileMgr::GetInt(ConstKey::PVPModeSelect, 0) != 0;
    selectModeImage->SetSprite(camp ? MutipleModeSprite : SingleModeSprite);
}

// Loads both stored lists, lets UpkeepMaps sort them by the player's present cups, and writes them
// back.
void PVPmainUI::SetMaps() {
    const List<Ref<PVPLevel>> maps = PVPController::Instance().GetUnlockMaps();
    // Looks only among the unlocked maps. For any other id it returns nothing, and UpkeepMaps then
    // leaves that entry where it is.
    const auto cupsOf = [&maps](int id) -> std::optional<int> {
        for (const Ref<PVPLevel>& map : maps)
            if (map->ID == id) return map->selfData->cup;
        return std::nullopt;
    };
    const PVPLobbyRules::MapSelection kept = PVPLobbyRules::UpkeepMaps(
        {LocalFileMgr::GetString(PVPLobbyRules::kMapSelect), LocalFileMgr::GetString(PVPLobbyRules::kClosedMapSelect)},
        Player::player->data->cup, cupsOf);
    // The flag is only ever raised here. It stays set over later openings until SelectPVPMode
    // clears it.
    if (kept.raiseRedPoint) LocalFileMgr::SetInt(PVPLobbyRules::kMapSelectRedPoint, 1);
    LocalFileMgr::SetString(PVPLobbyRules::kClosedMapSelect, kept.setAside);
    LocalFileMgr::SetString(PVPLobbyRules::kMapSelect, kept.selected);
}

// Offers just the maps of mode 1. Opening the choice counts as having seen the red point, so it is
// cleared both in storage and on the screen.
void PVPmainUI::SelectPVPMode() {
    List<Ref<PVPLevel>> singles;
    for (const Ref<PVPLevel>& map : PVPController::Instance().GetUnlockMaps())
        if (map->selfData->mode == 1) singles.Add(map);
    LocalFileMgr::SetInt(PVPLobbyRules::kMapSelectRedPoint, 0);
    SetShown(MapSelectRedPoint, false);
    PopWinCtrl::Instance().PopWinImmediately(SelectMapPopWinArgs{singles});
}

// The rank

void PVPmainUI::RefreshRank() {
    const Ref<RankData> info = RankSystem::Instance().CurrentRankInfo();
    const PlayerData& data = *Player::player->data;
    if (info) {
        for (const Weak<Image>& image : {rank_icon, rank_icon1})
            if (image) Util::LoadSprite(image.Lock(), "UI/Jibie/" + info->icon);
        if (Rank_info) Rank_info->SetKey(info->name);
    }
    for (const Weak<Label>& label : {cup, cup1})
        if (label) label->SetText(std::to_string(data.cup));
    if (sliderRank && info) {
        // The slider shows progress within the rank: from 100 to 200 cups, a player with 150
        // stands at 0.5. A rank whose two bounds are equal would divide by zero, so it shows a
        // full slider, as does a player above the ladder's highest cups.
        const bool onLadder = RankSystem::Instance().GetMaxCupData() >= data.cup && info->maxCup != info->cup;
        sliderRank->SetValue(
            onLadder ? static_cast<float>(data.cup - info->cup) / static_cast<float>(info->maxCup - info->cup) : 1.f);
    }
    // Everything about a series is hidden first, since the last refresh may have shown another
    // kind. Outside a promotion it stays hidden, and otherwise RefreshBoN shows what fits.
    for (const Weak<Image>& mark : Bo5) SetShown(mark, false);
    for (const Weak<Image>& mark : Bo3) SetShown(mark, false);
    SetShown(noneBoN, false);
    SetShown(JinjiTexiao, false);
    if (!RankSystem::CheckisPromotion()) return;
    const List<Ref<Rate>> rows = CheckPassSystem::Instance().GetRateList1();
    // Only the first row of the list is used; an empty list leaves the series hidden.
    if (!rows.IsEmpty()) RefreshBoN(rows[0]->cup, rows[0]->rank);
}

// Shows the marks of the promotion series that belongs to the given rank: five or three of them,
// or the single noneBoN mark when the rank is unknown or has no series.
void PVPmainUI::RefreshBoN(int seriesCups, int rankId) {
    const PlayerData& data = *Player::player->data;
    const Ref<RankData> series = RankSystem::Instance().GetRankInfo(rankId);
    if (!series || series->mode == PromotionType::none) {
        SetShown(noneBoN, true);
        if (noneBoN) noneBoN->color = data.currentRankMaxcup < seriesCups ? _disableColor : _successColor;
        return;
    }
    const List<Weak<Image>>& marks = series->mode == PromotionType::bo5 ? Bo5 : Bo3;
    // The results count only while the player stands exactly at the cups of the series. Elsewhere
    // SeriesMarks colours all marks alike.
    const bool running = RankSystem::CheckisPromotion() && series->cup == data.cup;
    const List<PVPLobbyRules::Mark> shown =
        PVPLobbyRules::SeriesMarks(marks.Count(), data.RankPromotion, running, data.cup, series->cup);
    for (int i = 0; i < marks.Count(); ++i) {
        // An image missing from the layout is skipped but keeps its index, so the results of the
        // others don't shift.
        if (!marks[i]) continue;
        using enum PVPLobbyRules::Mark;
        SetShown(marks[i], shown[i] != Hidden);
        marks[i]->color = shown[i] == Green ? _successColor : shown[i] == Red ? _failColor : _disableColor;
    }
    SetShown(JinjiTexiao, data.cup == seriesCups && RankSystem::CheckisPromotion());
}

// The rank lists

void PVPmainUI::OnRankListInfo(RankList& list) {
    // The answer may have changed which lists are open, so the buttons and then the mask are set
    // again before the rest is filled in.
    CheckRankListActive();
    SetMaskHigh();
    if (list.week) {
        ShowWeekPictures();
        // The week's packs are known once its configuration has come.
        RefGiftActivityBtn();
    }
    const ChallengeSystem_Player& player = list.system->playerInfo;
    if (list.rank) {
        std::string rank = std::to_string(player.rank);
        // For the day and the week a rank of -1 means that there is no place to show, and the
        // number from SetRankPercentLastSeason is used instead. The hour's list shows its rank as
        // it is.
        if (!list.hour && player.rank == -1)
            rank = std::to_string(list.week ? WeekRankListSystem::Instance().SetRankPercentLastSeason()
                                            : DayRankListSystem::Instance().SetRankPercentLastSeason());
        // A score of 0 shows a dash, whatever the rank says.
        list.rank->SetText(player.score == 0 ? "-" : rank);
    }
    if (LocalFileMgr::GetInt(list.scoreChangeKey, 0) == 1) {
        SetShown(list.scoreChange, true);
        // A burst on the mark a moment after the lobby shows, so that the eye is drawn to it.
        Delay::Seconds(kScoreChangeBurstSeconds, {this, [mark = list.scoreChange] {
                                                      // The mark is held weakly and may be gone once the
                                                      // delay is over, so it is tested again before the
                                                      // effect is spawned on it.
                                                      if (mark)
                                                          UIEffectSpawner::Spawn(UIEffectName::Weapon_LVUP_TX,
                                                                                 mark.Lock(), Vec3(0));
                                                  }});
        // Clearing the flag makes the mark and its burst appear once for each stored change, not
        // at every answer.
        LocalFileMgr::SetInt(list.scoreChangeKey, 0);
    }
    // Answers can come repeatedly while the lobby is open. Without this stop, two countdowns would
    // write to the same label.
    list.countdown.Stop();
    if (list.system->CheckTime()) {
        // The end is reckoned from the start of the period: an hour created at 1000 ends at 4600.
        list.countdown = StartRoutine(Countdown(&list, player.createdTime + list.periodSeconds));
    } else {
        // The period is over: the dot and the text invite the player to claim, which is what
        // OnClickRankList does from now on.
        SetShown(list.tip, true);
        if (list.text) list.text->SetText(Tr("Weapon008"));
    }
}

void PVPmainUI::ShowWeekPictures() {
    const WeekRankListPictureConfig& picture = WeekRankListSystem::Instance().pictureConfig;
    // With no picture configured, the background keeps both its present sprite and its colour.
    if (WeekImageBg && !picture.picture.empty()) {
        Util::LoadSprite(WeekImageBg.Lock(), "UI/Seal/" + picture.picture);
        WeekImageBg->color = picture.color;
    }
    // An empty property and "0" both mean that the week has no emblem, and the icon is then hidden
    // instead of loading a sprite.
    const bool emblem = !picture.property.empty() && picture.property != "0";
    SetShown(WeekImageIcon, emblem);
    if (WeekImageIcon && emblem) Util::LoadSprite(WeekImageIcon.Lock(), "UI/Seal/" + picture.property);
}

Routine PVPmainUI::Countdown(RankList* list, int64_t periodEnd) {
    // The week's dot tells of a chest that its score has opened; the others' of a reward to claim.
    SetShown(list->tip, list->week && WeekRankListSystem::Instance().CheckCanGetChestReward());
    while (list->system->CheckTime()) {
        // The time left is taken afresh from the clock on each turn, not counted down, so a late
        // or skipped turn can't make the label drift.
        const int64_t left = periodEnd - Util::ConvertDateTimeToUnixTime(true);
        if (list->text) {
            list->text->SetText(list->hour   ? PVPLobbyRules::HourCountdown(left)
                                : list->week ? PVPLobbyRules::WeekCountdown(left)
                                             : Util::formatDateTimeNew(left));
        }
        co_await Seconds(1);
    }
    // Reached only when the period has run out. The list's information is requested anew, because
    // what the lobby holds belongs to the finished period.
    list->system->RequestUserInfo(Checker(*list));
}

// Gives the callback that belongs to the list, the same one Refresh passes with its first request.
Completion<> PVPmainUI::Checker(const RankList& list) {
    if (list.hour) return {this, &PVPmainUI::CheckChallengeTime};
    if (list.week) return {this, &PVPmainUI::CheckWeekRankListTime};
    return {this, &PVPmainUI::CheckDayRankListTime};
}

// The button has two meanings: during the period it opens the ranking, and afterwards it claims
// the reward.
void PVPmainUI::OnClickRankList(RankList& list) {
    if (list.system->CheckTime()) {
        Windows().OpenWin(list.window, OpenFlag::Ignore);
        return;
    }
    // Hidden at once, so that a second press can't send another claim while the first is under
    // way.
    SetShown(list.button, false);
    if (list.week) {
        // The week's chests that its score has reached open before its place is claimed.
        WeekRankListSystem::Instance().CheckCanGetChestReward(
            {this,
             [this] { WeekRankListSystem::Instance().ClickGetReward({this, &PVPmainUI::CheckWeekRankListTime}); }});
        return;
    }
    list.system->ClickGetReward(Checker(list));
}

// The way into a match

void PVPmainUI::EnterBattle() {
    SetMode();
    StartEntry();
}

// Plays the given map and leaves the stored selection both unread and unchanged.
void PVPmainUI::EnterBattle(int mapid) {
    PVPController::Instance().SetLevel(mapid);
    StartEntry();
}

// A single selected map is set directly; none or several lead to a random level. This has to
// happen before StartEntry, because MaySearch checks that there is a level.
void PVPmainUI::SetMode() {
    const std::string selection = LocalFileMgr::GetString(PVPLobbyRules::kMapSelect);
    GameDebug::Log("PVP lobby: selected maps {}", selection);
    if (const std::optional<int> id = PVPLobbyRules::ChosenMap(selection)) {
        PVPController::Instance().SetLevel(*id);
    } else {
        PVPController::Instance().SetRandomLevel();
    }
}

void PVPmainUI::StartEntry() {
    // A repeated press starts the entry over instead of letting two routines run towards the same
    // match.
    entry.Stop();
    entry = engine::StartRoutine(EnterBattleCoroutin());
    // Removing before adding keeps one registration however often an entry is started, so a return
    // to the application is handled once.
    GameHooks::OnBackApplication.Remove({this, &PVPmainUI::OnBackApplication});
    GameHooks::OnBackApplication.Add({this, &PVPmainUI::OnBackApplication});
}

// Takes the player from the press to the match. It handles refused checks and a failed download
// itself; a failed name request or version check stops it from outside through AbortEntry.
Routine PVPmainUI::EnterBattleCoroutin() {
    if (!MaySearch()) co_return Unhook();
    OpenSearch();
    PVPServer& server = PVPServer::Instance();
    // These two waits have no time limit of their own. NetworkResult and PVPVersionCallBack end
    // them by stopping the routine when the server's answer is of no use.
    co_await Until([&server] { return server.AINameCount() >= PVPMatchSystem::totalCount; });
    co_await Until([&server] { return server.requestVersionResult != PVPVersionResult::Waiting; });
    // However the lobby was reached, the maps' scenes are there before a match loads one of them.
    if (!DownloadMgr::IsAllDownloaded(kMapContent)) {
        const Ref<DownloadBase> maps = DownloadMgr::Download(kMapContent, DownloadPriorty::Queue);
        // The wait ends on success, on an error, or at once if there is no download to watch.
        // Hence the second test below, which tells success from failure.
        co_await Until([maps] { return DownloadMgr::IsAllDownloaded(kMapContent) || !maps || maps->IsError; });
        if (!DownloadMgr::IsAllDownloaded(kMapContent)) {
            CloseSearch();
            PopTipNetError();
            co_return Unhook();
        }
    }
    // Holds the searching text for a second, and the entering text for another, so that both can
    // be read even when nothing had to be waited for.
    co_await Seconds(1);
    if (const Ref<PVPSearchWindowUI> search = Windows().ViewOf<PVPSearchWindowUI>(WinName::PVPSearchWindowUI))
        search->SwitchPanelType(PVPSearchWindowUI::PanelType::Enter);
    co_await Seconds(1);
    EnterMatch();
    Unhook();
}

// Checks what can be known before the search window opens, and in most cases tells the player the
// reason for a refusal. The first obstacle ends it, so at most one message appears.
bool PVPmainUI::MaySearch() {
    if (SeasonSystem::Instance().EnterSeasonFailed) {
        PopTipNetError();
        return false;
    }
    if (Energy()->energyValue <= 0) {
        Windows().PopupWin(WinName::EnergyUI);
        return false;
    }
    if (!PlayerHasCompositeBow()) {
        PopWinCtrl::Instance().PushPopWin(WinName::PVPmainUI, TipPopWinArgs{TipPopType::PVPWeaponTip});
        return false;
    }
    if (!HUtils::IsMobileData() && !HUtils::IsWifi()) {
        PopTipNetError();
        return false;
    }
    // Only starts the version check; EnterBattleCoroutin waits for its result once the search is
    // open.
    PVPServer::Instance().JudgePVPVersion();
    PVPController& maps = PVPController::Instance();
    // A level that is already set is kept. A random one is drawn only when there is none, and the
    // search is refused if none can be drawn either.
    if (!maps.pvplevel && !maps.GetRandomPVPLevel()) {
        GameDebug::Log("PVP lobby: no map to play");
        return false;
    }
    if (!maps.pvplevel) maps.SetRandomLevel();
    return true;
}

void PVPmainUI::OpenSearch() {
    // From here until Unhook, a long absence from the application aborts the entry;
    // OnBackApplication ignores it at other times.
    enteringBattle = true;
    // The text is set from the callback because the window's view is to be used only once it has
    // opened.
    Windows().PopupWin(WinName::PVPSearchWindowUI)->onCompleteOpenCallBack = {
        this, [] {
            if (const Ref<PVPSearchWindowUI> search = Windows().ViewOf<PVPSearchWindowUI>(WinName::PVPSearchWindowUI))
                search->SwitchPanelType(PVPSearchWindowUI::PanelType::Seracrhing);
        }};
    PVPServer& server = PVPServer::Instance();
    server.RequestAINameCallBack.Remove({this, &PVPmainUI::NetworkResult});
    server.RequestAINameCallBack.Add({this, &PVPmainUI::NetworkResult});
    server.RequestPVPVersionCallBack = {this, &PVPmainUI::PVPVersionCallBack};
    // With enough names already there no request goes out, and the routine's first wait passes at
    // once.
    if (server.AINameCount() < PVPMatchSystem::totalCount) server.RequestAIName();
}

// Checks the energy and the bow again, because both may have changed during the waits since
// MaySearch.
void PVPmainUI::EnterMatch() {
    if (Energy()->energyValue < 1) {
        CloseSearch();
        Windows().PopupWin(WinName::EnergyUI);
    } else if (PlayerHasCompositeBow()) {
        // The energy is spent only here, after all waits, so an aborted search costs nothing. A
        // test match is free.
        if (!PVPController::Instance().isPVPTest) Energy()->ChangeEnergy(-1);
        CloseSelf();
        Windows().CloseWin(WinName::PVPSearchWindowUI);
        if (BattlePVPController* match = Battle<BattlePVPController>().Get())
            match->EnterBattle(LocalFileMgr::GetInt(ConstKey::PVPModeSelect, 0) != 0);
    } else {
        CloseSearch();
        PopWinCtrl::Instance().PushPopWin(WinName::PVPmainUI, TipPopWinArgs{TipPopType::PVPWeaponTip});
    }
}

// Ends the entry's hold on the server and the application, and may be called when nothing is
// hooked. It runs after success, refusal and abort alike.
void PVPmainUI::Unhook() {
    enteringBattle = false;
    GameHooks::OnBackApplication.Remove({this, &PVPmainUI::OnBackApplication});
    PVPServer& server = PVPServer::Instance();
    server.RequestAINameCallBack.Remove({this, &PVPmainUI::NetworkResult});
    // This callback is a single slot, not a list, so it is emptied only while it still holds the
    // lobby's own method. Another owner's callback stays in place.
    if (server.RequestPVPVersionCallBack == Callback<PVPVersionResult>{this, &PVPmainUI::PVPVersionCallBack})
        server.RequestPVPVersionCallBack = {};
}

// The routine is stopped first, so that it can't go on to EnterMatch while the search is being
// closed.
void PVPmainUI::AbortEntry() {
    entry.Stop();
    Unhook();
    CloseSearch();
}

void PVPmainUI::NetworkResult(bool ok) {
    // The registration serves a single reply; OpenSearch adds it again for the next entry.
    PVPServer::Instance().RequestAINameCallBack.Remove({this, &PVPmainUI::NetworkResult});
    if (ok && PVPServer::Instance().AINameCount() >= PVPMatchSystem::totalCount) return;
    // A reply without names enough would leave the search waiting for ever.
    AbortEntry();
    PopTipNetError();
}

void PVPmainUI::PVPVersionCallBack(PVPVersionResult result) {
    // Nothing to do on success: the routine polls the result itself and goes on.
    if (result == PVPVersionResult::Success) return;
    AbortEntry();
    // The entry is aborted on any result but success, while only these two have a message for the
    // player.
    if (result == PVPVersionResult::VersionLimit) PopTipVersionOld();
    if (result == PVPVersionResult::NetError) PopTipNetError();
}

void PVPmainUI::OnBackApplication(double seconds) {
    // An absence of exactly the limit is still accepted; only a longer one aborts, and only while
    // an entry is running.
    if (seconds <= PVPLobbyRules::kMostSecondsAway || !enteringBattle) return;
    AbortEntry();
    // The search closes without a message if there is still a connection, and the player can
    // simply start again.
    if (!HUtils::IsMobileData() && !HUtils::IsWifi()) PopTipNetError();
}

}  // namespace game
