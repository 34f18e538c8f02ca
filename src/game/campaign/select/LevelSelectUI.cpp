/*
 * Runs the campaign selection screen: picks the chapter and mode to open on, paints them, and
 * turns taps and drags into calls on `Campaign()`. Selection is not kept here. Controls change it
 * there, and the resulting events come back to `Redraw`, which repaints the chapter, lock state,
 * ads button and mission panel. `OnChildStart` wires these handlers, while `Refresh` sets up an
 * opening and adds the weapon-change handler that `OnCloseStart` takes away. The start button acts
 * on the verdict held by `levelSelectLevelInfo` and hands over to `MissionStart` when it is a yes.
 */
#include "game/campaign/select/LevelSelectUI.h"

#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/select/ChallengePopUI.h"
#include "game/campaign/select/ChapterDownloadPanel.h"
#include "game/campaign/select/ChapterItem.h"
#include "game/campaign/select/LevelSelectGovern.h"
#include "game/campaign/select/LevelSelectLevelInfo.h"
#include "game/campaign/select/MissionStart.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/ui/AdFreeOffers.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/GA.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/ui/GiftPopWin.h"
#include "game/ui/framework/CompleteMissionTipController.h"

namespace game {

REGISTER_CLASS(LevelSelectUI);

namespace {

// Chapter ids above this get no start button, and from this chapter the next-stage control answers
// with a tip instead of moving on.
constexpr int nowOpenChapterId = 104;
constexpr int BlackListIntroGuideID = guides::kWantedCaptains;
constexpr int RewardIntroGuideID = guides::kFirstBlackList;
constexpr int SecondBlackListGuideID = guides::kSecondBlackList;
constexpr int kLeavesFirstChapterGuide = 1019;
constexpr int kOpensNoAdsOffer = 100106;
constexpr std::array kEagleEyePurchases{21300005, 21300006};
constexpr float kSwipeDistance = 100;
// Also the delay before the lock overlay fades, so a change here shifts both together.
constexpr float kSlideSeconds = 0.3f;
constexpr float kTakeOverSeconds = 2;
const Color kEnemyLand{1, 0, 0, 1};

// A guide counts as done when the player has a row for it with station 1; a row with another
// station is still open.
bool IsGuideDone(int id) {
    return !!Table<PlayerGuideData>().Where([id](const auto& row) { return row.guideID == id && row.station == 1; });
}

// Does nothing for a guide that is already done, so it can be called at every opening. A guide
// that is loaded ends itself through GuideSuccess; otherwise the finish is written straight to the
// store.
void CompleteGuideIfNeeded(int id) {
    if (IsGuideDone(id)) return;
    // A loaded tutorial also stops listening as it ends.
    if (const Ref<GameGuide> guide = GuideSystem::Instance().Find(id)) return guide->GuideSuccess();
    GuideSystem::StoreFinished(id);
}

/// Whoever has beaten black-list bosses needs no introduction to them.
void RepairBlackListGuides() {
    const Ref<PlayMode> mode = Campaign().GetChapter(ChapterController::kFirstChapter)->GetMode(ModeType::BlackList);
    // Counts as zero when the first chapter has no black-list mode. With 1 mission complete the
    // intro guide is closed; with 2 or more, the reward and second black-list guides are closed as
    // well.
    const int beaten = mode ? mode->GetCompleteMissionCount() : 0;
    if (beaten >= 1) CompleteGuideIfNeeded(BlackListIntroGuideID);
    if (beaten < 2) return;
    CompleteGuideIfNeeded(RewardIntroGuideID);
    CompleteGuideIfNeeded(SecondBlackListGuideID);
}

/// The mode that most wants the player's attention.
ModeType CheckMissonResult(const Chapter& chapter) {
    // MissionUnlock has to be asked first: GetMode may yield null, and the short circuit keeps a
    // locked mode from being dereferenced. `canEnter` has no such check, so it is called after
    // `isOpen` has agreed.
    const auto isOpen = [&](ModeType type) {
        return chapter.MissionUnlock(type) && !chapter.GetMode(type)->IsComplete();
    };
    const auto canEnter = [&](ModeType type) { return chapter.GetMode(type)->CanEnterGame().tip == ModeEnterTip::Yes; };
    // The red tip is looked at when the boss mode is not open. An open boss mode that can't be
    // entered yet skips it and falls through to the black list, then to the main missions.
    if (isOpen(ModeType::BossGovern)) {
        if (canEnter(ModeType::BossGovern)) return ModeType::BossGovern;
    } else if (chapter.HaveRedTip()) {
        return ModeType::PlayerGovern;
    }
    return isOpen(ModeType::BlackList) && canEnter(ModeType::BlackList) ? ModeType::BlackList : ModeType::Main;
}

void ShowReward(RewardTipController::RewardType type, int64_t count) {
    RewardTipController::AddReward({.type = type, .count = count});
    RewardTipController::ShowRewardTip();
}

// Needs a current chapter with govern info, which is used here without a check.
void CollectTax() {
    ShowReward(RewardTipController::RewardType::Diamond, CurrentChapter()->governInfo->CollectReward());
}

/// The ad pays one round of collecting for each whole or started unit of its reward rate, and none at a rate of
/// zero. A collected chapter waits for its next tax, so later rounds find nothing more there.
void CollectAllTaxes() {
    // The ad pays every chapter's tax as one reward.
    const DataMgr::SaveScope collecting;
    int64_t sum = 0;
    const float rate = UIAdsController::Instance().GetRewardResult(RewardAdsType::PlayerGoven);
    // Rounds up: a rate of 1.5 gives 2 passes, a rate of 1 gives one, and zero or less gives none.
    const int passes = rate > 0 ? static_cast<int>(std::ceil(rate)) : 0;
    for (int pass = 0; pass < passes; ++pass) {
        for (const Ref<Chapter>& chapter : Campaign().chapters) {
            const Ref<GovernInfo> govern = chapter->governInfo;
            // Locked chapters, chapters without govern info and chapters in a state other than
            // Govern, such as a rebellion, add nothing to the sum.
            if (chapter->IsUnLock() && govern && govern->playerGovernState == PlayerGovernState::Govern)
                sum += govern->CollectReward();
        }
    }
    ShowReward(RewardTipController::RewardType::Diamond, sum);
}

}  // namespace

void LevelSelectUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(StartButton, StarButton, AdsSkipButton, PreMissionButton, NextMissionButton);
    FIELDS(PreStageButton, NextStageButton, bossBtn, noAdBtn, CollectGovernRewardButton, CollectGovernRewardButtonADS,
           CollectGovernRewardButtonADSAll);
    FIELDS(StageNameText, StageIndexText, LockText, LockTip, PreStageBG, NextStageBG, LockedImage, mapImages);
    FIELDS(LockImage, lock_go);
    FIELDS(LevelInfoLocked, AdsButton, PreRebellionEffect, RebellionEffect, AniMask, leftMaskObj);
    FIELDS(StageScrollRect, curChapterItem, levelSelectGovern, levelSelectLevelInfo, downloadObj);
    FIELDS(StartButton_Image, HolidaySprite, thanksSprite, HalloweenSprite, NormalSprite);
}

