#pragma once

#include "game/battle/IBattle.h"
#include "game/core/structures/DisposeTools.h"

namespace game {

class BattleProcess;
class LastArrow;
enum class GameStation : int;

/// What the objectives and the start-up steps of a battle share.
struct BattleData {
    bool IsUseEagleEye = false;
    /// How many characters the current node's repeating spawn makes.
    int CurNodeDelayCreateNPC = 0;
};

/// Runs one kind of battle through an ordered list of aspects, and answers the rules of its kind. It serves every
/// battle of its kind.
///
/// The lifecycle is the base's, and a kind fills in its parts: entering (`UIEnterBattle` covers the menu, the kind's
/// `EnterBattle` loads its ground and appends its aspects, then `Restart`, in which they hear `RestartAspects`), the
/// start-up steps (`RunStepQueue`, one at a time, stopped by `DisposeBattleProcessAndCoroutine`), the decision
/// (`Decide`, one transaction that tells every aspect), the exit (`TellExit`, `Clear`, `EndExit`) and the abort when
/// the game comes back from the background (`HookBackground`). A kind whose own aspects hear calls of its own (its
/// nodes) derives from `BattleControllerWith` their base, below, and one fought on a ground of its own from
/// `BattleControllerOf` its ground's record.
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
    /// Covers the menu with the loading screen, then enters.
    void UIEnterBattle() { StartRoutine(EnterBattleEnumerator()); }
    /// Makes this the current controller; an override calls it first.
    virtual void EnterBattle();
    /// Begins an attempt: first `BattleScope::EndAttempt()`, so that nothing of the last attempt holds, then the
    /// kind's own `RestartAttempt`.
    void Restart();
    /// Stops a battle that is starting or running, without a result: every aspect hears of the exit and the steps
    /// stop. The scene stays until the kind's exit.
    void BattlePreExit();

    bool HasResult() const override { return IsResult; }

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

    /// Tells every aspect of the result, inside one transaction with what the kind counts before (`first`) and after
    /// (`then`) them, so that all that the battle pays and counts is kept whole or not at all.
    void Decide(bool won, const std::function<void()>& first = {}, const std::function<void()>& then = {});
    /// Every aspect hears that the battle is left.
    void TellExit(OutGameStation station);
    /// The last of every exit: the battle ends (`Clear`), and whoever waits for the exit hears of it.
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
    Routine EnterBattleEnumerator();
    /// The aspects have gone with the battle: a kind forgets what it kept of them.
    virtual void ForgetAspects() {}

    List<Ref<IBattleCtrl>> m_battleCtrl;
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
