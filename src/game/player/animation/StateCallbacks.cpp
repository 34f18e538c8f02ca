/*
 * Lets animation states carry out game actions when they are entered or left. The weapon
 * behaviours share a base that finds the role above the animator and calls the chore only while
 * that role is armed, so the chores receive role and weapon as plain references. Those for
 * changing a quiver each do one step, and the animator's run through its states sets their order.
 * The two behaviours for the menu figure stand apart: they touch only the animator's integer
 * parameters.
 */
#include "engine/animation/Animator.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/weapons/Weapon.h"

namespace game {
namespace {

/// A chore of the weapon that the arms' controller has done at the right moment of an animation.
class WeaponChore : public StateBehaviour {
    virtual void Enter(Role& role, Weapon& weapon) {}
    virtual void Exit(Role& role, Weapon& weapon) {}

    // Final, so that every chore goes through the check in Run; subclasses override Enter and Exit
    // instead. The call through the member pointer is virtual and reaches the override.
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorState&) final { Run(animator, &WeaponChore::Enter); }
    void OnStateExit(const Ref<Animator>& animator, const AnimatorState&) final { Run(animator, &WeaponChore::Exit); }

    void Run(const Ref<Animator>& animator, void (WeaponChore::*chore)(Role&, Weapon&)) {
        const auto role = animator->entity->GetInParents<Role>();
        if (role && role->IsArmed()) (this->*chore)(*role, *role->weapon);
    }
};

class OnPlayIdleAnim : public WeaponChore {
    void Enter(Role&, Weapon& weapon) override {
        weapon.animatorCtrl->SetFloat("idleHor", 0);
        weapon.animatorCtrl->SetFloat("idleVer", 0);
        // PlayerAnimationCtrl sets isPlayingType only when a play starts, so the idle state itself
        // has to report that the arms are at rest.
        weapon.animatorCtrl->isPlayingType = RoleAnimType::Idle;
    }
};

/// Shows or hides whatever the right hand holds.
class Com_fire : public WeaponChore {
public:
    bool show = false;

    void Describe(Fields& fields) override { FIELDS(show); }

private:
    // Switches the holding point, not the arrows below it, so each arrow keeps its own setting
    // from ShowWeaponPart.
    void Enter(Role& role, Weapon&) override { role.rightArrowPoint->SetActive(show); }
};

/// The next arrow comes from the quiver into the hand.
class Com_fire_reload : public WeaponChore {
    // Each loaded arrow takes its model for the string before it is placed in the hand. Kinds of
    // arrow that don't override ToBig keep their look.
    void Enter(Role& role, Weapon& weapon) override {
        for (const Ref<ArrowBase>& arrow : weapon.LoadedArrows()) {
            arrow->ToBig();
            arrow->PlaceAt(role.rightArrowPoint);
        }
    }
};

/// The steps of changing a bow's quiver: the arrow on the string is put away, the hand takes the quiver, fills it,
/// hooks it back on and takes an arrow from it.
class Com_idle_replace_2_2 : public WeaponChore {
    void Enter(Role&, Weapon& weapon) override { weapon.ArrowContainer->ReturnCurrentArrow(); }
};

class Com_fire_replace_1_2 : public WeaponChore {
    void Enter(Role& role, Weapon& weapon) override { weapon.MoveQuiver(role.rightArrowPoint); }
};

class Com_fire_replace_1_3 : public WeaponChore {
    void Enter(Role&, Weapon& weapon) override {
        weapon.ArrowContainer->Reload(false, true);
        Events::Event_RefArrow.Dispatch();
    }
};

class Com_fire_replace_1_4 : public WeaponChore {
    void Enter(Role& role, Weapon& weapon) override { weapon.MoveQuiver(role.leftHookPoint); }
};

class Com_fire_replace_1_5 : public WeaponChore {
    void Enter(Role&, Weapon& weapon) override { weapon.RefreshArrow(); }
};

class RecFireReloadAnimatorCall01 : public WeaponChore {
    void Exit(Role&, Weapon& weapon) override { weapon.ArrowContainer->Reload(false, true); }
};

/// The hand comes up with fresh darts.
class Hidder_fire_reload_4 : public WeaponChore {
    void Enter(Role&, Weapon& weapon) override {
        weapon.SetRightHandArrowVisibal(true);
        weapon.SetHiddenArrowVisibal(false);
    }
    // Only the hidden arrows are switched back; those in the right hand are left as they are.
    void Exit(Role&, Weapon& weapon) override { weapon.SetHiddenArrowVisibal(true); }
};

/// Frees the weapon, for an animation that cuts a reload short.
class RemoveBuff : public WeaponChore {
    void Enter(Role& role, Weapon&) override {
        for (const BuffID id : {BuffID::DrawPrepar, BuffID::Reload, BuffID::EquipArrow}) role.RemoveBuff(id);
        // Set after the buffs are removed, so it ends up true whatever their removal does to it.
        role.canNextNode = true;
    }
};

ENUM(WeaponPartShow, RightArrow, RightHook, LeftHook, RightHidden, LeftHidden);

class ShowWeaponPart : public WeaponChore {
public:
    List<WeaponPartShow> startShowParts, startHideParts, endShowParts, endHideParts;

