#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/net/board/LeaderSystem.h"
#include "game/pvp/RankSystem.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/PooledLists.h"

namespace game {

class RankAward;
class SeasonEndRankAward;
class TemplatePool;
class UIBtnBase;
struct MagickaRankRewardData;

/// What the season windows work out without widgets.
namespace SeasonRules {

/// A season's gold reward grows with the campaign: doubled for each chapter after the first that is open.
int64_t GetGoldNum(int num, int chapterIndex);
/// The rewards of a reward-table row, the head frame first when the row has no first reward.
List<std::pair<CheakPassRewardType, int>> RowRewards(const std::string& reward1, int num1, const std::string& reward2,
                                                     int num2, const std::string& reward3, int num3, int headFrame);

}  // namespace SeasonRules

/// A row of a season's leaderboard, or a band of its reward table with what it pays.
class RankAwardCellInfiniteData : public InfiniteListData {
public:
    /// Which face: the leaderboard's, or the reward table's.
    bool flag = false;
    LeaderInfo leader;
    List<std::pair<CheakPassRewardType, int>> rewards;

    RankAwardCellInfiniteData(bool flag, LeaderInfo leader) : flag(flag), leader(std::move(leader)) {}
    RankAwardCellInfiniteData(bool flag, LeaderInfo leader, const RankListData& row);
    RankAwardCellInfiniteData(bool flag, LeaderInfo leader, const MagickaRankRewardData& row);
};

/// The two faces of a season row: a player's place, portrait, rank, cups and rewards; or a band of the reward table, a
/// medal for places 1 to 3, else the band's name, and up to three rewards.
class RankAwardCellParts {
public:
    Weak<Entity> UiParent, PopWinParent;
    Weak<Image> UI_RankScoreImage, UI_RankImage, UI_HeadImage, PopWin_RankScoreImage;
    Weak<Label> UI_RankScoreTxet, UI_Name, UI_RankText, UI_CupText, PopWin_RankScoreTxet;
    Weak<RankAward> UI_RankAward1, UI_RankAward2, UI_RankAward3, PopWin_RankAward1, PopWin_RankAward2,
        PopWin_RankAward3;
    LeaderInfo leaderInfo;
    bool isself = false;

    virtual ~RankAwardCellParts() = default;
    void DescribeParts(Fields& fields);
    /// `ownReward`: the player's own standing in the running season, rather than the place's.
    void InitUI(bool ownReward);
    void InitPopWin(const List<std::pair<CheakPassRewardType, int>>& rewards);
    /// The player's present look on the row of their place in the running season.
    void TakePlayersLook(bool withCups);

protected:
    /// A plain row loads each picture itself; a list's rows share what they have loaded.
    virtual void LoadSprite(const std::string& path, const Weak<Image>& image);
    /// The portrait, and the rank tier where the board has tiers.
    virtual void ShowPortrait();
    /// What the row's place pays, or the player's own standing.
    virtual std::optional<LeaderRewardObj> PlaceReward(bool ownReward) const;
    /// Whether a slot without a reward keeps its empty frame rather than being hidden.
    virtual bool KeepsEmptySlots() const { return false; }

private:
    void ShowMedal(const Weak<Image>& image);
    void ShowAwards(const List<Weak<RankAward>>& slots, const List<std::pair<CheakPassRewardType, int>>& rewards);
};

class RankAwardCellInfiniteElement : public InfiniteListElement, public RankAwardCellParts {
public:
    void Describe(Fields& fields) override { DescribeParts(fields); }
    void OnUpdateData(InfiniteListScrollRect& scrollRect, const Ref<InfiniteListData>& data) override;
    void LoadSprite(const std::string& path, const Weak<Image>& image) override;
    static void OnLoadPic(const Ref<Sprite>& sprite, const Weak<Image>& image, const std::string& path);
    /// The season windows empty it as they close.
    static void ClearSpriteDic() { spriteDic.Clear(); }
    static inline OrderedMap<std::string, Ref<Sprite>> spriteDic;

private:
    Ref<RankAwardCellInfiniteData> data;
};

/// The player's own row under a leaderboard.
class RankAwardCell : public WidgetComponent, public RankAwardCellParts {
public:
    void Describe(Fields& fields) override { DescribeParts(fields); }
    /// [true, the player's row, true]: the leaderboard face of the player.
    void Refresh(const LeaderInfo& leader, bool own);
};

/// A past season to show.
class RankItem : public WidgetComponent {
public:
    Weak<UIBtnBase> SelectButton;
    Weak<Image> imageBg;
    Weak<Label> titleText;
    Weak<Entity> selectObj;
    int seasonid = 0;

