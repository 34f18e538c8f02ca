#pragma once

#include "game/core/pools/ObjectPool.h"

namespace game {

/// The root of a model whose parts code asks for by name.
class ObjectView : public Component, public IPoolObject {
public:
    OrderedMap<std::string, Weak<Entity>> views;
    OrderedMap<std::string, std::string> values;

    Ref<Entity> gameObject() const override { return entity; }

    /// Empty when there is no such part, or it has no such component.
    template <class T>
    Ref<T> GetComponent(const std::string& id) const {
        const Ref<Entity> part = views.GetOr(id);
        return part ? part->Get<T>() : nullptr;
    }

    void Describe(Fields& fields) override { FIELDS(views, values); }
};

}  // namespace game
