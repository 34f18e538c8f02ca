#pragma once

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
