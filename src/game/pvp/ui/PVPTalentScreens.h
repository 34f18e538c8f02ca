#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class RoleGold;
class TextFlash;
class UIBtnBase;

/// One straight piece of a line between talents: a dark base and the lit overlay.
class PVPTalentDrawLine : public WidgetComponent {
public:
    Weak<Entity> open, close;

    void Describe(Fields& fields) override { FIELDS(open, close); }
    void SwitchActive(bool active);
};

ENUM(LineState, Close = 0, Half, Open);

/// The line from a talent to one that needs it: straight when they share a row or a column, else an elbow of three.
class PVPTalentLine : public WidgetComponent {
public:
    /// The piece that a line is made of.
    Weak<Entity> lineItemAsset;
    List<Ref<PVPTalentDrawLine>> drawLines;
    Tween tweener;

    void Describe(Fields& fields) override { FIELDS(lineItemAsset); }
    void DrawLine(float fromX, float fromY, float toX, float toY);
    void SwitchLineState(LineState state);
    void SwitchActive(bool active);
    /// Lights every piece but the last, one after another.
    void PlayHalfLineAnimation();
    /// Lights the whole line when it leads from the talent that was bought; the others only finish their last piece.
    void PlayLineAnimation(bool isTarget);
    /// Where a point of the tree lies on the screen's canvas.
    static Vec2 GetPos(float x, float y);

private:
    void DrawOneLine(Vec2 from, Vec2 to);
    void Animate(int count, bool all);
};

class PVPTalentUI;

/// One talent of the tree: its picture, its level and its state.
class PVPTalentItem : public WidgetComponent {
public:
    int index = 0;
    Weak<Entity> LockObj, SelectObj, levelUpObj, unlockObj, suoObj, redPoint;
    Weak<Image> BGImage, IconImage;
    Weak<UIBtnBase> selectBtn;
    Weak<Label> LevelText;
    Ref<Sprite> singleBG, allBG;
    Vec2 pos{};
    /// By the seat of the talent that it leads from.
    OrderedMap<int, Ref<PVPTalentLine>> pvpTalentLines;
    bool haveLine = false;
    Ref<PVPTalentInfo> currentInfoItem;
    Weak<PVPTalentUI> screen;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<PVPTalentRoleInfo>& roleTalent);
    void RefreshSelect(bool select);
    void RefreshLine();
    void CreateLine();
    void SwitchState(TalentState state);
    void OnClosePanel();

private:
    void OnEnable() override;
    void OnClickSelectBtn();
    void OnLevelUp();
    void OnPreStateChanged(Ref<PVPTalentInfo> prerequisite, TalentState state);
    void Unbind();

    bool bound = false;
};

/// A role's tree of PVP talents, bought with that role's own gold.
class PVPTalentUI : public UIViewBase {
public:
    Weak<Entity> talentItemContent, talentLineContent, nextObj, line, unlockObj, completeObj, levelUpEffect,
        talentItemAsset;
    /// The prefab of a line.
    Ref<Entity> lineAsset;
    Weak<Widget> scrollContent;
    OrderedMap<int, Ref<PVPTalentItem>> pvpTalentItemDic;
    Weak<Label> ownCountText, nameText, roleNameText, currentText, nextText, costText;
    Weak<TextFlash> ownCountFlash;
    Weak<UIBtnBase> levelUpBtn, preBtn, nextBtn;
    Weak<Image> talentImage, talentImage2, BGImage, IconImage, roleImage;
    Ref<Sprite> singleBG, allBG, BtnRed, BtnGray;
    Ref<PVPTalentRoleInfo> currentPVPTalentRole;
    Ref<RoleGold> currentRoleGold;
    Ref<PVPTalentInfo> currentSelectTalent;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPhysicalBack() override;

    void RefreshRoleTalent();
    void RefreshSelect(int seat);
    void OnReceiveRefreshUI();
    void OnLevelUp();
    void OnClickLevelUpBtn();
    void OnClickPreBtn();
    void OnClickNextBtn();
    /// The next owned role with talents before (-1) or after (1) the shown one; -1 when there is none.
    int GetTalentRoleID(int offset) const;

private:
    void OnDestroy() override;
    Ref<PVPTalentInfo> GetCurrentNeedSelectTalent() const;
    void ScrollToCurrentSelect();
    void OnOwnCountChanged(int64_t now, int64_t old);
    void ShowRole(int roleID);
};

struct ShowTalentDetailPopWinArgs {
    static constexpr WinName window = WinName::ShowTalentDetailPopWin;
    /// The reward as its row writes it, its parts joined by "_": the role (0 for points any role can use), then the
    /// figures shown.
    std::string reward;

    Args Pack() const { return {reward}; }
};

/// What a talent reward gives: a role's talent points, or points for any.
class ShowTalentDetailPopWin : public UIViewBase {
public:
    Weak<Label> describe;
    Weak<Image> icon_img;
    Weak<UIBtnBase> closeBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

}  // namespace game
