#include "engine/physics/Collider.h"
#include "game/ai/tasks/HorizonTools.h"
#include "game/core/ConstKey.h"
#include "support/Enemies.h"

namespace game {
namespace {

using Horizon = support::EnemyStage;

Ref<Entity> Box(const std::string& name, Vec3 at, Vec3 size) {
    const Ref<Entity> box = Entity::Create(name);
    box->SetPosition(at);
    box->AddComponent<BoxCollider>()->SetSize(size);
    return box;
}

TEST_F(Horizon, AShotIsConfirmedOnlyWhenItFirstMeetsTheTargetsBodyOrAnArrowInIt) {
    const Ref<Entity> self = Entity::Create("Eye");
    self->SetPosition({20, 1.5f, 0});
    // Up in the air, where nothing stands.
    const Ref<Entity> thin = Entity::Create("Air");
    thin->SetPosition({20, 30, 30});
    EXPECT_TRUE(HorizonTools::HasBarrier(self, thin)) << "nothing met";
    EXPECT_TRUE(HorizonTools::HasBarrier(self, nullptr));
    EXPECT_TRUE(HorizonTools::HasBarrier(nullptr, thin));

    // A crate that is the target itself is still no body.
    const Ref<Entity> crate = Box("Crate", {20, 1.5f, 10}, Vec3(1));
    EXPECT_TRUE(HorizonTools::HasBarrier(self, crate));
    crate->tag = ConstKey::Tag_Fire_Arrow;
    EXPECT_FALSE(HorizonTools::HasBarrier(self, crate)) << "an arrow counts";
    // An arrow below the target counts as the target.
    const Ref<Entity> holder = Entity::Create("Holder");
    holder->SetPosition({20, 1.5f, 10});
    crate->SetParent(holder);
    EXPECT_FALSE(HorizonTools::HasBarrier(self, holder));
    // One that is somebody else's does not.
    EXPECT_TRUE(HorizonTools::HasBarrier(self, Box("Elsewhere", {20, 1.5f, 20}, Vec3(1)))) << "the arrow is in front";

    const Ref<AIBase> soldier = Spawn(R"("createPoint": "0_0_18")");
    const Ref<Entity> chest = PartOf(soldier, "Chest")->gameObject();
    const Ref<Entity> front = Entity::Create("Front");
    front->SetPosition(chest->Position() + Vec3(0, 0, -6));
    EXPECT_FALSE(HorizonTools::HasBarrier(front, chest)) << "the body itself";
    const Ref<Entity> wall = Box("Wall", chest->Position() + Vec3(0, 0, -3), {4, 4, 0.2f});
    support::RunFrames(1);
    EXPECT_TRUE(HorizonTools::HasBarrier(front, chest));
    wall->Destroy();
    support::RunFrames(1);
    // A body that stands in front is not the target.
    Spawn(R"("createPoint": "0_0_15")");
    EXPECT_TRUE(HorizonTools::HasBarrier(front, chest));
}

}  // namespace
}  // namespace game
