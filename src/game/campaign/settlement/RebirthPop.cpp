/*
 * Offers the fallen player a revive and reports the outcome to whoever opened the window. Refresh
 * stores the arguments and starts two real-time timers, one for the countdown and one for the skip
 * button. Paying diamonds and watching an ad both lead to PlayReBirthPop, which stops the
 * countdown and plays a cut-scene that ends in OnRevived. Refusing, running out of time and
 * reviving set their flags first and then call CloseSelf, because OnCloseStart copies isRevive and
 * isCloseDieTimeLine into the shared RebirthResult.
 */
#include "game/campaign/settlement/RebirthPop.h"

#include "engine/ui/Label.h"
#include "game/ai/zombies/PlayerRebirthTlController.h"
#include "game/ai/zombies/Zombies.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/player/PlayerRoleFunc.h"
#include "game/resources/ResMgr.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"

namespace game {
namespace {

REGISTER_CLASS(RebirthPop);

// These two stand in when the table has no revive row, so the offer still has a price and a time
// limit.
constexpr int kCostWithoutRow = 3;
constexpr int kSecondsWithoutRow = 10;
/// The skip control shows this long after the offer, so that a tap meant for the battle does not decline it.
constexpr float kSkipDelay = 1;
constexpr float kTickPunch = 1.25f;
constexpr float kTickSeconds = 0.25f;

Ref<Constant> Row() { return Constant::Of(ConstantGroup::Revive); }

}  // namespace

void RebirthPop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(closeBtn, rebirthBtn, adbtn, skipBtn, popObj, timeLineRoot, remainText, remainCountText, diamondCountText);
    OPTIONAL_FIELDS(cancelBtn, skipBtnTween);
}

int RebirthPop::costCount() {
    const Ref<Constant> row = Row();
    return row ? Util::ToInt(row->value3) : kCostWithoutRow;
}

int RebirthPop::time() {
    const Ref<Constant> row = Row();
    return row ? Util::ToInt(row->value4) : kSecondsWithoutRow;
}

std::string RebirthPop::rebirthTimeName() const {
    const Ref<Constant> row = Row();
    // An empty name means no cut-scene, and PlayReBirthPop then grants the revive directly.
    if (!row) return "";
    return isMeleeAttacker ? row->value7 : row->value8;
}

std::string RebirthPop::dieTimeLineName() {
    const Ref<Constant> row = Row();
    return row ? row->value5 : "TL_fanshenxiashui";
}

Ref<RebirthPop> RebirthPop::Open() {
    const Ref<UIModel> model = UIController::Instance().Get(WinName::RebirthPop);
    // Null unless the window is visible, so callers must test the result.
    return model && model->isVisiable() ? model->GetEntityBase<RebirthPop>() : nullptr;
}

void RebirthPop::OnChildStart() {
    UIViewBase::OnChildStart();
    rebirthBtn->AddListener({this, &RebirthPop::OnClickRebirthBtn});
    closeBtn->AddListener({this, &RebirthPop::OnClickCancelBtn});
    skipBtn->AddListener({this, &RebirthPop::OnClickCancelBtn});
    adbtn->AddListener({this, &RebirthPop::OnClickAdBtn});
}

void RebirthPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    AudioController::Instance().PlayOneShot(AudioName::ui_popup_rebirth);
    // The cache holds weak references; entries whose scene has since been destroyed are dropped
    // here.
    timeLines.RemoveIf([](const Weak<AnimatorObject>& cached) { return !cached; });

    // Arguments are read by position, and those left out fall back to null, false or 0. Their
    // order is part of the contract with the opener.
    rebirthResult = args.Count() > 0 ? args[0].As<Ref<RebirthResult>>() : nullptr;
    isMeleeAttacker = args.Count() > 1 && args[1].As<bool>();
    reviveCount = args.Count() > 2 ? args[2].As<int>() : 0;
    root = args.Count() > 3 ? args[3].As<Ref<Entity>>() : nullptr;
    monsterObj = args.Count() > 4 ? args[4].As<Ref<AIBase>>() : nullptr;

    popObj->SetActive(false);
    // An earlier revive left the popup switched off, and ResumeCountdown needs it active.
    popObj->SetActive(true);
    SetRemainTime();
    remainCountText->SetText(Tr("SpecialMode0006", reviveCount));
    diamondCountText->SetText(std::to_string(costCount()));
    // The flags may still hold the answer to an earlier offer.
    if (rebirthResult) rebirthResult->isClick = rebirthResult->isClose = false;
    isRevive = isCloseDieTimeLine = false;

    skipBtn->entity->SetActive(false);
    // A timer left from an earlier opening would show the skip button too soon.
    if (skipShowTimer) skipShowTimer->Dispose();
    skipShowTimer = New<Timer>(kSkipDelay);
    skipShowTimer->SetUpdate(false);
    // Real time keeps the delay running while the game's own time is slowed or stopped.
    skipShowTimer->SetRealtime(true);
    skipShowTimer->OnComplete += {this, [this] { skipBtn->entity->SetActive(true); }};
    skipShowTimer->Start();
}

