/*
 * Runs the beach-landing window: the player picks a chapter, a difficulty and a mission or the
 * daily challenge, and starts the battle from here. Opening restores the stored choice, and the
 * markers, the panel and the download state are then drawn from it. Changes of chapter or
 * difficulty follow one path: load the missions, choose the furthest one, redraw the markers, fill
 * the panel. curChapterIndex, curBattleHard and curMission are the state they share, with
 * curMissionIndex as the mission's place within its difficulty, counted from 1. After a battle,
 * the card flight, the gift offer and the unlock animation play in that order.
 */
#include "game/campaign/landing/BeachLandingUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/landing/BreakOutSelectItem.h"
#include "game/campaign/landing/NewDailyMissionUI.h"
#include "game/campaign/modes/land/LandChapters.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/campaign/modes/land/LandQueries.h"
#include "game/campaign/select/BattleLink.h"
#include "game/campaign/select/ChapterItem.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/campaign/settlement/RebirthPop.h"
#include "game/campaign/settlement/SettlementWindows.h"
#include "game/campaign/story/PlotSystem.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/guide/GuideSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/EnergyUI.h"
#include "game/skills/SkillManager.h"
#include "game/skills/talents/PlayerTalent.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/menu/MenuShared.h"

namespace game {

REGISTER_CLASS(BeachLandChapterConfig);
REGISTER_CLASS(BeachLandingUI);

namespace {

using Queue = ChapterHotLandDownloadQueue;

// These keys keep the last choice on the device, so the window opens where the player left it.
constexpr char kChapterIndexKey[] = "BeachLand_ChapterIndex";
constexpr char kMissionIndexKey[] = "BeachLand_MissionIndex";
constexpr char kBattleHardKey[] = "BeachLand_BattleHard";
constexpr char kHardRedDotKey[] = "FirstUnlcokHardRedDot_1510101";
constexpr int kNodesPerDifficulty = LandChapters::kMissionsPerDifficulty;
constexpr int kTalentGateMission = 200101;
constexpr int kLeftGift = 23600003;
constexpr int kRightGift = 23600004;
constexpr int kIntroPlot = 1500100;
constexpr float kUnlockSeconds = 2;
constexpr float kCardFlightSeconds = 1.2f;
constexpr float kScrollSeconds = 0.3f;
// The share of the view left free before the chosen marker when the map scrolls to it.
constexpr float kScrollLead = 0.3f;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// Text that isn't a number counts as 0.
int AsInt(const std::string& text) { return TryParseInt(text).value_or(0); }

std::string MegabytesText(int64_t bytes) {
    // 1572864 bytes read as "1.50".
    return fmt::format("{:.2f}", static_cast<double>(bytes) / kBytesPerMegabyte);
}

void Restart(const List<Weak<TweenComponent>>& tweens) {
    for (const Weak<TweenComponent>& tween : tweens) {
        // The references are weak, so a tween that has gone is passed over.
        if (tween) tween->Restart();
    }
}

void Rewind(const List<Weak<TweenComponent>>& tweens) {
    for (const Weak<TweenComponent>& tween : tweens) {
        if (tween) tween->Rewind();
    }
}

Ref<PurchaseItem> GiftOffer(int iapID) {
    // The store keeps its ids as text, hence the conversion. The result is null when the item
    // isn't in the list.
    return PurchaseSystem::Instance().itemList.Find(
        [&](const Ref<PurchaseItem>& item) { return item->iapID == ToText(iapID); });
}

}  // namespace

void BeachLandingUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(beachLandChapterConfig, norlBtnSprite, hardBtnSprite, unSelectSprite, graySp, yellowSp, mapList, titleText,
           areaText, chapterText, desText, vigorText, goldText, cardText, expText, remainText, cardFlyCountText,
           skillCardEount, rewardTipsText, missionTitleText, missionTitleText1, missionTitleText2, mainIcon);
    FIELDS(nextChapterBtn, previousChapterBtn, hardBtn, norlBtn, startBtn, giftPopBtn, dailyBtn, cardFlyBtn,
           talentUIBtn, mainBtn, downloadBtn, dailyRulesBtn);
    FIELDS(hardMapObj, norlMapObj, hardMapObj2, norlMapObj2, cardGetEndObj, giftPopObj, dailyMissionObj,
           dailyMissionSelectObj, dailyMissionLockObj, maskObj, hardTweenObj, dailyObj, cardFlyObj,
           cardTweenNeedHideObj, cardTweenNeedShowObj1, cardTweenNeedShowObj2, hardModeRedDotObj, hardChangeTweenObj,
           chapterNewUnlockRedDot, skillRedDot, norBgObj, hardBgObj, chapterInfoObj, skillObj, dailyTweenObj,
           dailyTitleObj, MissionTitleObj);
    FIELDS(scroll, scrollRect, dailyItemRect, cardFlyCanvas, cardFlyEffectCanvas, buffIcons, mapImage, infoTexts,
           itemList, norlAnimations, hardAnimations, changeHardAnimations, showNextTime);
    FIELDS(downloadObj, downloadBtnObj, downloadingObj, fillImage, leftText, rightText, downLoadCompleteCount,
           resourceCount);
}

void BeachLandingUI::DescribeMethods(Methods& methods) {
    UIViewBase::DescribeMethods(methods);
    METHOD(OnItemShow);
}

// Creation and the window's life

