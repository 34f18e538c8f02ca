/*
 * Draws the pass window, with the tasks on one page and the reward track on the other, and pays
 * out what the player takes from either. Refresh subscribes to the score, the purchase, the clock
 * and two events, then fills both pages; OnCloseStart drops the same subscriptions. A task can pay
 * score, and a change of the score redraws the reward page one frame later. Tapping a claimable
 * cell does not pay by itself: it sends an event that runs OnClickGetRewardBtn, the same claim as
 * the button. Rows and cells copy their state while refreshing, so a claim or a purchase has to be
 * followed by RefRewardPage.
 */
#include "game/pass/ui/CheckPassActivityWin.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/RankTables.h"
#include "game/events/RewardLine.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/pass/CheckPassActivitySystem.h"
#include "game/pass/CheckPassSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/PremiumNotices.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/framework/windows/NoticeWindows.h"
#include "game/ui/menu/TopMenu.h"

namespace game {
namespace {

using Kind = RewardTipController::RewardType;
using State = CheckRewardItemCell::RewardState;

/// The premium pass, as the purchase table sells it.
constexpr int kLevelStep = 100;
constexpr float kRowWidth = 245;
// RefRewardIndex stops moving the track at this level, so later levels share one scroll position.
constexpr int kLastScrolledLevel = 11;
// Zero-based index of the row that also gets the third bar, the one running past its own score.
constexpr int kLastRow = 14;
/// The reset of the day, at 05:00 local time.
constexpr int kResetHour = 5;
constexpr float kCountSeconds = 0.6f;
constexpr Color kUnselectedText{0.6117647f, 0.6117647f, 0.6117647f, 1};

CheckPassActivitySystem& Pass() { return CheckPassActivitySystem::Instance(); }

// The stored state of the pass: the scores of the last free and premium levels taken, the premium
// flag, and the start and end of the period.
const PlayerCheckPassActivity& Row() { return CheckPassActivitySystem::Pass(); }

// Reads as 0 while there is no score counter, so callers can compare and print without a check of
// their own.
int64_t Score() { return Pass().score ? Pass().score->count : 0; }

/// Gold doubles with every chapter opened.
int64_t Shown(const std::string& reward, int count) {
    // Only gold depends on the player's chapters; other rewards show the number from the table
    // unchanged.
    return reward == "gold" ? CheckPassSystem::ChapterGold(count) : count;
}

/// The picture of a reward, greyed once it is taken.
Ref<Sprite> RewardIcon(const std::string& name, bool taken) {
    if (taken) {
        // A reward without a "_Hui" picture falls through to its normal one, and the tint in
        // SetIcon still marks it as taken.
        if (const Ref<Sprite> grey = Assets::Find<Sprite>("UI/Jibie/" + name + "_Hui")) return grey;
    }
    return Assets::Load<Sprite>("UI/Jibie/" + name);
}

void SetIcon(const Weak<Image>& image, const std::string& name, bool taken) {
    image->SetSprite(RewardIcon(name, taken));
    // The colour is set in both cases because pooled rows are reused: a cell that was grey for one
    // level may next show a level not yet taken.
    image->color = taken ? Color{0.55f, 0.55f, 0.55f, 1} : Color::kWhite;
}

/// The time from now to the next reset of the day.
double UntilReset() {
    const DateTime now = DateTime::Now();
    DateTime reset = now.Date().AddHours(kResetHour);
    // From 05:00 on, today's reset has passed and the next one is tomorrow's. At 04:30 the result
    // is 1800 seconds, at 05:00 exactly it is a full day, and at 23:00 it is six hours.
    if (now.Hour() > kResetHour - 1) reset = reset.AddDays(1);
    return (reset - now).TotalSeconds();
}

void Pay(Kind type, int64_t count) {
    // A claim may hold only some of the currencies, so empty totals are dropped here and add no
    // line to the reward tip.
    if (count > 0) RewardLines::GrantWithTip(RewardLines::Amount(type, count));
}

}  // namespace

REGISTER_CLASS(CheckPassActivityWin);
REGISTER_CLASS(CheckPassTask);
REGISTER_CLASS(CheckRewardItem);
REGISTER_CLASS(CheckRewardItemCell);
REGISTER_CLASS(CheckPassSpecialReward);

// The window

void CheckPassActivityWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(activityBtn, rewardBtn, hallowmasBtn, activityBtnImage, rewardBtnImage, activityBtnText, rewardBtnText, btn1,
           btn2, taskObj, rewardObj, taskRedPoint, rewardRedPoint, rewardBtnRedPoint, lastTimeText, lastTimeText1);
    FIELDS(scoreText, scoreText1, buyHighBtn, getRewardBtn, tipsBtn, checkPassVIPPrice, highCheckLock, specialRewardObj,
           spText, spContent, Content, rowTemplate, hallNanGuaNum, checkPassTasks);
}

