#pragma once

#include "game/player/animation/AnimPlay.h"

namespace game {

class Role;
class Weapon;
class WeaponInfo;

/// Plays the same state on the arms and on a weapon, as one.
class PlayerAnimationCtrl : public Object {
public:
    const Ref<AnimCtrlBase> RoleCtrl;
    const Ref<AnimCtrlBase> WeaponCtrl;
    bool effectByTimescale = true;
    /// The kind last started, or `Idle` once the arms have come to rest.
    RoleAnimType isPlayingType = RoleAnimType::None;

    PlayerAnimationCtrl(const Ref<Weapon>& weapon, const Ref<Role>& role);

    /// Gives the arms the controller for that kind of weapon.
    void InitAC(const Ref<WeaponInfo>& weaponInfo);
    /// Always from the start. Empty when the arms lack the state.
    Ref<AnimPlay> Play(RoleAnimType animType, const std::string& subAnimType = "0");
    /// Drops every play without its callbacks, and comes to rest.
    void CancelAll();
    void SetEffectByTimeScale(bool value);
    void EnableAnim(bool value);

    // Parameters of the arms' animator
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
};

}  // namespace game
