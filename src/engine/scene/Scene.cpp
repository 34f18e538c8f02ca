/*
 * Keeps the list of loaded scenes, whose strong references hold each one from its creation until
 * `Unload` takes it out; the active and the persistent scene are weak pointers beside it. Entities
 * enter a scene by being relinked to it as roots, and the static searches gather the roots of
 * every listed scene and go down from there.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Internal.h"

namespace engine {
namespace {

Weak<Scene> active;
Weak<Scene> persistent;

// Never destroyed, so that a run may end with scenes still loaded.
List<Ref<Scene>>& Scenes() {
    static auto* scenes = new List<Ref<Scene>>;
    return *scenes;
}

}  // namespace

Ref<Scene> Scene::Create(std::string name) { return Scenes().emplace_back(New<Scene>(std::move(name))); }

Ref<Scene> Scene::Active() { return active ? active.Lock() : Persistent(); }

Ref<Scene> Scene::Persistent() {
    // Made on first use, and again if the former one has gone.
    if (!persistent) persistent = Create("Persistent");
    return persistent;
}

const List<Ref<Scene>>& Scene::Loaded() { return Scenes(); }

Ref<Scene> Scene::Named(std::string_view name) {
    return Scenes().Find([&](const Ref<Scene>& scene) { return scene->name_ == name; });
}

void Scene::MakeActive() { active = this; }

void Scene::Add(const Ref<Entity>& entity) {
    // An entity taken from a parent keeps its place in the world; without a parent, its local pose
    // is that place already.
    entity->Relink(nullptr, this, entity->Parent() ? Keep::WorldPose : Keep::LocalPose);
    entity->RefreshActive();
}

void Scene::AddAll(const List<Ref<Entity>>& entities) {
    List<Ref<Component>> parentsFirst;
    List<Ref<Component>> childrenFirst;
    for (const Ref<Entity>& entity : entities) {
        entity->Relink(nullptr, this, Keep::LocalPose);
        entity->SpreadActive(parentsFirst, childrenFirst);
    }
    // Every entity is linked before these loops start, and every gathered component goes through
    // `Create` before the first `Refresh`.
    for (const Ref<Component>& component : childrenFirst) detail::Lifecycle::Create(*component);
    for (const Ref<Component>& component : parentsFirst) detail::Lifecycle::Refresh(*component);
}

void Scene::Unload() {
    // Destruction hooks may add roots of their own; a root that is already being destroyed leaves by itself.
    while (const Ref<Entity> root = roots_.Find([](const Ref<Entity>& each) { return !each->dying_; }))
        root->DestroyNow();
    MarkDestroyed();
    // May drop the last reference to this scene, so no member may be touched after it.
    Scenes().Remove(this);
}

Ref<Entity> Scene::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    for (const Ref<Entity>& entity : FindComponents<Entity>()) {
        if (entity->Name() != nameOrPath.substr(0, slash)) continue;
        // `Door/Handle` picks entities named `Door`, then looks for `Handle` below each; a `Door`
        // without an active `Handle` does not end the search.
        const Ref<Entity> found = slash == std::string_view::npos ? entity : entity->Find(nameOrPath.substr(slash + 1));
        if (found && found->IsActive()) return found;
    }
    return nullptr;
}

List<Ref<Entity>> Scene::FindTagged(std::string_view tag) {
    return FindComponents<Entity>().Where([&](const Ref<Entity>& entity) { return entity->tag == tag; });
}

List<Ref<Entity>> Scene::AllRoots(Hidden hidden) {
    List<Ref<Entity>> roots;
    for (const Ref<Scene>& scene : Scenes()) roots.AddAll(scene->roots_);
    if (hidden == Hidden::Skip) roots.RemoveIf([](const Ref<Entity>& root) { return !root->IsActive(); });
    return roots;
}

}  // namespace engine
