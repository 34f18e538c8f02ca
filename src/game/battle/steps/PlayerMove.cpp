/*
 * Walks the role from point to point with tweens, with footsteps and arm animations to match.
 * `Run` starts `Walk` as a routine of its own, so that it can be awaited or left to go on by
 * itself. `Walk` goes through `SetOff`, then a turn and a move for each point, then `Arrive`. The
 * turns and moves pass through `Drive`, which leaves them where the battle can kill them, while
 * `Halt` stops the walk itself on a restart, a result or the exit. `isMoving` holds from `SetOff`
 * to `Arrive` or `Halt`.
 */
#include "game/battle/steps/PlayerMove.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/core/events/Events.h"
#include "game/data/enums/TaskEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/props/FanTrap.h"
#include "game/player/Role.h"
#include "game/player/animation/AnimPlay.h"
#include "game/skills/SkillManager.h"

namespace game {

REGISTER_CLASS(PlayerMove);

namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kArrivalDistance = 0.01f;

const OrderedMap<PlayerMoveAnim, List<AudioName>> kFootsteps = {
    {PlayerMoveAnim::Run, {AudioName::Play_move_1, AudioName::Play_move_2, AudioName::Play_move_3}},
    {PlayerMoveAnim::S_crawl, {AudioName::sfx_S_crawl_1, AudioName::sfx_S_crawl_2}},
};

// Loops until its handle is stopped, waiting out the length that `Play` returns before the next
// sound: three sounds go 0, 1, 2, 0. The list must not be empty, as its count is the divisor.
Routine PlayFootsteps(List<AudioName> steps) {
    for (int next = 0;; next = (next + 1) % steps.Count())
        co_await Seconds(AudioController::Instance().Play(steps[next], AudioType::Effect));
}

Ref<Entity> Body() { return Role::Current()->entity; }

bool IsArmed() { return Role::Current() && Role::Current()->IsArmed(); }

/// Makes it the tween that a result, a restart or the exit kills.
Tween Drive(Tween tween) { return BattleCtrl<BattlePlayerCtrl>()->MoveTweener = tween; }

// Whether getting there is itself an objective of the node. Then the last point dispatches
// `Event_ReachPosition`, and `Arrive` leaves the HUD closed.
bool EndsAtPosition(const layout::NodeInfo& node) {
    return node.taskInfo->taskSuccessList.Any(
        [](const Ref<TaskItem>& task) { return task->taskName == TaskID::ReachPosition; });
}

}  // namespace

Routine PlayerMove::Run() {
    Role::Current()->AddBuff(BuffID::PlayerMove);
    LowerCover(0);
    // The walk keeps this object alive, and so these subscriptions.
    Events::Event_GameRestart.Register({this, &PlayerMove::Halt});
    Events::Event_BattleResult.Register({this, &PlayerMove::Halt});
    Events::Event_BattleExit.Register({this, &PlayerMove::Halt});
    walk = StartRoutine(Walk(node));
    if (!node->playerInfo->isMoveFire) co_await walk;
}

Routine PlayerMove::Walk(Node node) {
    const PlayerInfo& info = *node->playerInfo;
    const List<PlayerMoveItem>& path = info.playerMoveItems;
    SetOff(info.isMoveFire);
    for (int index = 0; index < path.Count(); ++index) {
        const PlayerMoveItem& item = path[index];
        const Vec3 way = item.pointData - Body()->Position();
        // A way of almost no length has no direction to look along, so a point already reached
        // keeps the heading.
        if (Length(way) > kArrivalDistance)
            co_await Drive(Body()->TweenRotation(ToEuler(LookRotation(way)), kTurnSeconds));
        // Once, after the first turn; in a move-fire node the weapon stays up.
        if (index == 0 && !info.isMoveFire) co_await PutWeaponDown();
        UpdateMoveAudio(item.moveAnim);
        if (!info.isMoveFire) PlayArms(RoleAnimType::FightMove, ToString(item.moveAnim));
        co_await MoveTo(item);

        const bool isLastPoint = index == path.Count() - 1;
        if (isLastPoint) co_await FaceLastPoint(item.pointDir);
        if (isLastPoint && EndsAtPosition(*node)) Events::Event_ReachPosition.Dispatch();
        // In a move-fire node the line follows every point; otherwise it is set only where the
        // walk ends.
        if (isLastPoint || info.isMoveFire) BattleCtrl<BattlePlayerCtrl>()->SetReferenceLine(item.pointDir);
    }
    Arrive(node);
}

void PlayerMove::SetOff(bool isMoveFire) {
    const Ref<Role> role = Role::Current();
    isMoving = true;
    SkillManager::Instance().BreakSkill(true);
    role->camera->StopMoveFireAnim();
    if (isMoveFire) {
        role->AddBuff(BuffID::NodeMoving);
        role->ShowSelf(true);
        PlayArms(RoleAnimType::FightMove, "Idle");
        role->camera->StartMoveFireAnim();
        role->RemoveBuff(BuffID::NodeMoving);
    } else {
        role->camera->FovBackward(0);
        CloseHud();
    }
}

