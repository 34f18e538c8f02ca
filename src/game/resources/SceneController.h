#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/resources/SceneName.h"

namespace game {

/// One scene, loaded or not. The menu's is always there, and ignores `Load` and `UnLoad`.
class GameScene : public Object {
public:
    const SceneName name;
    Ref<Scene> myScene;
    bool isLoaded = false;

    explicit GameScene(SceneName name) : name(name) {}

    /// Puts the scene beside the menu in place of the current one, with input frozen meanwhile, and calls back when it
    /// is active and current. Without `UnLoadLastScene` it must be loaded already.
    void Load(Completion<SceneName> callback = {}, bool UnLoadLastScene = true);
    void UnLoad(Completion<> callback = {});

private:
    Routine LoadScene(Completion<SceneName> callback, bool UnLoadLastScene);
    Routine OpenBundle();
    Routine UnloadScene(Completion<> callback);
};

/// Keeps every `GameScene`, and knows which level is current.
class SceneController : public Singleton<SceneController> {
public:
    /// Empty in the menu.
    Ref<GameScene> CurrentScene;
    Chain<SceneName> OnSceneChanged;

    void Init(const Ref<AsyncLoadProcess>& process);
    Ref<GameScene> Get(SceneName name);
    /// Makes a scene that has just been loaded the current one.
    void SendMsgToController(SceneName name);

private:
    OrderedMap<SceneName, Ref<GameScene>> m_scene;
};

}  // namespace game
