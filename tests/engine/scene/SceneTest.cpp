#include <bit>

#include <gtest/gtest.h>

#include "support/Frames.h"

namespace engine {
namespace {

using support::RunFrames;

std::string journal;

std::string TakeJournal() { return std::exchange(journal, {}); }

/// What the end of the last test's run wrote is not the next test's.
class ClearsTheJournal : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { journal.clear(); }
};
[[maybe_unused]] const bool kClearsTheJournal = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ClearsTheJournal);
    return true;
}();

/// Writes its hooks to the journal, and can be told to misbehave in one.
struct Probe : Component {
    std::string label;
    Weak<Entity> target;
    std::map<std::string, std::function<void()>> mischief;

    void Describe(Fields& fields) override { FIELDS(label, target); }

    void Note(const std::string& hook) {
        journal += label + hook + " ";
        if (const auto action = mischief.extract(hook)) action.mapped()();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_CLASS(Probe);

struct StepCounter : Component {
    int updates = 0;
    int physicsSteps = 0;
    void Update() override { ++updates; }
    void PhysicsUpdate() override { ++physicsSteps; }
};

/// Updates only while awake, and may wake others from its update.
struct Napper : Component {
    std::string label;
    std::vector<Weak<Napper>> wakes;

    void Sleep() { SetTicking(kUpdate, false); }
    void Wake() { SetTicking(kUpdate, true); }
    void Update() override {
        journal += label;
        for (const Weak<Napper>& other : std::exchange(wakes, {})) other->Wake();
    }
};

Ref<Probe> AddProbe(const Ref<Entity>& entity, std::string label = "") {
    const Ref<Probe> probe = New<Probe>();
    probe->label = std::move(label);
    entity->AddComponent(probe);
    return probe;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3) << "axis " << axis;
}

TEST(Component, HooksFollowActivationAndDestruction) {
    const Ref<Entity> parent = Entity::Create("parent");
    parent->SetActive(false);
    const Weak<Probe> probe = AddProbe(Entity::Create("child", parent));
    RunFrames();
    EXPECT_EQ(TakeJournal(), "");

    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(), "create enable ");
    RunFrames();
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "start update disable enable update ");

    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "update disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(parent);
    EXPECT_EQ(parent->Name(), "parent");
}

// What a destruction's hook dooms goes in the same frame after the rest doomed before it; a later frame destroys only
// what was doomed since, each once.
TEST(Component, DestroysWhatADestructionDoomsInTheSameFrameAndEachOnce) {
    std::vector<Ref<Entity>> entities;
    for (const char* label : {"a.", "b.", "c.", "d."}) AddProbe(entities.emplace_back(Entity::Create(label)), label);
    RunFrames();
    TakeJournal();
    const Weak<Entity> c = entities[2];
    entities[0]->Get<Probe>()->mischief["destroy"] = [c] { c->Destroy(); };
    entities[0]->Destroy();
    entities[1]->Destroy();
    RunFrames();
    EXPECT_EQ(TakeJournal(),
              "a.update b.update c.update d.update a.disable a.destroy b.disable b.destroy c.disable c.destroy ");
    EXPECT_FALSE(entities[2]);

    entities[3]->Destroy();
    RunFrames();
    EXPECT_EQ(TakeJournal(), "d.update d.disable d.destroy ");
    EXPECT_FALSE(entities[3]);
    entities.clear();
    Object::Reclaim();
}

// A hook that shows or hides something else runs that change's hooks at once, and the change it is part of goes on.
TEST(Component, AChangeOfActivityInsideAHookRunsWholeAndTheOuterOneGoesOn) {
    const Ref<Entity> parent = Entity::Create("parent");
    parent->SetActive(false);
    const Ref<Probe> first = AddProbe(Entity::Create("a", parent), "a.");
    AddProbe(Entity::Create("b", parent), "b.");
    const Ref<Entity> other = Entity::Create("other");
    other->SetActive(false);
    AddProbe(other, "q.");
    const Ref<Entity> third = Entity::Create("third");
    third->SetActive(false);
    AddProbe(third, "t.");

    first->mischief["enable"] = [&] { other->SetActive(true); };
    AddProbe(other, "r.")->mischief["enable"] = [&] { third->SetActive(true); };
    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(),
              "a.create b.create a.enable q.create r.create q.enable r.enable t.create t.enable b.enable ");

    first->mischief["disable"] = [&] { other->SetActive(false); };
    for (int round = 0; round < 2; ++round) {
        parent->SetActive(false);
        parent->SetActive(true);
    }
    EXPECT_EQ(TakeJournal(),
              "a.disable q.disable r.disable b.disable a.enable b.enable a.disable b.disable a.enable b.enable ");
    third->SetActive(false);
    EXPECT_EQ(TakeJournal(), "t.disable ");
    for (const Ref<Entity>& entity : {parent, other, third}) entity->DestroyNow();
    RunFrames();
    TakeJournal();
}

