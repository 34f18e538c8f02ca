#include <algorithm>

#include "engine/base/Classes.h"
#include "engine/base/Serialization.h"
#include "engine/scene/Component.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Copies an entity tree: first its shape, then its fields, so that every reference has a copy to point at.
///
/// Effects are copied by the hundred in a volley, so the bookkeeping is two vectors sized beforehand rather than a map.
class Cloner {
public:
    Ref<Object> Run(Object& source, const Ref<Entity>& parent, const detail::Placement* placement) {
        const auto* component = dynamic_cast<Component*>(&source);
        Entity& root = component ? *component->entity : dynamic_cast<Entity&>(source);
        if (root.IsDestroyed()) throw Error("the destroyed entity " + root.Name() + " cannot be copied");

        const size_t count = CountObjects(root);
        copies_.reserve(count);
        byOriginal_.reserve(count);
        const Ref<Entity> copy = CopyShape(root);
        std::ranges::sort(byOriginal_, {}, &Pair::first);
        const Remap remap = [this](const Ref<Object>& target) { return CopyOf(target); };
        for (const auto& [original, twin] : copies_) CopyFields(*original, *twin, remap);
        copy->name_ += "(Clone)";
        Settle(*copy);

        copy->Relink(parent, parent ? nullptr : Scene::Active(), Keep::LocalPose);
        if (placement) copy->SetPose(placement->position, placement->rotation);
        copy->RefreshActive();
        return CopyOf(&source);
    }

private:
    static size_t CountObjects(const Entity& entity) {
        size_t count = 1 + entity.components_.size();
        for (const Ref<Entity>& child : entity.children_) count += CountObjects(*child);
        return count;
    }

    template <class T>
    Ref<T> Blank(T& original) {
        const Classes::Entry* entry = Classes::Of(typeid(original));
        if (!entry) throw Error(TypeName(typeid(original)) + " lacks its REGISTER_CLASS");
        const Ref<Object> copy = entry->create();
        copies_.emplace_back(&original, copy);
        byOriginal_.emplace_back(&original, copy.Get());
        return copy.As<T>();
    }

    Ref<Entity> CopyShape(Entity& original) {
        const Ref<Entity> copy = Blank(original);
        copy->components_.reserve(original.components_.size());
        for (const Ref<Component>& component : original.components_) {
            const Ref<Component> twin = Blank(*component);
            twin->SetEnabled(component->IsEnabled());
            copy->AddComponent(twin);
        }
        copy->children_.reserve(original.children_.size());
        for (const Ref<Entity>& child : original.children_) {
            const Ref<Entity> twin = CopyShape(*child);
            twin->SetParentLink(copy);
            copy->children_.Add(twin);
        }
        return copy;
    }

    /// Lets subclasses take their places below their parents, now that they have their fields.
    static void Settle(Entity& entity) {
        for (const Ref<Entity>& child : entity.children_) {
            child->OnParentChanged(Keep::LocalPose);
            Settle(*child);
        }
    }

    Ref<Object> CopyOf(const Ref<Object>& original) const {
        Object* const key = original.Get();
        const auto found = std::ranges::lower_bound(byOriginal_, key, {}, &Pair::first);
        return found != byOriginal_.end() && found->first == key ? Ref<Object>(found->second) : original;
    }

    using Pair = std::pair<Object*, Object*>;

    /// In the order they were made, which is the order their fields are copied in.
    std::vector<std::pair<Object*, Ref<Object>>> copies_;
    /// The same, by original, to find a copy.
    std::vector<Pair> byOriginal_;
};

Ref<Object> detail::Instantiate(Object& source, const Ref<Entity>& parent, const detail::Placement* placement) {
    return Cloner().Run(source, parent, placement);
}

}  // namespace engine
