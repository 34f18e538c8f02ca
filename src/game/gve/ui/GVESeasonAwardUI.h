#pragma once

#include "game/pvp/ui/SeasonWindows.h"

namespace game {

class SeasonEndRankAward;
class TemplatePool;
class UIBtnBase;

/// A row of the defence season's board, or a band of its reward table. The rows of one list share their pictures,
/// loaded once each until the window closes.
class GVERankAwardCellInfiniteElement : public InfiniteListElement, public RankAwardCellParts {
public:
    static inline OrderedMap<std::string, Ref<Sprite>> spriteDic;

    void Describe(Fields& fields) override { DescribeParts(fields); }
    void OnUpdateData(InfiniteListScrollRect& scrollRect, const Ref<InfiniteListData>& data) override;

protected:
    void LoadSprite(const std::string& path, const Weak<Image>& image) override;
    void ShowPortrait() override;
    std::optional<LeaderRewardObj> PlaceReward(bool ownReward) const override;
    bool KeepsEmptySlots() const override { return true; }
};

/// The player's own row under the defence season's board, with what their standing would earn now.
class GVERankAwardCell : public WidgetComponent, public RankAwardCellParts {
public:
    void Describe(Fields& fields) override { DescribeParts(fields); }
    /// The board's face of `leader`; `own` for the player's row.
    void Refresh(const LeaderInfo& leader, bool own);

protected:
    std::optional<LeaderRewardObj> PlaceReward(bool ownReward) const override;
    bool KeepsEmptySlots() const override { return true; }
};

/// The running defence season's board from the game server, each place with what it earns at the season's end, the
/// player's own row and the time left.
class GVESeasonAwardUI : public UIViewBase {
public:
    List<LeaderInfo> LeaderInfoList;
    /// From opening to closing: answers after that change nothing.
    bool waitcallback = false;
    Weak<Entity> Waiting, content, ownObj, rankListObj;
    Weak<InfiniteListScrollRect> InfiniteList;
    Weak<GVERankAwardCell> PlayerCell;
    Weak<Label> SeasonText, TimeText;
    Weak<UIBtnBase> rewardBtn;

    void Describe(Fields& fields) override;
    void DescribeMethods(Methods& methods) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;

    void Callback(bool ok);
    void Refreshitems();
    void Settime();
    void PopAwardPopWin();
    void SetShowInfo();

private:
    Args openingArgs;
    /// Counts the openings, so that an answer to an earlier one is known.
    int opening = 0;
};

/// What the season that has ended pays the player, shown without granting it.
class GVEGiftPopWin : public UIViewBase {
public:
    Weak<UIBtnBase> confirm, cancel;
    Weak<Label> title;
    Weak<Entity> awardParent;
    Weak<SeasonEndRankAward> award;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;

private:
    Ref<TemplatePool> pool;
};

}  // namespace game