TEST(Component, MayDestroyItsEntityInsideAnyHook) {
    Scene::Active();
    // What an earlier test of the process left may still go in these frames, and nothing of this test may stay.
    RunFrames();
    const int before = Object::LiveCount();
    for (const char* hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
        const Ref<Entity> entity = Entity::Create("doomed");
        entity->SetActive(false);
        const Ref<Probe> probe = AddProbe(Entity::Create("child", entity));
        probe->mischief[hook] = [entity] { entity->DestroyNow(); };
        entity->SetActive(true);
        RunFrames();
        probe->entity->DestroyNow();

        const std::string hooks = TakeJournal();
        EXPECT_FALSE(entity) << hook;
        EXPECT_EQ(hooks.find("destroy"), hooks.size() - std::size("destroy")) << hooks;
    }
    RunFrames();
    EXPECT_LE(Object::LiveCount(), before);
}

TEST(Component, AnErrorInOneHookLeavesTheFrameIntact) {
    const Ref<Entity> entity = Entity::Create("host");
    AddProbe(entity, "a.")->mischief["update"] = [] { Ref<Entity>()->Destroy(); };
    AddProbe(entity, "b.");
    TakeJournal();
    RunFrames(2);
    EXPECT_EQ(TakeJournal(), "a.start b.start a.update b.update a.update b.update ");
    EXPECT_TRUE(support::TookError("Probe::Update on host: use of a missing or destroyed engine::Entity"));
}

// A component that leaves the round and joins it again is called as if it had stayed and had nothing to do.
TEST(Component, OneThatLeavesItsRoundJoinsAgainInItsOwnPlace) {
    Scene::Active();
    // What the last test let go is reclaimed first.
    RunFrames();
    const int before = Object::LiveCount();
    std::vector<Weak<Napper>> nappers;
    for (const char* label : {"a", "b", "c", "d"}) {
        const Ref<Napper> napper = Entity::Create(label)->AddComponent<Napper>();
        napper->label = label;
        nappers.push_back(napper);
    }
    const Weak<Napper> a = nappers[0], b = nappers[1], c = nappers[2], d = nappers[3];
    RunFrames();
    EXPECT_EQ(TakeJournal(), "abcd");

    b->Sleep();
    c->Sleep();
    RunFrames(2);
    b->Wake();
    RunFrames();
    EXPECT_EQ(TakeJournal(), "adadabd");

    // Woken ahead of the round, c has its turn in it; woken behind it, b waits for the next.
    b->Sleep();
    a->wakes = {c};
    c->wakes = {b};
    RunFrames();
    EXPECT_EQ(TakeJournal(), "acd");
    d->wakes = {b, a};
    RunFrames(2);
    EXPECT_EQ(TakeJournal(), "abcdabcd");

    // Asleep or awake, a destroyed one is let go; one that wakes while hidden waits until it is shown.
    c->Sleep();
    c->entity->DestroyNow();
    d->entity->SetActive(false);
    d->Sleep();
    d->Wake();
    RunFrames();
    d->entity->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "ababd");
    for (const Weak<Napper>& napper : {a, b, d}) napper->entity->DestroyNow();
    RunFrames();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST(FrameLoop, UpdatesGoOnWhenTimeOrPhysicsStandsStill) {
    const Ref<StepCounter> counter = Entity::Create("counter")->AddComponent<StepCounter>();
    RunFrames(30);
    EXPECT_EQ(counter->physicsSteps, 50);
    Time::SetScale(0);
    RunFrames(5);
    Time::SetScale(1);
    Time::SetPhysicsStep(0);
    RunFrames(5);
    EXPECT_EQ(counter->physicsSteps, 50);
    EXPECT_EQ(counter->updates, 40);
}

