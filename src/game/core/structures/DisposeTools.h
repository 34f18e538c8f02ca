#pragma once

#include "game/Prelude.h"

namespace game {

/// Things that end together, such as the pending work of one battle. It can be filled again after `Dispose`.
class DisposeTools {
public:
    /// Anything with a `Dispose()`.
    template <class T>
    void AddItem(const Ref<T>& disposable) {
        if (disposable) disposables += Completion<>(disposable, &T::Dispose);
    }
    void AddItem(Tween tween) { tweens.Add(std::move(tween)); }
    void AddItem(RoutineHandle routine) { coroutines.Add(std::move(routine)); }

    /// Tweens are killed where they stand.
    void Dispose() {
        std::exchange(disposables, {})();
        for (Tween& tween : std::exchange(tweens, {})) tween.Kill();
        for (const RoutineHandle& routine : std::exchange(coroutines, {})) routine.Stop();
    }

private:
    Chain<> disposables;
    List<Tween> tweens;
    List<RoutineHandle> coroutines;
};

}  // namespace game
