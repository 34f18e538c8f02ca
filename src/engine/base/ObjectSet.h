#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace engine {

/// Objects in the order they joined, each at most once, observed rather than owned: a destroyed one simply drops out.
/// Unlike `LiveList`, which holds its members, it lets them go when their owners do, so an address may come back as
/// another object's.
///
/// Joining and leaving take constant time however many there are, since a pool may hand out hundreds of clones at
/// once. A leaver leaves a gap; gaps and destroyed objects are swept out whenever the list has doubled since the last
/// sweep. Places are found in an open table of addresses, so that nothing is allocated between sweeps.
template <class T>
class ObjectSet {
public:
    ObjectSet() { Reindex(); }

    /// False when it is already there, where it keeps its place.
    bool Add(const Ref<T>& object) {
        if (!object) return false;
        Place& place = PlaceOf(object.Identity());
        if (place.object) {
            if (items_[place.index] == object) return false;
            // The address belonged to an object that has left or gone.
            items_[place.index] = nullptr;
        }
        place = {object.Identity(), items_.size()};
        items_.push_back(object);
        if (items_.size() >= sweepAt_) Sweep();
        return true;
    }

    /// False when it is not there. A destroyed object can still be taken out.
    bool Remove(const Ref<T>& object) {
        const Place& place = PlaceOf(object.Identity());
        if (!place.object || !(items_[place.index] == object)) return false;
        // The place stays, pointing at a gap, until the next sweep.
        items_[place.index] = nullptr;
        return true;
    }

    /// Those that still exist, in order, leaving the set empty.
    List<Ref<T>> TakeAll() {
        List<Ref<T>> remaining;
        for (const Weak<T>& item : std::exchange(items_, {})) {
            if (item) remaining.Add(item);
        }
        sweepAt_ = kFirstSweep;
        Reindex();
        return remaining;
    }

private:
    static constexpr size_t kFirstSweep = 16;

    struct Place {
        const Object* object = nullptr;
        size_t index = 0;
    };

    void Sweep() {
        std::erase_if(items_, [](const Weak<T>& item) { return !item; });
        sweepAt_ = std::max(2 * items_.size(), kFirstSweep);
        Reindex();
    }

    /// Sizes the table for every address that can join before the next sweep, at most half full.
    void Reindex() {
        places_.assign(std::bit_ceil(2 * sweepAt_), {});
        for (size_t index = 0; index < items_.size(); ++index)
            PlaceOf(items_[index].Identity()) = {items_[index].Identity(), index};
    }

    /// The place of that address, or the empty one where it would go.
    Place& PlaceOf(const Object* object) {
        const size_t mask = places_.size() - 1;
        // Fibonacci hashing spreads the aligned addresses of one allocator over the whole table.
        size_t at = static_cast<size_t>((reinterpret_cast<uintptr_t>(object) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (places_[at].object && places_[at].object != object) at = (at + 1) & mask;
        return places_[at];
    }

    std::vector<Weak<T>> items_;
    /// Where each address that joined since the last sweep has its item, gap or not.
    std::vector<Place> places_;
    /// The length of `items_` at which the next sweep is due.
    size_t sweepAt_ = kFirstSweep;
};

}  // namespace engine
