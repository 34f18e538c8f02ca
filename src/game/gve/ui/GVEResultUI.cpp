/*
 * Runs the screen that ends a defence battle: Refresh sets the win or loss picture and waits,
 * DelayShow fills in the figures, and the PlayAnim routine then reveals them line by line. The
 * souls are already in the player's profile by that time, so the bar replays the climb from
 * beforeScore to the live total of Souls(). PlaySlider makes that climb both for the battle's
 * souls and for the advertisement's second helping, with TweenBar holding the one tween that moves
 * the bar. The skip stops the routines and writes the end state straight from the same ladder
 * functions. Closing stops what still runs, since the routines and tweens work on this window's
 * widgets.
 */
#include "game/gve/ui/GVEResultUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/core/GameDebug.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/fx/audio/AudioController.h"
#include "game/pvp/ui/MoveFadeAimItem.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/RewardTipWindowUI.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"

namespace game {

using UIParts::SetShown;
using UIParts::SetText;

namespace {

void SetText(const Weak<Label>& label, int value) {
    if (label) label->SetText(std::to_string(value));
}

// Takes an entity or a component on one, and starts the entity's MoveFadeAimItem. A missing part,
// or an entity without that component, is passed over.
template <class T>
void Play(const Weak<T>& part, bool withAudio = true) {
    if (!part) return;
    Ref<Entity> node;
    if constexpr (std::derived_from<T, Entity>) {
        node = part.Lock();
    } else {
        node = part->entity;
    }
    if (const Ref<MoveFadeAimItem> line = node->Get<MoveFadeAimItem>())
        withAudio ? line->PlayAnim() : line->PlayAnimNoAudio();
}

// Plays at most the first `count` direct children. A count above the number of children is cut to
// it, and zero or less plays nothing.
void PlayChildren(const Weak<Entity>& parent, int count) {
    if (!parent) return;
    const List<Ref<Entity>> children = parent->Children();
    for (int index = 0; index < children.Count() && index < count; ++index) Play(Weak<Entity>(children[index]));
}

/// The pictures of the currencies that the milestones pay; any other reward has none.
constexpr std::pair<std::string_view, std::string_view> kCurrencyPictures[] = {
    {"diamond", "UI/Jibie/zuanshiyidui"},
    {"pvpGold", "UI/Jibie/jingjibiyidui"},
    {"gold", "UI/Jibie/chaopiaoyidui"},
};

// A reward outside the table leaves the image with the picture it already has.
void RefreshIcon(const std::string& rewarditem, const Weak<Image>& image) {
    for (const auto& [name, picture] : kCurrencyPictures)
        if (name == rewarditem && image) Util::LoadSprite(image.Lock(), std::string(picture));
}

/// The milestones of the set that the period in force pays, by id; none outside every period.
List<Ref<MagickaMilepostRewardData>> Ladder() {
    const DateTime now = TimeUtil::GetServerTimeNow(true, true);
    // The start belongs to the period and the end does not, so at the moment where one period ends
    // and the next begins only the later one matches.
    const Ref<MagickaMilepostTimeData> period = Table<MagickaMilepostTimeData>().Where(
        [&](const MagickaMilepostTimeData& row) { return row.starTime <= now && now < row.endTime; });
    if (!period) return {};
    List<Ref<MagickaMilepostRewardData>> rows = Table<MagickaMilepostRewardData>().WhereList(
        [&](const MagickaMilepostRewardData& row) { return row.type == period->reward; });
    // The order by id matters: GetMaxRewardData takes the last row as the top of the ladder.
    rows.SortBy([](const Ref<MagickaMilepostRewardData>& row) { return row->ID; });
    return rows;
}

Ref<GVERoleScore> MineScore() {
    const Ref<BattleGVEValueController> scoring = BattleCtrl<BattleGVEValueController>();
    return scoring ? scoring->GetMineScoreInfo() : nullptr;
}

// Reads the live total, so a value taken before a payment differs from one taken after it; callers
// that need the old figure must keep it.
int Souls() { return Player::player->GVE_Soul(); }

constexpr float kStepSeconds = 0.3f, kRankSeconds = 0.6f, kKillDetailSeconds = 1.2f, kScoreDetailSeconds = 1.5f;
// A milestone's second is longer than the 0.6 seconds of a full bar, so the effects at the end of
// a fill stay about 0.4 seconds before the next step hides them.
constexpr float kSoulSeconds = 0.5f, kFillSeconds = 0.6f, kMilestoneSeconds = 1;

}  // namespace

REGISTER_CLASS(GVEResultUI);

// The ladder

Ref<MagickaMilepostRewardData> GVEResultLadder::GetCurrentReward(int souls) {
    Ref<MagickaMilepostRewardData> reached;
    // Compares conditions instead of relying on the row order. With conditions 0, 100 and 300, a
    // count of 250 stands on 100, and exactly 300 already stands on 300.
    for (const Ref<MagickaMilepostRewardData>& row : Ladder())
        if (row->condition <= souls && (!reached || row->condition > reached->condition)) reached = row;
    return reached;
}

Ref<MagickaMilepostRewardData> GVEResultLadder::Next(const Ref<MagickaMilepostRewardData>& row) {
    if (!row) return nullptr;
    // Steps by id, so the ids of one set must run without gaps: a missing id reads as the end of
    // the ladder. Searching only the set in force keeps the climb from running on into another
    // set.
    return Ladder().Find([&](const Ref<MagickaMilepostRewardData>& each) { return each->ID == row->ID + 1; });
}

Ref<MagickaMilepostRewardData> GVEResultLadder::GetMaxRewardData() {
    const List<Ref<MagickaMilepostRewardData>> rows = Ladder();
    return rows.IsEmpty() ? nullptr : rows.Last();
}

// The rules

float GVEResultRules::BarWidth(int souls, int condition) {
    // Guards the division below. Otherwise the width is the plain share of the condition: 150
    // souls of 300 give 269.5 of the 539, and a count above the condition is held at the full
    // width.
    if (condition <= 0) return kBarWidth;
    return Min(static_cast<float>(souls) / static_cast<float>(condition), 1.0f) * kBarWidth;
}

std::string GVEResultRules::CountText(int souls, int condition) {
    return fmt::format("<color='#E7B724'>{}</color>/{}", souls, condition);
}

// The window

void GVEResultUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(showContent, winObj, failObj, winEffectObj, loseEffectObj, RewardContent, RewardRankContent,
           RewardCupContent, killTotalContent, killDetailContent, RewardScoreContent, scoreTotalContent,
           scoreDetailContent, adsItem, adsTotal, RewardMoneyContent, rewardObj, completeObj, effect4, rewardEffect,
           rewardEffect1, soulEffect);
    FIELDS(rankText, killAllCountText, littleMonsterKillCountText, bossKillCountText, allSoreText,
           littleMonsterScoreText, bossScoreText, magickaScoreText, victoryRewardText, doubleTextItem, doubleText,
           rewardText1, rewardText2, sliderCountText, IconType, IconType2, sliderImage, sliderCountTextMove,
           scoreDetailButton, rewardDetailButton, quitBtn, adsButton, rewardSkipButton);
}