void CheckPassActivityWin::OnChildStart() {
    UIViewBase::OnChildStart();
    activityBtn->AddListener({this, &CheckPassActivityWin::OnClickActivityBtn});
    rewardBtn->AddListener({this, &CheckPassActivityWin::OnClickRewardBtn});
    hallowmasBtn->AddListener({this, [] { UIController::Instance().PopupWin(GiftBagUIArgs{NewGiftType::Special}); }});
    buyHighBtn->AddListener({this, &CheckPassActivityWin::OnClickBuyBtn});
    getRewardBtn->AddListener({this, &CheckPassActivityWin::OnClickGetRewardBtn});
    tipsBtn->AddListener({this, &CheckPassActivityWin::OnTipsClick});
    // The pool makes the track's rows from rowTemplate under Content; RefReward empties and
    // refills it at each redraw.
    pool = New<TemplatePool>(rowTemplate, Content);
}

void CheckPassActivityWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Cells send this event when tapped. It is bound to the button's own handler, so one tap on a
    // claimable cell takes everything that can be taken.
    Events::Event_RefCheckPassGetReward.Register({this, &CheckPassActivityWin::OnClickGetRewardBtn});
    Events::Event_RefCheckPassTask.Register({this, &CheckPassActivityWin::RefTaskPoint});
    // Has to come before RefTask, which copies the task list that this call refreshes.
    Pass().RefTaskInfo();
    OnClickActivityBtn();
    RefTask();
    // May be null when the offer is not found. The price then stays blank, and the buy handlers
    // check for it before use.
    purchaseItem = PurchaseSystem::Instance().GetPurchaseItems(CheckPassActivitySystem::kPremiumOffer);
    if (purchaseItem) purchaseItem->onBuySuccess += {this, &CheckPassActivityWin::OnBuySuccess};
    // A count still running from an earlier score change would write over the text set on the next
    // line.
    scoreTween.Kill();
    scoreText->SetText(std::to_string(Score()));
    scoreText1->SetText(std::to_string(Score()));
    if (Pass().score) Pass().score->OnOwnCountChanged += {this, &CheckPassActivityWin::OnScoreChanged};
    checkPassVIPPrice->SetText(purchaseItem ? purchaseItem->IapPrice() : "");
    clock = Clock::Get(std::string("checkPassName") + "end");
    // Without this clock both time labels keep the text they had. With it, RefTime is also called
    // once by hand, so that the labels are right before the first tick.
    if (clock) {
        clock->OnClockRunning += {this, &CheckPassActivityWin::RefTime};
        RefTime(clock->GetCDTime());
    }
    RefTaskPoint();
    const bool isHalloween = HolidaySystem::Instance().IsRunning(HolidayType::Halloween_2022);
    SetShown(hallowmasBtn, isHalloween);
    if (isHalloween) hallNanGuaNum->SetText(std::to_string(15 - Player::player->pumpkin->costCount));
    // Nothing else fills the reward page, so it is filled with the rest of the window.
    RefRewardPage();
}

