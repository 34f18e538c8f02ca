#include "game/ai/actor/AnimatorControllerMgr.h"

#include "engine/animation/AnimatorController.h"
#include "game/resources/ResMgr.h"

namespace game {

using enum AnimatorControllerName;

void AnimatorControllerMgr::Init(const Ref<AsyncLoadProcess>& process) {
    // They load as a battle's stage is made, or with the first enemy that asks, rather than on the way to the hub,
    // which shows none of them.
    controllers.Clear();
    process->SetComplete();
}

void AnimatorControllerMgr::LoadAC() {
    for (const AnimatorControllerName name : {AC_Man, AC_Lady, AC_Dog}) {
        if (const auto controller = Assets::Find<AnimatorController>("AC/AI/" + ToString(name))) {
            controllers.Set(name, controller);
        } else {
            Log::Info("找不到指定的AnimatorController：{}", ToString(name));
        }
    }
}

Ref<AnimatorController> AnimatorControllerMgr::GetAC(AnimatorControllerName name) {
    if (!controllers.Contains(AC_Man)) LoadAC();
    return controllers.GetOr(name);
}

Ref<AnimatorController> AnimatorControllerMgr::GetABAC(AnimatorControllerName name) {
    const AnimatorControllerName variant = name == AC_Man ? AC_Man_Hot : name == AC_Lady ? AC_Lady_Hot : name;
    if (!controllers.GetOr(variant)) controllers.Set(variant, ResMgr::Instance().LoadABAnimator(ToString(variant)));
    return controllers[variant] ? controllers[variant] : GetAC(name);
}

}  // namespace game
