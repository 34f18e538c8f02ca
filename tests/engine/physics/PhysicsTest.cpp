#include <random>

#include <gmock/gmock.h>

#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/Shape.h"
#include "engine/render/Mesh.h"
#include "game/core/Layer.h"
#include "support/Frames.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Layer = game::Layer;

MATCHER_P(IsAt, expected, "") { return Distance(arg, expected) < 0.02f; }

class Recorder : public Component, public ITriggerListener, public ICollisionListener {
public:
    List<std::string> events;
    int stays = 0;
    std::function<void(const Ref<Collider>&)> onEnter;

    void OnTriggerEnter(const Ref<Collider>& other) override {
        events.Add("enter " + other->entity->Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(const Ref<Collider>&) override { ++stays; }
    void OnTriggerExit(const Ref<Collider>& other) override { events.Add("exit " + other->entity->Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        events.Add("bump " + collision.other->entity->Name());
    }
};

/// Hears only of colliders whose names begin with `heard`, as scenery hears only of arrows.
class Picky : public Recorder {
public:
    std::string heard;

    bool HearsOf(const Collider& other) const override { return other.entity->Name().starts_with(heard); }
};

/// Hears only of hit parts, and says so ahead.
class PartsOnly : public Recorder {
public:
    bool HearsOf(const Collider& other) const override { return other.entity->Layer() == Layer::kRagDoll; }
    const Hearing* Heard() const override {
        static const Hearing parts{.layers = LayerMask::Of({Layer::kRagDoll})};
        return &parts;
    }
};

/// Hears only of colliders named as arrows, on any layer, and says so ahead.
class ArrowsOnly : public Recorder {
public:
    bool HearsOf(const Collider& other) const override { return IsArrow(other); }
    const Hearing* Heard() const override {
        static const Hearing arrows{.mayHear = &IsArrow};
        return &arrows;
    }

private:
    static bool IsArrow(const Collider& other) { return other.entity->Name().starts_with("arrow"); }
};

/// What `MarkedOnly` hears of.
class Mark : public Component {};

/// Hears only of hit parts whose own entity holds a mark, and says so ahead, as the explosives hear only of arrows.
class MarkedOnly : public Recorder {
public:
    bool HearsOf(const Collider& other) const override {
        return other.entity->Layer() == Layer::kRagDoll && IsMarked(other);
    }
    const Hearing* Heard() const override {
        static const Hearing marked{
            .layers = LayerMask::Of({Layer::kRagDoll}), .mayHear = &IsMarked, .readsOwnComponents = true};
        return &marked;
    }

private:
    static bool IsMarked(const Collider& other) { return static_cast<bool>(other.entity->Get<Mark>()); }
};

template <class Kind = BoxCollider>
Ref<Kind> Put(const std::string& name, Vec3 position, Vec3 scale = Vec3(1), const Ref<Entity>& parent = nullptr) {
    const Ref<Entity> entity = Entity::Create(name, parent);
    entity->SetLocalPosition(position);
    entity->SetLocalScale(scale);
    return entity->AddComponent<Kind>();
}

template <class Kind = BoxCollider>
Ref<Entity> PutTrigger(const std::string& name, Vec3 position, Vec3 scale = Vec3(1),
                       const Ref<Entity>& parent = nullptr) {
    const Ref<Collider> collider = Put<Kind>(name, position, scale, parent);
    collider->SetTrigger(true);
    return collider->entity;
}

/// A unit square that faces -z.
Ref<Mesh> Square() {
    Triangles triangles;
    triangles.AddQuad({}, kRight / 2.0f, kUp / 2.0f, {});
    return New<Mesh>(triangles);
}

Ref<Entity> Ground() { return Put("ground", {0, -0.5f, 0}, {200, 1, 200})->entity; }

Ref<Rigidbody> Shoot(Vec3 from, Vec3 velocity) {
    const Ref<Rigidbody> arrow = PutTrigger<SphereCollider>("arrow", from, Vec3(0.04f))->AddComponent<Rigidbody>();
    arrow->useGravity = false;
    arrow->velocity = velocity;
    return arrow;
}

List<std::string> Names(const List<RaycastHit>& hits) {
    List<std::string> names;
    for (const RaycastHit& hit : hits) names.Add(hit.entity->Name());
    return names;
}

TEST(Physics, RaysMeetEachShapeAtItsSurfaceButNotFromInside) {
    Put("box", {0, 0, 10}, Vec3(2))->entity->SetEuler({0, 90, 0});
    Put<SphereCollider>("sphere", {10, 0, 10}, {1, 2, 1});
    const auto capsule = Put<CapsuleCollider>("capsule", {20, 0, 10});
    capsule->SetDirection(CapsuleCollider::Axis::Z);
    Put<MeshCollider>("mesh", {30, 0, 9})->SetMesh(Square());
    const auto hull = Put<MeshCollider>("hull", {40, 0, 9.005f});
    hull->SetMesh(Square());
    hull->SetConvex(true);

    for (const float x : {0, 10, 20, 30, 40}) {
        SCOPED_TRACE(x);
        const RaycastHit hit = Physics::Raycast({x, 0, -200}, kForward * 3.0f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.distance, 209, 0.01f);
        EXPECT_THAT(hit.point, IsAt(Vec3(x, 0, 9)));
        EXPECT_THAT(hit.normal, IsAt(-kForward));
        EXPECT_FALSE(Physics::Raycast({x, 0, 0}, kForward, 8.9f));
        EXPECT_FALSE(Physics::Raycast({x, 1.1f, 0}, kForward));
        EXPECT_NEAR(Physics::SphereCast({x, 0, 0}, 2, kForward).distance, 7, 0.01f);
        EXPECT_EQ(Physics::OverlapSphere({x, 0, 7}, 2.05f).Count(), 1);
        EXPECT_THAT(Physics::OverlapSphere({x, 0, 7}, 1.95f), IsEmpty());
        if (x < 40) EXPECT_FALSE(Physics::Raycast({x, 0, 10}, -kForward));
    }
}

TEST(Physics, QueriesFilterAndSeeChangesAtOnce) {
    const auto far = Put("far", {0, 0, 9});
    const auto near = PutTrigger("near", {0, 0, 3});
    near->SetLayer(Layer::kShield);
    EXPECT_THAT(Names(Physics::RaycastAll({}, kForward)), ElementsAre("near", "far"));
    EXPECT_EQ(Physics::Linecast({}, {0, 0, 20}, LayerMask::All(), Triggers::Ignore).collider, far);
    EXPECT_EQ(Physics::Raycast({}, kForward, 20, ~LayerMask::Of({Layer::kShield})).collider, far);
    EXPECT_THAT(Names(Physics::SphereCastAll({0, 0, 3}, 1, kUp, 1)), ElementsAre("near"));

    near->SetActive(false);
    far->SetSize({1, 1, 4});
    EXPECT_FLOAT_EQ(Physics::Raycast({}, kForward).distance, 7);
    const Ref<Entity> carrier = Entity::Create("carrier");
    far->entity->SetParent(carrier);
    carrier->SetLocalScale(Vec3(2));
    EXPECT_FLOAT_EQ(Physics::Raycast({}, kForward).distance, 14);
    far->DestroyNow();
    EXPECT_FALSE(Physics::Raycast({}, kForward));
}

TEST(Physics, TheNearestHitWinsThroughACrowdAndTheEarlierOfTwoEqualOnes) {
    for (int row = 1; row <= 40; ++row) Put(fmt::format("row {}", row), {0, 0, 3.0f * static_cast<float>(row)});
    const auto right = Put("right", {0.3f, 0, 2});
    const auto left = Put("left", {-0.3f, 0, 2});
    const RaycastHit hit = Physics::Raycast({}, kForward);
    EXPECT_EQ(hit.collider, right);
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_EQ(Physics::SphereCast({0, 0, -5}, 0.5f, kForward).collider,
              Physics::SphereCastAll({0, 0, -5}, 0.5f, kForward).First().collider);

    // A collider that changes layer where it stands is seen on its new layer at once, alone or in a group.
    const Ref<Entity> group = Entity::Create("group");
    group->AddComponent<ColliderGroup>();
    const auto member = Put("member", {0, 0, 1}, Vec3(0.5f), group);
    const LayerMask shields = LayerMask::Of({Layer::kShield});
    EXPECT_EQ(Physics::Raycast({}, kForward).collider, member);
    EXPECT_FALSE(Physics::Raycast({}, kForward, kInfinity, shields));
    member->entity->SetLayer(Layer::kShield);
    left->entity->SetLayer(Layer::kShield);
    right->entity->SetLayer(Layer::kShield);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, shields).collider, member);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, ~shields).entity->Name(), "row 1");
    // One that joins a group that is already indexed is found on its own layer, which no other member is on.
    const auto latecomer = Put("latecomer", {0, 0, 1.5f}, Vec3(0.5f), group);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, ~shields).collider, latecomer);
    latecomer->SetEnabled(false);
    member->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, shields).collider, right);
}