// Undoes what Refresh subscribed to, under the same null checks. A new subscription in Refresh
// needs its counterpart here, or a closed window would go on reacting.
void CheckPassActivityWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    Events::Event_RefCheckPassGetReward.Unregister({this, &CheckPassActivityWin::OnClickGetRewardBtn});
    Events::Event_RefCheckPassTask.Unregister({this, &CheckPassActivityWin::RefTaskPoint});
    // Pairs with the Open call at the end of RefTask.
    TopMenu::Instance().Close(true);
    if (clock) clock->OnClockRunning -= {this, &CheckPassActivityWin::RefTime};
    if (purchaseItem) purchaseItem->onBuySuccess -= {this, &CheckPassActivityWin::OnBuySuccess};
    if (Pass().score) Pass().score->OnOwnCountChanged -= {this, &CheckPassActivityWin::OnScoreChanged};
}

void CheckPassActivityWin::OnPhysicalBack() { UIController::Instance().Back(); }

void CheckPassActivityWin::ShowPage(bool tasks) {
    SetShown(taskObj, tasks);
    SetShown(rewardObj, !tasks);
    // btn1 is the picture of the selected tab and btn2 that of the other, so the two tabs always
    // swap pictures together.
    activityBtnImage->SetSprite(tasks ? btn1 : btn2);
    rewardBtnImage->SetSprite(tasks ? btn2 : btn1);
    activityBtnText->color = tasks ? Color::kWhite : kUnselectedText;
    rewardBtnText->color = tasks ? kUnselectedText : Color::kWhite;
}

void CheckPassActivityWin::OnClickActivityBtn() { ShowPage(true); }

void CheckPassActivityWin::OnClickRewardBtn() {
    ShowPage(false);
    // The track is scrolled on opening the page, not in RefRewardPage, so a redraw caused by a
    // score change leaves the player's scroll position alone.
    RefRewardIndex();
}

void CheckPassActivityWin::RefTask() {
    taskList = Pass().checkPassTaskList;
    // The task widgets are a fixed set placed in the window. With four widgets and three tasks the
    // fourth is hidden; tasks beyond the number of widgets are not drawn.
    for (int i = 0; i < checkPassTasks.Count(); ++i) {
        SetShown(checkPassTasks[i], i < taskList.Count());
        if (i < taskList.Count()) checkPassTasks[i]->Refresh(taskList[i]);
    }
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
}

void CheckPassActivityWin::RefTaskPoint() {
    SetShown(taskRedPoint, Pass().IsCanGetCheckPassTaskReward());
    const bool claimable = Pass().IsCanGetCheckPassReward();
    SetShown(rewardRedPoint, claimable);
    SetShown(rewardBtnRedPoint, claimable);
    // Lets listeners outside the window update their own mark. It is a different event from the
    // one that calls this method, so the dispatch does not loop back here.
    Events::Event_RefCheckPassRedPoint.Dispatch();
}

// The tick carries only the time left of the pass, for lastTimeText1. The time to the daily reset
// is worked out from the local clock at each tick.
void CheckPassActivityWin::RefTime(double cd) {
    lastTimeText->SetText(Util::formatDateTimeToDay(UntilReset()));
    lastTimeText1->SetText(Util::formatDateTimeToDay(cd));
}

void CheckPassActivityWin::RefRewardIndex() {
    // ordinaryReward is a score, so whole division by 100 gives the number of levels taken: 500
    // gives 5.
    const int level = Row().ordinaryReward / kLevelStep;
    // Leaves the last taken level at the left edge: level 5 moves the track by -245 * 4 = -980,
    // and level 11 or above by -2450. Level 0 is handled apart because the formula would push the
    // track 245 to the right.
    Content->SetAnchoredX(level == 0 ? 0 : -kRowWidth * static_cast<float>(std::min(level, kLastScrolledLevel) - 1));
}