// One-time wiring. Several sources share the same `redraw` callback, so anything that alters the
// selection, the weapon or the governor's state repaints the whole screen. These handlers stay
// attached when the screen closes, which is why `Redraw` checks that the entity is active.
void LevelSelectUI::OnChildStart() {
    UIViewBase::OnChildStart();
    const Callback<> redraw{this, &LevelSelectUI::Redraw};
    Campaign().onSelectMission +=
        {this, [this](const Ref<Chapter>&, const Ref<PlayMode>&, const Ref<Mission>&) { Redraw(); }};
    WeaponSystem::Instance().onEquipWeapon += {this, [this](const Ref<WeaponInfo>&) { Redraw(); }};
    Events::Event_GovernStateChanged.Register(redraw);
    Events::Event_RefreshLevelSelect.Register(redraw);
    Events::Event_Guide_PlayerGoven.Register(redraw);
    Events::Event_FinishDesignatedGuide.Register({this, &LevelSelectUI::OnFinishDesignatedGuide});
    RefreshLeftMask();
    if (const Ref<AdsItem> ad = UIAdsController::Instance().GetAdsItem(RewardAdsType::UIButton)) {
        ad->RegistRefresh({this, &LevelSelectUI::RefreshAdsButton});
    }
    downloadObj->onComplete += redraw;
    downloadObj->onComplete += {this, [this] {
                                    RefreshPushGift();
                                    Events::Event_EnterLevelSelect.Dispatch();
                                }};

    StartButton->AddListener({this, &LevelSelectUI::OnClickStartButton});
    AdsSkipButton->AddListener({this, &LevelSelectUI::OnClickAdsSkipButton});
    PreMissionButton->AddListener({this, [] { Campaign().SelectPreviousMission(true); }});
    NextMissionButton->AddListener({this, [] { Campaign().SelectNextMission(true); }});
    PreStageButton->AddListener({this, [] { Campaign().SelectPreviousChapter(); }});
    NextStageButton->AddListener({this, &LevelSelectUI::OnClickNextStageButton});
    StarButton->AddListener({this, [] { UIController::Instance().PopupWin(WinName::StarChallengeWindowUI); }});
    bossBtn->AddListener({this, [] { UIController::Instance().PopupWin(WinName::GovernInfoPop); }});
    // The pop-up gets RefreshUnLock as its completion because that method decides whether this
    // button still shows, from the player's UnAdVertising flag.
    noAdBtn->AddListener({this, [this] {
                              UIController::Instance().PopupWin(
                                  NoAdPopArgs{Completion<>{this, &LevelSelectUI::RefreshUnLock}});
                          }});
    CollectGovernRewardButton->AddListener({this, [] { CollectTax(); }});
    CollectGovernRewardButtonADS->AddListener({this, [] { CollectTax(); }});
    CollectGovernRewardButtonADSAll->AddListener({this, [this] {
                                                      UIAdsController::Instance().ShowAdsNotSave(
                                                          RewardAdsType::PlayerGoven, "tax",
                                                          {this, [] { CollectAllTaxes(); }});
                                                  }});
    // A running slide is stopped so that it doesn't pull the strip against the finger. The start
    // position is kept for OnStripReleased to measure the drag.
    StageScrollRect->OnBeginDragCallBack += {this, [this] {
                                                 slide.Kill();
                                                 dragStartX = StageScrollRect->content->AnchoredPosition().x;
                                             }};
    StageScrollRect->OnEndDragCallBack += {this, &LevelSelectUI::OnStripReleased};
}

void LevelSelectUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Set before the mode is picked: the mode entries compare this flag with their own try-out
    // state, so true highlights the regular entry and false the weapon try-out.
    Campaign().isDaily = true;
    CurrentChapter()->SelectPlayMode(CheckMissonResult(*CurrentChapter()));
    RepairBlackListGuides();
    // Until this guide is done the screen opens on the first chapter, whatever was selected
    // before.
    if (!IsGuideDone(kLeavesFirstChapterGuide)) Campaign().SelectChapter(ChapterController::kFirstChapter);
    Redraw();
    RefreshHolidayLook();
    // Redraw has just started a slide to the current page. Finishing it at once opens the screen
    // with the strip in place, so this must come after Redraw.
    slide.Complete();
    OpenTopBar(true);
    Events::Event_EnterLevelSelect.Dispatch();
    CheckPassGovenMode();
    // Registered per opening and removed in OnCloseStart, so a weapon change elsewhere can't press
    // the start button of a closed screen.
    Events::Event_ChangeWeaponComplete.Register({this, &LevelSelectUI::ChangeWeaponComplete});
    Events::Event_SelectChapter.Dispatch(CurrentChapter()->chapterID);

    // Owning either purchase is enough to reset the clock, and this happens at each opening. The
    // clock can be null, in which case there is nothing to reset.
    const Ref<Clock> eagleEye = Clock::Get(SkillName::EagleEye);
    const auto isBought = [](int id) { return PurchaseSystem::Instance().IsBuyIap(id); };
    if (eagleEye && std::ranges::any_of(kEagleEyePurchases, isBought)) eagleEye->Reset();
}

