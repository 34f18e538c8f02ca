#pragma once

#include "game/battle/IBattle.h"
#include "game/core/structures/DisposeTools.h"

namespace game {

class BattleProcess;
class LastArrow;

/// What the objectives and the start-up steps of a battle share.
struct BattleData {
    bool IsUseEagleEye = false;
    /// How many characters the current node's repeating spawn makes.
    int CurNodeDelayCreateNPC = 0;
};

/// Runs one kind of battle through an ordered list of aspects, and answers the rules of its kind. It serves every
/// battle of its kind.
class BattleControllerBase : public Object, public IBattle {
public:
    /// Work that ends with the attempt.
    DisposeTools disposeTools;
    /// The last node has been won.
    bool IsResult = false;
    /// Some node of this attempt has ended.
    bool IsPVEEnd = false;
    BattleData Data;

    virtual BattleType GetBattleType() const = 0;
    /// Covers the menu with the loading screen, then enters.
    void UIEnterBattle() { StartRoutine(EnterBattleEnumerator()); }
    /// Makes this the current controller; an override calls it first.
    virtual void EnterBattle();
    /// Begins an attempt: first `BattleScope::EndAttempt()`, so that nothing of the last attempt holds, then the
    /// kind's own `RestartAttempt`.
    void Restart();

    bool HasResult() const override { return IsResult; }

    /// The first aspect of that class; empty when there is none.
    template <class T>
    Ref<T> GetCtrl() const {
        return m_battleCtrl.Find([](const Ref<IBattleCtrl>& ctrl) { return ctrl.Is<T>(); }).template As<T>();
    }

protected:
    /// What the kind does as each attempt begins, the first one included, once the last attempt's values have ended.
    virtual void RestartAttempt() = 0;
    void Append(Ref<IBattleCtrl> ctrl) { m_battleCtrl.Add(std::move(ctrl)); }
    /// The list is read afresh at each step, since an aspect may end the battle.
    void ForEachCtrl(const std::function<void(IBattleCtrl&)>& call);
    virtual void Clear();
    /// Runs a start-up step to its end, as the current one.
    Routine RunProcess(Ref<BattleProcess> step, IBattleCtrl::Node node);
    void DisposeBattleProcessAndCoroutine();

    RoutineHandle actionQueueCoroutine;

private:
    Routine EnterBattleEnumerator();

    List<Ref<IBattleCtrl>> m_battleCtrl;
    Ref<BattleProcess> currentBattleProcess;
};

}  // namespace game
