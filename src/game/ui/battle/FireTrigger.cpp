/*
 * Passes the button's press, hold and release to the held weapon as FireDown, FireContinue and
 * FireUp, with `waits` carrying an untaken press over to the following holds. The weapon and the
 * role's buffs are read afresh on each call, so a change in mid-hold counts at once.
 */
#include "game/ui/battle/FireTrigger.h"

#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/skills/GVESkillKnife.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/CompositeBow.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {
namespace {

bool IsBow(const Ref<Weapon>& weapon) { return weapon.Is<CompositeBow>(); }

/// A reload, or the next arrow going on: a press now would reach nothing.
bool Reloading() {
    // The role is not tested here: callers must have got a weapon from HeldWeapon first, which
    // proves there is one.
    const Ref<Role> role = Role::Current();
    return role->ContainBuff(BuffID::Reload) || role->ContainBuff(BuffID::EquipArrow);
}

bool BowIsDrawing() {
    const Ref<Role> role = Role::Current();
    return role->ContainBuff(BuffID::Draw) || role->ContainBuff(BuffID::DrawPrepar);
}

bool Muted() { return RunningBattle().PlayerFireMuted(); }

}  // namespace

REGISTER_CLASS(FireTrigger);

Ref<Weapon> FireTrigger::HeldWeapon() {
    const Ref<Role> role = Role::Current();
    return role && role->IsArmed() ? role->weapon.Lock() : nullptr;
}

void FireTrigger::OnCreate() {
    const Ref<UIBtnBase> button = entity->Get<UIBtnBase>();
    button->AddPointDown({this, &FireTrigger::Press});
    button->AddPointing({this, &FireTrigger::Hold});
    button->AddPointUp({this, &FireTrigger::Release});
}

// A hidden button hears of no release: the next press begins afresh.
void FireTrigger::OnDisable() { waits = false; }

void FireTrigger::Press() {
    drawBegunAt = 0;
    waits = false;
    if (Muted() || canNotFire) return;
    if (const Ref<GVESkillElement_Knife> knife = GVESkillElement_Knife::OfPlayer()) return knife->PlayerAttack();
    const Ref<Weapon> weapon = HeldWeapon();
    waits = !weapon || Reloading();
    if (waits) return;
    weapon->FireDown();
    onPressTaken();
    // FireDown may leave the bow undrawn; the buffs tell, and Hold then tries again.
    waits = IsBow(weapon) && !BowIsDrawing();
}

void FireTrigger::Hold(float heldSeconds) {
    if (canNotFire) return;
    const Ref<Weapon> weapon = HeldWeapon();
    if (!weapon || Reloading()) return;
    if (waits && !TakeWaitingPress(weapon, heldSeconds)) return;
    // With a draw begun 0.8 seconds into the hold, the weapon hears 0.3 at 1.1 seconds.
    weapon->FireContinue(heldSeconds - drawBegunAt);
}

bool FireTrigger::TakeWaitingPress(const Ref<Weapon>& weapon, float heldSeconds) {
    // Only a bow draws from a held press; any other weapon takes the next one.
    if (!IsBow(weapon)) {
        waits = false;
        return true;
    }
    if (Muted()) return false;
    weapon->FireDown();
    // Until a draw buff shows, each frame of the hold repeats FireDown.
    if (!BowIsDrawing()) return false;
    waits = false;
    drawBegunAt = heldSeconds;
    onPressTaken();
    return true;
}

void FireTrigger::Release() {
    waits = false;
    if (Muted() || canNotFire) return;
    const Ref<Weapon> weapon = HeldWeapon();
    if (!weapon || Reloading()) return;
    weapon->FireUp();
    onReleased();
}

}  // namespace game
