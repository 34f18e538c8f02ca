/*
 * Serves gun bosses with two free functions that keep no state of their own. FireBossShot aims
 * from the muzzle at the target's view and plays smoke and a tracer; SlowTimeForBossMoment asks
 * the battle clock for a slowdown. Both return without effect when the target, clock or curve they
 * need is absent.
 */
#include "game/ai/bosses/GunShot.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/player/Role.h"
#include "game/player/weapons/HandCrossbow.h"

namespace game {
namespace {

constexpr float kScatter = 3;
constexpr float kTracerSpeed = 50;
constexpr float kSlowWithCrossbow = 0.9f;
constexpr float kSlow = 0.1f;
constexpr float kSlowSeconds = 1;

}  // namespace

void FireBossShot(const Ref<AIBase>& boss, const Ref<Entity>& muzzle) {
    if (!boss || !boss->HasCtrls() || !muzzle) return;
    const Ref<IBiology> target = boss->AiCtrl->FightingCtrl ? boss->AiCtrl->FightingCtrl->Target() : nullptr;
    const Ref<Entity> aim = target ? target->view() : nullptr;
    if (!aim) return;
    const float up = Random::Range(-kScatter, kScatter);
    const float left = Random::Range(-kScatter, kScatter);
    // The scatter axes are fixed in the world, not turned with the shot: from muzzle (0,1,0) to a
    // target at (0,1,10), up 3 and left -3 give way (3,3,10).
    const Vec3 way = aim->Position() - muzzle->Position() + up * kUp + left * Vec3(-1, 0, 0);
    // A target right at the muzzle gives no direction to normalise, so the shot falls back to zero
    // angles.
    const Vec3 direction = Length(way) > 1e-5f ? Normalized(way) : Vec3(0);
    const Vec3 euler = direction == Vec3(0) ? Vec3(0) : ToEuler(LookRotation(direction));
    Battlefield::PlayEffect(EffectName::AiShotSmoke, muzzle->Position(), euler);
    Battlefield::PlayTracer(EffectName::AiShot, muzzle->Position(), euler, kTracerSpeed);
}

void SlowTimeForBossMoment() {
    const Ref<BattleTimerCtrl> clock = BattleCtrl<BattleTimerCtrl>();
    const Ref<GamePlay> root = GamePlay::Instance();
    if (!clock || !root || !root->gameCurve) return;
    const Ref<Role> role = Battlefield::PlayerRole();
    const bool crossbow = role && role->weapon.Lock().Is<HandCrossbow>();
    clock->FreezeEnvironment(crossbow ? kSlowWithCrossbow : kSlow, 0, root->gameCurve->aiDeadCurve, kSlowSeconds);
}

}  // namespace game
