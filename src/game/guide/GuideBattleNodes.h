#pragma once

#include "engine/ui/layout/Lift.h"
#include "game/guide/GuideNodeUIClick.h"

namespace game {

class Buff;
class GuideUINewbieFire;

/// A lesson of the first battles: a small panel over the battle screen with one control of the HUD moved into it.
/// It waits for its window, and ends on something the player does in the battle, not on a tap.
class GuideStepOverlayNode : public GuideNodeUIClick {
public:
    static constexpr std::string_view prefabPath = "UI/GameGuide/";

    std::string prefabName;
    Ref<Entity> prefab;
    Weak<Entity> instance;
    /// The HUD control moved into the panel, with its place on the HUD.
    WidgetLift uiNodeParent;

    void InitNode() override;
    void StartNode() override;
    void CheckCondition() override;
    void GameGuideSuccess() override;
    void ReadEntry(const Json& entry) override;

protected:
    /// Lays the panel over the battle screen.
    virtual void Present() = 0;
    /// Takes the panel away and gives the control back, as its battle screen closes before the lesson is over.
    void Withdraw();
    virtual void GiveControlBack() { ReturnControl(); }
    bool isPresented = false;
    /// Moves the control back where it was.
    void ReturnControl() { uiNodeParent.PutBack(); }

private:
    void OnWindowCloses(WinName window);
};

/// Aiming: the player drags the view, and a moment after the first drag the lesson is over.
class GuideNodeNewbieSight : public GuideStepOverlayNode {
public:
    Weak<Widget> fireUI;

    void InitNode() override;
    void NodeSuccees() override;
    void GameGuideSuccess() override;

private:
    void Present() override;
    void GiveControlBack() override;
    void StartWait();
    Routine FiveSceond();
};

/// Drawing, holding and letting go, one label at a time, following the bow's own states.
class GuideNodeNewbieFire : public GuideStepOverlayNode {
public:
    std::string step01Label, step02Label, step03Label;
    Weak<GuideUINewbieFire> guideUI;

    void InitNode() override;
    void NodeSuccees() override;
    void ReadEntry(const Json& entry) override;

protected:
    void Present() override;
    virtual void OnEvnentGet(Ref<Buff> buff);
};

/// The first draw with a skill at hand.
class GuideNodeUseSkill : public GuideNodeNewbieFire {
private:
    void OnEvnentGet(Ref<Buff> buff) override;
};

}  // namespace game