/// A group lies in the tree of each of its members' layers, and each tree yields only the members on its own layer.
TEST(Physics, ARayThroughAGroupOnTwoLayersMeetsItsNearestMemberOnTheLayersAsked) {
    const Ref<Entity> root = Entity::Create("group");
    root->AddComponent<ColliderGroup>();
    const auto head = Put("head", {0, 0, 2}, Vec3(0.5f), root);
    const auto body = Put("body", {0, 0, 4}, Vec3(1), root);
    head->entity->SetLayer(Layer::kRagDoll);
    body->entity->SetLayer(Layer::kNPC);
    const auto behind = Put("behind", {0, 0, 8});
    const LayerMask npc = LayerMask::Of({Layer::kNPC});
    const LayerMask ragdoll = LayerMask::Of({Layer::kRagDoll});
    EXPECT_EQ(Physics::Raycast({}, kForward).collider, head);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, npc).collider, body);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, ragdoll).collider, head);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, ~(npc | ragdoll)).collider, behind);
    EXPECT_FLOAT_EQ(Physics::Raycast({}, kForward, kInfinity, npc).distance, 3.5f);
    EXPECT_THAT(Names(Physics::RaycastAll({}, kForward)), ElementsAre("head", "body", "behind"));

    // A member that moves to another layer is met on that one alone, whether the group's members shared one layer or
    // not before.
    head->entity->SetLayer(Layer::kNPC);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, npc).collider, head);
    EXPECT_FALSE(Physics::Raycast({}, kForward, kInfinity, ragdoll));
    head->entity->SetLayer(Layer::kRagDoll);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, npc).collider, body);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, ragdoll).collider, head);
    body->entity->SetLayer(Layer::kRagDoll);
    EXPECT_FALSE(Physics::Raycast({}, kForward, kInfinity, npc));
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, ragdoll).collider, head);
    head->entity->SetLayer(Layer::kNPC);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, npc).collider, head);
    EXPECT_EQ(Physics::Raycast({}, kForward, kInfinity, ragdoll).collider, body);
}

TEST(Physics, GroupedCollidersAreFoundWhereverTheirBonesTakeThem) {
    const Ref<Entity> root = Entity::Create("root");
    root->AddComponent<ColliderGroup>();
    const Ref<Entity> shoulder = Entity::Create("shoulder", root);
    shoulder->SetLocalPosition({0, 5, 0});
    const Ref<Entity> hand = PutTrigger("hand", {0, -5, 0}, Vec3(1), shoulder);
    const auto isFound = [&] {
        const Vec3 spot = hand->Get<Collider>()->WorldBounds().center;
        const RaycastHit hit = Physics::Raycast(spot - kForward * 3.0f, kForward, 10);
        return Physics::OverlapSphere(spot, 0.1f).Count() == 1 && hit && hit.entity == hand;
    };

    EXPECT_TRUE(isFound());
    shoulder->SetLocalEuler({180, 0, 0});
    EXPECT_TRUE(isFound());
    // As a clip may shift a bone, within the group's slack.
    shoulder->SetLocalPosition({0, 6, 0});
    EXPECT_TRUE(isFound());
    root->SetPosition({50, 0, 0});
    root->SetLocalScale(Vec3(3));
    EXPECT_TRUE(isFound());
    // A little way back, which leaves the trees as they were, and then far back, which does not.
    root->SetPosition({49.8f, 0, -0.2f});
    EXPECT_TRUE(isFound());
    root->SetPosition({-40, -3, -30});
    EXPECT_TRUE(isFound());
    hand->Get<Collider>()->SetCenter({0, 0, 2});
    shoulder->SetLocalScale({1, 1.5f, 1});
    EXPECT_TRUE(isFound());
    hand->SetParent(nullptr);
    hand->SetPosition({-90, 0, 0});
    EXPECT_TRUE(isFound());
}

/// A group's sphere turns a path away only when the path surely misses it.
TEST(Physics, ATravellingSearchFindsEveryColliderWhoseBoundsItsPathMeets) {
    std::mt19937 random(20261231);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int x = 0; x < 8; ++x) {
        for (int z = 0; z < 8; ++z) Put("box", {x * 1.5f, unit(random), z * 1.5f}, Vec3(0.2f + unit(random)));
    }
    physics::ColliderIndex& index = physics::ColliderIndex::Instance();
    const std::vector<physics::Proxy*> all = index.Near({Vec3(6), Vec3(100), {}}, LayerMask::All());
    ASSERT_GE(all.size(), 64u);

    for (int trial = 0; trial < 4000; ++trial) {
        physics::SweptBox path{{unit(random) * 12, unit(random) * 2 - 0.5f, unit(random) * 12},
                               Vec3(unit(random) * 0.3f),
                               (Vec3(unit(random), unit(random), unit(random)) - 0.5f) * 6.0f};
        // Most paths keep to one or two axes, and some start just touching a face of a box.
        for (int axis = 0; axis < 3; ++axis) {
            if (unit(random) < 0.3f) path.travel[axis] = 0;
        }
        if (trial % 3 == 0) {
            const physics::SweptBox& box = all[static_cast<size_t>(trial) % all.size()]->bounds;
            const int axis = trial / 3 % 3;
            path.center[axis] = box.center[axis] - box.extents[axis] - path.extents[axis];
        }
        std::vector<physics::Proxy*> expected;
        for (physics::Proxy* proxy : all) {
            const physics::SweptBox& box = proxy->bounds;
            if (path.Meets(box.center - box.extents, box.center + box.extents)) expected.push_back(proxy);
        }
        ASSERT_EQ(index.Near(path, LayerMask::All()), expected) << trial;
    }
}

TEST(Physics, APathComesNearASphereUnlessItSurelyPassesBy) {
    using physics::SweptBox;
    const Vec3 centre{0, 1, 10};
    const struct {
        const char* what;
        SweptBox path;
        bool mayCome;
    } cases[] = {
        {"a ray through it", {{0, 0, 0}, {}, {0, 0, 20}}, true},
        {"a ray that grazes it", {{1.99f, 1, 0}, {}, {0, 0, 20}}, true},
        {"a ray that passes by", {{2.01f, 1, 0}, {}, {0, 0, 20}}, false},
        {"a ray through a corner of its box", {{1.8f, 2.8f, 0}, {}, {0, 0, 20}}, false},
        {"a ray that ends short of it", {{0, 1, 0}, {}, {0, 0, 7.9f}}, false},
        {"a ray that starts inside it", {{0, 1, 11}, {}, {0, 0, 20}}, true},
        {"a box that reaches into it", {{0, 1, 12.2f}, Vec3(0.3f), {}}, true},
        {"a box that stands off its corner", {{1.8f, 2.8f, 11.8f}, Vec3(0.1f), {}}, false},
        {"a box swept past it", {{2.5f, 1, 0}, Vec3(0.6f), {0, 0, 20}}, true},
    };
    for (const auto& each : cases) EXPECT_EQ(each.path.MayCome(centre, 2), each.mayCome) << each.what;
}

TEST(Physics, SearchesOfOneStepAgreeAndSeeABoneWhereItHasMovedSince) {
    const Ref<Entity> root = Entity::Create("root");
    root->AddComponent<ColliderGroup>();
    const Ref<Entity> shoulder = Entity::Create("shoulder", root);
    shoulder->SetLocalPosition({0, 5, 0});
    const Ref<Entity> hand = PutTrigger("hand", {0, -5, 0}, Vec3(1), shoulder);
    const auto searches = [&](Vec3 spot) {
        const RaycastHit hit = Physics::Raycast(spot - kForward * 3.0f, kForward, 10);
        return std::vector{Physics::OverlapSphere(spot, 0.1f).Count() == 1, hit && hit.entity == hand,
                           Physics::OverlapSphere(spot, 0.1f).Count() == 1};
    };
    const std::vector<bool> found(3, true), missed(3, false);

    for (const float shift : {0.0f, 1.2f, -1.2f, 0.6f}) {
        RunFrames();
        const Vec3 was = hand->Get<Collider>()->WorldBounds().center;
        // Farther than the part's own reach, so that bounds summed before the move would miss it.
        shoulder->SetLocalPosition({shift, 5, 0});
        const Vec3 is = hand->Get<Collider>()->WorldBounds().center;
        EXPECT_LT(Distance(is, Vec3(shift, 0, 0)), 1e-5f);
        EXPECT_EQ(searches(is), found) << shift;
        if (Distance(was, is) > 1) EXPECT_EQ(searches(was), missed) << shift;
        RunFrames();
        EXPECT_EQ(searches(is), found) << shift;
    }
}

/// A stage above a root whose group holds a pelvis on the hips, the trunk, which hang from a bare hub, and a foot below
/// a thigh without a collider. The ghost is the same figure without colliders, to tell where the foot should be.
struct Figure {
    Ref<Entity> stage, root, hub, hips, thigh, foot;

    explicit Figure(bool solid) {
        stage = Entity::Create("stage");
        root = Entity::Create("root", stage);
        if (solid) root->AddComponent<ColliderGroup>();
        hub = Bone("hub", root, {0, 0.5f, 0}, false);
        hips = Bone("hips", hub, {0, 0.5f, 0}, solid);
        thigh = Bone("thigh", hips, {0.5f, -0.5f, 0}, false);
        foot = Bone("foot", thigh, {0, -0.5f, 0}, solid);
    }

    static Ref<Entity> Bone(const std::string& name, const Ref<Entity>& parent, Vec3 position, bool solid) {
        if (solid) {
            const Ref<Entity> bone = PutTrigger(name, position, Vec3(1), parent);
            bone->Get<BoxCollider>()->SetSize(Vec3(0.2f));
            return bone;
        }
        const Ref<Entity> bone = Entity::Create(name, parent);
        bone->SetLocalPosition(position);
        return bone;
    }
};

