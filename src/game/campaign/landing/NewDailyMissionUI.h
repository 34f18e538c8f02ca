#pragma once

#include "engine/ui/Forward.h"
#include "game/data/enums/CampaignEnums.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class Mission;
class UIBtnBase;

/// The daily challenge's start: the time to the next draw, the day's rules, the two difficulties with what they pay,
/// an ad that draws the rules again, and the start of a random landing of the chosen difficulty as the challenge.
class NewDailyMissionUI : public UIViewBase {
public:
    Weak<UIBtnBase> closeBtn, norlBtn, hardBtn, startBtn, adBtn;
    Weak<Label> remainText, vigorText, expText, goldText, skillPackText;
    List<Weak<Image>> buffIcons;
    List<Weak<Label>> infoTexts;
    Weak<Widget> layoutRect;

    /// The faces of the difficulty chosen (normal, hard), of the other one, and of a start that has nothing to play.
    Ref<Sprite> normalChosenSp, hardChosenSp, unchosenSp, startSp, startLockedSp;

    BattleHard curNattleHard = BattleHard::H2;
    std::string norSkillPack, hardSkillPack, norgold, hardgold;
    /// What a start costs (the challenge's stamina price) and what it earns (the drawn landing's experience).
    std::string costVigor, AddExp;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

    void SetRewardInfo();
    void RefreshModifierInfo();
    void SetRemainTime();
    void OnClickStartBtn();
    void OnClickAdBtn();
    /// The ad was watched: the day's rules are drawn again.
    void OnAdPlayEnd();
    void StartBattle();

    /// One row per rule of the day, its icon and its description; rows beyond them are hidden.
    static void ShowModifiers(const List<Weak<Image>>& icons, const List<Weak<Label>>& texts);

private:
    void ShowChosenDifficulty();
    /// Whether a difficulty has a challenge landing open on any coast that the player has reached.
    bool HasOpenLanding(BattleHard hard) const;
    /// None when no coast has an open challenge landing; `needsContent` tells whether one had, but not its content.
    Ref<Mission> ChooseMission(bool& needsContent) const;
    int Cost() const;

    /// The landing the next start plays, drawn when the difficulty is shown so that the row tells what it earns.
    Ref<Mission> drawnMission;
    bool drawnNeedsContent = false;
};

}  // namespace game
