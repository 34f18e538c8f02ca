#pragma once

#include "engine/ui/Forward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/pvp/ui/MilestoneRewardCell.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class TemplatePool;
class UIBtnBase;
struct MagickaMilepostRewardData;
struct PlayerGVEActivitydata;

/// What the activity screen decides without widgets.
namespace GVEActivityRules {

/// The countdown's text for the seconds left in the period.
std::string TimeText(double secondsLeft);
/// The horizontal scroll position, 0 to 1, that brings the milestone at `index` near the middle of the view.
float ScrollPosition(float specing, int index, float viewWidth, float contentWidth);
/// Pays one cell of a reached milestone and marks it claimed, as one save; false, paying nothing, when it was claimed
/// already or the souls have not reached it.
bool Claim(const MagickaMilepostRewardData& milestone, int index, const std::string& rewardWord, int num);

}  // namespace GVEActivityRules

/// One currency reward of a milestone, claimed by a tap: at once for gold and PVP gold, after an advert for diamonds.
class GVEActiveRewardItemCell : public MilestoneRewardCell {
public:
    Ref<MagickaMilepostRewardData> gveReward;
    Weak<Image> IconType;

    void Describe(Fields& fields) override;
    void SetValue(const std::string& reward, int count, const Ref<MagickaMilepostRewardData>& milestone, int which,
                  bool received);
    void RefreshIcon();
    void GetReward();
    /// After the advert, or at once: pays the cell it was asked for.
    void ReceiveCallBack(const Ref<MagickaMilepostRewardData>& milestone, int which, const std::string& reward,
                         int count);

private:
    void OnCreate() override;
    bool Reached() const override;
};

/// One milestone of the strip: the souls it needs, the bar to the next one, where the player stands and its rewards.
class GVEActiveRewardItem : public WidgetComponent {
public:
    Ref<MagickaMilepostRewardData> reward;
    Weak<Entity> Reward_Obj, Handle_Obj, Num_Parent_Obj, Player_Num_Obj, Slider_Obj, ShiPin, BackLight;
    Weak<Label> NumTitle, PlayerNum;
    Weak<Slider> NumExp;
    Weak<GVEActiveRewardItemCell> cell_one, cell_two;
    Weak<Image> diamondImage, jiantou;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<MagickaMilepostRewardData>& milestone, const Ref<PlayerGVEActivitydata>& claims);
    void SetSlider();

private:
    void Tint(const Ref<PlayerGVEActivitydata>& claims);
    void PlaceMarker(const Weak<Entity>& anchor);
};

/// The ladder of the running defence period as a strip of milestones, with the souls gathered and the time left.
class GVEActivityDetailUI : public UIViewBase {
public:
    Weak<Entity> itemTemplate, Content;
    Weak<ScrollView> scrollRect;
    Weak<Widget> content;
    Weak<Label> Time;
    List<Ref<GVEActiveRewardItem>> ItemList;
    /// The distance from one milestone to the next.
    float specing = 360;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;

    void RefreshGift();
    void SetPos();
    void SetTime();

private:
    Ref<TemplatePool> pool;
};

}  // namespace game