TEST(Physics, AGroupsBonesAreFoundAfterEveryShiftOrMoveThatTheSearchesBetweenThemDidNotRead) {
    using Move = std::function<void(Figure&)>;
    // A walk's bobbing shifts the trunk a little at a time, which the group lets be only while the shifts stay within
    // an allowance of where it last summed its bones; these add up to far more, straight out from the root.
    const auto creep = [](float by, int steps) {
        std::vector<Move> moves;
        for (int step = 1; step <= steps; ++step) {
            moves.emplace_back(
                [=](Figure& f) { f.hips->SetLocalPosition({0, 0.5f + by * static_cast<float>(step), 0}); });
        }
        return moves;
    };
    const auto then = [](std::vector<Move> moves, const Move& last) {
        moves.push_back(last);
        return moves;
    };
    const struct {
        const char* what;
        std::vector<Move> moves;
    } cases[] = {
        {"a bone below the trunk shifts, twice",
         {[](Figure& f) { f.thigh->SetLocalPosition({1.9f, -0.5f, 0}); },
          [](Figure& f) { f.thigh->SetLocalPosition({0.3f, -0.5f, 2.9f}); }}},
        {"a member below the trunk shifts itself", {[](Figure& f) { f.foot->SetLocalPosition({1.6f, -0.5f, 0}); }}},
        {"a bone below the trunk grows", {[](Figure& f) { f.thigh->SetLocalScale(Vec3(2.5f)); }}},
        {"the trunk grows, then the root moves",
         {[](Figure& f) { f.hips->SetLocalScale(Vec3(2)); }, [](Figure& f) { f.root->SetPosition({2, 0, 0}); }}},
        {"what the root stands on grows", {[](Figure& f) { f.stage->SetLocalScale(Vec3(2)); }}},
        {"the trunk shifts, twice",
         {[](Figure& f) { f.hips->SetLocalPosition({0, 0.5f, 2.5f}); },
          [](Figure& f) { f.hips->SetLocalPosition({-2.5f, 0.5f, 0}); }}},
        {"a bone on the way down to the trunk shifts", {[](Figure& f) { f.hub->SetLocalPosition({2.5f, 0.5f, 0}); }}},
        {"a bone on the way down to the trunk grows", {[](Figure& f) { f.hub->SetLocalScale(Vec3(3)); }}},
        {"the trunk creeps up in small shifts", creep(0.06f, 60)},
        {"the root walks off, its trunk bobbing, and what it stands on grows",
         then(then(creep(0.02f, 4), [](Figure& f) { f.root->SetPosition({6, 0, 0}); }),
              [](Figure& f) { f.stage->SetLocalScale(Vec3(2.5f)); })},
        {"the trunk bobs, then grows", then(creep(0.02f, 3), [](Figure& f) { f.hips->SetLocalScale(Vec3(2.5f)); })},
        {"a bone below the trunk turns, then shifts",
         {[](Figure& f) { f.thigh->SetLocalEuler({0, 0, 90}); },
          [](Figure& f) { f.thigh->SetLocalPosition({0.5f, -0.5f, 1.8f}); }}},
    };
    for (const auto& each : cases) {
        Figure figure(true);
        Figure ghost(false);
        const auto isFound = [&] {
            const Vec3 spot = ghost.foot->Position();
            const RaycastHit hit = Physics::Raycast(spot - kForward * 3.0f, kForward, 10);
            return hit && hit.entity == figure.foot && Physics::OverlapSphere(spot, 0.05f).Count() == 1;
        };
        EXPECT_TRUE(isFound()) << each.what;
        for (const Move& move : each.moves) {
            move(figure);
            move(ghost);
            EXPECT_TRUE(isFound()) << each.what;
        }
        figure.stage->Destroy();
        ghost.stage->Destroy();
        RunFrames();
    }
}

/// Figures in rows, each with an arm beside its leg: a hand below a bare shoulder on the hips, and feet of three sizes.
struct ArmedCrowd {
    std::vector<Figure> figures;
    std::vector<Ref<Entity>> shoulders;

    ArmedCrowd(int count, int perRow, Vec3 hand) {
        for (int index = 0; index < count; ++index) {
            Figure& figure = figures.emplace_back(true);
            figure.stage->SetPosition(
                {1.3f * static_cast<float>(index % perRow), 0, 1.1f * static_cast<float>(index / perRow)});
            figure.foot->SetLocalScale(Vec3(1 + 0.5f * static_cast<float>(index % 3)));
            const Ref<Entity>& shoulder =
                shoulders.emplace_back(Figure::Bone("shoulder", figure.hips, {-0.4f, 0.4f, 0}, false));
            Figure::Bone("hand", shoulder, {0, -0.5f, 0}, true)->Get<BoxCollider>()->SetSize(hand);
        }
    }

    /// Turns each figure's bones by angles of its own that grow with the round; the third also shifts the shoulders,
    /// which makes the reaches below the bones be measured again.
    void Pose(int round) {
        for (size_t index = 0; index < figures.size(); ++index) {
            const float turn = 35.0f * static_cast<float>(round + 1) * static_cast<float>(index % 5);
            figures[index].hips->SetLocalEuler({0, turn, 0});
            figures[index].thigh->SetLocalEuler({turn / 2, 0, 0});
            shoulders[index]->SetLocalEuler({0, 0, turn});
            if (round == 2) shoulders[index]->SetLocalPosition({-0.4f, 0.4f, 0.3f * static_cast<float>(index % 4)});
        }
    }
};

/// The nearest-first walk stops early and leaves unposed what lies beyond its nearest touch, and below a bone whose
/// reach it passes by; the list of all hits walks nothing early, so its first hit is the one to match, whatever the
/// bones have just done. Each figure has an arm beside its leg, a hand on a bare shoulder.
TEST(Physics, ARayThroughACrowdOfGroupsFindsTheFirstOfAllItsHits) {
    const auto wall = Put("wall", {3, 0.5f, 4}, {1, 1, 0.2f});
    wall->entity->SetEuler({0, 40, 0});
    // The rays start within the bounds of a sloping ground, so its touch is known before the crowd is walked.
    Put("slope", {3, -0.3f, 3}, {30, 0.2f, 30})->entity->SetEuler({-4, 0, 0});
    // On the wall's layer the crowd lies in a tree with it; on a layer of its own the groups' balls are tested one
    // after another, four at a time and the last two alone, and some groups leave between the rounds.
    for (const bool ownLayer : {false, true}) {
        ArmedCrowd crowd(38, 6, Vec3(0.25f));
        for (Figure& figure : crowd.figures) {
            figure.hips->Get<BoxCollider>()->SetSize(Vec3(0.6f));
            figure.foot->Get<BoxCollider>()->SetSize(Vec3(0.4f));
            if (!ownLayer) continue;
            for (const Ref<Collider>& member : figure.root->GetAllInChildren<Collider>())
                member->entity->SetLayer(Layer::kRagDoll);
        }
        int hits = 0;
        for (int round = 0; round < 3; ++round) {
            crowd.Pose(round);
            for (int ray = 0; ray < 60; ++ray) {
                const float along = static_cast<float>(ray);
                const Vec3 origin{-3 + 0.21f * along, 0.05f * static_cast<float>(ray % 20), -4};
                const Vec3 direction{0.3f - 0.01f * along, 0.02f * static_cast<float>(ray % 7) - 0.05f, 1};
                SCOPED_TRACE(fmt::format("own layer {}, round {}, ray {}", ownLayer, round, ray));
                const RaycastHit first = Physics::Raycast(origin, direction, 30);
                const List<RaycastHit> all = Physics::RaycastAll(origin, direction, 30);
                ASSERT_EQ(static_cast<bool>(first), !all.IsEmpty());
                if (first) {
                    ++hits;
                    EXPECT_EQ(first.collider, all.First().collider);
                    EXPECT_EQ(first.distance, all.First().distance);
                }
                const RaycastHit swept = Physics::SphereCast(origin, 0.1f, direction, 30);
                const List<RaycastHit> sweeps = Physics::SphereCastAll(origin, 0.1f, direction, 30);
                ASSERT_EQ(static_cast<bool>(swept), !sweeps.IsEmpty());
                if (swept) EXPECT_EQ(swept.collider, sweeps.First().collider);
            }
            for (size_t index = round; index < crowd.figures.size(); index += 7)
                crowd.figures[index].root->SetActive(false);
        }
        EXPECT_GT(hits, 120);
        for (Figure& figure : crowd.figures) figure.stage->Destroy();
        RunFrames();
    }
}