// The game started again in the same process, as scripted play does after the player quits, must not inherit a
// paused world or the request to quit.
TEST(FrameLoop, ARunAfterShutdownStartsAtNormalSpeedAndNotQuitting) {
    Time::SetScale(0);
    Time::SetPhysicsStep(0);
    FrameLoop::RequestQuit();
    FrameLoop::Shutdown();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(Time::PhysicsStep(), 0);
    EXPECT_FALSE(FrameLoop::IsQuitRequested());
}

TEST(Entity, PosesComposeAndSurviveReparenting) {
    const Ref<Entity> parent = Entity::Create("parent");
    const Ref<Entity> child = Entity::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    const uint32_t version = child->PoseVersion();
    EXPECT_EQ(child->WorldScale(), Vec3(1));
    parent->SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
    parent->SetLocalScale(Vec3(2));
    EXPECT_NE(child->PoseVersion(), version);
    ExpectNear(child->Position(), {12, 0, 0});
    EXPECT_EQ(child->WorldScale(), Vec3(2));
    const uint32_t settled = child->PoseVersion();
    parent->SetPose(parent->Position(), parent->Rotation());
    parent->SetLocalScale(parent->LocalScale());
    EXPECT_EQ(child->PoseVersion(), settled);

    child->SetParent(nullptr);
    ExpectNear(child->LocalPosition(), {12, 0, 0});
    ExpectNear(child->LocalScale(), Vec3(2));
    child->SetParent(parent, Keep::LocalPose);
    ExpectNear(child->Position(), {10, 0, -24});
    EXPECT_EQ(child->WorldScale(), Vec3(4));
    EXPECT_THROW(parent->SetParent(child), Error);

    child->SetEuler({30, -45, 10});
    ExpectNear(child->Euler(), {30, 315, 10});
    EXPECT_LT(child->Forward().y, 0);
    child->LookAt(child->Position() - kUp);
    ExpectNear(child->Forward(), -kUp);
}

TEST(Entity, AChildThatOutlivesItsParentStandsAlone) {
    Ref<Entity> parent = New<Entity>();
    const Ref<Entity> child = New<Entity>();
    child->SetParent(parent, Keep::LocalPose);
    parent->SetLocalPosition({5, 0, 0});
    ExpectNear(child->Position(), {5, 0, 0});

    parent = nullptr;
    Object::Reclaim();
    child->SetLocalPosition({0, 0, 1});
    ExpectNear(child->Position(), {0, 0, 1});
    ExpectNear(child->InverseTransformPoint({0, 0, 2}), {0, 0, 1});
}

// A world pose is worked out without the bottom row of the matrices; it must keep every bit of the full product, the
// signs of its zeros too.
TEST(Entity, AWorldPoseIsTheFullProductOfTheLocalOnesToTheBit) {
    struct Pose {
        Vec3 position;
        Vec3 euler;
        Vec3 scale;
    };
    const Pose poses[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{-3, 0.5f, -0.0f}, {0, 180, 0}, {-1, 2, 1}},
        {{1e-3f, -7, 2}, {33, -71, 12}, {0.5f, 0.25f, -3}},
        {{-0.0f, -0.0f, -5}, {90, 0, -90}, {1, -1, -1}},
    };
    const Ref<Entity> top = Entity::Create("top");
    Ref<Entity> below = top;
    Mat4 expected(1);
    for (const Pose& pose : poses) {
        const Ref<Entity> node = Entity::Create("node", below);
        node->SetLocalPosition(pose.position);
        node->SetLocalEuler(pose.euler);
        node->SetLocalScale(pose.scale);
        const glm::mat3 axes = glm::mat3_cast(node->LocalRotation());
        const Mat4 local(Vec4(axes[0] * pose.scale.x, 0), Vec4(axes[1] * pose.scale.y, 0),
                         Vec4(axes[2] * pose.scale.z, 0), Vec4(pose.position, 1));
        expected = expected * local;
        const Mat4 found = node->LocalToWorld();
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(std::bit_cast<uint32_t>(found[column][row]), std::bit_cast<uint32_t>(expected[column][row]))
                    << column << ", " << row;
        }
        below = node;
    }
    top->DestroyNow();
}

