/*
 * Runs the hour, day and week ranking windows with their tasks and chests, and the window that
 * lists the rewards by place. A ranking window shows a waiting panel and asks its activity system
 * for the list, whose answer comes through GetMessageCallback and fills the rows and the player's
 * own row. The shared base class reaches the right system through System() and ScoreList(), which
 * the windows override. Task buttons that lead to a battle close the ranking window first and go
 * on in the lobby from a callback. Cells and pooled items are used again and again, so each fill
 * also has to undo the last one.
 */
#include "game/pvp/ui/RankingWindows.h"

#include "engine/ui/controls/Toggle.h"
#include "game/activities/rank/RankTask.h"
#include "game/activities/rank/RankTaskKinds.h"
#include "game/activities/rank/RankTaskLists.h"
#include "game/activities/rank/RankedActivity.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/app/GameHooks.h"
#include "game/core/ConstKey.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/RankTables.h"
#include "game/progression/ui/SuitStore.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/ui/PVPLobby.h"
#include "game/pvp/ui/RankAwards.h"
#include "game/resources/ResMgr.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(PVPRankingCellInfiniteElement);
REGISTER_CLASS(PVPDayRankingCellInfiniteElement);
REGISTER_CLASS(PVPRankingTaskItem);
REGISTER_CLASS(PVPWeekChestItem);
REGISTER_CLASS(PVPWeekTaskGroupItem);
REGISTER_CLASS(PVPHourRankingUI);
REGISTER_CLASS(PVPDayRankingUI);
REGISTER_CLASS(PVPWeekRankingUI);
REGISTER_CLASS(RankListPopWinInfiniteElement);
REGISTER_CLASS(RankListAwardPopWin);

using UIParts::SetShown;

namespace {

// A task with this as its highest count has no limit, so its count is shown alone and not as
// "n/max".
constexpr int kUnlimited = std::numeric_limits<int>::max();
constexpr Color kCompleteInk = Color::FromBytes(255, 220, 134);
constexpr Color kLockedInk{0.76f, 0.76f, 0.76f, 0.76f};
/// Half the width of the weekly chest's progress bar.
constexpr float kChestBarHalf = 80;
constexpr int kSecondMap = 2, kThirdMap = 3;
constexpr int kDefaultTaskMap = 100002, kSecondTaskMap = 100003, kThirdTaskMap = 100006;
// TaskMap returns this for a map the player may not enter, and the callers then stop.
constexpr int kNoTaskMap = 0;
constexpr int64_t kHourSeconds = 3600;

using UIParts::SetText;

// Unlike LoadSprite of the ranking cell, this neither reads nor fills the shared spriteDic.
void LoadPicture(const Weak<Image>& image, const std::string& path) {
    if (image && !path.empty()) Util::LoadSprite(image.Lock(), path);
}

/// Shows `rewards` in the first slots and hides the rest.
void ShowRewards(const List<Weak<RankAward>>& slots, const List<RewardEntry>& rewards) {
    int filled = 0;
    for (const RewardEntry& reward : rewards) {
        // Rewards beyond the number of slots are not shown.
        if (filled >= slots.Count()) break;
        // A missing slot still uses up its reward: the reward is skipped and does not move on to
        // the next slot.
        const Weak<RankAward>& slot = slots[filled++];
        if (!slot) continue;
        SetShown(slot, true);
        slot->Refresh(reward.kind, reward.value);
    }
    // A cell may have shown a longer list before, so the slots left over must be hidden. An empty
    // list hides them all.
    for (int i = filled; i < slots.Count(); ++i) SetShown(slots[i], false);
}

int64_t Now() { return Util::ConvertDateTimeToUnixTime(true); }

}  // namespace

// What the windows work out

std::string RankingRules::MedalSprite(int place) {
    static constexpr std::array<std::string_view, 3> kMedals{"YI_icon", "ER_icon", "SAN_icon"};
    // Place 1 gives "UI/Rank/YI_icon". Places outside 1 to 3 give an empty path, which both
    // picture loaders skip.
    if (place < 1 || place > 3) return {};
    return "UI/Rank/" + std::string(kMedals[place - 1]);
}

std::string RankingRules::LeftTime(int64_t secondsLeft, bool withLabel) {
    const std::string left = Util::formatDateTimeDayToSec(static_cast<double>(secondsLeft));
    // The formatter's plain "0" is replaced by a text of its own, which gets no label even when
    // one is asked for.
    if (left == "0") return Tr("ActivityTask72");
    return withLabel ? Tr("task6") + left : left;
}

// The share of the way from one chest to the next. With a chest at 100, a span of 200 and a week
// score of 150, it is 50 / 200 = 0.25. The span must be above 0; PVPWeekChestItem::Refresh returns
// before this for the last chest, whose span is -1.
float RankingRules::ChestProgress(int weekScore, int chestScore, int span) {
    const float share = static_cast<float>(weekScore - chestScore) / static_cast<float>(span);
    return std::clamp(share, 0.0f, 1.0f);
}

