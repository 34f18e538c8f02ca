// The little logic that Scenes/Proving needs. That scene tries all the engine's systems together, without the game.

#include "engine/behavior/BehaviorTask.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace host {
namespace {

using namespace engine;

/// Walks the entity's agent to a point.
class ProvingWalk : public BehaviorAction {
public:
    Vec3 goal;

    void Describe(Fields& fields) override { FIELDS(goal); }

private:
    static constexpr float kNearEnough = 0.2f;

    NavMeshAgent& Agent() const { return *entity->Get<NavMeshAgent>(); }

    void OnStart() override { Agent().SetDestination(goal); }
    TaskStatus OnUpdate() override {
        if (Agent().RemainingDistance() < kNearEnough) return TaskStatus::Success;
        return Agent().HasPath() ? TaskStatus::Running : TaskStatus::Failure;
    }
};

/// Sticks in the first collider that it enters, and shows a sign if that is its target.
class ProvingBolt : public Component, public ITriggerListener {
public:
    Weak<Entity> target;
    Weak<Entity> hitSign;
    float speed = 240;

    void Describe(Fields& fields) override { FIELDS(target, hitSign, speed); }

    void Launch() {
        start_ = entity->Position();
        entity->SetActive(true);
        entity->LookAt(target->Position());
        entity->Get<Rigidbody>()->velocity = entity->Forward() * speed;
    }

private:
    void OnTriggerEnter(const Ref<Collider>& other) override {
        entity->Get<Rigidbody>()->SetKinematic(true);
        entity->Get<Collider>()->SetEnabled(false);
        // The step that met the collider has carried the bolt metres beyond it.
        if (const RaycastHit hit = Physics::Raycast(start_, entity->Forward())) entity->SetPosition(hit.point);
        entity->SetParent(other->entity);
        if (target->Parent() == other->entity) hitSign->SetActive(true);
    }

    Vec3 start_;
};

/// Shoots copies of a hidden bolt.
class ProvingRange : public Component {
public:
    Weak<ProvingBolt> bolt;

    void Describe(Fields& fields) override { FIELDS(bolt); }
    void DescribeMethods(Methods& methods) override { METHOD(Shoot); }

    void Shoot() { Instantiate(bolt->entity, entity)->Get<ProvingBolt>()->Launch(); }
};

REGISTER_CLASS(ProvingWalk);
REGISTER_CLASS(ProvingBolt);
REGISTER_CLASS(ProvingRange);

}  // namespace
}  // namespace host
