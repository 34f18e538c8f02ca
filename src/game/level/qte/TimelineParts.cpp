/*
 * Fits cut-scene timelines to the moment they play in: the weapon in use, the current scene, a
 * thing sent flying and the previewed arc of a throw. Most of the work is done once in Start, and
 * an absent weapon, scene or entry leaves the prefab as it was authored. SightLine instead
 * rebuilds its path in each LateUpdate while it is displayed.
 */
#include "game/level/qte/TimelineParts.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "game/ai/actor/Battlefield.h"
#include "game/core/GameDebug.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"
#include "game/resources/SceneController.h"

namespace game {

namespace {

/// Where `MoveForward` aims, from its target.
constexpr Vec3 kAimAbove{1.8f, 1.8f, 1.8f};
constexpr float kFlightSeconds = 1;
constexpr Vec3 kWeaponInHand{180, 90, 0};
constexpr char kWeaponLayer[] = "Default";

std::optional<SceneName> CurrentSceneName() {
    const Ref<GameScene> scene = SceneController::Instance().CurrentScene;
    return scene ? std::optional(scene->name) : std::nullopt;
}

}  // namespace

REGISTER_CLASS(MoveForward);
REGISTER_CLASS(TimelineWeaponLoader);
REGISTER_CLASS(ScenesMaterialModifier);
REGISTER_CLASS(ScenesModelModifier);
REGISTER_CLASS(SightLine);

void MoveForward::Start() {
    entity->SetParent(nullptr);
    // The heading is taken before the move to startPos, so it runs from the authored place to the
    // aim.
    if (const Ref<Entity> aim = target.Lock()) entity->LookAt(aim->Position() + kAimAbove);
    if (const Ref<Entity> from = startPos.Lock()) entity->SetPosition(from->Position());
    entity->DestroyAfter(kFlightSeconds);
}

void MoveForward::PhysicsUpdate() {
    // At a MoveSpeed of 10, the one second of flight covers about 10 units.
    entity->Translate(kForward * (static_cast<float>(MoveSpeed) * Time::PhysicsStep()));
}

void TimelineWeaponLoader::Start() {
    const Ref<WeaponInfo> current = WeaponSystem::Instance().currentWeapon;
    if (!current) return;
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(current->weaponID);
    if (!weapon) return;
    ResMgr::Instance().LoadWeapon(weapon->name, "Prefab/Prefab", {this, &TimelineWeaponLoader::OnLoaded});
}

void TimelineWeaponLoader::OnLoaded(const Ref<Entity>& prefab) {
    if (!prefab) return;
    const int layer = Layers::Find(kWeaponLayer);
    const Ref<Entity> weapon = Instantiate(prefab, entity);
    weapon->SetLocalPosition(Vec3(0));
    weapon->SetLocalEuler(kWeaponInHand);
    // Without the layer the weapon still sits in place, on the layers it was loaded with.
    if (layer < 0) {
        GameDebug::Log("Layer中不存在,请手动添加LayerName");
        return;
    }
    weapon->SetLayerRecursively(layer);
}

void ScenesMaterialModifier::Start() {
    _renderer = entity->Get<Renderer>();
    const std::optional<SceneName> scene = CurrentSceneName();
    if (!scene || !_renderer) return;
    // A scene whose entry is missing or empty keeps the renderer's own material.
    if (const Ref<Material> material = config.GetOr(*scene)) _renderer->material = material;
}

void ScenesModelModifier::Start() {
    const std::optional<SceneName> scene = CurrentSceneName();
    if (!scene) return;
    // Only switches on: models for other scenes are not hidden here, so they have to start
    // inactive.
    if (const Ref<Entity> model = config.GetOr(*scene).Lock()) model->SetActive(true);
}

void SightLine::OnActive(bool active) {
    entity->SetActive(active);
    displayActive = active;
    // The next throw has to set its strength again, whereas ToggleDisplay keeps it.
    if (!active) strength = 0;
}

void SightLine::LateUpdate() {
    if (!displayActive) return;
    // Cleared before the checks below, so without a player or camera the path is empty rather than
    // stale.
    vertexList.Clear();
    groundDetected = false;
    const Ref<Camera> camera = Camera::Main();
    if (!Battlefield::PlayerRole() || !camera) return;
    velocity = camera->entity->Forward() * strength;
    vertexList.Add(entity->Position());
    // The mask is inverted, so an empty excludeLayers tests against every layer.
    const LayerMask layers{~excludeLayers.bits};
    // The start counts as a point: the defaults allow 99 steps of 0.04 seconds, 3.96 seconds of
    // flight.
    while (!groundDetected && vertexList.Count() < maxVertexcount) {
        // Each point is where a thrown thing would be one step of flight later, falling as it goes.
        const float time = vertexDelta * static_cast<float>(vertexList.Count());
        const Vec3 next = vertexList.First() + velocity * time + 0.5f * Physics::kGravity * time * time;
        const RaycastHit hit = Physics::Linecast(vertexList.Last(), next, layers);
        // Added even on a hit, so the last point may lie beyond the surface; hitInfo has the
        // contact, and is current only while groundDetected is true.
        vertexList.Add(next);
        if (hit) {
            groundDetected = true;
            hitInfo = hit;
        }
    }
}

}  // namespace game
