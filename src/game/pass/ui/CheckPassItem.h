#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class PVPLevelRewardUI;
class TemplatePool;
class UIBtnBase;
struct Rate;

/// The marker of the player on the rung where they stand: their cups, and the bonus of their rank.
class AddReawardItem : public Component {
public:
    Weak<Label> CupNum, AddNum;

    void Refresh();
    void Describe(Fields& fields) override { FIELDS(CupNum, AddNum); }
};

/// One reward cell of a rung, free or premium.
struct CheckPassCell {
    Weak<UIBtnBase> button;
    Weak<Entity> mask, highlight, lightBall;
    Weak<Image> icon;
    Weak<Label> text;
    Weak<Image> gold, diamond, pvpGold;
};

/// A rung of the rank pass: its rank, the promotion series that leads out of it, how far the player has come, its free
/// and premium rewards and what it unlocks.
class CheckPassItem : public Component {
public:
    Ref<Rate> info;
    int index = 0;
    Weak<PVPLevelRewardUI> parent;
    bool max_go = false;
    Weak<Slider> Line;
    Weak<Widget> MaxLine;
    Weak<Entity> background, normalLayout, firstLayout;
    Weak<UIBtnBase> baseBtn, extraBtn, rankBtn, passTipBtn;
    Weak<Entity> baseMask, extraMask, baseBG, extraBG, baseLightBall, extraLightBall;
    Weak<Image> baseIcon, extraIcon;
    Weak<Label> baseText, extraText;
    Weak<Image> baseGold, baseDiamond, basePvpGold, extraGold, extraDiamond, extraPvpGold;
    List<Weak<Image>> Bo3, Bo5;
    Weak<Image> noneBoN;
    Weak<Entity> JinjiTexiao;
    Weak<Label> title, littleRank, rankScore;
    Weak<Image> rankIcon;
    Weak<AddReawardItem> CurrentRank_obj, CurrentRank_promotion_obj, FirstRank_obj, FirstRank_promotion_obj;
    Weak<Entity> specialUI;
    Weak<Image> specialIcon;
    Weak<Label> specialText;
    Ref<Sprite> goldEnable, goldDisable, diamondEnable, diamondDisable, pvpGoldEnable, pvpGoldDisable;
    Color _disableColor{123 / 255.f, 123 / 255.f, 123 / 255.f, 1};
    Color _getedColor{89 / 255.f, 89 / 255.f, 89 / 255.f, 121 / 255.f};
    Color _failColor{202 / 255.f, 49 / 255.f, 49 / 255.f, 1};
    Color _successColor{125 / 255.f, 202 / 255.f, 49 / 255.f, 1};
    /// How far along the line the player stands, for the window's scroll.
    float lineLength = 0;

    void Refresh(const Ref<Rate>& rate, int index, const Ref<PVPLevelRewardUI>& parent, bool isMax, bool playTween);
    void GetNormalReward();
    void GetExtraReward();
    void OnClickTXZbtn();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void RefreshBoN(bool playTween);
    void RefreshRank();
    void RefreshCell(const CheckPassCell& cell, const std::string& reward, const std::string& count,
                     const std::string& icon, bool taken, bool premium);
    void RefreshUnlock();
    CheckPassCell Base() const;
    CheckPassCell Extra() const;
    bool Pay(const std::string& reward, const std::string& count);
    void Claim(bool isBasal);
};

/// The rank pass's line: one rung per step of the season's cup road, scrolled to where the player stands.
class PVPLevelRewardUI : public UIViewBase {
public:
    Weak<Entity> itemTemplate;
    Weak<Widget> content;
    Weak<Entity> rect;
    float firstSpecing = 120;
    float specing = 430;
    float left = 60;
    int maxItem = 0;
    Weak<CheckPassItem> CurrentCheckPassItem;
    Weak<Label> pos_num, left_pos_num;
    /// The ways back to the player's own rung, when it is out of view to the right or to the left.
    Weak<Entity> pos_btn, left_pos_btn;
    Weak<UIBtnBase> leftPosBtn, rightPosBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { OnCloseUI(); }
    void OnCloseStart() override;
    /// A full window, which hid the one below it: closing goes back to that one, as the top bar's return does.
    void OnCloseUI();
    void PopTXZwin();
    void RefreshCheckPass(bool playTween);

private:
    void RefreshCheckPassEvent();
    void SetPos();
    void ShowJumpMarkers();
    Routine WatchJumpMarkers();

    Ref<TemplatePool> pool;
    RoutineHandle markers;
};

}  // namespace game