void GVEResultUI::OnChildStart() {
    UIViewBase::OnChildStart();
    const auto bind = [](const Weak<UIBtnBase>& button, const Callback<>& action) {
        if (button) button->AddListener(action);
    };
    bind(quitBtn, {this, &GVEResultUI::OnClickQuitBtn});
    bind(adsButton, {this, &GVEResultUI::OnClickAdsButton});
    bind(rewardDetailButton, {this, &GVEResultUI::OnClickRewardDetailButton});
    bind(scoreDetailButton, {this, &GVEResultUI::OnClickScoreDetailButton});
    bind(rewardSkipButton, {this, &GVEResultUI::OnClickRewardSkipButton});
    SetShown(soulEffect, false);
    // A line learns where it rests as it is first shown, so the hidden ones are shown once before any moves.
    for (const Weak<Entity>& hidden : {killDetailContent, scoreDetailContent, adsItem, completeObj})
        if (hidden && !hidden->IsActiveSelf()) {
            hidden->SetActive(true);
            hidden->SetActive(false);
        }
    // The same waking as above, done apart because this is a button and its entity has to be
    // reached through it.
    if (adsButton && !adsButton->entity->IsActiveSelf()) {
        adsButton->entity->SetActive(true);
        adsButton->entity->SetActive(false);
    }
}

void GVEResultUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    SetShown(rewardSkipButton, false);
    // The back key stays dead until the presentation has ended or been skipped.
    canBack = false;
    // The first argument says whether the battle was won; without arguments the screen shows a
    // defeat.
    const bool won = !args.IsEmpty() && args[0].As<bool>();
    SetShown(winObj, won);
    SetShown(winEffectObj, won);
    SetShown(failObj, !won);
    SetShown(loseEffectObj, !won);
    AudioController::Instance().PlayOneShot(won ? AudioName::GVEWin : AudioName::GVELose);
    // Each opening may pay the double once; CompleteDoubleAds sets this again.
    doubleADS = false;
    SetShown(showContent, false);
    SetShown(adsItem, false);
    SetShown(adsTotal, false);
    ShowEffects(false);
    SetButtons(false);
    // The battle's time stands still under this window, so the screen counts the real clock.
    disposable.Stop();
    disposable = Delay::RealSeconds(kShowDelaySeconds, {this, [this] {
                                                            SetShown(showContent, true);
                                                            DelayShow();
                                                        }});
}

void GVEResultUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    disposable.Stop();
    presentation.Stop();
    doubling.Stop();
    // Sliders run as routines of their own, so they are stopped one by one besides the
    // presentation and the doubling that start them.
    for (const RoutineHandle& slider : sliders) slider.Stop();
    sliders.Clear();
    tweener.Kill();
    // Without the score CompleteDoubleAds returns at once, so a callback that arrives after
    // closing starts no new animation here.
    mineScore = nullptr;
}

void GVEResultUI::OnPhysicalBack() {
    if (canBack) OnClickQuitBtn();
}

void GVEResultUI::OnClickQuitBtn() {
    if (const Ref<BattleGVEController> battle = Battle<BattleGVEController>()) battle->ExitBattle();
}

void GVEResultUI::SetButtons(bool clickable) {
    for (const Weak<UIBtnBase>& button : {quitBtn, adsButton})
        if (button) button->SetInteractable(clickable);
}

// Filling

void GVEResultUI::DelayShow() {
    mineScore = MineScore();
    if (!mineScore) return;
    const GVERoleScore& mine = *mineScore;
    SetText(rankText, mine.Rank());
    SetText(littleMonsterKillCountText, mine.littleMonsterKillCount);
    SetText(bossKillCountText, mine.bossKillCount);
    SetText(killAllCountText, mine.KillCount());
    SetText(littleMonsterScoreText, mine.littleMonsterScore);
    SetText(bossScoreText, mine.bossScore);
    SetText(magickaScoreText, mine.magickaScore);
    SetText(victoryRewardText, mine.victoryReward);
    SetText(allSoreText, mine.ResultAllScore);
    // The settlement has already added the battle's souls.
    beforeScore = Souls() - mine.ResultAllScore;
    maxReward = GVEResultLadder::GetMaxRewardData();
    SetShown(completeObj, false);
    // Below the last condition there is still something to climb. Otherwise, or when no ladder is
    // in force, the panel is shown as complete and PlayAnim leaves the bar alone.
    if (maxReward && beforeScore < maxReward->condition) {
        isMAX = false;
        currentReward = GVEResultLadder::GetCurrentReward(beforeScore);
        if (!currentReward) GameDebug::Log("玩家的灵魂{0}获得的灵魂{1}", Souls(), mine.ResultAllScore);
        const Ref<MagickaMilepostRewardData> next = GVEResultLadder::Next(currentReward);
        RefCurrentReward(next);
        // PlaySlider writes this condition under the souls when the climb stays within one stage,
        // so it has to match the milestone the panel shows.
        if (next) linshi = next->condition;
        // RefCurrentReward has just written the count with the present total; this puts back the
        // earlier one, so that the number does not give away the result before the bar moves.
        if (next) SetCount(beforeScore, next->condition);
        // The bar measures the whole count against the next condition, not the part gained since
        // the current one: 230 souls on the way to 300 fill about 413 of 539.
        SetBar(GVEResultRules::BarWidth(beforeScore, currentReward ? currentReward->nextCondition : 0));
    } else {
        isMAX = true;
        SetShown(rewardObj, false);
        SetShown(completeObj, true);
        if (maxReward) beforeScore = maxReward->condition;
        SetBar(GVEResultRules::kBarWidth);
        RefCurrentReward(maxReward);
    }
    // Offered only now, when the score and the ladder that the skip relies on have been read.
    SetShown(rewardSkipButton, true);
    SwitchCanPlayAds(UIAdsController::Instance().CanPlay(RewardAdsType::GVEResultAds));
    presentation.Stop();
    // Comes last, as the routine reads isMAX, currentReward and beforeScore, and asks whether the
    // ad button is shown.
    presentation = StartRoutine(PlayAnim());
}