void CheckPassActivityWin::RefRewardPage() {
    // RefReward also updates the claim button and the red points, so they need no call of their
    // own here.
    RefReward();
    RefSpecialReward();
    RefHighCheckLock();
    RefBuyBtnState();
}

void CheckPassActivityWin::RefReward() {
    pool->RemoveAll();
    rewardList = Pass().checkPassRewardList;
    for (int i = 0; i < rewardList.Count(); ++i) {
        const Ref<Entity> row = pool->Spawn();
        // A pooled row may come back at any place among its siblings, so its place is set each
        // time to keep the levels in order. Counting starts at 1, which leaves place 0 to another
        // child.
        row->SetSiblingIndex(i + 1);
        row->Get<CheckRewardItem>()->Refresh(rewardList[i], i);
    }
    getRewardBtn->SetInteractable(Pass().IsCanGetCheckPassReward());
    RefTaskPoint();
}

void CheckPassActivityWin::RefSpecialReward() {
    specialRewardList = Pass().checkPassSpecialRewardList;
    const int taken = Row().ordinaryReward;
    // Relies on the list being sorted by rising score: the last entry stands for the highest
    // special level, and the block disappears once that one is taken.
    isShowSpecialReward = !specialRewardList.IsEmpty() && taken < specialRewardList.Last()->CheckPassScore;
    SetShown(specialRewardObj, isShowSpecialReward);
    // The first special level above the last one taken. With special levels at 500 and 1000 and
    // 500 already taken, the strict comparison skips 500 and shows 1000.
    const Ref<CheckPassRewardData> next = specialRewardList.Find(
        [taken](const Ref<CheckPassRewardData>& level) { return level->CheckPassScore > taken; });
    if (!next) return;
    spText->SetText(std::to_string(next->CheckPassScore));
    const List<Ref<Entity>> cells = spContent->Children();
    // The position of a cell under spContent decides which reward it shows: 0 the free one, 1 and
    // 2 the premium ones.
    for (int i = 0; i < cells.Count(); ++i) cells[i]->Get<CheckPassSpecialReward>()->Refresh(next, i);
}

void CheckPassActivityWin::RefHighCheckLock() { SetShown(highCheckLock, !Row().IsBuyCheckPassVIP); }

void CheckPassActivityWin::RefBuyBtnState() { SetShown(buyHighBtn, !Row().IsBuyCheckPassVIP); }

void CheckPassActivityWin::RefreshCheckText(int64_t current, int64_t value) {
    // Ends an earlier count first, so that two tweens never write to scoreText at once. Only
    // scoreText counts up; scoreText1 jumps straight to the new value.
    scoreTween.Kill();
    scoreTween = Tween::Between<double>(this, static_cast<double>(current), static_cast<double>(value), kCountSeconds,
                                        [label = scoreText](double shown) {
                                            // The tween holds its own weak reference to the label
                                            // and checks it at each step, as the label may be gone
                                            // before the count ends. Rounding keeps fractions off
                                            // the screen.
                                            if (label) label->SetText(std::to_string(std::llround(shown)));
                                        });
    scoreText1->SetText(std::to_string(value));
}

void CheckPassActivityWin::OnScoreChanged(int64_t before, int64_t after) {
    // Uses the two values passed in, because Score() may still return the old one at this moment.
    RefreshCheckText(before, after);
    // The score is raised just after this is heard.
    Delay::Frames(1, {this, &CheckPassActivityWin::RefRewardPage});
}

void CheckPassActivityWin::OnClickGetRewardBtn() {
    // Reached from the button and from a cell's event, so the check is made here for both.
    if (!Pass().IsCanGetCheckPassReward()) return;
    {
        // The claim and its payouts stay in one save scope, which closes before the tip and the
        // redraw below.
        const DataMgr::SaveScope claim;
        const CkeckReward totals = Pass().GetRewards();
        Pay(Kind::Coin, totals.gold);
        Pay(Kind::Diamond, totals.diamond);
        Pay(Kind::PVPGold, totals.pvpGold);
    }
    RewardTipController::ShowRewardTip();
    RefRewardPage();
    // A claim can move ordinaryReward forward, so the track is scrolled again to the new last
    // taken level.
    RefRewardIndex();
}