// Turns a task's map argument into a map id: 2 gives 100003 and 3 gives 100006, each only if the
// player can enter it. Other arguments give 100002 without that test.
int RankingRules::TaskMap(int argument) {
    if (argument != kSecondMap && argument != kThirdMap) return kDefaultTaskMap;
    const int map = argument == kSecondMap ? kSecondTaskMap : kThirdTaskMap;
    return PVPController::Instance().CheckPvPMapCanEnter(map) ? map : kNoTaskMap;
}

std::string RankingRules::TaskLine(const TaskBase& task) {
    if (task.taskDes_property.empty()) return Tr(task.taskDes);
    List<Printable> pieces;
    // Each part is itself a text key: "a_b" puts the texts of "a" and "b", in that order, into the
    // task's sentence.
    for (const std::string& key : Split(task.taskDes_property, '_')) pieces.Add(Tr(key));
    return FormatWith(Tr(task.taskDes), pieces);
}

void RankingRules::LightChosenTabs(std::initializer_list<Weak<UIBtnBase>> tabs) {
    for (const Weak<UIBtnBase>& tab : tabs) {
        if (!tab) continue;
        // The chosen tab is the one that cannot be pressed, so callers must set the buttons' state
        // before they call this.
        if (const Ref<Entity> lit = tab->entity->Find("Selected")) lit->SetActive(!tab->IsInteractable());
    }
}

// A place of a list

void PVPRankingCellInfiniteElement::Describe(Fields& fields) {
    FIELDS(UI_RankScoreImage, UI_RankScoreText, UI_RankImage, UI_HeadImage, UI_Name, UI_ScoreText, awardList);
}

void PVPRankingCellInfiniteElement::OnUpdateData(InfiniteListScrollRect& scrollRect,
                                                 const Ref<InfiniteListData>& item) {
    list = Weak<InfiniteListScrollRect>(&scrollRect);
    data = item.As<PVPRankingCellInfiniteListData>();
    // An item of another type, or one without a player, leaves the cell showing what it showed
    // before.
    if (!data || data->args.IsEmpty()) return;
    playerInfo = data->args.First();
    RefreshUI();
}

void PVPRankingCellInfiniteElement::OnClearData() {
    list = nullptr;
    data = nullptr;
}

// Fills a cell that stands outside the list, such as the player's own row, so no list data is set.
void PVPRankingCellInfiniteElement::Show(const RankListPlayerInfo& info) {
    playerInfo = info;
    RefreshUI();
}

void PVPRankingCellInfiniteElement::RefreshUI() { Fill(false); }

void PVPRankingCellInfiniteElement::Fill(bool daily) {
    if (!playerInfo) return;
    const RankListPlayerInfo& info = *playerInfo;
    // The day's list gives medals by place alone; the others also want a score. At place 2 with
    // score 0, the day's cell shows the medal and the others show "-".
    const bool medal = daily ? info.index <= 3 : info.index <= 3 && info.score != 0;
    SetShown(UI_RankScoreImage, medal);
    SetShown(UI_RankScoreText, daily ? info.index > 3 : !medal);
    SetText(UI_RankScoreText, !daily && info.score == 0 ? "-" : std::to_string(info.index));
    // Past the third place the path is empty and the image keeps its old sprite, which does no
    // harm as it is hidden.
    LoadSprite(RankingRules::MedalSprite(info.index), UI_RankScoreImage);
    LoadSprite("UI/Jibie/" + info.head, UI_HeadImage);
    if (info.rankInfo) LoadSprite("UI/Jibie/" + info.rankInfo->icon, UI_RankImage);
    SetText(UI_Name, info.Name());
    SetText(UI_ScoreText, std::to_string(info.score));
    // Outside the day's list, a score below 1 earns nothing, and the empty list hides all reward
    // slots.
    ShowRewards(awardList, daily || info.score >= 1 ? info.rewardInfo.rewardDir : List<RewardEntry>{});
}

// A task

void PVPRankingTaskItem::Describe(Fields& fields) {
    FIELDS(taskName, normal_Num, maxValue_Num, taskImageParent, taskImage, taskImagesText, taskImagesDes, ImageContent,
           normalContent, maxValusContent, maxValueDes, onceScore, score, powerImage, GoBtn, completeSprite,
           unCompleteSprite);
    OPTIONAL_FIELDS(background);
}

void PVPRankingTaskItem::OnCreate() {
    // The pool copies taskImage for the steps of a streak. It is made once, here, because Refresh
    // can run many times on the same item.
    taskImagePool = New<TemplatePool>(taskImage.Lock(), taskImageParent.Lock());
    if (GoBtn) GoBtn->AddListener({this, &PVPRankingTaskItem::OnClickBtn});
}

