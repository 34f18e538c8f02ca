#pragma once

#include "game/battle/IBattle.h"
#include "game/core/structures/DisposeTools.h"

namespace game {

class BattleProcess;
class LastArrow;
enum class GameStation : int;
enum class SceneName : int;

/// What the objectives and the start-up steps of a battle share.
struct BattleData {
    bool IsUseEagleEye = false;
    /// How many characters the current node's repeating spawn makes.
    int CurNodeDelayCreateNPC = 0;
};

/// Runs one kind of battle through an ordered list of aspects, and answers the rules of its kind. It serves every
/// battle of its kind.
///
/// The lifecycle is the base's, and a kind answers only what differs: entering (`UIEnterBattle` covers the menu, then
/// `EnterBattle` runs the one entering sequence, asking the kind for its ground, `LoadGround`, its aspects,
/// `InitCtrls`, and its start, `StartGame`), each attempt (`Restart`, in which the kind's `RestartAttempt` tells the
/// aspects `RestartAspects`), the start-up steps (`RunStepQueue`, one at a time, stopped by
/// `DisposeBattleProcessAndCoroutine`), the decision (`Decide`, one transaction that tells every aspect), the leaving
/// (`ExitBattle`, the one leaving sequence, in which the kind's screens show the way out, `LeaveScreens`) and the abort
/// when the game comes back from the background (`HookBackground`). The loading cover over all of it is the base's
/// too (`RaiseCover`, `LowerCover`): it counts what the battle raised and lowers whatever is left when an entry is
/// refused and when the battle is left. A kind whose own aspects hear calls of its own (its nodes) derives from
/// `BattleControllerWith` their base, below, and one fought on a ground of its own from `BattleControllerOf` its
/// ground's record.
class BattleControllerBase : public Object, public IBattle {
public:
    /// Work that ends with the attempt.
    DisposeTools disposeTools;
    /// The last node has been won.
    bool IsResult = false;
    /// Some node of this attempt has ended.
    bool IsPVEEnd = false;
    BattleData Data;
    /// The start-up steps of the attempt have begun: from here a battle left in the background counts as lost.
    bool haveStartTask = false;

    /// The game came back after `secondsAway` in the background; more than this aborts a battle of a kind that hooks
    /// the background.
    static constexpr double kAbortSeconds = 10;

    virtual BattleType GetBattleType() const = 0;
    /// Covers the menu with the loading screen and closes the window that asked, then enters.
    void UIEnterBattle() {
        StartRoutine(EnterBehindCover(kMenuFadeSeconds, true, [this] { EnterBattle(); }));
    }
    /// Enters a battle of this kind: the kind's choice, this as the current controller, the windows closed and the
    /// cover raised (once, however the battle was asked for), then its ground loads, its aspects are made and
    /// prepared, and it starts. A second entry while a ground loads loads nothing.
    void EnterBattle();
    /// Leaves the battle for the menus, once however often it is asked: the skills hear that it is left (whatever
    /// the kind has told them before), the aspects hear `station`, the scene goes,
    /// the menus and the kind's screens come back, and the battle ends (`EndExit`) with no cover of its own left up.
    void ExitBattle(OutGameStation station = OutGameStation::Win);
    /// Begins an attempt: first `BattleScope::EndAttempt()`, so that nothing of the last attempt holds, then the
    /// kind's own `RestartAttempt`.
    void Restart();
    /// Stops a battle that is starting or running, without a result: every aspect hears of the exit and the steps
    /// stop. The scene stays until the kind's exit.
    void BattlePreExit();

    /// The loading cover, raised for this battle: each raise is a claim on the cover that one `LowerCover` ends. A
    /// step that covers a change of scene within the battle raises and lowers it here, and so do the windows that
    /// cover the menu before they ask for a battle.
    void RaiseCover(bool fade = true);
    /// Lowers the cover after `seconds`, ending one of the battle's claims.
    void LowerCover(float seconds);
    /// The claims on the cover that the battle holds.
    int CoverClaims() const { return coverClaims; }

    bool HasResult() const override { return IsResult; }
    /// Leaves for the hub, once: a battle not yet decided stops without a result (`BattlePreExit`), then the one way
    /// out (`ExitBattle`) takes it. A kind whose way out begins elsewhere (the campaign's closing scenes) answers its
    /// own.
    void Leave(OutGameStation station) override;

    /// The first aspect of that class; empty when there is none.
    template <class T>
    Ref<T> GetCtrl() const {
        return m_battleCtrl.Find([](const Ref<IBattleCtrl>& ctrl) { return ctrl.Is<T>(); }).template As<T>();
    }

    void OnBackApplication(double secondsAway);
    void OnGameApplicationFocus(bool focus);

protected:
    /// Where the game is: in the menus, loading a battle or in one.
    static game::GameStation& Station();

