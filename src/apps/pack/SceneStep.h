#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/pack/Products.h"
#include "engine/base/Classes.h"
#include "engine/scene/Entity.h"

namespace pack {

/// Derives assets from finished trees, such as a scene's navigation mesh. Runs on the main thread whenever anything
/// has changed, so whatever is slow goes through `Remember`.
class SceneStep {
public:
    struct Context {
        /// The path of the scene or prefab.
        std::string path;
        Place place;
        /// Dormant, with its assets loaded.
        engine::Ref<engine::Entity> root;
        /// The bytes that `make` gave for this key in an earlier run, or gives now. Put all input in the key.
        std::function<std::string(const std::string& key, const std::function<std::string()>& make)> Remember;
    };

    virtual ~SceneStep() = default;

    /// The step runs for each scene or prefab that has a component of this class.
    virtual std::string Trigger() const = 0;
    /// A text field of that class, which is then filled with a path that no other component has.
    virtual std::string PathField() const { return {}; }
    /// The new assets. Reference fields cannot name them: the game loads them by path.
    virtual std::vector<AssetSource> Run(const Context& scene) const = 0;

    static bool Register(std::shared_ptr<const SceneStep> step);
    static const std::vector<std::shared_ptr<const SceneStep>>& All();
};

}  // namespace pack

/// In a .cpp file.
#define REGISTER_SCENE_STEP(Class) AT_STARTUP(::pack::SceneStep::Register(std::make_shared<Class>()))