    void Describe(Fields& fields) override { FIELDS(startShowParts, startHideParts, endShowParts, endHideParts); }

private:
    void Enter(Role& role, Weapon&) override {
        if (Player::player->showSelf) Show(role, startShowParts, true);
        // Hiding comes second, so a part named in both lists ends up hidden. It also doesn't
        // depend on showSelf, which only holds back the showing.
        Show(role, startHideParts, false);
    }

    void Exit(Role& role, Weapon&) override {
        Show(role, endShowParts, true);
        Show(role, endHideParts, false);
    }

    static void Show(const Role& role, const List<WeaponPartShow>& parts, bool show) {
        for (const WeaponPartShow part : parts) {
            for (const Weak<Entity>& entity : EntitiesOf(role, part)) entity->SetActive(show);
        }
    }

    static List<Weak<Entity>> EntitiesOf(const Role& role, WeaponPartShow part) {
        if (part == WeaponPartShow::RightHook) return {role.rightHookPoint};
        if (part == WeaponPartShow::LeftHook) return {role.leftHookPoint};
        if (part == WeaponPartShow::RightHidden) return role.hiddenHandPoint;
        if (part == WeaponPartShow::LeftHidden) return role.hiddenParentPoints;
        List<Weak<Entity>> arrows;
        // RightArrow is the case left over. Its arrows are looked up anew at each call, since the
        // hand's content changes, and children without an ArrowBase are passed over, so other
        // things in the hand stay as they are.
        for (const Ref<Entity>& held : role.rightArrowPoint->Children()) {
            if (held->Get<ArrowBase>()) arrows.Add(held);
        }
        return arrows;
    }
};

// For the figure in the menus

class UiOnEnterAnyStateController : public StateBehaviour {
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorState&) override {
        // Back to 0 on entry; otherwise a value that asked for the state would still stand after
        // it was reached.
        animator->SetInteger("anyState", 0);
    }
};

/// Chooses the next idle variant. A bow alternates between the short ones (1-2) and the long ones (3-5).
class UiOnEnterIdleController : public StateBehaviour {
public:
    WeaponType weaponType = WeaponType::CompositeArch;

    void Describe(Fields& fields) override { FIELDS(weaponType); }

private:
    static constexpr int kFirstLongIdle = 3;
    static constexpr int kLastLongIdle = 5;

    void OnStateEnter(const Ref<Animator>& animator, const AnimatorState& state) override {
        if (state.ShortName() == "idle_1") animator->SetInteger("anyState", 0);
        const bool isBow = weaponType == WeaponType::CompositeArch;
        if (isBow && animator->GetInteger("idleRandom") < kFirstLongIdle) {
            // The upper bound is excluded, hence the + 1. A bow at idleRandom 2 gets 3, 4 or 5; at
            // its next idle, say from 4, it falls to the branch below and gets 1 or 2.
            animator->SetInteger("idleRandom", Random::Range(kFirstLongIdle, kLastLongIdle + 1));
        } else if (isBow || weaponType == WeaponType::Hidden || weaponType == WeaponType::HandArch) {
            // Weapon types outside this condition keep the value they have.
            animator->SetInteger("idleRandom", Random::Range(1, kFirstLongIdle));
        }
    }
};

}  // namespace

REGISTER_CLASS(OnPlayIdleAnim);
REGISTER_CLASS(Com_fire);
REGISTER_CLASS(Com_fire_reload);
REGISTER_CLASS(Com_idle_replace_2_2);
REGISTER_CLASS(Com_fire_replace_1_2);
REGISTER_CLASS(Com_fire_replace_1_3);
REGISTER_CLASS(Com_fire_replace_1_4);
REGISTER_CLASS(Com_fire_replace_1_5);
REGISTER_CLASS(RecFireReloadAnimatorCall01);
REGISTER_CLASS(Hidder_fire_reload_4);
REGISTER_CLASS(RemoveBuff);
REGISTER_CLASS(ShowWeaponPart);
REGISTER_CLASS(UiOnEnterAnyStateController);
REGISTER_CLASS(UiOnEnterIdleController);

}  // namespace game
