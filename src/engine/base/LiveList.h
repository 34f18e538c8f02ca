#pragma once

#include <vector>

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace engine {

/// Objects in order of joining, which may join and leave while the list is being walked. A walk visits, once each,
/// those that were in the list when it began and are still there at their turn. Destroyed objects drop out.
template <class T>
class LiveList {
public:
    void Add(Ref<T> item) { items_.push_back(std::move(item)); }

    void Remove(const Ref<T>& item) {
        const auto found = std::find(items_.begin(), items_.end(), item);
        if (found != items_.end()) *found = nullptr;
        Compact();
    }

    void Clear() {
        for (Ref<T>& item : items_) item = nullptr;
        Compact();
    }

    bool Contains(const Ref<T>& item) const {
        return item && std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    int Count() const { return static_cast<int>(std::count_if(items_.begin(), items_.end(), IsPresent)); }

    List<Ref<T>> Snapshot() const { return List<Ref<T>>(items_).Where(IsPresent); }

    /// Calls `visit(T&)` for each object.
    template <class Visit>
    void ForEach(Visit visit) {
        const Walk walk(*this);
        for (size_t index = 0, count = items_.size(); index < count; ++index) {
            if (items_[index]) visit(*items_[index]);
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

    void Compact() {
        if (walks_ == 0) std::erase_if(items_, [](const Ref<T>& item) { return !item; });
    }

    std::vector<Ref<T>> items_;
    int walks_ = 0;
};

}  // namespace engine
