/*
 * Fills the PVP leaderboard and its reward tables, pays the gift of an ended season and announces
 * changes of rank. The leaderboard asks the server for a ranking and builds its rows when the
 * callback arrives; a past season is chosen through an event, and SeasonSystem::selectSeason holds
 * the choice. Leaderboard rows and reward rows share one kind of cell, and a flag in the row's
 * data picks the layout. The gift window reads the reward in Refresh and pays it in GetReward, so
 * Refresh has to come first; its GVE variant swaps single steps of that sequence.
 */
#include "game/pvp/ui/SeasonWindows.h"

#include "game/app/GameHooks.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/ShopTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/net/GVEServer.h"
#include "game/net/PVPServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/pvp/ui/RankAwards.h"
#include "game/pvp/ui/RankingWindows.h"
#include "game/resources/ResMgr.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(RankAwardCellInfiniteElement);
REGISTER_CLASS(RankAwardCell);
REGISTER_CLASS(RankItem);
REGISTER_CLASS(PVPSeasonAwardUI);
REGISTER_CLASS(PVPSeasonAwardPopWin);
REGISTER_CLASS(GVESeasonAwardPopWin);
REGISTER_CLASS(NewSeasonPopWin);
REGISTER_CLASS(SeasonEndGiftPopWin);
REGISTER_CLASS(GVESeasonEndGiftPopWin);
REGISTER_CLASS(NewSeasonRankPopWin);
REGISTER_CLASS(ShowRankPopWin);
REGISTER_CLASS(ShowRankAddRewardItem);

using UIParts::SetShown;

namespace {

using UIParts::SetText;

// Without a tier the image keeps the picture it already has.
void RankPicture(const Weak<Image>& image, const Ref<RankInfo>& tier) {
    if (image && tier) Util::LoadSprite(image.Lock(), "UI/Jibie/" + tier->icon);
}

// Read afresh on each call, so the result can differ before and after a new season starts. It may
// be null, and callers test for that.
Ref<RankInfo> CurrentTier() { return RankSystem::Instance().CurrentRankInfo(); }

void Play(AudioName sound) { AudioController::Instance().PlayOneShot(sound); }

}  // namespace

// The amount doubles with each chapter after the first: 100 in chapter 3 gives 100 << 2 = 400,
// while chapters 1 and 0 both give 100. Widening to 64 bits before the shift keeps large amounts
// from overflowing an int.
int64_t SeasonRules::GetGoldNum(int num, int chapterIndex) {
    return static_cast<int64_t>(num) << std::max(chapterIndex - 1, 0);
}

// Returns three entries in column order, so that an entry's index is also the index of its slot. A
// head frame takes the first entry when the first reward is the text "0": with headFrame 7 the
// entry becomes {headFrame, 7} and num1 is ignored.
List<std::pair<CheakPassRewardType, int>> SeasonRules::RowRewards(const std::string& reward1, int num1,
                                                                  const std::string& reward2, int num2,
                                                                  const std::string& reward3, int num3, int headFrame) {
    const auto kind = [](const std::string& text) { return Util::ToEnum<CheakPassRewardType>(text); };
    List<std::pair<CheakPassRewardType, int>> rewards;
    if (reward1 == "0" && headFrame != 0) {
        rewards.Add({CheakPassRewardType::headFrame, headFrame});
    } else {
        rewards.Add({kind(reward1), num1});
    }
    rewards.Add({kind(reward2), num2});
    rewards.Add({kind(reward3), num3});
    return rewards;
}

// The reward tables

RankAwardCellInfiniteData::RankAwardCellInfiniteData(bool flag, LeaderInfo leader, const RankListData& row)
    : flag(flag),
      leader(std::move(leader)),
      rewards(SeasonRules::RowRewards(row.reward1, row.num1, row.reward2, row.num2, row.reward3, row.num3,
                                      row.headFrame)) {}

// These rows pass 0 for the head frame, so the first entry is read from reward1 whatever its text
// is.
RankAwardCellInfiniteData::RankAwardCellInfiniteData(bool flag, LeaderInfo leader, const MagickaRankRewardData& row)
    : flag(flag),
      leader(std::move(leader)),
      rewards(SeasonRules::RowRewards(row.reward1, row.num1, row.reward2, row.num2, row.reward3, row.num3, 0)) {}

