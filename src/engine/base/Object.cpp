#include "engine/base/Object.h"

#include <utility>
#include <vector>

#include "engine/base/Error.h"

namespace engine {
namespace {

int liveCount = 0;

// Never destroyed: references held by statics are released after it would have been.
std::vector<Object*>& Abandoned() {
    static auto* abandoned = new std::vector<Object*>;
    return *abandoned;
}

}  // namespace

Object::Object() { ++liveCount; }

Object::~Object() {
    --liveCount;
    if (!cell_) return;
    cell_->object = nullptr;
    detail::Lifetime::Forget(cell_);
}

void Object::Reclaim() {
    while (!Abandoned().empty()) {
        for (Object* object : std::exchange(Abandoned(), {})) {
            if (object->owners_ > 0) {
                object->awaitingReclaim_ = false;
            } else {
                delete object;
            }
        }
    }
}

int Object::LiveCount() { return liveCount; }

namespace detail {

void Lifetime::Abandon(Object* object) {
    if (!std::exchange(object->awaitingReclaim_, true)) Abandoned().push_back(object);
}

WeakCell* Lifetime::Observe(Object* object) {
    if (!object) return nullptr;
    if (!object->cell_) object->cell_ = new WeakCell{object, 1};
    ++object->cell_->holders;
    return object->cell_;
}

void Lifetime::Forget(WeakCell* cell) {
    if (cell && --cell->holders == 0) delete cell;
}

void Lifetime::ThrowEmpty(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw Error("use of a missing or destroyed " + name);
}

}  // namespace detail
}  // namespace engine