// The chest hangs from a spine whose rotations the rig has just written, so that the poses above it are stale, or
// some of them read since.
TEST(Entity, ATurnInTheWorldLandsAsSetRotationWhetherOrNotThePoseWasRead) {
    const Quat turn = FromEuler({-12, 31, 4});
    for (const bool nested : {true, false}) {
        const Ref<Entity> root = Entity::Create("root");
        root->SetPose({1, 2, 3}, FromEuler({0, 70, 5}));
        const Ref<Entity> hips = Entity::Create("hips", root);
        hips->SetLocalRotation(FromEuler({3, -41, 17}));
        const Ref<Entity> spine = Entity::Create("spine", hips);
        spine->SetLocalRotation(FromEuler({-9, 5, 33}));
        const Ref<Entity> chest = Entity::Create("chest", nested ? spine : nullptr);
        chest->SetLocalRotation(FromEuler({20, -15, 8}));
        const Ref<Entity> hand = Entity::Create("hand", chest);
        hand->SetLocalPosition({0.4f, 0, 0.2f});

        const Quat rest = chest->LocalRotation();
        chest->SetRotation(turn * chest->Rotation());
        const Quat expected = chest->LocalRotation();
        const Vec3 handExpected = hand->Position();

        for (const Ref<Entity>& read : {Ref<Entity>(), hand, spine, hips, root}) {
            // Stale throughout, as a rig leaves a figure, or fresh from one node up.
            root->SetLocalPosition({1, 2, 4});
            root->SetLocalPosition({1, 2, 3});
            chest->SetLocalRotation(rest);
            if (read) (void)read->Position();
            chest->TurnInWorld(turn);
            const std::string name = read ? read->Name() : "nothing";
            EXPECT_EQ(chest->LocalRotation(), expected) << nested << name;
            EXPECT_EQ(hand->Position(), handExpected) << nested << name;
        }
    }
}

// Marking a node stale passes over children that no one has read since they were marked, so each way of reading
// part of a tree must still leave every descendant following its ancestors.
TEST(Entity, MovesEveryDescendantHoweverLittleOfTheTreeWasRead) {
    const Ref<Entity> root = Entity::Create("root");
    const Ref<Entity> arm = Entity::Create("arm", root);
    const Ref<Entity> hand = Entity::Create("hand", arm);
    const Ref<Entity> other = Entity::Create("other", root);
    arm->SetLocalPosition({0, 1, 0});
    hand->SetLocalPosition({0, 0, 1});
    other->SetLocalPosition({0, 0, 2});
    ExpectNear(hand->Position(), {0, 1, 1});

    root->SetLocalPosition({1, 0, 0});
    ExpectNear(arm->Position(), {1, 1, 0});
    root->SetLocalPosition({2, 0, 0});
    ExpectNear(hand->Position(), {2, 1, 1});
    ExpectNear(other->Position(), {2, 0, 2});

    root->SetLocalPosition({3, 0, 0});
    ExpectNear(root->Position(), {3, 0, 0});
    root->SetLocalPosition({4, 0, 0});
    ExpectNear(other->Position(), {4, 0, 2});
    arm->SetLocalPosition({0, 2, 0});
    ExpectNear(hand->Position(), {4, 2, 1});

    hand->SetParent(other, Keep::LocalPose);
    root->SetLocalPosition({5, 0, 0});
    ExpectNear(hand->Position(), {5, 0, 3});
}

struct CountingKeeper : PoseKeeper {
    List<int> heard;
    void OnLocalPoseChanged(int slot) override { heard.Add(slot); }
};

TEST(Entity, TellsItsOneKeeperOfEveryChangeOfItsLocalPose) {
    const Ref<Entity> bone = Entity::Create("bone");
    CountingKeeper keeper;
    CountingKeeper rival;
    ASSERT_TRUE(bone->AddKeeper(keeper, 7));
    EXPECT_FALSE(bone->AddKeeper(rival, 1));

    bone->SetLocalPosition({1, 0, 0});
    bone->SetLocalPosition({1, 0, 0});
    bone->SetLocalRotation(Quat(1, 0, 0, 0));
    bone->SetLocalRotation(Quat(1, -0.0f, 0, 0));
    bone->SetLocalScale(Vec3(2));
    EXPECT_EQ(keeper.heard, List<int>({7, 7, 7})) << "only changes, and a zero that changed its sign, are told";

    bone->RemoveKeeper(rival);
    bone->SetLocalScale(Vec3(3));
    bone->RemoveKeeper(keeper);
    bone->SetLocalScale(Vec3(4));
    EXPECT_EQ(keeper.heard.Count(), 4);
    EXPECT_TRUE(bone->AddKeeper(rival, 1));
    // Destruction sets the last world pose as the local one, and that is told too.
    bone->DestroyNow();
    EXPECT_EQ(rival.heard, List<int>({1}));
}