void CheckPassActivityWin::OnClickBuyBtn() {
    if (purchaseItem) purchaseItem->BuyIap(1, "Shop");
}

void CheckPassActivityWin::OnBuySuccess(const std::string& sku) {
    // The purchase itself has set the pass.
    if (!purchaseItem || sku != purchaseItem->sku) return;
    UIController::Instance().PopupWin(VIPComfirmArgs{.ended = false, .mode = VipMode::Week});
    RefRewardPage();
}

void CheckPassActivityWin::OnTipsClick() {
    // The pass keeps no period of its own, so the rules tell the cycle of its days.
    const int stored =
        static_cast<int>((Row().checkPassActivityEndTime - Row().checkPassActivityStartTime).TotalDays());
    // Only whole days count: a stored period of 29.5 days gives 29, while one under a day, or an
    // unset one with equal dates, gives 0 and falls back to the cycle length.
    const int days = stored > 0 ? stored : CheckPassActivitySystem::kCycleDays;
    UIController::Instance().PopupWin(RuleWindowArgs{Tr("Permit05"), Tr("Permit06", days)});
}

// A task

void CheckPassTask::Describe(Fields& fields) {
    FIELDS(descText, completeProgressText, rewardContent, gold, pvpGold, diaomd, checkPass, pumpkin, GetRewardBtn,
           GoOnBtn, getRewardBtnObj, goOnBtnObj, completeBtnObj, getRewardBG, getRewardRedPoint, getRewardImage,
           spritePurple, spriteYellow, spriteGrey);
}

void CheckPassTask::OnCreate() {
    GetRewardBtn->AddListener({this, &CheckPassTask::OnClickGetReward});
    GoOnBtn->AddListener({this, &CheckPassTask::OnClickGoOnBtn});
}

void CheckPassTask::Refresh(const CheckPassTaskData& task) {
    taskData = task.data;
    taskIndex = task.index;
    completeNum = task.completeNum;
    targetNum = task.targetNum;
    taskType = task.taskType;
    // Despite its name, isComplete means that the reward has been taken. Whether the goal is met
    // is the separate test completeNum >= targetNum.
    isComplete = CheckPassActivitySystem::IsTaskTaken(taskIndex);
    rewardList.Clear();
    for (const auto& reward : task.rewardList) rewardList.Add({static_cast<int>(reward.type), reward.count});
    descText->SetText(task.taskDescribe);
    // Progress past the goal is cut for display only: 7 of 5 reads "5/5", while completeNum keeps
    // 7.
    completeProgressText->SetText(Format("{0}/{1}", std::min(completeNum, targetNum), targetNum));

    const List<Ref<Entity>> slots = rewardContent->Children();
    for (const Ref<Entity>& slot : slots) slot->SetActive(false);
    // Stops at the shorter of the two lists. A reward without a slot is not drawn, but
    // OnClickGetReward still pays it, since it walks the whole rewardList.
    for (int i = 0; i < rewardList.Count() && i < slots.Count(); ++i) {
        const auto [type, count] = rewardList[i];
        const auto kind = static_cast<Kind>(type);
        slots[i]->SetActive(true);
        // Any kind not named here, coins included, gets the gold picture.
        slots[i]->Get<Image>()->SetSprite(kind == Kind::CheckPassScore ? checkPass
                                          : kind == Kind::Diamond      ? diaomd
                                          : kind == Kind::PVPGold      ? pvpGold
                                          : kind == Kind::Pumpkin      ? pumpkin
                                                                       : gold);
        // Each slot needs a label as its first child, which carries the amount.
        slots[i]->Children().First()->Get<Label>()->SetText(Util::SpiteDot(static_cast<int>(count)));
    }
    RefBtn();
}

