#include <unordered_map>

#include "engine/base/Classes.h"
#include "engine/base/Serialization.h"
#include "engine/scene/Component.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Copies an entity tree: first its shape, then its fields, so that every reference has a copy to point at.
class Cloner {
public:
    Ref<Object> Run(Object& source, const Ref<Entity>& parent, const detail::Placement* placement) {
        const auto* component = dynamic_cast<Component*>(&source);
        Entity& root = component ? *component->entity : dynamic_cast<Entity&>(source);
        if (root.IsDestroyed()) throw Error("the destroyed entity " + root.Name() + " cannot be copied");

        const Ref<Entity> copy = CopyShape(root);
        const Remap remap = [this](const Ref<Object>& target) { return CopyOf(target); };
        for (Object* original : originals_) CopyFields(*original, *copies_.at(original), remap);
        copy->name_ += "(Clone)";
        Settle(*copy);

        copy->Relink(parent, parent ? nullptr : Scene::Active(), Keep::LocalPose);
        if (placement) copy->SetPose(placement->position, placement->rotation);
        copy->RefreshActive();
        return CopyOf(&source);
    }

private:
    template <class T>
    Ref<T> Blank(T& original) {
        const Classes::Entry* entry = Classes::Of(typeid(original));
        if (!entry) throw Error(TypeName(typeid(original)) + " lacks its REGISTER_CLASS");
        originals_.push_back(&original);
        return (copies_[&original] = entry->create()).template As<T>();
    }

    Ref<Entity> CopyShape(Entity& original) {
        const Ref<Entity> copy = Blank(original);
        for (const Ref<Component>& component : original.components_) {
            const Ref<Component> twin = Blank(*component);
            twin->SetEnabled(component->IsEnabled());
            copy->AddComponent(twin);
        }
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
        const auto found = copies_.find(original.Get());
        return found == copies_.end() ? original : found->second;
    }

    std::vector<Object*> originals_;
    std::unordered_map<Object*, Ref<Object>> copies_;
};

Ref<Object> detail::Instantiate(Object& source, const Ref<Entity>& parent, const Placement* placement) {
    return Cloner().Run(source, parent, placement);
}

}  // namespace engine
