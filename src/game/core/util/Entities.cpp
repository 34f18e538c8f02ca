/*
 * Places entities under parents, marks whole trees with layers and tags, flies entities to moving
 * targets and fills images with sprites. A flight is a `Flight` value handed to a coroutine, which
 * tests for arrival, takes one step and waits for the next frame, until it arrives or loses what
 * it needs. The tree-wide setters that skip hidden children share one recursive walk.
 */
#include "game/core/util/Entities.h"

#include "engine/ui/Image.h"
#include "engine/ui/layout/Fitters.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.5f;

/// How something flies to a point that may move.
struct Flight {
    Ref<Entity> self;
    Ref<Entity> target;
    Vec3 offset;
    float speed;
    bool timeScale;

    // Worked out afresh at each call, so the flight follows a moving target; `target` must still
    // exist.
    Vec3 Goal() const { return target->Position() + offset; }
    bool HasArrived() const { return Distance(self->Position(), Goal()) <= kArrivalDistance; }

    // Once a step ends within the arrival distance, the rest of the way is jumped: at speed 10, a
    // frame of 0.02 s covers 0.2, so from 0.6 away it lands 0.4 away and is put on the goal.
    // Completion is left to the coroutine's test in the next frame.
    void Step() const {
        const float seconds = timeScale ? Time::Delta() : Time::UnscaledDelta();
        self->SetPosition(MoveTowards(self->Position(), Goal(), speed * seconds));
        if (HasArrived()) self->SetPosition(Goal());
        self->LookAt(Goal());
    }
};

// The flight is taken by value, since the coroutine outlives its caller's frame. Both entities are
// tested again after each wait, before anything uses them.
Routine FlyToEntity(Flight flight, Completion<> onComplete) {
    while (flight.self && flight.target) {
        if (flight.HasArrived()) co_return onComplete();
        flight.Step();
        co_await NextFrame();
    }
}

Routine FlyToEnemy(Flight flight, Ref<AIBase> enemy, Completion<bool> onComplete) {
    while (flight.self) {
        // Arrival is tested before death, so reaching an enemy that has just died still reports
        // true. A head point that is gone reports false, but the loss of `self` ends the loop with
        // no report.
        if (flight.target && flight.HasArrived()) co_return onComplete(true);
        if (!flight.target || enemy->isDead) co_return onComplete(false);
        flight.Step();
        co_await NextFrame();
    }
}

// The starting entity is visited even when hidden. A hidden child cuts off its whole branch, shown
// grandchildren included.
void ForSelfAndShownDescendants(const Ref<Entity>& entity, const auto& visit) {
    visit(*entity);
    for (const Ref<Entity>& child : entity->Children()) {
        if (child->IsActiveSelf()) ForSelfAndShownDescendants(child, visit);
    }
}

}  // namespace

// Parenting comes first, because the local values zeroed afterwards are relative to the new
// parent.
void Util::SetParentZero(const Ref<Entity>& entity, const Ref<Entity>& parent) {
    entity->SetParent(parent);
    SetPosZero(entity);
}

void Util::SetPosZero(const Ref<Entity>& entity) {
    entity->SetLocalEuler({});
    entity->SetLocalPosition({});
}

Ref<Entity> Util::AddEmptyChild(const Ref<Entity>& parent, std::string name) {
    const Ref<Entity> child = Entity::Create(std::move(name));
    child->SetParent(parent);
    return child;
}

Ref<Entity> Util::FindOrNew(const Ref<Entity>& parent, const std::string& name) {
    const Ref<Entity> found = parent->Find(name);
    return found ? found : AddEmptyChild(parent, name);
}

void Util::ClearChildImmediate(const Ref<Entity>& parent) {
    // Works through a copy of the list, which stays steady while the parent's own children are
    // being destroyed, from the last to the first.
    for (List<Ref<Entity>> children = parent->Children(); !children.IsEmpty(); children.pop_back()) {
        children.Last()->DestroyNow();
    }
}

void Util::SetLayer(const Ref<Entity>& entity, int layer, bool includeChild) {
    if (includeChild) {
        entity->SetLayerRecursively(layer);
    } else {
        entity->SetLayer(layer);
    }
}

void Util::SetLayer(const Ref<Entity>& entity, std::string_view layer, bool includeChild) {
    const int number = Layers::Find(layer);
    // Thrown before anything is set, so an unknown name leaves the entity as it was.
    if (number < 0) throw Error(fmt::format("there is no layer {}", layer));
    SetLayer(entity, number, includeChild);
}

void Util::SetLayerForChildren(const Ref<Entity>& entity, int layer) {
    ForSelfAndShownDescendants(entity, [layer](Entity& each) { each.SetLayer(layer); });
}

void Util::SetTag(const Ref<Entity>& entity, const std::string& tag, bool includChild) {
    entity->tag = tag;
    if (includChild) ForSelfAndShownDescendants(entity, [&tag](Entity& each) { each.tag = tag; });
}

RoutineHandle Util::DoTarget(const Ref<Entity>& self, const Ref<Entity>& target, float speed, bool timeScale,
                             Completion<> onComplete, Vec3 offset) {
    return StartRoutine(FlyToEntity({self, target, offset, speed, timeScale}, std::move(onComplete)));
}

RoutineHandle Util::DoAttackTarget(const Ref<Entity>& self, const Ref<AIBase>& targetAI, float speed, bool timeScale,
                                   Completion<bool> onComplete, Vec3 offset) {
    // The head point is looked up once, here, so the enemy and its view must exist at the call;
    // after that only the point's position is followed.
    const Flight flight{self, targetAI->aiView->HeadPoint, offset, speed, timeScale};
    return StartRoutine(FlyToEnemy(flight, targetAI, std::move(onComplete)));
}

// The length of `direction` does not matter: with `toward` (0, 0, 10), `direction` (0, 0, 2) and
// `distance` 4, the target ends at (0, 0, 6).
void Util::DOLookAt(const Ref<Entity>& target, Vec3 toward, Vec3 direction, float distance, float duation) {
    target->TweenRotation(ToEuler(LookRotation(direction)), duation);
    target->TweenPosition(toward - Normalized(direction) * distance, duation);
}

void Util::LoadSprite(const Ref<Image>& image, const std::string& path) {
    ResMgr::Instance().PreloadPrefab<Sprite>(path,
                                             {image, [image](const Ref<Sprite>& sprite) { image->SetSprite(sprite); }});
}

Ref<Sprite> Util::GetSprite(std::string_view bytes) { return New<Sprite>(New<Texture>(Bitmap::Decode(bytes))); }

std::string Util::GetByte(const Ref<Sprite>& sprite) { return sprite->texture->Pixels().EncodePng(); }

void Util::SetForceRebuildLayoutImmediate(const Ref<Entity>& root) {
    for (const Ref<SizeFitter>& fitter : root->GetAllInChildren<SizeFitter>()) Layout::RebuildNow(fitter->GetWidget());
}

// The pose is set in world space, so the entity need not end up at its parent, unlike with the
// `Util` function of this name. The scale is reset after parenting, which may itself change it to
// keep the size.
void GameUtil::SetParentZero(const Ref<Entity>& entity, const Ref<Entity>& parent) {
    entity->SetParent(parent);
    entity->SetPose({}, FromEuler({}));
    entity->SetLocalScale(Vec3(1));
}

}  // namespace game
