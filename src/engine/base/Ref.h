#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

template <class T>
class Weak;

namespace detail {

template <class From, class To>
concept PointsTo = std::is_convertible_v<From*, To*>;

template <class T>
Object* ObjectOf(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    } else {
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
    }
}

/// Where a cast from an object's `Object` part lands, for the classes of object that it was asked of lately. Two ways
/// to a set, the one used last first, so that two classes that share a set take turns without pushing each other
/// out: a search up a figure or a window asks of twenty or more classes in turn, which a handful of slots kept
/// forgetting.
struct CastMemo {
    static constexpr int kSetBits = 5;
    static constexpr size_t kSets = size_t{1} << kSetBits;
    /// The offset that stands for a failed cast.
    static constexpr std::ptrdiff_t kFails = PTRDIFF_MIN;

    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kFails;
    };
    struct Set {
        Slot ways[2];
    };
    Set sets[kSets];

    Set& SetOf(const std::type_info* type) {
        constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
        return sets[(reinterpret_cast<uintptr_t>(type) * kSpread) >> (64 - kSetBits)];
    }
};

/// `dynamic_cast<U*>(object)`. The rules of a crowd ask the same few questions of the same few classes thousands of
/// times a frame, and the language's cast walks the class tree and compares the classes' names each time. As no class
/// inherits `Object` twice or virtually, the answer depends on the object's class alone: where the cast lands lies at
/// a fixed offset from the object's `Object` part, so that is what is kept, once for each thread.
template <class U>
U* CastTo(Object* object) {
    if (!object) return nullptr;
    static thread_local CastMemo memo;
    const std::type_info* type = &typeid(*object);
    CastMemo::Set& set = memo.SetOf(type);
    const auto base = reinterpret_cast<uintptr_t>(object);
    std::ptrdiff_t offset;
    if (set.ways[0].type == type) {
        offset = set.ways[0].offset;
    } else if (set.ways[1].type == type) {
        offset = set.ways[1].offset;
        std::swap(set.ways[0], set.ways[1]);
    } else {
        U* cast = dynamic_cast<U*>(object);
        set.ways[1] = set.ways[0];
        set.ways[0] = {type,
                       cast ? static_cast<std::ptrdiff_t>(reinterpret_cast<uintptr_t>(cast) - base) : CastMemo::kFails};
        return cast;
    }
    U* cast = offset == CastMemo::kFails ? nullptr : reinterpret_cast<U*>(base + static_cast<uintptr_t>(offset));
    // Checked wherever assertions are on, which covers every class that the tests make.
    assert(cast == dynamic_cast<U*>(object));
    return cast;
}

}  // namespace detail

/// An owning reference to an `Object`, or to an interface of one. `T` may be only forward-declared.
///
/// It tests false when empty or when the object was destroyed. Using an empty one throws; a destroyed object stays
/// readable.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <detail::PointsTo<T> U>
    Ref(U* pointer) : Ref(pointer, detail::ObjectOf(pointer)) {}
    template <detail::PointsTo<T> U>
    Ref(const Ref<U>& other) : Ref(other.pointer_, other.object_) {}
    template <detail::PointsTo<T> U>
    Ref(const Weak<U>& other) : Ref(other.Get(), other ? other.Identity() : nullptr) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() { detail::Lifetime::Release(object_); }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    explicit operator bool() const { return object_ && !object_->IsDestroyed(); }
    T* operator->() const {
        if (!pointer_) detail::Lifetime::ThrowEmpty(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    /// The raw pointer, null when empty; valid until the end of the frame.
    T* Get() const { return pointer_; }
    Object* Identity() const { return object_; }

    /// The object as class or interface `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        U* converted = detail::CastTo<U>(object_);
        return Ref<U>(converted, converted ? object_ : nullptr);
    }
    template <class U>
    bool Is() const {
        return detail::CastTo<U>(object_) != nullptr;
    }
    template <class U>
    bool IsExactly() const {
        return object_ && typeid(*object_) == typeid(U);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.object_;
    }
    template <class U>
    bool operator==(U* other) const {
        return object_ == detail::ObjectOf(other);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, Object* object) : pointer_(pointer), object_(object) { detail::Lifetime::Retain(object_); }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

/// An observing reference. It tests false, and throws when used, once its object is destroyed or has no owner left.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <detail::PointsTo<T> U>
    Weak(U* pointer) : pointer_(pointer), cell_(detail::Lifetime::Observe(detail::ObjectOf(pointer))) {}
    template <detail::PointsTo<T> U>
    Weak(const Ref<U>& other) : pointer_(other.Get()), cell_(detail::Lifetime::Observe(other.Identity())) {}
    template <detail::PointsTo<T> U>
    Weak(const Weak<U>& other) : Weak(Ref<U>(other)) {}
    Weak(const Weak& other) : pointer_(other.pointer_), cell_(other.cell_) {
        if (cell_) ++cell_->holders;
    }
    Weak(Weak&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), cell_(std::exchange(other.cell_, nullptr)) {}
    ~Weak() { detail::Lifetime::Forget(cell_); }

    Weak& operator=(Weak other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(cell_, other.cell_);
        return *this;
    }

    explicit operator bool() const { return detail::Lifetime::IsAlive(Identity()); }
    T* operator->() const {
        if (!*this) detail::Lifetime::ThrowEmpty(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    /// The raw pointer, null when the object has gone; valid until the end of the frame.
    T* Get() const { return *this ? pointer_ : nullptr; }
    Object* Identity() const { return cell_ ? cell_->object : nullptr; }
    Ref<T> Lock() const { return *this; }

    template <class U>
    Ref<U> As() const {
        return Lock().template As<U>();
    }
    template <class U>
    bool Is() const {
        return Lock().template Is<U>();
    }
    template <class U>
    bool IsExactly() const {
        return Lock().template IsExactly<U>();
    }

    template <class U>
    bool operator==(const Weak<U>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(U* other) const {
        return Identity() == detail::ObjectOf(other);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* pointer_ = nullptr;
    detail::WeakCell* cell_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const Weak<T>&) -> Ref<T>;
template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(const Ref<T>&) -> Weak<T>;

/// Makes an object and runs its second construction step.
template <class T, class... Arguments>
Ref<T> New(Arguments&&... arguments) {
    const Ref<T> object = new T(std::forward<Arguments>(arguments)...);
    detail::Lifetime::Release(object.Identity());
    detail::Lifetime::Construct(object.Identity());
    return object;
}

}  // namespace engine
