/*
 * Shows the PVP activities in the menus and during a match. The lobby's entry opens the list, an
 * item of the list opens the detail window with its PVPActivityInfo as the argument, and there
 * each milestone row fills two reward cells, which pay out and record the claim. List and detail
 * tell three states apart, in this order: running, waiting to start, and neither. Two HUD panels
 * show the current activity's score and power, and the chosen rank task. Countdowns and the task's
 * polling are endless routines, so each is stopped through its handle before a new one starts.
 */
#include "game/pvp/ui/PVPActivityScreens.h"

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Layout.h"
#include "game/activities/rank/RankTask.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/ActivityBase.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/events/RewardLine.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/activity/PVPActivitySystem.h"
#include "game/pvp/ui/PVPHud.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/framework/windows/NoticeWindows.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(PVPActivityEntry);
REGISTER_CLASS(PVPActiveItem);
REGISTER_CLASS(PVPActivityUI);
REGISTER_CLASS(PVPActiveRewardItemCell);
REGISTER_CLASS(PVPActiveRewardItem);
REGISTER_CLASS(PVPActivityDetailUI);
REGISTER_CLASS(UIBattlePVPActivityUI);
REGISTER_CLASS(UIBattlePVPRankListTaskUI);

namespace {

const Color kNameRed{1, 0, 0, 1};
const Color kArrowGrey{69 / 255.f, 69 / 255.f, 69 / 255.f, 1};
const Color kArrowRed{192 / 255.f, 39 / 255.f, 39 / 255.f, 1};

using UIParts::SetShown;

// Measured against the server's time, and negative once the moment has passed.
double SecondsUntil(DateTime time) { return (time - TimeUtil::GetServerTimeNow(true, true)).TotalSeconds(); }

/// The activity's picture of one look: "_1" while it runs, "_2" otherwise.
Ref<Sprite> PictureOf(const PVPActivityInfo& info, std::string_view suffix) {
    return Assets::Find<Sprite>(fmt::format("PVPActivity/{}{}", info.data->icon, suffix));
}

/// The picture of a goods kind, claimed or not; empty for a kind that has none.
Ref<Sprite> GoodsPicture(std::string_view goods, bool claimed) {
    static const std::pair<std::string_view, std::string_view> kPictures[] = {{"diamond", "UI/Jibie/zuanshiyidui"},
                                                                              {"pvpGold", "UI/Jibie/jingjibiyidui"},
                                                                              {"gold", "UI/Jibie/chaopiaoyidui"}};
    for (const auto& [kind, path] : kPictures) {
        // A claimed kind takes the path with "_Hui" added: "UI/Jibie/zuanshiyidui_Hui" for a
        // claimed diamond.
        if (kind == goods) return Assets::Find<Sprite>(claimed ? fmt::format("{}_Hui", path) : std::string(path));
    }
    return nullptr;
}

}  // namespace

// The lobby's entry

void PVPActivityEntry::DescribeMethods(Methods& methods) { METHOD(Open); }

void PVPActivityEntry::Open() { UIController::Instance().OpenWin(WinName::PVPActivityUI, OpenFlag::Ignore); }

// Runs whenever the entry is shown, so the red mark is read afresh on each return to it.
void PVPActivityEntry::OnEnable() {
    PVPActivitySystem::Instance().StartRun();
    SetShown(redPoint, PVPActivitySystem::Instance().ActivityRed());
}

// An entry of the list

void PVPActiveItem::Describe(Fields& fields) {
    FIELDS(Name, Time, ProgressNum, EnterText, Progress, Icon, blackBg, FrameBg, Enter_btn, TiShi, RedBtn, GrayBtn,
           tishi_kai, tishi_guan, GrayFrame, RedFrame);
}

// The listeners are added here, once for each item, because Refresh runs again with each change of
// the activities.
void PVPActiveItem::Init(const Ref<PVPActivityInfo>& info) {
    pvpActivityInfo = info;
    if (TiShi) TiShi->AddListener({this, &PVPActiveItem::JumpTishi});
    if (Enter_btn) Enter_btn->AddListener({this, &PVPActiveItem::JumpPVPActivityDetailUI});
}