void RankAwardCellParts::DescribeParts(Fields& fields) {
    OPTIONAL_FIELDS(UiParent, PopWinParent, UI_RankScoreImage, UI_RankImage, UI_HeadImage, PopWin_RankScoreImage,
                    UI_RankScoreTxet, UI_Name, UI_RankText, UI_CupText, PopWin_RankScoreTxet, UI_RankAward1,
                    UI_RankAward2, UI_RankAward3, PopWin_RankAward1, PopWin_RankAward2, PopWin_RankAward3);
}

namespace {

/// Taps on the clear parts of a tab miss it.
constexpr float kTransparentMiss = 0.5f;

// The rule of SeasonRules::RowRewards for a reward whose kinds are already parsed: `none` stands
// where the table has "0". A first reward of `none` with headFrame 12 gives {headFrame, 12} first.
List<std::pair<CheakPassRewardType, int>> Pairs(const LeaderRewardObj& reward) {
    using enum CheakPassRewardType;
    const bool frameFirst = reward.reward1 == none && reward.headFrame != 0;
    return {frameFirst ? std::pair{headFrame, reward.headFrame} : std::pair{reward.reward1, reward.num1},
            {reward.reward2, reward.num2},
            {reward.reward3, reward.num3}};
}

// False while there is no current season, so rows then keep the look that came with their data.
bool IsRunningSeason(int season) {
    const Ref<SeasonInfo> current = SeasonSystem::Instance().currentSeasonInfo;
    return current && current->id == season;
}

}  // namespace

// Lays the player's present name, tier and head over a record that may be older. Place and season
// stay as they were, because the medal and the reward are worked out from them.
void RankAwardCellParts::TakePlayersLook(bool withCups) {
    const LeaderInfo self = LeaderSystem::SelfInfo();
    leaderInfo.name = self.name;
    leaderInfo.rankInfo = self.rankInfo;
    leaderInfo.head = self.head;
    if (withCups) leaderInfo.cup = self.cup;
}

// An empty path leaves the image untouched, so a caller that may have no picture has to hide the
// image itself, as ShowMedal does.
void RankAwardCellParts::LoadSprite(const std::string& path, const Weak<Image>& image) {
    if (image && !path.empty()) Util::LoadSprite(image.Lock(), path);
}

// Expects an index from 0 and asks for the medal of place index + 1. The test for an empty name is
// needed beside the one for the top three, since an index of -1 also counts as less than 3.
void RankAwardCellParts::ShowMedal(const Weak<Image>& image) {
    // The player's own row stands at no place, and so has no medal.
    const std::string medal = RankingRules::MedalSprite(leaderInfo.index + 1);
    SetShown(image, leaderInfo.index < 3 && !medal.empty());
    LoadSprite(medal, image);
}

// Rewards keep their slot and do not close up: with {diamond, none, gold} the second slot stays
// empty between the other two. Slots without a reward are refreshed to `none` as well, because a
// reused cell still holds the awards of its former row.
void RankAwardCellParts::ShowAwards(const List<Weak<RankAward>>& slots,
                                    const List<std::pair<CheakPassRewardType, int>>& rewards) {
    for (int i = 0; i < slots.Count(); ++i) {
        const bool filled = i < rewards.Count() && rewards[i].first != CheakPassRewardType::none;
        SetShown(slots[i], filled || KeepsEmptySlots());
        // A layout may lack a slot, so the pointer is tested before the slot is refreshed.
        if (!slots[i]) continue;
        if (filled) {
            slots[i]->Refresh(rewards[i].first, rewards[i].second, 0);
        } else {
            slots[i]->Refresh(CheakPassRewardType::none, 0, 0);
        }
    }
}

// The tier may be missing from a record; its picture and level text then stay as they were.
void RankAwardCellParts::ShowPortrait() {
    LoadSprite("UI/Jibie/" + leaderInfo.head, UI_HeadImage);
    if (leaderInfo.rankInfo) LoadSprite("UI/Jibie/" + leaderInfo.rankInfo->icon, UI_RankImage);
    if (leaderInfo.rankInfo) SetText(UI_RankText, Util::GetLevelName(leaderInfo.rankInfo->level));
}

// The player's own reward comes from LeaderSystem. For others it is looked up by season and by
// place counted from 1, so index 4 asks for place 5. An empty result leaves the slots without
// awards.
std::optional<LeaderRewardObj> RankAwardCellParts::PlaceReward(bool ownReward) const {
    if (ownReward) return LeaderSystem::Instance().GetSelfReward();
    return LeaderSystem::GetLeaderRewardObj(leaderInfo.seasonid, leaderInfo.index + 1);
}