void BeachLandingUI::OnChildStart() {
    UIViewBase::OnChildStart();
    mainBtn->AddListener({this, &BeachLandingUI::OnClickMissionBtn});
    giftPopBtn->AddListener({this, &BeachLandingUI::OnClickGiftPopBtn});
    nextChapterBtn->AddListener({this, [this] { ChangeChapter(+1); }});
    previousChapterBtn->AddListener({this, [this] { ChangeChapter(-1); }});
    startBtn->AddListener({this, &BeachLandingUI::OnClickStartBtn});
    hardBtn->AddListener({this, [this] { ChangeBattleHard(BattleHard::H2, false); }});
    norlBtn->AddListener({this, [this] { ChangeBattleHard(BattleHard::H1, false); }});
    dailyBtn->AddListener({this, &BeachLandingUI::OnClickDailyMissionBtn});
    cardFlyBtn->AddListener({this, &BeachLandingUI::OnClickPlayCardFlyTween});
    talentUIBtn->AddListener({this, &BeachLandingUI::OnClickTalenButton});
    downloadBtn->AddListener({this, &BeachLandingUI::OnClickDownLoadBtn});
    dailyRulesBtn->AddListener({this, [] { UIController::Instance().PopupWin(WinName::NewDailyMissionUI); }});
    isFirstOpen = true;
    // The number of maps in the configuration bounds the chapters that can be shown. Without a
    // configuration it is 0, and the button to the next chapter stays disabled.
    limitChapterIndex = beachLandChapterConfig ? beachLandChapterConfig->Info.Count() : 0;
    onClickSelectItem = {this, &BeachLandingUI::OnClickSelectItem};
    OnDownLoadListener();
}

// It stays registered while the window exists, so that a download that ends while it is closed still shows.
void BeachLandingUI::OnDownLoadListener() {
    downloadListener = New<Queue::Listener>();
    downloadListener->onStartSingleDownload = {this, [this](const std::string&, const Ref<DownloadBase>&) {
                                                   SetShown(downloadingObj, true);
                                                   SetShown(downloadBtnObj, false);
                                                   RefreshPackageCounts();
                                               }};
    // The byte counts come with the event, while the package counts are read from the queue, so
    // progress needs no refresh of the latter.
    downloadListener->onSingleDownloading = {this,
                                             [this](const std::string&, int64_t done, int64_t total, float progress) {
                                                 ShowDownloadedBytes(done, total, progress);
                                             }};
    downloadListener->onSingleDownloadComplete = {this, [this](const std::string&) {
                                                      OnDownLoadComplete();
                                                      RefreshPackageCounts();
                                                  }};
    downloadListener->onAllRequiredDownloadComplete = {this, [this](int) { OnDownLoadComplete(); }};
    downloadListener->onAppendToQueue = {this, [this](int, const List<std::string>&) { RefreshPackageCounts(); }};
    // The panel is judged again for the chapter on show, because the start of the download had
    // hidden the button that the player needs to retry.
    downloadListener->onSingleDownloadError = {this, [this](const std::string&, const std::string&) {
                                                   SetDownLoadObj(curChapterIndex);
                                                   ShowFlyTip(Tr("download_disk_full"));
                                               }};
    Queue::Instance().RegisterListener(downloadListener);
}

void BeachLandingUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    SpeacialSystem& offers = SpeacialSystem::Instance();
    // Removing before adding keeps one subscription when the window is refreshed again without
    // having been closed.
    offers.onTimerUpdateDay -= {this, &BeachLandingUI::RigseterTimer};
    offers.onTimerUpdateDay += {this, &BeachLandingUI::RigseterTimer};
    RigseterTimer();
    SetRemainText();
    SetMainIcon();
    OpenTopBar(true);
    // The steps from here depend on their order. The daily flags come first because
    // ChangeBattleHard reads them for the lock on the daily button; the stored choice comes next
    // because the map, the markers, the panel and the red dots are all drawn from it.
    InitDailyMission();
    InitBreakoutModePlayerPres();
    SetMapImage();
    // The first-time flag makes this redraw everything although the difficulty is unchanged, and
    // keeps the mission that was just restored.
    ChangeBattleHard(curBattleHard, true);
    RefreshSkillPanelRedDot();
    SetChapterState();
    SetDailyItemPosition();
    RefreshHardModeRedDot();
    SetGiftPopBtnActive();
    // The dot speaks for the chapter after the one on show, as it invites the player to move on.
    RefreshNewUnlockChapter(curChapterIndex + 1);
    RefreshSkillObjActivate();
    // The marker's position is set by the redraw above, so scrolling to it has to come later.
    if (itemList.HasIndex(curMissionIndex - 1) && itemList[curMissionIndex - 1]) {
        MoveScrollTo(itemList[curMissionIndex - 1]->rect->AnchoredPosition().x, false);
    }
    if (!GuideSystem::Instance().CheckGuideSuccess(guides::kLandings)) PlotSystem::PlayPlot(kIntroPlot, false);
    // Without new cards to show, the gift offer and the unlock animation follow at once. With
    // cards, they wait until the player has clicked the cards away and the flight has ended.
    if (LocalFileMgr::GetInt(Menu::kShowCardCount) < 1) {
        OpenBirthPop();
        PlayPassTween();
    } else {
        ShowCardFly();
    }
    skillCardEount->SetText(ToText(SkillManager::skillCardPacks()));
}

void BeachLandingUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    isFirstOpen = false;
    // The animations that ChangeBattleHard started during Refresh go back to their beginning once
    // the window is fully open.
    Rewind(curBattleHard == BattleHard::H1 ? norlAnimations : hardAnimations);
    Rewind(changeHardAnimations);
}

void BeachLandingUI::OnPhysicalBack() { UIController::Instance().Back(); }

void BeachLandingUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    CloseTopBar();
    // The pending unlock would otherwise still select a marker in a window that is closing.
    unlockTimer.Stop();
    // The daily challenge is not remembered: the next opening starts with an ordinary mission.
    isNewDailyMission = false;
    SetShown(dailyMissionSelectObj, false);
}

void BeachLandingUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Both marks of the last battle, this one and the card count below, are dropped here, so a
    // later visit without a new battle repeats neither the unlock nor the card flight.
    LandMode::isPlayPassTween = false;
    SpeacialSystem& offers = SpeacialSystem::Instance();
    offers.onTimerUpdateDay -= {this, &BeachLandingUI::RigseterTimer};
    if (offers.remainTimer) offers.remainTimer->OnUpdate -= {this, &BeachLandingUI::SetRemainText};
    LocalFileMgr::SetInt(Menu::kShowCardCount, 0);
}

// What the window reads of the campaign

