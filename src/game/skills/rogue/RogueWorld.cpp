/*
 * Answers the skills' questions about units, player, camera and sight lines, and makes copies of
 * prefabs for them, keeping no state of its own. NearestHostile joins the smaller queries: Units
 * supplies the candidates, IsHostile and the distance thin them out, and the caller's test, such
 * as a ClearLine ray, decides. A missing unit gives null, false or the origin, so a caller of
 * PositionOf must check the unit itself if the origin would mislead it.
 */
#include "game/skills/rogue/RogueWorld.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/steps/PlayerMove.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/skills/rogue/BaseSkill.h"

namespace game::RogueWorld {
namespace {

constexpr float kTiny = 1e-5f;

}  // namespace

List<Ref<AIBase>> Units() {
    // The filter lets loops over the result read AiInfo without a check. The view's entity may
    // still be gone, so view() needs one.
    return Battlefield::Actors([](const Ref<AIBase>& ai) { return ai && ai->AiInfo && ai->aiView; });
}

bool IsStanding(const Ref<AIBase>& ai) {
    if (!ai || ai->isDead) return false;
    const Ref<Entity> view = ai->view();
    return static_cast<bool>(view);
}

bool IsHostile(const Ref<AIBase>& ai) {
    if (!IsStanding(ai) || !ai->AiInfo) return false;
    return ai->AiInfo->aiType != AIType::Friend && ai->AiInfo->aiType != AIType::Neutral;
}

Ref<AIBase> NearestHostile(Vec3 from, float reach, const std::function<bool(const Ref<AIBase>&)>& test) {
    struct Candidate {
        Ref<AIBase> ai;
        float distance = 0;
    };
    std::vector<Candidate> candidates;
    for (const Ref<AIBase>& ai : Units()) {
        if (!IsHostile(ai)) continue;
        if (const float distance = Distance(from, PositionOf(ai)); distance <= reach)
            candidates.push_back({ai, distance});
    }
    // Sorting before testing keeps costly tests few. With enemies at 8, 3 and 5 and a reach of 6,
    // the first is dropped, the one at 3 is tested, and the one at 5 only if that fails.
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    for (const Candidate& candidate : candidates) {
        if (test(candidate.ai)) return candidate.ai;
    }
    return nullptr;
}

Vec3 PositionOf(const Ref<AIBase>& ai) {
    const Ref<Entity> view = ai ? ai->view() : nullptr;
    return view ? view->Position() : Vec3(0);
}

Vec3 HeadOf(const Ref<AIBase>& ai) {
    const Ref<AITransform> body = ai ? ai->aiView.Lock() : nullptr;
    if (body && body->HeadPoint) return body->HeadPoint->Position();
    return PositionOf(ai);
}

Ref<AIBase> UnitOn(const Ref<Entity>& hit) {
    // The collider may sit on a part below the view, hence the search through its parents.
    const Ref<AITransform> view = hit ? hit->GetInParents<AITransform>() : nullptr;
    return view ? view->parent.Lock() : nullptr;
}

bool IsPlayerArrow(const Ref<IAttackObject>& attacker) { return attacker && attacker.Is<ArrowBase>(); }

Ref<Role> Player() { return Battlefield::PlayerRole(); }

Ref<Camera> WorldCamera() {
    const Ref<Role> role = Player();
    const Ref<PlayerCameraCtrl> rig = role ? role->camera.Lock() : nullptr;
    const Ref<EnvironCamera> environ = rig ? rig->environCamera.Lock() : nullptr;
    if (environ && environ->camera) return environ->camera.Lock();
    return Camera::Main();
}

bool ClearLine(Vec3 from, Vec3 to) {
    const Vec3 toward = to - from;
    const float length = Length(toward);
    // Points this close give no usable direction, and the division below could be by zero.
    if (length < kTiny) return true;
    // The ray ends at the target, so a wall behind it does not count; units and trigger volumes do
    // not block it either.
    return !Physics::Raycast(from, toward / length, length, LayerMask::Of({Layer::kBuilding}), Triggers::Ignore);
}

bool InPicture(const Ref<Camera>& camera, Vec3 point) {
    if (!camera) return false;
    const Vec3 viewport = camera->WorldToViewportPoint(point);
    // A point behind the camera can also project into the 0 to 1 square, so its depth must be
    // positive.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

bool PlayerMoving() { return PlayerMove::isMoving; }

Ref<Entity> Spawn(std::string_view prefab, Vec3 position, Quat rotation) {
    if (prefab.empty()) return nullptr;
    const Ref<Entity> pattern = Assets::Load<Entity>(std::string(prefab));
    if (!pattern) return nullptr;
    const Ref<Entity> made = Instantiate(pattern, BattleController::Instance().effectTransform.Lock());
    made->SetPose(position, rotation);
    return made;
}

void ShowCooldown(float seconds, const Ref<BaseSkill>& skill) { Events::Event_RougelCD.Dispatch(seconds, skill); }

}  // namespace game::RogueWorld
