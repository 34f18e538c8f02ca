#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/base/Classes.h"
#include "engine/base/Serialization.h"
#include "engine/scene/Component.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Copies an entity tree: first its shape, then its fields, so that every reference has a copy to point at.
///
/// Effects are copied by the hundred in a volley, so the bookkeeping is two vectors sized beforehand rather than a map,
/// and a tree copied once leaves a plan of itself behind: the classes to make, in order, and where each one's fields
/// lie. A later copy of the same tree, if its shape is still the one planned, makes its objects and copies their fields
/// from the plan, without looking up a class or describing an object; the copy is the same either way.
class Cloner {
public:
    Ref<Object> Run(Object& source, const Ref<Entity>& parent, const detail::Placement* placement) {
        const auto* component = dynamic_cast<Component*>(&source);
        Entity& root = component ? *component->entity : dynamic_cast<Entity&>(source);
        if (root.IsDestroyed()) throw Error("the destroyed entity " + root.Name() + " cannot be copied");

        // Held, as the hooks of the copy may copy other trees and change the plans.
        std::shared_ptr<Plan> plan = PlanOf(root);
        const Ref<Entity> copy = plan ? CopyShape(*plan) : CopyShapeAndPlan(root, plan);
        byOriginal_ = &plan->byOriginal;
        const Remap remap = [this](const Ref<Object>& target) { return CopyOf(target); };
        for (size_t index = 0; index < copies_.size(); ++index) {
            Object& original = *plan->steps[index].original;
            Object& twin = *copies_[index];
            if (const FieldLayout* layout = plan->steps[index].layout.get()) {
                layout->Copy(original, twin, remap);
            } else {
                CopyFields(original, twin, remap);
            }
        }
        copy->name_ += "(Clone)";
        Settle(*copy);

        copy->Relink(parent, parent ? nullptr : Scene::Active(), Keep::LocalPose);
        if (placement) copy->SetPose(placement->position, placement->rotation);
        copy->RefreshActive();
        return CopyOf(&source);
    }

private:
    /// How a tree is copied, in the order in which its objects are made: each entity, its components, then its
    /// children the same way.
    struct Plan {
        struct Step {
            Object* original = nullptr;
            const Classes::Entry* entry = nullptr;
            /// Of an entity.
            int components = 0;
            int children = 0;
            /// Null where the fields are copied by describing them.
            std::shared_ptr<const FieldLayout> layout;
        };

        Weak<Entity> root;
        std::vector<Step> steps;
        /// Each original with its place among the steps, by original.
        std::vector<std::pair<Object*, size_t>> byOriginal;
    };

    /// By the root of the tree copied.
    using Plans = std::unordered_map<const Entity*, std::shared_ptr<Plan>>;

    static Plans& AllPlans() {
        static auto* plans = new Plans;
        return *plans;
    }

    /// The tree's plan, if it still has the shape planned.
    static std::shared_ptr<Plan> PlanOf(Entity& root) {
        const auto found = AllPlans().find(&root);
        if (found == AllPlans().end()) return nullptr;
        const std::shared_ptr<Plan>& plan = found->second;
        size_t next = 0;
        if (plan->root.Get() == &root && Fits(*plan, root, next) && next == plan->steps.size()) return plan;
        return nullptr;
    }

    /// An object that took the memory of one planned is caught by its class; one of the same class copies alike.
    static bool IsPlanned(const Plan::Step& step, const Object& object) {
        return step.original == &object && typeid(object) == *step.entry->type;
    }

    static bool Fits(const Plan& plan, const Entity& entity, size_t& next) {
        if (next >= plan.steps.size()) return false;
        const Plan::Step& step = plan.steps[next++];
        if (!IsPlanned(step, entity) || step.components != entity.components_.Count() ||
            step.children != entity.children_.Count() || next + step.components > plan.steps.size())
            return false;
        for (const Ref<Component>& component : entity.components_) {
            if (!IsPlanned(plan.steps[next++], *component)) return false;
        }
        for (const Ref<Entity>& child : entity.children_) {
            if (!Fits(plan, *child, next)) return false;
        }
        return true;
    }

    /// Plans that outlived their trees go once the plans have doubled since the last sweep.
    static void Remember(const Entity& root, std::shared_ptr<Plan> plan) {
        static size_t sweepAt = 64;
        Plans& plans = AllPlans();
        plans[&root] = std::move(plan);
        if (plans.size() < sweepAt) return;
        std::erase_if(plans, [](const auto& entry) { return !entry.second->root; });
        sweepAt = std::max<size_t>(64, 2 * plans.size());
    }

