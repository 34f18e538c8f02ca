/*
 * Shows a finished match's standings and then its rewards, moving from one panel to the next
 * through SwitchContent. The rank or camp page is filled from the scoring controller's list, and
 * the reward page from Result(), which prefers a result handed in by ShowReward. FillReward must
 * run before the reward routine and the ad or premium handlers, because they reuse the allAdd,
 * rate and vipPlusGold it stores. The entrances are coroutines that a double tap can cut short, so
 * each has a skip method that sets the end state directly. Quitting the rewards passes through the
 * activity page if there is one, and otherwise leaves the battle.
 */
#include "game/pvp/ui/PVPResultUI.h"

#include <cfenv>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/IRole.h"
#include "game/player/Role.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPTest.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/ui/MoveFadeAimItem.h"
#include "game/pvp/ui/PVPMapWindows.h"
#include "game/pvp/ui/PVPResultUI_Activity.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/UIParts.h"

namespace game {

using UIParts::SetShown;

REGISTER_CLASS(PVPResultUI);
REGISTER_CLASS(PVPResultRow);

namespace {

UIController& Windows() { return UIController::Instance(); }

// Also the index in roleScoreList where the losing camp's records begin, so the list must hold the
// winners in its first four places.
constexpr int kCampSize = 4;
// Keys for the one shared DoubleTap. They must differ, or a tap on one skip button followed by a
// tap on another would count as a double tap.
constexpr int kRankSkip = 0, kRewardSkip = 1, kActivitySkip = 2;
/// Where the quit button stands while the ad's button stands beside it.
constexpr float kQuitBesideAds = 250;

using UIParts::SetText;

// Puts the sign in front of any number, so -3 would read "+-3". Figures that can fall below zero
// need CupText instead.
std::string Plus(int value) { return "+" + std::to_string(value); }

// May be null when no such controller is running, so callers test it before reading the scores.
Ref<BattlePVPValueController> Scoring() { return BattleCtrl<BattlePVPValueController>(); }

// Compares identity, not names. A null role is never the player, even when there is no current
// role.
bool IsPlayer(const Ref<IRole>& role) { return role && role.Get() == Role::Current().Get(); }

// A button missing from the layout is skipped, which lets SetRewardButtons go through its whole
// list without checks.
void SetInteractable(const Weak<UIBtnBase>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

/// The pause after each step of the rewards' entrance, and the longer look at the score's parts.
constexpr float kStepSeconds = 0.3f;
// Five times the normal step, since several score lines come in together and have to be read
// before the total replaces them.
constexpr float kScoreDetailSeconds = 1.5f;

// Turns an unbound widget into a null entity, which PlayIn accepts, so the animation lists can
// name parts without testing them.
template <class T>
Ref<Entity> Node(const Weak<T>& part) {
    return part ? part->entity : nullptr;
}

// A part without a mover is left as it stands; the caller's pause still runs.
void PlayIn(const Ref<Entity>& part) {
    if (!part) return;
    if (const Ref<MoveFadeAimItem> mover = part->Get<MoveFadeAimItem>()) mover->PlayAnim();
}

}  // namespace

// The rules

std::string PVPResultRules::CupText(int addCup) { return addCup >= 0 ? Plus(addCup) : std::to_string(addCup); }

// Rounds ties to the even neighbour: 2.5 gives 2 and 3.5 gives 4. std::nearbyint follows the
// current floating-point rounding mode, so the mode is set for this one call.
int PVPResultRules::HalfEven(float value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int rounded = static_cast<int>(std::nearbyint(value));
    // The rounding mode belongs to the whole thread, so the earlier one is put back, or later
    // float work elsewhere would round differently.
    std::fesetround(mode);
    return rounded;
}

// Gives only the extra on top of the base and score gold. With a factor of 1.5 on 20 + 15, the
// extra is 0.5 * 35 = 17.5, which becomes 18; on 25 + 8 it is 16.5, which becomes 16. A factor of
// 1 or less gives no value, and FillReward then hides the line.
std::optional<int> PVPResultRules::RankDouble(float doubleAdd, int baseAdd, int scoreAdd) {
    if (doubleAdd <= 1) return std::nullopt;
    return HalfEven((doubleAdd - 1) * static_cast<float>(baseAdd + scoreAdd));
}

// The cast drops the fraction instead of rounding: a rate of 0.5 on 35 gold gives 17, not 18.
int PVPResultRules::VipPlusGold(float rate, int allAdd) { return static_cast<int>(rate * static_cast<float>(allAdd)); }

// std::to_string would print 1.5 as "1.500000"; fmt writes the shortest form that reads back as
// the same float.
std::string PVPResultRules::Plain(float value) { return fmt::format("{}", value); }

bool PVPResultRules::DoubleTap::Tap(int key, double seconds) {
    // The gap must be strictly under one second. Taps at 0.0 and 0.4 make a pair, while taps at
    // 0.0 and 1.0 do not.
    const bool second = armed && key == lastKey && seconds - lastSeconds < 1;
    // A completed pair disarms, so a third quick tap starts a new pair instead of completing
    // another. A tap that is late or on another key arms again and counts as a first tap.
    armed = !second;
    lastKey = key;
    lastSeconds = seconds;
    return second;
}

// The window

void PVPResultUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(RankContent, RankItemContent, CampRankContent, CampWinContent, CampLoseContent, RewardContent, winTitleText,
           loseTitleText, rankSkipButton, nextButton, campSkipButton, campNextButton, rankText, cupText, totalScoreText,
           killText, headText, continueText, revengeText, hitText, scoreTotalContent, scoreDetailContent,
           rewardTotalContent, rewardDetailContent, pvpgoldTotalText, pvpgoldBaseText, pvpgoldScoreText, talentText,
           pvpgoldDoubleText, pvpAdsAddText, vipAddText, pvpAfterAdsTotalText, additionText, vipTextGold,
           oldPvpGoldText, newPvpGoldText, talentItem, pvpgoldDouble, adsItem, vipPlusItem, adsTotal, vipObj, notVipObj,
           vipBtn, quitButton, adsButton, scoreDetailButton, rewardDetailButton, rewardSkipButton, RewardRankContent,
           RewardCupContent, RewardScoreContent, RewardMoneyContent, RewardVipContent);
    // These may be missing from a layout, so code that uses them tests them for null first.
    OPTIONAL_FIELDS(activityContent, activitySkipButton, effectObj, EffectPos);
}

void PVPResultUI::OnChildStart() {
    UIViewBase::OnChildStart();
    // Optional buttons come through here too, so a missing one is passed over.
    const auto bind = [](const Weak<UIBtnBase>& button, const Callback<>& action) {
        if (button) button->AddListener(action);
    };
    bind(nextButton, {this, [this] { SwitchContent(ResultPanelType::Reward); }});
    bind(campNextButton, {this, [this] { SwitchContent(ResultPanelType::Reward); }});
    bind(quitButton, {this, &PVPResultUI::Quit});
    bind(adsButton, {this, &PVPResultUI::OnAds});
    bind(vipBtn, {this, [] { Windows().PopupWin(WinName::PVPIntroducePremiumPopUI); }});
    // Time is read from the unscaled clock, so a slowed or paused game does not stretch the
    // one-second window.
    bind(rankSkipButton, {this, [this] {
                              if (skips.Tap(kRankSkip, Time::UnscaledNow())) SkipRank();
                          }});
    bind(rewardSkipButton, {this, [this] {
                                if (skips.Tap(kRewardSkip, Time::UnscaledNow())) SkipReward();
                            }});
    bind(activitySkipButton, {this, [this] {
                                  if (skips.Tap(kActivitySkip, Time::UnscaledNow()) && activityContent)
                                      activityContent->ToEnd();
                              }});
    if (activityContent) bind(activityContent->quitButton, {this, &PVPResultUI::Quit});
    // FillCamps starts no routine, so there is nothing to stop here and one tap is enough to hide
    // the button.
    bind(campSkipButton, {this, [this] { SetShown(campSkipButton, false); }});
    // The flag is flipped first and both panels are set from it, so exactly one of detail and
    // total is shown. The reward routine and SkipReward reset the flag to false, which makes the
    // next tap open the detail.
    bind(scoreDetailButton, {this, [this] {
                                 currentScoreDetail = !currentScoreDetail;
                                 SetShown(scoreDetailContent, currentScoreDetail);
                                 SetShown(scoreTotalContent, !currentScoreDetail);
                             }});
    bind(rewardDetailButton, {this, [this] {
                                  currentRewardDetail = !currentRewardDetail;
                                  SetShown(rewardDetailContent, currentRewardDetail);
                                  SetShown(rewardTotalContent, !currentRewardDetail);
                              }});
    Events::Event_VIPPlusChange.Register({this, &PVPResultUI::OnVIPPlusChange});
}

void PVPResultUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // OnCloseStart removes this listener, so a window that is opened again has to register it
    // anew.
    Events::Event_VIPPlusChange.Register({this, &PVPResultUI::OnVIPPlusChange});
    // Drops a result left by an earlier ShowReward, so the window falls back to the battle's own.
    // ShowReward must therefore be called after Refresh, not before it.
    shown = nullptr;
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    SwitchContent(match && match->isCampMode ? ResultPanelType::CampRank : ResultPanelType::Rank);
}

void PVPResultUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    Events::Event_VIPPlusChange.Unregister({this, &PVPResultUI::OnVIPPlusChange});
    // Both routines write to widgets and the reward one also switches panels, so neither may run
    // on once the window is closing.
    rankAnimation.Stop();
    rewardAnimation.Stop();
}

// Back moves one stage forward, as the buttons do: ranking to rewards, rewards or activity to
// Quit. On the camp page it does nothing, and the player goes on with the next button.
void PVPResultUI::OnPhysicalBack() {
    if (currentType == ResultPanelType::Reward || currentType == ResultPanelType::Activity) return Quit();
    if (currentType == ResultPanelType::Rank) SwitchContent(ResultPanelType::Reward);
}

void PVPResultUI::Quit() {
    // ShowActivity switches the type to Activity, so a second Quit fails this test and goes on to
    // leave the battle. The same happens at once if the activity page cannot be shown.
    if (currentType == ResultPanelType::Reward && ShowActivity()) return;
    if (BattlePVPController* match = Battle<BattlePVPController>().Get()) match->ExitBattle();
}

// The single place where the panel changes. It shows one panel, hides the others, fills the new
// one and starts its animation; calling it again with the same type refills that panel and
// restarts its entrance.
void PVPResultUI::SwitchContent(ResultPanelType type) {
    currentType = type;
    // Every switch forgets the ad's double, so the totals on a refilled reward page start from the
    // single amount.
    isAds = false;
    SetShown(adsItem, false);
    switch (type) {
        case ResultPanelType::Rank:
            SetShown(RankContent, true);
            SetShown(CampRankContent, false);
            SetShown(RewardContent, false);
            FillRank();
            break;
        case ResultPanelType::CampRank:
            SetShown(RankContent, false);
            SetShown(CampRankContent, true);
            SetShown(RewardContent, false);
            FillCamps();
            break;
        case ResultPanelType::Reward:
            // The ranking's routine may still be bringing in rows when the player moves on; left
            // running, it would keep playing sounds behind the rewards.
            rankAnimation.Stop();
            // Filled before the routine starts, since the routine shows texts, line counts and
            // coins that FillReward prepares.
            FillReward();
            SetShown(RankContent, false);
            SetShown(CampRankContent, false);
            SetShown(RewardContent, true);
            rewardAnimation.Stop();
            rewardAnimation = StartRoutine(RewardAnimation());
            break;
        case ResultPanelType::Activity:
            rankAnimation.Stop();
            SetShown(RankContent, false);
            SetShown(CampRankContent, false);
            SetShown(RewardContent, false);
            break;
    }
    // Runs for the Activity type as well, which is why ShowActivity turns the page on only after
    // SwitchContent returns.
    if (activityContent) activityContent->entity->SetActive(false);
}