// Items are kept from one refresh to the next, so whatever the last state coloured or showed is
// undone first. The old countdown has to stop too, or it would keep writing over the time text of
// the new state.
void PVPActiveItem::ResetLook() {
    countdown.Stop();
    SetShown(blackBg, false);
    if (FrameBg) FrameBg->color = GrayFrame;
    if (EnterText) EnterText->color = Color::kWhite;
    if (Name) Name->color = kNameRed;
}

void PVPActiveItem::Refresh(const Args&) {
    if (!pvpActivityInfo) return;
    ResetLook();
    Name->SetText(Tr(pvpActivityInfo->data->name));
    PVPActivitySystem& system = PVPActivitySystem::Instance();
    if (pvpActivityInfo->IsRuning) {
        countdown = StartRoutine(Countdown(true));
        // The button is enabled here and again in OpenLook, which also gives it its red face.
        if (Enter_btn) Enter_btn->SetInteractable(true);
        OpenLook();
        ShowProgress();
        SetShown(blackBg, true);
        ShowPicture("_1");
        if (FrameBg) FrameBg->color = RedFrame;
    } else if (system.CheckWaiting(pvpActivityInfo->Type())) {
        countdown = StartRoutine(Countdown(false));
        ClosedLook();
        ShowPicture("_2");
        ShowProgress();
    } else {
        Time->SetText(Tr("PVPchallenge06"));
        // Past its run an activity can still be entered by a player with at least one point; with
        // none, its button is closed.
        pvpActivityInfo->PlayerIntegral() < 1 ? ClosedLook() : OpenLook();
        // Set after the look was chosen, because OpenLook leaves the name in the red of ResetLook.
        if (Name) Name->color = GrayFrame;
        SetShown(Progress, true);
        ShowProgress();
        ShowPicture("_2");
    }
}

void PVPActiveItem::OpenLook() {
    if (Enter_btn) {
        Enter_btn->SetInteractable(true);
        if (const Ref<Image> face = Enter_btn->entity->Get<Image>(); face && RedBtn) face->SetSprite(RedBtn);
    }
    if (TiShi) {
        TiShi->SetInteractable(true);
        if (const Ref<Image> face = TiShi->entity->Get<Image>(); face && tishi_kai) face->SetSprite(tishi_kai);
    }
}

void PVPActiveItem::ClosedLook() {
    if (Enter_btn) {
        Enter_btn->SetInteractable(false);
        if (const Ref<Image> face = Enter_btn->entity->Get<Image>(); face && GrayBtn) face->SetSprite(GrayBtn);
    }
    if (Name) Name->color = GrayFrame;
    // The rules button changes its picture but stays enabled, unlike the enter button, so the
    // rules can be read while the activity is closed.
    if (TiShi) {
        if (const Ref<Image> face = TiShi->entity->Get<Image>(); face && tishi_guan) face->SetSprite(tishi_guan);
    }
}

void PVPActiveItem::ShowProgress() {
    const float cap = pvpActivityInfo->data->max;
    const float share = cap > 0 ? static_cast<float>(pvpActivityInfo->PlayerIntegral()) / cap : 0;
    if (Progress) Progress->SetValue(std::clamp(share, 0.f, 1.f));
    // The number is read back from the slider when there is one, so that the text agrees with the
    // bar.
    const float shown = Progress ? Progress->NormalizedValue() : std::clamp(share, 0.f, 1.f);
    // Rounded to one decimal, halves to the even tenth.
    const double percent = std::nearbyint(static_cast<double>(shown) * 1000.0) / 10.0;
    if (ProgressNum) ProgressNum->SetText(Tr("PVPequip24", fmt::format("{:.1f}", percent)));
}

void PVPActiveItem::ShowPicture(std::string_view suffix) {
    if (Icon) {
        if (const Ref<Sprite> picture = PictureOf(*pvpActivityInfo, suffix)) Icon->SetSprite(picture);
    }
}