const Constant& BeachLandingUI::constant() {
    if (!constant_) constant_ = Constant::Of(ConstantGroup::DailyChallenge);
    // An empty row stands in when the table has none, so the callers can read its fields without a
    // check. Either way the result is kept for later calls.
    if (!constant_) constant_ = New<Constant>();
    return *constant_;
}

bool BeachLandingUI::IsLandChapterUnlocked(int landChapter) const { return LandChapters::IsOpen(landChapter); }

int BeachLandingUI::HighestUnlockedLandChapter() const { return LandChapters::HighestOpen(limitChapterIndex); }

int BeachLandingUI::GetNearestUnlockedLandChapter(int landChapter) const {
    return LandChapters::NearestOpen(landChapter, limitChapterIndex);
}

bool BeachLandingUI::IsUnlockChapter(int landChapter) { return LandChapters::IsAnnounced(landChapter); }

int BeachLandingUI::GetNowMissionIndex(const Mission& mission) { return LandChapters::PositionOf(mission); }

int BeachLandingUI::GetNeedDownLoadIndex(int landChapter) { return LandChapters::DownloadIndex(landChapter); }

bool BeachLandingUI::NeedDownloadByLandChapter(int landChapter) { return LandChapters::NeedsDownload(landChapter); }

List<Ref<Mission>>& BeachLandingUI::GetMissionList(int landChapter, BattleHard hard) {
    // Returns the stored list itself, and creates an empty one for a chapter not met before;
    // SetMissionDic fills it through this reference.
    return (hard == BattleHard::H1 ? norlMissionDic : hardMissionDic).GetOrAdd(landChapter);
}

void BeachLandingUI::SetMissionDic(BattleHard hard) {
    List<Ref<Mission>>& list = GetMissionList(curChapterIndex, hard);
    // A filled list is kept, so going back and forth between chapters doesn't search again. One
    // that came back empty is searched for again at the next call.
    if (list.IsEmpty()) list = LandQueries::GetMissionsByChapterIdAndHard(curChapterIndex, hard);
}

Ref<Mission> BeachLandingUI::GetNextUnlockedMission(const List<Ref<Mission>>& list, int position) const {
    return LandChapters::NextUnlockedMission(list, position);
}

bool BeachLandingUI::IsFirstHardMissionUnlocked() { return LandChapters::IsFirstHardMissionUnlocked(); }

Ref<LevelInfo> BeachLandingUI::GetLevelDataIfDownloaded(const Ref<Mission>& mission, int landChapter) const {
    return LandChapters::LevelDataIfDownloaded(mission, landChapter);
}

int64_t BeachLandingUI::MissionGold() const { return LandChapters::MissionGold(curBattleHard); }

// Refreshing

void BeachLandingUI::RigseterTimer() {
    SpeacialSystem& offers = SpeacialSystem::Instance();
    // Leaving here keeps the flag below unset, so a later call can still register once a timer
    // exists.
    if (!offers.remainTimer) return;
    offers.remainTimer->OnUpdate -= {this, &BeachLandingUI::SetRemainText};
    offers.remainTimer->OnUpdate += {this, &BeachLandingUI::SetRemainText};
    // The exchange sets the flag and returns its former value: the first call gets false and goes
    // on, later ones return.
    if (std::exchange(isTimerRegistered, true)) return;
    // Once for the run: the day's rules are drawn anew when the countdown ends.
    offers.remainTimer->OnComplete += {&DailyChallenge::Instance(), &DailyChallenge::RandomModifiersAndRefreshTime};
}

