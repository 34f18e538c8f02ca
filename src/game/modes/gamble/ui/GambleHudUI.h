#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/PooledLists.h"

namespace game {

class CrosshairBase;
class LocalizedLabel;
class ScrollContent_GambleItem;
class ScrollMoveGroup_BuyWeapon;
class ScrollRectEx;
class UIBtnBase;
class UIScrollBase;
struct GambleRewardItem;

/// The range's screen: what the run has banked, what clearing it would pay back, the strip of rings, the automatic
/// fire and the way out with the prize. Every banked reward flies into its counter.
class GambleHudUI : public UIViewBase {
public:
    Weak<UIBtnBase> CancelButton;
    Weak<Label> goldNum, diamNum, pvpNum, weaponNum;
    Weak<ScrollRectEx> ringScroll;
    Weak<ScrollContent_GambleItem> ringList;
    Weak<ScrollMoveGroup_BuyWeapon> ringMove;
    /// The strip's data: 1 to 105, of which the first five are blank lead-in cells.
    List<int> currentShownData;
    Weak<LocalizedLabel> superRewardText;
    Weak<Label> superRewardTextNum;
    Weak<Entity> superRewardNumObj;
    /// Twice what the run has spent.
    Weak<Label> costDiamondText;
    Weak<UIBtnBase> costTips;
    Weak<Entity> costTipsObj;
    bool isShowTips = false;
    Weak<Entity> goldEffectPos, diamondEffectPos, pvpGoldEffectPos, weaponEffectPos;
    Weak<Entity> weaponEffect, weaponBG;
    Weak<Image> weaponEffectIcon;
    Weak<Label> weaponName, weaponAre;
    Weak<Entity> weaponTextTips;
    Weak<Entity> OcclusionObj, OcclusionDieObj;
    Weak<UIBtnBase> automaticBtn, stopAutomaticBtn;
    Weak<Entity> automaticObj, stopAutomaticObj;
    Weak<Entity> effectObj;
    Ref<Sprite> goldImage, pvpGoldImage, diamonImage;
    Weak<Entity> rewardgold, rewardpvpgold, rewarddiamond, rewardweapon;
    // The hands: the view that drags turn, and the crossbow's sight; the fire button's trigger is its own.
    Weak<UIScrollBase> scroll;
    Weak<CrosshairBase> HandCrossbowAim;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { OnExitClick(); }
    void OnCloseStart() override;

private:
    void OnCoverControls(bool cover);
    void OnCoverAfterLoss(bool cover);
    void OnStopAutomatic();
    void OnExitClick();
    void SwitchAuto(bool on);
    void OnRefHudReward(const Ref<GambleRewardItem>& item, int convertedWeapon);
    void OnCostDiamond(int64_t cost);
    void RefreshSuperReward();
    void JumpStrip(int index);
    void ResetPresentation();
    void ShowWeaponLine(int weaponId);
    Routine PlayReward(Ref<GambleRewardItem> item, int convertedWeapon);
    Routine FlyMoney(Ref<Sprite> picture, Ref<Entity> landing);
    Routine FlyWeapon(int weaponId, Ref<Entity> landing);
    Routine FloatNote();
    void CountUp(const Weak<Label>& label, int64_t from, int64_t to);
    void Bounce(const Ref<Entity>& icon);
    Routine ShowWeaponOnceLoaded();

    RoutineHandle effect;
    List<Tween> tweens;
    bool isListening = false;
};

/// A cell of the ring strip.
class GambleItem : public Component, public IScrollItem {
public:
    Weak<Label> gambleRingNum;
    Weak<Entity> imageBG;
    Ref<Sprite> ptImage, gjImage, zgImage;
    Weak<Image> bg;
    Weak<Entity> hitObj, selectObj;

    void Refresh(int index, const Value& data) override;
    void Describe(Fields& fields) override;
};

}  // namespace game