void PVPRankingTaskItem::Refresh(const Ref<TaskBase>& shown) {
    task = shown;
    SetIsCompleteTask(task->CompleteNum() >= task->CanCompleteNum());
    SetText(taskName, RankingRules::TaskLine(*task));
    using E = PVPRankListTaskEnum;
    // There are three layouts: a row of pips for a streak, a single number for a task without
    // limit, and "done/limit" for the rest. Each branch hides all three panels before it shows its
    // own.
    switch (task->selfEnum) {
        case E::SingleMaxContinuousRank:
        case E::TeamMaxContinuousRank: ShowContinuousRank(task->describe, false); break;
        case E::MapSingleMaxContinuousRank:
        case E::MapTeamMaxContinuousRank: ShowContinuousRank(task->describe, true); break;
        default:
            ResetNumContent();
            if (task->CanCompleteNum() == kUnlimited) {
                SetShown(maxValusContent, true);
                SetText(maxValueDes, Tr(task->describe));
                SetText(maxValue_Num, std::to_string(task->CompleteNum()));
            } else {
                SetShown(normalContent, true);
            }
    }
    // Written for every layout, even where the panel that holds it is hidden.
    SetText(normal_Num, task->CanCompleteNum() == kUnlimited
                            ? std::to_string(task->CompleteNum())
                            : fmt::format("{}/{}", task->CompleteNum(), task->CanCompleteNum()));
    // A power of 1 is the plain case and shows neither number nor picture; a power of 2 shows "2".
    SetText(onceScore, task->power == 1 ? std::string() : std::to_string(task->power));
    SetShown(powerImage, task->power != 1);
    SetText(score, std::to_string(task->GetScore()));
}

void PVPRankingTaskItem::SetIsCompleteTask(bool complete) {
    if (background) background->SetSprite(complete ? completeSprite : unCompleteSprite);
    const Color ink = complete ? kCompleteInk : Color::kWhite;
    for (const Weak<Label>& label : {normal_Num, taskImagesDes, maxValue_Num, maxValueDes}) {
        if (label) label->color = ink;
    }
}

void PVPRankingTaskItem::ShowContinuousRank(const std::string& describeKey, bool isMap) {
    SetText(taskImagesDes, Tr(describeKey));
    // Without this, each refresh would add its pips to those of the one before.
    taskImagePool->RemoveAll();
    ResetNumContent();
    SetShown(ImageContent, true);
    // A map task keeps its map in argument 0, so the length of its streak is in argument 1.
    const int count = task->Arg(isMap ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        const Ref<Entity> pip = taskImagePool->Spawn();
        // The pip's first child is its lit part. For a streak of 5 with 3 reached, the first three
        // are lit and the text is "3/5". Once the task has been completed, all are lit and it
        // reads "5/5", whatever the current streak is.
        if (!pip->Children().IsEmpty())
            pip->Children().First()->SetActive(task->CompleteNum() >= 1 || i < task->CompleteArg());
    }
    const bool done = task->CompleteNum() >= 1;
    SetText(taskImagesText, fmt::format("{}/{}", done ? count : task->CompleteArg(), count));
}

void PVPRankingTaskItem::ResetNumContent() {
    for (const Weak<Entity>& panel : {ImageContent, normalContent, maxValusContent}) SetShown(panel, false);
}

// Closes the window this task is listed in and leaves `then` on that window as a callback instead
// of running it here. A list kind other than the day's counts as the week's.
void PVPRankingTaskItem::CloseFirst(Completion<> then) {
    const WinName window =
        task->rankListEnum == RankListEnum::DayRankList ? WinName::PVPDayRankingUI : WinName::PVPWeekRankingUI;
    UIController::Instance().CloseWin(window)->onCompleteOpenCallBack = then;
}

namespace {

Ref<PVPmainUI> OpenLobby() {
    UIController::Instance().OpenWin(PVPmainUIArgs{.offersAd = false}, OpenFlag::CheckRepeat);
    // This can be null, so callers test it before they use the lobby.
    return UIController::Instance().ViewOf<PVPmainUI>(WinName::PVPmainUI);
}

// The stored choice is 0 for solo, which is also the default when nothing has been stored.
bool TeamMode() { return LocalFileMgr::GetInt(ConstKey::PVPModeSelect, 0) != 0; }

void Tip(const std::string& key) { BlackFlyTipSpawner::SpawnBlackTip({}, Tr(key)); }

}  // namespace

