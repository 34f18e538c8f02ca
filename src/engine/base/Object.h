#pragma once

#include <cstddef>
#include <new>
#include <typeinfo>

namespace engine {

class Fields;
class Methods;
class Object;

/// What a reflected reference to a class means in content.
enum class Referenced {
    Owned,  ///< a record written in place and copied with its holder
    Asset,  ///< an asset path
    Scene,  ///< an entity or component found in the tree
};

namespace detail {

/// Outlives its object for as long as weak references ask about it.
struct WeakCell {
    Object* object;
    int holders;
    /// It lies just in front of its object, in the memory that `Object::operator new` took for both, which goes
    /// back when neither is wanted any more.
    bool inFront = false;
    /// In front of an object that has been deleted: the memory waits for the last weak reference.
    bool objectGone = false;
};

struct Lifetime;

}  // namespace detail

/// The base of everything with identity. Make one with `New`, hold it with `Ref` or `Weak` (see Ref.h).
///
/// An object whose last `Ref` goes is dead at once to every `Weak`, but its memory stays until `Reclaim`, which the
/// frame loop calls between frames. So `this` is valid to the end of any call.
class Object {
public:
    static constexpr Referenced kReferenced = Referenced::Owned;

    Object();
    /// A copy is a new object: it shares no references with its source.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Each object made with `new` has room for its weak cell just in front of it, so that asking whether it lives
    /// reads the line of its header rather than a cell somewhere else on the heap: a crowd's frame asks that of
    /// thousands of objects.
    static void* operator new(size_t size);
    static void operator delete(void* memory);
    static void* operator new(size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::align_val_t alignment) { ::operator delete(memory, alignment); }
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    /// True once the object has been torn down; every `Ref` and `Weak` to it then tests false.
    bool IsDestroyed() const { return destroyed_; }

    /// Lists the fields that content, JSON, SQL and cloning see (see Fields.h).
    virtual void Describe(Fields& fields) {}
    /// Lists the methods that content may call by name (see Methods.h).
    virtual void DescribeMethods(Methods& methods) {}

    /// Frees the objects that nothing owns any more.
    static void Reclaim();
    /// How many objects exist, for leak figures.
    static int LiveCount();

protected:
    /// The second step of construction, run by `New`: the place for virtual calls and for starting routines.
    virtual void Construct() {}
    void MarkDestroyed() { destroyed_ = true; }

private:
    friend struct detail::Lifetime;

    // Starts at one, adopted by New, so that a constructor may hand out references to its object.
    int owners_ = 1;
    bool destroyed_ = false;
    bool awaitingReclaim_ = false;
    /// The memory in front of it holds a cell for it.
    bool roomForCell_ = false;
    detail::WeakCell* cell_ = nullptr;
};

namespace detail {

/// The counting behind Ref, Weak and New.
struct Lifetime {
    static void Retain(Object* object) {
        if (object) ++object->owners_;
    }
    static void Release(Object* object) {
        if (object && --object->owners_ == 0) Abandon(object);
    }
    static bool IsAlive(const Object* object) { return object && object->owners_ > 0 && !object->destroyed_; }
    /// How many `Ref`s hold it: what the asset table asks before it lets an asset go.
    static int Owners(const Object* object) { return object ? object->owners_ : 0; }
    static void Construct(Object* object) { object->Construct(); }

    static void Abandon(Object* object);
    static WeakCell* Observe(Object* object);
    static void Forget(WeakCell* cell);
    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType);
};

}  // namespace detail
}  // namespace engine
