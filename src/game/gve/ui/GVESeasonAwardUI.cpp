/*
 * Shows the defence's season ranking with the reward of each place, and in a second window what
 * the ended season pays the player. Each opening asks the server for the leaders; the answer fills
 * a recycling list, the player's own row and the countdown. List rows share one picture loader: a
 * path is loaded once, and an arriving sprite goes only to images that still want it. Closing
 * drops the loader's state and the update subscription, so late answers find nothing to change.
 */
#include "game/gve/ui/GVESeasonAwardUI.h"

#include "game/app/GameHooks.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/TimeFormatting.h"
#include "game/net/GVEServer.h"
#include "game/pvp/ui/RankAwards.h"
#include "game/resources/ResMgr.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(GVERankAwardCellInfiniteElement);
REGISTER_CLASS(GVERankAwardCell);
REGISTER_CLASS(GVESeasonAwardUI);
REGISTER_CLASS(GVEGiftPopWin);

using UIParts::SetShown;
using UIParts::SetText;

namespace {

/// The pictures of the list's rows that are on their way, with the images that wait for each.
struct PendingPicture {
    // Weak, because a row or its image may be destroyed while its picture is loading.
    Weak<GVERankAwardCellInfiniteElement> row;
    Weak<Image> image;
};
// The presence of a path also means that its load is under way, which LoadSprite uses to avoid
// asking twice.
OrderedMap<std::string, List<PendingPicture>> pendingPictures;
/// What each image of the rows was last asked to show, so that a recycled row never takes a picture meant for the
/// place it showed before.
std::map<const Image*, std::string> wantedPictures;

void ForgetPictures() {
    GVERankAwardCellInfiniteElement::spriteDic.Clear();
    pendingPictures.Clear();
    // The keys are plain addresses and keep no image alive, so they are dropped with the rest when
    // the window closes.
    wantedPictures.clear();
}

void TakePicture(const std::string& path, const Ref<Sprite>& sprite) {
    // A path no longer listed was forgotten when the window closed, and its late sprite is
    // dropped.
    if (!pendingPictures.Contains(path)) return;
    const List<PendingPicture> waiting = pendingPictures[path];
    // Removed even when the load failed, so that a row shown later can ask for the path again.
    pendingPictures.Remove(path);
    if (!sprite) return;
    if (!GVERankAwardCellInfiniteElement::spriteDic.Contains(path))
        GVERankAwardCellInfiniteElement::spriteDic.Set(path, sprite);
    for (const PendingPicture& each : waiting) {
        if (!each.row || !each.image) continue;
        const auto wanted = wantedPictures.find(each.image.Get());
        // If a row was scrolled on from picture A to picture B, A arrives while B is wanted and is
        // not put on the image.
        if (wanted != wantedPictures.end() && wanted->second == path) each.image->SetSprite(sprite);
    }
}

std::string Portrait(const LeaderInfo& leader) { return "UI/Jibie/" + leader.head; }

}  // namespace

// A row of the list

void GVERankAwardCellInfiniteElement::OnUpdateData(InfiniteListScrollRect&, const Ref<InfiniteListData>& item) {
    const Ref<RankAwardCellInfiniteData> data = item.As<RankAwardCellInfiniteData>();
    if (!data) return;
    leaderInfo = data->leader;
    // Leader rows carry the flag and show a place with its reward; the other kind lists rewards
    // only. GVESeasonAwardUI fills its list with the first kind.
    if (data->flag) return InitUI(isself);
    Popdata = data->rewards;
    InitPopWin(Popdata);
}

void GVERankAwardCellInfiniteElement::LoadSprite(const std::string& path, const Weak<Image>& image) {
    if (!image || path.empty()) return;
    // Noted even when the sprite is already known, so that an older load still under way cannot
    // replace it later.
    wantedPictures[image.Get()] = path;
    if (const Ref<Sprite>* known = spriteDic.Find(path)) return image->SetSprite(*known);
    const bool loading = pendingPictures.Contains(path);
    if (!loading) pendingPictures.Set(path, {});
    // The image joins the waiting list before the load is asked for, so an answer given within
    // that call would find it.
    pendingPictures[path].Add({this, image});
    if (loading) return;
    ResMgr::Instance().PreloadPrefab<Sprite>(path,
                                             {this, [path](const Ref<Sprite>& sprite) { TakePicture(path, sprite); }});
}

void GVERankAwardCellInfiniteElement::ShowPortrait() {
    // The defence's board has no tiers: the portrait stands in both places.
    LoadSprite(Portrait(leaderInfo), UI_HeadImage);
    // The same path again: it takes the cached sprite or joins the load just begun, so no second
    // request is made.
    LoadSprite(Portrait(leaderInfo), UI_RankImage);
}

std::optional<LeaderRewardObj> GVERankAwardCellInfiniteElement::PlaceReward(bool ownReward) const {
    if (ownReward) return GVELeaderSystem::Instance().GetSelfReward();
    // The index counts from 0 and the reward table's places from 1, so index 0 asks for place 1.
    // The result is empty when there is no reward.
    return GVELeaderSystem::GetGVELeaderRewardObj(leaderInfo.index + 1);
}

// The player's row

void GVERankAwardCell::Refresh(const LeaderInfo& leader, bool own) {
    // Stored before InitUI, since PlaceReward works out the place from this record.
    leaderInfo = leader;
    isself = own;
    InitUI(isself);
}

std::optional<LeaderRewardObj> GVERankAwardCell::PlaceReward(bool ownReward) const {
    if (ownReward) return GVELeaderSystem::Instance().GetSelfReward();
    return GVELeaderSystem::GetGVELeaderRewardObj(leaderInfo.index + 1);
}

// The window

void GVESeasonAwardUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Waiting, content, ownObj, rankListObj, InfiniteList, PlayerCell, SeasonText, TimeText, rewardBtn);
}

void GVESeasonAwardUI::DescribeMethods(Methods& methods) {
    UIViewBase::DescribeMethods(methods);
    METHOD(PopAwardPopWin);
}

void GVESeasonAwardUI::OnChildStart() {
    UIViewBase::OnChildStart();
    if (rewardBtn) rewardBtn->AddListener({this, &GVESeasonAwardUI::PopAwardPopWin});
    SetShowInfo();
}

void GVESeasonAwardUI::Refresh(const Args& args) {
    // The base gets no arguments; the real ones are kept in openingArgs.
    UIViewBase::Refresh({});
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    openingArgs = args;
    SetShown(Waiting, true);
    SetShown(content, false);
    // Set before the request together with the opening's number, so that even an immediate answer
    // is accepted.
    waitcallback = true;
    const int asked = ++opening;
    GVEServer::Instance().RequestLeaderInfo({this, [this, asked](bool ok) {
                                                 // An answer counts only for the opening that asked.
                                                 // If the window is opened twice, the first request
                                                 // carries 1 while the counter stands at 2, and its
                                                 // answer is ignored.
                                                 if (asked == opening) Callback(ok);
                                             }});
    // At the first places: a vertical position of 1 is the top.
    InfiniteList->SetVerticalPosition(1);
}

void GVESeasonAwardUI::Callback(bool ok) {
    // OnCloseComplete clears this flag, so an answer after closing does nothing. It stays set
    // after a first answer, which lets a second one refresh the list.
    if (!waitcallback) return;
    SetShown(Waiting, false);
    // After a failure the waiting mark is gone and the content stays hidden.
    if (!ok) return;
    LeaderInfoList = GVEServer::Instance().leaderInfo;
    Refreshitems();
}

void GVESeasonAwardUI::Refreshitems() {
    SetShown(content, true);
    // A second answer within one opening replaces the rows of the first.
    InfiniteList->ClearData();
    List<Ref<RankAwardCellInfiniteData>> rows;
    for (const LeaderInfo& leader : LeaderInfoList) rows.Add(New<RankAwardCellInfiniteData>(true, leader));
    InfiniteList->AddDatas(rows);
    // Removing before adding keeps a single subscription when the rows are filled more than once
    // in an opening.
    GameHooks::OnGameUpdate -= {this, &GVESeasonAwardUI::Settime};
    GameHooks::OnGameUpdate += {this, &GVESeasonAwardUI::Settime};
    // Writes the time at once instead of leaving the label to the next update.
    Settime();
    SetText(SeasonText, Tr("mp41"));
    PlayerCell->Refresh(GVELeaderSystem::SelfInfo(), true);
}

void GVESeasonAwardUI::Settime() {
    const Ref<SeasonInfo> season = GVEServer::Instance().gveseasonInfo;
    // Runs on each game update and reckons from the server's clock, so the countdown does not
    // drift. Without season data it shows zero.
    const double left = season ? (season->endTime - TimeUtil::GetServerTimeNow(true, false)).TotalSeconds() : 0;
    SetText(TimeText, Util::formatDateTimeDayToSec(left, false));
}

void GVESeasonAwardUI::PopAwardPopWin() {
    PopWinCtrl::Instance().PushPopWin(WinName::GVESeasonAwardUI, WinName::GVESeasonAwardPopWin);
}

void GVESeasonAwardUI::SetShowInfo() {
    SetShown(ownObj, true);
    SetShown(InfiniteList, true);
    SetShown(SeasonText, true);
    SetShown(TimeText, true);
    SetShown(rankListObj, false);
}

void GVESeasonAwardUI::OnPhysicalBack() { UIController::Instance().Back(); }

void GVESeasonAwardUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    ForgetPictures();
}

void GVESeasonAwardUI::OnCloseComplete() {
    InfiniteList->ClearAndDestoryData();
    TopMenu::Instance().Close(true);
    // From here Callback ignores answers to this opening's request.
    waitcallback = false;
    // The counterpart of Refreshitems; without it the updates would go on calling a closed window.
    GameHooks::OnGameUpdate -= {this, &GVESeasonAwardUI::Settime};
    UIViewBase::OnCloseComplete();
}

// What the ended season pays

void GVEGiftPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, cancel, title, awardParent, award);
}

void GVEGiftPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    // The award widget is the template, and the pool places its copies under awardParent.
    pool = New<TemplatePool>(award->entity, awardParent.Lock());
    // Both buttons merely close the window; neither claims anything here.
    for (const Weak<UIBtnBase>& button : {confirm, cancel}) {
        if (button) button->AddListener({this, &GVEGiftPopWin::OnPhysicalBack});
    }
}

void GVEGiftPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Rows from an earlier opening would otherwise stay above the new ones.
    pool->RemoveAll();
    SetText(title, Tr("DevilWar_UI22"));
    const std::optional<LeaderRewardObj> reward = GVELeaderSystem::Instance().GetSelfRewardOnSeasonEnd();
    // Without a reward for the ended season the window shows its title and no rows.
    if (!reward) return;
    for (const auto& [kind, num] : {std::pair{reward->reward1, reward->num1}, std::pair{reward->reward2, reward->num2},
                                    std::pair{reward->reward3, reward->num3}}) {
        // A reward has three slots and an unused one is marked none: with two filled, two rows
        // appear.
        if (kind != CheakPassRewardType::none) pool->Spawn<SeasonEndRankAward>()->Refresh(kind, num, 1);
    }
}

void GVEGiftPopWin::OnPhysicalBack() { UIController::Instance().CloseWin(winName); }

}  // namespace game