void BeachLandingUI::SetRemainText() {
    const Ref<Timer> timer = SpeacialSystem::Instance().remainTimer;
    // A missing or overrun timer shows 00:00:00; 3725 seconds show 01:02:05.
    const int seconds = timer ? std::max(static_cast<int>(timer->RemainTime()), 0) : 0;
    remainText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void BeachLandingUI::SetMainIcon() {
    const Ref<Chapter> nearest = Campaign().GetNearestChapter();
    if (nearest && nearest->governInfo)
        Util::LoadSprite(mainIcon, "UI/Govern/" + nearest->governInfo->GetGovernorIcon());
}

void BeachLandingUI::InitDailyMission() {
    if (const Ref<PlayerDailyModifierData> taken = Table<PlayerDailyModifierData>().Where()) {
        isPassEasyDailyMission = taken->isGetEasyReward;
        isPassHardDailyMission = taken->isGetNormalReard;
    }
    isPassFirstHardMission = IsFirstHardMissionUnlocked();
}

void BeachLandingUI::InitBreakoutModePlayerPres() {
    // On the first visit nothing is stored: the highest open chapter is taken at normal
    // difficulty, and the choice is written so that the next visit takes the other way.
    if (!LocalFileMgr::ContainKey(kChapterIndexKey)) {
        SetShown(maskObj, false);
        curChapterIndex = HighestUnlockedLandChapter();
        curBattleHard = BattleHard::H1;
        SetMissionDic(BattleHard::H1);
        OnChangeMission(GetHighestMission());
        LocalFileMgr::SetInt(kChapterIndexKey, curChapterIndex);
        LocalFileMgr::SetInt(kBattleHardKey, static_cast<int>(curBattleHard));
        LocalFileMgr::SetInt(kMissionIndexKey, curMission ? curMission->index : 1);
        return;
    }
    const int stored = LocalFileMgr::GetInt(kChapterIndexKey);
    curChapterIndex = GetNearestUnlockedLandChapter(stored);
    // The stored difficulty belongs to the stored chapter. If that chapter isn't open and a nearer
    // one replaces it, the window falls back to normal.
    curBattleHard =
        curChapterIndex == stored ? static_cast<BattleHard>(LocalFileMgr::GetInt(kBattleHardKey, 1)) : BattleHard::H1;
    // A stored number that is neither difficulty becomes normal.
    if (curBattleHard != BattleHard::H2) curBattleHard = BattleHard::H1;
    // The stored number may be the mission's own index, which can run on past one difficulty, so
    // it is folded back to a place from 1. If a difficulty had eight places, 11 would become (11 -
    // 1) % 8 + 1 = 3. Zero and negative numbers become 1.
    curMissionIndex = (std::max(LocalFileMgr::GetInt(kMissionIndexKey, 1), 1) - 1) % kNodesPerDifficulty + 1;

    SetMissionDic(curBattleHard);
    // A chapter without hard missions is shown at normal difficulty.
    if (GetMissionList(curChapterIndex, curBattleHard).IsEmpty()) {
        curBattleHard = BattleHard::H1;
        SetMissionDic(BattleHard::H1);
    }
    List<Ref<Mission>>& list = GetMissionList(curChapterIndex, curBattleHard);
    Ref<Mission> mission;
    if (!list.IsEmpty()) {
        // The list may be shorter than the stored place, so the place is held within it before it
        // is used as an index.
        curMissionIndex = std::clamp(curMissionIndex, 1, list.Count());
        mission = list[curMissionIndex - 1];
    }
    // A stored hard difficulty whose first mission is still locked would open on a map with
    // nothing to play, so the chapter's first normal mission is taken instead.
    if (mission && !mission->IsUnlocked() && curBattleHard == BattleHard::H2 && curMissionIndex == 1) {
        curBattleHard = BattleHard::H1;
        SetMissionDic(BattleHard::H1);
        const List<Ref<Mission>>& normal = GetMissionList(curChapterIndex, BattleHard::H1);
        mission = normal.IsEmpty() ? nullptr : normal.First();
    }
    const bool isLocked = !mission || !mission->IsUnlocked();
    // The last resort for a missing or locked mission: an open chapter at normal difficulty, with
    // the mission chosen as after a change of chapter.
    if (isLocked) {
        curChapterIndex = GetNearestUnlockedLandChapter(curChapterIndex);
        curBattleHard = BattleHard::H1;
        SetMissionDic(BattleHard::H1);
        OnChangeMission(GetHighestMission());
    } else {
        OnChangeMission(mission);
    }
    SetShown(chapterInfoObj, !isLocked);
    SetShown(dailyMissionObj, !isLocked);
    LocalFileMgr::SetInt(kChapterIndexKey, curChapterIndex);
    LocalFileMgr::SetInt(kBattleHardKey, static_cast<int>(curBattleHard));
}

// Picks the mission to show after a change of chapter or difficulty: the first one running, else
// the last one if it is no longer locked, which is the case once all are won, else the first one
// with the panels hidden. It also leaves the daily challenge. The list must have been filled by
// SetMissionDic before; an empty one gives null.
Ref<Mission> BeachLandingUI::GetHighestMission() {
    isNewDailyMission = false;
    SetShown(chapterInfoObj, true);
    SetShown(dailyMissionObj, true);
    const List<Ref<Mission>>& list = GetMissionList(curChapterIndex, curBattleHard);
    if (list.IsEmpty()) return nullptr;
    if (const Ref<Mission> running =
            list.Find([](const Ref<Mission>& each) { return each->station == MissionStation::Running; })) {
        return running;
    }
    if (list.Last()->station != MissionStation::Locked) return list.Last();
    SetShown(dailyMissionObj, false);
    SetShown(chapterInfoObj, false);
    return list.First();
}

void BeachLandingUI::OnChangeMission(const Ref<Mission>& mission) {
    curMission = mission;
    // Without a mission the former place stays, both in the field and on the device.
    if (!mission) return;
    curMissionIndex = GetNowMissionIndex(*mission);
    LocalFileMgr::SetInt(kMissionIndexKey, curMissionIndex);
}

void BeachLandingUI::SetMapImage() {
    if (!mapList.HasIndex(curChapterIndex - 1)) return;
    for (const Weak<Image>& image : mapImage) {
        // The same picture goes to all the images that make up the background.
        if (image) image->SetSprite(mapList[curChapterIndex - 1]);
    }
}

void BeachLandingUI::ChangeBattleHard(BattleHard hard, bool isFirst) {
    // A click on the difficulty already chosen does nothing, but the call from Refresh passes the
    // current one on purpose and must go through.
    if (hard == curBattleHard && !isFirst) return;
    // Taken before the field is overwritten, since the red dot below needs to know whether the
    // difficulty really changed.
    const bool isSwitch = hard != curBattleHard;
    curBattleHard = hard;
    LocalFileMgr::SetInt(kBattleHardKey, static_cast<int>(hard));
    SetMissionDic(hard);
    // The new list has to be loaded by now. When the window opens, the restored mission stays
    // instead.
    if (!isFirst) OnChangeMission(GetHighestMission());
    RefreshAllSelectItemState();
    SetShown(dailyMissionLockObj, hard == BattleHard::H2 && !isPassFirstHardMission);
    SetShown(dailyMissionSelectObj, false);
    ChangeMapActive(hard);
    RefreshHardBtnState();
    // Comes after the markers are redrawn, because that can set curMission anew.
    SetLevelInfo(curMission, curChapterIndex);
    RestartAll();
    // The hard difficulty's dot goes once the player has switched to it, not when the window first opens.
    if (isSwitch && !isFirst && hard == BattleHard::H2 && LocalFileMgr::GetInt(kHardRedDotKey, 0) == 0) {
        LandQueries::SetFirstUnlockHardRedDot();
        RefreshHardModeRedDot();
    }
    // The warning plays when the player turns to hard, not when the window opens on it.
    const bool isWarning = hard == BattleHard::H2 && !isFirst;
    SetShown(hardChangeTweenObj, isWarning);
    if (isWarning) {
        Restart(changeHardAnimations);
        AudioController::Instance().PlayOneShot(AudioName::ui_beachland_bg_warning);
    }
}

void BeachLandingUI::ChangeMapActive(BattleHard hard) {
    const bool isNormal = hard == BattleHard::H1;
    for (const auto& map : {norlMapObj, norlMapObj2}) SetShown(map, isNormal);
    for (const auto& map : {hardMapObj, hardMapObj2, hardTweenObj}) SetShown(map, !isNormal);
}

void BeachLandingUI::RefreshHardBtnState() {
    norlBtn->GetWidget()->Get<Image>()->color = curBattleHard == BattleHard::H1 ? norlBtnSprite : unSelectSprite;
    hardBtn->GetWidget()->Get<Image>()->color = curBattleHard == BattleHard::H2 ? hardBtnSprite : unSelectSprite;
}

void BeachLandingUI::RestartAll() {
    Restart(curBattleHard == BattleHard::H1 ? norlAnimations : hardAnimations);
    AudioController::Instance().PlayOneShot(AudioName::ui_beachland_bg_switch);
}

void BeachLandingUI::ChangeChapter(int delta) {
    const int next = curChapterIndex + delta;
    if (next <= 0) return;
    // The limit is the number of maps, not the player's progress, so a chapter that is still
    // locked can be looked at. GetHighestMission then hides the panels.
    if (next > limitChapterIndex) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("Breakout05", kNodesPerDifficulty));
    SetShown(dailyMissionSelectObj, false);
    curChapterIndex = next;
    SetMapImage();
    LocalFileMgr::SetInt(kChapterIndexKey, next);
    // Visiting a chapter settles its own red dot; the line after it asks about the chapter that
    // follows.
    LandQueries::SetChapterRedDot(next);
    RefreshNewUnlockChapter(next + 1);
    RestartAll();
    SetChapterState();
    // The list must be filled before GetHighestMission reads it, and the mission chosen before the
    // markers are redrawn, because they mark the one at curMissionIndex.
    SetMissionDic(curBattleHard);
    OnChangeMission(GetHighestMission());
    RefreshAllSelectItemState();
    SetLevelInfo(curMission, next);
}

