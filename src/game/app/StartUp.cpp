/*
 * Runs start-up as one routine, `StartUp`, which brings up the framework, the profile, the
 * features and the remaining systems in that order, then opens the menu and starts the systems
 * left for the end. `InitStep` takes most managers through their `Init` and waits on the shared
 * `stepDone` flag, so that one has ended before the next begins. Tips feed the watchdog, which
 * names a stuck step on the start-up picture. Entering a new season has its own retry loop, which
 * can go on after start-up is over.
 */
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/activities/newbie/NewbieTaskController.h"
#include "game/activities/rank/RankedActivity.h"
#include "game/ai/actor/AnimatorControllerMgr.h"
#include "game/ai/actor/BehaviorMgr.h"
#include "game/app/Device.h"
#include "game/app/GM.h"
#include "game/app/GameHooks.h"
#include "game/app/GamePlay.h"
#include "game/app/PlayerSetting.h"
#include "game/app/ProgressTipTools.h"
#include "game/app/signin/SignInNodes.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/CameraController.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/govern/GovernController.h"
#include "game/campaign/settlement/WatchAdRewardSystem.h"
#include "game/campaign/story/FileController.h"
#include "game/campaign/story/PlotSystem.h"
#include "game/core/AppVersion.h"
#include "game/core/BattleStatic.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/Prompts.h"
#include "game/core/device/PushSystem.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/tasks/CoroutineMgr.h"
#include "game/core/time/NetTimeService.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/mail/MailManager.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/events/sign/SignSystem.h"
#include "game/fx/audio/AudioController.h"
#include "game/guide/GuideSystem.h"
#include "game/gve/GVEController.h"
#include "game/net/ConfigService.h"
#include "game/net/GVEServer.h"
#include "game/net/PVPServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pass/CheckPassActivitySystem.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/activity/PVPActivitySystem.h"
#include "game/resources/SceneController.h"
#include "game/resources/VersionManager.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/sdk/DroppedOrders.h"
#include "game/sdk/GA.h"
#include "game/sdk/Platform.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/GiftSpecialSystem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RedeemManager.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/fitting/RootCanvas.h"
#include "game/ui/framework/windows/VersionUpdateWindowUI.h"