    /// The first copy of a tree: the classes are looked up and the plan written down.
    Ref<Entity> CopyShapeAndPlan(Entity& root, std::shared_ptr<Plan>& plan) {
        plan = std::make_shared<Plan>();
        plan->root = Ref<Entity>(&root);
        const size_t count = CountObjects(root);
        plan->steps.reserve(count);
        copies_.reserve(count);
        const Ref<Entity> copy = CopyShape(*plan, root);
        for (size_t index = 0; index < copies_.size(); ++index) {
            Plan::Step& step = plan->steps[index];
            step.layout = LayoutOf(*step.original, *copies_[index], step.entry->size);
        }
        plan->byOriginal.reserve(count);
        for (size_t index = 0; index < plan->steps.size(); ++index)
            plan->byOriginal.emplace_back(plan->steps[index].original, index);
        std::ranges::sort(plan->byOriginal, {}, &std::pair<Object*, size_t>::first);
        Remember(root, plan);
        return copy;
    }

    static size_t CountObjects(const Entity& entity) {
        size_t count = 1 + entity.components_.size();
        for (const Ref<Entity>& child : entity.children_) count += CountObjects(*child);
        return count;
    }

    /// Shared by the objects of a class wherever they lie alike, which is nearly always.
    static std::shared_ptr<const FieldLayout> LayoutOf(Object& original, Object& blank, size_t size) {
        static auto* byClass = new std::unordered_map<const std::type_info*, std::shared_ptr<const FieldLayout>>;
        std::shared_ptr<const FieldLayout> layout = FieldLayout::Learn(original, blank, size);
        if (!layout) return nullptr;
        std::shared_ptr<const FieldLayout>& shared = (*byClass)[&typeid(original)];
        if (!shared || !(*shared == *layout)) shared = layout;
        return shared;
    }

    template <class T>
    Ref<T> Blank(T& original, Plan& plan) {
        const Classes::Entry* entry = Classes::Of(typeid(original));
        if (!entry) throw Error(TypeName(typeid(original)) + " lacks its REGISTER_CLASS");
        plan.steps.push_back({&original, entry});
        return Make(*entry).As<T>();
    }

    Ref<Object> Make(const Classes::Entry& entry) {
        Ref<Object> copy = entry.create();
        copies_.push_back(copy);
        return copy;
    }

    Ref<Entity> CopyShape(Plan& plan, Entity& original) {
        // Its fields are copied from it as they lie.
        original.TakeRotationFromKeeper();
        const size_t place = plan.steps.size();
        const Ref<Entity> copy = Blank(original, plan);
        plan.steps[place].components = original.components_.Count();
        plan.steps[place].children = original.children_.Count();
        copy->components_.reserve(original.components_.size());
        for (const Ref<Component>& component : original.components_) {
            const Ref<Component> twin = Blank(*component, plan);
            twin->SetEnabled(component->IsEnabled());
            copy->AddComponent(twin);
        }
        copy->children_.reserve(original.children_.size());
        for (const Ref<Entity>& child : original.children_) {
            const Ref<Entity> twin = CopyShape(plan, *child);
            twin->SetParentLink(copy);
            copy->children_.Add(twin);
            copy->NoteTreeChange();
        }
        return copy;
    }

    /// The same as above, by a plan that the tree still fits.
    Ref<Entity> CopyShape(const Plan& plan) {
        copies_.reserve(plan.steps.size());
        size_t next = 0;
        return CopyShape(plan, next);
    }

    Ref<Entity> CopyShape(const Plan& plan, size_t& next) {
        const Plan::Step& step = plan.steps[next++];
        static_cast<Entity*>(step.original)->TakeRotationFromKeeper();
        const Ref<Entity> copy = Make(*step.entry).As<Entity>();
        copy->components_.reserve(static_cast<size_t>(step.components));
        for (int index = 0; index < step.components; ++index) {
            const Plan::Step& part = plan.steps[next++];
            const Ref<Component> twin = Make(*part.entry).As<Component>();
            twin->SetEnabled(static_cast<Component&>(*part.original).IsEnabled());
            copy->AddComponent(twin);
        }
        copy->children_.reserve(static_cast<size_t>(step.children));
        for (int index = 0; index < step.children; ++index) {
            const Ref<Entity> twin = CopyShape(plan, next);
            twin->SetParentLink(copy);
            copy->children_.Add(twin);
            copy->NoteTreeChange();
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
        const auto found = std::ranges::lower_bound(*byOriginal_, key, {}, &std::pair<Object*, size_t>::first);
        return found != byOriginal_->end() && found->first == key ? copies_[found->second] : original;
    }

    /// In the order they were made, which is the order of the plan's steps and of copying their fields.
    std::vector<Ref<Object>> copies_;
    /// The plan's, to find a copy by its original.
    const std::vector<std::pair<Object*, size_t>>* byOriginal_ = nullptr;
};

Ref<Object> detail::Instantiate(Object& source, const Ref<Entity>& parent, const detail::Placement* placement) {
    return Cloner().Run(source, parent, placement);
}

}  // namespace engine