void BeachLandingUI::SetChapterState() {
    // At the first chapter the back button disappears, while at the last one the forward button
    // stays visible and is just disabled.
    SetShown(previousChapterBtn, curChapterIndex > 1);
    previousChapterBtn->SetInteractable(curChapterIndex > 1);
    nextChapterBtn->SetInteractable(curChapterIndex < limitChapterIndex);
}

// The markers

void BeachLandingUI::RefreshAllSelectItemState() {
    // Redraws the markers for the chapter and difficulty on show. The queue is emptied first, as
    // it may still hold markers from the map before. Markers beyond the end of the mission list
    // are switched off.
    itemQueue.Clear();
    SetShown(dailyTweenObj, false);
    const List<Ref<Mission>>& list = GetMissionList(curChapterIndex, curBattleHard);
    const BeachLandChapterInfo* chapter =
        beachLandChapterConfig && beachLandChapterConfig->Info.HasIndex(curChapterIndex - 1)
            ? &beachLandChapterConfig->Info[curChapterIndex - 1]
            : nullptr;
    // The markers get the opposite of the map's turn, so they stand upright on a turned map.
    const float mapTurn = scrollRect ? scrollRect->LocalEuler().z : 0;
    for (int at = 0; at < itemList.Count(); ++at) {
        const Ref<BreakOutSelectItem> item = itemList[at].Lock();
        if (!item) continue;
        item->entity->SetActive(list.HasIndex(at));
        if (!list.HasIndex(at)) continue;
        const Ref<Mission>& mission = list[at];
        // The map's entries are looked up by the mission's own index, while the markers are filled
        // by place in the list. A missing entry puts the marker at the origin.
        const int entry = mission->index - 1;
        const Vec2 position =
            chapter && chapter->missionInfo.HasIndex(entry) ? chapter->missionInfo[entry].position : Vec2(0);
        // The last marker has no successor, so its line runs from its position to itself and has
        // no length.
        const bool isLast = at == itemList.Count() - 1 || !list.HasIndex(at + 1);
        const Vec2 next = !isLast && chapter && chapter->missionInfo.HasIndex(entry + 1)
                              ? chapter->missionInfo[entry + 1].position
                              : position;
        item->RefreshItemState(mission, onClickSelectItem, position, -mapTurn);
        item->DrawLine(position, next);
        item->RewindTween();
        item->ItemResetShowTween();
        const bool isCurrent = GetNowMissionIndex(*mission) == curMissionIndex;
        if (isCurrent) {
            curSelectItem = item;
            OnChangeMission(mission);
        }
        // A locked mission isn't shown as selected even when it is the current one, nor is an
        // ordinary one while the daily challenge is chosen.
        item->OnSelectItem(isCurrent && mission->IsUnlocked() && !isNewDailyMission);
        // Lines are played for unlocked missions, so the path ends at the furthest one the player
        // can reach.
        if (mission->IsUnlocked()) itemQueue.Add(item);
    }
    // Two sequences run side by side from here: the lines, one after another from the queue, and
    // the markers, which appear at a fixed interval from the first on.
    PlayChapterItemLineTween();
    index = 0;
    PlaySelectItem();
}

void BeachLandingUI::PlayChapterItemLineTween() {
    if (itemQueue.IsEmpty()) return;
    const Ref<BreakOutSelectItem> item = itemQueue.TakeAt(0).Lock();
    // A marker that has gone is skipped by going on to the next, so one gap doesn't stop the
    // sequence.
    if (!item) return PlayChapterItemLineTween();
    item->PlayLineTween({this, [this] { PlayChapterItemLineTween(); }});
}

void BeachLandingUI::PlaySelectItem() {
    if (!itemList.HasIndex(index)) return;
    // A redraw can come while the former sequence still waits for its next marker. Stopping that
    // timer leaves one sequence, which counts from the index just reset.
    showTimer.Stop();
    if (const Ref<BreakOutSelectItem> item = itemList[index].Lock()) item->ItemShowTween();
    ++index;
    // The index has already moved on and so equals the place of the marker just shown: for mission
    // 3 the daily button appears with the third marker.
    if (index == curMissionIndex) SetShown(dailyTweenObj, true);
    showTimer = Delay::Seconds(showNextTime, {this, [this] {
                                                  if (index < itemList.Count()) PlaySelectItem();
                                              }});
}

void BeachLandingUI::OnItemShow() {
    // Replays the appearance of the markers from the first one, without redrawing them.
    index = 0;
    PlaySelectItem();
}

