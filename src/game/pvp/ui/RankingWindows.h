#pragma once

#include "engine/ui/Forward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/activities/rank/RankListRecords.h"
#include "game/data/enums/PVPEnums.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/PooledLists.h"

namespace game {

class RankAward;
class RankedActivity;
class ScoreListActivity;
class TaskBase;
class TemplatePool;
class UIBtnBase;
class WeekRankTaskGroup;

/// What the rank-list windows work out without widgets.
namespace RankingRules {

/// The medal of places 1 to 3; empty for the others.
std::string MedalSprite(int place);
/// The countdown to a period's end: "ActivityTask72" once it has run out, else the time, after "task6" on the daily
/// and weekly lists.
std::string LeftTime(int64_t secondsLeft, bool withLabel);
/// Where the weekly chest's marker stands for the score between this chest and the next: 0 to 1.
float ChestProgress(int weekScore, int chestScore, int span);
/// The map that a map task sends the player to, from its first argument: 2 and 3 name two maps that must be open.
int TaskMap(int argument);
/// The line of a task: its text, with the texts of its property keys in the placeholders.
std::string TaskLine(const TaskBase& task);
/// Of tabs that are buttons, the one that cannot be pressed is the one shown: its "Selected" mark is lit.
void LightChosenTabs(std::initializer_list<Weak<UIBtnBase>> tabs);

}  // namespace RankingRules

/// A row of a rank list: `args` holds the one player it shows.
class PVPRankingCellInfiniteListData : public InfiniteListData {
public:
    List<RankListPlayerInfo> args;

    explicit PVPRankingCellInfiniteListData(RankListPlayerInfo info) { args.Add(std::move(info)); }
};

/// One place of a rank list: medal or number, portrait, rank, name, score and the place's rewards.
class PVPRankingCellInfiniteElement : public InfiniteListElement {
public:
    Weak<Image> UI_RankScoreImage, UI_RankImage, UI_HeadImage;
    Weak<Label> UI_RankScoreText, UI_Name, UI_ScoreText;
    List<Weak<RankAward>> awardList;
    std::optional<RankListPlayerInfo> playerInfo;

    void Describe(Fields& fields) override;
    void OnUpdateData(InfiniteListScrollRect& scrollRect, const Ref<InfiniteListData>& data) override;
    void OnClearData() override;
    /// Shows a row outside any list: the player's own.
    void Show(const RankListPlayerInfo& info);
    virtual void RefreshUI();
    /// Through the cache that all rank cells share, so that a picture shown by many rows loads once.
    void LoadSprite(const std::string& path, const Weak<Image>& image);
    static void OnLoadPic(const Ref<Sprite>& sprite, const Weak<Image>& image, const std::string& path);
    /// Each rank window empties it when it has closed.
    static void ClearSpriteDic() { spriteDic.Clear(); }
    static inline OrderedMap<std::string, Ref<Sprite>> spriteDic;

protected:
    /// The general form hides the place of a row without score; the daily list always shows places and rewards.
    void Fill(bool daily);

private:
    Weak<InfiniteListScrollRect> list;
    Ref<PVPRankingCellInfiniteListData> data;
};

class PVPDayRankingCellInfiniteElement : public PVPRankingCellInfiniteElement {
public:
    void RefreshUI() override { Fill(true); }
};

/// A rank task: its line, its progress, its points and a way to where it is advanced.
class PVPRankingTaskItem : public WidgetComponent {
public:
    Weak<Label> taskName, normal_Num, maxValue_Num, taskImagesText, taskImagesDes, maxValueDes, onceScore, score;
    Weak<Entity> taskImageParent, taskImage, ImageContent, normalContent, maxValusContent;
    Weak<Image> powerImage, background;
    Weak<UIBtnBase> GoBtn;
    Ref<Sprite> completeSprite, unCompleteSprite;
    Ref<TaskBase> task;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<TaskBase>& shown);
    void SetIsCompleteTask(bool complete);
    /// Pips for a streak: lit as far as it has come.
    void ShowContinuousRank(const std::string& describeKey, bool isMap);
    void ResetNumContent();
    void OnClickBtn();

private:
    void OnCreate() override;
    /// Closes the task's list, then runs `then`.
    void CloseFirst(Completion<> then);
    Ref<TemplatePool> taskImagePool;
};

/// A score chest of the week: shut or open, and how far the score has come towards the next.
class PVPWeekChestItem : public WidgetComponent {
public:
    Weak<Image> chest, chest_big, jinduSlider;
    Ref<Sprite> closeChest, openChest;
    Weak<Label> score;
    Weak<Toggle> toggle;
    Weak<Entity> jiantou, jindu;

    void Describe(Fields& fields) override;
    void Refresh(bool isOpen, int chestScore, int maxScore);
};

/// A button for one group of the week's tasks, locked until its day.
class PVPWeekTaskGroupItem : public WidgetComponent {
public:
    Weak<Entity> lock_obj2;
    Weak<UIBtnBase> lock_obj;
    Weak<Label> groupName;
    Ref<WeekRankTaskGroup> weekRankTaskGroup;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<WeekRankTaskGroup>& group);

