#pragma once

#include <typeindex>

#include "game/core/GameSystemManager.h"
#include "game/core/Singleton.h"

namespace game {

/// The registry of the framework's services, and the frame event that drives them.
class GM : public MonoSingleton<GM> {
public:
    static inline Chain<> OnGameUpdate;

    /// Starts afresh with the task queue and the download service, neither initialised.
    static void InitGame();

    /// Empty, and nothing changes, when a `T` is registered already.
    template <class T>
    static Ref<T> InitSystemManager(const Ref<T>& manager) {
        if (systemManagers.Contains(typeid(T))) return nullptr;
        systemManagers.Set(typeid(T), manager);
        return manager;
    }
    template <class T>
    static Ref<T> GetMgr() {
        return systemManagers.GetOr(typeid(T)).template As<T>();
    }
    template <class T>
    static void RemoveSystemManager() {
        systemManagers.Remove(typeid(T));
    }

private:
    void Update() override { OnGameUpdate.CallGuarded("GM::OnGameUpdate"); }

    static inline OrderedMap<std::type_index, Ref<GameSystemManager>> systemManagers;
};

}  // namespace game
