#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace engine {

/// What a walk over a `LiveList` does with the object that many places after the one it visits: it may fetch what
/// the visit will read, since a walk over a crowd's objects otherwise waits on memory at each of them.
template <class Prepare>
struct Ahead {
    size_t places;
    Prepare prepare;
};

/// Objects in order of joining, which may join and leave while the list is being walked. A walk visits, once each,
/// those that were in the list when it began and are still there at their turn. Destroyed objects drop out. An object
/// is in the list at most once.
///
/// Joining and leaving take constant time, however long the list: a leaver leaves a hole, and the holes are closed
/// once they make up half of the list. A destroyed object counts as a hole each time a walk passes it.
template <class T>
class LiveList {
public:
    void Add(Ref<T> item) {
        if (!item || !positions_.try_emplace(item.Identity(), items_.size()).second) return;
        items_.push_back(std::move(item));
    }

    void Remove(const Ref<T>& item) {
        const auto found = positions_.find(item.Identity());
        if (found == positions_.end()) return;
        Forget(found->second);
        Compact();
    }

    void Clear() {
        for (Ref<T>& item : items_) item = nullptr;
        positions_.clear();
        holes_ = static_cast<int>(items_.size());
        Compact();
    }

    bool Contains(const Ref<T>& item) const { return item && positions_.contains(item.Identity()); }
    int Count() const { return static_cast<int>(std::count_if(items_.begin(), items_.end(), IsPresent)); }

    List<Ref<T>> Snapshot() const { return List<Ref<T>>(items_).Where(IsPresent); }

    /// Calls `visit(T&)` for each object, and each `ahead.prepare(T&)` for the object `ahead.places` further on, which
    /// may be one that has been destroyed.
    template <class Visit, class... Prepare>
    void ForEach(Visit visit, const Ahead<Prepare>&... ahead) {
        const Walk walk(*this);
        for (size_t index = 0, count = items_.size(); index < count; ++index) {
            [[maybe_unused]] const auto prepare = [&](const auto& next) {
                if (index + next.places < count && items_[index + next.places].Get())
                    next.prepare(*items_[index + next.places].Get());
            };
            (prepare(ahead), ...);
            if (items_[index]) {
                visit(*items_[index]);
            } else if (items_[index].Identity()) {
                // Destroyed: held until the holes are closed, since an outer walk may be inside it.
                ++holes_;
            }
        }
    }

private:
    /// Keeps the indices steady while any walk is under way.
    struct Walk {
        LiveList& list;
        explicit Walk(LiveList& walked) : list(walked) { ++list.walks_; }
        ~Walk() {
            --list.walks_;
            list.Compact();
        }
    };

    static bool IsPresent(const Ref<T>& item) { return static_cast<bool>(item); }

    /// Empties a place.
    void Forget(size_t index) {
        positions_.erase(items_[index].Identity());
        items_[index] = nullptr;
        ++holes_;
    }

    /// Closes the holes once they are many. Destroyed objects go at the same time; the list still holds them, so their
    /// places in `positions_` cannot have passed to newer objects.
    void Compact() {
        if (walks_ != 0 || holes_ * 2 < static_cast<int>(items_.size())) return;
        std::erase_if(items_, [&](const Ref<T>& item) {
            if (item) return false;
            if (item.Identity()) positions_.erase(item.Identity());
            return true;
        });
        for (size_t index = 0; index < items_.size(); ++index) positions_[items_[index].Identity()] = index;
        holes_ = 0;
    }

    std::vector<Ref<T>> items_;
    /// Where each object is in `items_`.
    std::unordered_map<const Object*, size_t> positions_;
    /// Empty places in `items_`.
    int holes_ = 0;
    int walks_ = 0;
};

}  // namespace engine