// Shows the rewards of the milestone being climbed to. An empty one means that nothing follows,
// and the panel changes to its completed form.
void GVEResultUI::RefCurrentReward(const Ref<MagickaMilepostRewardData>& showData) {
    if (!showData) {
        SetShown(rewardObj, false);
        SetShown(completeObj, true);
        Play(completeObj);
        return;
    }
    if (rewardText1) rewardText1->SetText(std::to_string(showData->num1));
    if (rewardText2) rewardText2->SetText(std::to_string(showData->num2));
    RefreshIcon(showData->reward1, IconType);
    RefreshIcon(showData->reward2, IconType2);
    // Writes the live total. A caller that wants another count under the bar has to call SetCount
    // after this.
    SetCount(Souls(), showData->condition);
}

void GVEResultUI::SetCount(int souls, int condition) {
    if (sliderCountText) sliderCountText->SetText(GVEResultRules::CountText(souls, condition));
}

void GVEResultUI::SetBar(float width) {
    if (sliderImage) sliderImage->SetSizeDelta({width, GVEResultRules::kBarHeight});
}

void GVEResultUI::ShowEffects(bool shown) {
    SetShown(effect4, shown);
    SetShown(rewardEffect, shown);
    SetShown(rewardEffect1, shown);
}

List<Ref<MoveFadeAimItem>> GVEResultUI::Lines() const {
    // Hidden lines are included, because the detail rows and the ad line are hidden for part of
    // the show and still have to be prepared and finished with the rest.
    return RewardContent ? RewardContent->GetAllInChildren<MoveFadeAimItem>(Hidden::Include)
                         : List<Ref<MoveFadeAimItem>>{};
}

// The presentation

Routine GVEResultUI::PlayAnim() {
    SetShown(adsItem, false);
    // Puts the lines in their starting state before the first one plays, so that those still to
    // come do not stand there finished.
    for (const Ref<MoveFadeAimItem>& line : Lines()) line->ToPrePlayAnim();
    Play(RewardRankContent);
    co_await RealSeconds(kStepSeconds);
    Play(rankText);
    co_await RealSeconds(kRankSeconds);
    Play(RewardCupContent);
    co_await RealSeconds(kStepSeconds);
    SwitchKill(true);
    co_await RealSeconds(kKillDetailSeconds);
    SwitchKill(false);
    co_await RealSeconds(kRankSeconds);
    Play(RewardScoreContent);
    co_await RealSeconds(kStepSeconds);
    SwitchScore(true);
    co_await RealSeconds(kScoreDetailSeconds);
    SwitchScore(false);
    co_await RealSeconds(kRankSeconds);
    Play(RewardMoneyContent);
    co_await RealSeconds(kStepSeconds);
    Play(isMAX ? completeObj : rewardObj);
    co_await RealSeconds(kStepSeconds);
    Play(sliderCountTextMove);
    // A battle that earned no souls skips the effect and its wait.
    if (mineScore && mineScore->ResultAllScore >= 1) {
        SetShown(soulEffect, true);
        co_await RealSeconds(kSoulSeconds);
    }
    const Ref<BattleGVEValueController> scoring = BattleCtrl<BattleGVEValueController>();
    const List<Ref<MagickaMilepostRewardData>> crossed =
        scoring ? scoring->showRewardList : List<Ref<MagickaMilepostRewardData>>{};
    // Waits for the slider's own routine, so the reward tip opens after the bar has arrived. A
    // player who started at the top or has no current milestone goes straight to the tip.
    if (!isMAX && currentReward) co_await StartSlider(currentReward, beforeScore, Souls());
    // The list comes from the scoring and not from the climb; an empty one opens no tip.
    ReceiveRewards(crossed);
    co_await RealSeconds(kStepSeconds);
    co_await RealSeconds(kStepSeconds);
    Play(quitBtn);
    // Appears together with the quit button, whose line already plays the sound.
    if (adsButton && adsButton->entity->IsActiveSelf()) Play(adsButton, false);
    SetShown(rewardSkipButton, false);
    // The ad button becomes clickable only here or through the skip, so the double's climb does
    // not start while the first one is still running.
    SetButtons(true);
    canBack = true;
}

