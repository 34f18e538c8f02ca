#pragma once

#include "game/battle/aspects/PVEBattleCtrl.h"

namespace game {

class CameraShakeTools;
class IRole;
class Role;
class Timer;
struct PlayerInfo;
struct LevelInfo;

/// Turns the player's role within the node's limits, and resets it around each attempt. Every kind has one; a mission
/// also sets the role at its first node's start as each attempt begins, where the other kinds place it themselves.
class BattlePlayerCtrl : public PVEBattleCtrl {
public:
    bool canBeControl = false;
    /// The eagle eye serves once an attempt.
    bool canUseEagleSkill = true;
    /// The pitch and yaw that drags have added to the reference line.
    Vec2 addAngle{0};
    /// Of a shaking vehicle or platform.
    Quat vehicleRotation;
    /// Walks or turns the role between positions.
    Tween MoveTweener;
    /// The opponent that the player is taken to aim at in a PVP match; empty when none.
    Weak<IRole> target;
    /// Hears each change of `target`, with the new one.
    Chain<Ref<IRole>> OnTargetChanged;
    /// In a PVP match, the countdown to the fallen player's revival, and what reviving at once costs in diamonds.
    Ref<Timer> rebirthTimer;
    int DiamondCost = 0;

    /// `vt` is a drag, in pixels.
    void RotateRole(Vec3 vt);
    /// The same by a turn in units, as the automatic fire asks, whatever the screen and the player's setting.
    void RotateRoleNotdpi(Vec3 vt, float sensitivity);
    void OnScrollDragUp();
    /// With the node's limits, or with the least and most yaw and pitch.
    void SetReferenceLine(Vec3 angle);
    void SetReferenceLine(Vec3 angle, Vec2 limitX, Vec2 limitY);
    void SwitchCanBeControl(bool can);
    void ShakeRole(float timer);
    void RemoveAllBuff();
    /// Gets the player up again where he fell.
    void LandRevive();
    /// The opponent that the player now aims at; empty for none.
    void SwitchTarget(const Ref<IRole>& role);
    /// Counts down to the fallen player's revival after `seconds`, at `diamonds` for reviving at once.
    void StartRebirthTimer(float seconds, int diamonds);
    /// Revives at once for `DiamondCost` diamonds; nothing when they cannot be spent.
    void RebirthWithPay();

    /// The mission's level in a campaign battle; empty in the other kinds.
    void OnRestart(const Level& levelInfo) override;
    void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) override;
    void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) override;
    void OnPause() override;
    void OnExit(OutGameStation station) override;

private:
    void Turn(Role& role, Vec3 vt, float speed);
    void ResetRole(Role& role, const PlayerInfo& start);
    void Sway(Vec3 end, float seconds);
    void OnRebirthComplete();
    void StopRebirthTimer();

    Ref<PlayerInfo> info;
    Vec3 referenceLine{0};
    /// The ranges of pitch and of yaw.
    Vec2 xlimit{-60, 60};
    Vec2 ylimit{-30, 30};
    Vec3 idleOption{0};
    Tween moveTween;
    Tween platformShake;
    Ref<CameraShakeTools> cameraShakeTools;
};

}  // namespace game