void PVPRankingTaskItem::OnClickBtn() {
    // `act` is a plain function pointer, so the lambdas passed in cannot capture anything. A lead
    // that needs a map id has to go through toMap or call CloseFirst itself.
    const auto toLobby = [this](void (*act)(PVPmainUI&)) {
        CloseFirst({this, [act] {
                        if (const Ref<PVPmainUI> lobby = OpenLobby()) act(*lobby);
                    }});
    };
    const auto toMap = [this](int map, bool soloFirst) {
        CloseFirst({this, [map, soloFirst] {
                        const Ref<PVPmainUI> lobby = OpenLobby();
                        if (!lobby) return;
                        // The two are equal when the stored mode does not suit the task: a solo
                        // task in team mode, or a team task in solo mode. The player is then sent
                        // to choose the mode, and otherwise goes straight into the battle on that
                        // map.
                        soloFirst == TeamMode() ? lobby->SelectPVPMode() : lobby->EnterBattle(map);
                    }});
    };
    const auto mapOfTask = [this] {
        const int map = RankingRules::TaskMap(task->Arg(0));
        // The player is told here, so the callers need only stop when they get kNoTaskMap.
        if (map == kNoTaskMap) Tip("PVPmain25");
        return map;
    };

    using L = RankTaskKinds::Lead;
    // Leads to a battle close the ranking window first. Those to seals, equipment and gifts open
    // their window without closing this one.
    switch (task->KindOf().leads) {
        case L::Nowhere: return;
        case L::Battle: return toLobby([](PVPmainUI& lobby) { lobby.EnterBattle(); });
        case L::BattleShowingTask:
            // Set before the window closes, because the battle is entered later, from the
            // callback.
            PVPController::Instance().battleShowTask = task;
            return toLobby([](PVPmainUI& lobby) { lobby.EnterBattle(); });
        case L::SoloBattle:
            return toLobby([](PVPmainUI& lobby) { TeamMode() ? lobby.SelectPVPMode() : lobby.EnterBattle(); });
        case L::TeamBattle:
            return toLobby([](PVPmainUI& lobby) { TeamMode() ? lobby.EnterBattle() : lobby.SelectPVPMode(); });
        case L::SealChests:
            UIController::Instance().OpenWin(WinName::SealUI, OpenFlag::Popup);
            // Pushed after SealUI has been opened, since the pop-up is tied to that window.
            return PopWinCtrl::Instance().PushPopWin(WinName::SealUI, WinName::SealSilkBagPopWin);
        case L::Seals: UIController::Instance().OpenWin(WinName::SealUI, OpenFlag::Popup); return;
        case L::Equipment: UIController::Instance().OpenWin(BuyEquipmentsTypeUIArgs{.worn = true}); return;
        case L::Back: return UIController::Instance().Back();
        case L::SpecialGifts:
            UIController::Instance().OpenWin(GiftBagUIArgs{NewGiftType::Special}, OpenFlag::Popup);
            return;
        case L::MapBattle: {
            const int map = mapOfTask();
            if (map == kNoTaskMap) return;
            PVPController::Instance().battleShowTask = task;
            return CloseFirst({this, [map] {
                                   if (const Ref<PVPmainUI> lobby = OpenLobby()) lobby->EnterBattle(map);
                               }});
        }
        case L::MapSoloBattle: {
            const int map = mapOfTask();
            if (map != kNoTaskMap) toMap(map, true);
            return;
        }
        case L::MapTeamBattle: {
            // Tested before the map, so a player without team mode gets this one tip and not the
            // map's as well.
            if (!Player::player->data->unlockPVPMutipleMode) return Tip("NewbieTask03");
            const int map = mapOfTask();
            if (map != kNoTaskMap) toMap(map, false);
            return;
        }
    }
}

// The week's chests and groups

void PVPWeekChestItem::Describe(Fields& fields) {
    FIELDS(chest, chest_big, closeChest, openChest, jinduSlider, score, toggle, jiantou, jindu);
}

// `maxScore` is the distance to the next chest's score, not a score itself, and -1 marks the last
// chest.
void PVPWeekChestItem::Refresh(bool isOpen, int chestScore, int maxScore) {
    for (const Weak<Image>& image : {chest, chest_big}) {
        if (image) image->SetSprite(isOpen ? openChest : closeChest);
    }
    SetText(score, std::to_string(chestScore));
    if (maxScore == -1) {
        // The last chest leads nowhere.
        SetShown(jindu, false);
        if (jinduSlider) jinduSlider->SetFillAmount(0);
        return;
    }
    // Hidden first, as an earlier refresh may have left the marker showing on this chest.
    SetShown(jindu, false);
    const int weekScore = WeekRankListSystem::Instance().playerInfo.score;
    // Kept unclamped, to tell whether the score lies on this stretch at all. With a chest at 100
    // and a span of 200, a score of 350 gives 1.25: the bar is full but the marker stays hidden.
    const float raw = static_cast<float>(weekScore - chestScore) / static_cast<float>(maxScore);
    const float x = RankingRules::ChestProgress(weekScore, chestScore, maxScore);
    // The marker shows only while the score lies between this chest and the next.
    if (raw >= 0 && raw <= 1 && jindu) {
        SetShown(jindu, true);
        // Maps 0 to 1 onto -80 to 80 around the bar's middle: a share of 0.25 puts the marker at
        // 0.25 * 160 - 80 = -40.
        jindu->SetLocalPosition({x * 2 * kChestBarHalf - kChestBarHalf, 0, 0});
    }
    if (jinduSlider) jinduSlider->SetFillAmount(x);
}

