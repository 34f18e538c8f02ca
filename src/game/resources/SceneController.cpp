/*
 * Loads and unloads levels as coroutines, with at most one of them current. `Load` holds input and
 * runs `LoadScene`, which opens the scene's bundle, awaits the unloading of `CurrentScene`, loads
 * its own scene and then reports through `SendMsgToController`. The shared state is `CurrentScene`
 * and the map behind `Get`, which gives one lasting `GameScene` for a name. `Init` has to run
 * first for the menu's entry to hold its scene.
 */
#include "game/resources/SceneController.h"

#include "engine/scene/Assets.h"
#include "game/core/Prompts.h"
#include "game/resources/HUtils.h"
#include "game/resources/bundles/ABResManager.h"
#include "game/resources/download/DownloadMgr.h"

namespace game {
namespace {

constexpr char kFreezeKey[] = "LoadScene";

}  // namespace

void GameScene::Load(Completion<SceneName> callback, bool UnLoadLastScene) {
    // The menu returns before input is held, and its callback is not run.
    if (name == SceneName::UIScene) return;
    Prompts().HoldInput(kFreezeKey, true);
    StartRoutine(LoadScene(std::move(callback), UnLoadLastScene));
}

Routine GameScene::LoadScene(Completion<SceneName> callback, bool UnLoadLastScene) {
    SceneController& controller = SceneController::Instance();
    co_await OpenBundle();
    if (UnLoadLastScene) {
        // `CurrentScene` keeps pointing at the old level through the awaits below, until
        // `SendMsgToController` replaces it or a failed load clears it.
        if (const Ref<GameScene> last = controller.CurrentScene) co_await last->UnloadScene({});
        co_await Assets::LoadSceneAsync(ToString(name));
        // The scene before is gone by now: what only it used goes, unless the one before that used it too.
        Assets::ReleaseUnused();
    }

    // The lookup by name decides success: a scene that is not found leaves no current level and
    // skips the callback, but input is still released at the end.
    myScene = Scene::Named(ToString(name));
    isLoaded = static_cast<bool>(myScene);
    if (!isLoaded) {
        controller.CurrentScene = nullptr;
    } else {
        if (UnLoadLastScene) myScene->MakeActive();
        Guard("the callback of a scene load", [&] {
            // Goes first, so that the callback already finds this scene in `CurrentScene`.
            controller.SendMsgToController(name);
            callback(name);
        });
    }
    Prompts().HoldInput(kFreezeKey, false);
}

// Without its bundle, or with a damaged one, the built-in scene serves.
Routine GameScene::OpenBundle() {
    const std::string sceneName = ToString(name);
    // The file name is in lower case while the pool's key keeps the enum's spelling: `Scenes01` is
    // read from "scene/scenes01" and stored under "Scenes01".
    const std::string file = HUtils::DataPathWithPlatform() + "scene/" + ToLower(sceneName);
    auto& pool = ABResManager::Instance().scenePoll;
    if (pool.Contains(sceneName) || !DownloadMgr::IsFileUsable(file)) co_return;

    const Ref<AssetRequest> request = Bundle::OpenAsync(file);
    co_await request;
    if (const Ref<Bundle> bundle = request->Result<Bundle>()) pool.Set(sceneName, bundle);
}

void GameScene::UnLoad(Completion<> callback) {
    if (name == SceneName::UIScene) return;
    // Cleared before the routine starts, so a `Load` that follows at once has no last scene to
    // unload.
    SceneController::Instance().CurrentScene = nullptr;
    StartRoutine(UnloadScene(std::move(callback)));
}

Routine GameScene::UnloadScene(Completion<> callback) {
    isLoaded = false;
    // `myScene` is emptied before the wait, so a second call meanwhile takes the other branch and
    // does not unload the same scene twice.
    if (const Ref<Scene> scene = std::exchange(myScene, nullptr)) {
        co_await Assets::UnloadSceneAsync(scene);
    } else {
        co_await NextFrame();
    }
    callback();
}

void SceneController::Init(const Ref<AsyncLoadProcess>& process) {
    const Ref<GameScene> menu = Get(SceneName::UIScene);
    menu->myScene = Scene::Named(ToString(SceneName::UIScene));
    // When no scene bears the menu's name, the active one stands in for it.
    if (!menu->myScene) menu->myScene = Scene::Active();
    menu->isLoaded = true;
    process->SetComplete();
}

Ref<GameScene> SceneController::Get(SceneName name) {
    Ref<GameScene>& scene = m_scene.GetOrAdd(name);
    if (!scene) scene = New<GameScene>(name);
    return scene;
}

void SceneController::SendMsgToController(SceneName name) {
    // Set before the chain runs, so its subscribers can read the new scene from `CurrentScene`.
    CurrentScene = Get(name);
    OnSceneChanged(name);
}

}  // namespace game
