#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

class AIBase;
class BattleTaskInfo;
class EagleTipProp;
class GameTaskItem;
class Weapon;
enum class GameStation : int;
enum class NPCIconType : int;
namespace layout {
struct NodeInfo;
}

/// Where the rules find the answer to a screens interface `I`: the one installed, or until then one that drops every
/// request. The shared interface below is one; each kind of battle keeps another for what it alone shows, in its own
/// folder, and the UI installs its answer beside this one.
template <class I>
class InstalledScreens {
public:
    static I& Get() {
        static I none;
        return installed ? *installed : none;
    }
    /// Kept until the run ends.
    static void Install(const Ref<I>& answer) {
        if (!installed) engine::FrameLoop::AtShutdown([] { installed = nullptr; });
        installed = answer;
    }

private:
    static inline Ref<I> installed;
};

/// The answers to the kinds' own screens interfaces, each registered by its windows beside their class:
///
///     REGISTER_SCREENS(IRangeScreens, RangeWindows);
///
/// and installed as the UI's root is made, one of each, in the order of their names. A test that records what a kind
/// asks installs its recorder in their place afterwards.
class KindScreens {
public:
    using Installer = void (*)();

    static bool Register(std::string_view name, Installer install);
    /// Installs a new answer of every registered class.
    static void InstallAll();
};

/// What the battle's rules ask of the screens, whatever the kind: the loading cover, the HUD and its marks, and the
/// windows that pause or end a battle. Battle, player, enemy and level code own this and the UI answers it, so that no
/// rule names a window. The UI installs its answer as its root is made; until then, and in a run without the UI, every
/// request is dropped and every question has the answer that these bodies give.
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

    virtual void ShowPause() {}
    /// Takes back a pause window that the player opened as a death came, leaving the battle paused for the death.
    virtual void WithdrawPause() {}
    /// The victory window with the objectives met, or the failure window with the attempt's objectives. `onShown`
    /// runs as it begins to show, before it is filled.
    virtual void ShowResult(bool won, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks,
                            Completion<> onShown) {}

    // The background

    /// The full-screen mask shown while the game has lost focus.
    virtual void ShowFocusMask(bool shown) {}
    /// The notice that a battle was left by going to the background; `then` runs as it closes, or at once without
    /// screens.
    virtual void ShowAbortNotice(Completion<> then) { then(); }

    // Icons over the opponents of a match or a defence

    /// Hands back every icon that the HUD shows over the opponents.
    virtual void ReturnHudIcons() {}
    /// An icon over an opponent, and its removal.
    virtual void ShowOpponentIcon(const Ref<AIBase>& ai, NPCIconType type) {}
    virtual void RemoveOpponentIcon(const Ref<AIBase>& ai) {}
    virtual void RemoveAllOpponentIcons() {}
};

/// The installed answer, or one that drops every request.
inline IBattleScreens& BattleScreens() { return InstalledScreens<IBattleScreens>::Get(); }
/// Kept until the run ends.
inline void InstallBattleScreens(const Ref<IBattleScreens>& answer) {
    InstalledScreens<IBattleScreens>::Install(answer);
}

}  // namespace game

#define REGISTER_SCREENS(Interface, Class)    \
    AT_STARTUP(::game::KindScreens::Register( \
        #Class, [] { ::game::InstalledScreens<Interface>::Install(::engine::Ref<Interface>(New<Class>())); }))
