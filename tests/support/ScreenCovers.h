#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/drive/Sight.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widget.h"
#include "game/player/Role.h"

/// What hides a part of the screen from the player: his bow and arms, and the controls under his thumbs.
namespace support {

/// A part of the screen that hides what stands behind it.
struct Cover {
    std::string name;
    std::function<bool(engine::Vec2)> hides;
};

inline bool InTriangle(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    const auto side = [&](engine::Vec2 from, engine::Vec2 to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// The first-person arms and bow of `role`, as their triangles fall on the screen now.
inline Cover BowCover(const game::Role& role) {
    using namespace engine;
    const Ref<Camera> camera = role.entity->FindDescendant("playerCamera")->Get<Camera>();
    auto triangles = std::make_shared<std::vector<std::array<Vec2, 3>>>();
    for (const Ref<MeshRenderer>& renderer : role.viewMode->GetAllInChildren<MeshRenderer>()) {
        const std::vector<Mat4> poses = renderer->Poses();
        const std::vector<Vertex>& vertices = renderer->mesh->Vertices();
        const std::vector<uint32_t>& indices = renderer->mesh->Indices();
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            std::array<Vec2, 3> corners;
            bool inFront = true;
            for (int corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = vertices[indices[first + corner]];
                const Vec3 world = Vec3(poses[vertex.bone] * Vec4(vertex.position, 1));
                const Vec3 onScreen = camera->WorldToScreenPoint(world);
                inFront = inFront && onScreen.z > 0;
                corners[corner] = Vec2(onScreen);
            }
            if (inFront) triangles->push_back(corners);
        }
    }
    EXPECT_FALSE(triangles->empty()) << "the arms are out of view";
    return {"the bow", [triangles](Vec2 point) {
                return std::ranges::any_of(*triangles,
                                           [&](const auto& t) { return InTriangle(point, t[0], t[1], t[2]); });
            }};
}

/// The visible widgets of those names or paths; with `mustShow`, each must be shown.
inline engine::List<Cover> ControlCovers(std::span<const char* const> controls, bool mustShow) {
    engine::List<Cover> covers;
    for (const char* control : controls) {
        const engine::List<engine::Ref<engine::Widget>> widgets = drive::FindVisible(control);
        if (mustShow) EXPECT_FALSE(widgets.IsEmpty()) << control << " is not shown";
        for (const engine::Ref<engine::Widget>& widget : widgets) {
            covers.push_back(
                {control, [rect = widget->ScreenRect()](engine::Vec2 point) { return rect.Contains(point); }});
        }
    }
    return covers;
}

}  // namespace support
