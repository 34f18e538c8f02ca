#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/List.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissingKey(std::string_view key);
}

/// A small map that keeps insertion order and searches linearly. Reading a missing key throws `Error`.
/// Adding or removing a key invalidates references to the values.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    int Count() const { return entries_.Count(); }
    bool IsEmpty() const { return entries_.IsEmpty(); }
    bool Contains(const Key& key) const { return IndexOf(key) >= 0; }

    Mapped& operator[](const Key& key) { return entries_[Required(key)].second; }
    const Mapped& operator[](const Key& key) const { return entries_[Required(key)].second; }
    /// The value of a key, or null.
    Mapped* Find(const Key& key) {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : &entries_[index].second;
    }
    const Mapped* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    Mapped GetOr(const Key& key, Mapped fallback = {}) const {
        const Mapped* value = Find(key);
        return value ? *value : fallback;
    }
    Mapped& GetOrAdd(const Key& key) {
        Mapped* value = Find(key);
        return value ? *value : entries_.emplace_back(key, Mapped{}).second;
    }

    /// Adds the key at the end, or replaces its value in place.
    void Set(const Key& key, Mapped value) { GetOrAdd(key) = std::move(value); }
    bool Remove(const Key& key) {
        const int index = IndexOf(key);
        if (index >= 0) entries_.RemoveAt(index);
        return index >= 0;
    }
    void Clear() { entries_.Clear(); }

    /// The keys and the values as copies, safe to walk while the map changes.
    List<Key> Keys() const {
        List<Key> keys;
        for (const Entry& entry : entries_) keys.Add(entry.first);
        return keys;
    }
    List<Mapped> Values() const {
        List<Mapped> values;
        for (const Entry& entry : entries_) values.Add(entry.second);
        return values;
    }

    Entry& EntryAt(int index) { return entries_[index]; }
    const Entry& EntryAt(int index) const { return entries_[index]; }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    int IndexOf(const Key& key) const {
        return entries_.FindIndex([&](const Entry& entry) { return entry.first == key; });
    }

    int Required(const Key& key) const {
        const int index = IndexOf(key);
        if (index >= 0) return index;
        if constexpr (std::is_convertible_v<Key, std::string_view>) {
            detail::ThrowMissingKey(key);
        } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
            detail::ThrowMissingKey(std::to_string(static_cast<long long>(key)));
        } else {
            detail::ThrowMissingKey("?");
        }
    }

    List<Entry> entries_;
};

}  // namespace engine