// All conditions are tested before anything changes, so an early false leaves the reward page as
// it was. After that, the answer is whatever the page's Init returns, and on false Quit leaves the
// battle.
bool PVPResultUI::ShowActivity() {
    const Ref<PVPPlayerResult> result = Result();
    if (!activityContent || !result || !result->addPVPActivityScoreInfo) return false;
    rewardAnimation.Stop();
    SwitchContent(ResultPanelType::Activity);
    activityContent->entity->SetActive(true);
    return activityContent->Init(result->addPVPActivityScoreInfo);
}

// A result given to ShowReward wins over the battle's. Null when there is neither, which
// FillReward and ShowActivity both check.
Ref<PVPPlayerResult> PVPResultUI::Result() const {
    const Ref<BattlePVPValueController> scoring = Scoring();
    return shown ? shown : scoring ? scoring->pvpPlayerResult : nullptr;
}

List<Ref<Entity>> PVPResultUI::Rows(const Weak<Entity>& content) const {
    return content ? content->Children() : List<Ref<Entity>>{};
}

void PVPResultUI::FillRank() {
    const Ref<BattlePVPValueController> scoring = Scoring();
    const List<Ref<Entity>> rows = Rows(RankItemContent);
    for (int i = 0; i < rows.Count(); ++i) {
        // The layout has a fixed set of rows. Those beyond the end of the list are switched off,
        // and with no scoring controller all of them are.
        const bool used = scoring && i < scoring->roleScoreList.Count();
        rows[i]->SetActive(used);
        if (used) FillRow(rows[i], scoring->roleScoreList[i], false);
    }
    SetShown(rankSkipButton, true);
    rankAnimation.Stop();
    rankAnimation = StartRoutine(RankAnimation());
}