// Used by the presentation, the skip and the detail button alike; the flag kept here is what the
// button reverses on its next click.
void GVEResultUI::SwitchKill(bool detail) {
    SetShown(killTotalContent, !detail);
    SetShown(killDetailContent, detail);
    currentKillDetail = detail;
    if (!detail) return Play(killTotalContent);
    if (killDetailContent) PlayChildren(killDetailContent, killDetailContent->Children().Count());
}

void GVEResultUI::SwitchScore(bool detail) {
    SetShown(scoreTotalContent, !detail);
    SetShown(scoreDetailContent, detail);
    currentScoreDetail = detail;
    if (!detail) return Play(scoreTotalContent);
    if (!scoreDetailContent) return;
    // The last line is the advertisement's, which plays only once it has paid.
    const int lines = scoreDetailContent->Children().Count();
    // Relies on the ad line being the last child. With four children, three play before the double
    // is paid and four after it.
    PlayChildren(scoreDetailContent, doubleADS ? lines : lines - 1);
}

// The milestone bar

RoutineHandle GVEResultUI::StartSlider(const Ref<MagickaMilepostRewardData>& stage, int before, int after) {
    const RoutineHandle slider = StartRoutine(PlaySlider(stage, before, after));
    sliders.Add(slider);
    return slider;
}

Tween GVEResultUI::TweenBar(float from, float to, float seconds, bool effectsAtEnd) {
    // Two tweens would both write the bar's width, so the running one goes first. The new one
    // ignores the time scale because the battle's time stands still.
    tweener.Kill();
    tweener = Tween::Between<float>(this, from, to, seconds, [this](float width) { SetBar(width); }).SetUnscaled();
    if (effectsAtEnd) tweener.OnComplete({this, [this] { ShowEffects(true); }});
    return tweener;
}

// The stage is taken by value: the routine goes on after the call that started it has returned,
// and holds the milestone until its end.
Routine GVEResultUI::PlaySlider(Ref<MagickaMilepostRewardData> stage, int before, int after) {
    using GVEResultRules::BarWidth;
    using GVEResultRules::kBarWidth;
    const Ref<MagickaMilepostRewardData> reached = GVEResultLadder::GetCurrentReward(after);
    const int target = reached ? reached->ID : stage->ID;
    // No further milestone was reached, so one short move is enough. From 230 to 270 with the next
    // condition at 300, the bar goes from about 413 to 485.
    if (stage->ID >= target) {
        TweenBar(BarWidth(before, stage->nextCondition), BarWidth(after, stage->nextCondition), kStepSeconds, false);
        SetCount(after, linshi);
        co_await RealSeconds(kStepSeconds);
        co_return;
    }
    // One step for each stage touched, both ends included. From id 3 to id 5 there are three: the
    // rest of 3, the whole of 4, and the started part of 5. At least two steps run here, so the
    // first is never also the last.
    const int steps = target - stage->ID + 1;
    const List<Ref<MagickaMilepostRewardData>> ladder = Ladder();
    for (int step = 0; step < steps; ++step) {
        ShowEffects(false);
        const int id = stage->ID + step;
        const Ref<MagickaMilepostRewardData> milestone =
            ladder.Find([id](const Ref<MagickaMilepostRewardData>& row) { return row->ID == id; });
        if (step == 0) {
            TweenBar(BarWidth(before, stage->nextCondition), kBarWidth, kFillSeconds, true);
        } else if (step < steps - 1) {
            TweenBar(0, kBarWidth, kFillSeconds, true);
        } else if (maxReward && after < maxReward->condition && milestone) {
            TweenBar(0, BarWidth(after, milestone->nextCondition), kStepSeconds, false);
        }
        // The panel moves on as its stage starts to fill: while id 4 fills, the rewards of id 5
        // are shown. After the last id this is empty, which switches the panel to complete.
        const Ref<MagickaMilepostRewardData> next = GVEResultLadder::Next(milestone);
        RefCurrentReward(next);
        if (next) linshi = next->condition;
        // Has to outlast the fill, since the next TweenBar call kills a tween that is still
        // running.
        co_await RealSeconds(kMilestoneSeconds);
    }
}