// The countdown

void RebirthPop::SetRemainTime() {
    // Two live countdowns would both end in OnRemainTimeOut, so the old one goes first.
    if (remainTimer) remainTimer->Dispose();
    remainTimer = New<Timer>(static_cast<float>(time()));
    remainTimer->SetUpdate(false);
    remainTimer->SetRealtime(true);
    remainTimer->OnUpdate += {this, &RebirthPop::SetRemainTimeText};
    remainTimer->OnComplete += {this, &RebirthPop::OnRemainTimeOut};
    remainTimer->Start();
    // Writes the starting number now, without waiting for the timer's first update.
    SetRemainTimeText();
}

void RebirthPop::SetRemainTimeText() {
    if (!remainTimer) return;
    // Cuts to whole seconds, so 9.4 left reads "9s". The lower bound keeps a late update from
    // showing a negative number.
    const int seconds = static_cast<int>(Max(remainTimer->RemainTime(), 0));
    // Updates come many times a second; the sound, the punch and the new text belong to a change
    // of the whole number.
    if (seconds == lastSeconds) return;
    AudioController::Instance().PlayOneShot(AudioName::ui_countdown);
    lastSeconds = seconds;
    // A shrink still running would go on writing the scale beside the new one.
    tween.Kill();
    remainText->entity->SetLocalScale(Vec3(kTickPunch));
    tween = remainText->entity->TweenScale(1, kTickSeconds).SetUnscaled();
    remainText->SetText(Format("{0}s", seconds));
}

void RebirthPop::ResumeCountdown() {
    // Resumes only a countdown that is paused while the offer is still up. Once a revive has
    // begun, the timer is gone and the popup is off.
    if (remainTimer && !remainTimer->IsActive() && popObj->IsActive()) remainTimer->Resume();
}

void RebirthPop::OnRemainTimeOut() {
    isRevive = false;
    CloseSelf();
}

// The answers

void RebirthPop::OnClickRebirthBtn() {
    {
        // The diamonds go, and the revive is granted, as one event.
        const DataMgr::SaveScope revive;
        // On false the countdown is paused, and ResumeCountdown, passed along here, is what sets
        // it going again.
        if (!Player::player->diamond->Spend(costCount(), {this, &RebirthPop::ResumeCountdown})) {
            if (remainTimer) remainTimer->Pause();
            return;
        }
    }
    // The save scope has ended by now, so the cut-scene starts outside it.
    PlayReBirthPop();
}

void RebirthPop::OnClickAdBtn() {
    // Otherwise the countdown could run out during the ad and close the offer.
    if (remainTimer) remainTimer->Pause();
    UIAdsController& ads = UIAdsController::Instance();
    if (!ads.CanPlay(RewardAdsType::AdRebirth)) return BlackFlyTipSpawner::SpawnBlackTip(Vec3(0), Tr("New003"));
    ads.ShowAds(RewardAdsType::AdRebirth, "resurrection", {this, &RebirthPop::PlayReBirthPop},
                {this, &RebirthPop::OnPlayAdFail});
}

void RebirthPop::OnClickCancelBtn() {
    // With both flags false the result reports a refusal.
    isRevive = isCloseDieTimeLine = false;
    CloseSelf();
}

void RebirthPop::PlayReBirthPop() {
    timeLineRoot->SetActive(true);
    // The revive has been earned by now. A countdown left running would reach OnRemainTimeOut and
    // close the window with isRevive false.
    if (remainTimer) std::exchange(remainTimer, nullptr)->Dispose();
    popObj->SetActive(false);
    // The answer is reported as the cut-scene starts; isFinish follows in OnCloseStart.
    if (rebirthResult) rebirthResult->isClick = rebirthResult->isClose = true;
    OnLoadedPlayTimeLine(rebirthTimeName(), {this, &RebirthPop::OnRevived});
    // Without its cut-scene the revive that was paid for is granted at once.
    if (!timeLine) return OnRevived();
    // The skip button belongs to the shared UI root, which may not exist, so the scene has to work
    // without it.
    if (const Ref<UICommpont> root = UICommpont::Instance()) root->ShowTimeLineBtn({this, &RebirthPop::SkipTimeLine});
}