// List cells are refreshed again and again while scrolling, so loaded sprites are kept by path in
// a cache that the cells share. The callback captures a weak image and the path but not the cell,
// and so does not depend on the cell still being there.
void RankAwardCellInfiniteElement::LoadSprite(const std::string& path, const Weak<Image>& image) {
    if (!image || path.empty()) return;
    if (const Ref<Sprite>* cached = spriteDic.Find(path)) return image->SetSprite(*cached);
    ResMgr::Instance().PreloadPrefab<Sprite>(
        path, {image.Lock(), [image, path](const Ref<Sprite>& sprite) { OnLoadPic(sprite, image, path); }});
}

// The image may have gone by the time the sprite arrives; the sprite is still cached for the next
// cell. A failed load is not cached, so a later request for the same path tries again.
void RankAwardCellInfiniteElement::OnLoadPic(const Ref<Sprite>& sprite, const Weak<Image>& image,
                                             const std::string& path) {
    if (image) image->SetSprite(sprite);
    if (sprite && !spriteDic.Contains(path)) spriteDic.Set(path, sprite);
}

// Lowers the index of the player's own record in place, so it must run once for each fresh copy of
// leaderInfo; a second run would move the player up a place. An own place of 5 becomes index 4 and
// is printed as 5. An own place of 0 becomes -1, which shows neither medal nor number.
void RankAwardCellParts::InitUI(bool ownReward) {
    // The player's own record carries a place from 1.
    if (isself) --leaderInfo.index;
    SetShown(UiParent, true);
    SetShown(PopWinParent, false);
    ShowMedal(UI_RankScoreImage);
    // Indices 0 to 2 have a medal in place of the number, so the number starts at fourth place.
    SetShown(UI_RankScoreTxet, leaderInfo.index > 2);
    SetText(UI_RankScoreTxet, std::to_string(leaderInfo.index + 1));
    ShowPortrait();
    SetText(UI_CupText, std::to_string(leaderInfo.cup));
    SetText(UI_Name, leaderInfo.name);
    const std::optional<LeaderRewardObj> reward = PlaceReward(ownReward);
    ShowAwards({UI_RankAward1, UI_RankAward2, UI_RankAward3},
               reward ? Pairs(*reward) : List<std::pair<CheakPassRewardType, int>>{});
}

// A row of a reward table stands for a band of places, so its label is the text key in index_array
// and not a number. The first three bands carry medals like the first three places.
void RankAwardCellParts::InitPopWin(const List<std::pair<CheakPassRewardType, int>>& rewards) {
    SetShown(UiParent, false);
    SetShown(PopWinParent, true);
    ShowMedal(PopWin_RankScoreImage);
    SetShown(PopWin_RankScoreTxet, leaderInfo.index > 2);
    SetText(PopWin_RankScoreTxet, Tr(leaderInfo.index_array));
    ShowAwards({PopWin_RankAward1, PopWin_RankAward2, PopWin_RankAward3}, rewards);
}

// Runs whenever the list gives this cell a row, so it sets the whole state again. Data of another
// type leaves the cell as it was.
void RankAwardCellInfiniteElement::OnUpdateData(InfiniteListScrollRect&, const Ref<InfiniteListData>& item) {
    data = item.As<RankAwardCellInfiniteData>();
    if (!data) return;
    leaderInfo = data->leader;
    const bool running = IsRunningSeason(leaderInfo.seasonid);
    // Row indices count from 0 and Rank() from 1, so rank 5 matches index 4. Rows of past seasons
    // are left out, because they show the ranking as it was recorded then.
    if (data->flag && running && LeaderSystem::Rank() == leaderInfo.index + 1) TakePlayersLook(true);
    if (!data->flag) return InitPopWin(data->rewards);
    // List rows already count from 0; clearing this keeps InitUI from lowering the index.
    isself = false;
    InitUI(false);
}

void RankAwardCell::Refresh(const LeaderInfo& leader, bool own) {
    leaderInfo = leader;
    isself = own;
    // The player's own record still counts its place from 1 here, so it is compared without adding
    // 1. This has to come before InitUI, which lowers the index. The cups stay those of the given
    // record.
    if (LeaderSystem::Rank() == leaderInfo.index) TakePlayersLook(false);
    InitUI(isself);
}

// Past seasons

void RankItem::Describe(Fields& fields) { FIELDS(SelectButton, imageBg, titleText, selectObj); }

void RankItem::OnCreate() {
    if (imageBg) imageBg->alphaHitThreshold = kTransparentMiss;
    SelectButton->AddListener({this, &RankItem::OnClickSelectButton});
}