// Rewrites the time text on each frame and never ends by itself; ResetLook stops it at the next
// refresh. The flag is fixed at the start, so a change from waiting to running needs a new
// routine.
Routine PVPActiveItem::Countdown(bool running) {
    while (true) {
        if (running) {
            Time->SetText(Tr("PVPchallenge31", Util::formatDateTimeToDay(SecondsUntil(pvpActivityInfo->EndTime))));
        } else {
            Time->SetText(
                Tr("PVPchallenge05", Util::formatDateTimeToDay(SecondsUntil(pvpActivityInfo->WaitStartTime))));
        }
        co_await NextFrame();
    }
}

void PVPActiveItem::JumpTishi() { UIController::Instance().PopupWin(ActivityRuleWInArgs{pvpActivityInfo}); }

// The activity travels as the window's argument, and PVPActivityDetailUI::Refresh reads it back
// from args[0].
void PVPActiveItem::JumpPVPActivityDetailUI() {
    UIController::Instance().OpenWin(PVPActivityDetailUIArgs{pvpActivityInfo}, OpenFlag::CheckRepeat);
}

// The list

void PVPActivityUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Content, itemTemplate);
}

// Makes one item for each activity when the window starts. Later refreshes reorder and redraw
// these items and make no new ones.
void PVPActivityUI::OnChildStart() {
    UIViewBase::OnChildStart();
    for (const Ref<PVPActivityInfo>& info : PVPActivitySystem::Instance().GetAllActivity()) {
        const Ref<Entity> copy = Instantiate(itemTemplate.Lock(), Content.Lock());
        // The copy is switched on in case the template is kept hidden.
        copy->SetActive(true);
        const Ref<PVPActiveItem> item = copy->Get<PVPActiveItem>();
        ItemList.Add(item);
        // The item needs its activity before the first Refresh, which returns at once without one.
        item->Init(info);
    }
}

void PVPActivityUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Opening the list counts as having seen it, so the stored red flag is set to 0.
    LocalFileMgr::SetInt(PVPActivitySystem::PVPActivityRed, 0);
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    RefreshItems();
    // Registered after the first pass and taken off again in OnCloseStart with the same object and
    // method, so a closed window is not refreshed.
    Events::Event_Activity.Register({this, &PVPActivityUI::RefreshItems});
}

// A running activity comes before one that is not. Otherwise those with a start time come first,
// the sooner ahead, and those without one follow by ID. DateTime::Min() stands for no start time:
// an activity starting tomorrow precedes one starting in three days, and both precede one that has
// no start set.
bool PVPActivityUI::ComesFirst(const PVPActivityInfo& a, const PVPActivityInfo& b) {
    if (a.IsRuning != b.IsRuning) return a.IsRuning;
    const bool aWaits = a.WaitStartTime != DateTime::Min();
    const bool bWaits = b.WaitStartTime != DateTime::Min();
    if (!aWaits && !bWaits) return a.data->ID < b.data->ID;
    if (aWaits && bWaits) return a.WaitStartTime < b.WaitStartTime;
    return aWaits;
}

void PVPActivityUI::RefreshItems() {
    // Two running entries compare as neither first, so the sort must keep their order.
    std::ranges::stable_sort(ItemList, [](const Ref<PVPActiveItem>& a, const Ref<PVPActiveItem>& b) {
        return ComesFirst(*a->pvpActivityInfo, *b->pvpActivityInfo);
    });
    for (int i = 0; i < ItemList.Count(); ++i) {
        // The sorted list alone moves nothing on the screen; the sibling index puts the entity in
        // the matching place under its parent.
        ItemList[i]->entity->SetSiblingIndex(i);
        GameDebug::Log("PVP activity entry {}", ItemList[i]->pvpActivityInfo->data->name);
        ItemList[i]->Refresh({});
    }
}

void PVPActivityUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    Events::Event_Activity.Unregister({this, &PVPActivityUI::RefreshItems});
}

void PVPActivityUI::OnPhysicalBack() { UIController::Instance().Back(); }

