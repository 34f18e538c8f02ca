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
    return static_cast<int>(std::ranges::count_if(*entries_, [](const auto& entry) { return bool(entry); }));
}

namespace {

/// The entries to edit in place. While a call in progress or a copy of the chain shares them, they are copied first,
/// so that those keep the entries they began with. Every list is made here as a mutable vector, so editing one that
/// nothing else holds is sound.
std::vector<CallbackBase>& Editable(std::shared_ptr<const std::vector<CallbackBase>>& entries) {
    if (!entries || entries.use_count() > 1) {
        entries = entries ? std::make_shared<std::vector<CallbackBase>>(*entries)
                          : std::make_shared<std::vector<CallbackBase>>();
    }
    return const_cast<std::vector<CallbackBase>&>(*entries);
}

}  // namespace

void ChainBase::Add(const CallbackBase& callback) {
    if (!callback) return;
    std::vector<CallbackBase>& entries = Editable(entries_);
    std::erase_if(entries, [](const auto& entry) { return !entry; });
    entries.push_back(callback);
}

void ChainBase::Remove(const CallbackBase& callback) {
    if (!Contains(callback)) return;
    std::vector<CallbackBase>& entries = Editable(entries_);
    entries.erase(std::prev(std::find(entries.rbegin(), entries.rend(), callback).base()));
}

bool ChainBase::Contains(const CallbackBase& callback) const {
    return entries_ && std::find(entries_->begin(), entries_->end(), callback) != entries_->end();
}

}  // namespace engine::detail