void PVPResultUI::FillCamps() {
    const Ref<BattlePVPValueController> scoring = Scoring();
    const List<Ref<Entity>> winners = Rows(CampWinContent), losers = Rows(CampLoseContent);
    // `from` shifts the row number into the shared list: with 4, the losers' second row reads
    // record 5. Rows with no record are hidden.
    const auto fill = [&scoring, this](const List<Ref<Entity>>& rows, int from) {
        for (int i = 0; i < rows.Count(); ++i) {
            const bool used = scoring && from + i < scoring->roleScoreList.Count();
            rows[i]->SetActive(used);
            if (used) FillRow(rows[i], scoring->roleScoreList[from + i], true);
        }
    };
    fill(winners, 0);
    fill(losers, kCampSize);
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    // The flag chooses a pair of titles, so the winning and losing headings always change
    // together.
    const bool zl = match && match->playerCampZL;
    SetText(winTitleText, Tr(zl ? "TeamWar09" : "TeamWar08"));
    SetText(loseTitleText, Tr(zl ? "TeamWar10" : "TeamWar11"));
}

void PVPResultRow::Describe(Fields& fields) {
    FIELDS(ScoreImage, icon, WeaponImage, RankText, NameText, ScoreText, DamageText, KDAText, KDAScoreText, Seals,
           jubao);
}

// Fills what it can find: a row without bound parts gets only its colour, and a record whose role
// is gone still shows rank, kills, deaths and score, but no name, icon, weapon or seals.
void PVPResultUI::FillRow(const Ref<Entity>& row, const Ref<RoleScoreInfo>& record, bool camp) {
    const Ref<PVPResultRow> parts = row->Get<PVPResultRow>();
    const Ref<IRole> role = record->role.Lock();
    const Ref<PVPBattleRoleInfo> info = role ? PVPBattleRoleInfo::Of(role) : nullptr;
    const bool mine = IsPlayer(role);
    const Color colour = RowColour(info, mine, camp);
    if (const Ref<Image> image = row->Get<Image>()) image->color = colour;
    if (!parts) return;
    if (parts->ScoreImage) parts->ScoreImage->color = colour;
    // Rank() counts from zero, so the first place is shown as 1.
    SetText(parts->RankText, std::to_string(record->Rank() + 1));
    SetText(parts->KDAText, Format("{0}/{1}", record->KillCount(), record->DeathCount()));
    SetText(parts->KDAScoreText, std::to_string(record->TotalScore()));
    if (info) {
        if (parts->icon) parts->icon->SetSprite(info->icon);
        SetText(parts->ScoreText, PVPResultRules::Plain(info->GetMaxHp()));
        SetText(parts->NameText, mine ? Tr("PVPbattle05") : info->name);
        SetText(parts->DamageText, std::to_string(PVPResultRules::HalfEven(info->GetStaticDamange())));
        if (parts->WeaponImage && info->weaponInfo)
            Util::LoadSprite(parts->WeaponImage.Lock(), "UI/Gift/weapon/" + info->weaponInfo->name);
        if (parts->Seals) FillSeals(parts->Seals.Lock(), *info);
    }
    if (parts->jubao) BindReport(parts->jubao.Lock(), parts->NameText, mine);
}

// Without fighter info, a camp row counts as belonging to no camp and becomes fully transparent.
Color PVPResultUI::RowColour(const Ref<PVPBattleRoleInfo>& info, bool mine, bool camp) {
    if (camp) {
        using Camp = PVPBattleRoleInfo::PVPCamp;
        const Camp side = info ? info->pvpCamp : Camp::None;
        return side == Camp::B   ? Color::FromBytes(136, 51, 51, 204)
               : side == Camp::A ? Color::FromBytes(32, 63, 119, 204)
                                 : Color{0, 0, 0, 0};
    }
    const float g = mine ? 87 / 255.f : 0;
    return {g, g, g, 89 / 255.f};
}