// The reward tip

void GVEResultUI::ReceiveRewards(const List<Ref<MagickaMilepostRewardData>>& rewardList) {
    if (rewardList.IsEmpty()) return;
    moneyRewardList.Clear();
    // Both the presentation and the double come through here, so the sums of an earlier tip must
    // not carry over.
    diamondCount = pvpGoldCount = goldCount = 0;
    for (const Ref<MagickaMilepostRewardData>& milestone : rewardList) {
        AddReward(milestone->reward1, milestone->num1);
        AddReward(milestone->reward2, milestone->num2);
    }
    using Type = RewardTipController::RewardType;
    // One line for each currency, whatever the number of milestones: two that pay 10 and 20
    // diamonds make a single line of 30. Currencies with nothing to show are left out.
    for (const auto& [type, count] : {std::pair{Type::Diamond, diamondCount}, std::pair{Type::PVPGold, pvpGoldCount},
                                      std::pair{Type::Coin, goldCount}})
        if (count > 0) moneyRewardList.Add(RewardLine{.type = type, .count = count});
    if (moneyRewardList.IsEmpty()) return;
    // What the milestones paid was paid by the settlement; the tip only shows it.
    RewardTipWindowUI::Show(moneyRewardList, false, {}, true);
}

// The names match those of kCurrencyPictures. A new currency needs an entry there, a sum here and
// a line in ReceiveRewards.
void GVEResultUI::AddReward(const std::string& rewarditem, int count) {
    if (rewarditem == "diamond") {
        diamondCount += count;
    } else if (rewarditem == "pvpGold") {
        pvpGoldCount += count;
    } else if (rewarditem == "gold") {
        goldCount += count;
    }
}

// The advertisement's double

void GVEResultUI::SwitchCanPlayAds(bool canPlay) {
    SetShown(adsButton, canPlay);
    const Ref<Widget> quit = quitBtn ? quitBtn->entity.As<Widget>() : nullptr;
    if (!quit) return;
    // Without the offer the quit button stands in the middle; with it, it moves aside to make
    // room.
    quit->SetAnchoredPosition({canPlay ? kQuitBesideAds : 0.f, quit->AnchoredPosition().y});
    // The line keeps the resting place it learned earlier, so it has to be told after the button
    // has moved.
    if (const Ref<MoveFadeAimItem> line = quit->Get<MoveFadeAimItem>()) line->ResetFromPosition();
}

void GVEResultUI::OnClickAdsButton() {
    UIAdsController::Instance().ShowAds(RewardAdsType::GVEResultAds, "demonwar_double",
                                        {this, [this] { CompleteDoubleAds(); }});
    // The offer is withdrawn at the click, not at the reward, so it cannot be clicked again while
    // the advertisement runs.
    SwitchCanPlayAds(false);
}