TEST(Physics, ALayersCountOfChangesMovesWithEveryChangeOfWhatItHolds) {
    physics::ColliderIndex& index = physics::ColliderIndex::Instance();
    const LayerMask buildings = LayerMask::Of({Layer::kBuilding});
    const auto wall = Put("wall", {0, 0, 10});
    wall->entity->SetLayer(Layer::kBuilding);
    const auto crate = Put("crate", {5, 0, 0});
    const Ref<Entity> bystander = Put("bystander", {-5, 0, 0})->entity;
    uint64_t seen = index.Changes(buildings);
    const auto hasChanged = [&] {
        const uint64_t now = index.Changes(buildings);
        return std::exchange(seen, now) != now;
    };
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"moved", [&] { wall->entity->SetPosition({0, 0, 11}); }},
        {"turned", [&] { wall->entity->SetEuler({0, 30, 0}); }},
        {"resized", [&] { wall->SetSize({2, 1, 1}); }},
        {"made a trigger", [&] { wall->SetTrigger(true); }},
        {"disabled", [&] { wall->SetEnabled(false); }},
        {"enabled", [&] { wall->SetEnabled(true); }},
        {"moved to another layer", [&] { wall->entity->SetLayer(Layer::kDefault); }},
        {"joined by another", [&] { crate->entity->SetLayer(Layer::kBuilding); }},
        {"left by one destroyed", [&] { crate->entity->DestroyNow(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // What happens on other layers leaves the count alone.
        bystander->Translate(kUp);
        EXPECT_FALSE(hasChanged());
        change();
        EXPECT_TRUE(hasChanged());
    }
    // A group's bones move without telling, so the layers of its members change at every asking.
    const Ref<Entity> group = Entity::Create("group");
    group->AddComponent<ColliderGroup>();
    Put("member", {0, 0, 1}, Vec3(0.5f), group)->entity->SetLayer(Layer::kBuilding);
    EXPECT_TRUE(hasChanged());
    EXPECT_TRUE(hasChanged());
    EXPECT_EQ(index.Changes(LayerMask::Of({Layer::kShield})), index.Changes(LayerMask::Of({Layer::kShield})));
}

/// Flies from `from` as a body without gravity would, each step checked against `Linecast` over it, until something
/// is met or the steps run out, and names what ended the flight. `meanwhile(step, velocity)` comes before each step.
/// A second flight beside it only asks whether each step may meet anything, and must say so of every step whose own
/// ray, cast the way a mover casts it, meets something.
std::string Fly(Vec3 from, Vec3 velocity, const std::function<void(int, Vec3&)>& meanwhile = {}) {
    constexpr int kSteps = 45;
    const LayerMask buildings = LayerMask::Of({Layer::kBuilding});
    StraightFlight flight(buildings);
    StraightFlight watch(buildings);
    EXPECT_FALSE(flight.MoveTo(from));
    EXPECT_FALSE(watch.MayMeet(from));
    // Only the steps near what the ray ahead met are left to the mover's own ray.
    int warnings = 0;
    const auto warnedOfFew = [&] { EXPECT_LE(warnings, 3); };
    for (int step = 0; step < kSteps; ++step) {
        if (meanwhile) meanwhile(step, velocity);
        const Vec3 to = from + velocity * kFrameSeconds;
        const RaycastHit expected = Physics::Linecast(from, to, buildings);
        const RaycastHit hit = flight.MoveTo(to);
        const bool mayMeet = watch.MayMeet(to);
        warnings += mayMeet ? 1 : 0;
        if (Physics::Raycast(from, velocity, Length(velocity) * kFrameSeconds, buildings) || expected) {
            EXPECT_TRUE(mayMeet) << "step " << step;
        }
        from = to;
        EXPECT_EQ(hit.collider, expected.collider) << "step " << step;
        EXPECT_EQ(hit.distance, expected.distance) << "step " << step;
        if (expected) {
            warnedOfFew();
            return expected.entity->Name();
        }
    }
    warnedOfFew();
    return "";
}

TEST(Physics, AStraightFlightMeetsWhatEachOfItsStepsWouldMeetAndWarnsOfEachStepThatMay) {
    const auto building = [](const auto& collider) {
        collider->entity->SetLayer(Layer::kBuilding);
        return collider;
    };
    building(Put("wall", {0, 1, 20}, {8, 4, 0.5f}));
    building(Put("pillar", {-6, 1, 8}, {1, 6, 1}))->entity->SetEuler({0, 30, 0});
    building(Put<MeshCollider>("pane", {6, 1, 10}, Vec3(4)))->SetMesh(Square());
    building(Put("bunker", {0, 0, 0}, Vec3(2)));
    const auto door = building(Put("door", {-3, 1, 12}));
    // Not a building, so never met.
    Put("crate", {0, 1, 5}, Vec3(3));

    EXPECT_EQ(Fly({0, 0.5f, 0}, {0, 0, 50}), "wall") << "out of the bunker that it starts in";
    EXPECT_EQ(Fly({0, 1, 14.75f}, {0, 0, 30}), "wall") << "its last step ending on the wall's face";
    EXPECT_EQ(Fly({-4.01f, 1, 2}, {0, 0, 50}), "") << "just past the wall's edge, beyond the ray ahead's reach";
    EXPECT_EQ(Fly({3, 1, -60}, {0, 0, 60}), "wall") << "beyond the first ray ahead's reach, met by the next";
    EXPECT_EQ(Fly({-6, 1, 2}, {0.5f, 0, 40}), "pillar");
    EXPECT_EQ(Fly({6, 1, 2}, {0, 0, 50}), "pane");
    EXPECT_EQ(Fly({6, 1, 15}, {0, 0, -50}), "") << "through the pane from behind";
    EXPECT_EQ(Fly({6, 1, 12.5f}, {0, 0, -30},
                  [](int step, Vec3& velocity) {
                      if (step == 4) velocity = -velocity;
                  }),
              "pane")
        << "back through the pane, from in front";
    EXPECT_EQ(Fly({2, 1, 2}, {0, 0, 30},
                  [](int step, Vec3& velocity) {
                      if (step == 5) velocity = {20, 0, 20};
                  }),
              "pane")
        << "turning towards the pane";
    EXPECT_EQ(Fly({-3, 1, 2}, {0, 0, 30},
                  [&](int step, Vec3&) {
                      if (step == 2) door->entity->SetPosition({-3, 10, 12});
                  }),
              "wall")
        << "the door moved out of the way";
    EXPECT_EQ(Fly({-2, 1, 2}, {0, 0, 30},
                  [&](int step, Vec3&) {
                      if (step == 3) building(Put("late", {-2, 1, 9}));
                  }),
              "late")
        << "a wall put up in the way";
}

/// A search through groups leaves unposed the bones whose reach it misses, and still finds every member whose bounds
/// it meets, however the bones have turned or shifted.
TEST(Physics, ASearchThroughACrowdOfGroupsFindsEveryMemberWhoseBoundsItMeets) {
    std::mt19937 random(20261231);
    std::uniform_real_distribution<float> unit(0, 1);
    ArmedCrowd crowd(16, 4, {0.25f, 0.6f, 0.1f});
    physics::ColliderIndex& index = physics::ColliderIndex::Instance();
    size_t met = 0;
    for (int round = 0; round < 3; ++round) {
        crowd.Pose(round);
        const std::vector<physics::Proxy*> all = index.Near({Vec3(0), Vec3(100), {}}, LayerMask::All());
        ASSERT_EQ(all.size(), 3 * crowd.figures.size());
        for (int trial = 0; trial < 600; ++trial) {
            physics::SweptBox path{{unit(random) * 5 - 0.5f, unit(random) * 2 - 0.5f, unit(random) * 4.5f - 0.5f},
                                   Vec3(unit(random) * 0.4f),
                                   {}};
            if (trial % 2 == 1) path.travel = (Vec3(unit(random), unit(random), unit(random)) - 0.5f) * 3.0f;
            std::vector<physics::Proxy*> expected;
            for (physics::Proxy* proxy : all) {
                const physics::SweptBox& box = proxy->bounds;
                if (path.Meets(box.center - box.extents, box.center + box.extents)) expected.push_back(proxy);
            }
            met += expected.size();
            ASSERT_EQ(index.Near(path, LayerMask::All()), expected) << round << " " << trial;
        }
    }
    EXPECT_GT(met, 1000u);
}

/// A search kept in a memo is given again, without a walk, only while nothing that it found or reached has changed
/// since: each change below may change its answer, and a change on a layer that it does not ask for may not.
TEST(Physics, ASearchAskedAgainIsRecalledOnlyWhileNothingThatItFoundOrReachedHasChanged) {
    Figure figure(true);
    const Ref<BoxCollider> crate = Put("crate", {1.5f, 0.5f, 0});
    const Ref<BoxCollider> elsewhere = Put("elsewhere", {1, 0.5f, 0});
    for (const Ref<Entity>& part : {figure.hips, figure.foot, crate->entity}) part->SetLayer(Layer::kRagDoll);
    physics::ColliderIndex& index = physics::ColliderIndex::Instance();
    const physics::SweptBox path{{1, 0.3f, 0}, {0.6f, 0.35f, 0.5f}, {}};
    const LayerMask layers = LayerMask::Of({Layer::kRagDoll});
    physics::ColliderIndex::NearMemo memo;
    const auto names = [](const std::vector<physics::Proxy*>& found) {
        std::vector<std::string> names;
        for (const physics::Proxy* proxy : found) names.push_back(proxy->entity->Name());
        return names;
    };
    ASSERT_FALSE(index.Near(path, layers, nullptr, memo));
    EXPECT_THAT(names(memo.Found()), ElementsAre("foot", "crate"));
    EXPECT_TRUE(index.Near(path, layers, nullptr, memo));

    struct Change {
        std::string what;
        std::function<void()> make;
        bool isHeard = true;
    };
    const std::vector<Change> changes{
        {"the bone above the foot turns", [&] { figure.thigh->SetLocalEuler({0, 0, 60}); }},
        {"the foot turns on its own", [&] { figure.foot->SetLocalEuler({0, 0, 45}); }},
        {"the trunk turns", [&] { figure.hips->SetLocalEuler({0, 30, 0}); }},
        {"the root moves", [&] { figure.root->SetLocalPosition({0.4f, 0, 0}); }},
        {"the stage moves", [&] { figure.stage->SetLocalPosition({0, 0.2f, 0}); }},
        {"the crate moves", [&] { crate->entity->SetLocalPosition({3, 0.5f, 0}); }},
        {"the crate grows", [&] { crate->SetSize(Vec3(4)); }},
        {"the foot leaves the layer", [&] { figure.foot->SetLayer(Layer::kDefault); }},
        {"the foot comes back", [&] { figure.foot->SetLayer(Layer::kRagDoll); }},
        {"the foot's collider is disabled", [&] { figure.foot->Get<Collider>()->SetEnabled(false); }},
        {"a collider comes", [&] { Put("newcomer", {1, 0.3f, 0})->entity->SetLayer(Layer::kRagDoll); }},
        {"a collider on another layer moves", [&] { elsewhere->entity->SetLocalPosition({1, 0.4f, 0}); }, false},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(index.Near(path, layers, nullptr, memo), !change.isHeard) << change.what;
        EXPECT_EQ(names(memo.Found()), names(index.Near(path, layers))) << change.what;
        EXPECT_TRUE(index.Near(path, layers, nullptr, memo)) << change.what;
    }
    // Another path, layer or group left out is another search.
    EXPECT_FALSE(index.Near({path.center, path.extents, {0.1f, 0, 0}}, layers, nullptr, memo));
    EXPECT_FALSE(index.Near({path.center, path.extents, {0.1f, 0, 0}}, LayerMask::All(), nullptr, memo));
}

/// A search whose listeners hear only of what holds a mark passes by a group none of whose members holds one, and finds
/// the group again as soon as one may be heard of, whether the group or the search has moved or not.
TEST(Physics, ANarrowSearchPassesByAGroupUntilOneOfItsMembersMayBeHeardOf) {
    Figure figure(true);
    for (const Ref<Entity>& part : {figure.hips, figure.foot}) part->SetLayer(Layer::kRagDoll);
    const Ref<Entity> sentry = PutTrigger("sentry", {0.5f, 0.5f, 0}, Vec3(2));
    sentry->AddComponent<MarkedOnly>();
    RunFrames();
    physics::ColliderIndex& index = physics::ColliderIndex::Instance();
    const physics::SweptBox path{{0.5f, 0.5f, 0}, Vec3(1), {}};
    const LayerMask layers = LayerMask::Of({Layer::kRagDoll});
    physics::ColliderIndex::NearMemo memo;
    const auto search = [&] {
        physics::Heeding heeding(*physics::Proxy::Of(*sentry->Get<Collider>()));
        index.Near(path, layers, nullptr, memo, &heeding);
        std::vector<std::string> names;
        for (const physics::Proxy* proxy : memo.Found()) names.push_back(proxy->entity->Name());
        return names;
    };
    ASSERT_THAT(index.Near(path, layers), testing::SizeIs(2));
    EXPECT_THAT(search(), IsEmpty());

    Ref<Entity> toe;
    struct Change {
        std::string what;
        std::function<void()> make;
        std::vector<std::string> found;
    };
    const std::vector<Change> changes{
        {"the foot gets a mark", [&] { figure.foot->AddComponent<Mark>(); }, {"hips", "foot"}},
        {"the mark goes", [&] { figure.foot->Get<Mark>()->DestroyNow(); }, {}},
        {"a marked member comes",
         [&] {
             toe = PutTrigger("toe", {0.2f, 0, 0}, Vec3(0.2f), figure.foot);
             toe->SetLayer(Layer::kRagDoll);
             toe->AddComponent<Mark>();
         },
         {"hips", "foot", "toe"}},
        {"it leaves the layer", [&] { toe->SetLayer(Layer::kDefault); }, {}},
        {"it comes back", [&] { toe->SetLayer(Layer::kRagDoll); }, {"hips", "foot", "toe"}},
        {"its collider is disabled", [&] { toe->Get<Collider>()->SetEnabled(false); }, {}},
        {"it is enabled again", [&] { toe->Get<Collider>()->SetEnabled(true); }, {"hips", "foot", "toe"}},
        {"it leaves the group", [&] { toe->SetParent(nullptr); }, {"toe"}},
        {"a mark joins the group's root", [&] { figure.root->AddComponent<Mark>(); }, {"toe"}},
        {"it joins a bone without a collider", [&] { figure.thigh->AddComponent<Mark>(); }, {"toe"}},
        {"the hips get one", [&] { figure.hips->AddComponent<Mark>(); }, {"hips", "foot", "toe"}},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(search(), change.found) << change.what;
        EXPECT_EQ(search(), change.found) << change.what << ", asked again";
    }

    // The tracker tells the sentry of what it hears of alone, in a group that stands still.
    const Ref<MarkedOnly> hears = sentry->Get<MarkedOnly>();
    RunFrames(2);
    EXPECT_THAT(hears->events, ElementsAre("enter hips", "enter toe"));
    figure.foot->AddComponent<Mark>();
    RunFrames(2);
    EXPECT_THAT(hears->events, ElementsAre("enter hips", "enter toe", "enter foot"));
}

/// Done with each group one of whose members it has met, as a blade wave is with an enemy that it has cut.
class DoneOnEnter : public Recorder {
public:
    List<Entity*> done;

    DoneOnEnter() {
        onEnter = [this](const Ref<Collider>& other) {
            if (const Ref<ColliderGroup> group = other->entity->GetInParents<ColliderGroup>())
                done.Add(group->entity.Get());
        };
    }
    bool IsDoneWith(Entity& root) const override { return done.Contains(&root); }
};

TEST(Physics, ASearchPassesByAGroupThatAllItsListenersAreDoneWithUnlessAMemberHearsOfIt) {
    Figure first(true);
    Figure second(true);
    second.stage->SetPosition({3, 0, 0});
    second.hips->SetName("hips 2");
    second.foot->SetName("foot 2");
    for (const Ref<Entity>& part : {first.hips, first.foot, second.hips, second.foot}) part->SetLayer(Layer::kRagDoll);
    const Ref<Entity> sentry = PutTrigger("sentry", {0.5f, 0.5f, 0}, Vec3(2));
    const Ref<DoneOnEnter> hears = sentry->AddComponent<DoneOnEnter>();
    // Nudged at every step, so that each search walks the index rather than being given what it found before.
    float nudge = 0;
    const auto run = [&](Vec3 at, int steps) {
        for (int step = 0; step < steps; ++step) {
            nudge += 0.001f;
            sentry->SetPosition(at + Vec3(nudge, 0, 0));
            RunFrames();
        }
    };
    // Both members of the first figure are met in the step that makes it done with them, and leave in the next.
    run({0.5f, 0.5f, 0}, 3);
    EXPECT_THAT(hears->events, ElementsAre("enter hips", "enter foot", "exit hips", "exit foot"));
    EXPECT_EQ(hears->stays, 0);
    // The second figure is still met as it comes, and the first is passed by for good.
    run({3.5f, 0.5f, 0}, 3);
    run({0.5f, 0.5f, 0}, 2);
    EXPECT_THAT(hears->events, ElementsAre("enter hips", "enter foot", "exit hips", "exit foot", "enter hips 2",
                                           "enter foot 2", "exit hips 2", "exit foot 2"));

    // A member that hears of the searcher has its group searched again, and so does a listener that is not done.
    const Ref<Recorder> foot = first.foot->AddComponent<Recorder>();
    run({0.5f, 0.5f, 0}, 2);
    EXPECT_THAT(foot->events, ElementsAre("enter sentry"));
    EXPECT_EQ(hears->events.Count(), 10);
    foot->DestroyNow();
    run({3.5f, 0.5f, 0}, 2);
    const Ref<Recorder> another = sentry->AddComponent<Recorder>();
    run({3.5f, 0.5f, 0}, 2);
    EXPECT_THAT(another->events, ElementsAre("enter hips 2", "enter foot 2"));
    EXPECT_GT(another->stays, 0);
}

/// A still trigger and a still collider that touched are judged again as soon as either one's shape changes.
TEST(Physics, StillShapesThatTouchedAreJudgedAgainWhenEitherChangesItsShape) {
    const Ref<BoxCollider> zone = Put("zone", {});
    zone->SetTrigger(true);
    const Ref<Recorder> recorder = zone->entity->AddComponent<Recorder>();
    const Ref<BoxCollider> crate = Put("crate", {0.9f, 0, 0});
    crate->entity->SetLayer(Layer::kRagDoll);
    RunFrames(3);
    crate->SetSize(Vec3(0.5f));
    RunFrames(2);
    crate->SetSize(Vec3(1));
    RunFrames(2);
    zone->SetSize(Vec3(0.5f));
    RunFrames(2);
    zone->SetSize(Vec3(1));
    RunFrames(2);
    EXPECT_THAT(recorder->events, ElementsAre("enter crate", "exit crate", "enter crate", "exit crate", "enter crate"));
    EXPECT_GT(recorder->stays, 4);

    // A ball by the corner whose bounds meet the zone's either way, though it reaches into the zone only when larger.
    const Ref<SphereCollider> ball = Put<SphereCollider>("ball", {0.9f, 0.9f, 0});
    ball->entity->SetLayer(Layer::kRagDoll);
    ball->SetRadius(0.5f);
    RunFrames(2);
    ball->SetRadius(0.6f);
    RunFrames(2);
    EXPECT_EQ(recorder->events.Last(), "enter ball");
}

TEST(Physics, AProjectileNeverPassesThroughAThinTrigger) {
    const Ref<Entity> figure = Entity::Create("figure");
    figure->AddComponent<ColliderGroup>();
    const List<Ref<Entity>> targets{PutTrigger("box", {0, 0, 30}, Vec3(0.2f)),
                                    PutTrigger<SphereCollider>("head", {5, 0, 30}, Vec3(0.2f), figure),
                                    PutTrigger<CapsuleCollider>("arm", {10, 0, 30}, Vec3(0.2f), figure)};
    for (const Ref<Entity>& target : targets) {
        target->SetLayer(Layer::kRagDoll);
        const Ref<Recorder> recorder = target->AddComponent<Recorder>();
        for (const float speed : {50, 100, 240}) {
            for (float start = 0; start < 5; start += 0.37f) {
                const Ref<Rigidbody> hitting = Shoot({target->Position().x + 0.1f, 0, start}, kForward * speed);
                const Ref<Rigidbody> missing = Shoot({target->Position().x - 0.14f, 0, start}, kForward * speed);
                RunSeconds(0.8f);
                ASSERT_THAT(std::exchange(recorder->events, {}), ElementsAre("enter arrow", "exit arrow"))
                    << target->Name() << " at " << speed << " from " << start;
                hitting->entity->Destroy();
                missing->entity->Destroy();
            }
        }
    }
}

TEST(Physics, ATurnedBladeMeetsWhatLiesAlongItAndNotWhatLiesInTheCornersOfItsBounds) {
    const Ref<Entity> blade = PutTrigger("blade", {}, {4, 0.2f, 0.2f});
    blade->SetRotation(FromEuler({0, 45, 0}));
    blade->AddComponent<Rigidbody>()->SetKinematic(true);
    const auto target = [](const std::string& name, Vec3 position) {
        const Ref<Entity> part = PutTrigger<SphereCollider>(name, position, Vec3(0.1f));
        part->SetLayer(Layer::kRagDoll);
        return part->AddComponent<Recorder>();
    };
    // The blade lies along (0.71, 0, -0.71), 4 m long, and moves 1.41 m along its forward, (0.71, 0, 0.71); its bounds
    // on the way reach from (-1.5, -1.5) to (2.5, 2.5) across x and z.
    const Ref<Recorder> along = target("along", {1.06f, 0, -0.35f});
    const Ref<Recorder> end = target("end", {1.84f, 0, -0.71f});
    const Ref<Recorder> corner = target("corner", {2, 0, 2});
    RunFrames();
    for (int step = 1; step <= 4; ++step) {
        blade->SetPosition(Vec3(0.25f, 0, 0.25f) * static_cast<float>(step));
        RunFrames();
    }
    EXPECT_THAT(along->events, ElementsAre("enter blade", "exit blade"));
    EXPECT_THAT(end->events, ElementsAre("enter blade", "exit blade"));
    EXPECT_THAT(corner->events, IsEmpty());
}

/// A blade turned across a group passes by, unposed, the members that lie off it, which a turn in place with the same
/// bounds, or a bone's move, brings onto it.
TEST(Physics, ATurnedBladeThroughAGroupMeetsItsMembersWhereverATurnOrABoneTakesThem) {
    for (const bool hasBody : {false, true}) {
        const Ref<Entity> blade = PutTrigger("blade", {}, {4, 0.2f, 0.2f});
        blade->SetRotation(FromEuler({0, 45, 0}));
        if (hasBody) blade->AddComponent<Rigidbody>()->SetKinematic(true);
        const Ref<Recorder> bladeHears = blade->AddComponent<Recorder>();
        const Ref<Entity> figure = Entity::Create("figure");
        figure->AddComponent<ColliderGroup>();
        const auto part = [&](const std::string& name, Vec3 position) {
            const Ref<Entity> hub = Entity::Create(name + " bone", figure);
            const Ref<Entity> made = PutTrigger<SphereCollider>(name, {}, Vec3(0.1f), hub);
            hub->SetLocalPosition(position);
            made->SetLayer(Layer::kRagDoll);
            return made->AddComponent<Recorder>();
        };
        // The blade lies along (0.71, 0, -0.71) and its bounds reach 1.5 m across x and z; both parts lie within them.
        const Ref<Recorder> along = part("along", {1, 0, -1});
        const Ref<Recorder> corner = part("corner", {1, 0, 1});
        RunFrames();
        blade->SetRotation(FromEuler({0, -45, 0}));
        RunFrames();
        along->entity->Parent()->SetLocalPosition({-1, 0, -1});
        RunFrames();
        EXPECT_THAT(along->events, ElementsAre("enter blade", "exit blade", "enter blade")) << hasBody;
        EXPECT_THAT(corner->events, ElementsAre("enter blade")) << hasBody;
        EXPECT_THAT(bladeHears->events, ElementsAre("enter along", "enter corner", "exit along", "enter along"))
            << hasBody;
        blade->Destroy();
        figure->Destroy();
        RunFrames();
    }
}

/// A still box spares the sweep for what it holds wholly, and must agree with the sweep wherever it does.
TEST(Physics, ATurnedBoxHoldsOnlyWhatLiesWhollyInsideIt) {
    using physics::Placed;
    using physics::Pose;
    using physics::Shape;
    const Shape::Pointer box = Shape::Box({2, 0.5f, 0.5f});
    const Pose pose{{1, 2, 3}, FromEuler({0, 45, 0})};
    const Shape::Pointer part = Shape::Sphere(0.2f);
    const struct {
        Vec3 along;
        bool held;
    } cases[] = {
        {{0, 0, 0}, true},    {{1.7f, 0, 0}, true},  {{1.85f, 0, 0}, false}, {{0, 0.35f, 0}, false},
        {{0, 0, 0.2f}, true}, {{2.1f, 0, 0}, false}, {{0, 0, 2}, false},
    };
    for (const auto& each : cases) {
        const Pose at{pose.position + pose.rotation * each.along, Quat()};
        const physics::SweptBox bounds = part->BoundsAt(at);
        EXPECT_EQ(box->Holds(Placed::At(pose), bounds), each.held)
            << each.along.x << " " << each.along.y << " " << each.along.z;
        if (each.held) EXPECT_TRUE(box->Sweep(pose, {}, *part, at));
        EXPECT_FALSE(part->Holds(Placed::At(at), box->BoundsAt(pose)));
    }
}

TEST(Physics, TwoStillBoxesTouchAsTheSweepSaysWheneverTheirAxesTell) {
    using physics::Placed;
    using physics::Pose;
    using physics::Shape;
    std::mt19937 random(20261231);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto size = [&] { return Vec3(0.05f + unit(random), 0.05f + unit(random), 0.05f + unit(random)); };
    const auto turn = [&] {
        // Upright half the time, as the figures' boxes and the blade mostly are, which makes edges parallel.
        const Vec3 euler(unit(random) * 360, unit(random) * 360, unit(random) * 360);
        return FromEuler(unit(random) < 0.5f ? Vec3(0, euler.y, 0) : euler);
    };
    int told = 0, touching = 0;
    for (int pair = 0; pair < 20000; ++pair) {
        const Shape::Pointer box = Shape::Box(size());
        const Shape::Pointer other = Shape::Box(size());
        const Pose pose{{}, turn()};
        const Pose otherPose{(Vec3(unit(random), unit(random), unit(random)) - 0.5f) * 4.0f, turn()};
        const std::optional<bool> touches = box->StillBoxTouches(Placed::At(pose), *other, otherPose);
        if (!touches) continue;
        ++told;
        touching += *touches;
        // The solver now and then misses two boxes that overlap deeply one way round, though never both ways.
        const bool swept = box->Sweep(pose, {}, *other, otherPose) || other->Sweep(otherPose, {}, *box, pose);
        ASSERT_EQ(*touches, swept) << pair;
        ASSERT_EQ(other->StillBoxTouches(Placed::At(otherPose), *box, pose), touches) << pair;
    }
    // Most pairs are told by their axes alone, and a good share of them touch.
    EXPECT_GT(told, 18000);
    EXPECT_GT(touching, 1000);
    EXPECT_FALSE(Shape::Sphere(1)->StillBoxTouches(Placed::At({}), *Shape::Box(Vec3(1)), {}));
}

TEST(Physics, ContactsComeInPathOrderUntilAHandlerStopsTheProjectile) {
    const std::function<void(Rigidbody&)> stops[] = {
        [](Rigidbody& arrow) { arrow.entity->SetActive(false); },
        [](Rigidbody& arrow) { arrow.entity->DestroyNow(); },
        [](Rigidbody& arrow) { arrow.SetKinematic(true); },
        [](Rigidbody& arrow) { arrow.entity->SetPosition({90, 0, 0}); },
    };
    const Ref<Recorder> behind = PutTrigger("third", {0, 0, 3}, Vec3(0.2f))->AddComponent<Recorder>();
    behind->entity->AddComponent<Rigidbody>()->SetKinematic(true);
    const Ref<Recorder> struck = PutTrigger("second", {0, 0, 2}, Vec3(0.2f))->AddComponent<Recorder>();
    Put<MeshCollider>("first", {0, 0, 1})->SetMesh(Square());

    for (const auto& stop : stops) {
        const Ref<Rigidbody> arrow = Shoot({}, kForward * 240.0f);
        const Ref<Recorder> flight = arrow->entity->AddComponent<Recorder>();
        struck->onEnter = [&](const Ref<Collider>&) { stop(*arrow); };
        RunFrames(2);
        EXPECT_EQ(flight->events.First(), "enter first");
        EXPECT_THAT(behind->events, IsEmpty());
        arrow->entity->DestroyNow();
    }
    EXPECT_EQ(struck->events.CountIf([](const std::string& event) { return event == "enter arrow"; }), 4);
}

TEST(Physics, AnOverlapIsTrackedWhenEitherSideHearsOfItAndThenToldToBoth) {
    const Ref<MeshCollider> wall = Put<MeshCollider>("wall", {0, 0, 1});
    wall->SetMesh(Square());
    const Ref<Picky> picky = wall->entity->AddComponent<Picky>();
    picky->heard = "arrow";
    const auto flyThrough = [](const std::string& name, bool listens) {
        const Ref<Rigidbody> flying = Shoot({}, kForward * 30.0f);
        flying->entity->SetName(name);
        const Ref<Recorder> recorder = listens ? flying->entity->AddComponent<Recorder>() : nullptr;
        RunSeconds(0.2f);
        const List<std::string> events = recorder ? recorder->events : List<std::string>();
        flying->entity->Destroy();
        RunFrames();
        return events;
    };

    EXPECT_THAT(flyThrough("arrow", false), IsEmpty());
    EXPECT_THAT(flyThrough("blade", false), IsEmpty());
    EXPECT_THAT(flyThrough("bolt", true), ElementsAre("enter wall", "exit wall"));
    EXPECT_THAT(picky->events, ElementsAre("enter arrow", "exit arrow", "enter bolt", "exit bolt"));
}

/// A group whose colliders lie on two layers stands in both layers' trees, and a trigger of a group never meets its
/// own members however they overlap it.
TEST(Physics, AGroupOnTwoLayersIsMetOnceAndATriggerOfAGroupLeavesItsOwnMembersAlone) {
    const auto group = [](const std::string& name, Vec3 at) {
        const Ref<Entity> root = Entity::Create(name);
        root->AddComponent<ColliderGroup>();
        root->SetPosition(at);
        PutTrigger(name + " body", {}, Vec3(1), root)->SetLayer(Layer::kNPC);
        PutTrigger(name + " head", {0, 0.5f, 0}, Vec3(0.5f), root)->SetLayer(Layer::kRagDoll);
        return root;
    };
    const Ref<Entity> mine = group("mine", {});
    const Ref<Entity> theirs = group("theirs", {1, 0, 0});
    const Ref<Recorder> reach = PutTrigger("reach", {0.5f, 0, 0}, {2, 2, 2}, mine)->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_THAT(reach->events, ElementsAre("enter theirs body", "enter theirs head"));

    const Ref<Rigidbody> bolt = Shoot({1, 0.3f, -3}, kForward * 30.0f);
    const Ref<Recorder> heard = bolt->entity->AddComponent<Recorder>();
    RunSeconds(0.3f);
    EXPECT_THAT(heard->events, ElementsAre("enter reach", "enter theirs body", "enter theirs head", "exit theirs body",
                                           "exit theirs head", "exit reach"));
}

TEST(Physics, TriggerEventsReachBothSidesAndTheBodyAbove) {
    const Ref<Recorder> zone = PutTrigger("zone", {})->AddComponent<Recorder>();
    const Ref<Recorder> carrier = Entity::Create("carrier")->AddComponent<Recorder>();
    carrier->entity->AddComponent<Rigidbody>()->SetKinematic(true);
    const Ref<Entity> blade = PutTrigger("blade", {}, Vec3(1), carrier->entity);
    RunFrames(3);
    EXPECT_GT(zone->stays, 0);

    blade->SetActive(false);
    blade->SetActive(true);
    RunFrames();
    carrier->entity->SetPosition({4, 0, 0});
    RunFrames();
    carrier->entity->SetPosition({-4, 0, 0});
    RunFrames(2);
    EXPECT_THAT(zone->events, ElementsAre("enter blade", "enter blade", "exit blade", "enter blade", "exit blade"));
    EXPECT_THAT(carrier->events, ElementsAre("enter zone", "enter zone", "exit zone", "enter zone", "exit zone"));
}

/// The listeners of either side are those of the step: one that joins the collider's entity or the body above it is
/// told from the next step on, and one that leaves is told no more.
TEST(Physics, ListenersThatJoinOrLeaveEitherSideAreToldFromTheNextStep) {
    const Ref<Entity> zone = PutTrigger("zone", {});
    const Ref<Entity> carrier = Entity::Create("carrier");
    carrier->AddComponent<Rigidbody>()->SetKinematic(true);
    PutTrigger("blade", {}, Vec3(1), carrier);
    RunFrames(2);

    const Ref<Recorder> first = zone->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_THAT(first->events, ElementsAre("enter blade"));
    const Ref<Recorder> above = carrier->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_GT(above->stays, 0);

    // Both go at the end of the frame.
    first->Destroy();
    above->Destroy();
    const Ref<Recorder> second = zone->AddComponent<Recorder>();
    RunFrames();
    const int firstStays = first->stays;
    const int aboveStays = above->stays;
    RunFrames(2);
    EXPECT_EQ(first->stays, firstStays);
    EXPECT_GT(second->stays, 0);
    EXPECT_EQ(above->stays, aboveStays);

    carrier->SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_THAT(second->events, ElementsAre("exit blade"));
    EXPECT_THAT(first->events, ElementsAre("enter blade"));
}

/// What a kind of listener may hear of leaves the rest unsearched, and whatever comes to listen, or moves to a layer
/// that is listened to, is heard from the next step.
TEST(Physics, ListenersHearWhatTheirKindMayHearOfAndWhateverStartsToListenFromTheNextStep) {
    const Ref<Entity> part = PutTrigger("part", {});
    part->SetLayer(Layer::kRagDoll);
    const Ref<Entity> wall = Put("wall", {})->entity;
    wall->SetLayer(Layer::kBuilding);
    const Ref<ArrowsOnly> wallHears = wall->AddComponent<ArrowsOnly>();
    const Ref<Entity> crate = Entity::Create("crate");
    crate->AddComponent<Rigidbody>()->SetKinematic(true);
    PutTrigger("lid", {1.5f, 0, 0}, Vec3(1), crate);
    // The last to come finds the others; it reaches the lid but neither the part nor the wall does.
    const Ref<Entity> sweeper = PutTrigger("sweeper", {0.6f, 0, 0}, {2, 1, 1});
    sweeper->AddComponent<Rigidbody>()->SetKinematic(true);
    const Ref<PartsOnly> sweeperHears = sweeper->AddComponent<PartsOnly>();
    RunFrames(2);
    EXPECT_THAT(sweeperHears->events, ElementsAre("enter part"));
    EXPECT_THAT(wallHears->events, IsEmpty());

    // A listener that joins a body hears of what meets the colliders below it.
    const Ref<Recorder> crateHears = crate->AddComponent<Recorder>();
    RunFrames();
    EXPECT_THAT(crateHears->events, ElementsAre("enter sweeper"));
    EXPECT_THAT(sweeperHears->events, ElementsAre("enter part", "enter lid"));

    // Each side of what is heard is told, the side that does not hear of the other too.
    wall->SetLayer(Layer::kRagDoll);
    const Ref<Rigidbody> arrow = Shoot({0, 0, -0.8f}, kForward * 10.0f);
    arrow->entity->SetName("arrow");
    RunFrames(2);
    EXPECT_THAT(sweeperHears->events, ElementsAre("enter part", "enter lid", "enter wall"));
    EXPECT_THAT(wallHears->events, ElementsAre("enter sweeper", "enter arrow"));
}

/// A group whose members may not hear of a search, on a layer that the search's own listeners do not hear of, is passed
/// by, however still both stand, until one of its members may hear of it.
/// On a layer where somebody hears of anything, a group, or a collider of its own, that may not hear of the searcher is
/// passed by until it may.
TEST(Physics, AGroupOrAColliderIsSearchedOnceItMayHearOfTheSearcher) {
    for (const bool grouped : {true, false}) {
        // Something on the layer hears of anything, so that the layer itself is searched.
        const Ref<Entity> barrel = PutTrigger("barrel", {5, 0, 0});
        barrel->AddComponent<Recorder>();
        const Ref<Entity> figure = Entity::Create("figure");
        if (grouped) figure->AddComponent<ColliderGroup>();
        const Ref<Entity> shin = PutTrigger("shin", {}, Vec3(1), figure);
        const Ref<ArrowsOnly> shinHearsArrows = shin->AddComponent<ArrowsOnly>();
        const Ref<Entity> sweeper = PutTrigger("sweeper", {});
        sweeper->AddComponent<Rigidbody>()->SetKinematic(true);
        const Ref<PartsOnly> sweeperHears = sweeper->AddComponent<PartsOnly>();
        RunFrames(2);
        EXPECT_THAT(sweeperHears->events, IsEmpty()) << grouped;

        // Its listeners' answer about the searcher changes with the searcher alone.
        sweeper->SetName("arrow sweeper");
        RunFrames();
        EXPECT_THAT(shinHearsArrows->events, ElementsAre("enter arrow sweeper")) << grouped;
        sweeper->SetName("sweeper");
        sweeper->SetPosition({0, 3, 0});
        RunFrames();
        sweeper->SetPosition({});
        RunFrames(2);
        const Ref<Recorder> shinHears = shin->AddComponent<Recorder>();
        RunFrames();
        EXPECT_THAT(shinHears->events, ElementsAre("enter sweeper")) << grouped;
        EXPECT_THAT(sweeperHears->events, ElementsAre("enter shin", "exit shin", "enter shin")) << grouped;
        for (const Ref<Entity>& made : {barrel, figure, sweeper}) made->Destroy();
        RunFrames();
    }
}

TEST(Physics, TargetsMeetTrapsButNeitherSceneryNorEachOther) {
    PutTrigger("floor", {})->SetLayer(Layer::kGround);
    PutTrigger("other foot", {})->SetLayer(Layer::kRagDoll);
    PutTrigger("mine", {});
    const Ref<Recorder> foot = PutTrigger("foot", {})->AddComponent<Recorder>();
    foot->entity->SetLayer(Layer::kRagDoll);
    RunFrames(2);
    EXPECT_THAT(foot->events, ElementsAre("enter mine"));
}

TEST(Physics, ATriggerLooksAroundOrWaitsToBeFoundAsItsLayerSays) {
    const Ref<Entity> mine = PutTrigger("mine", {});
    const Ref<Recorder> foot = PutTrigger("foot", {})->AddComponent<Recorder>();
    foot->entity->SetLayer(Layer::kRagDoll);
    RunFrames(2);
    mine->SetLayer(Layer::kRagDoll);
    RunFrames(2);
    foot->entity->SetLayer(Layer::kDefault);
    RunFrames(2);
    EXPECT_THAT(foot->events, ElementsAre("enter mine", "exit mine", "enter mine"));
}

TEST(Physics, BodiesObeyForcesLocksAndKeepTheirVelocityWhileKinematic) {
    const Ref<Rigidbody> body = Entity::Create("body")->AddComponent<Rigidbody>();
    body->mass = 2;
    body->SetKinematic(true);
    body->velocity = {3, 0, 5};
    body->AddForce({100, 0, 0}, ForceMode::Impulse);
    RunSeconds(1);
    EXPECT_EQ(body->entity->Position(), Vec3());

    body->SetKinematic(false);
    body->SetLocks(Locks::PositionZ | Locks::Rotation);
    body->AddExplosionForce(8, {-5, 0, 0}, 10, 0, ForceMode::Impulse);
    body->AddForce({100, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(body->velocity.x, 3 + 2 + 50 * Time::PhysicsStep(), 0.001f);
    EXPECT_NEAR(body->velocity.y, Physics::kGravity.y, 0.25f);
    EXPECT_EQ(body->entity->Position().z, 0);
}

Ref<Rigidbody> Drifter(const std::string& name, Vec3 velocity, const Ref<Entity>& parent = nullptr) {
    const Ref<Rigidbody> body = Entity::Create(name, parent)->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->angularDrag = 0;
    body->velocity = velocity;
    return body;
}

TEST(Physics, ABodyThatTouchesNothingFliesByItsOwnVelocityAndTurnsOnlyByItsOwnSpin) {
    const Ref<Rigidbody> carrier = Drifter("carrier", {1, 0, 0});
    carrier->entity->SetLocalRotation(AngleAxis(30, kUp));
    const Ref<Rigidbody> rider = Drifter("rider", {0, 0, 2}, carrier->entity);
    rider->entity->SetLocalPosition({0, 1, 0});
    rider->entity->SetLocalRotation(FromEuler({10, 20, 30}));
    const Quat riderTurn = rider->entity->LocalRotation();
    const Ref<Rigidbody> spinner = Drifter("spinner", {});
    spinner->angularVelocity = {0, 1, 0};
    RunSeconds(1);

    const float flown = carrier->entity->Position().x;
    EXPECT_NEAR(flown, 1, 0.05f);
    // The carrier is placed first, and the rider then goes where its own velocity takes it, not carried as well.
    EXPECT_THAT(rider->entity->Position(), IsAt(Vec3(0, 1, 2 * flown)));
    // Its rotation, which nothing turned, is not rounded again through the carrier's.
    EXPECT_EQ(rider->entity->LocalRotation(), riderTurn);
    EXPECT_NEAR(glm::angle(spinner->entity->Rotation()), flown, 0.001f);
    EXPECT_EQ(spinner->entity->Position(), Vec3());
}

TEST(Physics, EachBodyMovesWithItsOwnCollidersWhateverOrderItsIdAndDepthGiveIt) {
    Ground();
    // The deeper body came first, so it goes through the step after the other.
    const Ref<Entity> inner = Entity::Create("inner", Entity::Create("holder"));
    const Ref<Entity> small = Put("small", {-2, 3, 0}, Vec3(0.5f), inner)->entity;
    small->AddComponent<Rigidbody>();
    const Ref<Rigidbody> arrow = Shoot({0, 3, 0}, {0, 0, 1});
    const Ref<Entity> big = Put("big", {2, 3, 0}, Vec3(1.5f))->entity;
    big->AddComponent<Rigidbody>();
    RunSeconds(3);
    EXPECT_THAT(small->Position(), IsAt(Vec3(-2, 0.25f, 0)));
    EXPECT_THAT(big->Position(), IsAt(Vec3(2, 0.75f, 0)));
    // A trigger's body flies.
    EXPECT_NEAR(Distance(arrow->entity->Position(), {0, 3, 3}), 0, 0.05f);
}

TEST(Physics, ACrateLandsOnceRestsAndFallsWhenItsSupportGoes) {
    const Ref<Recorder> ground = Ground()->AddComponent<Recorder>();
    const Ref<Entity> shelf = Put("shelf", {0, 3, 0}, {4, 0.1f, 4})->entity;
    const Ref<Recorder> crate = Put("crate", {0, 30, 0}, Vec3(0.5f))->entity->AddComponent<Recorder>();
    const Ref<Rigidbody> body = crate->entity->AddComponent<Rigidbody>();
    RunSeconds(6);
    EXPECT_NEAR(crate->entity->Position().y, 3.3f, 0.02f);
    EXPECT_TRUE(body->IsResting());
    crate->events.Clear();
    RunSeconds(3);
    EXPECT_THAT(crate->events, IsEmpty());

    shelf->Destroy();
    RunSeconds(4);
    EXPECT_NEAR(crate->entity->Position().y, 0.25f, 0.02f);
    EXPECT_EQ(crate->events.First(), "bump ground");
    EXPECT_EQ(ground->events.First(), "bump crate");
}

Ref<Entity> Limb(const Ref<Entity>& parent, Vec3 joint, float length) {
    const Ref<Entity> bone = PutTrigger<CapsuleCollider>("bone", joint, Vec3(1), parent);
    const Ref<CapsuleCollider> capsule = bone->Get<CapsuleCollider>();
    capsule->SetRadius(0.08f);
    capsule->SetHeight(Abs(length));
    capsule->SetCenter({0, length / 2, 0});
    bone->AddComponent<Rigidbody>();
    return bone;
}

/// Stands in for an animator, which goes on posing the dead.
class Poser : public Component {
    void Update() override { StartRoutine(Pose()); }
    Routine Pose() {
        co_await NextFrame();
        entity->SetLocalRotation({});
    }
};

TEST(Physics, ARagdollFallsInOnePieceStaysDownAndCanRise) {
    Ground();
    const Ref<Entity> root = Entity::Create("figure");
    const Ref<Entity> torso = Limb(root, {0, 0.95f, 0}, 0.55f);
    const Ref<Entity> head = Limb(torso, {0, 0.55f, 0}, 0.25f);
    for (const float side : {-1, 1}) {
        Limb(Limb(torso, {side * 0.1f, 0, 0}, -0.45f), {0, -0.45f, 0}, -0.45f);
        Limb(Limb(torso, {side * 0.25f, 0.5f, 0}, -0.3f), {0, -0.3f, 0}, -0.3f);
    }
    torso->AddComponent<Poser>();
    const Ref<Ragdoll> ragdoll = root->AddComponent<Ragdoll>();
    RunSeconds(1);
    EXPECT_THAT(head->Position(), IsAt(Vec3(0, 1.5f, 0)));

    ragdoll->SetState(RagdollState::Dead);
    for (const Ragdoll::Muscle& muscle : ragdoll->Muscles()) {
        muscle.body->AddForce(Random::InsideUnitSphere() * 10.0f, ForceMode::VelocityChange);
    }
    EXPECT_TRUE(RunUntil([&] { return torso->Get<Rigidbody>()->IsKinematic(); }, 5));
    RunSeconds(1);
    for (const Ragdoll::Muscle& muscle : ragdoll->Muscles()) {
        EXPECT_NEAR(muscle.bone->Position().y, 0.25f, 0.25f);
        EXPECT_LT(Length(muscle.bone->Position()), 5);
        if (muscle.bone != torso) EXPECT_LT(Length(muscle.bone->LocalPosition()), 0.65f);
    }
    EXPECT_TRUE(Physics::OverlapSphere(head->Position(), 0.1f).Contains(head->Get<Collider>()));

    ragdoll->SetState(RagdollState::Alive);
    RunSeconds(1);
    EXPECT_THAT(head->Position(), IsAt(Vec3(0, 1.5f, 0)));
    EXPECT_TRUE(head->Get<Collider>()->IsTrigger());
}

}  // namespace
}  // namespace engine
