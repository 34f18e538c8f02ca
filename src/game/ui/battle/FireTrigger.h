#pragma once

#include "game/Prelude.h"

namespace game {

class UIBtnBase;
class Weapon;

/// The fire button's trigger, one for every battle's HUD, whose layout places it with its button (`Hud/Trigger`): a
/// press draws the player's weapon (with the defence's knife out, it slashes), every frame of the hold draws it on,
/// and the release looses it. A press that finds the weapon reloading, or the bow not yet able to draw, is kept for as
/// long as it is held: the bow draws the moment it can, and its draw counts from then. While the battle mutes the
/// player's fire, presses and releases reach nothing, and a hold goes on to the weapon.
class FireTrigger : public Component {
public:
    /// The weapon has taken a press: at once, or a held press as soon as the bow could draw.
    Chain<> onPressTaken;
    /// The weapon has heard the release.
    Chain<> onReleased;

    /// The HUD blocks the fire input, as the player's block does in a match: press, hold and release reach nothing.
    bool canNotFire = false;

    /// The player's weapon; empty while there is none that can shoot.
    static Ref<Weapon> HeldWeapon();

    void Press();
    void Hold(float heldSeconds);
    void Release();

private:
    void OnCreate() override;
    void OnDisable() override;
    /// A held press that the bow was not ready for: true once it has reached the weapon.
    bool TakeWaitingPress(const Ref<Weapon>& weapon, float heldSeconds);

    /// The button is held, but the weapon has not taken its press yet.
    bool waits = false;
    /// The seconds the button had been held when its draw began.
    float drawBegunAt = 0;
};

}  // namespace game
