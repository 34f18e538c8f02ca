#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
}

namespace game {

class AIBase;
class BattleTaskInfo;
class GVEAIBase;
class GVEObstacle;
class Timer;
class EagleTipProp;
class GameTaskItem;
class KillWayInfo;
class Mission;
class QTEInfo;
class RebirthResult;
class Weapon;
class WeaponInfo;
struct Bonus;
enum class GameStation : int;
enum class NPCIconType : int;
enum class OutGameStation : int;
namespace layout {
struct NodeInfo;
}

/// What a fallen player is offered, and where the offer's window answers.
struct RevivalOffer {
    Ref<RebirthResult> result;
    /// The player fell to a blade, which has a cut-scene of its own.
    bool melee = false;
    int revivesLeft = 0;
    Ref<Entity> player;
    Ref<AIBase> killer;
    Ref<Entity> killerView;
};

/// What the battle's rules ask of the screens: the loading cover, the HUD and its marks, and the windows that pause,
/// end or follow a battle. Battle, player, enemy and level code own this and the UI answers it, so that no rule names
/// a window. The UI installs its answer as its root is made; until then, and in a run without the UI, every request
/// is dropped and every question has the answer that these bodies give.
class IBattleScreens {
public:
    using Tasks = List<Ref<GameTaskItem>>;

    virtual ~IBattleScreens() = default;

    // Around the battle

    /// The screens follow the game into the menus, a loading or a battle.
    virtual void SwitchStation(GameStation station) {}
    /// The loading screen, and its lowering after at least `seconds`.
    virtual void OpenLoading() {}
    /// The loading screen at full cover at once, without its fade.
    virtual void OpenLoadingWithoutAnim() {}
    virtual void CloseLoading(float seconds) {}
    virtual bool IsLoading() const { return false; }
    virtual void CloseCurrentWindow() {}
    /// Closes every window that shows, at once, as an attempt begins again.
    virtual void CloseAllWindows() {}
    /// The hub, where a battle that could not begin sends the player back.
    virtual void ReturnToHub() {}
    /// A line that rises and fades, from its text key.
    virtual void Say(std::string_view key) {}
    /// The menus' 3D stage, which a cut-scene of the battle hides.
    virtual void ShowMenuStage(bool shown) {}
    /// The menus' own widgets, hidden behind a result.
    virtual void ShowMenus(bool shown) {}
    /// Runs `then` once the player taps to go on; without screens, at once.
    virtual void WaitForTap(Completion<> then) { then(); }

    // The HUD

    virtual bool IsHudOpen() const { return false; }
    /// Opens the HUD for `node`, or with none as after a pause, keeping the node's flashes.
    virtual void OpenHud(const Ref<layout::NodeInfo>& node) {}
    /// Opens the HUD with nothing to go on, which clears its flashes.
    virtual void OpenBareHud() {}
    virtual void CloseHud() {}
    /// Closes the HUD if it shows.
    virtual void HideHud() {}
    /// Opens the HUD's boss bar on `boss`: true when the HUD was open to show it.
    virtual bool ShowBossBar(const Ref<AIBase>& boss) { return false; }
    /// A pause, which the HUD shows while it lasts.
    virtual void SetPaused(bool paused) {}
    /// Silences the HUD's warning sound, as the player falls.
    virtual void SilenceHud() {}
    /// Shows the HUD again after a revival.
    virtual void RevealHud() {}
    /// The bonuses of a kill, as they fly up, with the battle's running sum and the kill's ways.
    virtual void ShowBonuses(const List<Bonus>& bonuses, float sum, const List<Ref<KillWayInfo>>& ways) {}

    // Marks on the HUD

    virtual void MarkProp(const Ref<EagleTipProp>& prop) {}
    /// Marks an enemy that the player has spotted; `showTarget` points the way to it.
    virtual void MarkEnemy(const Ref<AIBase>& ai, bool showTarget) {}
    /// Marks a breakable thing at `offset` from `anchor`, until it is unmarked.
    virtual void MarkBreakable(const Ref<Entity>& anchor, Vec3 offset) {}
    virtual void UnmarkBreakable(const Ref<Entity>& anchor) {}
    /// Takes every mark off, as an attempt begins or the battle ends.
    virtual void ClearMarks() {}

    // The weapon's crosshair

    virtual void ShowCrosshair(const Weapon& weapon, bool shown) {}
    virtual void RestartCrosshair(const Weapon& weapon) {}
    /// A shot has left the weapon.
    virtual void CrosshairFired(const Weapon& weapon) {}
    /// Where a world position lies on the HUD's canvas, from its centre in canvas units; zero behind the camera.
    virtual Vec2 CanvasPoint(const Ref<Camera>& camera, Vec3 position) const { return Vec2(0); }

    // Cut-scenes

    /// The button that skips the cut-scene playing, which runs `skip`.
    virtual void OfferSkip(const Callback<>& skip) {}
    virtual void WithdrawSkip() {}

    // The windows of a battle

