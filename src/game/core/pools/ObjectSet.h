#pragma once

#include <unordered_map>
#include <vector>

#include "game/Prelude.h"

namespace game {

/// Objects in the order they joined, each at most once, observed rather than owned: a destroyed one simply drops out.
///
/// Joining and leaving take constant time however many there are, since a volley puts hundreds of effects in play at
/// once. A leaver leaves a gap; gaps and destroyed objects are swept out whenever the list has doubled since the last
/// sweep.
template <class T>
class ObjectSet {
public:
    /// False when it is already there, where it keeps its place.
    bool Add(const Ref<T>& object) {
        if (!object) return false;
        const auto [place, added] = places_.try_emplace(object.Identity(), items_.size());
        if (!added) {
            if (items_[place->second] == object) return false;
            // The address belonged to an object that has gone.
            items_[place->second] = nullptr;
            place->second = items_.size();
        }
        items_.push_back(object);
        if (items_.size() >= sweepAt_) Sweep();
        return true;
    }

    /// False when it is not there. A destroyed object can still be taken out.
    bool Remove(const Ref<T>& object) {
        const auto place = places_.find(object.Identity());
        if (place == places_.end() || !(items_[place->second] == object)) return false;
        items_[place->second] = nullptr;
        places_.erase(place);
        return true;
    }

    /// Those that still exist, in order, leaving the set empty.
    List<Ref<T>> TakeAll() {
        List<Ref<T>> remaining;
        for (const Weak<T>& item : std::exchange(items_, {})) {
            if (item) remaining.Add(item);
        }
        places_.clear();
        sweepAt_ = kFirstSweep;
        return remaining;
    }

private:
    static constexpr size_t kFirstSweep = 16;

    void Sweep() {
        std::erase_if(items_, [](const Weak<T>& item) { return !item; });
        places_.clear();
        for (size_t index = 0; index < items_.size(); ++index) places_.emplace(items_[index].Identity(), index);
        sweepAt_ = std::max(2 * items_.size(), kFirstSweep);
    }

    std::vector<Weak<T>> items_;
    /// Where each object is in `items_`. An object deleted since the last sweep may have left its address here.
    std::unordered_map<const Object*, size_t> places_;
    /// The length of `items_` at which the next sweep is due.
    size_t sweepAt_ = kFirstSweep;
};

}  // namespace game