    /// What the kind does as each attempt begins, the first one included, once the last attempt's values have ended.
    virtual void RestartAttempt() = 0;

    // What the kind answers to the entering sequence, in its order.

    /// Before anything: whether there is a battle to enter (a campaign mission); false refuses it, unseen.
    virtual bool ChooseEntry() { return true; }
    /// As the kind becomes current: what it draws and counts for the battle. False refuses it, the kind having sent
    /// the player back; the cover, if raised already, comes down.
    virtual bool BeginEntry() { return true; }
    /// Whether entering closes every window and raises the cover; the campaign's entry is covered by whoever asks
    /// for it (`UIEnterBattle`, a window), and a mission entered straight loads in view.
    virtual bool CoversEntry() const { return true; }
    /// Once no other ground is loading: the ground of this battle (a level, a map), and false, the kind having said
    /// why, when there is none; the cover comes down after `RefusedCoverSeconds`.
    virtual bool ChooseGround() { return true; }
    virtual float RefusedCoverSeconds() const { return kCoverSeconds; }
    /// Loads the ground (its scene, and whatever must be there first); `GroundLoaded` goes on once it is, at once
    /// for a kind without a scene.
    virtual void LoadGround() { GroundLoaded(); }
    /// Loads that scene, then goes on with the entry.
    void LoadScene(SceneName scene);
    /// The ground has loaded (at once, for a kind without a scene): the rest of the entry.
    void GroundLoaded();
    /// The ground has loaded: what the kind does before its stage is made (its music).
    virtual void OnGroundLoaded() {}
    /// Appends the kind's aspects, in the order in which they hear every call; the last battle's are gone.
    virtual void InitCtrls() {}
    /// The aspects are prepared: the kind begins its first attempt (`Restart`) and its steps.
    virtual void StartGame() { Restart(); }
    /// When the entry's cover comes down: in a step of the kind's (its HUD's, or the one that places the player), or
    /// after `kCoverSeconds` from the start, just before it (so that its first step sees the cover going) or as it has
    /// begun.
    enum class CoverLift { InItsSteps, BeforeItsStart, AsItStarts };
    virtual CoverLift LiftsCover() const { return CoverLift::InItsSteps; }

    // What the kind answers to the leaving sequence, in its order.

    /// How the cover serves the way out: the cover that is up comes down as the menus come back (`Lift`), a cover
    /// raised at once comes down after `kFlashSeconds` (`Flash`), or one fades in over the scene's going (`Fade`).
    enum class ExitCover { Lift, Flash, Fade };
    virtual ExitCover ExitCoverKind() const { return ExitCover::Lift; }
    /// Whether the kind's aspects bring the menus back as they hear the exit, which must find the menus' station and
    /// the scene gone; otherwise they hear it in the battle, and the kind's screens open its lobby before the menus'
    /// station returns.
    virtual bool MenusReturnWithAspects() const { return false; }
    /// Whether the menus' music plays as the scene goes; the campaign's follows after a moment of silence.
    virtual bool PlaysMenuMusicAtExit() const { return true; }
    /// The first of the way out, once the skills have heard that the battle is left: what the kind lets go of before
    /// anyone else hears of it.
    virtual void LeaveBegins() {}
    /// The kind's screens' way out, from the battle to its lobby.
    virtual void LeaveScreens() {}
    /// The last of the way out, before the battle ends.
    virtual void LeaveEnds() {}
    /// Once the battle has ended and whoever waits for the exit has heard of it: what the kind gives back to the menus.
    virtual void LeaveHeard() {}

    /// The seconds after which the cover comes down as a battle starts, is refused or is left.
    static constexpr float kCoverSeconds = 0.5f;
    /// The seconds of a cover raised at once on the way out.
    static constexpr float kFlashSeconds = 0.4f;
    /// The seconds of the fade of the cover over the menu before an entry.
    static constexpr float kMenuFadeSeconds = 0.3f;

    /// Raises the cover for the entry that follows, which raises it no more.
    void CoverEntry();
    /// Raises the cover for an entry and after `seconds` of real time runs `enter`, which enters; `fromMenu` holds the
    /// input meanwhile and closes the window that asked.
    Routine EnterBehindCover(float seconds, bool fromMenu, std::function<void()> enter);

    void Append(Ref<IBattleCtrl> ctrl) { m_battleCtrl.Add(std::move(ctrl)); }
    /// The list is read afresh at each step, since an aspect may end the battle.
    void ForEachCtrl(const std::function<void(IBattleCtrl&)>& call);
    /// Every aspect hears that an attempt begins, in a kind without a ground of its own.
    void RestartAspects();
    virtual void Clear();

