/*
 * Places pooled marks over props and breakable things. Each icon holds a weak target and moves
 * itself again in every LateUpdate, parking off the screen when the target or camera is missing or
 * the point lies behind the camera. PropIconController keeps its icons per HUD, while
 * BreakableTipIconController keeps a static table that its Construct replays for a new HUD.
 */
#include "game/ui/battle/icons/PropIcons.h"

#include "game/level/props/Tips.h"
#include "game/ui/battle/icons/Tracking.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {
namespace {

constexpr float kEntranceScale = 30;
constexpr float kEntranceSeconds = 0.7f;
constexpr float kRestScale = 0.5f;
constexpr float kPulseScale = 0.3f;
constexpr float kPulseSeconds = 1;

bool IsInView(const Camera& camera, Vec3 point, float margin) {
    const Vec3 seen = camera.WorldToViewportPoint(point);
    // With a margin of 0.02 both coordinates may run from -0.02 to 1.02. Testing z rules out
    // points behind the camera, which can project into the same range.
    return seen.z > 0 && std::min(seen.x, seen.y) >= -margin && std::max(seen.x, seen.y) <= 1 + margin;
}

}  // namespace

REGISTER_CLASS(PropIcon);
REGISTER_CLASS(BreakableTipIcon);

// Revealed props

void PropIcon::Show(const Ref<EagleTipProp>& prop) {
    eagleTipProp = prop;
    SetPos();
}

void PropIcon::SetPos() {
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!eagleTipProp || !camera) return entity->SetLocalPosition(Tracking::kParked);
    Tracking::Follow(entity, camera, eagleTipProp->entity->TransformPoint(eagleTipProp->tipOffset));
}

PropIconController::PropIconController(const Ref<Entity>& pattern, const Ref<Entity>& container)
    : pool(New<TemplatePool>(pattern, container)) {}

Ref<PropIcon> PropIconController::AddIcon(const Ref<EagleTipProp>& eagleTipProp) {
    // The reference reaches into the map, so assigning to it fills the entry. It is empty for a
    // new prop and also after its icon was destroyed; both cases spawn.
    Weak<PropIcon>& icon = propIconDic.GetOrAdd(eagleTipProp);
    if (!icon) {
        icon = pool->Spawn<PropIcon>();
        icon->Show(eagleTipProp);
    }
    return icon;
}

void PropIconController::RemoveIcon(const Ref<EagleTipProp>& eagleTipProp) {
    const Weak<PropIcon>* icon = propIconDic.Find(eagleTipProp);
    if (icon && *icon) pool->Remove((*icon)->entity);
    propIconDic.Remove(eagleTipProp);
}

void PropIconController::RemoveAll() {
    propIconDic.Clear();
    pool->RemoveAll();
}

// Breakable things

void BreakableTipIcon::Show(const Ref<Entity>& target, Vec3 localOffset) {
    item = target;
    offset = localOffset;
    SetPos();
}

void BreakableTipIcon::SetPos() {
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!item || !camera || !IsInView(*camera, item->TransformPoint(offset), viewportMargin))
        return entity->SetLocalPosition(hideLocalPos);
    Tracking::Follow(entity, camera, item->TransformPoint(offset));
}

// Shrinks from scale 30 to 0.5 in 0.7 seconds, then swings between 0.5 and 0.3, two seconds a
// round, without end. OnDisable kills the tweens, and the next OnEnable starts from 30 again.
void BreakableTipIcon::PlayAnim() {
    const auto pulse = [this] {
        TweenSequence(entity)
            .Append(entity->TweenScale(kPulseScale, kPulseSeconds))
            .Append(entity->TweenScale(kRestScale, kPulseSeconds))
            .SetLoops(Tween::kForever);
    };
    entity->SetLocalScale(Vec3(kEntranceScale));
    entity->TweenScale(kRestScale, kEntranceSeconds).SetEase(Ease::InQuad).OnComplete({this, pulse});
}

void BreakableTipIconController::RegistTipIcon(const Ref<Entity>& tipObj, Vec3 offset) {
    if (!tipObj) return;
    if (!itemDic.Find(tipObj)) itemDic.GetOrAdd(tipObj).offset = offset;
    if (instance) instance->AddIcon(tipObj);
}

void BreakableTipIconController::UnRegistTipIcon(const Ref<Entity>& tipObj) {
    const Tip* tip = itemDic.Find(tipObj);
    // The icon goes back to the pool before the entry that leads to it is erased.
    if (tip && tip->icon && instance) instance->pool->Remove(tip->icon->entity);
    itemDic.Remove(tipObj);
}

void BreakableTipIconController::UnRegistAll() {
    itemDic.Clear();
    if (instance) instance->pool->RemoveAll();
}

BreakableTipIconController::BreakableTipIconController(const Ref<Entity>& pattern, const Ref<Entity>& container)
    : pool(New<TemplatePool>(pattern, container)) {}

void BreakableTipIconController::Construct() {
    instance = this;
    for (const auto& [item, tip] : itemDic) {
        if (item) AddIcon(item);
    }
}

void BreakableTipIconController::AddIcon(const Ref<Entity>& item) {
    // Needs an entry for the item, which both callers ensure. Entries outlast a HUD, so a live
    // icon is kept and one is spawned only where the weak reference is empty.
    Tip& tip = itemDic[item];
    if (tip.icon) return;
    tip.icon = pool->Spawn<BreakableTipIcon>();
    tip.icon->Show(item, tip.offset);
}

}  // namespace game
