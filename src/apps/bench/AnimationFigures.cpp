/*
 * Times one step of the frame loop while thirty actors sway, each a chain of sixteen bone
 * entities. The clip is built once, in a controller that they all share.
 */
#include "apps/bench/Figure.h"
#include "engine/animation/Animator.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kActors = 30;
constexpr int kBones = 16;

std::string BoneName(int index) { return fmt::format("Bone{}", index); }

Ref<AnimatorController> SwayingController() {
    const auto clip = New<AnimationClip>();
    clip->length = 1;
    clip->loop = true;
    const Vec4 bent(30, 10, 5, 0);
    for (int bone = 0; bone < kBones; ++bone) {
        // The last key repeats the first, so the loop closes without a jump.
        clip->tracks.Add({{BoneName(bone)}, {{0, bent}, {0.5f, -bent}, {1, bent}}});
    }
    clip->OnLoaded();

    const auto controller = New<AnimatorController>();
    controller->layers.Add({.name = "Base", .states = {{"Base.Sway", clip}}});
    controller->OnLoaded();
    return controller;
}

}  // namespace

FIGURE(animate_30_actors_us) {
    const Ref<AnimatorController> controller = SwayingController();
    for (int actor = 0; actor < kActors; ++actor) {
        Ref<Entity> node = Entity::Create("Actor");
        node->AddComponent<Animator>()->SetController(controller);
        // Each new bone becomes the parent of the next: Bone0 hangs from the actor and Bone15 ends
        // the chain.
        for (int bone = 0; bone < kBones; ++bone) node = Entity::Create(BoneName(bone), node);
    }
    return NanosecondsEach(1, [] { FrameLoop::Step(1.0f / 30); }) / 1000;
}

}  // namespace bench