void PVPResultUI::FillSeals(const Ref<Entity>& seals, const PVPBattleRoleInfo& info) {
    const List<Ref<Entity>> slots = seals->Children();
    // Shapes are numbered from 1 and slots from 0, so shape 3 goes into slot 2. The second bound
    // guards a layout with fewer than four slots.
    for (int shape = 1; shape <= 4 && shape <= slots.Count(); ++shape) {
        Ref<SealInfo> found;
        for (const Ref<SealInfo>& seal : info.equipedSeal)
            if (static_cast<int>(seal->shapeType) == shape) {
                // If two worn seals share a shape, the first in the list is shown.
                found = seal;
                break;
            }
        const Ref<Entity> slot = slots[shape - 1];
        if (const Ref<Entity> icon = slot->Find("Icon")) {
            // An empty slot hides its icon, so a refilled row does not keep an earlier fighter's
            // seal.
            icon->SetActive(static_cast<bool>(found));
            if (found)
                if (const Ref<Image> image = icon->Get<Image>()) Util::LoadSprite(image, "UI/Seal/" + found->Icon());
        }
    }
}

void PVPResultUI::BindReport(const Ref<Entity>& report, const Weak<Label>& name, bool mine) {
    report->SetActive(!mine);
    const Ref<UIBtnBase> button = report->Get<UIBtnBase>();
    if (!button) return;
    // A sent report turns the button off, so a refilled row must turn it on again; this comes
    // before the early return for buttons already bound.
    button->SetInteractable(true);
    // Rows are filled again on each showing. Without this list every fill would add another
    // listener, and one tap would open several report windows.
    if (boundReports.Contains(button)) return;
    boundReports.Add(button);
    // Captures the label, not its text, so the name is read at the moment of the tap and matches
    // whoever the row shows then.
    button->AddListener({this, [name, button = Weak<UIBtnBase>(button)] {
                             const std::string who = name ? name->GetText() : "";
                             Completion<> done = [button] {
                                 if (button) button->SetInteractable(false);
                             };
                             PopWinCtrl::Instance().PopWinImmediately(ReportPopWinArgs{who, done});
                         }});
}

Routine PVPResultUI::RankAnimation() {
    const List<Ref<Entity>> rows = Rows(RankItemContent);
    // All rows turn transparent before the first fades in; otherwise the lower rows would be
    // visible while waiting for their turn.
    for (const Ref<Entity>& row : rows) row->GetOrAdd<CanvasGroup>()->alpha = 0;
    for (const Ref<Entity>& row : rows) {
        if (!row->IsActiveSelf()) continue;
        row->GetOrAdd<CanvasGroup>()->TweenAlpha(1, 0.25f);
        AudioController::Instance().PlayOneShot(AudioName::UI_PanelOpen);
        // Slightly longer than the 0.25 second fade, so each row has finished before the next
        // begins. Hidden rows are skipped and cost no time.
        co_await Seconds(0.3f);
    }
    SetShown(rankSkipButton, false);
    // A run of test matches writes the match down and moves on without anyone at the screen.
    if (PVPController::Instance().isPVPTest) {
        SwitchContent(ResultPanelType::Reward);
        PVPTest::Instance().WriteBattleResult();
    }
}

void PVPResultUI::SkipRank() {
    rankAnimation.Stop();
    // The routine may have stopped before reaching the later rows, which would stay transparent if
    // their alpha were not set here.
    for (const Ref<Entity>& row : Rows(RankItemContent)) row->GetOrAdd<CanvasGroup>()->alpha = 1;
    SetShown(rankSkipButton, false);
}

void PVPResultUI::ShowReward(const Ref<PVPPlayerResult>& result) {
    shown = result;
    SwitchContent(ResultPanelType::Reward);
}

