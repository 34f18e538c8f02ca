/*
 * Checks how content written as YAML becomes assets, prefabs and scenes, and how long they live.
 * Tests add their own content, load from it by path and kind, and compare what comes back, running
 * frames where a request or an unload needs them to finish. Weak references watch objects without
 * holding them, so they show when something is let go.
 */
#include "apps/pack/Samples.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace samples {
namespace {

using support::AddContent;
using support::RunFrames;

// Records whether the root named Tower could already be found when this component was created.
class Lookout : public Component {
public:
    bool sawTower = false;

    void OnCreate() override { sawTower = static_cast<bool>(Scene::Find("Tower")); }
};
REGISTER_CLASS(Lookout);

TEST(Assets, AreFoundByPathAndKindIgnoringCase) {
    // One path names both a paint and a prefab, so the kind asked for decides which is found. The
    // alias leads to either of them.
    AddContent({
        {"assets/a.yaml", "Shed/Red: {class: Paint, gloss: 2}\nShed/Old/Blue: {class: Paint}\nSheds: {class: Paint}"},
        {"prefabs/a.yaml", "Shed/Red: {Torch: {paint: Shed/Red}}"},
        {"aliases/a.yaml", "Shed/Red: [Barn/Crimson]"},
    });
    Ref<Paint> red = Assets::Load<Paint>("SHED/red");
    // The path reads as the content spells it, not as the caller did.
    EXPECT_EQ(red->path, "Shed/Red");
    EXPECT_EQ(Assets::Load<Lamp>("shed/red")->paint, red);
    EXPECT_FALSE(Assets::Load<Entity>("Shed/Red")->IsActive());
    EXPECT_EQ(Assets::Load<Paint>("Barn/Crimson")->gloss, 2);
    // The copy is named after the last part of the alias asked for, not after "Red".
    EXPECT_EQ(Instantiate(Assets::Load<Entity>("Barn/Crimson"))->Name(), "Crimson(Clone)");
    // The folder is matched as a whole name, so "Sheds" stays out, and Shed/Red comes once despite
    // its alias.
    EXPECT_EQ(Assets::LoadAll<Paint>("shed"), (List<Ref<Paint>>{Assets::Load<Paint>("Shed/Old/Blue"), red}));

    // Find gives null for a wrong kind, a component the prefab lacks or an unknown path, and
    // reports no error; Load, below, reports one.
    EXPECT_FALSE(Assets::Find<TextAsset>("Shed/Red"));
    EXPECT_FALSE(Assets::Find<LampPost>("Shed/Red"));
    EXPECT_FALSE(Assets::Find<TextAsset>("../settings.json"));
    EXPECT_FALSE(Errors::Any());
    EXPECT_FALSE(Assets::Load<Paint>("Shed/Green"));
    EXPECT_TRUE(support::TookError("Shed/Green"));
}

// An asset checks itself as it loads, which is more than the content compiler asks of it.
TEST(Assets, EverythingBuiltInLoads) {
    EXPECT_FALSE(Assets::LoadAll<Asset>("").IsEmpty());
    Assets::LoadAll<Entity>("");
}

TEST(Assets, PrefabsMayReferToEachOther) {
    AddContent({{"prefabs/a.yaml", R"(
        Hen: {Lamp: hen, LampPost: {m_top: ., row: ~, spare: "@Egg"}}
        Egg: {Lamp: egg, LampPost: {m_top: ., row: ~, spare: "@Hen"}}
    )"}});
    Ref<LampPost> hen = Assets::Load<LampPost>("Hen");
    // Hen's spare leads to Egg, whose own spare leads back to the lamp on Hen, the same object as
    // Hen's m_top.
    EXPECT_EQ(hen->spare->entity->Get<LampPost>()->spare, hen->m_top);
}

TEST(Assets, WhatNothingHoldsGoesOnceTwoRoundsPassUnasked) {
    AddContent({
        {"assets/a.yaml", "Red: {class: Paint}\nBlue: {class: Paint}\nKept: {class: Paint}"},
        {"prefabs/a.yaml", R"(
            Shed: {Lamp: {label: shed, paint: Red}, LampPost: {m_top: ., row: ~}, /Door: {Lamp: door}}
            Barn: {Lamp: {label: barn, paint: Blue}}
            Hen: {Lamp: hen, LampPost: {m_top: ., row: ~, spare: "@Egg"}}
            Egg: {Lamp: egg, LampPost: {m_top: ., row: ~, spare: "@Hen"}}
            Post: {LampPost: {m_top: ~, row: ~, target: "@Gate"}}
            Gate: {Lamp: gate}
        )"},
    });
    // Red, the shed and its door are held only weakly here, while barn and kept are strong
    // references that must keep their assets through every round.
    const Weak<Paint> red = Assets::Load<Paint>("Red");
    const Weak<Entity> shed = Assets::Load<Entity>("Shed");
    const Weak<Lamp> door = shed->Children()[0]->Get<Lamp>();
    const Ref<Lamp> barn = Assets::Load<Lamp>("Barn");
    const Ref<Paint> kept = Assets::Load<Paint>("Kept");
    const Weak<LampPost> hen = Assets::Load<LampPost>("Hen");
    Ref<Entity> copy = Instantiate(Assets::Load<Entity>("Shed"));
    const Ref<LampPost> post = Assets::Load<LampPost>("Post");

    Assets::ReleaseUnused();
    Assets::ReleaseUnused();
    EXPECT_TRUE(shed) << "asked for in one of the last two rounds";
    // Shed was last asked for before the first round, so it outlasts two rounds and goes in this
    // third one.
    Assets::ReleaseUnused();
    EXPECT_FALSE(shed) << "a copy does not hold its prefab";
    EXPECT_FALSE(door) << "its parts go with it";
    EXPECT_TRUE(red) << "the prefab held it until now";
    EXPECT_TRUE(hen) << "prefabs that refer to each other stay";
    EXPECT_EQ(Assets::Load<Lamp>("Barn"), barn) << "a component of the prefab is held";
    EXPECT_EQ(Assets::Load<Paint>("Kept"), kept);
    EXPECT_EQ(copy->Get<Lamp>()->label, "shed");
    EXPECT_TRUE(post->target) << "a prefab that another refers to stays, even by a weak reference";

    RunFrames(1);
    Assets::ReleaseUnused();
    EXPECT_TRUE(red) << "the copy's lamp holds its paint";
    // The copy's lamp was the last holder of Red, so the copy must go before the next round can
    // release the paint.
    copy->DestroyNow();
    copy = nullptr;
    RunFrames(1);
    Assets::ReleaseUnused();
    EXPECT_FALSE(red) << "once its prefab and the copy went, nothing held it";
    EXPECT_EQ(Assets::Load<Entity>("Shed")->Get<Lamp>()->paint->path, "Red") << "made afresh";
    EXPECT_FALSE(Errors::Any());
}

TEST(Assets, RequestsFinishOnALaterFrameEvenWhenTimeStands) {
    AddContent({{"assets/a.yaml", "Red: {class: Paint}"}});
    // With time stopped, the requests can finish only by counting frames, not seconds.
    Time::SetScale(0);
    Ref<AssetRequest> found = Assets::LoadAsync<Paint>("Red");
    Ref<AssetRequest> missed = Assets::FindAsync<Paint>("Green");
    int calls = 0;
    // A request that finds nothing still finishes: its callback runs once, on a later frame, and
    // its result is null.
    missed->Then([&] { ++calls; });
    EXPECT_FALSE(found->IsDone());
    EXPECT_EQ(calls, 0);
    RunFrames(2);
    EXPECT_TRUE(found->Result<Paint>());
    EXPECT_TRUE(missed->IsDone());
    EXPECT_FALSE(missed->Result<Paint>());
    EXPECT_EQ(calls, 1);
}

TEST(Assets, AScenesRootsWakeTogetherAndEachLoadIsFresh) {
    AddContent({{"scenes/a.yaml", R"(
        Keep:
          Lamp: sun
          /Gate: {Lookout: {}, LampPost: {m_top: Tower, row: ~}}
          /Tower: {Lamp: beacon}
    )"}});
    Ref<AssetRequest> request = Assets::LoadSceneAsync("keep");
    EXPECT_FALSE(Scene::Named("Keep"));
    RunFrames(2);
    Ref<Scene> scene = request->Result<Scene>();
    ASSERT_EQ(scene, Scene::Named("Keep"));
    EXPECT_EQ(scene->Roots().Count(), 3);
    // Gate is written before Tower, yet its Lookout saw Tower, so the roots all exist before
    // OnCreate runs on any of them.
    EXPECT_TRUE(Scene::FindComponent<Lookout>()->sawTower);
    Ref<Lamp> beacon = Scene::FindComponent<LampPost>()->m_top;
    EXPECT_FALSE(beacon->entity->Parent());
    // Changes the loaded lamp, so that the reload below shows whether it is built from the content
    // again.
    beacon->label = "burnt out";

    Assets::UnloadSceneAsync(scene);
    RunFrames(2);
    // The test still has its Ref, but a Ref to a destroyed object tests false.
    EXPECT_FALSE(beacon);
    Assets::LoadScene("Keep");
    EXPECT_EQ(Scene::FindComponent<LampPost>()->m_top->label, "beacon");

    EXPECT_FALSE(Assets::LoadScene("Moat"));
    EXPECT_TRUE(support::TookError("Moat"));
}

}  // namespace
}  // namespace samples
