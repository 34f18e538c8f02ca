#pragma once

#include "game/Prelude.h"

namespace game {

/// Recycles the storage of short-lived lists, for queries that run every frame. A list that is never released is simply
/// freed.
template <class T>
class ListPool {
public:
    /// An empty list.
    static List<T> Get() { return pool.IsEmpty() ? List<T>() : pool.TakeAt(pool.Count() - 1); }
    static void Release(List<T>&& list) {
        list.Clear();
        pool.Add(std::move(list));
    }

private:
    static inline List<List<T>> pool;
};

}  // namespace game
