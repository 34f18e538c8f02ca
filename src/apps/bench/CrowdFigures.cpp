/*
 * Measures a frame of a synthetic crowd, built from entities and components without entering a
 * mission. The yard and its scenery come first, since the navigation mesh is baked from what
 * stands there. The enemies follow, sharing one behaviour tree asset whose root is the task that
 * moves them, and then the frame loop is timed.
 */
#include "apps/bench/Figure.h"
#include "engine/behavior/BehaviorTask.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "game/core/Layer.h"

namespace bench {
namespace {

using namespace game;

constexpr float kFrameSeconds = 1.0f / 30;
constexpr int kLimbs = 4;
constexpr int kBonesPerLimb = 3;
constexpr float kGroundPerEnemy = 60;

Vec3 Somewhere(float range) { return {Random::Range(-range, range), 0, Random::Range(-range, range)}; }

/// Wanders, swings its limbs and looks ahead, every frame.
class Skirmish : public BehaviorAction {
public:
    // Half the side of the yard. It must be set before the enemies wander, since 0 would send them
    // all to the origin.
    float range = 0;

    void Describe(Fields& fields) override { FIELDS(range); }

private:
    void OnAwake() override {
        agent_ = entity->Get<NavMeshAgent>();
        ragdoll_ = entity->Get<Ragdoll>();
    }

    TaskStatus OnUpdate() override {
        // A new goal is picked only once the agent has no path, so routes are not searched anew on
        // each frame.
        if (!agent_->HasPath()) agent_->SetDestination(Somewhere(range));
        const Quat swing = AngleAxis(40 * std::sin(static_cast<float>(Time::Now())), kRight);
        // Bones of a limb are nested, so equal local turns add up: 40 degrees on each of three
        // bends the tip by 120.
        for (const Ragdoll::Muscle& muscle : ragdoll_->Muscles()) muscle.bone->SetLocalRotation(swing);
        // Nothing depends on the hit; the ray is here for its cost.
        Physics::Raycast(entity->Position() + kUp * 1.6f, entity->Forward(), 15);
        return TaskStatus::Running;
    }

    Weak<NavMeshAgent> agent_;
    Weak<Ragdoll> ragdoll_;
};

REGISTER_CLASS(Skirmish);

Ref<Entity> AddBox(const Ref<Entity>& parent, Vec3 position, Vec3 size, int layer) {
    const Ref<Entity> box = Entity::Create("Box", parent);
    box->SetLocalPosition(position);
    box->SetLayer(layer);
    box->AddComponent<BoxCollider>()->SetSize(size);
    return box;
}

void AddEnemy(Vec3 position, const Ref<BehaviorTreeAsset>& tree) {
    const Ref<Entity> enemy = Entity::Create("Enemy");
    enemy->SetPosition(position);
    for (int limb = 0; limb < kLimbs; ++limb) {
        Ref<Entity> bone = enemy;
        for (int depth = 0; depth < kBonesPerLimb; ++depth) {
            // Each box is a child of the last, so the offsets add up: limb 3 leans 0.15 per bone,
            // 0.45 by its tip, while limb 0 rises straight.
            bone = AddBox(bone, {limb * 0.05f, 0.45f, 0}, Vec3(0.2f), Layer::kRagDoll);
            bone->Get<Collider>()->SetTrigger(true);
            bone->AddComponent<Rigidbody>();
        }
    }
    enemy->AddComponent<Ragdoll>();
    enemy->AddComponent<NavMeshAgent>();
    enemy->AddComponent<BehaviorTree>()->SetAsset(tree);
}

/// A frame of hit triggers, agents, trees and sight rays, among as many crates and mines as enemies.
double CrowdFrameMilliseconds(int enemies) {
    // The area grows with the crowd to keep its density the same: 30 enemies get 1800 square units
    // and a range of about 21.2, 300 a range of about 67.1.
    const float range = std::sqrt(kGroundPerEnemy * static_cast<float>(enemies)) / 2;
    const Ref<Entity> yard = Entity::Create("Yard");
    AddBox(yard, {0, -0.5f, 0}, {2 * range, 1, 2 * range}, Layer::kGround);
    for (int index = 0; index < enemies; ++index) {
        AddBox(yard, Somewhere(range), Vec3(1.5f), Layer::kBuilding);
        AddBox(yard, Somewhere(range), Vec3(0.5f), Layer::kDefault)->Get<Collider>()->SetTrigger(true);
    }
    const Ref<NavMeshSurface> surface = yard->AddComponent<NavMeshSurface>();
    surface->data = New<NavMeshData>();
    surface->data->ReadBytes(navigation::Bake(surface->GatherScenery(), surface->settings));

    const Ref<Skirmish> skirmish = New<Skirmish>();
    skirmish->range = range;
    const Ref<BehaviorTreeAsset> tree = New<BehaviorTreeAsset>();
    tree->root = skirmish;
    for (int index = 0; index < enemies; ++index) AddEnemy(Somewhere(range), tree);
    return NanosecondsEach(1, [] { FrameLoop::Step(kFrameSeconds); }) / 1e6;
}

FIGURE(crowd_30_frame_ms) { return CrowdFrameMilliseconds(30); }
FIGURE(crowd_300_frame_ms) { return CrowdFrameMilliseconds(300); }

}  // namespace
}  // namespace bench
