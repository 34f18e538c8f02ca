/*
 * Tests three scene parts of boss fights: bricks that catch arrows, a pot that breaks, and a
 * component that hides objects when an enemy dies. The fixture gathers the blocked and broken
 * events, and the tests compare them with what the entities do over time. A brick flies out, sinks
 * and comes back by the clock, so the running times in a test add up and changing one shifts the
 * checks after it.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/bosses/BossSceneParts.h"
#include "game/core/events/Events.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

class BossSceneParts : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
        Events::Event_PropsBroken.Register({ear, [this] { ++broken; }});
    }

    /// A ring of `count` bricks round the origin, each with its body and collider.
    Ref<BossBricks> Ring(int count) {
        const Ref<Entity> ring = Entity::Create("Bricks");
        for (int i = 0; i < count; ++i) {
            const Ref<Entity> brick = Entity::Create("Brick", ring);
            // Bricks stand at x = 0, 1, 2 and so on at height 2, so Ring(1) has its brick at (0,
            // 2, 0).
            brick->SetPosition({static_cast<float>(i), 2, 0});
            const Ref<Rigidbody> body = brick->AddComponent<Rigidbody>();
            body->useGravity = false;
            // Kinematic, without gravity and with the collider off: the reverse of what a brick
            // must be after Drop.
            body->SetKinematic(true);
            brick->AddComponent<BoxCollider>()->SetEnabled(false);
        }
        // Added once the children are complete and then given time to run, so the component starts
        // with its bricks in place.
        const Ref<BossBricks> bricks = ring->AddComponent<BossBricks>();
        RunFrames();
        return bricks;
    }

    Ref<Object> ear = New<Object>();
    List<std::string> blocked;
    int broken = 0;
};

TEST_F(BossSceneParts, ABrickCatchesTheArrowAndIsGoneUntilItHasComeBack) {
    const Ref<BossBricks> bricks = Ring(1);
    const Ref<Entity> brick = bricks->entity->Children()[0];
    ASSERT_EQ(bricks->FreeBricks(), 1);

    bricks->Block({0, 1.5f, 3});
    RunSeconds(0.2f);
    EXPECT_EQ(blocked, (List<std::string>{"killway10"}));
    EXPECT_LT(Length(brick->Position() - Vec3(0, 1.5f, 3)), 0.01f) << "it flew to the hit point";
    EXPECT_EQ(bricks->FreeBricks(), 1) << "until it sinks, a second arrow may pick it again";

    RunSeconds(0.8f);
    EXPECT_EQ(bricks->FreeBricks(), 0);
    EXPECT_LT(brick->Position().y, -10) << "it sank away";
    // One second after the first Block the brick is out of use, so this call finds none and the
    // count stays at 1.
    bricks->Block({0, 1.5f, 3});
    RunSeconds(0.2f);
    EXPECT_EQ(blocked.Count(), 1) << "with no brick free an arrow is not caught";

    // 0.2 + 0.8 + 0.2 + 5 = 6.2 seconds after the first Block the brick can be used again.
    RunSeconds(5);
    EXPECT_EQ(bricks->FreeBricks(), 1);
    EXPECT_LT(Length(brick->Position() - Vec3(0, 2, 0)), 0.5f) << "back at its place, trembling";
}

TEST_F(BossSceneParts, DroppedBricksFallFreeOrBusy) {
    const Ref<Entity> ring = Instantiate(Assets::Load<Entity>("Props/BossBricks"));
    RunFrames();
    const Ref<BossBricks> bricks = ring->Get<BossBricks>();
    ASSERT_EQ(bricks->FreeBricks(), 6);
    // One of the six bricks is sent out first, so the loop after Drop covers a busy brick as well
    // as idle ones.
    bricks->Block({0, 1, 3});
    RunSeconds(0.3f);
    bricks->Drop();
    for (const Ref<Entity>& brick : bricks->entity->Children()) {
        const Ref<Rigidbody> body = brick->Get<Rigidbody>();
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(body->useGravity);
        EXPECT_EQ(body->mass, 100);
        EXPECT_TRUE(brick->Get<Collider>()->IsEnabled());
    }
    const float before = bricks->entity->Children()[0]->Position().y;
    RunSeconds(1);
    EXPECT_LT(bricks->entity->Children()[0]->Position().y, before) << "it falls";
    EXPECT_EQ(blocked.Count(), 1) << "the dropped block never finishes";
}

TEST_F(BossSceneParts, AFlowerPotBreaksOnceHitAndGoesASecondLater) {
    const Ref<Entity> pot = Entity::Create("Pot");
    const Ref<BossHuaPen> huaPen = pot->AddComponent<BossHuaPen>();
    pot->AddComponent<SphereCollider>();
    RunFrames();

    // The stone has a collider but no arrow component, so touching the pot must change nothing.
    huaPen->OnTriggerEnter(Entity::Create("Stone")->AddComponent<SphereCollider>());
    EXPECT_EQ(broken, 0) << "only an arrow breaks it";

    // The event comes at once, before time runs on. The pot itself is still there after 0.5
    // seconds and gone by 1.5, when the Ref to it tests false.
    huaPen->OnHit(nullptr, {});
    EXPECT_EQ(broken, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(pot);
    RunSeconds(1);
    EXPECT_FALSE(pot) << "gone after a second";
}

TEST_F(BossSceneParts, HiddenOnDeathFollowsTheEnemyOfItsView) {
    const Ref<AIBase> enemy = Spawn();
    const Ref<Entity> mark = Entity::Create("Mark", enemy->view());
    const Ref<Entity> holder = Entity::Create("Holder", enemy->view());
    // The holder is off while the component is added and given its targets, so that it finds
    // Targets filled when it is first switched on.
    holder->SetActive(false);
    const Ref<BossHideObjectOnDeath> hide = holder->AddComponent<BossHideObjectOnDeath>();
    hide->Targets = {mark};
    // Hidden beforehand, so that seeing it shown proves the component did it.
    mark->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(mark->IsActiveSelf()) << "shown at once";
    RunFrames(2);
    EXPECT_EQ(hide->Bound(), enemy);

    // 10 is enough to kill the enemy that Spawn() gives by default.
    enemy->Hurt(10);
    RunFrames(2);
    ASSERT_TRUE(enemy->isDead);
    EXPECT_FALSE(mark->IsActiveSelf());

    // Without any view above it, it binds to nobody and its targets stay.
    const Ref<Entity> loose = Entity::Create("Loose");
    const Ref<Entity> shown = Entity::Create("Shown");
    loose->SetActive(false);
    const Ref<BossHideObjectOnDeath> alone = loose->AddComponent<BossHideObjectOnDeath>();
    alone->Targets = {shown};
    loose->SetActive(true);
    RunFrames(3);
    EXPECT_FALSE(alone->Bound());
    EXPECT_TRUE(shown->IsActiveSelf());
}

}  // namespace
}  // namespace game
