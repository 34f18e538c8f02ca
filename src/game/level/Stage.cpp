/*
 * Gives props and scenery short calls into the running battle: arrows, slowed time, actors, the
 * player, HUD marks and sound. The functions keep no state; the role, mission or battle controller
 * they need is looked up again on every call. Where that lookup comes back empty, the function
 * does nothing or returns null, 0 or an empty list, so callers need not ask first whether a battle
 * is on.
 */
#include "game/level/Stage.h"

#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/campaign/Mission.h"
#include "game/core/pools/EffectController.h"
#include "game/data/profile/Player.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/arrows/HidderDarts.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/cards/Electromagnetic.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game::Stage {

Ref<ArrowBase> ArrowOn(const Ref<Collider>& collider) {
    return collider ? collider->entity->Get<ArrowBase>() : nullptr;
}

Ref<ArrowBase> ArrowAbove(const Ref<Collider>& collider) {
    return collider ? collider->entity->GetInParents<ArrowBase>() : nullptr;
}

// Role, weapon and container are tested in turn, so while the player holds no weapon the arrow is
// simply left as it is.
void ReturnArrow(const Ref<ArrowBase>& arrow) {
    const Ref<Role> role = Battlefield::PlayerRole();
    if (role && role->weapon && role->weapon->ArrowContainer) role->weapon->ArrowContainer->ReturnArrow(arrow);
}

// A slowing is undone by order, so RestoreTime must be given the same number that was used here.
void SlowTime(float timeScale, int order) {
    if (const Ref<BattleTimerCtrl> clock = BattleCtrl<BattleTimerCtrl>()) clock->FreezeEnvironment(timeScale, order);
}

void RestoreTime(int order) {
    if (const Ref<BattleTimerCtrl> clock = BattleCtrl<BattleTimerCtrl>()) clock->UnFreezeEnvironment(order);
}

void LeaveElectricTrap(const Ref<ArrowBase>& arrow, Vec3 position, bool sparks) {
    constexpr int kTrapLevel = 30;
    const Ref<HidderDarts> dart = arrow.As<HidderDarts>();
    // The skill is null both for an arrow of another kind and for a dart whose elect holds another
    // skill; either way the next test leaves before any effect is played.
    const Ref<Electromagnetic> skill = dart ? dart->elect.As<Electromagnetic>() : nullptr;
    if (!dart || !dart->isElectromagnetic || !skill) return;
    // At level 29 the dart gives a spark at most, at level 30 the trap; sparks has no influence on
    // the trap.
    if (skill->GetLevel() < kTrapLevel) {
        if (sparks) Battlefield::PlayEffect(EffectName::ParalysisTrapStart, position);
        return;
    }
    const Ref<EffectPlay> trap = Battlefield::PlayEffect(EffectName::ParalysisTrap, position);
    if (!trap || !trap->effect) return;
    trap->SetDispear(false);
    // An effect without an ElectromagneticItem still plays, but nothing on it receives the skill.
    if (const auto item = trap->effect->entity->Get<ElectromagneticItem>()) item->Init(skill);
}

List<Ref<AIBase>> EveryActor() {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    return actors ? actors->GetAiList() : List<Ref<AIBase>>();
}

List<Ref<Entity>> PlacedProps() {
    List<Ref<Entity>> placed;
    if (const auto props = BattleCtrl<BattlePropsCtrl>()) {
        for (const auto& [id, prop] : props->propsList) {
            // An entry can be listed without a view; skipping it keeps null entities out of the
            // result.
            if (prop.view) placed.Add(prop.view);
        }
    }
    return placed;
}

int MissionID() {
    const Ref<Mission> mission = Battlefield::CurrentMission();
    return mission ? mission->missionID : 0;
}

Ref<Entity> PlayerView() {
    const Ref<Role> role = Battlefield::PlayerRole();
    return role ? role->entity : nullptr;
}

void HurtPlayer(float damage) {
    if (const Ref<Role> role = Battlefield::PlayerRole()) role->ChangeHp(damage);
}

// Without a player the answer is false; that test has to come first because talent is read through
// the pointer.
bool HasTalent(TalentName talent) { return Player::player && Player::player->talent->CheckTalent(talent); }

void ShowBreakableTip(const Ref<Entity>& anchor, Vec3 offset) { BattleScreens().MarkBreakable(anchor, offset); }

void HideBreakableTip(const Ref<Entity>& anchor) { BattleScreens().UnmarkBreakable(anchor); }

void PlaySound(AudioName name) {
    if (name != AudioName::None) AudioController::Instance().PlayOneShot(name);
}

void PlaySound(AudioName name, Vec3 position) {
    if (name != AudioName::None) AudioController::Instance().PlayOneShot(name, position);
}

// The new SoundInfo is not kept here, so constructing it is all that makes the noise. Its type
// comes second, unlike in this function's own parameters.
void MakeNoise(AudioName name, Vec3 from, float radius, float seconds, AudioType type) {
    New<SoundInfo>(name, type, from, radius, seconds);
}

}  // namespace game::Stage
