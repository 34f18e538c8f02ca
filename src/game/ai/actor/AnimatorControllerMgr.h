#pragma once

#include "engine/scene/Forward.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

ENUM(AnimatorControllerName, AC_Man, AC_Lady, AC_Dog, AC_Lady_Hot, AC_Man_Hot);

/// Provides the animator controllers of the enemy models that have none of their own.
class AnimatorControllerMgr : public Singleton<AnimatorControllerMgr> {
public:
    void Init(const Ref<AsyncLoadProcess>& process);
    void LoadAC();
    void UnloadAC() { controllers.Clear(); }

    /// A built-in one.
    Ref<AnimatorController> GetAC(AnimatorControllerName name);
    /// The downloaded variant for the later chapters, or else the built-in one.
    Ref<AnimatorController> GetABAC(AnimatorControllerName name);

private:
    OrderedMap<AnimatorControllerName, Ref<AnimatorController>> controllers;
};

}  // namespace game
