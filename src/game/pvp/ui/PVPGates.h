#pragma once

#include "game/ui/framework/UIViewBase.h"

namespace game {

class DownloadBase;
class DownloadUI;
enum class PVPVersionResult : int;

/// What both modes' gates share: the content's download panel, the wait's loading mark and what their opener passed
/// to run once the way is clear. Going back leaves the gate; its closing closes the top bar it may have opened.
class ModeGate : public UIViewBase {
public:
    Completion<> callBack;
    /// Made once and kept, so that a download begun at one opening goes on at the next.
    Ref<DownloadBase> downloader;
    Weak<DownloadUI> downloadUI;
    /// Kept for later openings once everything was found on the device.
    bool downloadComplete = false;
    Weak<Entity> loading;

    void Describe(Fields& fields) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;

protected:
    static void CloseTopMenu();
};

/// The way into the arena: it makes sure that the season is known, that this version may play, that the server's time
/// is known and that the arena's content is on the device, then closes and runs what its opener passed (as a rule,
/// opening the lobby). It waits with the top bar open, so the player may leave; leaving runs nothing.
class PVPDownloadUI : public ModeGate {
public:
    /// The group of content that the arena needs, beside the weapon that its practice uses.
    static constexpr char kCategory[] = "pvp";
    static constexpr int kWeapon = 420101;

    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnCloseComplete() override;

private:
    void AfterSeason();
    void JudgeVersion(PVPVersionResult result);
    void CheckServerTime();
    void OnTimeFailed();
    void AfterTime();
    void CheckAssets();
    void StartDownload();
    void OnDownloaded();
    void Finish();
    void Unhook();
    void ShowLoading(bool shown);
    static void OpenTopMenu();

    /// Its copies, for unhooking.
    Callback<> onSeasonTime, onLaterTime, onTimeFailed;
    Callback<PVPVersionResult> onVersion;
};

/// The way into the defence, which lets its opener through at once.
class GVEDownloadUI : public ModeGate {
public:
    bool switchLightMap = true;

    void Refresh(const Args& args) override;
};

/// The gate's two refusals, which the lobby shows too: no connection, and a version that may not play. Each one's
/// button goes back out of the gate.
namespace PVPGatePopups {
void NetError();
/// `back` runs from the first button; the second opens the store page.
void VersionOld(Completion<> back);
}  // namespace PVPGatePopups

}  // namespace game