void PVPResultUI::FillReward() {
    const Ref<PVPPlayerResult> result = Result();
    rate = Util::ToFloat(Constant::Of(ConstantGroup::PVPPremium)->value4);
    // Leaves the page's texts and the stored gold as they were when part of the result is missing;
    // only `rate` has been updated by then.
    if (!result || !result->roleScoreInfo || !result->addPVPGoldInfo) return;
    const RoleScoreInfo& mine = *result->roleScoreInfo;
    const AddPVPGoldInfo& gold = *result->addPVPGoldInfo;
    allAdd = gold.AllAdd();
    // A premium share already in the match's gold marks the bonus as paid, so OnVIPPlusChange will
    // not pay it again. The flag is only ever set here, never cleared.
    if (gold.VipAdd() > 0) vipPaid = true;
    SetText(rankText, std::to_string(mine.Rank() + 1));
    SetText(cupText, PVPResultRules::CupText(result->addCup));
    SetText(totalScoreText, std::to_string(mine.TotalScore()));
    SetText(killText, Plus(mine.GetTypeScore(ScoreType::Kill)));
    SetText(headText, Plus(mine.GetTypeScore(ScoreType::Head)));
    SetText(continueText, Plus(mine.GetTypeScore(ScoreType::ContinuousKill)));
    SetText(revengeText, Plus(mine.GetTypeScore(ScoreType::Revenge)));
    SetText(hitText, Plus(mine.GetTypeScore(ScoreType::Hit)));
    SetText(pvpgoldTotalText, Plus(allAdd));
    SetText(pvpgoldBaseText, Plus(gold.baseAdd));
    SetText(pvpgoldScoreText, Plus(gold.scoreAdd));
    SetText(talentText, Plus(gold.TalentAdd()));
    SetShown(talentItem, gold.TalentAdd() > 0);
    const std::optional<int> doubled = PVPResultRules::RankDouble(gold.doubleAdd, gold.baseAdd, gold.scoreAdd);
    reankReward = doubled.has_value();
    SetShown(pvpgoldDouble, reankReward);
    if (doubled) SetText(pvpgoldDoubleText, Plus(*doubled));
    // Kept in a member because the ad and premium handlers pay out this same figure. With a rate
    // of 0.5 and 35 gold it is 17, and the "new" total below is 52.5 cut to 52, which agrees with
    // 35 + 17.
    vipPlusGold = PVPResultRules::VipPlusGold(rate, allAdd);
    SetText(additionText, "X" + PVPResultRules::Plain(rate + 1));
    SetText(vipTextGold, Plus(vipPlusGold));
    SetText(oldPvpGoldText, std::to_string(allAdd));
    SetText(newPvpGoldText, std::to_string(static_cast<int>((rate + 1) * static_cast<float>(allAdd))));
    SetText(vipAddText, Plus(vipPlusGold));
    // Puts away what an earlier showing may have left on; ApplyTotalAfterExtras and the ad and
    // premium handlers show these again.
    SetShown(vipPlusItem, false);
    SetShown(adsTotal, false);
    if (effectObj) {
        for (const Ref<Entity>& coin : effectObj->Children()) {
            // CoinsFly leaves the coins small and at the target, and hides their parent. They go
            // back to the centre at zero scale, invisible until the next burst.
            coin->SetLocalPosition(Vec3(0));
            coin->SetLocalScale(Vec3(0));
        }
        effectObj->SetActive(true);
    }
    ShowPremium(Player::player->CheckHavePVPPremium());
    SettleRows(scoreDetailContent);
    LayOutGold();
}

// Has to run again whenever a line of the gold's detail appears, because the other lines shift and
// the count sets how long RewardAnimation shows the list.
void PVPResultUI::LayOutGold() { currentOpenIndex = SettleRows(rewardDetailContent); }

int PVPResultUI::SettleRows(const Weak<Entity>& column) {
    if (!column) return 0;
    // The lines slide home to where the column puts them, so the column is laid out first.
    if (const Ref<Widget> widget = column.Lock().As<Widget>()) Layout::RebuildNow(widget);
    // This local count hides the member `shown`, which holds a result.
    int shown = 0;
    for (const Ref<Entity>& row : column->Children()) {
        if (!row->IsActiveSelf()) continue;
        ++shown;
        if (const Ref<MoveFadeAimItem> mover = row->Get<MoveFadeAimItem>()) mover->ResetFromPosition();
    }
    return shown;
}

void PVPResultUI::ShowPremium(bool premium) {
    SetShown(vipObj, premium);
    SetShown(notVipObj, !premium);
}

void PVPResultUI::SetRewardButtons(bool interactable) {
    for (const Weak<UIBtnBase>& button : {scoreDetailButton, rewardDetailButton, vipBtn, quitButton, adsButton})
        SetInteractable(button, interactable);
}

// Includes hidden children, since the detail and total panels are switched off for much of the
// entrance and their movers must be prepared or finished too.
List<Ref<MoveFadeAimItem>> PVPResultUI::Movers() const {
    return RewardContent ? RewardContent->GetAllInChildren<MoveFadeAimItem>(Hidden::Include)
                         : List<Ref<MoveFadeAimItem>>{};
}

void PVPResultUI::ShowPart(const Weak<Entity>& part) {
    SetShown(part, true);
    if (!part) return;
    // A list of lines is laid out only once it shows; its lines then learn where they belong.
    if (part == scoreDetailContent) SettleRows(part);
    if (part == rewardDetailContent) LayOutGold();
    // A part that appears brings in its lines, each in its turn.
    for (const Ref<MoveFadeAimItem>& line : part->GetAllInChildren<MoveFadeAimItem>()) line->PlayAnim();
}