Routine PlayerMove::PutWeaponDown() {
    constexpr float kHaste = 1.25f;
    const Ref<AnimPlay> play = PlayArms(RoleAnimType::PutDown);
    // The animation is shortened, not cut: 1 second becomes 0.8.
    if (play) co_await EndOf(play->SetPlayTime(play->playTime / kHaste));
}

Routine PlayerMove::MoveTo(PlayerMoveItem item) {
    const float distance = Distance(Body()->Position(), Vec3(item.pointData));
    // Skips a tween of almost no duration and puts the role exactly on the point.
    if (distance <= kArrivalDistance) co_return Body()->SetPosition(item.pointData);
    const float startSpeed = MoveSpeed(item, 0);
    // The duration follows from the speed at the start: 6 units at speed 3 take 2 seconds.
    const Tween move = Drive(Body()->TweenPosition(item.pointData, distance / startSpeed));
    // An ease set on the point wins; a run without one is linear, and other moves keep the tween's
    // default.
    if (item.ease != Ease::Unset) {
        move.SetEase(item.ease);
    } else if (item.moveAnim == PlayerMoveAnim::Run) {
        move.SetEase(Ease::Linear);
    }
    // A fan's slow motion changes the pace of a move under way.
    float speed = startSpeed;
    // A tween that has finished or was killed tests false, which ends the move either way.
    while (move) {
        if (FanTrap::changeSpeed) {
            speed = MoveSpeed(item, speed);
            // Relative to the starting speed, from which the duration was worked out, not to the
            // last one: from 3 down to 1.5 is a rate of 0.5.
            move.SetSpeed(speed / startSpeed);
        }
        co_await NextFrame();
    }
}

// A change announced by a fan comes first and is used up by being read, so it counts once. Without
// one, a move under way keeps its `current` speed, and only a new move, passing 0, picks a speed
// afresh.
float PlayerMove::MoveSpeed(const PlayerMoveItem& item, float current) {
    const bool slowed = FanTrap::useBulletTimeMoveSpeed;
    const float fanSpeed = FanTrap::speed;
    if (FanTrap::changeSpeed) {
        FanTrap::changeSpeed = false;
        return slowed && fanSpeed > 0 ? fanSpeed : item.Speed();
    }
    if (current > 0) return current;
    return slowed ? fanSpeed : item.Speed();
}

Routine PlayerMove::FaceLastPoint(Vec3 facing) {
    constexpr float kNoticeableDegrees = 5;
    // The footsteps stop before the turn, which is made on the spot.
    StopMoveAudio();
    if (Angle(Body()->Rotation(), FromEuler(facing)) >= kNoticeableDegrees)
        co_await Drive(Body()->TweenRotation(facing, kTurnSeconds));
}

void PlayerMove::Arrive(const Node& node) {
    const Ref<Role> role = Role::Current();
    role->RemoveBuff(BuffID::PlayerMove);
    if (!EndsAtPosition(*node)) BattleScreens().OpenBareHud();
    // Only the walks that put the weapon down have to take it out again.
    if (!node->playerInfo->isMoveFire) {
        if (const Ref<AnimPlay> takeOut = PlayArms(RoleAnimType::TakeOutWeapon))
            takeOut->OnComplete(&PlayerMove::StandReady);
    }
    role->camera->StopMoveFireAnim();
    isMoving = false;
}

void PlayerMove::StandReady() {
    constexpr float kIdleBlend = 0.05f;
    // The role may have gone or lost its weapon while the animation ran.
    if (!IsArmed()) return;
    if (const Ref<AnimPlay> idle = PlayArms(RoleAnimType::Idle)) idle->SetBlendTime(kIdleBlend);
}

void PlayerMove::UpdateMoveAudio(PlayerMoveAnim moveAnim) {
    // Points in a row with the same animation keep one run of footsteps instead of starting it
    // anew.
    if (currentAudioAnim == moveAnim) return;
    StopMoveAudio();
    currentAudioAnim = moveAnim;
    // An animation without an entry in `kFootsteps` is silent.
    if (const List<AudioName>* steps = kFootsteps.Find(moveAnim)) footsteps = StartRoutine(PlayFootsteps(*steps));
}

void PlayerMove::StopMoveAudio() {
    // Forgetting the animation lets the next `UpdateMoveAudio` start the sounds even if it is the
    // same one.
    currentAudioAnim.reset();
    footsteps.Stop();
}

void PlayerMove::Halt() {
    // The events can come after the walk has ended, when there is nothing left to stop.
    if (!walk.IsRunning()) return;
    walk.Stop();
    StopMoveAudio();
    if (const Ref<Role> role = Role::Current()) role->camera->StopMoveFireAnim();
    isMoving = false;
}

}  // namespace game