void BeachLandingUI::OnClickSelectItem(const Ref<BreakOutSelectItem>& item, const Ref<Mission>& mission) {
    // A click on the selected marker is ignored, except when the daily challenge is chosen: then
    // it leads back to the ordinary mission.
    if (item == curSelectItem.Lock() && !isNewDailyMission) return;
    if (isNewDailyMission) {
        isNewDailyMission = false;
        SetShown(dailyMissionSelectObj, false);
    }
    OnChangeMission(mission);
    // Replaces the place that OnChangeMission has just stored by the mission's own index; the next
    // opening folds it back to a place.
    LocalFileMgr::SetInt(kMissionIndexKey, curMission->index);
    // The former marker is switched off before the field is overwritten, since nothing else refers
    // to it afterwards.
    if (const Ref<BreakOutSelectItem> previous = curSelectItem.Lock(); previous && previous != item) {
        previous->OnSelectItem(false);
    }
    curSelectItem = item;
    SetLevelInfo(curMission, curChapterIndex);
    RefreshHardBtnState();
}

void BeachLandingUI::OnClickDailyMissionBtn() {
    const Ref<BreakOutSelectItem> selected = curSelectItem.Lock();
    if (!selected) return;
    const List<Ref<Mission>>& hard = GetMissionList(curChapterIndex, BattleHard::H2);
    // On normal the challenge is open at once. On hard it needs the first hard mission unlocked;
    // an empty list counts as locked.
    const bool isOpen =
        curBattleHard == BattleHard::H1 || (!hard.IsEmpty() && hard.First()->station != MissionStation::Locked);
    if (!isOpen) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("Chest24"));
    // The marker loses its highlight, but curSelectItem and curMission stay as they are: the
    // battle is still prepared from that mission, and a click on the same marker can bring it
    // back.
    selected->OnSelectItem(false);
    SetShown(dailyMissionSelectObj, true);
    isNewDailyMission = true;
    RefreshHardBtnState();
    SetLevelInfo(curMission, curChapterIndex);
}

// The chosen mission's panel

void BeachLandingUI::SetLevelInfo(const Ref<Mission>& mission, int landChapter) {
    // Fills the panel for the mission or, while isNewDailyMission is set, for the daily challenge.
    // The title, gold and area above the branch serve both. Without a mission the panel keeps its
    // former content.
    if (!mission) return;
    SetDownLoadObj(curChapterIndex);
    const bool isNormal = curBattleHard == BattleHard::H1;
    SetShown(dailyObj, isNewDailyMission);
    SetShown(dailyTitleObj, isNewDailyMission);
    SetShown(MissionTitleObj, !isNewDailyMission);
    SetShown(norBgObj, isNormal);
    SetShown(hardBgObj, !isNormal);
    startBtn->GetWidget()->Get<Image>()->SetSprite(mission->station == MissionStation::Locked ? graySp : yellowSp);
    // Place 3 reads "03.".
    const std::string number = Format("0{0}.", GetNowMissionIndex(*mission));
    missionTitleText->SetText(number);
    missionTitleText1->SetText(number);
    goldText->SetText(ToText(MissionGold()));
    areaText->SetText(Tr("cname115", landChapter));
    const Constant& row = constant();
    if (isNewDailyMission) {
        // The reward of the daily challenge comes from the constants, value3 on normal and value4
        // on hard, whereas an ordinary mission below brings its own number.
        cardText->SetText(isNormal ? row.value3 : row.value4);
        desText->SetText("");
        chapterText->SetText(Tr("Breakout04"));
        titleText->SetText(Tr("Breakout04"));
        rewardTipsText->SetText(Tr(isNormal ? "mp11" : "SpecialMode0063"));
        vigorText->SetText(Format("-{0}", AsInt(row.value2)));
        expText->SetText(Format("Exp:+{0}", mission->exp));
        RefreshModifierInfo();
        // Each difficulty has its own mark for a reward already taken, as read when the window was
        // opened.
        SetShown(cardGetEndObj, isNormal ? isPassEasyDailyMission : isPassHardDailyMission);
        return;
    }
    rewardTipsText->SetText(Tr("mp11"));
    chapterText->SetText(Tr("cname116", GetNowMissionIndex(*mission)));
    titleText->SetText(Tr("land_window_title"));
    // The level's texts are available once its package is on the device. Until then fixed texts
    // stand in, and OnDownLoadComplete calls this method again to replace them.
    if (const Ref<LevelInfo> level = GetLevelDataIfDownloaded(mission, landChapter)) {
        missionTitleText2->SetText(Tr(level->title));
        desText->SetText(Tr(level->description));
    } else {
        desText->SetText(Tr("mn1500101"));
        missionTitleText2->SetText(Tr("md1500101"));
    }
    vigorText->SetText(Format("-{0}", mission->energyCost));
    expText->SetText(Format("Exp:+{0}", mission->exp));
    cardText->SetText(ToText(mission->skillCardPacks));
    SetShown(cardGetEndObj, mission->IsComplete());
}

void BeachLandingUI::RefreshModifierInfo() { NewDailyMissionUI::ShowModifiers(buffIcons, infoTexts); }

// The day's rules may have been drawn again in their own window.
void BeachLandingUI::OnRefocus() {
    if (isNewDailyMission) RefreshModifierInfo();
}

// Starting

void BeachLandingUI::OnClickStartBtn() {
    if (!curMission) return;
    // A locked mission doesn't stop the daily challenge, which has had its own check when it was
    // chosen.
    if (!curMission->IsUnlocked() && !isNewDailyMission) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("Chest24"));
    // The battle needs the chapter's package, for the daily challenge too, so this is checked
    // before any energy is asked for.
    if (NeedDownloadByLandChapter(curChapterIndex)) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("download21"));
    if (Player::player->energyValue->energyValue >= LandChapters::EnergyCost(*curMission, isNewDailyMission))
        return StartBattle();
    // The energy window gets StartBattle as its retry, so the player needn't press start again.
    // The choice of mission stays in the fields in the meantime.
    UIController::Instance().PopupWin(EnergyUIArgs{.retry = {this, &BeachLandingUI::StartBattle}});
}

