#pragma once

#include "game/battle/aspects/PVEBattleCtrl.h"

namespace game {

class AIInfo;
class EagleTipProp;
class Mission;
struct LevelInfo;

/// Asks for the windows around a campaign battle, the pause, the result and whatever follows the exit, and keeps the
/// records that go with them.
class BattleUIController : public PVEBattleCtrl {
public:
    /// For the HUD to call with each drag over the view, in pixels, and at its end.
    Callback<Vec3> scrollDragEvent;
    Callback<> scrollDragUpEvent;
    /// Runs once, when the battle is left for the hub.
    Chain<> exitAction;
    bool useEagleEye = false;
    /// Only a pause that the player asked for opens the pause window.
    bool handPause = true;

    void ShowIcon(const Ref<EagleTipProp>& eagleTipProp);
    void ShowIcon(const Ref<AIInfo>& ai, bool showTarget);
    void CloseTopMenuAndVictoryPanel();

    void BattlePrepare() override;
    void OnRestart(const Level& levelInfo) override;
    void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) override;
    void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) override;
    /// Counts the attempt, and a win's share of the saving pot and its plot, in the frame that saves its result: a
    /// loss's as it is decided, a win's beside its rewards, before the result is shown.
    void RecordResult(bool won);
    void OnPause() override;
    void OnContinue() override;
    void OnExit(OutGameStation station) override;

private:
    /// The battle was a boss's first defeat, which its exhibition shows on the way back.
    bool HasBeatenBoss() const;
};

}  // namespace game