// A reward of a milestone

void PVPActiveRewardItemCell::Describe(Fields& fields) { FIELDS(Icon, Num, IconType, CanReceived, ShiPin, button); }

void PVPActiveRewardItemCell::Start() {
    if (button) button->AddListener({this, &PVPActiveRewardItemCell::GetReward});
}

// Points equal to the condition are enough. Before SetValue has filled the cell the answer is
// false.
bool PVPActiveRewardItemCell::Reached() const {
    return pvpActivityInfo && pvpReward && pvpActivityInfo->PlayerIntegral() >= pvpReward->condition;
}

void PVPActiveRewardItemCell::SetValue(const std::string& goods, int count, const Ref<PVPRewardData>& reward, int which,
                                       bool received, const Ref<PVPActivityInfo>& info) {
    // Both are stored before ShowClaim, which asks Reached, and Reached reads them.
    pvpReward = reward;
    pvpActivityInfo = info;
    // A reward with a count of zero has hidden its cell by now, so the rest is left undrawn.
    if (!Take(goods, count, which, received)) return;
    if (Icon) {
        if (const Ref<Sprite> picture = GoodsPicture(goods, received)) Icon->SetSprite(picture);
    }
    ShowClaim();
    SetShown(IconType, false);
}

// Diamonds are paid through an advertisement, whose callback calls Grant; PVP gold and gold are
// paid at once. Another kind of goods does nothing.
void PVPActiveRewardItemCell::GetReward() {
    if (Received || !Reached()) return;
    if (rewarditem == "diamond") {
        // With no advertisement to play the player gets a tip, and the reward stays unclaimed for
        // a later try.
        if (!UIAdsController::Instance().CanPlay(RewardAdsType::PVPAdsmilepost)) {
            BlackFlyTipSpawner::Say("New003");
            return;
        }
        UIAdsController::Instance().ShowAds(RewardAdsType::PVPAdsmilepost, "pvp_challenge",
                                            {this, [this] { Grant(); }});
        return;
    }
    if (rewarditem == "pvpGold" || rewarditem == "gold") Grant();
}

void PVPActiveRewardItemCell::Grant() {
    // Checked again here, because an advertisement lies between the tap and this call, and the
    // reward may have been claimed meanwhile.
    if (Received) return;
    // GetReward lets through three kinds, so what is neither diamond nor PVP gold is gold.
    const RewardType type = rewarditem == "diamond"   ? RewardType::Diamond
                            : rewarditem == "pvpGold" ? RewardType::PVPGold
                                                      : RewardType::Coin;
    {
        // The reward and its claim are one event.
        const DataMgr::SaveScope claim;
        RewardLines::GrantWithTip(RewardLines::Amount(type, num));
        // The index, 1 or 2, tells which of the milestone's two rewards was claimed.
        PVPActivitySystem::RecordClaim(*pvpReward, index);
    }
    // Shown after the block, when the scope that joins the reward and its claim has closed.
    RewardTipController::ShowRewardTip();
    SetShown(ShiPin, false);
    // Filling the cell again with the claimed flag switches it to the claimed picture, disables
    // its button and hides its mark.
    SetValue(rewarditem, num, pvpReward, index, true, pvpActivityInfo);
}

// A milestone

void PVPActiveRewardItem::Describe(Fields& fields) {
    FIELDS(Reward_Obj, Handle_Obj, Num_Parent_Obj, Player_Num_Obj, Slider_Obj, ShiPin, NumTitle, PlayerNum, NumExp,
           cell_one, cell_two, jiantou);
}