void LevelSelectUI::RefreshHolidayLook() {
    using enum HolidayType;
    const HolidaySystem& holidays = HolidaySystem::Instance();
    const auto first = [&](std::initializer_list<HolidayType> kinds) {
        return std::ranges::any_of(kinds, [&](HolidayType kind) { return holidays.IsInHoloday(kind); });
    };
    // The order matters if holidays overlap: Thanksgiving wins over Halloween, and a running
    // holiday that is neither gets the general sprite.
    StartButton_Image->SetSprite(!holidays.isHoliday                                   ? NormalSprite
                                 : first({ThanksgivingDay_2021, ThanksgivingDay_2022}) ? thanksSprite
                                 : first({Halloween_2022})                             ? HalloweenSprite
                                                                                       : HolidaySprite);
}

void LevelSelectUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    // Leaves before the stored chapter is read, so an announcement that meets a running guide
    // stays stored for a later opening.
    if (GuideSystem::Instance().OnGameGuid()) return;
    // Holds the id of a chapter waiting to be announced. Both -1, when nothing was stored, and 0,
    // when it was already used, stop here.
    const int opened = LocalFileMgr::GetInt("UNLOCK_CHAPTER", -1);
    if (opened < 1) return;
    // Cleared before the next check, so the chapter at array index 1 uses up its entry without a
    // window, and other chapters are announced once.
    LocalFileMgr::SetInt("UNLOCK_CHAPTER", 0);
    if (opened == Campaign().GetChapterByArrayIndex(1)->chapterID) return;
    CompleteMissionTipController::Instance().AddTipWinName(UnlockChapterWindowUIArgs{Campaign().GetChapter(opened)});
    CompleteMissionTipController::Instance().ShowTip();
}

void LevelSelectUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    CloseTopBar();
    Events::Event_ChangeWeaponComplete.Unregister({this, &LevelSelectUI::ChangeWeaponComplete});
}

void LevelSelectUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    Campaign().ResetCurrentChapter();
}

// Drawing

void LevelSelectUI::Redraw() {
    // Events still arrive while the screen is hidden. Skipping them loses nothing, as the next
    // Refresh calls this again.
    if (!entity->IsActive()) return;
    RefreshCurrentChapter();
    RefreshUnLock();
    RefreshAdsButton();
    levelSelectLevelInfo->RefreshMission();

    const Ref<Mission> mission = Campaign().CurrentMission();
    // The mission may be null, and it may have no level data. Either one hides the button, as does
    // a chapter past the last open one.
    SetShown(StartButton, CurrentChapter()->chapterID <= nowOpenChapterId && mission && mission->LevelData());
}

void LevelSelectUI::RefreshCurrentChapter() {
    const Ref<Chapter> chapter = CurrentChapter();
    StageNameText->SetText(Tr(chapter->chapterName));
    StageIndexText->SetText(Tr("mp33", chapter->index));
    // The old slide is killed first so that two tweens don't move the strip at once.
    // OnStripReleased relies on this slide to bring a short drag back to its page.
    slide.Kill();
    slide = StageScrollRect->content->TweenAnchoredX(curChapterItem->PageOffset(), kSlideSeconds);

    // Read IsFristChapter here as permission to step back: true enables the button and its arrow,
    // and OnStripReleased asks it before going to the previous chapter.
    PreStageButton->SetInteractable(Campaign().IsFristChapter());
    NextStageButton->SetInteractable(Campaign().IsLatestChapter());
    PreStageBG->color = Campaign().IsFristChapter() ? kArrowEnabled : kArrowDisabled;
    NextStageBG->color = chapter->chapterID == nowOpenChapterId ? kArrowDisabled : kArrowEnabled;
    // The overlay waits for the 0.3 s slide and then fades for 0.2 s, so it settles 0.5 s after
    // the change. Its target is half opacity for a locked chapter and clear for an open one.
    LockedImage->TweenAlpha(chapter->IsUnLock() ? 0 : 0.5f, 0.2f).SetDelay(kSlideSeconds);
    for (const Weak<Image>& map : mapImages) map->color = chapter->IsComplete() ? kUntinted : kEnemyLand;

    levelSelectGovern->RefreshGovern();
    downloadObj->Refresh();
    RefreshPushGift();
    curChapterItem->RefreshPlayMode(IsCurrentChapterNeedDownload());
    // Repeated here because the rule for the mask depends on the current chapter and its download.
    RefreshLeftMask();
    const PlayerGovernState state =
        chapter->governInfo ? chapter->governInfo->playerGovernState : PlayerGovernState::None;
    SetShown(RebellionEffect, state == PlayerGovernState::Rebellion);
    // A rebellion shows both effects, while the stage before it shows just this one. A chapter
    // without govern info counts as None and shows neither.
    SetShown(PreRebellionEffect, state == PlayerGovernState::Rebellion || state == PlayerGovernState::PreRebellion);
}

