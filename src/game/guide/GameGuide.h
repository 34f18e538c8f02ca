#pragma once

#include "game/guide/GuideTypes.h"

namespace game {

class GuideNode;
class GuideTrigger;

/// One tutorial: its steps run one after another once all its start conditions hold, and finishing it is stored in
/// the player's guide table so that later runs skip it.
class GameGuide : public Object {
public:
    int id = 0;
    std::string describe;
    List<Ref<GuideTrigger>> guideTriggers;
    List<Ref<GuideNode>> guideNodes;
    /// Finishing the last step stores the tutorial; without, it can run again.
    bool tutorialEnd = true;
    Ref<GuideTrigger> endTrigger;
    bool isStart = false;
    bool allGuideComplete = false;
    int nodeIndex = 0;

    /// Reads a tutorial file. Throws `Error` when it is not JSON or lacks a part that it must have.
    static Ref<GameGuide> FromText(std::string_view text);

    void Init();
    bool IsOnTutorial() const { return isStart && !allGuideComplete; }
    /// Stores the tutorial as finished.
    void GuideSuccess();

private:
    void OnTrigger();
    void OnEndTrigger() { GuideSuccess(); }
    void StartGuide();
    void ReStartGuide();
    void CurrentGuideNodeSuccees();
    void NextGuideNode();
    void AllGuideNodeSuccess();
    static void CheckStrongGuidance();
};

}  // namespace game