// Draws one milestone against the player's points. The claim may be null, which counts as neither
// reward claimed.
void PVPActiveRewardItem::Refresh(const Ref<PVPRewardData>& milestone, const Ref<PlayerActivityRewardData>& claim,
                                  const Ref<PVPActivityInfo>& info) {
    reward = milestone;
    pvpActivityInfo = info;
    const int points = info->PlayerIntegral();
    const int condition = milestone->condition;
    const int next = milestone->nextCondition;
    SetShown(Reward_Obj, milestone->num1 != 0 || milestone->num2 != 0);
    cell_one->SetValue(milestone->reward1, milestone->num1, milestone, 1, claim && claim->Reward_1, info);
    cell_two->SetValue(milestone->reward2, milestone->num2, milestone, 2, claim && claim->Reward_2, info);
    // The milestone at 0 is the start of the track and carries no number.
    NumTitle->SetText(condition == 0 ? "" : std::to_string(condition));
    SetShown(ShiPin, false);
    if (NumExp) {
        // The share of the way from this milestone to the next: 150 points between 100 and 300
        // give 50 / 200, or 0.25. Where the next condition is not higher, the division is skipped
        // and the bar stays empty. Points outside the two conditions give a share below 0 or above
        // 1, and it is not clamped here.
        NumExp->SetValue(
            next > condition ? static_cast<float>(points - condition) / static_cast<float>(next - condition) : 0);
    }
    if (PlayerNum) PlayerNum->SetText(std::to_string(points));
    // The player's number rides on the bar's handle between two milestones, sits at the milestone
    // itself on an exact hit, and is hidden otherwise. With milestones at 0, 100 and 300 and 150
    // points, the row of 100 shows it and the others do not.
    if (condition < points && points < next) {
        Player_Num_Obj->SetActive(true);
        Player_Num_Obj->SetParent(Handle_Obj.Lock(), Keep::LocalPose);
        // The new parent keeps the old local pose, so the position is set to zero to bring the
        // number onto it.
        Player_Num_Obj->SetLocalPosition({0, 0, 0});
    } else if (points == condition) {
        Player_Num_Obj->SetActive(true);
        Player_Num_Obj->SetParent(Num_Parent_Obj.Lock(), Keep::LocalPose);
        Player_Num_Obj->SetLocalPosition({0, 0, 0});
    } else {
        Player_Num_Obj->SetActive(false);
    }
    if (jiantou) {
        // The arrow is invisible at the start of the track, grey before a milestone is reached and
        // red from then on.
        if (condition == 0) {
            jiantou->color = Color::kClear;
        } else if (points < condition) {
            jiantou->color = kArrowGrey;
        } else {
            jiantou->color = kArrowRed;
            // ShiPin was hidden above for all cases; it comes back for a reached milestone whose
            // second reward is unclaimed.
            SetShown(ShiPin, !claim || !claim->Reward_2);
        }
    }
    // The milestone at the activity's maximum ends the track, so no bar leads on from it.
    SetShown(Slider_Obj, static_cast<int>(info->data->max) != condition);
}

// The detail window

void PVPActivityDetailUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Icon, Title, Title_Sec, Time, RuleTitle, RuleDetail, RewardContent, RuleContent, Content, itemTemplate,
           Reward_btn, Rule_btn, Rect, content, specing, left);
}

void PVPActivityDetailUI::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(itemTemplate.Lock(), Content.Lock());
    Reward_btn->AddListener({this, &PVPActivityDetailUI::ClickReward});
    Rule_btn->AddListener({this, &PVPActivityDetailUI::ClickRule});
}

void PVPActivityDetailUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    // Without an activity as its argument the window keeps what it showed.
    if (args.IsEmpty() || !args[0].Is<Ref<PVPActivityInfo>>()) return;
    pvpActivityInfo = args[0].As<Ref<PVPActivityInfo>>();
    BuildRows();
    // The window may be refreshed while open, and the countdown of the activity shown before would
    // go on writing the time.
    countdown.Stop();
    const PVPActivityInfo& info = *pvpActivityInfo;
    if (info.IsRuning) {
        countdown = StartRoutine(Countdown(true));
    } else if (PVPActivitySystem::Instance().CheckWaiting(info.Type())) {
        countdown = StartRoutine(Countdown(false));
    } else {
        Time->SetText(Tr("PVPchallenge06"));
    }
    if (const Ref<Sprite> picture = PictureOf(info, info.IsRuning ? "_1" : "_2")) Icon->SetSprite(picture);
    Title->SetText(Tr(info.data->name));
    Title_Sec->SetText(Tr(info.data->describe1));
    RuleTitle->SetText(Tr(info.data->describe2));
    RuleDetail->SetText(Tr(info.data->describe3));
    // ScrollToReached divides by the content's width and uses the viewport's, so the layout has to
    // be settled first.
    Layout::RebuildNow(entity.As<Widget>());
    ScrollToReached();
    // Each refresh leads to the rewards page, whichever page was open.
    ClickReward();
}

