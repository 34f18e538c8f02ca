#include "engine/base/Callback.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace engine::detail {

bool CallbackBase::operator==(const CallbackBase& other) const {
    if (target_ == other.target_) return true;
    if (!target_ || !other.target_ || owner_ != other.owner_) return false;
    const bool isLambda = target_->method == decltype(Target::method){};
    return !isLambda && target_->method == other.target_->method;
}

int ChainBase::Count() const {
    if (!entries_) return 0;
    return static_cast<int>(
        std::ranges::count_if(entries_->list, [](const Entry& entry) { return bool(entry.callback); }));
}

namespace {

/// From this many entries on a chain keeps the table of their owners: an event that hundreds of listeners leave and
/// join again, each leaving from wherever it joined, would otherwise search past every later listener each time.
constexpr size_t kPlacesFrom = 32;

/// A mix of the owner's address: its low bits choose the first slot to try, its high ones are the tag.
uint64_t Spread(const Object* owner) { return (reinterpret_cast<uintptr_t>(owner) >> 4) * 0x9E3779B97F4A7C15ull; }

uint32_t TagOf(uint64_t spread) { return static_cast<uint32_t>(spread >> 32); }

constexpr uint32_t kEmptySlot = ~uint32_t{};

template <class Entries>
void Occupy(Entries& entries, uint32_t index, const Object* owner) {
    const size_t mask = entries.places.size() - 1;
    const uint64_t spread = Spread(owner);
    size_t slot = spread & mask;
    while (entries.places[slot].index != kEmptySlot) slot = (slot + 1) & mask;
    entries.places[slot] = {TagOf(spread), index};
}

}  // namespace

/// Makes the table anew for the list as it is, or drops it for a short list. It holds twice as many slots as the list
/// can hold entries before it next grows, which is when the table is next made.
void ChainBase::MakePlaces(Entries& entries) {
    entries.places.clear();
    if (entries.list.size() < kPlacesFrom) return;
    entries.places.resize(std::bit_ceil(2 * entries.list.capacity()));
    for (size_t index = 0; index < entries.list.size(); ++index) {
        if (const Object* owner = entries.list[index].callback.owner_.Identity())
            Occupy(entries, static_cast<uint32_t>(index), owner);
    }
}

namespace {

/// The entries to edit in place. While a call in progress or a copy of the chain shares them, they are copied first,
/// so that those keep the entries they began with. Every list is made here as mutable, so editing one that nothing
/// else holds is sound.
template <class Entries>
Entries& Editable(std::shared_ptr<const Entries>& entries) {
    if (!entries || entries.use_count() > 1)
        entries = entries ? std::make_shared<Entries>(*entries) : std::make_shared<Entries>();
    return const_cast<Entries&>(*entries);
}

}  // namespace

void ChainBase::Add(const CallbackBase& callback, AnyGate gate) {
    if (!callback) return;
    Entries& entries = Editable(entries_);
    std::vector<Entry>& list = entries.list;
    // The entries whose owners have gone leave only when the list would grow: asking each entry for its owner reads a
    // line of every owner's, which a chain of hundreds of listeners that come and go would pay at every addition. The
    // list then holds at most twice the most entries that were ever alive in it at once. Removed entries, which are
    // only emptied, go at the same time, and the table of places is made anew.
    const bool full = list.size() == list.capacity();
    if (full) std::erase_if(list, [](const Entry& entry) { return !entry.callback; });
    list.push_back({callback, gate});
    if (full || (entries.places.empty() && list.size() >= kPlacesFrom)) {
        MakePlaces(entries);
    } else if (!entries.places.empty()) {
        if (const Object* owner = callback.owner_.Identity())
            Occupy(entries, static_cast<uint32_t>(list.size() - 1), owner);
    }
}

void ChainBase::Remove(const CallbackBase& callback) {
    // An emptied entry below is equal to nothing but an empty callback, which no entry is.
    if (!entries_ || !callback.target_) return;
    const std::vector<Entry>& list = entries_->list;
    const std::vector<Place>& places = entries_->places;
    ptrdiff_t place = -1;
    // An entry equal to a callback whose owner is alive has that owner, so it has a slot under that owner's tag.
    if (const Object* owner = callback.owner_.Identity(); owner && !places.empty()) {
        const size_t mask = places.size() - 1;
        const uint64_t spread = Spread(owner);
        const uint32_t tag = TagOf(spread);
        for (size_t slot = spread & mask; places[slot].index != kEmptySlot; slot = (slot + 1) & mask) {
            const auto index = static_cast<ptrdiff_t>(places[slot].index);
            if (places[slot].tag == tag && index > place && list[index].callback == callback) place = index;
        }
    } else {
        const auto found = std::ranges::find(list.rbegin(), list.rend(), callback, &Entry::callback);
        if (found != list.rend()) place = std::distance(list.begin(), std::prev(found.base()));
    }
    if (place < 0) return;
    // The entry is emptied where it lies rather than erased, which would move every later entry up one place: a
    // chain of hundreds of listeners that leave and come back pays that at every return. An empty entry hears
    // nothing and is counted as nobody, and it leaves with the gone ones when the list would grow.
    Editable(entries_).list[place] = {};
}

bool ChainBase::Contains(const CallbackBase& callback) const {
    return entries_ && callback.target_ &&
           std::ranges::find(entries_->list, callback, &Entry::callback) != entries_->list.end();
}

}  // namespace engine::detail