private:
    void OnCreate() override;
};

/// What the three rank-list windows share: the wait for the list, the top places, the player's own row and the
/// countdown to the period's end.
class RankingWindowBase : public UIViewBase {
public:
    Weak<Entity> ShowContent, WaitContent;
    Weak<InfiniteListScrollRect> InfiniteList;
    Weak<PVPRankingCellInfiniteElement> player;
    Weak<Label> Score, Time;

    void Describe(Fields& fields) override;
    void OnPhysicalBack() override;
    void OnCloseComplete() override;

protected:
    virtual RankedActivity& System() const = 0;
    virtual int ShownRows() const { return 100; }
    virtual int64_t PeriodSeconds() const = 0;
    /// The player's row when the list has none of theirs; none keeps what was shown.
    virtual std::optional<RankListPlayerInfo> OwnRow() const { return std::nullopt; }

    void StartWaiting();
    /// When the list has come.
    void GetMessageCallback();
    virtual void OnListArrived() {}
    /// The countdown of a period that began then: labelled for the day and the week, bare for the hour.
    std::string GetLeftTime(int64_t createdTime) const;
    /// Per frame, while the window shows.
    virtual void Countdown() { SetTime(); }
    void SetTime();
    void SetChallengeTime();

private:
    /// The list's lower edge as laid out, over the room of the player's own row.
    std::optional<Vec2> listOffsetMin;
};

/// The hourly challenge's list.
class PVPHourRankingUI : public RankingWindowBase {
public:
    Weak<Widget> rankContentT;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;

private:
    RankedActivity& System() const override;
    int ShownRows() const override { return 10; }
    int64_t PeriodSeconds() const override { return 3600; }
    void Countdown() override { SetChallengeTime(); }
};

/// The daily and weekly windows: their tasks, and their list behind a switch.
class RankingTasksWindow : public RankingWindowBase {
public:
    Weak<UIBtnBase> Tip_btn, taskBtn, RankListBtn;
    Weak<Entity> TaskParent, taskContent, RankListContent;
    Weak<PVPRankingTaskItem> taskItem;
    bool isTaskList = true;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnClickTask();
    void OnClickRankList();
    void OnSwitchBtn();
    void OpenTipPopWin();

protected:
    virtual RankListEnum ListKind() const = 0;
    virtual ScoreListActivity& ScoreList() const = 0;
    RankedActivity& System() const override;
    /// Where the list does not hold the player, their estimated place with its reward.
    std::optional<RankListPlayerInfo> OwnRow() const override;
    Ref<TemplatePool> taskPool;
};

/// The daily list and the day's tasks.
class PVPDayRankingUI : public RankingTasksWindow {
public:
    Weak<Widget> rankContentT, taskContentT;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;

private:
    ScoreListActivity& ScoreList() const override;
    int64_t PeriodSeconds() const override { return 86400; }
    RankListEnum ListKind() const override { return RankListEnum::DayRankList; }
};

/// The weekly list, the week's task groups and its score chests.
class PVPWeekRankingUI : public RankingTasksWindow {
public:
    Weak<Entity> DetailParent, TaskGroupParent, contentSizeFitter;
    Weak<RankAward> DetailItem;
    Weak<PVPWeekTaskGroupItem> taskGroupItem;
    List<Weak<PVPWeekChestItem>> ChestList;
    Weak<Widget> taskListContent;
    List<Weak<UIBtnBase>> groupBtnList;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void RefreshTaskContent();
    void OnClickTaskGroup(const Ref<WeekRankTaskGroup>& group, const Ref<UIBtnBase>& button);
    void RefreshChest();
    void RefreshChestDetailReward(int order);
    void OnChestClick(bool on);

private:
    ScoreListActivity& ScoreList() const override;
    int64_t PeriodSeconds() const override { return 604800; }
    RankListEnum ListKind() const override { return RankListEnum::WeekRankList; }
    void OnListArrived() override { RefreshTaskContent(); }

    Ref<TemplatePool> DetailPool, taskGroupPool;
    /// The groups of the buttons in `groupBtnList`, in the same order.
    List<Ref<WeekRankTaskGroup>> shownGroups;
};

/// A row of the place rewards: a medal or a range of places, and up to three rewards.
class RankListPopWinInfiniteElement : public InfiniteListElement {
public:
    Weak<Image> PopWin_RankScoreImage;
    Weak<Label> PopWin_RankScoreTxet;
    List<Weak<RankAward>> awardList;

    void Describe(Fields& fields) override;
    void OnUpdateData(InfiniteListScrollRect& scrollRect, const Ref<InfiniteListData>& data) override;
    static void AddDir(const std::string& id, const std::string& num,
                       List<std::pair<std::string, std::string>>& rewardDir);
};

struct RankListAwardPopWinArgs {
    static constexpr WinName window = WinName::RankListAwardPopWin;
    RankListEnum list;

    Args Pack() const { return {list}; }
};

/// The place rewards of the daily or the weekly list.
class RankListAwardPopWin : public UIViewBase {
public:
    Weak<Label> title, des;
    Weak<InfiniteListScrollRect> InfiniteList;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
};

}  // namespace game