// Rows stand at fixed steps, and the content is sized to hold them with the margin on both sides.
// With a margin of 50, a step of 200 and three rows, they stand at 50, 250 and 450, and the
// content is 700 wide.
void PVPActivityDetailUI::BuildRows() {
    // The rows go back to the pool, and the list that refers to them is emptied with it.
    pool->RemoveAll();
    ItemList.Clear();
    int at = 0;
    for (const Ref<PVPRewardData>& milestone : pvpActivityInfo->Rewards) {
        const Ref<PVPActiveRewardItem> row = pool->Spawn<PVPActiveRewardItem>();
        row->entity.As<Widget>()->SetAnchoredX(left + specing * static_cast<float>(at++));
        ItemList.Add(row);
        row->Refresh(milestone, pvpActivityInfo->ClaimOf(*milestone), pvpActivityInfo);
    }
    if (content) content->SetSize({left * 2 + specing * static_cast<float>(at), content->Height()});
}

// Brings the reached milestone towards the middle of the view. With a step of 200, index 4, a view
// of 600 and a content of 2000, the position is (800 - 300) / 2000, or 0.25. Near either end the
// value leaves the range from 0 to 1 and is clamped. A content without width is skipped, as it
// would be the divisor.
void PVPActivityDetailUI::ScrollToReached() {
    if (!Rect || !content || content->Width() <= 0) return;
    const int reached = PVPActivitySystem::Instance().GetActivityInfoIndex(*pvpActivityInfo);
    const float position = (specing * static_cast<float>(reached) - 0.5f * Rect->Width()) / content->Width();
    if (const Ref<ScrollView> scroll = Rect->Get<ScrollView>())
        scroll->SetHorizontalPosition(std::clamp(position, 0.f, 1.f));
}

Routine PVPActivityDetailUI::Countdown(bool running) {
    while (true) {
        if (running) {
            const std::string left = Util::formatDateTimeToDay(SecondsUntil(pvpActivityInfo->EndTime));
            // A time that reads "0" gives way to the text that Refresh uses for an activity
            // neither running nor waiting, so the window does not stay at a spent countdown.
            Time->SetText(left == "0" ? Tr("PVPchallenge06") : Tr("PVPchallenge31", left));
        } else {
            Time->SetText(
                Tr("PVPchallenge05", Util::formatDateTimeToDay(SecondsUntil(pvpActivityInfo->WaitStartTime))));
        }
        co_await NextFrame();
    }
}

// The two pages exclude each other. The button of the open page is disabled, which also marks it
// as the current one.
void PVPActivityDetailUI::ClickReward() {
    SetShown(RewardContent, true);
    SetShown(RuleContent, false);
    Reward_btn->SetInteractable(false);
    Rule_btn->SetInteractable(true);
}

void PVPActivityDetailUI::ClickRule() {
    SetShown(RewardContent, false);
    SetShown(RuleContent, true);
    Reward_btn->SetInteractable(true);
    Rule_btn->SetInteractable(false);
}

void PVPActivityDetailUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    // The routine has no end of its own and would go on writing to a closed window.
    countdown.Stop();
}

void PVPActivityDetailUI::OnPhysicalBack() { UIController::Instance().Back(); }

// The HUD's panel

void UIBattlePVPActivityUI::Describe(Fields& fields) {
    FIELDS(content, specialEffect, specialEffectMax, scoreText, powerValueText, activityNameText, powerProgressImage,
           activityIcon);
}