void LevelSelectUI::RefreshPushGift() {
    // Hidden children are searched too; otherwise a gift whose button is hidden could not be found
    // again to be shown.
    if (const Ref<PushGiftItem> pushGift = entity->GetInChildren<PushGiftItem>(Hidden::Include)) pushGift->Refresh();
}

void LevelSelectUI::RefreshUnLock() {
    const bool open = CurrentChapter()->IsUnLock();
    SetShown(levelSelectLevelInfo, open);
    SetShown(LevelInfoLocked, !open);
    SetShown(bossBtn, open);
    // Four things must hold: the chapter is open, ads have not been removed for the player, and
    // mission 100106 is complete; losing one of them hides the offer at the next call.
    SetShown(noAdBtn, open && !Player::player->data->UnAdVertising && Campaign().IsMissionComplete(kOpensNoAdsOffer));
    curChapterItem->RefreshUnlock();

    if (open) return;
    Util::LoadSprite(LockImage, fmt::format("UI/LockImage/Icon_zhangjie_{}", CurrentChapter()->chapterID));
    // True for a chapter that isn't made yet although the one before it is complete. The hint to
    // finish the earlier chapter no longer applies then, so `lock_go` hides and the other pair of
    // texts is used.
    const bool onlyAnnounced = !CurrentChapter()->made && Campaign().GetPreviousChapter()->IsComplete();
    SetShown(lock_go, !onlyAnnounced);
    LockText->SetText(Tr(onlyAnnounced ? "mp53" : "mp21"));
    LockTip->SetText(Tr(onlyAnnounced ? "mp54" : "mp22"));
}

// Two rules: while the chapter needs its download, being unlocked is enough to show the object;
// otherwise the governor must have been introduced, by the finished guide or by its step during
// this run.
void LevelSelectUI::RefreshLeftMask() {
    const bool introduced = isGovernorIntroduced || IsGuideDone(RewardIntroGuideID);
    SetShown(leftMaskObj, IsCurrentChapterNeedDownload() ? CurrentChapter()->IsUnLock() : introduced);
}

void LevelSelectUI::OnFinishDesignatedGuide(int guideId, int index) {
    constexpr int kGovernorStep = 1;
    if (guideId != RewardIntroGuideID || index != kGovernorStep) return;
    // The guide isn't stored as done at this step, so without the flag the next RefreshLeftMask
    // would hide the object again.
    isGovernorIntroduced = true;
    SetShown(leftMaskObj, true);
}

void LevelSelectUI::RefreshAdsButton() {
    SetShown(AdsButton, CurrentChapter()->IsUnLock() && UIAdsController::Instance().CanPlay(RewardAdsType::UIButton));
}

// Plays the take-over of a chapter whose id was left in PassGovenMode; below 1 there is none. The
// steps are chained: the fill animation, then two seconds of the map losing its red, then the
// clean-up. The click block and AniMask are lifted in that last callback.
void LevelSelectUI::CheckPassGovenMode() {
    const int taken = Player::player->data->PassGovenMode;
    if (taken < 1) return;
    Campaign().SelectChapter(taken);
    Events::Event_CantClickUI.Dispatch(true);
    SetShown(AniMask, true);
    // Painted red after the chapter is selected, since drawing a complete chapter leaves its map
    // untinted and there would be no colour to fade from.
    for (const Weak<Image>& map : mapImages) map->color = kEnemyLand;
    levelSelectGovern->PlayFillAni(
        {this, [this] {
             for (const Weak<Image>& map : mapImages) map->TweenColor(kUntinted, kTakeOverSeconds);
             Tween::Interval(this, kTakeOverSeconds).OnComplete({this, [this] {
                                                                     // The id is cleared at the very end, so a take-over
                                                                     // that is cut short plays again at the next opening.
                                                                     // It is cleared before the event goes out, so
                                                                     // listeners no longer see it pending.
                                                                     Player::player->SetPassGovenMode(-1);
                                                                     Events::Event_EnterLevelSelect.Dispatch();
                                                                     Events::Event_CantClickUI.Dispatch(false);
                                                                     SetShown(AniMask, false);
                                                                 }});
         }});
}