// The item does not mark itself. The window that listens stores the choice and refreshes every
// item, which also clears the mark of the one chosen before.
void RankItem::OnClickSelectButton() { Events::Event_PVP_SeasonRankSelect.Dispatch(seasonid); }

void RankItem::Refresh(int id) {
    seasonid = id;
    SetText(titleText, Tr("Leaderboard16", id));
    // The mark depends on the shared selectSeason, so whoever changes it must do so before
    // refreshing the items.
    const bool selected = SeasonSystem::Instance().selectSeason == id;
    SetShown(selectObj, selected);
    if (titleText) titleText->color = selected ? Color::FromBytes(208, 55, 55) : Color::kWhite;
}

// The season's leaderboard

void PVPSeasonAwardUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(SeasonText, TimeText, Waiting, content, ownObj, rankListObj, InfiniteList, InfiniteHistory, PlayerCell,
           historyBtn, currentBtn, historyIamge, currentImage, historyContent, historySrollContent, currentSrollContent,
           rankObj);
}

void PVPSeasonAwardUI::DescribeMethods(Methods& methods) {
    UIViewBase::DescribeMethods(methods);
    METHOD(PopAwardPopWin);
}

void PVPSeasonAwardUI::OnChildStart() {
    UIViewBase::OnChildStart();
    for (const Weak<Image>& tab : {currentImage, historyIamge}) {
        if (tab) tab->alphaHitThreshold = kTransparentMiss;
    }
    historyBtn->AddListener({this, &PVPSeasonAwardUI::OnClickHistoryBtn});
    currentBtn->AddListener({this, &PVPSeasonAwardUI::OnClickCurrentBtn});
}

void PVPSeasonAwardUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Without a current season this counts as season 1, which has no past seasons, and the history
    // button stays hidden.
    const int current = SeasonSystem::Instance().currentSeasonInfo ? SeasonSystem::Instance().currentSeasonInfo->id : 1;
    seasonNumList.Clear();
    // Newest first: in season 4 the list is 3, 2, 1.
    for (int season = current - 1; season >= 1; --season) seasonNumList.Add(season);
    // Past seasons run without gaps down to 1, so an equal count means the same seasons and the
    // existing items can stay.
    if (seasonNumList.Count() != historyContent->Children().Count()) InitList();
    SetShown(historyBtn, current > 1);
    isCurrentSeason = true;
    SetShowInfo();
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    SetShown(Waiting, true);
    SetShown(content, false);
    // Set before the request, because the callbacks drop their answer while this is false.
    waitcallback = true;
    PVPServer::Instance().RequestLeaderInfo({this, &PVPSeasonAwardUI::Callback});
    for (const Weak<InfiniteListScrollRect>& list : {InfiniteList, InfiniteHistory}) list->SetVerticalPosition(1);
    // Refresh may run again while the window is open; unregistering first keeps a single
    // registration, so a tap is handled once.
    Events::Event_PVP_SeasonRankSelect.Unregister({this, &PVPSeasonAwardUI::SeasonRankListSelect});
    Events::Event_PVP_SeasonRankSelect.Register({this, &PVPSeasonAwardUI::SeasonRankListSelect});
    UICommpont::Instance()->SetParentObjHide();
}

// Creates the items in the order of seasonNumList, on which SeasonRankListSelect relies when it
// pairs them by index. The old children are walked through a snapshot, because destroying them
// changes the child list.
void PVPSeasonAwardUI::InitList() {
    for (const Ref<Entity>& child : historyContent->Children().Snapshot()) child->Destroy();
    for (const int id : seasonNumList) {
        const Ref<Entity> item = Instantiate(rankObj->entity, historyContent);
        item->SetActive(true);
        item->Get<RankItem>()->Refresh(id);
    }
}

// Shows one half of the window and hides the other, following isCurrentSeason, which callers set
// first. The button of the open tab is disabled, so it cannot be chosen twice in a row.
void PVPSeasonAwardUI::SetShowInfo() {
    SetShown(ownObj, isCurrentSeason);
    SetShown(rankListObj, !isCurrentSeason);
    SetShown(InfiniteList, isCurrentSeason);
    SetShown(InfiniteHistory, !isCurrentSeason);
    SetShown(SeasonText, isCurrentSeason);
    SetShown(TimeText, isCurrentSeason);
    historyBtn->SetInteractable(isCurrentSeason);
    currentBtn->SetInteractable(!isCurrentSeason);
    RankingRules::LightChosenTabs({historyBtn, currentBtn});
    if (isCurrentSeason) {
        if (currentSrollContent) currentSrollContent->SetAnchoredPosition({0, 0});
        return;
    }
    const Ref<SeasonInfo> current = SeasonSystem::Instance().currentSeasonInfo;
    // Each switch to the history starts at the latest past season: in season 4 that is 3. The
    // history button is shown only from season 2 on, so a tap leads to season 1 at the lowest.
    SeasonRankListSelect((current ? current->id : 1) - 1);
    historyContent->SetAnchoredPosition({0, 0});
}