// Outside an activity match there is no controller or no current activity, and the panel hides
// itself. Otherwise it hooks itself to the activity and draws each part once, because the
// callbacks come with changes and not with the values already there.
void UIBattlePVPActivityUI::Refresh(const Args&) {
    const Ref<BattlePVPActivityController> activities = BattleCtrl<BattlePVPActivityController>();
    currentActivity = activities ? activities->currrentActivity : nullptr;
    SetShown(content, currentActivity != nullptr);
    if (!currentActivity) return;
    currentActivity->OnScoreChanged = {this, &UIBattlePVPActivityUI::RefreshScore};
    currentActivity->OnPowerChanged = {this, &UIBattlePVPActivityUI::RefreshPower};
    RefreshName();
    RefreshScore();
    RefreshPower();
}

// The activity holds callbacks into this panel, so they are cleared before the reference is
// dropped; a later change would otherwise call a closed panel.
void UIBattlePVPActivityUI::OnCloseComplete() {
    if (!currentActivity) return;
    currentActivity->OnScoreChanged = {};
    currentActivity->OnPowerChanged = {};
    currentActivity = nullptr;
}

void UIBattlePVPActivityUI::RefreshName() {
    const PVPActivityData& row = currentActivity->data();
    activityNameText->SetText(Tr(row.describe4));
    if (const Ref<Sprite> picture = Assets::Find<Sprite>("UI/PVPIcon/" + row.icon)) activityIcon->SetSprite(picture);
}

void UIBattlePVPActivityUI::RefreshScore() { scoreText->SetText(std::to_string(currentActivity->Score())); }

// The bar is the power's share of its maximum: 1.5 of 3 reads X1.5 and fills half. A maximum of
// zero leaves it empty. The two effects are tested apart, so a power that meets both thresholds
// shows both.
void UIBattlePVPActivityUI::RefreshPower() {
    const float power = currentActivity->CurrentPowerValue();
    powerValueText->SetText(fmt::format("X{:.1f}", power));
    const float most = currentActivity->PowerMaxValue();
    if (powerProgressImage) powerProgressImage->SetFillAmount(most > 0 ? power / most : 0);
    SetShown(specialEffect, power >= SpecialPowerValue);
    SetShown(specialEffectMax, power >= SpecialPowerValueMax);
}

// The HUD's panel of the chosen rank task

void UIBattlePVPRankListTaskUI::Describe(Fields& fields) { FIELDS(content, title, ValueText); }

void UIBattlePVPRankListTaskUI::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    const Ref<TaskBase> chosen = PVPController::Instance().battleShowTask;
    // The task is chosen for a match, and shown in its HUD alone.
    if (!PVPHudShared::InMatch() || !chosen) {
        SetShown(content, false);
        return;
    }
    task = chosen;
    // A task without a name is counted in the match but not shown.
    if (task->tips == "0") SetShown(content, false);
    title->SetText(Tr(task->rankListEnum == RankListEnum::WeekRankList ? "ActivityTask07" : "ActivityTask04"));
    controller = BattleCtrl<BattlePVPValueController>();
    refresh.Stop();
    // The routine is started on GamePlay and not on this panel, so its handle must be stopped here
    // before a restart and again in OnCloseComplete.
    refresh = GamePlay::Instance()->StartRoutine(RefreshTask());
}

// Checks the task every half second for as long as the panel is open, hidden content included. The
// score is read after CheckTask, so the text follows the latest check. Until the match's
// information exists the text stays empty, and the loop keeps looking for it.
Routine UIBattlePVPRankListTaskUI::RefreshTask() {
    while (true) {
        if (controller && controller->pvpBattleInfoConfig) {
            task->CheckTask(controller->pvpBattleInfoConfig, false);
            ValueText->SetText(
                fmt::format("{}<color=#ff4444><size=60>{}</size></color>", task->GetTaskName(), task->lastScore));
        } else {
            ValueText->SetText("");
        }
        co_await Seconds(0.5f);
    }
}

void UIBattlePVPRankListTaskUI::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    refresh.Stop();
}

}  // namespace game