void GVEResultUI::CompleteDoubleAds() {
    // Lets the double through once per opening, even if the callback comes twice.
    if (doubleADS || !mineScore) return;
    doubleADS = true;
    // Has to be read before the payment: the milestones crossed and the second climb are both
    // measured from it.
    doubleBeforeScore = Souls();
    SetShown(allSoreText, false);
    const int earned = mineScore->ResultAllScore;
    List<Ref<MagickaMilepostRewardData>> crossed;
    // The second helping of souls and the milestones it reaches are one event.
    DataMgr::Instance().Transaction([&] {
        Player::player->GetSoul(earned);
        // A player already at the last condition still gets the souls but has no milestone left to
        // cross.
        if (maxReward && doubleBeforeScore < maxReward->condition) {
            crossed = BattleGVEValueController::GetStageReward(doubleBeforeScore, Souls());
            BattleGVEValueController::SaveRewardList(crossed);
        }
    });
    if (doubleText) doubleText->SetText(std::to_string(earned * 2));
    if (doubleTextItem) doubleTextItem->SetText(std::to_string(earned));
    SetShown(adsItem, true);
    SetShown(adsTotal, true);
    // With the details closed the line is not played now; SwitchScore includes it the next time
    // they open, because doubleADS is set.
    if (currentScoreDetail) Play(adsItem);
    // No souls were added, so there is no climb to show and no milestone to announce.
    if (doubleBeforeScore >= Souls()) return;
    doubling.Stop();
    doubling = StartRoutine(PlayAnimDouble());
    ReceiveRewards(crossed);
}

Routine GVEResultUI::PlayAnimDouble() {
    // The effect is still on from the first climb; hiding it for one step lets it appear anew.
    SetShown(soulEffect, false);
    co_await RealSeconds(kStepSeconds);
    SetShown(soulEffect, true);
    co_await RealSeconds(kSoulSeconds);
    const Ref<MagickaMilepostRewardData> stage = GVEResultLadder::GetCurrentReward(doubleBeforeScore);
    // The second climb may stay within one stage, and PlaySlider then writes this condition under
    // the souls.
    if (stage) linshi = stage->nextCondition;
    if (stage && maxReward && doubleBeforeScore < maxReward->condition) {
        StartSlider(stage, doubleBeforeScore, Souls());
    } else if (maxReward) {
        SetCount(Souls(), maxReward->condition);
    }
}

// The skip

bool GVEResultUI::DoubleClickTools(int key) { return skips.Tap(key, Time::UnscaledNow()); }

void GVEResultUI::OnClickRewardSkipButton() {
    // The first tap only starts the count; the second one within the time skips.
    if (!DoubleClickTools(kSkipKey)) return;
    presentation.Stop();
    for (const RoutineHandle& slider : sliders) slider.Stop();
    sliders.Clear();
    // Both blocks return to their totals first. This starts their lines again, and the SetToEnd
    // loop below then finishes them.
    SwitchScore(false);
    SwitchKill(false);
    // Has to come before the bar is set below, or the running tween would write over the final
    // width.
    tweener.Kill();
    for (const Weak<UIBtnBase>& button : {quitBtn, adsButton, scoreDetailButton, rewardDetailButton})
        if (button) button->SetInteractable(true);
    SetShown(rewardSkipButton, false);
    ShowEffects(true);
    if (!isMAX) {
        const Ref<MagickaMilepostRewardData> cur = GVEResultLadder::GetCurrentReward(Souls());
        const Ref<MagickaMilepostRewardData> next = GVEResultLadder::Next(cur);
        // The last milestone has been reached: the panel shows completion, and the souls stand
        // against the last condition since there is no next one.
        if (cur && !next) {
            RefCurrentReward(nullptr);
            SetBar(GVEResultRules::kBarWidth);
            SetCount(Souls(), cur->condition);
        } else if (cur) {
            RefCurrentReward(next);
            SetCount(Souls(), next->condition);
            SetBar(GVEResultRules::BarWidth(Souls(), cur->nextCondition));
        }
    }
    for (const Ref<MoveFadeAimItem>& line : Lines()) line->SetToEnd();
    // A skipped presentation has ended all the same, so the back key leaves as the quit button does.
    canBack = true;
}

}  // namespace game
