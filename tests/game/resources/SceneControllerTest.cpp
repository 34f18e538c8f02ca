/*
 * Loads level scenes through the scene controller and checks that windows are frozen during a load
 * and released after it, whether it succeeds or not. Load is the shared step: it starts the load,
 * waits for the release and tells whether the callback ran.
 */
#include "apps/pack/Packer.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/resources/HUtils.h"
#include "game/resources/SceneController.h"
#include "support/Game.h"

namespace game {
namespace {

using namespace support;

class LevelScenes : public GameTest {
protected:
    /// Whether the load called back.
    bool Load(SceneName name, bool unloadLast = true) {
        bool called = false;
        const auto onLoaded = [&](SceneName) {
            called = true;
            EXPECT_EQ(Scene::Active()->Name(), ToString(name));
            // At the callback the scene is already active but input is still frozen; the release
            // comes later.
            EXPECT_TRUE(Windows().isFreezed());
        };
        SceneController::Instance().Get(name)->Load(onLoaded, unloadLast);
        EXPECT_TRUE(RunUntil([] { return !Windows().isFreezed(); }));
        return called;
    }
};

TEST_F(LevelScenes, ADownloadedSceneReplacesTheCurrentOne) {
    // A scene that the game does not ship, so that no shipped bundle of that name stands in for this one.
    Files::Write(Paths::Data("source/scenes/arena.yaml"), "Chapter_6_001:\n  /DownloadedArena:\n");
    Files::Write(Paths::Data("source/bundles.yaml"), "chapter6: {scene/chapter_6_001: Chapter_6_001}\n");
    ASSERT_TRUE(pack::Pack({Paths::Data("source"), Paths::Data("out"), Paths::Data("cache")}).problems.empty());
    // Copying the packed bundle to the data folder stands for having downloaded it.
    Files::Copy(Paths::Data("out/server/Android/scene/chapter_6_001"),
                HUtils::DataPathWithPlatform() + "scene/chapter_6_001");

    ASSERT_TRUE(Load(SceneName::Scenes01));
    ASSERT_TRUE(Load(SceneName::Chapter_6_001));
    EXPECT_FALSE(Scene::Named("Scenes01"));
    EXPECT_TRUE(Scene::Find("DownloadedArena"));

    bool isGone = false;
    SceneController::Instance().CurrentScene->UnLoad([&] { isGone = !Scene::Find("DownloadedArena"); });
    // The current scene is cleared at once, while its objects may take further frames to go.
    EXPECT_FALSE(SceneController::Instance().CurrentScene);
    EXPECT_TRUE(RunUntil([&] { return isGone; }));
}

TEST_F(LevelScenes, AFailureNeverLeavesInputFrozen) {
    Files::Write(HUtils::DataPathWithPlatform() + "scene/scenes01", "damaged");
    EXPECT_TRUE(Load(SceneName::Scenes01)) << "the built-in scene serves";
    // A failed load does not call back; that input is released all the same is checked inside
    // Load.
    EXPECT_FALSE(Load(SceneName::Scenes02, false));
}

}  // namespace
}  // namespace game
