#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/scene/Entity.h"

namespace engine {

/// A set of root entities that are loaded and unloaded together. Several may be loaded at once.
class Scene : public Object {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    /// A new, empty, loaded scene.
    static Ref<Scene> Create(std::string name);
    /// The scene that new roots join; the persistent one when no other is.
    static Ref<Scene> Active();
    /// Holds the entities that outlive scene loads.
    static Ref<Scene> Persistent();
    /// In order of loading, the persistent one included.
    static const List<Ref<Scene>>& Loaded();
    static Ref<Scene> Named(std::string_view name);

    const std::string& Name() const { return name_; }
    const List<Ref<Entity>>& Roots() const { return roots_; }
    void MakeActive();
    /// Makes the entity a root of this scene, waking it if it was dormant.
    void Add(const Ref<Entity>& entity);
    /// Wakes dormant entities together, so that the hooks of each can find the others.
    void AddAll(const List<Ref<Entity>>& entities);
    /// Destroys the scene and all in it, at once.
    void Unload();

    // Searches of every loaded scene.

    /// The first active entity with that name, or at that path below any entity.
    static Ref<Entity> Find(std::string_view nameOrPath);
    static List<Ref<Entity>> FindTagged(std::string_view tag);

    template <class T>
    static List<Ref<T>> FindComponents(Hidden hidden = Hidden::Skip) {
        List<Ref<T>> found;
        for (const Ref<Entity>& root : AllRoots(hidden)) found.AddAll(root->GetAllInChildren<T>(hidden));
        return found;
    }
    template <class T>
    static Ref<T> FindComponent(Hidden hidden = Hidden::Skip) {
        for (const Ref<Entity>& root : AllRoots(hidden)) {
            if (Ref<T> found = root->GetInChildren<T>(hidden)) return found;
        }
        return nullptr;
    }

private:
    friend class Entity;

    static List<Ref<Entity>> AllRoots(Hidden hidden);

    std::string name_;
    List<Ref<Entity>> roots_;
};

}  // namespace engine