struct NamedWatcher : PoseWatcher {
    std::string name;
    List<std::string>* heard = nullptr;
    NamedWatcher(std::string named, List<std::string>& log) : name(std::move(named)), heard(&log) {}
    void OnPoseChanged() override { heard->Add(name + " moved"); }
    void OnLayerChanged() override { heard->Add(name + " layer"); }
};

TEST(Entity, TellsEachWatcherInTheOrderTheyCameUntilRemoved) {
    const Ref<Entity> node = Entity::Create("node");
    List<std::string> heard;
    NamedWatcher first("first", heard), second("second", heard), third("third", heard);
    for (NamedWatcher* watcher : {&first, &second, &third}) node->AddWatcher(*watcher);
    node->Position();
    node->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(heard, List<std::string>({"first moved", "second moved", "third moved"}));

    heard.Clear();
    node->RemoveWatcher(first);
    node->SetLayer(3);
    node->RemoveWatcher(third);
    node->SetLayer(4);
    node->RemoveWatcher(second);
    node->SetLayer(5);
    node->AddWatcher(third);
    node->SetLayer(6);
    EXPECT_EQ(heard, List<std::string>({"second layer", "third layer", "second layer", "third layer"}));
}

// Marking a node stale visits only the children read since, found by their places among the children, so a change
// of their order or number must leave none of them behind, whether it lies among the first places or beyond them, and
// the watchers must hear in the children's order.
TEST(Entity, MovesEveryChildReadSinceHoweverTheChildrenWereReordered) {
    const Ref<Entity> root = Entity::Create("root");
    const Ref<Entity> elsewhere = Entity::Create("elsewhere");
    List<std::string> heard;
    std::vector<std::unique_ptr<NamedWatcher>> watchers;
    List<Ref<Entity>> made;
    for (int index = 0; index < 20; ++index) {
        const Ref<Entity> child = Entity::Create(std::to_string(index), root);
        child->SetLocalPosition({0, static_cast<float>(index), 0});
        watchers.push_back(std::make_unique<NamedWatcher>(child->Name(), heard));
        child->AddWatcher(*watchers.back());
        made.Add(child);
    }
    const auto child = [&](std::string_view name) { return root->Find(name); };
    struct Case {
        std::string what;
        std::function<void()> change;
        std::vector<std::string> read;
    };
    const Case cases[] = {
        {"nothing", [] {}, {"1", "3", "17"}},
        {"a child before the read ones leaves",
         [&] { child("0")->SetParent(elsewhere, Keep::LocalPose); },
         {"2", "19"}},
        {"the last child leaves", [&] { child("19")->SetParent(elsewhere, Keep::LocalPose); }, {"4", "18"}},
        {"a child moves to the front", [&] { child("16")->MoveToFirst(); }, {"16", "5", "15"}},
        {"a child comes back at the end", [&] { elsewhere->Find("0")->SetParent(root, Keep::LocalPose); }, {"0", "6"}},
        {"a child is destroyed", [&] { child("2")->DestroyNow(); }, {"7", "0"}},
    };
    for (const Case& each : cases) {
        each.change();
        heard.Clear();
        for (const std::string& name : each.read) child(name)->Position();
        root->SetLocalPosition(root->LocalPosition() + Vec3(1, 0, 0));
        List<std::string> expected;
        for (const Ref<Entity>& below : root->Children()) {
            if (std::ranges::count(each.read, below->Name()) > 0) expected.Add(below->Name() + " moved");
        }
        EXPECT_EQ(heard, expected) << each.what;
        for (const Ref<Entity>& below : root->Children()) {
            ExpectNear(below->Position(), root->Position() + below->LocalPosition());
        }
        // Every child read, and then every one stale again for the next case.
        root->SetLocalPosition(root->LocalPosition() + Vec3(1, 0, 0));
    }

    // A copy's children do not know their places until a mark has counted them.
    const Ref<Entity> copy = Instantiate(root);
    for (const char* name : {"3", "18"}) copy->Find(name)->Position();
    copy->SetLocalPosition({0, 0, 5});
    for (const Ref<Entity>& below : copy->Children()) {
        ExpectNear(below->Position(), copy->Position() + below->LocalPosition());
    }
    for (int index = 0; index < made.Count(); ++index) made[index]->RemoveWatcher(*watchers[index]);
}

