/*
 * Keeps marks on the HUD canvas in step with things in the 3D world. Show binds a mark to what it
 * follows, held weakly, and LateUpdate then projects that thing through the world camera and moves
 * the mark. An obstacle's bar sets its hit points in Show but learns of its shield from events
 * about any target, so it filters them by identity. A door's arrow is placed by crossing the line
 * from the frame's middle to the door's canvas point with the frame's edges in turn.
 */
#include "game/gve/ui/GVEHudMarkers.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/core/events/Events.h"
#include "game/gve/GVEDoorView.h"
#include "game/gve/GVETarget.h"
#include "game/gve/ShieldStateParam.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/ui/battle/icons/Tracking.h"
#include "game/ui/framework/UICommpont.h"

namespace game {
namespace {

// Below this a triple product or a squared cross product counts as zero: the first means that two
// segments share a plane, the second that they are parallel.
constexpr double kFlat = 1e-6;

Vec3 CanvasPoint(const Ref<Camera>& camera, Vec3 world) { return Vec3(UIUtility::Convert3DToUI(camera, world), 0); }

// Null when the target has no state element, no shield state of the timer kind, or a state without
// arguments; the shield's strength travels as the first argument.
Ref<ShieldStateParam> ShieldOn(const Ref<GVETarget>& target) {
    const Ref<SpecialStateElement> states = target ? target->specialStateElement : nullptr;
    const auto state = states ? states->GetState(SpecialStateID::GVEShield).As<TimerSpeicalState>() : nullptr;
    if (!state || state->args.IsEmpty()) return nullptr;
    return state->args[0].As<Ref<ShieldStateParam>>();
}

double Dot(glm::dvec3 a, glm::dvec3 b) { return glm::dot(a, b); }

/// Whether p and q lie strictly on opposite sides of the line through a and b, in the plane they share.
bool OnOppositeSides(glm::dvec3 a, glm::dvec3 b, glm::dvec3 p, glm::dvec3 q) {
    // The two cross products point opposite ways when the points are on different sides, which
    // makes their dot product negative. With a (0,0), b (10,0), p (5,3) and q (5,-2) their z
    // values are 30 and -20, so the product is -600. A point on the line gives 0 and does not
    // count.
    const glm::dvec3 along = b - a;
    return Dot(glm::cross(along, p - a), glm::cross(along, q - a)) < 0;
}

}  // namespace

REGISTER_CLASS(GVEDefenderIcon);
REGISTER_CLASS(ObstacleHPIcon);
REGISTER_CLASS(PointerIcon);

// A defender's tag

void GVEDefenderIcon::Show(const Ref<AIBase>& defender) {
    ai = defender;
    const Ref<GVEAIDefender> matched = defender.As<GVEAIDefender>();
    if (const Ref<GVEMatchDefenderInfo> match = matched ? matched->matchData : nullptr) {
        if (nameText) nameText->SetText(match->name);
        if (iconImage && match->icon) iconImage->SetSprite(match->icon);
    }
}

void GVEDefenderIcon::LateUpdate() {
    const Ref<AIBase> defender = ai.Lock();
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!defender || !defender->view() || !Role::Current() || !camera) return;
    // A point behind the camera has no meaningful place on the canvas, so the tag is parked
    // instead of projected; the next frame in front brings it back.
    if (Tracking::IsBehind(*camera, defender->view()->Position())) return entity->SetLocalPosition(Tracking::kParked);
    const Ref<Entity> head = defender->aiView ? defender->aiView->HeadPoint.Lock() : nullptr;
    // The lift is added in world space before projecting. A field of view of 60 gives 60 * 0.022 +
    // 0.66 = 1.98 units above the head, or above the defender's own position when it has no head
    // point.
    const Vec3 point = (head ? head : defender->view())->Position() + Vec3(0, Lift(camera->fieldOfView), 0);
    entity->SetLocalPosition(CanvasPoint(camera, point));
}

// An obstacle's bar