void PVPSeasonAwardUI::OnClickHistoryBtn() {
    isCurrentSeason = false;
    SetShowInfo();
}

void PVPSeasonAwardUI::OnClickCurrentBtn() {
    isCurrentSeason = true;
    SetShowInfo();
}

// Reached both from an item's tap, through the event, and directly from SetShowInfo.
void PVPSeasonAwardUI::SeasonRankListSelect(int season) {
    if (historySrollContent) historySrollContent->SetAnchoredPosition({0, 0});
    // Stored before the items are refreshed, since they read selectSeason to mark themselves, and
    // kept here for HistoryCallback.
    currentSelactSeason = SeasonSystem::Instance().selectSeason = season;
    RefSeasonRankInfo(season);
    const List<Ref<Entity>> items = historyContent->Children();
    for (int i = 0; i < items.Count() && i < seasonNumList.Count(); ++i) {
        if (const Ref<RankItem> item = items[i]->Get<RankItem>()) item->Refresh(seasonNumList[i]);
    }
}

// An empty ranking counts as unknown and is requested again; a filled one is shown at once without
// asking the server. While a request runs, the rows of the former season stay in the list.
void PVPSeasonAwardUI::RefSeasonRankInfo(int season) {
    const std::optional<List<LeaderInfo>> known = PVPServer::Instance().GetHistoryRankList(season);
    if (known && !known->IsEmpty()) {
        LeaderInfoListHistory = *known;
        return RefreshHistoryRank();
    }
    SetShown(Waiting, true);
    PVPServer::Instance().RequestHistoryLeaderInfo(season, {this, &PVPSeasonAwardUI::HistoryCallback});
}

// Reads the ranking of the season chosen now, not of the one requested, because the player may
// have picked another in the meantime. A failed request comes through here too, and the list then
// shows what is known for that season or nothing.
void PVPSeasonAwardUI::HistoryCallback(bool) {
    if (!waitcallback) return;
    SetShown(Waiting, false);
    LeaderInfoListHistory = PVPServer::Instance().GetHistoryRankList(currentSelactSeason).value_or(List<LeaderInfo>{});
    RefreshHistoryRank();
}

// The rows carry no rewards of their own; each cell looks them up by season and place in
// PlaceReward.
void PVPSeasonAwardUI::RefreshHistoryRank() {
    InfiniteHistory->ClearAndDestoryData();
    List<Ref<RankAwardCellInfiniteData>> rows;
    for (const LeaderInfo& leader : LeaderInfoListHistory) rows.Add(New<RankAwardCellInfiniteData>(true, leader));
    InfiniteHistory->AddDatas(rows);
}

// After a failure the content stays hidden, as Refresh left it, and the countdown is not started.
void PVPSeasonAwardUI::Callback(bool ok) {
    if (!waitcallback) return;
    SetShown(Waiting, false);
    if (!ok) return;
    LeaderInfoList = PVPServer::Instance().leaderInfo;
    Refreshitems();
}

// Runs once leaderInfo has arrived and reveals the content that Refresh has hidden.
void PVPSeasonAwardUI::Refreshitems() {
    SetShown(content, true);
    InfiniteList->ClearData();
    List<Ref<RankAwardCellInfiniteData>> rows;
    for (const LeaderInfo& leader : LeaderInfoList) rows.Add(New<RankAwardCellInfiniteData>(true, leader));
    InfiniteList->AddDatas(rows);
    // Removing the handler before adding it keeps the countdown to one call per update when the
    // window is refreshed again.
    GameHooks::OnGameUpdate -= {this, &PVPSeasonAwardUI::Settime};
    GameHooks::OnGameUpdate += {this, &PVPSeasonAwardUI::Settime};
    const Ref<SeasonInfo> current = SeasonSystem::Instance().currentSeasonInfo;
    SetText(SeasonText, Tr("Leaderboard17", current ? current->id : 1));
    // Passing true marks the record as the player's own, whose place counts from 1 and whose
    // reward LeaderSystem supplies.
    PlayerCell->Refresh(LeaderSystem::SelfInfo(), true);
}

