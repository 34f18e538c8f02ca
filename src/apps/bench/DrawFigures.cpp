/*
 * Draws one street scene offscreen at four quality levels and reports the mean time of a frame at
 * each, then the draw calls and triangles. The scene is built once, after the display opens, so
 * the levels are compared on the same blocks.
 */
#include "apps/bench/Figure.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kBlocksPerSide = 48;
constexpr int kMovers = 20;
constexpr int kFrames = 60;

Ref<Mesh> MakeCube() {
    Triangles cube;
    for (Vec3 angles : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(270, 0, 0)}) {
        const Quat side = FromEuler(angles);
        // The face's centre lies one unit from the origin, so the cube is two units wide and an
        // entity's scale is its half size.
        cube.AddQuad(side * -kForward, side * kRight, side * kUp, Color::kGray);
    }
    return New<Mesh>(std::move(cube));
}

/// A street between blocks that fills the view at the triangle budget. Returns the blocks that are to move.
List<Ref<Entity>> BuildStreet() {
    const Ref<Mesh> cube = MakeCube();
    const auto addBlock = [&](Vec3 position, Vec3 halfSize) {
        const Ref<Entity> block = Entity::Create("Block");
        block->SetPosition(position);
        block->SetLocalScale(halfSize);
        block->AddComponent<MeshRenderer>()->mesh = cube;
        return block;
    };
    addBlock({0, -1, 0}, {200, 1, 200});
    for (int i = 0; i < kBlocksPerSide * kBlocksPerSide / 2; ++i) {
        const float x = (i % kBlocksPerSide - kBlocksPerSide / 2 + 0.5f) * 3;
        // The shift of 5 opens the street: the nearest columns move from x = ±1.5 to ±6.5, which
        // leaves 10.4 units between their walls. The 1152 blocks stand 48 to a row in 24 rows,
        // from z = 0 to 92.
        addBlock({x + Sign(x) * 5, 0, i / kBlocksPerSide * 4}, {1.3f, 2 + i % 7, 1.8f});
    }
    List<Ref<Entity>> movers;
    // Five abreast from x = -4 to 4, the movers stay inside the street, at depths from 10 to 48.
    for (int i = 0; i < kMovers; ++i) movers.Add(addBlock({i % 5 * 2 - 4, 1, 10 + i * 2}, {0.3f, 1, 0.3f}));

    const Ref<Entity> sun = Entity::Create("Sun");
    sun->SetEuler({50, 35, 0});
    sun->AddComponent<Light>();
    sun->AddComponent<SceneLighting>()->fog = true;
    Entity::Create("Camera")->AddComponent<Camera>()->entity->SetPosition({0, 3, 0});
    return movers;
}

}  // namespace

FIGURE(draw_low_ms, draw_medium_ms, draw_high_ms, draw_very_high_ms, draw_street_calls, draw_street_triangles) {
    Display::Open({.offscreen = true});
    const List<Ref<Entity>> movers = BuildStreet();
    const auto drawFrame = [&] {
        // Turning the movers before each draw keeps the scene from being the same in two
        // successive frames.
        for (const Ref<Entity>& mover : movers) mover->Rotate({0, 5, 0});
        Display::DrawFrame();
    };
    const auto millisecondsAt = [&](int quality) {
        QualitySettings::SetLevel(quality);
        // Shaders are compiled and batches settle in the first two frames.
        drawFrame();
        drawFrame();
        return ElapsedSeconds([&] {
                   for (int frame = 0; frame < kFrames; ++frame) drawFrame();
               }) *
               1000 / kFrames;
    };
    const DrawStatistics& cost = DrawStatistics::Current();
    // A braced list is evaluated from left to right, so the levels run from 0 to 3 and the counts
    // are read after the last of them.
    return {millisecondsAt(0),
            millisecondsAt(1),
            millisecondsAt(2),
            millisecondsAt(3),
            static_cast<double>(cost.drawCalls),
            static_cast<double>(cost.triangles)};
}

}  // namespace bench