void ObstacleHPIcon::Show(const Ref<GVEObstacle>& obstacle) {
    // The layer calls Show again for an obstacle that already has a bar, so the flag makes the
    // registration happen once. The shield bar is hidden in the same step, and a repeated Show
    // therefore leaves a visible shield as it is.
    if (!std::exchange(listening, true)) {
        if (ShieldSlider) ShieldSlider->entity->SetActive(false);
        Events::Event_GVE_TargetHpChangedShield.Register({this, &ObstacleHPIcon::OnTargetHpChangedShoield});
        Events::Event_PVP_OnAddSpeicalState.Register({this, &ObstacleHPIcon::OnAddSpeicalState});
        Events::Event_PVP_OnRemoveSpeicalState.Register({this, &ObstacleHPIcon::OnRemoveSpeicalState});
    }
    eagleTipProp = obstacle;
    isShow = true;
    SetPos();
    // The role info's maximum takes precedence over the obstacle's own field, and a maximum of
    // zero yields an empty bar instead of a division by zero.
    const float most =
        obstacle->battleRoleInfo ? obstacle->battleRoleInfo->GetMaxHp() : static_cast<float>(obstacle->maxHp);
    if (soulSlider) soulSlider->SetValue(most > 0 ? obstacle->hp / most : 0);
}

void ObstacleHPIcon::OnDestroy() {
    // A bar that was never shown has registered nothing.
    if (!listening) return;
    Events::Event_GVE_TargetHpChangedShield.Unregister({this, &ObstacleHPIcon::OnTargetHpChangedShoield});
    Events::Event_PVP_OnAddSpeicalState.Unregister({this, &ObstacleHPIcon::OnAddSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &ObstacleHPIcon::OnRemoveSpeicalState});
}

void ObstacleHPIcon::LateUpdate() {
    if (isShow) SetPos();
}

void ObstacleHPIcon::SetPos() {
    const Ref<GVEObstacle> obstacle = eagleTipProp.Lock();
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!obstacle || !obstacle->view() || !Role::Current() || !camera) return;
    const Vec3 place = obstacle->view()->Position();
    if (Tracking::IsBehind(*camera, place)) return entity->SetLocalPosition(Tracking::kParked);
    entity->SetLocalPosition(CanvasPoint(camera, place + obstacle->tipOffset));
}

// The events carry roles of every kind, so the pointers are compared as IRole: casting the
// obstacle to that base first makes both sides address the same subobject.
bool ObstacleHPIcon::IsMine(const Ref<IRole>& role) const {
    const Ref<GVEObstacle> obstacle = eagleTipProp.Lock();
    return obstacle && role && role.Get() == static_cast<IRole*>(obstacle.Get());
}

void ObstacleHPIcon::OnTargetHpChangedShoield(const Ref<GVETarget>& target, float value) {
    if (!IsMine(target) || !ShieldSlider) return;
    const Ref<ShieldStateParam> shield = ShieldOn(target);
    // The event brings the strength left, not a share: 30 left of a maxValue of 120 sets the
    // slider to 0.25.
    if (shield) ShieldSlider->SetValue(shield->maxValue > 0 ? value / shield->maxValue : 0);
}

void ObstacleHPIcon::OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    // IsMine has to come first: it proves that eagleTipProp still points to an obstacle, which the
    // isDead test then reads.
    if (!IsMine(role) || !state || eagleTipProp->isDead || state->specialStateID != SpecialStateID::GVEShield) return;
    if (!ShieldSlider) return;
    ShieldSlider->SetValue(1);
    ShieldSlider->entity->SetActive(true);
}

void ObstacleHPIcon::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    // Unlike the adding handler this one does not ask whether the obstacle is dead, so the shield
    // bar also goes when the state ends on a dead one.
    if (!IsMine(role) || !state || state->specialStateID != SpecialStateID::GVEShield || !ShieldSlider) return;
    ShieldSlider->entity->SetActive(false);
}

// A door's pointer

void PointerIcon::LateUpdate() {
    const Ref<GVEDoorView> door = DoorView.Lock();
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!enemyPos) return;
    if (!door || !door->entity || !camera || !APoint || !BPoint || !DPoint) return enemyPos->SetActive(false);
    const Vec3 world = door->entity->Position();
    const Vec2 point = UIUtility::Convert3DToUI(camera, world);
    const Vec3 a = APoint->LocalPosition(), b = BPoint->LocalPosition(), d = DPoint->LocalPosition();
    // A, B and D are enough to bound an upright frame. The margin widens it on each side: with a
    // left edge at -900 a door is still treated as in view down to -950, and the arrow appears
    // beyond that.
    if (a.x - safeWidth < point.x && point.x < b.x + safeWidth && a.y - safeWidth < point.y &&
        point.y < d.y + safeWidth)
        return enemyPos->SetActive(false);
    enemyPos->SetActive(true);
    CrossPoint(Vec3(point, 0), Tracking::IsBehind(*camera, world));
}