// Works out the remaining time anew from the server's time on each update instead of counting
// down, so skipped updates do not make it drift.
void PVPSeasonAwardUI::Settime() {
    const Ref<SeasonInfo> current = SeasonSystem::Instance().currentSeasonInfo;
    if (!current) return;
    const double left = (current->endTime - TimeUtil::GetServerTimeNow()).TotalSeconds();
    SetText(TimeText, Util::formatDateTimeDayToSec(left));
}

void PVPSeasonAwardUI::PopAwardPopWin() {
    PopWinCtrl::Instance().PushPopWin(WinName::PVPSeasonAwardUI, WinName::PVPSeasonAwardPopWin);
}

void PVPSeasonAwardUI::OnPhysicalBack() { UIController::Instance().Back(); }

void PVPSeasonAwardUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    // The cache is shared by all cells and would otherwise keep its sprites loaded after the
    // window has gone.
    RankAwardCellInfiniteElement::ClearSpriteDic();
}

// The update hook and the season event outlive the window, so their handlers are removed here.
// Clearing waitcallback makes a late server answer do nothing; until this point, during closing,
// answers are still drawn.
void PVPSeasonAwardUI::OnCloseComplete() {
    InfiniteList->ClearAndDestoryData();
    TopMenu::Instance().Close(true);
    waitcallback = false;
    GameHooks::OnGameUpdate -= {this, &PVPSeasonAwardUI::Settime};
    Events::Event_PVP_SeasonRankSelect.Unregister({this, &PVPSeasonAwardUI::SeasonRankListSelect});
    UIViewBase::OnCloseComplete();
}

void PVPSeasonAwardPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(InfiniteList);
}

void PVPSeasonAwardPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const Ref<SeasonInfo> season = SeasonSystem::Instance().currentSeasonInfo;
    const List<Ref<RankListData>> rows = Util::GetRankList(season ? season->id : 1);
    const Ref<RankInfo> tier = CurrentTier();
    List<Ref<RankAwardCellInfiniteData>> items;
    for (int i = 0; i < rows.Count(); ++i) {
        // The row's position serves as its place, so the first three rows get medals, while the
        // printed label comes from the row's name. Without a tier the rank level is 0.
        const LeaderInfo band{.index = i, .rankLevel = tier ? tier->rankLevel : 0, .index_array = rows[i]->name};
        items.Add(New<RankAwardCellInfiniteData>(false, band, *rows[i]));
    }
    InfiniteList->AddDatas(items);
}

// This empties the sprite cache that the leaderboard's cells use as well; they load their pictures
// again when next refreshed.
void PVPSeasonAwardPopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    RankAwardCellInfiniteElement::ClearSpriteDic();
    InfiniteList->ClearAndDestoryData();
}

// The table holds several sets of rewards, told apart by `type`, and only the set that
// GVELeaderSystem names is listed. Positions within the filtered list, not within the table,
// decide the medals.
void GVESeasonAwardPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const int set = GVELeaderSystem::GetRewardID();
    const List<Ref<MagickaRankRewardData>> rows =
        Table<MagickaRankRewardData>().WhereList([set](const MagickaRankRewardData& row) { return row.type == set; });
    List<Ref<RankAwardCellInfiniteData>> items;
    for (int i = 0; i < rows.Count(); ++i)
        items.Add(
            New<RankAwardCellInfiniteData>(false, LeaderInfo{.index = i, .index_array = rows[i]->name}, *rows[i]));
    InfiniteList->AddDatas(items);
}

// A new season

void NewSeasonPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, SeasonName);
}

void NewSeasonPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    confirm->AddListener({this, &NewSeasonPopWin::OnPhysicalBack});
}

void NewSeasonPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    LocalFileMgr::SetInt("FirstPVP", 1);
    Play(AudioName::Rankup);
    const SeasonSystem& seasons = SeasonSystem::Instance();
    // Without a real current season the title is filled with an empty string, and NewSeasonStr is
    // not called.
    SetText(SeasonName, Tr("PVPseason01", seasons.realCurrentSeasonInfo ? seasons.NewSeasonStr() : std::string()));
}

void NewSeasonPopWin::OnPhysicalBack() { UIController::Instance().CloseWinImmediately(winName); }

// The gift of an ended season

void SeasonEndGiftPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, cancel, title, awardParent, award);
}