Routine PVPResultUI::RewardAnimation() {
    // Comes before the movers are set to their starting state, because OfferAds moves the quit
    // button and records that place as its mover's home.
    OfferAds(UIAdsController::Instance().CanPlay(RewardAdsType::PVPResultAds));
    for (const Ref<MoveFadeAimItem>& mover : Movers()) mover->ToPrePlayAnim();
    SetShown(adsItem, false);
    const Weak<Entity> steps[] = {scoreDetailContent, scoreTotalContent, rewardDetailContent, rewardTotalContent};
    for (const Weak<Entity>& step : steps) SetShown(step, false);
    // Locked until the entrance ends, so no detail toggle, purchase, ad or exit can cut in between
    // its steps. Both the end of this routine and SkipReward unlock them.
    SetRewardButtons(false);
    SetShown(rewardSkipButton, true);
    for (const Ref<Entity>& part : {RewardRankContent.Lock(), Node(rankText), RewardCupContent.Lock(), Node(cupText),
                                    RewardScoreContent.Lock()}) {
        PlayIn(part);
        co_await Seconds(kStepSeconds);
    }
    ShowPart(scoreDetailContent);
    co_await Seconds(kScoreDetailSeconds);
    SetShown(scoreDetailContent, false);
    ShowPart(scoreTotalContent);
    currentScoreDetail = false;
    co_await Seconds(kStepSeconds);
    PlayIn(RewardMoneyContent.Lock());
    co_await Seconds(kStepSeconds);
    ShowPart(rewardDetailContent);
    // One step for each shown line: five lines hold the list for 1.5 seconds. Max keeps a single
    // step when no line is shown. The count is fresh, since ShowPart has just called LayOutGold.
    co_await Seconds(kStepSeconds * static_cast<float>(Max(currentOpenIndex, 1)));
    SetShown(rewardDetailContent, false);
    ShowPart(rewardTotalContent);
    currentRewardDetail = false;
    co_await Seconds(kStepSeconds);
    PlayIn(RewardVipContent.Lock());
    co_await Seconds(kStepSeconds);
    // With premium, the bonus flies in as coins and the total is raised afterwards; without it,
    // the old and new amounts are set beside the offer to buy.
    if (Player::player->CheckHavePVPPremium()) {
        PlayIn(Node(vipTextGold));
        co_await Seconds(kStepSeconds);
        co_await CoinsFly();
        ApplyTotalAfterExtras();
        co_await Seconds(kStepSeconds);
    } else {
        for (const Ref<Entity>& part : {Node(oldPvpGoldText), Node(newPvpGoldText), Node(vipBtn)}) {
            PlayIn(part);
            co_await Seconds(kStepSeconds);
        }
    }
    PlayIn(Node(quitButton));
    if (adsButton && adsButton->entity->IsActiveSelf()) PlayIn(Node(adsButton));
    SetRewardButtons(true);
    SetShown(rewardSkipButton, false);
    // Test runs leave directly through ExitBattle, not through Quit, so they never stop at the
    // activity page.
    if (PVPController::Instance().isPVPTest)
        if (BattlePVPController* match = Battle<BattlePVPController>().Get()) match->ExitBattle();
}

Routine PVPResultUI::CoinsFly() {
    constexpr int kSpread = 120;
    constexpr float kBurstSeconds = 0.3f, kFlashSeconds = 0.2f, kFlySeconds = 0.3f;
    const List<Ref<Entity>> coins = effectObj ? effectObj->Children() : List<Ref<Entity>>{};
    const auto side = [] { return Random::Value() > 0.5f ? 1.f : -1.f; };
    for (int i = 0; i < coins.Count(); ++i) {
        // A distance and a random sign for each axis scatter the coins on all sides of the centre,
        // less than 120 units away on each axis.
        const float a = static_cast<float>(Random::Range(0, kSpread));
        const float s = side();
        const float b = static_cast<float>(Random::Range(0, kSpread));
        const float t = side();
        coins[i]->SetLocalPosition({a * s, b * t, 0});
        // Coins 0, 3, 6 and so on grow larger than the rest, which makes the burst look uneven.
        coins[i]->TweenScale(i % 3 == 0 ? 1.5f : 0.8f, kBurstSeconds);
    }
    co_await Seconds(kBurstSeconds);
    for (const Ref<Entity>& coin : coins) coin->TweenScale(1.2f, kFlashSeconds).SetEase(Ease::Flash);
    co_await Seconds(kFlashSeconds);
    // Without a bound target, the coins gather at their parent's own position.
    const Vec3 target = EffectPos ? EffectPos->Position() : effectObj ? effectObj->Position() : Vec3(0);
    // Passed to every coin's tween, so it runs once for each; hiding the parent again changes
    // nothing.
    const Completion<> landed{this, [this] { SetShown(effectObj, false); }};
    for (const Ref<Entity>& coin : coins) {
        coin->TweenPosition(target, kFlySeconds).SetEase(Ease::OutQuad).OnComplete(landed);
        coin->TweenScale(0.2f, kFlySeconds);
    }
    co_await Seconds(kFlySeconds);
}