TEST(Entity, SearchesRespectHiddenBranches) {
    const Ref<Entity> root = Entity::Create("root");
    const Ref<Entity> hidden = Entity::Create("hidden", root);
    const Ref<Entity> leaf = Entity::Create("leaf", hidden);
    const Ref<Probe> probe = AddProbe(leaf);
    hidden->SetActive(false);

    EXPECT_FALSE(root->GetInChildren<Probe>());
    EXPECT_EQ(root->GetInChildren<Component>(Hidden::Include), probe);
    EXPECT_EQ(root->Find("hidden/leaf"), leaf);
    EXPECT_EQ(root->FindDescendant("leaf"), leaf);
    EXPECT_FALSE(Scene::Find("leaf"));
    hidden->SetActive(true);
    EXPECT_EQ(Scene::Find("hidden/leaf"), leaf);
}

/// A prefab whose root's probe points at its part, and the part's at an entity outside it.
struct ProbedPrefab {
    Ref<Entity> outsider = Entity::Create("outsider");
    Ref<Entity> prefab = New<Entity>();
    Ref<Entity> part;
    Ref<Probe> outer;

    ProbedPrefab() {
        prefab->SetName("prefab");
        part = Entity::Create("part", prefab);
        outer = AddProbe(prefab, "root.");
        outer->target = part;
        AddProbe(part, "part.")->target = outsider;
    }
};

TEST(Instantiate, RemapsInnerReferencesAndKeepsOuterOnes) {
    const auto [outsider, prefab, part, outer] = ProbedPrefab();
    EXPECT_EQ(TakeJournal(), "");

    const Ref<Probe> copy = Instantiate(outer, {1, 2, 3}, Quat());
    EXPECT_EQ(TakeJournal(), "part.create root.create root.enable part.enable ");
    EXPECT_EQ(copy->entity->Name(), "prefab(Clone)");
    EXPECT_EQ(copy->target, copy->entity->Find("part"));
    ExpectNear(copy->target->Position(), {1, 2, 3});
    EXPECT_EQ(copy->target->Get<Probe>()->target, outsider);
    prefab->DestroyNow();
}

// The first copy of a tree leaves a plan of it behind; later ones must come out as the prototype is at that time.
TEST(Instantiate, LaterCopiesFollowThePrototypeAsItIsNow) {
    const auto [outsider, prefab, part, outer] = ProbedPrefab();
    const auto copyOnce = [&] {
        const Ref<Probe> copy = Instantiate(outer, {1, 2, 3}, Quat());
        EXPECT_EQ(copy->target, copy->entity->Find("part"));
        EXPECT_EQ(copy->target->Get<Probe>()->target, outsider);
        return copy;
    };
    for (int round = 0; round < 3; ++round) {
        copyOnce();
        EXPECT_EQ(TakeJournal(), "part.create root.create root.enable part.enable ") << round;
    }

    outer->label = "changed.";
    part->Get<Probe>()->SetEnabled(false);
    const Ref<Probe> relabelled = copyOnce();
    EXPECT_EQ(relabelled->label, "changed.");
    EXPECT_FALSE(relabelled->target->Get<Probe>()->IsEnabled());
    EXPECT_EQ(TakeJournal(), "part.create changed.create changed.enable ");

    const Ref<Entity> extra = Entity::Create("extra", prefab);
    AddProbe(extra, "extra.")->target = part;
    for (int round = 0; round < 2; ++round) {
        const Ref<Probe> grown = copyOnce();
        const Ref<Entity> extraCopy = grown->entity->Find("extra");
        ASSERT_TRUE(extraCopy) << round;
        EXPECT_EQ(extraCopy->Get<Probe>()->target, grown->target) << round;
        EXPECT_EQ(TakeJournal(), "part.create extra.create changed.create changed.enable extra.enable ") << round;
    }

    extra->DestroyNow();
    EXPECT_FALSE(copyOnce()->entity->Find("extra"));
    TakeJournal();
    prefab->DestroyNow();
    outsider->DestroyNow();
}

TEST(Scene, UnloadingSparesWhatIsKeptAcrossScenes) {
    const Ref<Scene> level = Scene::Create("level");
    level->MakeActive();
    const Ref<Entity> prop = Entity::Create("prop");
    const Ref<Entity> music = Entity::Create("music");
    music->KeepAcrossScenes();
    level->Unload();
    EXPECT_FALSE(prop);
    EXPECT_TRUE(music->IsActive());
    EXPECT_EQ(Entity::Create("later")->GetScene(), Scene::Persistent());
}

}  // namespace
}  // namespace engine