void PVPWeekTaskGroupItem::Describe(Fields& fields) { FIELDS(lock_obj, lock_obj2, groupName); }

void PVPWeekTaskGroupItem::OnCreate() {
    // Added once per item. The group and its remaining time are read when the lock is tapped, so
    // the tip fits whatever group the pooled item shows by then.
    lock_obj->AddListener({this, [this] {
                               if (weekRankTaskGroup)
                                   BlackFlyTipSpawner::SpawnBlackTip(
                                       {}, Tr("ActivityTask71", weekRankTaskGroup->leftTime()));
                           }});
}

void PVPWeekTaskGroupItem::Refresh(const Ref<WeekRankTaskGroup>& group) {
    weekRankTaskGroup = group;
    const bool open = group->Unlock();
    SetShown(lock_obj, !open);
    SetShown(lock_obj2, !open);
    SetText(groupName, Tr(group->text));
    if (groupName) groupName->color = open ? Color::kWhite : kLockedInk;
}

// The windows' common part

void RankingWindowBase::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(ShowContent, WaitContent, InfiniteList, player, Score, Time);
}

// Going back shows the lobby again; these windows, which lie over it, also close.
void RankingWindowBase::OnPhysicalBack() {
    UIController::Instance().Back();
    CloseSelf();
}

void RankingWindowBase::StartWaiting() {
    // Removed before it is added, so that refreshing a window that is already open does not leave
    // Countdown subscribed twice.
    GameHooks::OnGameUpdate -= {this, &RankingWindowBase::Countdown};
    GameHooks::OnGameUpdate += {this, &RankingWindowBase::Countdown};
    SetShown(ShowContent, false);
    SetShown(WaitContent, true);
    InfiniteList->SetVerticalPosition(1);
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
}

void RankingWindowBase::GetMessageCallback() {
    SetShown(ShowContent, true);
    SetShown(WaitContent, false);
    OnListArrived();
    RankedActivity& system = System();
    SetText(Score, std::to_string(system.playerInfo.score));
    // AddDatas below would otherwise put the new rows after the old ones.
    InfiniteList->ClearData();
    List<Ref<PVPRankingCellInfiniteListData>> rows;
    bool ownShown = false;
    // Goes through the whole list even after enough rows are taken, because the player's own entry
    // may lie further down. With 50 shown rows and the player at place 80, 50 rows are added and
    // his entry still fills the row of his own.
    for (const auto& [position, info] : system.PlayerDir) {
        if (rows.Count() < ShownRows()) rows.Add(New<PVPRankingCellInfiniteListData>(info));
        if (info.isPlayer && player) {
            player->Show(info);
            ownShown = true;
        }
    }
    InfiniteList->AddDatas(rows);
    if (!ownShown && player) {
        // Asked for only when the list does not hold the player. The window may have no such row
        // to give, and the row is then hidden.
        if (const std::optional<RankListPlayerInfo> own = OwnRow()) {
            player->Show(*own);
            ownShown = true;
        }
    }
    // A player with no place, as in an hour in which he scored nothing, has no row rather than an empty one, and the
    // list reaches down over its room.
    if (player) player->entity->SetActive(ownShown);
    const Ref<Widget> list = InfiniteList->GetWidget();
    // Taken once, before the list is first stretched. Read again on a later answer, it could be
    // the stretched value, and the list would not get its first size back.
    if (!listOffsetMin) listOffsetMin = list->OffsetMin();
    list->SetOffsetMin(ownShown || !player ? *listOffsetMin
                                           : Vec2{listOffsetMin->x, player->GetWidget()->OffsetMin().y});
}

std::string RankingWindowBase::GetLeftTime(int64_t createdTime) const {
    // The end is the list's creation time plus its period: created at 1000 with a period of 3600,
    // it has 1600 seconds left at 3000. The hour's window shows the time without the label.
    return RankingRules::LeftTime(createdTime + PeriodSeconds() - Now(), PeriodSeconds() != kHourSeconds);
}

void RankingWindowBase::SetTime() { SetText(Time, GetLeftTime(System().playerInfo.createdTime)); }

void RankingWindowBase::SetChallengeTime() {
    // Takes the creation time from the hour's system, whichever window this is, but the period is
    // still the window's own.
    SetText(Time, GetLeftTime(ChallengeSystem::Instance().playerInfo.createdTime));
}

void PVPRankingCellInfiniteElement::LoadSprite(const std::string& path, const Weak<Image>& image) {
    if (!image || path.empty()) return;
    // The cache is shared by all ranking cells, so a picture that comes up in many rows is loaded
    // once and then set at once.
    if (const Ref<Sprite>* cached = spriteDic.Find(path)) return image->SetSprite(*cached);
    ResMgr::Instance().PreloadPrefab<Sprite>(
        path, {image.Lock(), [image, path](const Ref<Sprite>& sprite) { OnLoadPic(sprite, image, path); }});
}

