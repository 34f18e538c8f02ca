#include <cctype>

#include "engine/animation/particles/ParticleSystem.h"
#include "game/app/GM.h"
#include "game/core/pools/EffectController.h"
#include "game/core/pools/ListPool.h"
#include "game/core/pools/ObjectPoolMgr.h"
#include "game/core/time/SystemTimer.h"
#include "game/fx/EffectBase.h"
#include "support/Content.h"
#include "support/Hooks.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

/// Each loop lasts half a second.
struct CountingEffect : EffectAbstract {
    int restarts = 0;
    float age = 0;

    bool IsComplete() const override { return age >= 0.5f; }
    Ref<EffectPlay> Play() override { return New<EffectPlay>(this); }
    void Restart() override { ++restarts; }
    void Pause() override {}
    void Stop() override {}
    void Simulate(float time) override { age = time; }
};

REGISTER_CLASS(CountingEffect);

struct Effects : testing::Test {
    EffectController& effects = EffectController::Instance();
    const Ref<Entity> stage = Entity::Create("Stage");

    Effects() { support::AddContent({{"prefabs/rain.yaml", "Effect/Rain01: {CountingEffect: }"}}); }
    Ref<EffectPlay> Play() { return effects.Play(EffectName::Rain01, stage); }
};

/// What a record of ends must be if each lower-case end is followed at once by its upper-case twin's: the record with
/// each twin's mark dropped and written again right after its own.
std::string WithTwins(const std::string& ended) {
    std::string twins;
    for (const char mark : ended) {
        if (std::isupper(mark)) continue;
        twins += mark;
        if (mark != '.') twins += static_cast<char>(std::toupper(mark));
    }
    return twins;
}

TEST_F(Effects, TenClonesStayIdleAndComeBackOldestFirst) {
    List<Ref<EffectAbstract>> played;
    for (int i = 0; i < 12; ++i) played.Add(Play()->effect);
    played[1]->entity->SetLocalPosition({1, 2, 3});
    for (const auto& effect : played) effects.Recover(effect);
    effects.Recover(played[1]);
    RunFrames();
    EXPECT_EQ(stage->Children().Count(), 10);
    EXPECT_FALSE(played[10]);

    played[0]->entity->DestroyNow();
    EXPECT_EQ(Play()->effect, played[1]);
    EXPECT_TRUE(played[1]->entity->IsActive());
    EXPECT_EQ(played[1]->entity->LocalPosition(), Vec3(0));
    EXPECT_EQ(Play()->effect, played[2]);

    effects.ClearEffectPool();
    EXPECT_FALSE(played.Contains(Play()->effect));
}

TEST_F(Effects, PreloadingMakesOneHiddenClone) {
    effects.PreLoad(EffectName::Rain01, stage);
    effects.PreLoad(EffectName::Rain01, stage);
    ASSERT_EQ(stage->Children().Count(), 1);
    EXPECT_FALSE(stage->Children()[0]->IsActive());

    EXPECT_EQ(effects.Play(EffectName::Rain01, stage, Vec3(2))->effect->entity, stage->Children()[0]);
    EXPECT_EQ(stage->Children()[0]->LocalScale(), Vec3(2));
}

