#pragma once

#include "game/player/Role.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/weapons/Weapon.h"
#include "support/Game.h"

namespace game {
class AIBase;
}

namespace support {

/// The booted game with the player's role on the quay lookout of the harbour, but no battle and no HUD.
class ArcherTest : public GameTest {
protected:
    static constexpr int kBow = 130101;
    static constexpr int kCrossbow = 420101;
    static constexpr int kDarts = 320101;

    /// Places the role with that weapon, ready to shoot.
    void Arm(int weaponID);
    /// A rifleman on open ground, who does nothing.
    engine::Ref<game::AIBase> SpawnEnemy();
    void AimAt(engine::Vec3 point);

    /// Presses the fire button and keeps it down.
    void Hold(float seconds);
    /// Holds long enough for a full draw, and lets go.
    void Shoot();
    /// Runs until the weapon can be used again.
    bool AwaitReady();

    engine::Ref<game::Role> role;
    engine::Ref<game::Weapon> weapon;
    engine::List<engine::Ref<game::AIBase>> enemies;
};

}  // namespace support
