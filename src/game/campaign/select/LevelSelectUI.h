#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class Chapter;
class ChapterDownloadPanel;
class ChapterItem;
class LevelSelectGovern;
class LevelSelectLevelInfo;
class ScrollRectEx;

/// Announces a chapter newly open.
struct UnlockChapterWindowUIArgs {
    static constexpr WinName window = WinName::UnlockChapterWindowUI;
    Ref<Chapter> chapter;

    Args Pack() const { return {chapter}; }
};

/// Announces the governor of a chapter.
struct ChangeGovernorWindowUIArgs {
    static constexpr WinName window = WinName::ChangeGovernorWindowUI;
    Ref<Chapter> chapter;

    Args Pack() const { return {chapter}; }
};

/// The screen between the hub and a campaign battle: a chapter's map beside the current mission. What is selected
/// lives in `ChapterController`; this only steers and shows it.
class LevelSelectUI : public UIViewBase {
public:
    Weak<UIBtnBase> StartButton, StarButton, AdsSkipButton, PreMissionButton, NextMissionButton;
    Weak<UIBtnBase> PreStageButton, NextStageButton, bossBtn, noAdBtn;
    Weak<UIBtnBase> CollectGovernRewardButton, CollectGovernRewardButtonADS, CollectGovernRewardButtonADSAll;
    Weak<Label> StageNameText, StageIndexText, LockText, LockTip;
    Weak<Image> PreStageBG, NextStageBG, LockedImage, StartButton_Image;
    /// A locked chapter's picture, and the hint that the way there runs through the chapter before.
    Weak<Image> LockImage;
    Weak<Entity> lock_go;
    /// The start button's looks, by the holiday that runs.
    Ref<Sprite> HolidaySprite, thanksSprite, HalloweenSprite, NormalSprite;
    List<Weak<Image>> mapImages;
    Weak<Entity> LevelInfoLocked, AdsButton, PreRebellionEffect, RebellionEffect, AniMask;
    /// The governor's side of the map, which the black list's tutorial reveals.
    Weak<Entity> leftMaskObj;
    Weak<ScrollRectEx> StageScrollRect;
    Weak<ChapterItem> curChapterItem;
    Weak<LevelSelectGovern> levelSelectGovern;
    Weak<LevelSelectLevelInfo> levelSelectLevelInfo;
    Weak<ChapterDownloadPanel> downloadObj;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnOpenComplete() override;
    void RefreshHolidayLook();
    void OnPhysicalBack() override { UIController::Instance().Back(); }
    void OnCloseStart() override;
    void OnCloseComplete() override;

    void OnClickStartButton();

private:
    void Redraw();
    /// The shop's pushed pack shows its button only while it is on offer.
    void RefreshPushGift();
    void RefreshCurrentChapter();
    void RefreshUnLock();
    void RefreshAdsButton();
    void CheckPassGovenMode();
    void ChangeWeaponComplete();
    void OnClickNextStageButton();
    void OnStripReleased();
    void OnClickAdsSkipButton();
    void RefreshLeftMask();
    void OnFinishDesignatedGuide(int guideId, int index);

    float dragStartX = 0;
    /// The tutorial has shown the governor before it is over.
    bool isGovernorIntroduced = false;
    Tween slide;
};

}  // namespace game