void BeachLandingUI::StartBattle() {
    // The local reference is captured by the closing callback below, so the battle gets this
    // mission even if the window's own field changes.
    Ref<Mission> mission = curMission;
    const bool isRewardTaken = curBattleHard == BattleHard::H1 ? isPassEasyDailyMission : isPassHardDailyMission;
    const LandChapters::Start start =
        LandChapters::PrepareLanding(mission, curBattleHard, isNewDailyMission, isRewardTaken, limitChapterIndex);
    // A missing mission is told to the player; other results that aren't Ready end the attempt
    // without a message from here.
    if (start == LandChapters::Start::NoMission) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("Chest24"));
    if (start != LandChapters::Start::Ready) return;
    UIController::commpont()->SetParentObjHide();
    BattleLink::RaiseCover();
    Menu::RechargeEagleIfBought();
    // The landing is entered when the window has finished closing, with the cover already raised,
    // so the change isn't seen.
    CloseSelf()->OnCompleteCallBack(Completion<>{this, [mission] { LandChapters::EnterLanding(mission); }});
}

void BeachLandingUI::OnClickMissionBtn() {
    Menu::RechargeEagleIfBought();
    UIController::Instance().OpenWin(WinName::LevelSelectUI, OpenFlag::CheckRepeat);
}

void BeachLandingUI::OnClickGiftPopBtn() { UIController::Instance().PopupWin(WinName::CardPackGiftPop); }

void BeachLandingUI::OnClickTalenButton() { UIController::Instance().OpenWin(WinName::TalentUI); }

// After a battle

void BeachLandingUI::PlayPassTween() {
    const List<Ref<Mission>>& list = GetMissionList(curChapterIndex, curBattleHard);
    // Nothing to unlock without a battle just won, or when the current place is already that of
    // the last marker. The mask is removed on this and the other early ways out, as it would
    // otherwise stay over the window.
    if (!LandMode::isPlayPassTween || curMissionIndex >= itemList.Count()) return SetShown(maskObj, false);
    // Cleared before anything plays, so the same win isn't animated twice.
    LandMode::isPlayPassTween = false;
    lastIndex = curMissionIndex;
    const Ref<Mission> next = GetNextUnlockedMission(list, curMissionIndex);
    if (!next) {
        RefreshAllSelectItemState();
        return SetShown(maskObj, false);
    }
    // This moves curMissionIndex to the unlocked mission, and the next line relies on that to find
    // its marker.
    OnChangeMission(next);
    const Ref<BreakOutSelectItem> item = itemList[curMissionIndex - 1].Lock();
    if (!item) return SetShown(maskObj, false);
    item->PlayUnlockTween();
    SetShown(maskObj, true);
    // The mask stays up until the unlock animation is over. Then the new marker is selected as if
    // clicked: curSelectItem still holds the former marker, so the click isn't ignored and that
    // one is switched off.
    unlockTimer = Delay::Seconds(kUnlockSeconds, {this, [this, item, next] {
                                                      SetShown(maskObj, false);
                                                      item->SetItemIcon();
                                                      OnClickSelectItem(item, next);
                                                      item->OnSelectItem(true);
                                                  }});
}

void BeachLandingUI::ShowCardFly() {
    cardFlyCountText->SetText(fmt::format("x{}", LocalFileMgr::GetInt(Menu::kShowCardCount)));
    // The cards' canvases are raised above the rest of the window for the flight and put back when
    // it ends.
    SetCardFlyCavnas(true);
    SetShown(cardTweenNeedHideObj, true);
    SetShown(cardTweenNeedShowObj1, false);
    SetShown(cardTweenNeedShowObj2, false);
    SetShown(cardFlyObj, true);
    AudioController::Instance().PlayOneShot(AudioName::ui_cardPackRewardPop);
}

void BeachLandingUI::SetCardFlyCavnas(bool isAbove) {
    for (const Weak<Canvas>& canvas : {cardFlyCanvas, cardFlyEffectCanvas}) {
        if (!canvas) continue;
        // Without its own sorting a canvas is drawn in its parent's order, so both values are set
        // together.
        canvas->overrideSorting = isAbove;
        canvas->sortingOrder = isAbove ? 1 : 0;
    }
}

void BeachLandingUI::OnClickPlayCardFlyTween() {
    // A second click during the flight would start a second timer, and the gift offer and unlock
    // would be run twice.
    if (isPlayingCardTween) return;
    // The count is cleared at the click rather than at the end, so cards already claimed aren't
    // shown again if the window closes during the flight.
    LocalFileMgr::SetInt(Menu::kShowCardCount, 0);
    AudioController::Instance().PlayOneShot(AudioName::ui_cardFly);
    isPlayingCardTween = true;
    SetShown(cardTweenNeedHideObj, false);
    SetShown(cardTweenNeedShowObj1, true);
    SetShown(cardTweenNeedShowObj2, true);
    // After 1.2 seconds the flight hands over to the same two steps that Refresh takes when there
    // are no cards.
    tweenTimer = Delay::Seconds(kCardFlightSeconds, {this, [this] {
                                                         isPlayingCardTween = false;
                                                         SetShown(cardFlyObj, false);
                                                         SetCardFlyCavnas(false);
                                                         OpenBirthPop();
                                                         PlayPassTween();
                                                     }});
}

void BeachLandingUI::OpenBirthPop() {
    const Ref<PurchaseItem> left = GiftOffer(kLeftGift);
    const Ref<PurchaseItem> right = GiftOffer(kRightGift);
    // The offer is withheld when both gifts are sold out. A gift missing from the store's list
    // doesn't count as sold out.
    if (left && right && left->SoldOut && right->SoldOut) return;
    // The offer follows a lost landing or a revival. Both marks are cleared once it has been
    // shown, so one battle brings it up once.
    if (!FailedSettlementUI::isBeachLandFali && !RebirthPop::isRevive) return;
    UIController::Instance().PopupWin(WinName::CardPackGiftPop);
    FailedSettlementUI::isBeachLandFali = false;
    RebirthPop::isRevive = false;
}

