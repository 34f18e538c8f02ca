#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Forward.h"
#include "game/campaign/modes/land/LandChapters.h"
#include "game/data/enums/CampaignEnums.h"
#include "game/resources/download/ChapterHotLandDownloadQueue.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class BreakOutSelectItem;
struct LevelInfo;
struct Constant;
class Mission;
class ScrollRectEx;
class UIBtnBase;

struct BeachLandChapterMissionInfo {
    int missionIndex = 0;
    /// Where the mission's marker stands on the map.
    Vec2 position{0};
    /// Where the daily challenge's marker stands while this mission is the chosen one.
    Vec2 dailyPosition{0};

    void Describe(Fields& fields) { FIELDS(missionIndex, position, dailyPosition); }
};

struct BeachLandChapterInfo {
    int ChapterIndex = 0;
    /// By a mission's place in its mode, from 0: the normal missions, then the hard ones.
    List<BeachLandChapterMissionInfo> missionInfo;

    void Describe(Fields& fields) { FIELDS(ChapterIndex, missionInfo); }
};

/// The markers of every land chapter's map; the window offers as many land chapters as it has entries.
class BeachLandChapterConfig : public Asset {
public:
    List<BeachLandChapterInfo> Info;

    void Describe(Fields& fields) override { FIELDS(Info); }
};

/// The beach landings' window: one land chapter's map at a time with its eight missions of the chosen difficulty, the
/// chosen mission's briefing and rewards, the daily challenge, the download of the chapter's content, the card packs
/// that the last landing won, and the ways to the talents, to level select and to the card-pack offers.
class BeachLandingUI : public UIViewBase {
public:
    static constexpr int BeachLandMaxDownloadIndex = LandChapters::kMaxDownloadIndex;

    Ref<BeachLandChapterConfig> beachLandChapterConfig;
    Color norlBtnSprite{1, 0.8f, 0.2f, 1}, hardBtnSprite{0.9f, 0.25f, 0.2f, 1}, unSelectSprite{0.4f, 0.4f, 0.4f, 1};
    Ref<Sprite> graySp, yellowSp;
    List<Ref<Sprite>> mapList;
    Weak<Label> titleText, areaText, chapterText, desText, vigorText, goldText, cardText, expText, remainText,
        cardFlyCountText, skillCardEount, rewardTipsText, missionTitleText, missionTitleText1, missionTitleText2;
    Weak<Image> mainIcon;
    Weak<UIBtnBase> nextChapterBtn, previousChapterBtn, hardBtn, norlBtn, startBtn, giftPopBtn, dailyBtn, cardFlyBtn,
        talentUIBtn, mainBtn, downloadBtn, dailyRulesBtn;
    Weak<Entity> hardMapObj, norlMapObj, hardMapObj2, norlMapObj2, cardGetEndObj, giftPopObj, dailyMissionObj,
        dailyMissionSelectObj, dailyMissionLockObj, maskObj, hardTweenObj, dailyObj, cardFlyObj, cardTweenNeedHideObj,
        cardTweenNeedShowObj1, cardTweenNeedShowObj2, hardModeRedDotObj, hardChangeTweenObj, chapterNewUnlockRedDot,
        skillRedDot, norBgObj, hardBgObj, chapterInfoObj, skillObj, dailyTweenObj, dailyTitleObj, MissionTitleObj;
    Weak<ScrollRectEx> scroll;
    Weak<Widget> scrollRect, dailyItemRect;
    Weak<Canvas> cardFlyCanvas, cardFlyEffectCanvas;
    List<Weak<Image>> buffIcons, mapImage;
    List<Weak<Label>> infoTexts;
    List<Weak<BreakOutSelectItem>> itemList;
    List<Weak<TweenComponent>> norlAnimations, hardAnimations, changeHardAnimations;
    // The download panel
    Weak<Entity> downloadObj, downloadBtnObj, downloadingObj;
    Weak<Image> fillImage;
    Weak<Label> leftText, rightText, downLoadCompleteCount, resourceCount;
    float showNextTime = 0.1f;
    /// What every marker calls when an open one is tapped.
    Callback<Ref<BreakOutSelectItem>, Ref<Mission>> onClickSelectItem;

