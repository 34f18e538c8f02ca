/*
 * Runs one cut-scene from Play to the destruction of its entity. Play announces the timeline and
 * starts its sound, Update polls the director until it has finished, Complete tells the listeners
 * and Stop destroys the entity. The menu stage is hidden on creation and shown again by whichever
 * of Stop, RestoreCamera or OnDisable comes first. The flags isDone, isStopped and isMuting keep
 * these overlapping ways out from repeating their effects.
 */
#include "game/level/scene/AnimatorObject.h"

#include "engine/render/Camera.h"
#include "game/battle/BattleScreens.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {
namespace {

/// The one timeline that silences the background while it plays.
constexpr std::string_view kMutingTimeline = "Timeline_Boss6";

// Matched against the whole animatorKey; a timeline that is not listed plays no sound from here.
// Play does not stop at the first match, so a name listed twice would play both sounds.
constexpr std::pair<std::string_view, AudioName> kCues[] = {
    {"JX_Enter_0000", AudioName::Teach_enter},
    {"teaching_000_Exit", AudioName::Teach_leave},
    {"BOSS_Enter", AudioName::BOSS_enter},
    {"BOSS_02_Enter", AudioName::BOSS2_enter},
    {"BOSS3_GC", AudioName::boss03_enter},
    {"BOSS_4", AudioName::boss04_enter},
    {"BOSS_execute_timeline", AudioName::BOSS_Execution},
    {"BOSS_guo_chang", AudioName::BOSS_pull},
    {"BOSS_02_Enter_3", AudioName::BOSS2_pull},
    {"BOSS_5_1", AudioName::chapter05_01},
    {"BOO5_CG_2", AudioName::chapter05_02},
    {"Timeline_Boss6", AudioName::Timeline_Boss6},
    {"Timeline_Boss7", AudioName::Timeline_Boss7},
    {"Satan_timeline", AudioName::Satan_timeline},
    {"BOSS_chujue_AXiLuo", AudioName::BOSS_chujue_AXiLuo},
    {"Timeline_AXLCJ_TaiDao", AudioName::Timeline_AXLCJ_TaiDao},
    {"Timeline_YBJJ7", AudioName::Timeline_YBJJ7},
    {"CC_DaiHao9_1", AudioName::codename9},
    {"TaiDao_CJ_BOSS8", AudioName::boss8kill},
    {"CJHR_8", AudioName::CJHR_8},
    {"TaiDao_CJ_BOSS9", AudioName::chujuehaidaotoutou},
    {"RCDH_9", AudioName::RCDH9},
    {"HYBZ_RCDH", AudioName::Boss9RCDH},
    {"HDTM_RC", AudioName::haidaotoutou},
    {"BOSS10_RCDH", AudioName::C10_BOSS_Enter},
    {"TaiDao_CJ_BOSS10", AudioName::BOSS_Execution},
    {"BOSS11_RCDH", AudioName::C11_BOSS_Enter},
    {"TaiDao_CJ_BOSS11", AudioName::BOSS_Execution},
    {"BOSS_rock_chuchang", AudioName::C12_BossEntrance},
    {"Timeline_Boss12_TaiDao", AudioName::C12_ExecuteBOSS},
    {"BOSS13_RC", AudioName::C13BOSSEntrance},
    {"TaiDao_CJ_BOSS13", AudioName::BOSS_Execution},
};

}  // namespace

REGISTER_CLASS(AnimatorObject);

void AnimatorObject::OnCreate() {
    BattleScreens().ShowMenuStage(false);
    timeline = entity->Get<TimelineDirector>();
    // A director that starts by itself is thus also watched by Update, though Play, with its event
    // and sound, has not run.
    isPlaying = timeline->playOnCreate;
}

void AnimatorObject::Play() {
    Events::Event_NodeAnimator.Dispatch(animatorKey);
    for (const auto& [key, cue] : kCues) {
        if (key == animatorKey) AudioController::Instance().PlayOneShot(cue);
    }
    if (animatorKey == kMutingTimeline) SetBackgroundMuted(true);
    timeline->Play();
    isPlaying = true;
}

void AnimatorObject::Pause() {
    // Keeps Update from taking a halted timeline for a finished one.
    isPuase = true;
    timeline->Pause();
}

void AnimatorObject::Resume() {
    isPuase = false;
    timeline->Resume();
}

void AnimatorObject::Jump(double time) {
    timeline->Stop();
    timeline->Seek(static_cast<float>(time));
    timeline->Play();
}

void AnimatorObject::Update() {
    // A timeline that was started, is not paused and no longer plays has reached its end.
    if (isDone || !isPlaying || isPuase || timeline->IsPlaying()) return;
    Complete();
    if (autoKill) Stop();
}

void AnimatorObject::JumpToEnd() {
    Complete();
    Stop();
}

void AnimatorObject::Complete() {
    // Without this flag a timeline with autoKill off would complete again in every frame.
    isDone = true;
    for (const Completion<>& callback : onComplete.Snapshot()) callback();
    SetBackgroundMuted(false);
}

void AnimatorObject::Stop() {
    if (isStopped) return;
    // Also sets isStopped, which turns a second Stop into nothing.
    RestoreCamera();
    SetBackgroundMuted(false);
    Events::Event_NodeAnimatorFinish.Dispatch(animatorKey);
    entity->Destroy();
}

void AnimatorObject::RestoreCamera() {
    // From here on Stop returns at once, so destroying the entity is up to the caller.
    isStopped = true;
    BattleScreens().ShowMenuStage(true);
}

void AnimatorObject::OnDisable() {
    // Covers an entity that is disabled or removed without Stop, so the menu stage does not stay
    // hidden.
    if (!isStopped) BattleScreens().ShowMenuStage(true);
}

void AnimatorObject::OnDestroy() {
    onComplete.Clear();
    onQTEComplete.Clear();
    SetBackgroundMuted(false);
}

void AnimatorObject::SetBackgroundMuted(bool muted) {
    // Dispatches only on a change. Complete, Stop and OnDestroy all pass false, yet a muting
    // timeline sends a single unmute and the others send none.
    if (std::exchange(isMuting, muted) != muted) Events::Event_BGMuteAudio.Dispatch(muted);
}

}  // namespace game