void PVPRankingCellInfiniteElement::OnLoadPic(const Ref<Sprite>& sprite, const Weak<Image>& image,
                                              const std::string& path) {
    if (image) image->SetSprite(sprite);
    // Several rows can ask for the same path before the first load ends, so only the first sprite
    // is stored. A load that gave no sprite is not stored, and the next row with that path tries
    // again.
    if (sprite && !path.empty() && !spriteDic.Contains(path)) spriteDic.Set(path, sprite);
}

// Undoes what opening set up. Countdown must be unsubscribed, or it would go on running for a
// closed window, and the sprite cache is emptied so that it does not hold the pictures until the
// next opening.
void RankingWindowBase::OnCloseComplete() {
    PVPRankingCellInfiniteElement::ClearSpriteDic();
    GameHooks::OnGameUpdate -= {this, &RankingWindowBase::Countdown};
    InfiniteList->ClearAndDestoryData();
    System().ExitActivityUI();
    TopMenu::Instance().Close(true);
    UIViewBase::OnCloseComplete();
}

// The hour

void PVPHourRankingUI::Describe(Fields& fields) {
    RankingWindowBase::Describe(fields);
    FIELDS(rankContentT);
}

RankedActivity& PVPHourRankingUI::System() const { return ChallengeSystem::Instance(); }

void PVPHourRankingUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    if (rankContentT) rankContentT->SetAnchoredPosition({0, 0});
    // The waiting state comes before the request, so that an answer arriving at once is not hidden
    // again.
    StartWaiting();
    ChallengeSystem::Instance().EnterActivityUI({this, &PVPHourRankingUI::GetMessageCallback});
}

// The day and the week

void RankingTasksWindow::Describe(Fields& fields) {
    RankingWindowBase::Describe(fields);
    FIELDS(Tip_btn, taskBtn, RankListBtn, TaskParent, taskContent, RankListContent, taskItem);
}

void RankingTasksWindow::OnChildStart() {
    UIViewBase::OnChildStart();
    // The pools and listeners are made once, here, because Refresh runs each time the window is
    // shown.
    taskPool = New<TemplatePool>(taskItem->entity, TaskParent.Lock());
    taskBtn->AddListener({this, &RankingTasksWindow::OnClickTask});
    RankListBtn->AddListener({this, &RankingTasksWindow::OnClickRankList});
    Tip_btn->AddListener({this, &RankingTasksWindow::OpenTipPopWin});
}

// The day and week windows override ScoreList, and the base class then works on the same object
// through System().
RankedActivity& RankingTasksWindow::System() const { return ScoreList(); }

std::optional<RankListPlayerInfo> RankingTasksWindow::OwnRow() const {
    const ScoreListActivity& list = ScoreList();
    // The number this returns is used as the player's place, both in the row and to look up the
    // rewards for it.
    const int place = list.SetRankPercentLastSeason();
    return RankListPlayerInfo::SetPlayerSelfData(place, list.playerInfo.score, list.GetRewardJsonData(place));
}

void RankingTasksWindow::OnClickTask() {
    isTaskList = true;
    OnSwitchBtn();
}

void RankingTasksWindow::OnClickRankList() {
    isTaskList = false;
    OnSwitchBtn();
}

// Brings buttons and panels in line with isTaskList, so callers set that first. The chosen tab is
// disabled, and LightChosenTabs reads just that, so it must come after the two SetInteractable
// calls.
void RankingTasksWindow::OnSwitchBtn() {
    taskBtn->SetInteractable(!isTaskList);
    RankListBtn->SetInteractable(isTaskList);
    RankingRules::LightChosenTabs({taskBtn, RankListBtn});
    SetShown(taskContent, isTaskList);
    SetShown(RankListContent, !isTaskList);
}

void RankingTasksWindow::OpenTipPopWin() {
    // The pop-up reads the kind of list from its first argument and shows nothing without it.
    PopWinCtrl::Instance().PopWinImmediately(RankListAwardPopWinArgs{ListKind()});
}

void PVPDayRankingUI::Describe(Fields& fields) {
    RankingTasksWindow::Describe(fields);
    FIELDS(rankContentT, taskContentT);
}

ScoreListActivity& PVPDayRankingUI::ScoreList() const { return DayRankListSystem::Instance(); }

void PVPDayRankingUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    for (const Weak<Widget>& content : {rankContentT, taskContentT}) {
        // The window keeps its scroll positions between openings, so both lists are put back to
        // their start.
        if (content) content->SetAnchoredPosition({0, 0});
    }
    taskPool->RemoveAll();
    // The tasks are already known on this side, so they are filled in without waiting for the
    // ranking's answer.
    for (const auto& [task, kind] : DayRankListTaskSystem::Instance().taskDir)
        taskPool->Spawn<PVPRankingTaskItem>()->Refresh(task);
    StartWaiting();
    DayRankListSystem::Instance().EnterActivityUI({this, &PVPDayRankingUI::GetMessageCallback});
    isTaskList = true;
    OnSwitchBtn();
}