TEST_F(Effects, LoopsRunOnTheChosenClockAndThenReturnTheEffect) {
    int completions = 0;
    const Ref<EffectPlay> looping = Play()->SetLoops(3)->SetUpdate(true)->OnComplete([&] { ++completions; });
    looping->SetDispear(true);
    const Ref<EffectPlay> paused = Play()->OnComplete([&] { completions += 10; });
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(looping->effect.As<CountingEffect>()->restarts, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(looping->effect->entity->IsActive());

    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(completions, 11);
    EXPECT_TRUE(paused->effect->entity->IsActive());
}

/// Complete while `done` holds. `simulates` chooses whether its play steps every frame or only asks.
struct FlaggedEffect : EffectAbstract {
    const bool* done = nullptr;
    bool simulates = false;

    bool IsComplete() const override { return *done; }
    bool Simulates() const override { return simulates; }
    Ref<EffectPlay> Play() override { return New<EffectPlay>(this); }
    void Restart() override {}
    void Pause() override {}
    void Stop() override {}
    void Simulate(float) override {}
};

REGISTER_CLASS(FlaggedEffect);

TEST_F(Effects, APlayThatOnlyAsksEndsInTheFrameAndOrderOfOneThatSteps) {
    bool done = false;
    std::string ended;
    const auto play = [&](char name, bool simulates, int loops) {
        const Ref<FlaggedEffect> effect = Entity::Create("Flagged")->AddComponent<FlaggedEffect>();
        effect->done = &done;
        effect->simulates = simulates;
        effect->Play()->SetLoops(loops)->OnComplete([&ended, name] { ended += name; });
    };
    play('a', false, 1);
    play('b', true, 1);
    play('c', false, 2);
    play('d', true, 2);
    play('e', false, 1);
    RunFrames(3);
    EXPECT_EQ(ended, "");
    done = true;
    RunFrames();
    EXPECT_EQ(ended, "abe");
    RunFrames();
    EXPECT_EQ(ended, "abecd");

    // Complete from the start, each is asked first in the frame after the one it began in.
    ended.clear();
    play('f', false, 1);
    play('g', true, 1);
    RunFrames();
    EXPECT_EQ(ended, "");
    RunFrames();
    EXPECT_EQ(ended, "fg");
}

/// Asks every frame whether its system has died, never sleeping until the system stops.
struct AskingEffect : EffectBase {
    Wake* CompletionWake() const override { return nullptr; }
};

REGISTER_CLASS(AskingEffect);

// Each system has two effects, one that sleeps until the system stops and a twin that asks every frame; the twins end
// in the same frames, one after the other, however the system stops.
TEST_F(Effects, APlayThatSleepsUntilItsSystemStopsEndsInTheFrameAndOrderOfOneThatAsks) {
    std::string ended;
    std::vector<Ref<ParticleSystem>> systems;
    const auto play = [&](char name, bool loops, bool below) {
        const Ref<Entity> entity = Entity::Create("Sparks");
        const Ref<ParticleSystem> system =
            (below ? Entity::Create("Below", entity) : entity)->AddComponent<ParticleSystem>();
        system->loop = loops;
        system->rate = loops ? 30 : 0;
        system->burst = loops ? 0 : 3;
        system->duration = 0.1f;
        system->lifetime = {0.2f, 0.3f};
        systems.push_back(system);
        // Stopped from a step that comes before the plays' in the walk.
        if (name == 'e') Delay::Frames(6, [system] { system->Stop(), system->Clear(); });
        const Ref<EffectBase> sleeping = entity->AddComponent<EffectBase>();
        for (const Ref<EffectBase>& effect : {sleeping, Ref<EffectBase>(entity->AddComponent<AskingEffect>())}) {
            const char mark = effect.Is<AskingEffect>() ? static_cast<char>(std::toupper(name)) : name;
            effect->Play()->OnComplete([&ended, mark] { ended += mark; });
        }
    };
    play('a', false, false);
    play('b', true, false);
    play('c', true, false);
    play('d', true, true);
    play('e', true, false);
    for (int frame = 0; frame < 20; ++frame) {
        if (frame == 3) systems[1]->Stop();
        if (frame == 4) systems[2]->Stop(), systems[2]->Clear();
        if (frame == 5) systems[3]->entity->Destroy();
        RunFrames();
        ended += '.';
    }
    EXPECT_EQ(ended, WithTwins(ended));
    for (const char name : std::string("abcde")) EXPECT_NE(ended.find(name), std::string::npos) << name;
    // The stops come in different frames, and the particles in the air keep the one stopped alone going.
    EXPECT_LT(ended.find('c'), ended.find('d'));
    EXPECT_LT(ended.find('e'), ended.find('b'));
}

// A flash whose smokes below it outlive it: once the flash has stopped, the play sleeps on whichever smoke plays on,
// and still ends in the frame and order of a twin that asks every frame, however the smokes end.
TEST_F(Effects, APlayThatSleepsOnTheSystemsBelowItsOwnEndsInTheFrameAndOrderOfOneThatAsks) {
    std::string ended;
    const auto burst = [](const Ref<Entity>& at, float lifetime) {
        const Ref<ParticleSystem> system = at->AddComponent<ParticleSystem>();
        system->loop = false;
        system->rate = 0;
        system->burst = 3;
        system->duration = 0.1f;
        system->lifetime = {lifetime, lifetime};
        return system;
    };
    // Nested, each smoke lies below a puff of its own.
    const auto play = [&](char name, const std::vector<float>& smokes, bool nested = false) {
        const Ref<Entity> entity = Entity::Create("Flash");
        burst(entity, 0.1f);
        std::vector<Ref<ParticleSystem>> below;
        for (const float lifetime : smokes) {
            const Ref<Entity> under = nested ? Entity::Create("Puff", entity) : entity;
            below.push_back(burst(Entity::Create("Smoke", under), lifetime));
        }
        const Ref<EffectBase> sleeping = entity->AddComponent<EffectBase>();
        for (const Ref<EffectBase>& effect : {sleeping, Ref<EffectBase>(entity->AddComponent<AskingEffect>())}) {
            const char mark = effect.Is<AskingEffect>() ? static_cast<char>(std::toupper(name)) : name;
            effect->Play()->OnComplete([&ended, mark] { ended += mark; });
        }
        return below;
    };
    play('a', {0.4f});
    play('b', {0.3f, 0.6f});
    play('c', {0.6f, 0.3f});
    const std::vector<Ref<ParticleSystem>> destroyed = play('d', {1, 0.2f});
    const std::vector<Ref<ParticleSystem>> hidden = play('e', {0.2f, 1});
    const std::vector<Ref<ParticleSystem>> stopped = play('f', {1});
    // Taken out of the effect while it plays, a smoke no longer keeps the effect going.
    const std::vector<Ref<ParticleSystem>> moved = play('g', {1});
    const std::vector<Ref<ParticleSystem>> movedAbove = play('h', {1, 0.2f}, true);
    const Ref<Entity> elsewhere = Entity::Create("Elsewhere");
    for (int frame = 0; frame < 45; ++frame) {
        if (frame == 8) destroyed[0]->entity->Destroy();
        if (frame == 9) hidden[1]->entity->SetActive(false);
        if (frame == 10) stopped[0]->Stop(), stopped[0]->Clear();
        if (frame == 11) moved[0]->entity->SetParent(elsewhere);
        if (frame == 12) movedAbove[0]->entity->Parent()->SetParent(nullptr);
        RunFrames();
        ended += '.';
    }
    EXPECT_EQ(ended, WithTwins(ended));
    for (const char name : std::string("abcdefgh")) EXPECT_NE(ended.find(name), std::string::npos) << name;
    // The smokes keep their flashes going past the flash's own particles, each as long as its longest.
    EXPECT_LT(ended.find('a'), ended.find('b'));
    EXPECT_EQ(ended.find('b'), ended.find('c') - 2);
    EXPECT_LT(ended.find('d'), ended.find('a'));
    EXPECT_LT(ended.find('g'), ended.find('b'));
    EXPECT_LT(ended.find('h'), ended.find('b'));
}

TEST(KeyedPool, AnObjectReturnsAfterItsLifeTimeUnlessItCameBackEarlier) {
    using namespace systems;
    support::AddContent({{"prefabs/guard.yaml", "PoolObjects/AIView/Guard: {AIView: }"}});
    support::RelayFrameHooks();
    GM::InitSystemManager(New<TimerMgr>());
    const Ref<ObjectPoolMgr> pools = GM::InitSystemManager(New<ObjectPoolMgr>());
    pools->Init(New<AsyncProcess>());
    const Ref<Entity> root = Entity::Create("PoolObjectRoot");
    EXPECT_FALSE(pools->GetRes<AIView>("Nobody", nullptr, 0));

    const Ref<AIView> guard = pools->GetRes<AIView>("Guard", nullptr, 2);
    RunSeconds(2.2f);
    EXPECT_EQ(guard->entity->Parent(), root);
    EXPECT_FALSE(guard->entity->IsActive());

    pools->ReturnRes(pools->GetRes<AIView>("Guard", nullptr, 2));
    EXPECT_EQ(pools->GetRes<AIView>("Guard", nullptr, 0), guard);
    RunSeconds(3);
    EXPECT_TRUE(guard->entity->IsActive());

    StartRoutine(pools->Preload<AIView>({"Nobody", "Guard"}));
    RunFrames(6);
    EXPECT_EQ(root->Children().Count(), 10);
    pools->Dispose();
    RunFrames();
    EXPECT_TRUE(root->Children().IsEmpty());
}

TEST(ListPool, HandsBackTheStorageEmptied) {
    List<int> list = {1, 2, 3};
    const int* storage = list.data();
    ListPool<int>::Release(std::move(list));
    const List<int> reused = ListPool<int>::Get();
    EXPECT_TRUE(reused.IsEmpty());
    EXPECT_EQ(reused.data(), storage);
}

}  // namespace
}  // namespace game