// Creates the pool that Refresh empties and fills, so it has to run before the first Refresh.
void SeasonEndGiftPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(award->entity, awardParent.Lock());
    for (const Weak<UIBtnBase>& button : {confirm, cancel}) {
        if (button) button->AddListener({this, &SeasonEndGiftPopWin::OnPhysicalBack});
    }
}

std::optional<LeaderRewardObj> SeasonEndGiftPopWin::SeasonReward() const {
    return LeaderSystem::Instance().GetSelfRewardOnSeasonEnd();
}

// Shows the gift without granting any of it. The reward is kept in a member, so that GetReward
// pays the same one that was shown. Emptying the pool first stops a repeated Refresh from showing
// the awards twice.
void SeasonEndGiftPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    pool->RemoveAll();
    SetText(title, Tr(TitleKey()));
    reward = SeasonReward();
    const auto show = [this](CheakPassRewardType kind, int id) {
        pool->Spawn<SeasonEndRankAward>()->Refresh(kind, id, 1);
    };
    const Ref<RankInfo> tier = CurrentTier();
    if (ShowsRankFrame() && tier) show(CheakPassRewardType::headFrame, tier->headFrame);
    if (!reward) return;
    for (const auto& [kind, num] : {std::pair{reward->reward1, reward->num1}, std::pair{reward->reward2, reward->num2},
                                    std::pair{reward->reward3, reward->num3}}) {
        // Empty rewards take no place: {diamond, none, chest} spawns two awards.
        if (kind != CheakPassRewardType::none) show(kind, num);
    }
    if (ShowsRankFrame() && reward->headFrame != 0) show(CheakPassRewardType::headFrame, reward->headFrame);
}

void SeasonEndGiftPopWin::GetReward() {
    PopEvent.Clear();
    // Taken before the new season starts, since that can change the tier; the rank window later
    // shows this one as the old rank.
    oldInfo = CurrentTier();
    {
        // The gift and the new season are one event, saved together or not at all, so that it is paid once.
        const DataMgr::SaveScope saving;
        if (oldInfo) Player::player->GetHeadImage(oldInfo->headFrame);
        if (reward) {
            GetSeasonReward(reward->reward1, reward->num1);
            GetSeasonReward(reward->reward2, reward->num2);
            GetSeasonReward(reward->reward3, reward->num3);
            if (ShowsRankFrame() && reward->headFrame != 0)
                GetSeasonReward(CheakPassRewardType::headFrame, reward->headFrame);
        }
        // Dropped once paid, so another call before the window is refreshed finds no reward to
        // pay.
        reward.reset();
        StartNextSeason();
    }
    // Waits until the save scope has ended, because it opens windows, which have no part in what
    // is saved.
    GetOtherReward();
    RewardTipController::ShowRewardTip();
    CloseSelf();
}

// Called inside GetReward's save scope, so the change of season is stored along with the gift.
void SeasonEndGiftPopWin::StartNextSeason() {
    SeasonSystem::Instance().OnNewSeasonStart();
    SeasonSystem::SetCurrentSeasonOpen(true);
}

// The meaning of `num` depends on the kind: an amount for diamonds, pvpGold and gold, but an id
// for chests, head frames and weapons. An id that finds no chest or weapon grants nothing.
void SeasonEndGiftPopWin::GetSeasonReward(CheakPassRewardType kind, int num) {
    Player& player = *Player::player;
    switch (kind) {
        case CheakPassRewardType::diamond: player.diamond->GetObjDirect(num); break;
        case CheakPassRewardType::pvpGold: player.pvpGold->GetObjDirect(num); break;
        case CheakPassRewardType::gold: {
            const Ref<Chapter> chapter = ChapterController::Instance().GetNearestChapter();
            // Gold grows with the player's chapter: 50 in chapter 2 pays 100. Without a chapter,
            // index 1 pays the plain amount.
            player.gold->GetObjDirect(SeasonRules::GetGoldNum(num, chapter ? chapter->index : 1));
            break;
        }
        case CheakPassRewardType::chest: {
            const Ref<ChestData> chest = Table<ChestData>().WithID(num);
            if (!chest) break;
            // The seals are fetched now, within the save, while the window that reveals them waits
            // in PopEvent until the payment is done. The lambda holds its own copies, as these
            // locals are gone by then.
            const SealSystem::Seals seals = SealSystem::Instance().GetChestSeals(chest, true);
            PopEvent.Add([seals, chest] {
                UIController::Instance().OpenWin(ShowGetSealsPopWinArgs{seals, chest}, OpenFlag::Ignore);
            });
            break;
        }
        case CheakPassRewardType::headFrame: player.GetHeadImage(num); break;
        case CheakPassRewardType::weapon: {
            const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(num);
            // A weapon the player already owns gives nothing in its place and adds no reward tip.
            if (!weapon || weapon->IsOwned()) break;
            weapon->GetObjDirect();
            RewardTipController::AddReward({RewardTipController::RewardType::Weapon, 1, weapon});
            break;
        }
        // A gift shows seals, talents and roles but cannot grant them.
        default: break;
    }
}

