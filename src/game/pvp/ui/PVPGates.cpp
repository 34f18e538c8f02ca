/*
 * Guides the player from a menu into a mode, holding the way until its conditions are met, and
 * builds the pop-ups that refuse entry. The arena's gate runs as a chain: season, version, server
 * time, content, then Finish. Each step either calls the next directly or hooks a callback on a
 * shared service, shows the loading mark and returns, so that the answer resumes the chain.
 * Because those services outlive the window, the hooks are taken off again when an answer arrives
 * or the gate closes. The defence's gate has no such chain and runs its opener's action at once.
 */
#include "game/pvp/ui/PVPGates.h"

#include "game/app/GamePlay.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/NetTimeService.h"
#include "game/fx/audio/AudioController.h"
#include "game/net/PVPServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/DownloadUI.h"
#include "game/resources/download/Downloader.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/windows/MessagePopUps.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

using UIParts::SetShown;

REGISTER_CLASS(PVPDownloadUI);
REGISTER_CLASS(GVEDownloadUI);

namespace {

UIController& Windows() { return UIController::Instance(); }

/// The pop-up's one button goes back out of the window under it.
Completion<> CloseAndBack() {
    // The pop-up has to go first, so that Back then acts on the window beneath it.
    return [] {
        Windows().CloseWin(WinName::UniversalPopWin);
        Windows().Back();
    };
}

}  // namespace

void PVPGatePopups::NetError() {
    Windows().PopupWin(UniversalPopWinArgs{
        .title = Tr("PVPwar01"), .message = Tr("PVPwar02"), .cancel = CloseAndBack(), .cancelLabel = Tr("mp52")});
}

void PVPGatePopups::VersionOld(Completion<> back) {
    // Wraps the caller's action so that the pop-up is closed before it runs. An empty action is
    // allowed, and the button then only closes the pop-up.
    Completion<> first = [back] {
        Windows().CloseWin(WinName::UniversalPopWin);
        if (back) back();
    };
    Windows().PopupWin(UniversalPopWinArgs{.title = Tr("PVPwar03"),
                                           .message = Tr("PVPwar04"),
                                           .cancel = first,
                                           .confirm = [] { SDKMgr::Instance().MyCommon->OpenAPPStore(); },
                                           .cancelLabel = Tr("mp52"),
                                           .confirmLabel = Tr("promname30")});
}

// What the gates share

void ModeGate::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(downloadUI, loading);
}

void ModeGate::OnCloseStart() {
    UIViewBase::OnCloseStart();
    CloseTopMenu();
}

void ModeGate::OnPhysicalBack() { Windows().Back(); }

void ModeGate::CloseTopMenu() {
    // A gate can close without having opened the top bar, as when every check passes at once, so
    // the bar's state is asked first.
    if (TopMenu::Instance().Active) TopMenu::Instance().Close(false);
}

// The arena's gate

void PVPDownloadUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    GameDebug::Log("PVP gate: opening");
    SetShown(downloadUI, false);
    GamePlay::GetRankListInfo();
    // An opening without an action keeps the one from an earlier opening.
    if (Completion<> action = ActionAt(args, 0)) callBack = action;
    // All four are bound before the first early return, because AfterSeason and JudgeVersion
    // already compare against them when they unhook.
    onSeasonTime = {this, &PVPDownloadUI::AfterSeason};
    onLaterTime = {this, &PVPDownloadUI::AfterTime};
    onTimeFailed = {this, &PVPDownloadUI::OnTimeFailed};
    onVersion = {this, &PVPDownloadUI::JudgeVersion};

    SeasonSystem& season = SeasonSystem::Instance();
    // The order matters: a season that failed to load ends here with the refusal, a known one
    // skips the wait, and only an unknown one asks for the time.
    if (season.EnterSeasonFailed) return PVPGatePopups::NetError();
    if (season.realCurrentSeasonInfo) return AfterSeason();
    OpenTopMenu();
    ShowLoading(true);
    NetTimeService& time = NetTimeService::Instance();
    // Removing before adding keeps a repeated opening from hooking the same callback twice, which
    // would run the later steps twice.
    time.GetTimeSuccessCallBack.Remove(onSeasonTime);
    time.GetTimeSuccessCallBack.Add(onSeasonTime);
    time.GetTimeFailedCallBack.Remove(onTimeFailed);
    time.GetTimeFailedCallBack.Add(onTimeFailed);
    GameDebug::Log("PVP gate: asking the time for the season");
    time.GetServerTime();
}

// Reached straight from Refresh when the season is known, or from the time service after the wait.
// In the first case there is nothing hooked and the removals change nothing.
void PVPDownloadUI::AfterSeason() {
    NetTimeService& time = NetTimeService::Instance();
    time.GetTimeSuccessCallBack.Remove(onSeasonTime);
    time.GetTimeFailedCallBack.Remove(onTimeFailed);
    GameDebug::Log("PVP gate: judging the version");
    PVPServer& server = PVPServer::Instance();
    server.JudgePVPVersion();
    // The result is read right after the request. If it is still Waiting, JudgeVersion hooks
    // itself and is called again with the answer.
    JudgeVersion(server.requestVersionResult);
}

