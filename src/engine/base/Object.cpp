#include "engine/base/Object.h"

#include <utility>
#include <vector>

#include "engine/base/Error.h"

namespace engine {
namespace {

int liveCount = 0;

/// What `Object::operator new` takes in front of an object.
constexpr size_t kCellRoom = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(sizeof(detail::WeakCell) <= kCellRoom);

/// The object that `Object::operator new` has just made room for, until its constructor claims the cell in front: only
/// an object whose `Object` part begins its memory can.
thread_local const void* awaitingConstruction = nullptr;

detail::WeakCell* CellInFront(const void* memory) {
    return reinterpret_cast<detail::WeakCell*>(static_cast<std::byte*>(const_cast<void*>(memory)) - kCellRoom);
}

// Never destroyed: references held by statics are released after it would have been.
std::vector<Object*>& Abandoned() {
    static auto* abandoned = new std::vector<Object*>;
    return *abandoned;
}

/// The list that the last reclaiming emptied, kept with its room, so that abandoning takes nothing from the heap once
/// the lists have grown to a frame's worth.
std::vector<Object*>& SpareAbandoned() {
    static auto* spare = new std::vector<Object*>;
    return *spare;
}

}  // namespace

Object::Object() : roomForCell_(std::exchange(awaitingConstruction, nullptr) == this) { ++liveCount; }

void* Object::operator new(size_t size) {
    auto* memory = static_cast<std::byte*>(::operator new(size + kCellRoom));
    new (memory) detail::WeakCell{nullptr, 0, true};
    awaitingConstruction = memory + kCellRoom;
    return memory + kCellRoom;
}

void Object::operator delete(void* memory) {
    if (!memory) return;
    if (awaitingConstruction == memory) awaitingConstruction = nullptr;
    detail::WeakCell* cell = CellInFront(memory);
    if (cell->holders > 0) {
        cell->objectGone = true;
        return;
    }
    ::operator delete(cell);
}

Object::~Object() {
    --liveCount;
    if (!cell_) return;
    cell_->object = nullptr;
    detail::Lifetime::Forget(cell_);
}

void Object::Reclaim() {
    while (!Abandoned().empty()) {
        // Those abandoned meanwhile wait for the next round, in the spare list.
        std::vector<Object*> round = std::exchange(Abandoned(), std::move(SpareAbandoned()));
        for (Object* object : round) {
            if (object->owners_ > 0) {
                object->awaitingReclaim_ = false;
            } else {
                delete object;
            }
        }
        round.clear();
        SpareAbandoned() = std::move(round);
    }
}

int Object::LiveCount() { return liveCount; }

namespace detail {

void Lifetime::Abandon(Object* object) {
    if (!std::exchange(object->awaitingReclaim_, true)) Abandoned().push_back(object);
}

WeakCell* Lifetime::Observe(Object* object) {
    if (!object) return nullptr;
    if (!object->cell_) {
        object->cell_ = object->roomForCell_ ? CellInFront(object) : new WeakCell{nullptr, 0};
        *object->cell_ = {object, 1, object->roomForCell_};
    }
    ++object->cell_->holders;
    return object->cell_;
}

void Lifetime::Forget(WeakCell* cell) {
    if (!cell || --cell->holders > 0) return;
    if (!cell->inFront) return delete cell;
    // An object still alive holds its own cell, so the last holder to go is a weak reference after the object.
    if (cell->objectGone) ::operator delete(cell);
}

void Lifetime::ThrowEmpty(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw Error("use of a missing or destroyed " + name);
}

}  // namespace detail
}  // namespace engine