void PVPWeekRankingUI::Describe(Fields& fields) {
    RankingTasksWindow::Describe(fields);
    FIELDS(DetailParent, DetailItem, TaskGroupParent, taskGroupItem, ChestList, contentSizeFitter, taskListContent);
}

ScoreListActivity& PVPWeekRankingUI::ScoreList() const { return WeekRankListSystem::Instance(); }

void PVPWeekRankingUI::OnChildStart() {
    // Must run first: it makes the task pool and wires the tabs that the rest of this window
    // relies on.
    RankingTasksWindow::OnChildStart();
    DetailPool = New<TemplatePool>(DetailItem->entity, DetailParent.Lock());
    taskGroupPool = New<TemplatePool>(taskGroupItem->entity, TaskGroupParent.Lock());
    for (const Weak<PVPWeekChestItem>& slot : ChestList) {
        // All chests share one handler that is told only on or off, so OnChestClick has to look
        // for the chosen one itself.
        if (slot && slot->toggle) slot->toggle->onValueChanged += {this, &PVPWeekRankingUI::OnChestClick};
    }
}

void PVPWeekRankingUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    if (taskListContent) taskListContent->SetAnchoredPosition({0, 0});
    WeekRankListSystem::Instance().EnterActivityUI({this, &PVPWeekRankingUI::GetMessageCallback});
    isTaskList = true;
    OnSwitchBtn();
    StartWaiting();
}

// Rebuilds the groups, the tasks of the first group and the chests. groupBtnList and shownGroups
// are filled side by side: the same index must mean the same group in both, as OnClickTaskGroup
// depends on it.
void PVPWeekRankingUI::RefreshTaskContent() {
    taskPool->RemoveAll();
    taskGroupPool->RemoveAll();
    groupBtnList.Clear();
    shownGroups.Clear();
    for (const Ref<WeekRankTaskGroup>& group : WeekRankListTaskSystem::Instance().lists) {
        const Ref<Entity> item = taskGroupPool->Spawn();
        const Ref<UIBtnBase> button = item->Get<UIBtnBase>();
        // A pooled item may still carry the listener of the group it showed before, and a tap
        // would then open both.
        button->onClick.Clear();
        button->AddListener({this, [this, group, button] { OnClickTaskGroup(group, button); }});
        button->SetInteractable(group->Unlock());
        groupBtnList.Add(button);
        shownGroups.Add(group);
        item->Get<PVPWeekTaskGroupItem>()->Refresh(group);
    }
    // Opens the first group just as a tap on it would, so the task list does not start empty.
    if (!shownGroups.IsEmpty()) OnClickTaskGroup(shownGroups.First(), groupBtnList.First().Lock());
    RefreshChest();
    // The chests are drawn at once from what is known, and again when this check calls back, as
    // the number opened may have changed.
    WeekRankListSystem::Instance().CheckCanGetChestReward({this, &PVPWeekRankingUI::RefreshChest});
    OnSwitchBtn();
    if (ChestList.IsEmpty()) return;
    // The number of chests opened is also the zero-based slot of the next one: with 2 opened, slot
    // 2 is the third chest. When all 5 of 5 are open, it is held at slot 4, the last.
    const int slot = std::min(Player::player->data->PVPWeekRankListOpenChestIndex, ChestList.Count() - 1);
    if (const Weak<PVPWeekChestItem>& chest = ChestList[slot]; chest && chest->toggle)
        chest->toggle->SetOnQuietly(true);
    // The quiet switch above does not run OnChestClick, so the rewards are filled in here. Chest
    // orders start at 1, hence the + 1.
    RefreshChestDetailReward(slot + 1);
}

void PVPWeekRankingUI::OnClickTaskGroup(const Ref<WeekRankTaskGroup>& group, const Ref<UIBtnBase>& button) {
    taskPool->RemoveAll();
    for (int i = 0; i < groupBtnList.Count(); ++i) {
        if (const Ref<UIBtnBase> other = groupBtnList[i].Lock())
            other->SetInteractable(other != button && shownGroups[i]->Unlock());
    }
    for (const auto& [task, kind] : group->taskDir) taskPool->Spawn<PVPRankingTaskItem>()->Refresh(task);
    // The number of tasks has just changed, so the layout is worked out now instead of keeping the
    // last group's height for a while.
    if (contentSizeFitter) Util::SetForceRebuildLayoutImmediate(contentSizeFitter.Lock());
}