// Controls

void LevelSelectUI::OnClickStartButton() {
    // A chapter that still needs its download stops here, before stamina is looked at or a verdict
    // is used.
    if (IsCurrentChapterNeedDownload()) return ShowFlyTip(Tr("download23"));
    GA::TryGuideGA("tutorial_step_4_7");
    // This method is its own retry, so after the player gets more stamina the checks run again
    // from the top. When it returns false, CheckStamina has already opened the offer.
    if (!MissionStart::CheckStamina({this, &LevelSelectUI::OnClickStartButton})) return;
    // The verdict is the panel's stored one and isn't worked out again here. Whatever changes its
    // basis must refresh the panel first, as ChangeWeaponComplete does.
    const EnterModeResult& verdict = levelSelectLevelInfo->enterModeResult;
    if (verdict.tip == ModeEnterTip::Yes) return MissionStart::PayAndLeave(*this);
    UIController::Instance().PopupWin(ChallengePopUIArgs{verdict});
}

// Refreshing comes first; the start would otherwise be judged by the verdict for the old weapon.
void LevelSelectUI::ChangeWeaponComplete() {
    levelSelectLevelInfo->RefreshEnterModeResult();
    OnClickStartButton();
}

void LevelSelectUI::OnClickNextStageButton() {
    if (CurrentChapter()->chapterID == nowOpenChapterId) return ShowFlyTip(Tr("File1311"));
    Campaign().SelectNextChapter();
}

void LevelSelectUI::OnStripReleased() {
    // Stops the strip's own motion before measuring, so that it doesn't compete with the slide
    // started below.
    StageScrollRect->StopMovement();
    // Positive means dragged right, towards the previous chapter. From -500 to -620 gives -120,
    // past the 100 limit, so the next chapter is asked for; from -500 to -560 gives -60 and the
    // strip slides back.
    const float moved = StageScrollRect->content->AnchoredPosition().x - dragStartX;
    if (moved > kSwipeDistance && Campaign().IsFristChapter()) Campaign().SelectPreviousChapter();
    if (moved < -kSwipeDistance) OnClickNextStageButton();
    RefreshCurrentChapter();
}

void LevelSelectUI::OnClickAdsSkipButton() {
    const Ref<Mission> mission = Campaign().CurrentMission();
    const bool isMain = mission->modeType == ModeType::Main;
    const RewardAdsType placement = isMain ? RewardAdsType::EndSkipLevel : RewardAdsType::SkipLevel;
    // The mission is captured at the tap, so the reward goes to it even if the selection has
    // changed by the time the ad ends.
    UIAdsController::Instance().OfferAds(
        placement, isMain ? "failskiplevel" : "skiplevel",
        {this, [this, mission, placement] {
             // Rounded up, so a result of 1.5 skips twice. The experience, the coins and the daily
             // count below are given once, whatever the number.
             const int times = static_cast<int>(std::ceil(UIAdsController::Instance().GetRewardResult(placement)));
             for (int i = 0; i < times; ++i) mission->AdsSkipMission();
             Player::player->level->AddExp(1);
             ShowReward(RewardTipController::RewardType::Coin, mission->gold);
             Player::player->SetThisDayFinishNum(&PlayerData::PVECompleteInfo);
             Player::player->SetPassChapterTask(false);
             Redraw();
         }});
    // Runs as soon as the ad is offered; the callback redraws again once the reward has been
    // applied.
    Redraw();
}

}  // namespace game