    /// The briefing, whose start button raises `Events::StartTask`.
    virtual void ShowBriefing() {}
    virtual void ShowPause() {}
    /// Takes back a pause window that the player opened as a death came, leaving the battle paused for the death.
    virtual void WithdrawPause() {}
    /// The victory window with the objectives met, or the failure window with the attempt's objectives. `onShown`
    /// runs as it begins to show, before it is filled.
    virtual void ShowResult(bool won, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks,
                            Completion<> onShown) {}
    /// The quick-time window, which reads the swipe that `info` asks for and answers its timeline.
    virtual void ShowQTE(const Ref<QTEInfo>& info) {}
    virtual void CloseQTE() {}
    /// The reaction time is over: the open quick-time window takes it as a wrong swipe.
    virtual void TimeOutQTE() {}
    /// The failure window after a missed quick-time event.
    virtual void ShowQTEFailure(Completion<> onShown) {}
    virtual void OfferRevival(const RevivalOffer& offer) {}
    /// Before a closing cut-scene: the top bar and the victory window go.
    virtual void ClearForKnockOut() {}
    /// The battle is left for `station`: the HUD's last work, then the window that follows, or the hub of `mission`.
    /// `beatenBoss` says that a boss was beaten for the first time, which its exhibition shows.
    virtual void LeaveBattle(OutGameStation station, const Ref<Mission>& mission, bool beatenBoss) {}

    // The shooting range

    /// The ready window: the start of a run, or with `end` its close after the last ring.
    virtual void ShowRangeReady(bool end) {}
    /// The window of a run that hit the empty target, which offers a revive or the way out.
    virtual void OfferRangeRevival() {}
    /// What a run has paid, line by line, then `then`; without screens `then` runs at once.
    virtual void ShowRangePayout(int64_t gold, int64_t pvpGold, int64_t diamond, Completion<> then) { then(); }
    /// A weapon that a run has won, on the turntable.
    virtual void ShowRangeWeapon(const Ref<WeaponInfo>& weapon) {}
    /// The range has been left: the hub opens, and the range's HUD goes once it shows.
    virtual void LeaveRange() {}

    // A PVP match

    /// The preparation window, in its setting mode, over the fly-over.
    virtual void ShowPVPPrepare() {}
    /// The preparation window shows the opponents and counts down on `timer`.
    virtual void StartPVPCountdown(const Ref<Timer>& timer) {}
    virtual void ClosePVPPrepare() {}
    /// The match's HUD.
    virtual void OpenPVPHud() {}
    /// Hands back every icon that the HUD shows over the opponents.
    virtual void ReturnHudIcons() {}
    /// An icon over an opponent, and its removal.
    virtual void ShowPVPIcon(const Ref<AIBase>& ai, NPCIconType type) {}
    virtual void RemovePVPIcon(const Ref<AIBase>& ai) {}
    virtual void RemoveAllPVPIcons() {}
    /// The result window of the match just scored.
    virtual void ShowPVPResult() {}
    /// The full-screen mask shown while the game has lost focus.
    virtual void ShowPVPMask(bool shown) {}
    /// The notice that a match was left by going to the background; `then` runs as it closes, or at once without
    /// screens.
    virtual void ShowPVPAbortNotice(Completion<> then) { then(); }
    /// The match has been left: the lobby opens, with the ranking window of `rankTask` over it when that is not 0
    /// (1 the day's, 2 the week's). `won` allows the interstitial of a won match.
    virtual void LeavePVP(int rankTask, bool won) {}

    // A defence battle

    /// The preparation window, in its setting mode, over the fly-over.
    virtual void ShowGVEPrepare() {}
    /// The preparation window counts down on `timer`.
    virtual void StartGVECountdown(const Ref<Timer>& timer) {}
    virtual void CloseGVEPrepare() {}
    /// The defence's HUD.
    virtual void OpenGVEHud() {}
    /// The result window of the battle just decided.
    virtual void ShowGVEResult(bool won) {}
    /// A monster's bar over its head, shown or moved by `change`; a time-limited one stays until the next hit.
    virtual void ShowGVEMonsterBar(const Ref<GVEAIBase>& monster, float change, const Ref<Entity>& anchor,
                                   bool timeLimited) {}
    /// The damage (below 0) or heal of one hit, where it struck.
    virtual void ShowGVEDamage(const Ref<GVEAIBase>& monster, float change, const Ref<Entity>& anchor) {}
    /// An obstacle's bar over it: shown or updated while it stands, taken away once it has fallen.
    virtual void ShowGVEObstacleBar(const Ref<GVEObstacle>& obstacle, bool standing) {}
    /// Whether a soul may fly to the HUD's soul bar now: not again within a second of the last.
    virtual bool CanFlyGVESoul() { return false; }
    /// A killed monster's soul flies to the soul bar.
    virtual void FlyGVESoul() {}
    /// The score that a kill earned, over the monster.
    virtual void ShowGVEScore(const Ref<GVEAIBase>& monster, int score, const Ref<Entity>& anchor) {}
    /// The battle has been left: its windows go, and the defence's lobby opens.
    virtual void LeaveGVE() {}
};

/// The installed answer, or one that drops every request.
IBattleScreens& BattleScreens();
/// Kept until the run ends.
void InstallBattleScreens(const Ref<IBattleScreens>& answer);

}  // namespace game
