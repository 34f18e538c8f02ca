#include "engine/base/Callback.h"

#include <algorithm>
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
    return static_cast<int>(std::ranges::count_if(*entries_, [](const Entry& entry) { return bool(entry.callback); }));
}

namespace {

/// The entries to edit in place. While a call in progress or a copy of the chain shares them, they are copied first,
/// so that those keep the entries they began with. Every list is made here as a mutable vector, so editing one that
/// nothing else holds is sound.
template <class Entry>
std::vector<Entry>& Editable(std::shared_ptr<const std::vector<Entry>>& entries) {
    if (!entries || entries.use_count() > 1) {
        entries = entries ? std::make_shared<std::vector<Entry>>(*entries) : std::make_shared<std::vector<Entry>>();
    }
    return const_cast<std::vector<Entry>&>(*entries);
}

}  // namespace

void ChainBase::Add(const CallbackBase& callback, AnyGate gate) {
    if (!callback) return;
    std::vector<Entry>& entries = Editable(entries_);
    // The entries whose owners have gone leave only when the list would grow: asking each entry for its owner reads a
    // line of every owner's, which a chain of hundreds of listeners that come and go would pay at every addition. The
    // list then holds at most twice the most entries that were ever alive in it at once. Removed entries, which are
    // only emptied, go at the same time.
    if (entries.size() == entries.capacity())
        std::erase_if(entries, [](const Entry& entry) { return !entry.callback; });
    entries.push_back({callback, gate});
}

void ChainBase::Remove(const CallbackBase& callback) {
    // An emptied entry below is equal to nothing but an empty callback, which no entry is.
    if (!entries_ || !callback.target_) return;
    const auto found = std::ranges::find(entries_->rbegin(), entries_->rend(), callback, &Entry::callback);
    if (found == entries_->rend()) return;
    const auto place = std::distance(entries_->begin(), std::prev(found.base()));
    // The entry is emptied where it lies rather than erased, which would move every later entry up one place: a
    // chain of hundreds of listeners that leave and come back pays that at every return. An empty entry hears
    // nothing and is counted as nobody, and it leaves with the gone ones when the list would grow.
    Editable(entries_)[place] = {};
}

bool ChainBase::Contains(const CallbackBase& callback) const {
    return entries_ && callback.target_ && std::ranges::find(*entries_, callback, &Entry::callback) != entries_->end();
}

}  // namespace engine::detail