void RebirthPop::OnRevived() {
    // Both flags must be set before CloseSelf, since OnCloseStart passes them on.
    isRevive = isCloseDieTimeLine = true;
    CloseSelf();
}

void RebirthPop::SkipTimeLine() {
    if (timeLine) timeLine->JumpToEnd();
    // Also done when the scene completes; here it removes the button as soon as it is pressed.
    if (const Ref<UICommpont> root = UICommpont::Instance()) root->ResetTimeLineBtn();
}

// Looks for a scene already made under this name, and otherwise loads and places one under `root`.
// If neither works, timeLine stays null, which the caller reads as "no cut-scene".
void RebirthPop::OnLoadedPlayTimeLine(const std::string& assetName, const Completion<>& callBack) {
    timeLine = nullptr;
    for (const Weak<AnimatorObject>& cached : timeLines) {
        if (cached && cached->animatorKey == assetName) timeLine = cached;
    }
    if (!timeLine && !assetName.empty()) {
        // Needs both the prefab and a living root. With one of them missing, nothing is made.
        if (const Ref<AnimatorObject> prefab = ResMgr::Instance().LoadTimeLine(assetName); prefab && root) {
            const Ref<AnimatorObject> made = Instantiate(prefab, root.Lock());
            made->entity->SetLocalPosition(Vec3(0));
            timeLines.Add(made);
            timeLine = made;
        }
    }
    const Ref<AnimatorObject> scene = timeLine.Lock();
    if (!scene) return;
    // Dressing is optional: a scene without this controller plays as it is.
    if (const auto dresser = scene->entity->Get<PlayerRebirthTlController>()) dresser->Init(monsterObj.Lock());
    // The key is what the search above compares, so a new scene has to carry it to be found next
    // time.
    scene->animatorKey = assetName;
    // The scene is kept in timeLines for another revive, so it has to outlive its own end.
    scene->autoKill = false;
    // Lets the scene play while game time stands still.
    scene->timeline->unscaledTime = true;
    scene->entity->SetLocalRotation(Quat());
    scene->isDone = false;
    // The lambda holds its own copy of callBack, because the reference passed in does not last
    // until the scene ends.
    scene->SetOnComplete({this, [callBack] {
                              callBack();
                              if (const Ref<UICommpont> root = UICommpont::Instance()) root->ResetTimeLineBtn();
                          }});
    // A reused scene still stands at its end, so it is rewound before it becomes visible.
    scene->Jump(0);
    scene->entity->SetActive(true);
    scene->Play();
}

void RebirthPop::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Hidden rather than destroyed, so the cache can use it again.
    if (timeLine) timeLine->entity->SetActive(false);
    // Stops the countdown, so it cannot call CloseSelf on a window that is already closing.
    if (remainTimer) std::exchange(remainTimer, nullptr)->Dispose();
    const Ref<UIModel> hud = UIController::Instance().Get(WinName::HudUI);
    // The HUD's view is switched on again only after a revive, and only if its window counts as
    // visible.
    if (isRevive && hud && hud->isVisiable()) SetHudUIShowOrHide(true);
    if (rebirthResult) {
        // isFinish tells the opener that the offer is over; the two lines below say how it ended.
        rebirthResult->isFinish = rebirthResult->isClick = true;
        rebirthResult->isRevive = isRevive;
        rebirthResult->isClose = isCloseDieTimeLine;
    }
    timeLineRoot->SetActive(false);
    // Closing within the first second would otherwise leave a timer that still turns the skip
    // button on.
    if (skipShowTimer) std::exchange(skipShowTimer, nullptr)->Dispose();
}

void RebirthPop::RestBoolenValue() { isRevive = isCloseDieTimeLine = false; }

void RebirthPop::SetHudUIShowOrHide(bool isShow) {
    const Ref<UIModel> hud = UIController::Instance().Get(WinName::HudUI);
    // Switches the view's entity, not the window's open state, and does nothing if the HUD or its
    // view does not exist.
    if (const Ref<UIViewBase> view = hud ? hud->viewBase() : nullptr) view->entity->SetActive(isShow);
}

}  // namespace game