void PVPDownloadUI::JudgeVersion(PVPVersionResult result) {
    GameDebug::Log("PVP gate: version {}", ToString(result));
    ShowLoading(false);
    PVPServer& server = PVPServer::Instance();
    // The server has a single slot for this callback, so it is emptied only while it still holds
    // this gate's own.
    if (server.RequestPVPVersionCallBack == onVersion) server.RequestPVPVersionCallBack = {};
    switch (result) {
        case PVPVersionResult::Waiting:
            ShowLoading(true);
            server.RequestPVPVersionCallBack = onVersion;
            return OpenTopMenu();
        case PVPVersionResult::NetError: PVPGatePopups::NetError(); return OpenTopMenu();
        case PVPVersionResult::VersionLimit: PVPGatePopups::VersionOld(CloseAndBack()); return OpenTopMenu();
        case PVPVersionResult::Success: return CheckServerTime();
    }
}

void PVPDownloadUI::CheckServerTime() {
    NetTimeService& time = NetTimeService::Instance();
    if (time.IsServerTime) return CheckAssets();
    ShowLoading(true);
    // This wait uses another success callback than the season's, so the answer goes on to the
    // content and does not judge the version again.
    time.GetTimeSuccessCallBack.Remove(onLaterTime);
    time.GetTimeSuccessCallBack.Add(onLaterTime);
    time.GetTimeFailedCallBack.Remove(onTimeFailed);
    time.GetTimeFailedCallBack.Add(onTimeFailed);
    GameDebug::Log("PVP gate: asking the time");
    time.GetServerTime();
}

void PVPDownloadUI::AfterTime() {
    GameDebug::Log("PVP gate: the time is known");
    NetTimeService& time = NetTimeService::Instance();
    time.GetTimeSuccessCallBack.Remove(onLaterTime);
    time.GetTimeFailedCallBack.Remove(onTimeFailed);
    ShowLoading(false);
    CheckAssets();
}

void PVPDownloadUI::OnTimeFailed() {
    // Both waits for the time share this failure, so everything is unhooked without asking which
    // one was running.
    Unhook();
    ShowLoading(false);
    PVPGatePopups::NetError();
}

void PVPDownloadUI::CheckAssets() {
    GameDebug::Log("PVP gate: checking the content");
    if (downloadComplete) return Finish();
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(kWeapon);
    // A downloader that exists already leads back to the panel, since its completion is reported
    // through OnDownloaded. Otherwise either the content group or the practice weapon missing is
    // enough to start one.
    if (downloader || !DownloadMgr::IsAllDownloaded(kCategory) || DownloadMgr::WeaponNeedDownload(weapon)) {
        AudioController::Instance().PlayOneShot(AudioName::UI_PanelOpen);
        StartDownload();
        return OpenTopMenu();
    }
    downloadComplete = true;
    Finish();
}

void PVPDownloadUI::StartDownload() {
    // Only the missing parts are combined: with the group present and the weapon absent, the list
    // holds just the weapon's part.
    if (!downloader) {
        List<Ref<DownloadBase>> parts;
        if (!DownloadMgr::IsAllDownloaded(kCategory)) parts.Add(DownloadMgr::Download(kCategory).As<DownloadBase>());
        const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(kWeapon);
        if (DownloadMgr::WeaponNeedDownload(weapon)) {
            if (Ref<DownloadBase> part = DownloadMgr::RequireWeapon(weapon)) parts.Add(part);
        }
        downloader = New<CombineDownloader>(parts);
    }
    if (downloadUI) downloadUI->SetDownloader(downloader, {this, &PVPDownloadUI::OnDownloaded});
    SetShown(downloadUI, true);
}

void PVPDownloadUI::OnDownloaded() {
    // The download may end after the player has left. Completion is then only recorded, and the
    // next opening passes CheckAssets at once instead of pulling the player out of another window
    // now.
    const bool visible = entity->IsActive() && Windows().IsOpen(WinName::PVPDownloadUI);
    downloadComplete = true;
    if (visible) Finish();
}

void PVPDownloadUI::Finish() {
    // The gate starts closing before the action runs, so a window that the action opens comes
    // after the gate's own closing call.
    CloseSelf();
    if (callBack) callBack();
}

void PVPDownloadUI::Unhook() {
    NetTimeService& time = NetTimeService::Instance();
    time.GetTimeSuccessCallBack.Remove(onSeasonTime);
    time.GetTimeSuccessCallBack.Remove(onLaterTime);
    time.GetTimeFailedCallBack.Remove(onTimeFailed);
    PVPServer& server = PVPServer::Instance();
    if (server.RequestPVPVersionCallBack == onVersion) server.RequestPVPVersionCallBack = {};
}

void PVPDownloadUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    Unhook();
    ShowLoading(false);
    CloseTopMenu();
}

void PVPDownloadUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    if (downloadComplete) Windows().RemvoeAllWin(WinName::PVPDownloadUI);
}

void PVPDownloadUI::ShowLoading(bool shown) { SetShown(loading, shown); }

void PVPDownloadUI::OpenTopMenu() {
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
}

// The defence's gate

void GVEDownloadUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    GameDebug::Log("GVE gate: opening");
    SetShown(downloadUI, false);
    if (Completion<> action = ActionAt(args, 0)) callBack = action;
    // The second argument is optional, and a missing one or one of another type counts as true.
    switchLightMap = args.Count() > 1 && args[1].Is<bool>() ? args[1].As<bool>() : true;
    GamePlay::GetRankListInfo();
    // Here the action runs first and the gate closes after it, the reverse of the arena's Finish.
    if (callBack) callBack();
    CloseSelf();
}

}  // namespace game