    /// Makes the step of that name.
    using StepMaker = std::function<Ref<BattleProcess>(const std::string& name)>;
    /// Runs the steps of those names in turn, each made as the one before it has ended and run to its end as the
    /// current one; by default each is the class registered under its name. Awaited by the routine that the kind
    /// keeps in `actionQueueCoroutine`.
    Routine RunStepQueue(List<std::string> names, StepMaker make = {});
    /// Stops the step queue, and disposes the step that it was running.
    void DisposeBattleProcessAndCoroutine();
    /// Into the battle's station, with the player's role alive and shown or hidden, and `steps` running as the
    /// attempt's step queue in `actionQueueCoroutine`.
    void GoIntoBattle(bool roleShown, Routine steps);

    /// Decides the battle, once: the first decision of an attempt marks it decided (`IsResult`), stops its start-up
    /// steps and tells every aspect of the result, inside one transaction with what the kind counts before (`first`)
    /// and after (`then`) them, so that all that the battle pays and counts is kept whole or not at all. A battle that
    /// has been decided, or stopped without a result, is decided by nothing more: the answer is then false, and
    /// nothing has run.
    bool Decide(bool won, const std::function<void()>& first = {}, const std::function<void()>& then = {});
    /// Every aspect readies itself for the battle, in the order of the list, once the ground has loaded.
    void BattleCtrlsPrepare();
    /// Every aspect hears that the battle is left.
    void TellExit(OutGameStation station);
    /// The last of every exit: the battle ends (`Clear`), whoever waits for the exit hears of it, and then the kind
    /// gives back what it lent the battle (`LeaveHeard`).
    void EndExit();

    /// Whether a battle of the kind has been entered and not yet left.
    bool inBattle = false;
    /// Aborts the battle when the game comes back from a long absence, and masks it while the game is away.
    void HookBackground(bool on);
    /// After the abort has stopped a battle whose steps had begun: what the kind charges for it.
    virtual void OnAbortedInBackground() {}

    RoutineHandle actionQueueCoroutine;
    /// The step that the queue is running.
    Ref<BattleProcess> currentBattleProcess;

private:
    /// Lowers every claim that the battle still holds.
    void ReleaseCover(float seconds);
    /// The aspects have gone with the battle: a kind forgets what it kept of them.
    virtual void ForgetAspects() {}

    List<Ref<IBattleCtrl>> m_battleCtrl;
    int coverClaims = 0;
    /// The entry that is under way has raised the cover already.
    bool entryCovered = false;
};

/// A kind with aspects of its own, which derive from `Aspect`: a base of the kind's that declares the calls its own
/// aspects alone hear, such as each node's beginning with the kind's node, which `ForEachOwnCtrl` makes. The aspects
/// it shares with the other kinds hear the calls of every kind, those of `IBattleCtrl`, and no other.
template <class Aspect>
class BattleControllerWith : public BattleControllerBase {
protected:
    /// Appends an aspect, in the order of all; one that is an `Aspect` hears the kind's own calls as well.
    template <class T>
    void Append(Ref<T> ctrl) {
        if constexpr (std::is_base_of_v<Aspect, T>) own.Add(ctrl);
        BattleControllerBase::Append(std::move(ctrl));
    }
    /// The kind's own aspects, in the order of all; the list is read afresh at each step.
    void ForEachOwnCtrl(const std::function<void(Aspect&)>& call) {
        for (int index = 0; index < own.Count(); ++index) call(*own[index]);
    }
    using BattleControllerBase::ForEachCtrl;
    /// Every aspect, in list order: the kind's own through `mine`, the others through `shared`.
    void ForEachCtrl(const std::function<void(Aspect&)>& mine, const std::function<void(IBattleCtrl&)>& shared) {
        ForEachCtrl([this, &mine, &shared](IBattleCtrl& ctrl) {
            if (const Ref<Aspect> aspect = Own(ctrl)) {
                mine(*aspect);
            } else {
                shared(ctrl);
            }
        });
    }

private:
    /// That aspect as one of the kind's own; empty for one that it shares.
    Ref<Aspect> Own(const IBattleCtrl& ctrl) const {
        return own.Find([&ctrl](const Ref<Aspect>& aspect) { return aspect.Get() == &ctrl; });
    }
    void ForgetAspects() override { own.Clear(); }

    List<Ref<Aspect>> own;
};

/// A kind whose attempts are fought on a ground of its own, `Record`, which its own aspects hear at every restart.
/// They derive from `Aspect`: `BattleCtrlOf<Record>`, or a base of the kind's above it that adds calls of its own.
/// The aspects it shares with the other kinds hear the restart without a ground.
template <class Record, class Aspect = BattleCtrlOf<Record>>
class BattleControllerOf : public BattleControllerWith<Aspect> {
protected:
    using Ground = Ref<Record>;

    /// Every aspect hears that an attempt begins, in list order: the kind's own on `ground`, the others without it.
    void RestartAspects(const Ground& ground) {
        this->ForEachCtrl([&ground](Aspect& mine) { mine.OnRestart(ground); },
                          [](IBattleCtrl& shared) { shared.OnRestart(); });
    }
};

}  // namespace game