    int curChapterIndex = -1;
    BattleHard curBattleHard = BattleHard::H1;
    Ref<Mission> curMission;
    int curMissionIndex = 1;
    Weak<BreakOutSelectItem> curSelectItem;
    bool isNewDailyMission = false;
    bool isFirstOpen = true;
    int limitChapterIndex = 0;
    bool isPassEasyDailyMission = false, isPassHardDailyMission = false, isPassFirstHardMission = false;
    bool isPlayingCardTween = false;
    int index = 0;
    float posX = 0;
    int lastIndex = 0;

    void Describe(Fields& fields) override;
    void DescribeMethods(Methods& methods) override;
    void OnChildStart() override;
    void OnOpenComplete() override;
    void OnPhysicalBack() override;
    void OnRefocus() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void Refresh(const Args& args) override;

    /// The card-pack offers' pop-up asks for this after a purchase.
    void SetGiftPopBtnActive();
    /// Plays the markers' appearance again from the first.
    void OnItemShow();

    // What the window decides, which tests read
    bool IsLandChapterUnlocked(int landChapter) const;
    int HighestUnlockedLandChapter() const;
    int GetNearestUnlockedLandChapter(int landChapter) const;
    static bool IsUnlockChapter(int landChapter);
    static int GetNeedDownLoadIndex(int landChapter);
    /// A mission's place among the eight of its difficulty, from 1.
    static int GetNowMissionIndex(const Mission& mission);
    static bool NeedDownloadByLandChapter(int landChapter);
    /// What the chosen mission pays in gold at the player's furthest chapter.
    int64_t MissionGold() const;
    void ChangeChapter(int delta);
    void ChangeBattleHard(BattleHard hard, bool isFirstOpen);
    void OnClickDailyMissionBtn();
    void OnClickStartBtn();

    // The download panel
    void SetDownLoadObj(int landChapter);
    void OnClickDownLoadBtn();
    void OnDownLoadComplete();

private:
    const Constant& constant();
    List<Ref<Mission>>& GetMissionList(int landChapter, BattleHard hard);
    void SetMissionDic(BattleHard hard);
    Ref<Mission> GetNextUnlockedMission(const List<Ref<Mission>>& list, int position) const;
    static bool IsFirstHardMissionUnlocked();
    Ref<LevelInfo> GetLevelDataIfDownloaded(const Ref<Mission>& mission, int landChapter) const;

    void RigseterTimer();
    void SetRemainText();
    void SetMainIcon();
    void InitDailyMission();
    void InitBreakoutModePlayerPres();
    Ref<Mission> GetHighestMission();
    void OnChangeMission(const Ref<Mission>& mission);
    void SetMapImage();
    void ChangeMapActive(BattleHard hard);
    void RefreshHardBtnState();
    void RestartAll();
    void SetChapterState();
    void RefreshAllSelectItemState();
    void PlayChapterItemLineTween();
    void PlaySelectItem();
    void OnClickSelectItem(const Ref<BreakOutSelectItem>& item, const Ref<Mission>& mission);
    void SetLevelInfo(const Ref<Mission>& mission, int landChapter);
    void RefreshModifierInfo();
    void StartBattle();
    void OnClickMissionBtn();
    void OnClickGiftPopBtn();
    void OnClickTalenButton();
    void PlayPassTween();
    void ShowCardFly();
    void SetCardFlyCavnas(bool isAbove);
    void OnClickPlayCardFlyTween();
    void OpenBirthPop();
    void RefreshSkillPanelRedDot();
    void RefreshSkillObjActivate();
    void RefreshHardModeRedDot();
    void RefreshNewUnlockChapter(int landChapter);
    void SetDailyItemPosition();
    void MoveScrollTo(float x, bool tween);
    void OnDownLoadListener();
    void SetDownLoadBtnActive(int landChapter);
    void InitDownloadingInfo();
    void RefreshPackageCounts();
    void ShowDownloadedBytes(int64_t done, int64_t total, float progress);

    Ref<Constant> constant_;
    OrderedMap<int, List<Ref<Mission>>> norlMissionDic, hardMissionDic;
    List<Weak<BreakOutSelectItem>> itemQueue;
    Ref<ChapterHotLandDownloadQueue::Listener> downloadListener;
    RoutineHandle unlockTimer, tweenTimer, showTimer;
    Tween contentTween;
    bool isTimerRegistered = false;
};

}  // namespace game
