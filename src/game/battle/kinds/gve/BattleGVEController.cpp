/*
 * Carries a defence battle from entry to exit: it picks a level, loads its scene, appends the
 * aspects, runs the start-up steps and then walks the level's list of nodes. The aspects hand
 * control back through EnterNextNode, when a node's end condition is met, and through GameLose,
 * when the crystal falls. Progress lives in currentNodeInfo and gameIsEnd; RestartAttempt clears
 * both, since the same object serves the next battle, and once gameIsEnd is set no further node is
 * entered. A defeat also sends a camera of its own flying to the crystal.
 */
#include "game/battle/kinds/gve/BattleGVEController.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/actor/AnimatorControllerMgr.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleKinds.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/aspects/BattleFireCtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/DefenceScreens.h"
#include "game/battle/kinds/gve/GVEAspects.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/battle/kinds/gve/GVESteps.h"
#include "game/battle/kinds/gve/fighters/GVEPlayerRoleFunc.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVEController.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/player/Role.h"
#include "game/resources/ResMgr.h"
#include "game/resources/SceneController.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/Downloader.h"

namespace game {

REGISTER_BATTLE_KIND(BattleGVEController);
namespace {

// Seconds of unscaled time: the defeat camera waits 0.8, turns for 0.3 and flies for 0.5, 1.6 in
// all. It ends 13 units back from its target horizontally and 5 above it, so 11 above the
// crystal's position once kOverCrystal is added.
constexpr float kDieCameraDelay = 0.8f;
constexpr float kDieCameraTurnSeconds = 0.3f;
constexpr float kDieCameraMoveSeconds = 0.5f;
constexpr float kDieCameraBack = 13;
constexpr float kDieCameraUp = 5;
/// The defeat camera looks down on a point this far over the crystal.
constexpr float kOverCrystal = 6;

}  // namespace

// The check of inBattle matters because gameIsEnd keeps its value after a battle until the next
// RestartAttempt.
bool BattleGVEController::GameIsEnd() {
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    return battle && battle->inBattle && battle->gameIsEnd;
}

// Empty until an entry has chosen a level, so callers test the result before they use it.
Ref<GVELevelInfo> BattleGVEController::LevelInfo() const { return gveLevel ? gveLevel->gveLevelInfo : nullptr; }

int BattleGVEController::CompleteScore() const { return gveLevel ? gveLevel->completeScore : 0; }

Ref<PlayerRoleFuncBase> BattleGVEController::MakeRoleFunc(Role& role) const { return New<GVEPlayerRoleFunc>(&role); }

// Without a fire aspect nothing is muted.
bool BattleGVEController::PlayerFireMuted() const {
    const Ref<BattleFireCtrl> fire = GetCtrl<BattleFireCtrl>();
    return fire && fire->MutePlayerFire();
}

// Entering

void BattleGVEController::EnterSelectBattle() {
    // These two fields act as arguments to this one EnterBattle call and return to their defaults
    // after it, so that the next ordinary entry is random and has music. ChooseGround copies what
    // the battle needs for longer into gveLevel and enteredWithMusic.
    chosenLevel = GVEController::Instance().consoleSelectLevel;
    withMusic = false;
    EnterBattle();
    chosenLevel = nullptr;
    withMusic = true;
}

bool BattleGVEController::BeginEntry() {
    GVEMatchSystem::Instance().MatchAI();
    // Counted, and the animations let go of, in the frame in which the cover begins to rise.
    ++Player::player->gveTotalCount;
    // Skipped for the developer entry, which has cleared withMusic by now.
    if (withMusic) AnimatorControllerMgr::Instance().UnloadAC();
    return true;
}

bool BattleGVEController::ChooseGround() {
    gveLevel = chosenLevel ? chosenLevel : GVEController::Instance().GetRandomLevel();
    // Copied because withMusic may be back at its default when OnGroundLoaded asks, after the
    // scene has loaded.
    enteredWithMusic = withMusic;
    if (!gveLevel || !gveLevel->gveLevelInfo) {
        // Every difficulty that can be chosen has a level; without one nothing is entered.
        Log::Warning("No defence level to play");
        DefenceScreens().Leave({});
        return false;
    }
    GameDebug::Log("进入关卡 {0}", gveLevel->ID());
    return true;
}

// The handle is kept so that Clear can stop a load that is still waiting for its download.
void BattleGVEController::LoadGround() { loading = StartRoutine(LoadScene()); }

Routine BattleGVEController::LoadScene() {
    // The lobby downloads the field before it offers a battle; the developer entry may come first.
    if (!DownloadMgr::IsAllDownloaded(kCategory)) {
        const Ref<MultipleDownloader> download = DownloadMgr::Download(kCategory, DownloadPriorty::High);
        // The wait also ends on an error or when there is no downloader; the scene load below is
        // then still attempted.
        co_await Until([download] { return !download || download->IsComplete || download->IsError; });
    }
    // The battle may have been left during the wait, and its scene must not load after that.
    if (!inBattle) co_return;
    // The qualification is needed: this class's own LoadScene routine hides the base's function of
    // the same name.
    BattleControllerBase::LoadScene(static_cast<SceneName>(gveLevel->gveLevelInfo->sceneName));
}

void BattleGVEController::OnGroundLoaded() {
    if (enteredWithMusic) AudioController::Instance().Play(AudioName::Battle_01, true);
}

void BattleGVEController::ResetShader() {
    const Ref<Entity> main = Scene::Find("/Scene/Main");
    if (!main) return;
    for (const Ref<MeshRenderer>& renderer : main->GetAllInChildren<MeshRenderer>()) {
        const Ref<Material>& material = renderer->material;
        if (!material || !material->shader || material->shader->path.empty()) continue;
        // A material keeps the scene's shader when the game has none at that path.
        if (const Ref<Shader> own = ResMgr::Instance().LoadShader(material->shader->path)) material->shader = own;
    }
}

void BattleGVEController::InitCtrls() {
    // The stage has been made: the scene's own materials take the game's shaders before anything is placed on it.
    ResetShader();
    // Every aspect must be appended before StartGame restarts them, because
    // BattleGVENodeController looks up the spawner, unit and scoring aspects by type in its
    // OnRestart.
    Append(New<BattlePlayerCtrl>());
    Append(New<BattleTimerCtrl>());
    Append(New<BattleFireCtrl>());
    Append(New<BattleEffectCtrl>());
    Append(New<BattleGVEAISpawnerController>());
    Append(New<BattleGVENodeController>());
    Append(New<BattleGVETaskController>());
    Append(New<BattleGVEAIController>());
    Append(New<BattleGVEUIController>());
    Append(New<BattleGVEValueController>());
    Append(New<GVEDoorController>());
}

void BattleGVEController::StartGame() {
    HookBackground(true);
    Station() = GameStation::Battle;
    BattleScreens().SwitchStation(GameStation::Battle);
    IsResult = haveStartTask = false;
    // The restart comes before the start routine: aspects register for events and find their
    // partners in OnRestart, and must have done so when the first node begins.
    Restart();
    actionQueueCoroutine = StartRoutine(StartRoutineSteps());
}

void BattleGVEController::RestartAttempt() {
    // Must be cleared before any node, since OnNextEvent and EnterNextNode return at once while it
    // is set.
    gameIsEnd = false;
    currentNodeInfo = nullptr;
    // A defence is one attempt, on aspects fresh from their preparation: its own hear the level, and those it shares
    // with the other kinds (the player, the clock, the fire, the effects) hear no restart.
    const Ref<GVELevelInfo> level = LevelInfo();
    ForEachOwnCtrl([&level](GVEBattleCtrl& ctrl) { ctrl.OnRestart(level); });
    isWon = false;
}

// The first node waits for the whole step queue and one more frame, and StartTask is dispatched
// before it. A level without nodes still dispatches StartTask but enters nothing.
Routine BattleGVEController::StartRoutineSteps() {
    haveStartTask = true;
    co_await RunStepQueue(GVEBattleProcess::Names());
    co_await NextFrame();
    Events::StartTask.Dispatch();
    const Ref<GVELevelInfo> level = LevelInfo();
    if (level && level->nodeInfos.Count() > 0) OnNextEvent(level->nodeInfos[0]);
}

// Nodes

void BattleGVEController::OnNextEvent(const Ref<GVENodeInfo>& nextNode) {
    if (gameIsEnd) return;
    // Set before the aspects are told, so that an EnterNextNode called from inside one of them
    // counts on from this node.
    currentNodeInfo = nextNode;
    // A kill inside an aspect's call may enter the following node at once: the aspects after it then hear that node
    // instead, and none hears a node that has already passed.
    ForEachOwnCtrl([this, nextNode](GVEBattleCtrl& ctrl) {
        if (currentNodeInfo == nextNode) ctrl.OnNextEvent(nextNode);
    });
    // A nested call has moved on to a later node and has already done the two steps below for it.
    if (currentNodeInfo != nextNode) return;
    if (const Ref<BattlePlayerCtrl> player = GetCtrl<BattlePlayerCtrl>()) player->SwitchCanBeControl(true);
    // Every node begins with drags turning the player, even after a skill muted them.
    if (const Ref<BattleFireCtrl> fire = GetCtrl<BattleFireCtrl>()) fire->RegisterPlayerScroll();
}

void BattleGVEController::EnterNextNode() {
    if (gameIsEnd || !currentNodeInfo) return;
    const Ref<GVELevelInfo> level = LevelInfo();
    if (!level) return;
    const List<Ref<GVENodeInfo>>& nodes = level->nodeInfos;
    // nodeID counts from 1 while the list counts from 0, so a node's ID is also the index of its
    // successor: from node 1 the next is nodes[1], the second. In a level of five nodes, ID 5 is
    // past the end and wins. The IDs must therefore follow the list's order.
    const int k = currentNodeInfo->nodeID;
    if (k >= nodes.Count()) return GameWin();
    Ref<GVENodeInfo> next = nodes[k];
    if (currentNodeInfo->Has(NodeEndCondition::Score)) {
        const Ref<BattleGVEValueController> scoring = GetCtrl<BattleGVEValueController>();
        // The casts keep the division from truncating to 0. A missing scoring aspect or a complete
        // score of 0 gives a share of 0.
        const float share = scoring && CompleteScore() > 0
                                ? static_cast<float>(scoring->GetTotalScore()) / static_cast<float>(CompleteScore())
                                : 0;
        // Score nodes whose share has been reached already are passed over.
        for (int index = k; index < nodes.Count(); ++index) {
            // With 600 of 1000 points the share is 0.6: score nodes at 0.4 and 0.6 are passed over
            // and one at 0.8 is entered. A node without the score condition always stops the
            // search.
            if (!nodes[index]->Has(NodeEndCondition::Score) || nodes[index]->scorePercent > share) {
                next = nodes[index];
                break;
            }
        }
    }
    OnNextEvent(next);
}

// The end

void BattleGVEController::Decide(bool won, const std::function<void()>& ends) {
    // Runs inside the base's Decide. It holds `ends` by reference, so it must not be kept beyond
    // this call. The flags are set first, so that `ends` and the listeners of the event already
    // see a decided battle.
    const auto counted = [this, won, &ends] {
        gameIsEnd = true;
        isWon = won;
        ends();
        Player::player->AddGveEndTotalCount();
        Events::Event_EndGVEGame.Dispatch(won);
        if (!won) Events::Event_CloseFlash.Dispatch();
    };
    BattleControllerBase::Decide(won, counted);
}

void BattleGVEController::GameWin() {
    Decide(true, [] { GameDebug::Log("GVE: won"); });
}

void BattleGVEController::GameLose() {
    // A late bite, bullet or turret shot can still reach the crystal after the battle was won: it decides nothing.
    Decide(false, [this] {
        GameDebug::Log("GVE: lost");
        const Ref<GVELevelInfo> level = LevelInfo();
        const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
        const Ref<Entity> crystal = units && units->gveTarget ? units->gveTarget->view() : nullptr;
        // Without a view of the crystal the camera aims at the place the level gives for it, and
        // without a level at the origin.
        const Vec3 fallen = crystal ? crystal->Position() : (level ? level->targetPos : Vec3(0));
        MoveDieCamera(fallen + Vec3(0, kOverCrystal, 0));
    });
}

Ref<Camera> BattleGVEController::GetDieCamera() {
    // The reference is weak, so this is true again once the camera has gone with its scene.
    if (!m_DieCamera) {
        const Ref<Entity> prefab = Assets::Find<Entity>("Role/DieCamera");
        const Ref<Entity> object = prefab ? Instantiate(prefab) : Entity::Create("DieCamera");
        Ref<Camera> camera = object->GetInChildren<Camera>();
        if (!camera) camera = object->AddComponent<Camera>();
        // Stays off until MoveDieCamera needs it.
        camera->SetEnabled(false);
        m_DieCamera = camera;
    }
    return m_DieCamera.Lock();
}

void BattleGVEController::MoveDieCamera(Vec3 target) {
    const Ref<Camera> camera = GetDieCamera();
    const Ref<Entity> body = camera->entity;
    // Starting from the player's own eye keeps the view from jumping as the cameras change.
    // Without a role or its camera, the flight starts from wherever the object stands.
    if (const Ref<Role> role = Role::Current(); role && role->camera && role->camera->environCamera) {
        const Ref<Entity> eye = role->camera->environCamera->entity;
        body->SetPosition(eye->Position());
        body->SetRotation(eye->Rotation());
        if (const Ref<Camera> seen = role->camera->environCamera->camera.Lock()) camera->depth = seen->depth + 1;
    }
    camera->SetEnabled(true);
    dieCameraTween.Kill();
    Vec3 dir = target - body->Position();
    // Only the horizontal direction counts, so the height of the start does not change the
    // distance kept. Straight above or below the target there is no such direction; zero then
    // avoids normalising a null vector, and the camera ends right over the target.
    dir.y = 0;
    dir = Length(dir) <= 1e-5f ? Vec3(0) : Normalized(dir);
    // For a target at (0, 6, 0) and a start at (0, 2, -20), dir is (0, 0, 1) and the end is (0,
    // 11, -13).
    const Vec3 end = target - kDieCameraBack * dir + kDieCameraUp * Vec3(0, 1, 0);
    // Weak, so that the tween's callback does not keep the camera's entity alive.
    const Weak<Entity> looking = body;
    // The flight aims anew at each update, because the direction to the target changes as the body
    // moves. Unscaled time keeps it running at full speed when the game's time is slowed.
    dieCameraTween = TweenSequence(body)
                         .AppendInterval(kDieCameraDelay)
                         .Append(body->TweenLookAt(target, kDieCameraTurnSeconds))
                         .Append(body->TweenPosition(end, kDieCameraMoveSeconds)
                                     .OnUpdate({body,
                                                [looking, target] {
                                                    if (const Ref<Entity> seen = looking.Lock()) seen->LookAt(target);
                                                }}))
                         .SetUnscaled();
}

// Leaving

void BattleGVEController::LeaveScreens() {
    DisposeBattleProcessAndCoroutine();
    dieCameraTween.Kill();
    DefenceScreens().Leave({});
}

void BattleGVEController::LeaveEnds() {
    if (camera) camera->Destroy();
}

void BattleGVEController::Clear() {
    // Stopped first, so that a pending download cannot resume the routine while the battle is
    // being cleared.
    loading.Stop();
    BattleControllerBase::Clear();
}

}  // namespace game