void CheckPassTask::RefBtn() {
    // Hides the three buttons first, so each early return below has to show just one.
    for (const Weak<Entity>& button : {getRewardBtnObj, goOnBtnObj, completeBtnObj}) SetShown(button, false);
    const bool complete = completeNum >= targetNum;
    if (isComplete) return SetShown(completeBtnObj, true);
    // The task for completing all the others gets no "go" button: at 3 of 4 it shows the claim
    // button instead, grey and not clickable.
    if (!complete && taskType != CheckPassActivitySystem::kCompleteAllTask) return SetShown(goOnBtnObj, true);
    SetShown(getRewardBtnObj, true);
    getRewardImage->SetSprite(complete ? spriteYellow : spriteGrey);
    GetRewardBtn->SetInteractable(complete);
    SetShown(getRewardBG, complete);
    SetShown(getRewardRedPoint, complete);
}

void CheckPassTask::OnClickGetReward() {
    // Stops a second claim after isComplete is set below, and a claim before the goal is met.
    if (isComplete || completeNum < targetNum) return;
    {
        const DataMgr::SaveScope claim;
        for (const auto& [type, count] : rewardList) {
            const auto kind = static_cast<Kind>(type);
            if (count <= 0) continue;
            // Score and pumpkins are counters of their own, so they are raised directly and their
            // tip line is added by hand. Pay does both for the other currencies.
            if (kind == Kind::CheckPassScore) {
                Pass().score->GetObjDirect(count);
                RewardTipController::AddReward({kind, count});
            } else if (kind == Kind::Pumpkin) {
                Player::player->pumpkin->GetObjDirect(count);
                RewardTipController::AddReward({kind, count});
            } else {
                Pay(kind, count);
            }
        }
        CheckPassActivitySystem::SetCheckPassTaskState(taskIndex);
    }
    RewardTipController::ShowRewardTip();
    // Has to be set before RefBtn, which picks the button from this field and does not ask the
    // pass system again.
    isComplete = true;
    RefBtn();
    // The window answers with RefTaskPoint, which updates the red points on both tabs.
    Events::Event_RefCheckPassTask.Dispatch();
}

void CheckPassTask::OnClickGoOnBtn() {
    UIController& windows = UIController::Instance();
    // The tests are independent, two on the task type and one on the info of its data. A task
    // matching none of them does nothing when tapped.
    if (taskType == "AnyChapterTask") windows.OpenWin(WinName::LevelSelectUI);
    if (taskData && taskData->info == "FreeAds") windows.PopupWin(GiftBagUIArgs{NewGiftType::adGift});
    if (taskType == "UpEquipment") windows.OpenWin(WinName::LevelUpUI);
}

// The track

void CheckRewardItem::Describe(Fields& fields) {
    FIELDS(scoreSlider1, scoreSlider2, scoreSlider3, stageScore, item1, item2, item3);
}

void CheckRewardItem::Refresh(const Ref<CheckPassRewardData>& level, int itemIndex) {
    data = level;
    // Pooled rows keep the bars of the level they showed before, so all three are emptied and
    // hidden before the right ones are shown.
    for (const Weak<Slider>& slider : {scoreSlider1, scoreSlider2, scoreSlider3}) {
        slider->SetValue(0);
        slider->entity->Parent()->SetActive(false);
    }
    (itemIndex == 0 ? scoreSlider1 : scoreSlider2)->entity->Parent()->SetActive(true);
    // The last row shows its usual bar and this one as well, for score gained beyond the last
    // level.
    if (itemIndex == kLastRow) scoreSlider3->entity->Parent()->SetActive(true);
    stageScore->SetText(std::to_string(level->CheckPassScore));
    const auto score = static_cast<float>(Score());
    const auto at = static_cast<float>(level->CheckPassScore);
    // Each bar covers the 100 points leading up to its level. With a score of 250, level 300 gets
    // (250 - 200) / 100 = 0.5, level 200 gets 1.5 and level 400 gets -0.5; the value is passed on
    // without clamping.
    scoreSlider1->SetValue((score - (at - kLevelStep)) / kLevelStep);
    scoreSlider2->SetValue((score - (at - kLevelStep)) / kLevelStep);
    // Covers the first 50 points past the level: a score 25 above it fills half.
    scoreSlider3->SetValue((score - at) / 50);
    item1->Refresh(level, 1);
    item2->Refresh(level, 2);
    item3->Refresh(level, 3);
}

