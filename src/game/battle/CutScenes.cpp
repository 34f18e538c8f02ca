/*
 * Puts cut-scenes on the battle's stage and lets the player cut them short. A timeline is copied
 * from a loaded prefab and handed to the caller, who passes it to the skip offer if it may be
 * skipped.
 */
#include "game/battle/CutScenes.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/fx/audio/AudioController.h"
#include "game/resources/ResMgr.h"
#include "game/skills/cards/QuickShot.h"

namespace game::CutScenes {

Ref<AnimatorObject> Create(const std::string& name) {
    const Ref<AnimatorObject> prefab = ResMgr::Instance().LoadTimeLine(name);
    if (!prefab) {
        Log::Warning("The cut-scene {} is missing", name);
        return nullptr;
    }
    const Ref<AnimatorObject> timeLine = Instantiate(prefab, BattleController::Instance().animatorTransform);
    timeLine->animatorKey = name;
    // Without this the copy could go when it ends, while the caller still has to destroy it.
    timeLine->autoKill = false;
    return timeLine;
}

void OfferSkip(const Ref<AnimatorObject>& timeLine) {
    const auto skip = [scene = Weak(timeLine)] {
        // Jumping to the end leaves the timeline in its final state instead of removing it.
        scene->Jump(scene->timeline->Duration());
        BattleScreens().WithdrawSkip();
    };
    BattleScreens().OfferSkip({timeLine, skip});
}

void StopSkillSounds() {
    AudioController::Instance().Stop(AudioType::OverHot);
    AudioController::Instance().Stop(AudioType::BulletTime);
    QuickShot::StopLoop();
}

}  // namespace game::CutScenes
