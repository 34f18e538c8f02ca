/*
 * Answers the signals of a quick-time timeline by steering the AnimatorObject that plays it. That
 * player's actionRight, actionWrong and completed flags are the state shared by the question, the
 * answer and the outcome. WaitReactionTime clears actionRight and slows or freezes the world under
 * kTimeOrder; OnActionRight, OnActionWrong or the TimeOver timer gives the speed back. Later
 * signals jump, hold or end the timeline, and the outcome goes out through onQTEComplete or the
 * global events.
 */
#include "game/level/qte/QTE.h"

#include "engine/io/Preferences.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/CampaignScreens.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/level/Stage.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/talents/PlayerTalent.h"
#include "game/skills/talents/TalentSkillBase.h"

namespace game {

namespace {

// The count is stored on the device under this key, so another key would start the hints afresh.
constexpr char kTutorialKey[] = "QTETutorial";
constexpr int kTutorialPasses = 2;

}  // namespace

REGISTER_CLASS(OpenQTEUI);
REGISTER_CLASS(QTECtrl);
REGISTER_CLASS(QTEAudioPlay);
REGISTER_CLASS(QTETransform);
REGISTER_CLASS(QTERecycle);

// With a count of 1 the hints still show; the next counted right answer makes it 2 and ends them.
bool QTETutorial::IsOn() { return Preferences::GetInt(kTutorialKey) < kTutorialPasses; }

void QTETutorial::AddTime() { Preferences::SetInt(kTutorialKey, Preferences::GetInt(kTutorialKey) + 1); }

// The components of a quick-time timeline find the player of the timeline they sit in, unless content names one.

void OpenQTEUI::OnCreate() {
    if (!playable) playable = entity->GetInParents<AnimatorObject>();
}

void OpenQTEUI::ShowQTEUI() {
    // The question is copied at this moment, so a ChangeInputDir signal has to come earlier to
    // reach the window.
    qteInfo = New<QTEInfo>(static_cast<const QTEQuestion&>(*this));
    CampaignScreens().ShowQTE(qteInfo);
}

void OpenQTEUI::CloseQTEUI() { CampaignScreens().CloseQTE(); }

void OpenQTEUI::JumpQTE() {
    const Ref<AnimatorObject> player = playable.Lock();
    if (!player) return;
    if (!player->actionRight) {
        player->Jump(failFrame);
    } else if (succeedJump != -1) {
        // At -1 the timeline just runs on from where it is.
        player->Jump(succeedJump);
    }
}

void QTECtrl::OnCreate() {
    if (!playable) playable = entity->GetInParents<AnimatorObject>();
}

/// A timeline destroyed at its question leaves the world at its own speed.
void QTECtrl::OnDestroy() {
    // Ends the pending TimeOver together with the component it would call.
    disposable.Stop();
    const Ref<AnimatorObject> player = playable.Lock();
    if (player && !player->completed && !player->actionRight && !player->actionWrong) Stage::RestoreTime(kTimeOrder);
}

void QTECtrl::PauseTimeline() {
    if (const Ref<AnimatorObject> player = playable.Lock()) player->Pause();
}

void QTECtrl::PauseWaitReactionTime() {
    const Ref<AnimatorObject> player = playable.Lock();
    // A right swipe given before this signal lets the timeline run on without a halt.
    if (player && !player->actionRight) player->Pause();
}

float QTECtrl::ReactionSeconds() {
    float seconds = WeaponSystem::Instance().GetKnifeTime();
    if (Player::player && Player::player->talent) {
        const auto talent = Player::player->talent->GetEntityBase<Skill::ValduMaster>(TalentName::ValduMaster);
        if (talent) seconds += talent->addTimer;
    }
    return seconds;
}

void QTECtrl::WaitReactionTime() {
    const Ref<AnimatorObject> player = playable.Lock();
    if (!player) return;
    player->actionRight = false;
    if (QTETutorial::IsOn()) {
        // No timer is started here, so the question waits until it is answered.
        Stage::SlowTime(0, kTimeOrder);
        return;
    }
    const float seconds = ReactionSeconds();
    // A reaction of 0.5 seconds gives a speed of 0.01 / 0.5 = 0.02, so the world moves on by about
    // 0.01 seconds whatever the length. Zero seconds freezes it instead of dividing by zero.
    Stage::SlowTime(seconds > 0 ? kSlowMotion / seconds : 0, kTimeOrder);
    // A timer left from an earlier question would cut this one short.
    disposable.Stop();
    // Counted in real seconds, since at a speed of 0.02 half a second of world time would take 25.
    disposable = Delay::RealSeconds(seconds, {this, &QTECtrl::TimeOver});
}

void QTECtrl::TimeOver() {
    const Ref<AnimatorObject> player = playable.Lock();
    // The timer is not stopped by an answer, so it may fire after one; the flags then make it do
    // nothing.
    if (!player || player->completed || player->actionRight || player->actionWrong) return;
    Stage::RestoreTime(kTimeOrder);
    CampaignScreens().TimeOutQTE();
}

// The player's flags are not touched here, though TimeOver, JumpQTE and OnDestroy decide by them.
void QTECtrl::OnActionRight() {
    if (QTETutorial::IsOn() && !ignoreTeachingTime) QTETutorial::AddTime();
    Stage::RestoreTime(kTimeOrder);
}

void QTECtrl::OnActionWrong() { Stage::RestoreTime(kTimeOrder); }

void QTECtrl::Report(bool success) {
    const Ref<AnimatorObject> player = playable.Lock();
    if (!player) return;
    // Goes over a snapshot, so a callback may change the list while it runs.
    for (const Completion<bool>& callback : player->onQTEComplete.Snapshot()) callback(success);
}

void QTECtrl::QTESucceed() {
    // Set before the report, so the callbacks already find the event completed.
    if (const Ref<AnimatorObject> player = playable.Lock()) player->completed = true;
    Report(true);
}

// Holds the timeline before the callbacks hear of the failure, and unlike QTESucceed leaves
// `completed` as it was.
void QTECtrl::QTEFail() {
    PauseTimeline();
    Report(false);
}

void QTECtrl::OpenSucceedUI() {
    const Ref<AnimatorObject> player = playable.Lock();
    if (!player) return;
    player->completed = true;
    Events::QTESucceed.Dispatch();
    // The pause keeps AnimatorObject::Update from completing the timeline behind the result.
    player->Pause();
}

void QTECtrl::OpenFailUI() {
    const Ref<AnimatorObject> player = playable.Lock();
    if (!player) return;
    player->completed = true;
    Events::QTEFail.Dispatch();
    player->Pause();
}

void QTECtrl::StopTimeline() {
    if (const Ref<AnimatorObject> player = playable.Lock()) player->Stop();
}

void QTECtrl::JumpToEnd() {
    if (const Ref<AnimatorObject> player = playable.Lock()) player->JumpToEnd();
}

// Skips both onComplete and Event_NodeAnimatorFinish; StopTimeline sends the event alone, and
// JumpToEnd gives both.
void QTECtrl::Destroy() {
    if (const Ref<AnimatorObject> player = playable.Lock()) player->entity->Destroy();
}

namespace {

// clang-format off
#define QTE_CUES(CUE) \
    CUE(rccj1, rccj1) \
    CUE(rccj1def, rccj1def) \
    CUE(rccj1succ, rccj1succ) \
    CUE(rccj2, rccj2) \
    CUE(rccj2succ, rccj2succ) \
    CUE(rccj2def, rccj2def) \
    CUE(rccj3, rccj3) \
    CUE(rccj3succ, rccj3succ) \
    CUE(rccj3def, rccj3def) \
    CUE(rccj4, rccj4) \
    CUE(rccj4succ, rccj4succ) \
    CUE(rccj4def, rccj4def) \
    CUE(bosss8ruchang1, bosss8ruchang1) \
    CUE(bosss8ruchang2, bosss8ruchang2) \
    CUE(bosss8ruchang3, bosss8ruchang3) \
    CUE(bosss8ruchang4, bosss8ruchang4) \
    CUE(bosss8ruchang5, bosss8ruchang5) \
    CUE(zhishengjiQTEEnter, zhisheng1) \
    CUE(zhishengjiQTESuc, zhishengjisuc) \
    CUE(zhishengjiQTEfail, zhishengjifail) \
    CUE(Boss9QTEEnter, BOSS9QTE) \
    CUE(Boss9QTESuc, BOSS9QTESuc) \
    CUE(Boss9QTEfail, BOSS9QTEFail) \
    CUE(ArrowQTE01, ArrowQTE01) \
    CUE(ArrowQTE02, ArrowQTE02) \
    CUE(ArrowQTE2_01, ArrowQTE2_01) \
    CUE(ArrowQTE2_02, ArrowQTE2_02) \
    CUE(ArrowQTE2_03, ArrowQTE2_03) \
    CUE(C12_AfterQTE, C12_AfterQTE) \
    CUE(C12_BeforeQTE, C12_BeforeQTE) \
    CUE(C12_GetOff, C12_GetOff) \
    CUE(C12_IntoCar, C12_IntoCar) \
    CUE(C12_QTEFail, C12_QTEFail)
// clang-format on

/// One method per cue, since a signal names a method.
struct Cues {
// QTE_CUES is expanded here and again in DescribeMethods, so a new cue needs one entry in the
// list. The signal and the sound may differ: zhishengjiQTEEnter plays AudioName::zhisheng1.
#define DEFINE_CUE(signal, sound) \
    void signal() { Stage::PlaySound(AudioName::sound); }
    QTE_CUES(DEFINE_CUE)
#undef DEFINE_CUE
};

}  // namespace

void QTEAudioPlay::DescribeMethods(Methods& methods) {
    // Static because its address is handed to `methods` and has to outlive this call.
    static Cues cues;
#define ADD_CUE(signal, sound) methods.Add(#signal, &cues, &Cues::signal);
    QTE_CUES(ADD_CUE)
#undef ADD_CUE
}

void QTERecycle::Start() { Battlefield::AddDropProp(entity); }

}  // namespace game