void CheckRewardItemCell::Describe(Fields& fields) {
    FIELDS(rewardNum, Icon, received, lockobj, getEffect, itemBtn, ItemIndex);
}

void CheckRewardItemCell::OnCreate() { itemBtn->AddListener({this, &CheckRewardItemCell::OnItemClick}); }

void CheckRewardItemCell::Refresh(const Ref<CheckPassRewardData>& level, int index) {
    ItemIndex = index;
    SetShown(received, false);
    SetShown(lockobj, false);
    SetShown(getEffect, false);
    const int at = level->CheckPassScore;
    // Claims are kept as one score per track, so everything up to that score counts as taken. For
    // level 300: taken 300 gives Received; taken 200 gives CanReceive at score 350 and NotReceive
    // at score 250.
    const auto reached = [&](int taken) {
        return taken >= at ? State::Received : Score() >= at ? State::CanReceive : State::NotReceive;
    };
    std::string reward, icon;
    int count = 0;
    State state{};
    if (index == 1) {
        state = rewardState = reached(Row().ordinaryReward);
        std::tie(reward, count, icon) = std::tuple(level->basalReward, level->basalNum, level->baseIcon);
    } else {
        // Both premium cells share highReward and therefore one state. Without the premium pass
        // they are locked whatever the score.
        state = rewardState2 = Row().IsBuyCheckPassVIP ? reached(Row().highReward) : State::Lock;
        if (index == 2) {
            std::tie(reward, count, icon) = std::tuple(level->extraReward, level->extraNum, level->extraIcon);
        } else {
            std::tie(reward, count, icon) = std::tuple(level->extra2Reward, level->extra2Num, level->extra2Icon);
        }
    }
    SetShown(received, state == State::Received);
    SetShown(lockobj, state == State::Lock);
    // The third cell never shows the effect, even when its reward can be taken.
    SetShown(getEffect, state == State::CanReceive && index != 3);
    SetIcon(Icon, icon, state == State::Received);
    rewardNum->SetText(Util::SpiteDot(static_cast<int>(Shown(reward, count))));
}

void CheckRewardItemCell::OnItemClick() {
    // The pass is checked first, so a tap on a locked premium cell explains why even when nothing
    // can be claimed.
    if (ItemIndex != 1 && !CheckPassActivitySystem::Pass().IsBuyCheckPassVIP)
        return BlackFlyTipSpawner::Say("Permit07");
    if (!Pass().IsCanGetCheckPassReward()) return;
    const State state = ItemIndex == 1 ? rewardState : rewardState2;
    if (state == State::CanReceive) Events::Event_RefCheckPassGetReward.Dispatch();
}

void CheckPassSpecialReward::Refresh(const Ref<CheckPassRewardData>& level, int index) {
    const auto show = [this](const std::string& reward, int count, const std::string& icon) {
        rewardNum->SetText(Util::SpiteDot(static_cast<int>(Shown(reward, count))));
        // Never greyed, because RefSpecialReward picks a level above the last one taken.
        SetIcon(Icon, icon, false);
    };
    switch (index) {
        case 0: return show(level->basalReward, level->basalNum, level->baseIcon);
        case 1: return show(level->extraReward, level->extraNum, level->extraIcon);
        case 2: return show(level->extra2Reward, level->extra2Num, level->extra2Icon);
        // Cells beyond the three rewards show a zero and keep their picture.
        default: rewardNum->SetText("0");
    }
}

}  // namespace game