    void Describe(Fields& fields) override;
    void Refresh(int id);
    void OnClickSelectButton();

private:
    void OnCreate() override;
};

/// The season's leaderboard with each place's reward, the player's own row, the time left, and past seasons' boards.
class PVPSeasonAwardUI : public UIViewBase {
public:
    Weak<Label> SeasonText, TimeText;
    Weak<Entity> Waiting, content, ownObj, rankListObj;
    Weak<InfiniteListScrollRect> InfiniteList, InfiniteHistory;
    Weak<RankAwardCell> PlayerCell;
    Weak<UIBtnBase> historyBtn, currentBtn;
    Weak<Image> historyIamge, currentImage;
    Weak<Widget> historyContent, historySrollContent, currentSrollContent;
    Weak<RankItem> rankObj;
    List<LeaderInfo> LeaderInfoList, LeaderInfoListHistory;
    bool isCurrentSeason = true;
    List<int> seasonNumList;
    int currentSelactSeason = 0;
    /// From opening to closing: replies after that change nothing.
    bool waitcallback = false;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void DescribeMethods(Methods& methods) override;

    void SetShowInfo();
    void OnClickHistoryBtn();
    void OnClickCurrentBtn();
    void SeasonRankListSelect(int seasonId);
    void InitList();
    void Callback(bool ok);
    void HistoryCallback(bool ok);
    void Refreshitems();
    void RefreshHistoryRank();
    void RefSeasonRankInfo(int season);
    void Settime();
    void PopAwardPopWin();
};

/// The reward table of the running PVP season.
class PVPSeasonAwardPopWin : public UIViewBase {
public:
    Weak<InfiniteListScrollRect> InfiniteList;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override { CloseSelf(); }
};

/// The reward table of the running defence season.
class GVESeasonAwardPopWin : public PVPSeasonAwardPopWin {
public:
    void Refresh(const Args& args) override;
};

/// A new PVP season has begun.
class NewSeasonPopWin : public UIViewBase {
public:
    Weak<UIBtnBase> confirm;
    Weak<Label> SeasonName;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
};

/// What an ended season pays, granted as the player confirms it whichever way they close it.
class SeasonEndGiftPopWin : public UIViewBase {
public:
    Weak<UIBtnBase> confirm, cancel;
    Weak<Label> title;
    Weak<Entity> awardParent;
    Weak<SeasonEndRankAward> award;
    std::optional<LeaderRewardObj> reward;
    /// The seal windows of the chests granted, shown after the grant.
    List<Completion<>> PopEvent;
    Ref<RankInfo> oldInfo;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { GetReward(); }
    /// Grants everything as one event, then starts the new season.
    virtual void GetReward();
    void GetSeasonReward(CheakPassRewardType kind, int num);
    virtual void GetOtherReward();

protected:
    /// The reward of the ended season, and the title of the window.
    virtual std::optional<LeaderRewardObj> SeasonReward() const;
    virtual std::string TitleKey() const { return "Leaderboard4"; }
    virtual bool ShowsRankFrame() const { return true; }
    /// After the grant: the season moves on.
    virtual void StartNextSeason();

    Ref<TemplatePool> pool;
};

/// What an ended defence season pays.
class GVESeasonEndGiftPopWin : public SeasonEndGiftPopWin {
protected:
    std::optional<LeaderRewardObj> SeasonReward() const override;
    std::string TitleKey() const override { return "DevilWar_UI22"; }
    bool ShowsRankFrame() const override { return false; }
    void GetOtherReward() override;
    void StartNextSeason() override;
};

struct NewSeasonRankPopWinArgs {
    static constexpr WinName window = WinName::NewSeasonRankPopWin;
    /// The rank before the reset.
    Ref<RankInfo> old;

    Args Pack() const { return {old}; }
};

/// The rank before the season's reset, and the rank after it.
class NewSeasonRankPopWin : public UIViewBase {
public:
    Weak<Label> title, oldTitle;
    Weak<Image> RankIcon, OldRankInfo;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
};

/// Promotion to a rank tier, or demotion from one.
class ShowRankPopWin : public UIViewBase {
public:
    Weak<UIBtnBase> confirm, cancel;
    Weak<Label> title, level, hudTitle, RankName;
    Weak<Image> icon, RankIcon;
    Weak<Entity> Up, Down;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
};

/// A rank tier's icon, name and bonus, for the tier the layout names.
class ShowRankAddRewardItem : public WidgetComponent {
public:
    Weak<Image> Icon;
    Weak<Label> Name, Reward;
    int RankID = 0;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace game
