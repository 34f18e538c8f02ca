#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"

namespace look {

/// Where the picture is taken from. What is left out is chosen so that everything shows.
struct Shot {
    /// In degrees: 0 faces the subjects' fronts, and positive pitch looks down.
    std::optional<float> yaw;
    float pitch = 18;
    float zoom = 1;
    std::optional<float> fieldOfView;
    std::optional<engine::Vec3> position;
    std::optional<engine::Vec3> target;
    /// Whether a scene's own camera is to be left alone.
    bool preferOwnCamera = true;
};

/// Sets packed scenes and prefabs up for a picture, and supplies the light, floor and camera that they lack.
class Studio {
public:
    /// Makes the downloadable assets loadable by path too.
    static void MountBundles();

    /// Throws when there is no scene or prefab of that path.
    void Add(const std::string& path);
    /// Stands the prefabs side by side, each turned by `degrees`, optionally scaled to one size.
    void Arrange(std::optional<float> degrees, bool sameSize);
    void Compose(const Shot& shot, bool withFloor);

private:
    void AddFloor(const engine::Bounds& bounds);
    void Frame(engine::Camera& camera, const Shot& shot, const engine::Bounds& bounds) const;

    engine::List<engine::Ref<engine::Entity>> subjects_;
    bool hasScene_ = false;
};

}  // namespace look
