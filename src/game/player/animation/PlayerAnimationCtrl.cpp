/*
 * Drives two animators in step, that of the arms and that of the weapon. The arms lead: a request
 * fails when they lack the state, while the weapon's play is optional and hangs on the arms' play,
 * which passes its settings and its end on to it. Time scale, enabling and cancelling go to both,
 * animator parameters only to the arms.
 */
#include "game/player/animation/PlayerAnimationCtrl.h"

#include "engine/animation/Animator.h"
#include "game/core/GameDebug.h"
#include "game/player/Role.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

PlayerAnimationCtrl::PlayerAnimationCtrl(const Ref<Weapon>& weapon, const Ref<Role>& role)
    : RoleCtrl(New<AnimCtrlBase>(role->entity->Children().First()->Get<Animator>())),
      WeaponCtrl(New<AnimCtrlBase>(weapon->entity->GetInChildren<Animator>(Hidden::Include))) {
    // The controller has to be in place before InitAnimsData, which reads the states from it.
    InitAC(weapon->info);
    RoleCtrl->InitAnimsData();
    WeaponCtrl->InitAnimsData();
    SetEffectByTimeScale(true);
}

void PlayerAnimationCtrl::InitAC(const Ref<WeaponInfo>& weaponInfo) {
    const std::string path = fmt::format("Weapon/AC/{}/RoleAC", ToString(weaponInfo->type));
    RoleCtrl->animator->SetController(Assets::Load<AnimatorController>(path));
}

Ref<AnimPlay> PlayerAnimationCtrl::Play(RoleAnimType animType, const std::string& subAnimType) {
    const Ref<AnimPlay> play = RoleCtrl->Play(animType, subAnimType, true);
    if (!play) {
        GameDebug::LogError("动画控制器内找不到你要播放的动画: {}.{}", ToString(animType), subAnimType);
        return nullptr;
    }
    isPlayingType = animType;
    // Empty when the weapon has no such state; the arms then play alone. SetForcePlay comes after
    // the binding so that it reaches both.
    play->boundPlay = WeaponCtrl->Play(animType, subAnimType, true);
    return play->SetForcePlay(true);
}

void PlayerAnimationCtrl::CancelAll() {
    RoleCtrl->CancelAll();
    WeaponCtrl->CancelAll();
    for (const Weak<Animator>& animator : {RoleCtrl->animator, WeaponCtrl->animator}) animator->Play("Base.Idle.0");
}

void PlayerAnimationCtrl::SetEffectByTimeScale(bool value) {
    effectByTimescale = value;
    RoleCtrl->SetTimeScale(value);
    WeaponCtrl->SetTimeScale(value);
}

void PlayerAnimationCtrl::EnableAnim(bool value) {
    RoleCtrl->animator->SetEnabled(value);
    WeaponCtrl->animator->SetEnabled(value);
}

void PlayerAnimationCtrl::SetFloat(std::string_view name, float value) { RoleCtrl->animator->SetFloat(name, value); }

void PlayerAnimationCtrl::SetInteger(std::string_view name, int value) { RoleCtrl->animator->SetInteger(name, value); }

void PlayerAnimationCtrl::SetBool(std::string_view name, bool value) { RoleCtrl->animator->SetBool(name, value); }

}  // namespace game
