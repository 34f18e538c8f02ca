#pragma once

#include "game/Prelude.h"

namespace game {

/// What every `Singleton` is: a manager that a run makes and that goes with its run.
class RunManager : public Object {
public:
    /// Called once the run that made it has ended and nothing of that run is running any more, just before the manager
    /// is let go: the place to end what holds the manager or its objects in a circle (a counting timer keeps its
    /// listeners, and a listener that holds its timer is one such circle).
    virtual void LetGo() {}
};

namespace detail {

/// Keeps a manager of an ended run, which holds no routine, hook or listener any more, until a later run has begun:
/// its objects may refer to one another, and none of them may be destroyed in the middle of another's teardown.
void Retire(RunManager* manager);

}  // namespace detail

/// Lets the managers of the runs that have ended go, all together. A run's start-up calls it, when nothing of theirs is
/// being torn down any more; a run that follows another in the same process so keeps none of the one before.
void ReleaseRetiredManagers();

/// A manager that is made at its first use and lives for the whole run: `class ResMgr : public Singleton<ResMgr>`.
/// Its routines are started with the free `StartRoutine`, so they too last until the run ends. A run started later in
/// the same process makes its own.
template <class T>
class Singleton : public RunManager {
public:
    static T& Instance() {
        if (!slot_) {
            // Stored before the second construction step, which may already ask for the instance.
            slot_ = new T;
            engine::FrameLoop::AtShutdown([] { detail::Retire(std::exchange(slot_, nullptr)); });
            engine::detail::Lifetime::Construct(slot_);
        }
        return *slot_;
    }

private:
    static inline T* slot_ = nullptr;
};

/// A manager that is a component in a scene. It is found on first use, never made.
template <class T>
class MonoSingleton : public Component {
public:
    /// Empty while no active one exists.
    static Ref<T> Instance() {
        if (!slot_) slot_ = Scene::FindComponent<T>();
        return slot_;
    }

    virtual void Initialize() {}
    virtual void DeInitialize() {}

protected:
    void OnCreate() override {
        if (slot_) entity->KeepAcrossScenes();
    }
    void OnQuit() override { slot_ = nullptr; }
    virtual void OnDestory() { DeInitialize(); }

private:
    static inline Weak<T> slot_;
};

}  // namespace game