namespace game {
namespace {

void Tip(std::string tip) { ProgressTipTools::Instance().AddProgress(std::move(tip)); }

/// A player away for this long starts the activities from nothing.
constexpr int kActivityForgetDays = 20;

void OnNewDay(DateTime last) {
    // Calendar dates are compared, and the limit itself is still allowed: after a last login on 1
    // March, the 21st is 20 days on and keeps the activities, while the 22nd is 21 days on and
    // clears them.
    if ((DateTime::Now().Date() - last.Date()).Days() > kActivityForgetDays)
        PVPActivitySystem::Instance().ClearAllInteral();
    WeaponSystem::Instance().UpdateDiscountWeaponInfo();
    PushSystem::RegistPush();
}

/// Names the step that start-up is stuck at, on the start-up picture.
void LongTimeWaitCallBack(bool error) {
    const Ref<Entity> picture = UIController::commpont()->StartLoading;
    // `EnterMenu` destroys the picture, so a late call may find nothing to write on.
    if (!picture) return;
    const ProgressTipTools& watchdog = ProgressTipTools::Instance();
    // A new tip calls this with false, which wipes the message left by the step before.
    picture->Find("ErrorText")->Get<Label>()->SetText(error ? "ErrorTip  :" + watchdog.CurrentTip() : "");
    picture->Find("ErrorLogText")->Get<Label>()->SetText(error ? watchdog.ErrorTip() : "");
}

/// Once a server day, unless the server has said not to.
void RequestPVPServer() {
    if (Player::player->PVPLock() || LocalFileMgr::GetInt(ConstKey::IsNeedRequestPVPServer, 0) != 0) return;
    // Without the time of day, every moment of one server day gives the same number of ticks. The
    // comparison below also holds the request back if the stored day lies ahead of today; a
    // missing or unreadable entry counts as 0 and lets it through.
    const int64_t today = TimeUtil::GetServerTimeNow().Date().Ticks();
    if (TryParseInt64(LocalFileMgr::GetString(ConstKey::lastRequestPVPServerTime)).value_or(0) >= today) return;
    PVPServer::Instance().JudgePVPVersion();
    // Stored whatever comes of the request, so a failed one is not repeated until the next server
    // day.
    LocalFileMgr::SetString(ConstKey::lastRequestPVPServerTime, std::to_string(today));
}

void OnSeasonEnd() {
    SeasonSystem& seasons = SeasonSystem::Instance();
    // The season was reached, so the mark that `OnEnterSeasonFailed` left is taken back.
    seasons.EnterSeasonFailed = false;
    Prompts().AnnounceNewSeason();
    // Also false when either season is unknown, and then the gift is announced as for a season
    // that ended.
    const bool same = seasons.currentSeasonInfo && seasons.realCurrentSeasonInfo &&
                      seasons.currentSeasonInfo->id == seasons.realCurrentSeasonInfo->id;
    // A season that was never opened, rather than one that ended, has nothing to pay.
    if (same) return seasons.UpdateSeasonData();
    Prompts().AnnounceSeasonEndGift();
}

}  // namespace

// Serves the singleton managers whose `Init` takes the shared flag. With an empty tip the watchdog
// hears nothing: it goes on naming the tip before, and the ten seconds of that tip run on.
template <class Manager>
Routine GamePlay::InitStep(std::string tip) {
    if (!tip.empty()) Tip(std::move(tip));
    // The flag is still set from the step before. Without the reset the wait below would be over
    // at once, and the next manager would start too early.
    stepDone->Reset();
    Manager::Instance().Init(stepDone);
    co_await stepDone;
    Log(TypeName(typeid(Manager)) + ".Instance.Init");
}

// The time shown runs from the previous `Log`, not from the start of the step. Work that logs
// nothing is counted into the next label: the time of `GovernController` shows up under
// `UIController`.
void GamePlay::Log(std::string_view label) {
    const DateTime now = DateTime::Now();
    GameDebug::Log("{}--用时: {}", label, (now - m_record).TotalSeconds());
    m_record = now;
}

Routine GamePlay::StartUp() {
    // Lowered before anything can fail, so it stays false when a step throws or an update notice
    // ends start-up early.
    isInited = false;
    // A new start has not failed yet, whatever an earlier one in this process met.
    startUpFailure.clear();
    // The start-up picture stands still until the hub opens, and many steps wait a frame.
    Time::SetUnpaced(true);
    BattleScope::WatchRun();
    // `AddProgress` calls this callback at once and drops tips while the watchdog is not running,
    // so both lines have to come before the first tip.
    ProgressTipTools::Instance().longTimeWaitCallback = &LongTimeWaitCallBack;
    ProgressTipTools::Instance().StartTip();
    Tip("OnInitStart");
    OnInitStart(stepDone);
    co_await stepDone;
    Log("开始加载");

    co_await StartFramework();
    // A notice ends start-up here: the profile and the features are not started, and the start-up
    // picture is not taken down. Normal pacing is restored by hand because `OnInitComplete`, which
    // otherwise does it, is not reached.
    if (const std::string& notice = VersionManager::Instance().updateNotice; !notice.empty()) {
        Time::SetUnpaced(false);
        UIController::commpont()->versionUpdate->ShowUpdateWindowUI(notice);
        co_return;
    }

    co_await StartProfile();
    co_await StartFeatures();
    co_await StartRemainingSystems();

    Tip("OnInitComplete.Init");
    Events::LastLoginDay.Register(OnNewDay);
    OnInitComplete(stepDone);
    co_await stepDone;
    FinishStartUp();
}

void GamePlay::OnInitStart(const Ref<AsyncLoadProcess>& process) {
    const Ref<UICommpont> root = UIController::commpont();
    root->StartLoading->SetActive(true);
    root->VersionText->SetText(fmt::format("V {}", kAppVersion));
    root->StartLoading_LOGO->SetSprite(root->English);
    isDebug = false;
    // `StartUp` waits for this flag, so an override that never completes it would hold up
    // everything after it.
    process->SetComplete();
}

Routine GamePlay::StartFramework() {
    SDKMgr& sdk = SDKMgr::Instance();
    Tip("InitALLSDK");
    sdk.InitALLSDK();
    // Outside the production server this replaces the plain version that `OnInitStart` has put
    // there.
    if (!Platform::Instance().IsProductionServer())
        UIController::commpont()->VersionText->SetText(fmt::format("V {}测试服务器", kAppVersion));
    Tip("HideSplash");
    sdk.MyCommon->HideSplash();
    // Start-up does not wait for this answer; `IsEU` keeps its false until the callback runs.
    sdk.MyCommon->IsEU({this, [this](bool isInEU) { IsEU = isInEU; }});
    GA::TryGuideGA("start_loading");
    Tip("Signin.init");

    Tip("InitFPSAndQuality");
    Device::InitFPSAndQuality();

    Tip("GM.Instance.InitGame");
    // `GetMgr` finds nothing until this has filled the registry, so it must come before the calls
    // below.
    GM::InitGame();
    Log("GM.Instance.InitGame");
    GM::GetMgr<DownloadMgr>()->RemoveTempFile();

    const Ref<AsyncProcess> managerDone = New<AsyncProcess>();
    Tip("CoroutineMgr.Init");
    GM::GetMgr<CoroutineMgr>()->Init(managerDone);
    co_await managerDone;
    Log("CoroutineMgr Init");

    Tip("DownloadMgr.Init");
    co_await InitStep<NetTimeService>("NetTimeService.Init");
    GM::GetMgr<DownloadMgr>()->Init(managerDone);
    co_await managerDone;
    Log("DownloadMgr Init");

    // The save has to be ready first, since `PlayerSetting::Init` reads its row from a table.
    co_await InitStep<DataMgr>("DataMgr.Init");
    Tip("PlayerSetting.Init");
    // Needs no wait: it does all its work before it returns, and the next `InitStep` resets the
    // flag it has completed.
    PlayerSetting::Init(stepDone);
    Log("PlayerSetting.Init");
    co_await InitStep<TimerMgr>("TimerMgr.Init");
    co_await InitStep<LanguageController>("LanguageController.Init");
    // `StartUp` reads `updateNotice` right after this step, so the version check has to be done by
    // the time this routine ends.
    co_await InitStep<VersionManager>("");
}

Routine GamePlay::StartProfile() {
    co_await InitStep<CultivateSystem>("CultivateSystem.Init");
    co_await InitStep<ChapterController>("ChapterController.Init");
    Tip("Player.Init");
    Player::Init(stepDone);
    Log("Player.Init");
    // Once the profile has its identity, which a new player's first start writes over the stored server id.
    Signin::StartUpSignIn();

    Tip("RequestPVPServer");
    // Must follow `Player::Init`, because it asks the player whether PVP is locked, and the
    // `NetTimeService` step, because it goes by the server's day.
    RequestPVPServer();

    Tip("GovernController");
    GovernController::Instance().Init();

    co_await InitStep<UIController>("UIController.Init");
}

Routine GamePlay::StartFeatures() {
    co_await InitStep<PurchaseSystem>("PurchaseSystem.Init");
    co_await InitStep<FileController>("FileController.Init");
    co_await InitStep<SignSystem>("SignSystem.Init");
    co_await InitStep<GuideSystem>("GuideSystem.Init");
    if (DroppedOrders::AreUnlocked()) {
        Tip("QueryPurchases");
        SDKMgr::Instance().MyPaySDK->QueryPurchases();
    }
    // This tip names the last of three steps. The two below pass an empty one, so an alarm under
    // it can mean any of the three, and they share its ten seconds.
    co_await InitStep<ShopAdRewardSystem>("SavingPotController.Init");
    co_await InitStep<CheckPassActivitySystem>("");
    co_await InitStep<SavingPotController>("");
    co_await InitStep<SpeacialSystem>("SpeacialSystem.Init");
    co_await InitStep<GiftSpecialSystem>("GiftSpecialSystem.Init");
    co_await InitStep<BattleController>("BattleController.Init");
    co_await InitStep<HolidaySystem>("HolidaySystem.Init");
    co_await InitStep<RankSystem>("RankSystem.Init");
    co_await InitStep<EquipmentSkillSystem>("EquipmentSkillSystem.Init");
    co_await InitStep<MailManager>("MailManager.Init");
    co_await InitStep<GambleSystem>("GambleSystem.Init");
    // Without a tip of its own, a stall here is reported under `GambleSystem.Init`.
    co_await InitStep<SkillManager>("");
    NewbieTaskController::Instance().Init();

    Tip("NewbieTask.Init");
    AskForForum();

    Events::Event_GamePlay.Dispatch();
    AudioController::Instance().Init();

    UIAdsController::Instance().Init();
    GameHooks::OnAllInitComplete();
}

Routine GamePlay::StartRemainingSystems() {
    co_await InitStep<SceneController>("SceneController.Init");
    co_await InitStep<CameraController>("CameraController.Init");
    co_await InitStep<BehaviorMgr>("BehaviorMgr.Init");
    co_await InitStep<RedeemManager>("RedeemManager.Init");
    co_await InitStep<AnimatorControllerMgr>("AnimatorControllerMgr.Init");
    co_await InitStep<PVPController>("PVPController.Init");
    co_await InitStep<GVEController>("GVEController.Init");
    // From here on the tips are empty, so a stall in any of these four is reported under
    // `GVEController.Init`.
    co_await InitStep<WatchAdRewardSystem>("");
    co_await InitStep<PrivilegeCardSystem>("");
    co_await InitStep<NewSignSystem>("");
    co_await InitStep<PlotSystem>("");
}

void GamePlay::OnInitComplete(const Ref<AsyncLoadProcess>& process) {
    // Ends the unpaced stretch that `StartUp` began, just before the music and the menu.
    Time::SetUnpaced(false);
    CanvasFiter::Instance->ResetCanvasFiter();
    RootCanvas::ResetCanvas();
    if (!Player::player->PVPLock()) Player::player->SetPlayerUnlockPVPgold();
    AudioController::Instance().Play(AudioName::UI_Music, true);
    // Under a version limit the menu is not opened here, yet the flag is still completed and
    // `FinishStartUp` runs.
    if (PVPServer::Instance().requestVersionResult != PVPVersionResult::VersionLimit) EnterMenu();
    Display::SetKeepAwake(true);
    process->SetComplete();
}

void GamePlay::AskForForum() {
    // Until the answer comes, the forum counts as open, as `isOpenTencentForum` starts out true.
    // The event lets whatever has already read the flag read it again.
    const auto take = [this](bool isOpen, const Json&) {
        isOpenTencentForum = isOpen;
        Events::Event_TencentForum.Dispatch();
    };
    ConfigService::Instance().GetConfig(E_ConfigType::ForumLink, {this, take});
}

void GamePlay::EnterMenu() {
    UIController::Instance().SwichUIGameStation(GameStation::UI);
    // The picture goes two frames later, so it is still there while the window below is opened. It
    // is looked up again at that moment because it may be gone by then.
    Delay::Frames(2, [] {
        if (const Ref<Entity> picture = UIController::commpont()->StartLoading) picture->Destroy();
    });
    UIController::Instance().OpenWin(WinName::SubpageUI);
    Events::NewSeasonStart.Register({this, &GamePlay::NewSeasonStart});
    RankSystem::Instance().TryForceLose();
}

// A failure leads to `OnEnterSeasonFailed`, which calls this method again after a pause. The loop
// ends with a success or when the retries are used up.
void GamePlay::NewSeasonStart() { SeasonSystem::SeasonEnd(&OnSeasonEnd, {this, &GamePlay::OnEnterSeasonFailed}); }

void GamePlay::OnEnterSeasonFailed() {
    constexpr int kMostRetries = 5;
    constexpr float kRetrySeconds = 2;
    SeasonSystem::Instance().EnterSeasonFailed = true;
    // Failures one to five each schedule another try two seconds later and the sixth gives up,
    // which makes six tries in all. A success does not set the count back, so later seasons in the
    // same run share the five retries.
    if (enterSeasonFailedNum == kMostRetries) return;
    ++enterSeasonFailedNum;
    Delay::Seconds(kRetrySeconds, {this, &GamePlay::NewSeasonStart});
}

void GamePlay::FinishStartUp() {
    ProgressTipTools& watchdog = ProgressTipTools::Instance();
    // The steps below give no tips, so a watchdog left running would raise its alarm although
    // nothing is stuck.
    watchdog.longTimeWaitCallback = {};
    watchdog.EndProgress();
    AllInitComplete = true;
    GameHooks::OnGameInit();
    SeasonSystem::Instance().Init();
    Log("SeasonSystem Init");
    GVEServer::Instance().Init();
    Log("GVEServer Init");
    ChallengeSystem::Instance().Init();
    Log("ChallengeSystem Init");
    DayRankListSystem::Instance().Init();
    Log("DayRankListSystem Init");
    EquipmentSystem::Instance().Init();
    PVPTalentSystem::Instance().Init();

    // Has to stay the last line, so that whoever sees it true can rely on each `Init` above having
    // been called. This method is not a routine and waits for nothing in between.
    isInited = true;
}

}  // namespace game
