/*
 * Plays effects from the shared pool and tracks each one until it is handed back. Both ways of
 * playing end in the overload that takes a parent, which does the tracking, so ClearEffects can
 * return whatever is still out. Restart and exit run that clearing, while a task result only ends
 * the skills and bullet time.
 */
#include "game/battle/aspects/BattleEffectCtrl.h"

#include "game/battle/BattleController.h"
#include "game/battle/hit/Hit.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/core/pools/EffectController.h"
#include "game/level/scene/WeatherSystem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/BulletTime.h"

namespace game {

// The other overload has already turned away a play without an effect, so the effect is used here
// without a further check.
Ref<EffectPlay> BattleEffectCtrl::Play(EffectName name, Vec3 pos, Vec3 dir) {
    const Ref<EffectPlay> play = Play(name, BattleController::Instance().effectTransform);
    if (!play) return nullptr;
    play->effect->entity->SetPosition(pos);
    play->effect->entity->SetForward(dir);
    return play;
}

Ref<EffectPlay> BattleEffectCtrl::Play(EffectName name, const Ref<Entity>& parent) {
    const Ref<EffectPlay> play = EffectController::Instance().Play(name, parent);
    if (!play || !play->effect) return nullptr;
    battleEffect.Add(play->effect);
    return play;
}

void BattleEffectCtrl::Recover(const Ref<EffectAbstract>& effect) {
    battleEffect.Remove(effect);
    EffectController::Instance().Recover(effect);
}

void BattleEffectCtrl::PreLoadEffect(EffectName name) {
    EffectController::Instance().PreLoad(name, BattleController::Instance().effectTransform);
}

// Tracked effects go back to the pool before the pool itself is cleared. Attack objects are held
// weakly and may be gone by now, hence the test on each.
void BattleEffectCtrl::ClearEffects() {
    for (const Ref<EffectAbstract>& effect : battleEffect.TakeAll()) EffectController::Instance().Recover(effect);
    for (const Weak<IAttackObject>& attack : waitDestroyobjs) {
        if (attack && attack->gameObject()) attack->gameObject()->SetActive(false);
    }
    EffectController::Instance().ClearEffectPool();
    BulletTime::isBulletTime = false;
}

void BattleEffectCtrl::OnRestart(const Level& levelInfo) {
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    if (weather && levelInfo) weather->ShowRain(levelInfo->nodeInfos.First()->isRain);
    ClearEffects();
}

void BattleEffectCtrl::OnTaskResult(bool, const Ref<BattleTaskInfo>&, const Tasks&) {
    SkillManager::Instance().OnExit();
    BulletTime::isBulletTime = false;
}

void BattleEffectCtrl::OnExit(OutGameStation) {
    ClearEffects();
    SkillManager::Instance().OnExit();
}

}  // namespace game
