#pragma once

#include "game/guide/GuideNode.h"

namespace game {

// Steps for the features that open after the first missions: they change the game for the player, wait for the game,
// or show one of the overlay's feature hints.

/// Makes a skill ready at once.
class GuideNodeClearSkillCD : public GuideNode {
public:
    ClearSkillCDNodeConfig config;

    void ReadEntry(const Json& entry) override;
    void StartNode() override;
};

/// Raises every part of a weapon to a level.
class GuideNodeUpWeaponPart : public GuideNode {
public:
    UpWeaponPartConfig config;

    void ReadEntry(const Json& entry) override;
    void StartNode() override;
    void UpdateWeaponPart();
};

/// Shows the dominance hint for a few seconds of real time.
class GuideDominance : public GuideNode {
public:
    static constexpr float kShowSeconds = 3;

    GuideDominanceNodeConfig config;
    bool isRuning = false;

    void ReadEntry(const Json& entry) override;
    void StartNode() override;
    void NodeSuccees() override;

private:
    RoutineHandle countdown;
};

/// The hint to keep hunting wanted bosses, which ends on its button.
class GuideContinueKillBlacklist : public GuideNode {
public:
    GuideContinueKillBlacklistConfig config;

    void ReadEntry(const Json& entry) override;
    void InitNode() override;
    void StartNode() override;
    void NodeSuccees() override { ClickDialog(); }
    void ClickDialog();
};

/// Moves the GVE screen's difficulty button to where the tutorial points.
class GuideNodeGVEDifMove : public GuideNode {
public:
    void StartNode() override;
};

/// Waits until the level selection has played out a conquered chapter.
class GuideNodeWaitLevelSelectAniClose : public GuideNode {
public:
    bool isPlay = false;

    void StartNode() override;

private:
    Routine WaitAniClose();
};

/// Waits until a story scene has been closed.
class GuideNodeWaitPlotPopEnd : public GuideNode {
public:
    WaitingPlotPopEnd config;

    void ReadEntry(const Json& entry) override;
    void InitNode() override;
    void StartNode() override {}

private:
    void OnGuide_PlotPopEnd(int plotId);
};

}  // namespace game