void BeachLandingUI::SetGiftPopBtnActive() {
    const PurchaseSystem& store = PurchaseSystem::Instance();
    // The button stays while at least one of the two gifts hasn't been bought.
    SetShown(giftPopObj, !(store.IsBuyIap(kLeftGift) && store.IsBuyIap(kRightGift)));
    RefreshSkillPanelRedDot();
}

// Red dots

void BeachLandingUI::RefreshSkillPanelRedDot() {
    const Ref<Mission> gate = Campaign().FindMission(kTalentGateMission);
    // The dot needs all of it: the stored mark for new packs, at least one pack in hand, and the
    // gate mission won.
    SetShown(skillRedDot, LocalFileMgr::GetInt(ConstKey::GetSkillCardPack) > 0 && SkillManager::skillCardPacks() >= 1 &&
                              gate && gate->IsComplete());
}

void BeachLandingUI::RefreshSkillObjActivate() { SetShown(skillObj, !PlayerTalent::IsLock()); }

void BeachLandingUI::RefreshHardModeRedDot() { SetShown(hardModeRedDotObj, LandQueries::IsFirstUnlockHardRedDot()); }

void BeachLandingUI::RefreshNewUnlockChapter(int landChapter) {
    // Needs both a dot not yet settled by a visit and a chapter that is open to be announced.
    SetShown(chapterNewUnlockRedDot, LandQueries::IsShowChapterRedDot(landChapter) && IsUnlockChapter(landChapter));
}

void BeachLandingUI::SetDailyItemPosition() {
    if (!beachLandChapterConfig || !beachLandChapterConfig->Info.HasIndex(curChapterIndex - 1)) {
        return GameDebug::LogError("The landing window has no map for land chapter {}", curChapterIndex);
    }
    const List<BeachLandChapterMissionInfo>& entries = beachLandChapterConfig->Info[curChapterIndex - 1].missionInfo;
    if (!entries.HasIndex(curMissionIndex - 1)) {
        return GameDebug::LogError("The landing map has no place for mission {}", curMissionIndex);
    }
    // The daily button sits at a place of its own beside the current mission, given by the map
    // entry. If the map or the entry is missing, the error is logged and the button stays where it
    // was.
    dailyItemRect->SetAnchoredPosition(entries[curMissionIndex - 1].dailyPosition);
}

void BeachLandingUI::MoveScrollTo(float x, bool tween) {
    const Ref<Widget> content = scroll->content.Lock();
    const float viewport = scroll->Viewport()->Width();
    // In a view 1000 wide over a map of 3000, a marker at 1200 scrolls to 1200 - 300 = 900. One at
    // 100 would give -200 and is held at 0, and one at 2900 is held at 2000, where the map ends. A
    // map narrower than the view stays at 0.
    posX = std::clamp(x - kScrollLead * viewport, 0.0f, std::max(content->Width() - viewport, 0.0f));
    // Moving the view right means moving the content left, hence the minus sign.
    content->SetAnchoredPosition({-posX, scrollRect->AnchoredPosition().y});
    if (tween)
        contentTween = content->TweenAnchoredPosition({-posX, scrollRect->AnchoredPosition().y}, kScrollSeconds)
                           .SetEase(Ease::OutQuad);
}

// The download panel

void BeachLandingUI::SetDownLoadObj(int landChapter) {
    // Asked anew at each fill of the panel, so the download panel follows the chapter on show.
    const bool isMissing = NeedDownloadByLandChapter(landChapter);
    SetShown(downloadObj, isMissing);
    if (isMissing) SetDownLoadBtnActive(landChapter);
}

void BeachLandingUI::SetDownLoadBtnActive(int landChapter) {
    const bool isUnderWay = LandChapters::IsDownloadUnderWay(landChapter);
    SetShown(downloadingObj, isUnderWay);
    SetShown(downloadBtnObj, !isUnderWay);
    // A download already running may have begun before this chapter was shown, so its numbers are
    // fetched at once instead of waiting for the next event.
    if (isUnderWay) {
        SetShown(downloadObj, true);
        InitDownloadingInfo();
    }
}

void BeachLandingUI::OnClickDownLoadBtn() {
    // One download at a time: a request during another is refused with a message.
    if (Queue::Instance().IsDownloading()) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("download21"));
    // The first land chapter's package counts itself as it starts; the others' are shown as they stand.
    if (curChapterIndex == 1) {
        LandChapters::StartDownload(curChapterIndex);
        InitDownloadingInfo();
    } else {
        InitDownloadingInfo();
        LandChapters::StartDownload(curChapterIndex);
    }
    // Called last, when the queue knows of the download, so that the button gives way to the
    // progress display.
    SetDownLoadBtnActive(curChapterIndex);
}

void BeachLandingUI::RefreshPackageCounts() {
    const Queue& queue = Queue::Instance();
    // The package under way is counted, not the ones finished: after one of three the two labels
    // read "(2" and "3)". An empty queue shows a total of 1 instead of 0.
    downLoadCompleteCount->SetText(Format("({0}", queue.CompletedPackageCount + 1));
    resourceCount->SetText(Format("{0})", queue.RequiredPackageCount == 0 ? 1 : queue.RequiredPackageCount));
}

void BeachLandingUI::ShowDownloadedBytes(int64_t done, int64_t total, float progress) {
    leftText->SetText(MegabytesText(done));
    rightText->SetText(MegabytesText(total));
    fillImage->SetFillAmount(progress);
}

void BeachLandingUI::InitDownloadingInfo() {
    const Queue& queue = Queue::Instance();
    RefreshPackageCounts();
    // Takes the queue's present figures, because the listener reports nothing until the next
    // progress.
    ShowDownloadedBytes(queue.CurrentDownloadedLength, queue.CurrentTotalLength, queue.CurrentProgress());
}

void BeachLandingUI::OnDownLoadComplete() {
    // The finished package may belong to another chapter than the one on show, so the panel is
    // hidden only if this chapter lacks nothing more.
    if (!NeedDownloadByLandChapter(curChapterIndex)) SetShown(downloadObj, false);
    SetLevelInfo(curMission, curChapterIndex);
}

}  // namespace game
