#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

namespace detail {
[[noreturn]] void ThrowOutOfRange(std::ptrdiff_t index, size_t count);
}

/// A vector whose indices are checked, with the everyday operations of game code. A bad index throws `Error`.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool IsEmpty() const { return this->empty(); }
    bool HasIndex(std::ptrdiff_t index) const { return index >= 0 && index < Count(); }

    decltype(auto) operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }
    decltype(auto) First() { return (*this)[0]; }
    decltype(auto) First() const { return (*this)[0]; }
    decltype(auto) Last() { return (*this)[Count() - 1]; }
    decltype(auto) Last() const { return (*this)[Count() - 1]; }

    void Add(T item) { this->push_back(std::move(item)); }
    void AddAll(const Base& items) { this->insert(this->end(), items.begin(), items.end()); }
    void Insert(int index, T item) {
        this->insert(index == Count() ? this->end() : this->begin() + Checked(index), std::move(item));
    }
    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    /// Removes the first equal item; false when there is none.
    template <class Item>
    bool Remove(const Item& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Test>
    int RemoveIf(Test test) {
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), test));
    }
    /// Removes an item and returns it.
    T TakeAt(int index) {
        T item = std::move((*this)[index]);
        RemoveAt(index);
        return item;
    }
    void Clear() { this->clear(); }

    /// The index of the first match, or -1.
    template <class Test>
    int FindIndex(Test test) const {
        const auto found = std::find_if(this->begin(), this->end(), test);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    template <class Item>
    int IndexOf(const Item& item) const {
        return FindIndex([&](const T& each) { return each == item; });
    }
    template <class Item>
    bool Contains(const Item& item) const {
        return IndexOf(item) >= 0;
    }
    /// The first match, or a default value (an empty `Ref`).
    template <class Test>
    T Find(Test test) const {
        const int index = FindIndex(test);
        return index < 0 ? T{} : (*this)[index];
    }
    template <class Test>
    List Where(Test test) const {
        List matches;
        for (const T& item : *this) {
            if (test(item)) matches.Add(item);
        }
        return matches;
    }
    template <class Test>
    bool Any(Test test) const {
        return FindIndex(test) >= 0;
    }
    template <class Test>
    bool All(Test test) const {
        return std::all_of(this->begin(), this->end(), test);
    }
    template <class Test>
    int CountIf(Test test) const {
        return static_cast<int>(std::count_if(this->begin(), this->end(), test));
    }

    /// Sorts by rising key; items of equal key keep their order.
    template <class Key>
    void SortBy(Key key) {
        std::stable_sort(this->begin(), this->end(), [&](const T& a, const T& b) { return key(a) < key(b); });
    }

    /// A copy to walk while the list itself may change.
    List Snapshot() const { return *this; }

private:
    size_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index)) detail::ThrowOutOfRange(index, this->size());
        return static_cast<size_t>(index);
    }
};

}  // namespace engine