void PointerIcon::CrossPoint(Vec3 pos, bool behind) {
    // Perspective projection mirrors a point behind the camera through the centre, so its sign is
    // turned round to make the arrow point to the side where the door really is.
    if (behind) pos = -pos;
    const Vec3 middle = origin ? origin->LocalPosition() : Vec3(0);
    UILookAt(enemyPos.Lock(), pos - middle, Vec3(0, 1, 0));
    const Ref<Entity> corners[] = {APoint.Lock(), BPoint.Lock(), CPoint.Lock(), DPoint.Lock()};
    // The edges are AB, BC, CD and DA; the modulo closes the loop from the last corner to the
    // first. The first edge crossed decides the place.
    for (int edge = 0; edge < 4; ++edge) {
        const Ref<Entity>& from = corners[edge];
        const Ref<Entity>& to = corners[(edge + 1) % 4];
        if (!from || !to) continue;
        Vec3 crossing{0};
        if (TryGetIntersectPoint(middle, pos, from->LocalPosition(), to->LocalPosition(), crossing)) {
            enemyPos->SetLocalPosition(crossing);
            return;
        }
    }
    // No edge was crossed, for example because the point lies inside the frame, so there is no
    // place for the arrow.
    enemyPos->SetActive(false);
}

void PointerIcon::UILookAt(const Ref<Entity>& ctrlObj, Vec3 dir, Vec3 lookAxis) {
    if (!ctrlObj || Length(dir) <= 0) return;
    const Vec3 to = Normalized(dir), from = Normalized(lookAxis);
    const Vec3 axis = glm::cross(from, to);
    // The length of the cross product is the sine and the dot product the cosine of the angle, as
    // both vectors have unit length. For a door to the right, (0,1,0) to (1,0,0) gives the axis
    // (0,0,-1) and 90 degrees, a clockwise turn.
    const float angle = std::atan2(Length(axis), glm::dot(from, to));
    const Quat turn = Length(axis) > 0 ? glm::angleAxis(angle, Normalized(axis)) : Quat(1, 0, 0, 0);
    Vec3 euler = ToEuler(turn);
    euler.y = 0;
    ctrlObj->SetLocalEuler(euler);
}

bool PointerIcon::TryGetIntersectPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& intersectPos) {
    intersectPos = Vec3(0);
    // Doubles keep the products of canvas coordinates precise enough for the comparisons with
    // kFlat.
    const glm::dvec3 pa(a), pb(b), pc(c), pd(d);
    const glm::dvec3 u = pb - pa, w = pd - pc;
    if (std::abs(Dot(u, glm::cross(pa - pc, w))) > kFlat) return false;
    const glm::dvec3 across = glm::cross(u, w);
    const double acrossSquared = Dot(across, across);
    if (acrossSquared <= kFlat) return false;
    // A cheap rejection: segments whose extents do not overlap on some axis cannot meet.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::max(pa[axis], pb[axis]) < std::min(pc[axis], pd[axis]) ||
            std::max(pc[axis], pd[axis]) < std::min(pa[axis], pb[axis]))
            return false;
    }
    // Each segment must separate the other's ends; one test alone would accept a crossing on the
    // extension of a segment.
    if (!OnOppositeSides(pa, pb, pc, pd) || !OnOppositeSides(pc, pd, pa, pb)) return false;
    // Crossing pa + t * u = pc + s * w with w removes s and leaves t * (u x w) = (pc - pa) x w.
    // For a (0,0), b (200,0), c (100,-50), d (100,50) this is 200000000 / 400000000 = 0.5, so the
    // point is (100,0).
    const double t = Dot(glm::cross(pc - pa, w), across) / acrossSquared;
    intersectPos = Vec3(pa + t * u);
    return true;
}

}  // namespace game
