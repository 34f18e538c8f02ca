#include "game/battle/kinds/gamble/GambleSteps.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/gamble/RangeScreens.h"
#include "game/data/profile/Player.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/weapons/Weapon.h"

namespace game {
namespace {

constexpr Vec3 kStand{0, 0, -19};
constexpr float kFarClip = 1000;
constexpr Vec2 kYawLimits{-45, 45};
constexpr Vec2 kPitchLimits{-10, 20};
constexpr float kLoadingCloseSeconds = 0.3f;

bool IsArmed() { return Role::Current() && Role::Current()->IsArmed(); }

float Wrapped(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }

/// Puts the role on its stand, facing the targets, with a view that turns only as far as they reach.
class GambleInitPlayer : public BattleProcess {
public:
    void Begin() override { Keep(StartRoutine(Place())); }

private:
    Routine Place() {
        if (!Role::Current()) Player::player->LoadRole(BattleController::Instance().roleTransform);
        co_await Until(&IsArmed);
        const Ref<Role> role = Role::Current();
        ClipView(*role, kFarClip);
        role->SetPosDir(kStand, Vec3(0));
        role->weapon->animatorCtrl->Play(RoleAnimType::Idle);
        role->weapon->IgnoreReload = true;
        const Vec3 euler = role->entity->LocalEuler();
        BattleCtrl<BattlePlayerCtrl>()->SetReferenceLine({Wrapped(euler.x), Wrapped(euler.y), Wrapped(euler.z)},
                                                         kYawLimits, kPitchLimits);
        Done();
    }
};

class GambleOpenTaskUI : public BattleProcess {
public:
    void Begin() override { Done(); }
};

/// Loads the crossbow and brings the role out with it.
class GambleTakeWeapon : public BattleProcess {
public:
    void Begin() override { Keep(StartRoutine(Arm())); }

private:
    Routine Arm() {
        co_await Until(&IsArmed);
        co_await Until([] { return Role::Current() && Role::Current()->weapon->ArrowContainer; });
        const Ref<Role> role = Role::Current();
        ReadyArrows(*role);
        // Shown before the step ends: the queue disposes a finished step, and with it anything it still waits for.
        role->ShowSelf(true);
        Done();
    }
};

/// Hands the range over to the ready window.
class GambleOpenHUDUI : public BattleProcess {
public:
    void Begin() override {
        LowerCover(kLoadingCloseSeconds);
        RangeScreens().ShowRangeReady(false);
        Done();
    }
};

}  // namespace

REGISTER_CLASS(GambleInitPlayer);
REGISTER_CLASS(GambleOpenTaskUI);
REGISTER_CLASS(GambleTakeWeapon);
REGISTER_CLASS(GambleOpenHUDUI);

}  // namespace game