// Taking the list out of PopEvent before running it means that no action can run twice and that
// one which adds to PopEvent does not disturb the loop. The rank window is pushed last, after the
// chests have been opened.
void SeasonEndGiftPopWin::GetOtherReward() {
    for (const Completion<>& action : std::exchange(PopEvent, {})) action();
    PopWinCtrl::Instance().PushPopWin(WinName::PVPmainUI, NewSeasonRankPopWinArgs{oldInfo});
}

std::optional<LeaderRewardObj> GVESeasonEndGiftPopWin::SeasonReward() const {
    return GVELeaderSystem::Instance().GetSelfRewardOnSeasonEnd();
}

// Runs the waiting actions but pushes no window for a change of rank.
void GVESeasonEndGiftPopWin::GetOtherReward() {
    for (const Completion<>& action : std::exchange(PopEvent, {})) action();
}

void GVESeasonEndGiftPopWin::StartNextSeason() { GVEServer::Instance().UpdatePlayerGveSeason(); }

// Ranks

void NewSeasonRankPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(title, oldTitle, RankIcon, OldRankInfo);
}

// Reads the new tier live, so the new season must have started before this opens. The old tier
// comes as the first argument; without it the old picture and title are left alone.
void NewSeasonRankPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    Play(AudioName::Downgrade);
    const Ref<RankInfo> old = args.IsEmpty() ? nullptr : args[0].Or<Ref<RankInfo>>(nullptr);
    const Ref<RankInfo> now = CurrentTier();
    RankPicture(OldRankInfo, old);
    RankPicture(RankIcon, now);
    if (now) SetText(title, Tr(now->name));
    if (old) SetText(oldTitle, Tr(old->name));
}

void NewSeasonRankPopWin::OnPhysicalBack() { UIController::Instance().CloseWinImmediately(winName); }

void ShowRankPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, cancel, title, level, icon, hudTitle, Up, Down, RankName, RankIcon);
}

void ShowRankPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    for (const Weak<UIBtnBase>& button : {confirm, cancel}) {
        if (button) button->AddListener({this, &ShowRankPopWin::OnPhysicalBack});
    }
}

// The first argument tells a promotion from a demotion, and a missing one counts as a demotion.
// The second, used for a demotion, is the text key of the heading and falls back to
// "scoreType_30". A promotion fills its own parts and returns before the demotion's parts are
// touched.
void ShowRankPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const bool promotion = !args.IsEmpty() && args[0].Or(false);
    const Ref<RankInfo> tier = CurrentTier();
    SetShown(Up, promotion);
    SetShown(Down, !promotion);
    if (promotion) {
        Play(AudioName::Rankup);
        RankPicture(RankIcon, tier);
        if (tier) SetText(RankName, Tr(tier->name));
        return;
    }
    Play(AudioName::Lose_01);
    SetText(hudTitle, Tr(args.Count() > 1 ? args[1].Or(std::string("scoreType_30")) : std::string("scoreType_30")));
    RankPicture(icon, tier);
    if (!tier) return;
    SetText(title, tier->GetRankName());
    SetText(level, Util::GetLevelName(tier->level));
}

void ShowRankPopWin::OnPhysicalBack() { UIController::Instance().CloseWin(winName); }

void ShowRankAddRewardItem::Describe(Fields& fields) { FIELDS(Icon, Name, Reward, RankID); }

// Fills the item each time it is enabled, from the tier that RankID names. An unknown id leaves
// the layout's own contents.
void ShowRankAddRewardItem::OnEnable() {
    const Ref<RankInfo> tier = RankSystem::Instance().GetRankInfo(RankID);
    if (!tier) return;
    RankPicture(Icon, tier);
    std::string name = Tr(tier->name);
    // Each digit 5 in the translated name is shown as a space, on the local copy only: "A5"
    // becomes "A ".
    std::ranges::replace(name, '5', ' ');
    SetText(Name, name);
    // The addition is a fraction, so 0.5 is shown as 50 percent.
    SetText(Reward, Format("+{0}%", tier->addition * 100.0f));
}

}  // namespace game