void PVPResultUI::SkipReward() {
    // Stopped first, or the routine would wake from its pause and hide or replay the parts set
    // below.
    rewardAnimation.Stop();
    SetShown(scoreTotalContent, true);
    SetShown(rewardTotalContent, true);
    SetShown(scoreDetailContent, false);
    SetShown(rewardDetailContent, false);
    currentScoreDetail = currentRewardDetail = false;
    SetRewardButtons(true);
    SetShown(rewardSkipButton, false);
    // The routine may have been stopped before its premium step, so the raised total is applied
    // here as well. Repeating it is harmless, since it only sets texts and visibility and pays
    // nothing.
    if (Player::player->CheckHavePVPPremium()) ApplyTotalAfterExtras();
    // Comes last, when the final panels are on, and also finishes movers that never got to play.
    for (const Ref<MoveFadeAimItem>& mover : Movers()) mover->SetToEnd();
}

void PVPResultUI::ApplyTotalAfterExtras() {
    // The ad doubles only the match's gold here: with 100 gold and a bonus of 50, the total is 150
    // without the ad and 250 with it.
    SetText(pvpAfterAdsTotalText, std::to_string((isAds ? 2 * allAdd : allAdd) + vipPlusGold));
    SetShown(pvpgoldTotalText, false);
    SetShown(adsTotal, true);
    SetShown(vipPlusItem, true);
}

// Quit stands at x = 250 beside the ad button and at 0 when alone, keeping its height. The mover's
// home is reset as well, or its next entrance would slide back to the old place.
void PVPResultUI::OfferAds(bool offered) {
    SetShown(adsButton, offered);
    if (!quitButton) return;
    const Ref<Widget> quit = quitButton->entity.As<Widget>();
    if (quit) quit->SetAnchoredPosition({offered ? kQuitBesideAds : 0.f, quit->AnchoredPosition().y});
    if (const Ref<MoveFadeAimItem> mover = quitButton->entity->Get<MoveFadeAimItem>()) mover->ResetFromPosition();
}

void PVPResultUI::OnAds() {
    // Withdrawn before the ad starts, so a second tap cannot claim the double twice.
    OfferAds(false);
    UIAdsController::Instance().ShowAds(RewardAdsType::PVPResultAds, "pvp_double", [this] {
        isAds = true;
        // Asked when the ad's callback runs, not when the ad starts. With 100 gold and a bonus of
        // 50, premium earns 150 more and the total reads 300; without premium it earns 100 and the
        // total reads 200.
        const bool premium = Player::player->CheckHavePVPPremium();
        // The double pays the match's gold again, and premium's share of it with premium.
        Player::player->pvpGold->Earn(allAdd + (premium ? vipPlusGold : 0));
        const int added = premium ? allAdd + vipPlusGold : allAdd;
        SetText(pvpAdsAddText, Plus(added));
        SetText(pvpAfterAdsTotalText, std::to_string(2 * added));
        SetShown(pvpgoldTotalText, false);
        SetShown(adsTotal, true);
        SetShown(adsItem, true);
        // The ad's line has just joined the column, so the lines need new homes before it can
        // slide in.
        LayOutGold();
        // Plays only while the detail is open; otherwise its panel is hidden and the line waits
        // there until the player opens it.
        if (currentRewardDetail) PlayIn(adsItem.Lock());
    });
}

void PVPResultUI::OnVIPPlusChange() {
    // The event alone proves nothing, so premium is checked before any total is raised or gold is
    // paid.
    if (!Player::player->CheckHavePVPPremium()) return;
    // The new total is shown even when nothing is paid below, because the bonus may already have
    // been paid when the match ended.
    SetText(pvpAfterAdsTotalText, std::to_string(vipPlusGold + (isAds ? 2 * allAdd : allAdd)));
    SetShown(pvpgoldTotalText, false);
    SetShown(adsTotal, true);
    SetShown(vipPlusItem, true);
    ShowPremium(true);
    SetShown(vipBtn, false);
    LayOutGold();
    if (currentRewardDetail) PlayIn(vipPlusItem.Lock());
    // Premium bought on this screen pays its share once, and not at all when the match's end already paid it.
    if (vipPaid) return;
    // Set before the gold is earned, so a repeat of the event stops at the check above.
    vipPaid = true;
    Player::player->pvpGold->Earn(vipPlusGold);
}

}  // namespace game
