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

void ChainBase::Add(const CallbackBase& callback) {
    if (!callback) return;
    std::vector<CallbackBase> entries;
    if (entries_) {
        std::ranges::copy_if(*entries_, std::back_inserter(entries), [](const auto& entry) { return bool(entry); });
    }
    entries.push_back(callback);
    entries_ = std::make_shared<const std::vector<CallbackBase>>(std::move(entries));
}

void ChainBase::Remove(const CallbackBase& callback) {
    if (!Contains(callback)) return;
    std::vector<CallbackBase> entries = *entries_;
    entries.erase(std::prev(std::find(entries.rbegin(), entries.rend(), callback).base()));
    entries_ = std::make_shared<const std::vector<CallbackBase>>(std::move(entries));
}

bool ChainBase::Contains(const CallbackBase& callback) const {
    return entries_ && std::find(entries_->begin(), entries_->end(), callback) != entries_->end();
}

}  // namespace engine::detail
