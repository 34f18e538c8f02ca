/*
 * Plays an actor's clips by dotted state name, on its animator and on a second body animator if
 * there is one. A request builds the full name and goes to `Show`, which records the name and gait
 * and starts the state, then to `Announce`, which raises the begin event and schedules the
 * completion event. A flinch stores the clip that it interrupts, so that `ExitHurt` can restart
 * it. The last speed is kept apart from the animator's, so that a pause can be undone.
 */
#include "game/ai/actor/control/AnimController.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AnimatorControllerMgr.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/HurtClips.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/Mission.h"

namespace game {
namespace {

const std::string kBaseLayer = "Base";
constexpr int kLastBuiltInChapter = 6;

Ref<AnimatorController> ControllerFor(AITransformType body) {
    const auto name = ParseEnum<AnimatorControllerName>(Format("AC_{0}", body));
    const Ref<Mission> mission = Battlefield::CurrentMission();
    AnimatorControllerMgr& controllers = AnimatorControllerMgr::Instance();
    // Chapter 7 is the first to use `GetABAC`; chapter 6, or no mission at all, uses `GetAC`.
    const bool isLateChapter = mission && mission->chapter->index > kLastBuiltInChapter;
    return isLateChapter ? controllers.GetABAC(name) : controllers.GetAC(name);
}

// "Base.Hit.Default" gives "Default". Without a dot, `rfind` returns `npos`, which wraps to 0 when
// 1 is added, so the whole name comes back.
std::string_view ClipOf(std::string_view fullName) { return fullName.substr(fullName.rfind('.') + 1); }

/// Vehicles ("Car") and dogs ("Gou") move at the walking pace.
AnimController::Gait GaitOf(std::string_view fullName) {
    // The order decides for names that match twice: "Base.Move.CarRun" counts as running, because
    // the vehicle test comes last.
    if (Contains(fullName, "Walk") || Contains(fullName, "walk")) return AnimController::Gait::Walks;
    if (Contains(fullName, "Run") || Contains(fullName, "run")) return AnimController::Gait::Runs;
    if (Contains(fullName, "Car") || Contains(fullName, "Gou")) return AnimController::Gait::Walks;
    return AnimController::Gait::Stands;
}

}  // namespace

AnimController::AnimController(const Ref<AIBase>& owner) : _owner(owner) {}

void AnimController::Construct() {
    const Ref<AITransform> view = _owner->aiView;
    animator = view->entity->GetInChildren<Animator>();
    if (!animator) return;
    if (!animator->Controller()) animator->SetController(ControllerFor(view->AiTransformType));
    animator->unscaledTime = false;

    if (view->BodyPoint) _bodyAnimator = view->BodyPoint->GetInChildren<Animator>();
    // Both animators share one controller, so that a full state name means the same on each.
    if (_bodyAnimator) _bodyAnimator->SetController(animator->Controller());
    PlayAnim(AIAnimType::Idle, _owner->AiInfo->idleAnim.Anim(), true, 0);
}

float AnimController::PlayAnim(Name animName, bool replace, float blendTime) {
    if (!animator) return 0;
    if (animName != IsPlayingAnimFullName) {
        Show(animName, blendTime);
    } else if (replace) {
        Show(animName, std::nullopt);
    }
    // A clip that was left running is announced again too: the begin event is raised, and a
    // further completion is scheduled one whole clip length from now.
    return Announce(animName);
}

float AnimController::PlayAnim(AIAnimType animType, Name whichOne, bool replace, float blendTime) {
    return PlayAnim(kBaseLayer, animType, whichOne, replace, blendTime);
}

float AnimController::PlayAnim(Name layer, AIAnimType animType, Name whichOne, bool replace, float blendTime) {
    // This also ends a pause, since it writes both the animator's speed and the one that `Resume`
    // would restore.
    SetSpeedScale(1);
    return PlayAnim(GetAnimName({layer, ToString(animType), whichOne}), replace, blendTime);
}

float AnimController::PlayIn(Name group, Name clip, bool replace, float blendTime) {
    return PlayAnim(GetAnimName({kBaseLayer, group, clip}), replace, blendTime);
}

float AnimController::ReplacePlayAnim(Name animName) {
    constexpr float kRevivalBossBlend = 0.25f;
    if (!animator) return 0;
    // This one clip blends in and is not restarted while it already plays; other clips cut to
    // their start even then.
    if (ClipOf(animName) != "BossRevival_hurt1") {
        Show(animName, std::nullopt);
    } else if (animName != IsPlayingAnimFullName) {
        Show(animName, kRevivalBossBlend);
    }
    return Announce(animName);
}

float AnimController::ReplacePlayAnim(AIAnimType animType, Name whichOne) {
    SetSpeedScale(1);
    return ReplacePlayAnim(GetAnimName({kBaseLayer, ToString(animType), whichOne}));
}

float AnimController::PlayAnimPVP(Name animName) {
    if (!animator) return 0;
    animator->Play(animName, 0, 0);
    return GetLengthByName(GetAnimName({kBaseLayer, animName}));
}

void AnimController::Show(Name fullName, std::optional<float> blendTime) {
    const bool wasPlaying = !IsPlayingAnimFullName.empty();
    const Gait wasGait = playingGait;
    IsPlayingAnimFullName = fullName;
    playingGait = GaitOf(fullName);
    // The pace follows the gait, and whether anything plays.
    if (playingGait != wasGait || IsPlayingAnimFullName.empty() == wasPlaying) {
        if (const Ref<AIBase> owner = _owner.Lock()) owner->WakeView();
    }
    for (const Weak<Animator>& each : {animator, _bodyAnimator}) {
        // An animator without the state is skipped, but the name stays recorded, so
        // `IsPlayingAnimFullName` is the clip last asked for rather than proof that it shows.
        if (!each || !each->HasState(fullName)) continue;
        blendTime ? each->CrossFade(fullName, *blendTime) : each->Play(fullName, 0, 0);
    }
}

// Takes a copy, because a handler of `OnAnimBegin` could start another clip and so change the
// string that the caller passed.
float AnimController::Announce(std::string fullName) {
    if (const Ref<Animator> back = _owner->aiView ? _owner->aiView->backAnimator.Lock() : nullptr) {
        if (!back->Controller()) back->SetController(animator->Controller());
        back->Play(IsPlayingAnimFullName);
    }
    OnAnimBegin(fullName);
    const float length = GetLengthByName(fullName);
    // A clip of unknown length has length 0 and still gets its completion event, after a delay of
    // 0.
    Delay::Seconds(length, {this, [this, fullName] { OnAnimComplete(fullName); }});
    return length;
}

float AnimController::OnIdle(Name clip, bool replace, float blendTime) {
    _owner->ChangeStation(AIState::Idle);
    return PlayIn("Idle", clip, replace, blendTime);
}

float AnimController::OnMove(Name clip, float moveSpeed, bool replace, float blendTime) {
    _owner->AiCtrl->MoveCtrl->SetSpeed(moveSpeed);
    return PlayIn("Move", clip, replace, blendTime);
}

float AnimController::OnHit(Name clip) {
    _owner->state = AIState::Hurt;
    return PlayIn("Hit", clip);
}

float AnimController::OnHurt(HitMaterial hitMaterial) {
    if (_owner->isDead) return 0;
    // A hit during a flinch must not overwrite the stored clip. After a walk and two hits in a
    // row, `ExitHurt` still returns to the walk.
    if (!IsPlayingAnimFullName.empty() && !IsHurtAnim(IsPlayingAnimFullName)) animBeforeHurt = IsPlayingAnimFullName;
    const std::string usual = GetAnimNameByHitObject(hitMaterial);
    return ReplacePlayAnim(AIAnimType::Hit, SpecialHurtClip(*_owner->AiInfo, hitMaterial).value_or(usual));
}

// The first answer wins: the actor's own clip, then the usual one for its record, then the human
// one. An actor on the `Model_Fly` tree takes the arm clip wherever it was hit.
std::string AnimController::GetAnimNameByHitObject(HitMaterial hitMaterial) const {
    if (const auto own = _owner->GetHurtAnim(hitMaterial)) return *own;
    if (const auto usual = UsualHurtClip(*_owner->AiInfo, hitMaterial)) return *usual;
    const bool isFlying = _owner->AiCtrl->BehavCtrl->BtName() == BehaviorName::Model_Fly;
    return HumanHurtClip(isFlying ? HitMaterial::Arm : hitMaterial);
}

void AnimController::ExitHurt() {
    if (!animBeforeHurt.empty()) PlayAnim(animBeforeHurt, true);
}

void AnimController::SetSpeed(float speed) {
    if (animator) _speed = animator->speed = speed;
}

void AnimController::Pause() {
    if (!animator) return;
    // A second pause finds a speed of 0, which must not be saved, or `Resume` would leave the
    // actor frozen. From 1.5, two pauses and a resume give 1.5 again.
    if (animator->speed > 0) _speed = animator->speed;
    animator->speed = 0;
}

void AnimController::Resume() { SetSpeed(_speed); }

void AnimController::EnableAnimCtrl() {
    if (animator) animator->SetEnabled(true);
}

void AnimController::DisableAnimCtrl() {
    if (animator) animator->SetEnabled(false);
}

std::string AnimController::GetAnimName(const List<std::string>& parts) { return Join(parts, "."); }

bool AnimController::IsHurtAnim(Name fullName) {
    // The second of the name's dotted parts, read in place: every hurt and every finished clip asks.
    const size_t dot = fullName.find('.');
    if (dot == std::string::npos) return false;
    static const std::string kHurt(ToString(AIAnimType::Hit));
    const std::string_view second = std::string_view(fullName).substr(dot + 1);
    // For "Base.Hit.Default", `second` is "Hit.Default" and is cut to "Hit". Without another dot,
    // `find` returns `npos` and the whole rest is compared.
    return EqualsIgnoringCase(second.substr(0, second.find('.')), kHurt);
}

float AnimController::GetLengthByName(Name fullName) const {
    const Ref<AnimatorController> controller = GetRuningAC();
    if (!controller || ClipOf(fullName).empty()) return 0;
    std::optional<float> length = controller->LengthOf(fullName);
    // The state may be known only by its short name, so "Base.Hit.Default" is tried again as
    // "Default" before the warning.
    if (!length) length = controller->LengthOf(ClipOf(fullName));
    if (!length) Log::Warning("找不到对应的动画 请检查：{}", fullName);
    return length.value_or(0);
}

List<std::string> AnimController::GetAllAnimName(AIAnimType type) const {
    const Ref<AnimatorController> controller = GetRuningAC();
    if (!controller) return {};
    const std::string prefix = ToString(type);
    return controller->ShortStateNames().Where([&](const std::string& name) { return name.starts_with(prefix); });
}

std::string AnimController::GetRandomAnimName(AIAnimType type) const {
    List<std::string> names = GetAllAnimName(type);
    // Nobody kneels down and ties himself up.
    names.Remove("Idle_Hostage");
    // The removal may have emptied the list, which then ends in the warning like a type without
    // clips.
    if (!names.IsEmpty()) return Random::Pick(names);
    Log::Warning("该类型中没有AnimationClip，请检查动画控制器");
    return "";
}

}  // namespace game