void PVPWeekRankingUI::RefreshChest() {
    const WeekRankListSystem& system = WeekRankListSystem::Instance();
    const int opened = Player::player->data->PVPWeekRankListOpenChestIndex;
    for (int i = 0; i < ChestList.Count(); ++i) {
        // Chest orders start at 1 and slots at 0, so slot i shows chest i + 1 and the one after it
        // is i + 2.
        const WeekRankListChestInfo* chest = system.GetChestRewardInfo(i + 1);
        if (!chest || !ChestList[i]) continue;
        const WeekRankListChestInfo* next = system.GetChestRewardInfo(i + 2);
        // With chests at 100 and 300 the span is 200. The last chest has no next one and gets -1,
        // which tells the item to draw no progress.
        const int span = next ? next->ScoreDemand - chest->ScoreDemand : -1;
        // With 2 chests opened, slots 0 and 1 are drawn open.
        ChestList[i]->Refresh(i < opened, chest->ScoreDemand, span);
    }
}

void PVPWeekRankingUI::OnChestClick(bool on) {
    // A chest being switched off needs no work: the one switched on goes through all slots and
    // also hides the old arrow.
    if (!on) return;
    for (int i = 0; i < ChestList.Count(); ++i) {
        const Weak<PVPWeekChestItem>& slot = ChestList[i];
        if (!slot || !slot->toggle) continue;
        const bool chosen = slot->toggle->IsOn();
        if (chosen) RefreshChestDetailReward(i + 1);
        SetShown(slot->jiantou, chosen);
    }
}

void PVPWeekRankingUI::RefreshChestDetailReward(int order) {
    // Emptied before the chest is looked up, so an order without a chest shows no rewards and not
    // those of the last one.
    DetailPool->RemoveAll();
    const WeekRankListChestInfo* chest = WeekRankListSystem::Instance().GetChestRewardInfo(order);
    if (!chest) return;
    for (const RewardEntry& reward : chest->rewards.rewardDir)
        DetailPool->Spawn<RankAward>()->Refresh(reward.kind, reward.value);
}

// The place rewards

namespace {

/// A row of the place rewards: the rule it shows.
class RankListRewardRow : public InfiniteListData {
public:
    // A copy of its own, so the row does not depend on the system's reward list staying unchanged
    // while the window is open.
    RankListRewardMode rule;
    explicit RankListRewardRow(RankListRewardMode rule) : rule(std::move(rule)) {}
};

}  // namespace

void RankListPopWinInfiniteElement::Describe(Fields& fields) {
    FIELDS(PopWin_RankScoreImage, PopWin_RankScoreTxet, awardList);
}

void RankListPopWinInfiniteElement::AddDir(const std::string& id, const std::string& num,
                                           List<std::pair<std::string, std::string>>& rewardDir) {
    rewardDir.Add({id, num});
}

void RankListPopWinInfiniteElement::OnUpdateData(InfiniteListScrollRect&, const Ref<InfiniteListData>& data) {
    const Ref<RankListRewardRow> row = data.As<RankListRewardRow>();
    if (!row) return;
    const RankListRewardMode& rule = row->rule;
    // Type "1" is a single place and shows its medal; type "2" is a range, such as "4-10", and
    // shows it as text. Other types show neither, but their rewards still appear.
    const bool single = rule.rankType == "1";
    SetShown(PopWin_RankScoreImage, single);
    SetShown(PopWin_RankScoreTxet, rule.rankType == "2");
    if (rule.rankType == "2") SetText(PopWin_RankScoreTxet, fmt::format("{}-{}", rule.firstPlace, rule.lastPlace));
    if (single) LoadPicture(PopWin_RankScoreImage, RankingRules::MedalSprite(rule.firstPlace));
    ShowRewards(awardList, rule.rewards.rewardDir);
}

void RankListAwardPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(title, des, InfiniteList);
}

void RankListAwardPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const List<RankListRewardMode>* rules = nullptr;
    const bool given = !args.IsEmpty() && args[0].Is<RankListEnum>();
    const RankListEnum kind = given ? args[0].As<RankListEnum>() : RankListEnum::DayRankList;
    // Without a list kind as the first argument, the window keeps its texts and adds no rows.
    if (!given) return;
    if (kind == RankListEnum::WeekRankList) {
        SetText(title, Tr("ActivityTask110"));
        SetText(des, Tr("ActivityTask111"));
        // Points into the system's own list and is used only within this call; the rows below take
        // copies.
        rules = &WeekRankListSystem::Instance().rewardList;
    } else if (kind == RankListEnum::DayRankList) {
        SetText(title, Tr("ActivityTask108"));
        SetText(des, Tr("ActivityTask109"));
        rules = &DayRankListSystem::Instance().rewardList;
    }
    if (!rules) return;
    List<Ref<RankListRewardRow>> rows;
    for (const RankListRewardMode& rule : *rules) rows.Add(New<RankListRewardRow>(rule));
    InfiniteList->AddDatas(rows);
}

// Closes only this pop-up and, unlike the ranking windows, does not call the controller's Back, so
// the ranking below stays.
void RankListAwardPopWin::OnPhysicalBack() { CloseSelf(); }

void RankListAwardPopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Refresh only adds rows and does not clear old ones, so without this the next opening would
    // show them again above the new.
    InfiniteList->ClearAndDestoryData();
}

}  // namespace game
