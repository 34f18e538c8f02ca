#pragma once

#include "game/core/BattleStatic.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class CircleMiniGame;
class GameTaskItem;
class HackPasswordMiniGame;
class LocalizedLabel;
class MiniGamePanel;
class UnlockSafeBoxPop;

struct MissionMiniGamePopArgs {
    static constexpr WinName window = WinName::MissionMiniGamePop;
    /// A circle, safe-box or hack-password objective of the current node.
    Ref<GameTaskItem> objective;

    Args Pack() const { return {objective}; }
};

/// The window of a node's puzzle: it shows the panel of the objective that it is opened with, closes when the panel
/// is solved or the node's result is decided, and announces a solved puzzle.
class MissionMiniGamePop : public UIViewBase {
public:
    /// From the refresh until the close begins, also while the pause window hides it.
    static inline BattleStatic<bool> isOpen{false};

    Weak<UnlockSafeBoxPop> unlockSafeBoxPop;
    Weak<CircleMiniGame> circleMiniGame;
    Weak<HackPasswordMiniGame> hackPasswordMiniGame;
    /// The panel of the last opening, kept until the next.
    Weak<MiniGamePanel> nowShowPanel;
    /// Names the puzzle shown.
    Weak<LocalizedLabel> title;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    /// The puzzle stays on screen until it is solved or the node ends.
    void OnPhysicalBack() override {}
    /// The pause window lets play go on: the panel's loop sounds again.
    void OnResumeFromPause();

private:
    void OnClosePop(bool isSuccess);
    void OnEventGet(bool win, int levelId);
    void CloseOnce();
};

}  // namespace game
