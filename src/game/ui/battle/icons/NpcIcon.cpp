/*
 * Places and switches the marks over a character's head. Show binds the icon to a view and clears
 * its state; SetNPCType, SetNPCHrenade and BackNormal then change `flags`, and SwitchShowState
 * turns the flags into visible marks by priority. Position is separate: SetPos puts the icon over
 * the head when that is on the screen and at the screen's edge otherwise, and in both cases moves
 * it off the head's projected box. The first works in canvas units, the second in screen pixels.
 */
#include "game/ui/battle/icons/NpcIcon.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/core/language/LanguageController.h"
#include "game/data/tables/StartingIds.h"
#include "game/level/Stage.h"
#include "game/ui/battle/icons/Tracking.h"
#include "game/ui/framework/UICommpont.h"

namespace game {
namespace {

constexpr Vec3 SmallStateIconScale{0.2f, 0.2f, 1};
constexpr float kSmallMarkSeconds = 0.4f;
constexpr float kMarkerSeconds = 0.3f;
constexpr Color kFriendInk{179 / 255.0f, 1, 90 / 255.0f, 1};
constexpr Color kEnemyInk{1, 90 / 255.0f, 90 / 255.0f, 1};
constexpr Color kSmokeFill{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color kDangerFill{1, 0, 0, 1};
/// Between the top of the head, as the screen shows it, and the marks over it: in the canvas's units, and as a share
/// of the head's height on the screen, which leaves room for a helmet or hair that the head's box leaves out.
constexpr float kLeastHeadClearance = 8;
constexpr float kHeadClearanceShare = 0.3f;
/// The least room between a mark at the edge and the border of the screen, in the canvas's units.
constexpr float kScreenMargin = 8;

bool IsFriend(const AIBase& actor) { return actor.AiInfo->aiType == AIType::Friend; }

// False as well when the battle has no objectives.
bool IsBranchTarget(const AIBase& actor) {
    const Ref<BattleTaskCtrl> tasks = Battlefield::Running().Objectives();
    return tasks && tasks->IsBranchTarget(actor.AiInfo->UID);
}

}  // namespace

REGISTER_CLASS(NpcIcon);

void NpcIcon::Describe(Fields& fields) {
    FIELDS(image, keyText, WarningObj, DoubtObj, HrenadeObj, UseHandcrossObj, GVEObj, eagleObj, ViewObj, ProtectObj);
    FIELDS(TargetObj, TargetObj_Huang, Jindutiao, ShouLei, RPG, Tank, Shotgun, animationCurve, translate, edgePadding);
}

// Rebinds the icon to another character. The old gauge is stopped first, or its end would clear a
// flag of the new owner. Assigning `flags` whole drops every earlier state but `showTarget`. The
// icon is parked before SetPos, so it stays out of the way if there is no view or camera to place
// it by. The marks themselves change with the next SwitchShowState.
void NpcIcon::Show(const Ref<AITransform>& view, Vec3 offset, bool showTarget) {
    JindutiaoTweener.Kill();
    ai = view;
    offect = offset;
    flags = {.showTarget = showTarget};
    image->color = translate;
    entity->SetLocalPosition(Tracking::kParked);
    SetPos();
}

// Flags add up rather than replace each other, and SwitchShowState decides which of them show. A
// warning is the exception, as it ends a doubt.
void NpcIcon::SetNPCType(NPCIconType type) {
    switch (type) {
        case NPCIconType::Warning:
            flags.warning = true;
            flags.doubt = false;
            break;
        case NPCIconType::Doubt: flags.doubt = true; break;
        case NPCIconType::View: flags.inView = true; break;
        case NPCIconType::Hrenade: flags.hrenade = true; break;
        case NPCIconType::UseHandcrossBow: flags.useHandcross = true; break;
        case NPCIconType::GVESkill: flags.isGveSkill = true; break;
        // Both flags are needed: the eagle's marks are chosen in ShowInView, which runs just for
        // characters in view.
        case NPCIconType::Eagle: flags.eagle = flags.inView = true; break;
    }
    SwitchShowState(true);
}

void NpcIcon::SetNPCHrenade(GrenadeName grenade, float timer) {
    SetNPCType(NPCIconType::Hrenade);
    ConfigureGrenadeIcon(grenade);
    // An earlier grenade's gauge must not run out during this one and take its mark away.
    JindutiaoTweener.Kill();
    Jindutiao->SetFillAmount(0);
    // When the gauge is full the grenade gives way to whatever else is set: with a timer of 3 s
    // and a warning standing, the warning pops in again after three seconds.
    const auto fallBack = [this] {
        flags.hrenade = false;
        SwitchShowState(true);
    };
    JindutiaoTweener = Jindutiao->TweenFillAmount(1, timer).OnComplete({this, fallBack});
}

// Drops warning and doubt alone; a grenade, a skill or being in view keeps its mark, now without
// animation.
void NpcIcon::BackNormal() {
    flags.warning = flags.doubt = false;
    SwitchShowState(false);
}

void NpcIcon::SetPos() {
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!ai || !camera) return;
    // A view without a head point is tracked by its own origin.
    const Vec3 head = ai->HeadPoint ? ai->HeadPoint->Position() : ai->entity->Position();
    if (Tracking::IsOnScreen(*camera, head)) {
        Tracking::Follow(entity, camera, head + offect);
        // Has to come after Follow, since it corrects the position that Follow has just set.
        return KeepOffTheHead(camera);
    }
    entity->SetPosition(Vec3(Tracking::EdgePoint(Tracking::DirectionTo(*camera, head), edgePadding), 0));
    KeepOffTheHeadAtTheEdge(camera);
}

// The box round the head's collider in screen pixels, found by projecting its eight corners. Empty
// when there is no head or collider, or when a corner lies behind the camera.
std::optional<Rect> NpcIcon::HeadOnScreen(const Camera& camera) const {
    const Ref<HumanHead> part = ai->humanHead.Lock();
    const Ref<Collider> box = part ? part->entity->Get<Collider>() : nullptr;
    if (!box) return std::nullopt;
    const Bounds bounds = box->WorldBounds();
    // Started at the opposite extremes, so the first corner sets both ends.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks the sign on one axis: 5, binary 101, is +x, -y, +z.
        const Vec3 point =
            bounds.center + bounds.Extents() * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // A point behind the camera projects to a mirrored place, which would stretch the box
        // wrongly.
        if (Tracking::IsBehind(camera, point)) return std::nullopt;
        const Vec2 seen(camera.WorldToScreenPoint(point));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return Rect::FromMinMax(low, high);
}

void NpcIcon::KeepOffTheHead(const Ref<Camera>& camera) {
    // A parked icon is meant to be out of view, so it is not lifted.
    if (entity->LocalPosition() == Tracking::kParked) return;
    const std::optional<Rect> seen = HeadOnScreen(*camera);
    if (!seen) return;
    // The container is centred on the canvas, whose units the marks are placed in.
    const Ref<Widget> canvas = UICommpont::Instance()->UICanvas->GetWidget();
    const float top = canvas->ScreenToLocal(seen->Max()).y;
    const float bottom = canvas->ScreenToLocal(seen->Min()).y;
    // The gap grows with the head's size on the screen but never falls below 8: a head 40 units
    // high gets 12, one 20 units high gets 8 and not 6.
    const float least = top + std::max(kLeastHeadClearance, (top - bottom) * kHeadClearanceShare);
    Vec3 position = entity->LocalPosition();
    // Moves the icon upwards only; an offset that already clears the head is kept.
    if (position.y >= least) return;
    position.y = least;
    entity->SetLocalPosition(position);
}

// The box round all drawn marks, measured from the icon's own point and not from the screen's
// corner, so the caller can try it at any place by adding that point. Empty when nothing is drawn.
std::optional<Rect> NpcIcon::MarksAround() const {
    const Vec2 at(entity->Position());
    std::optional<Rect> marks;
    for (const Ref<Graphic>& mark : entity->GetAllInChildren<Graphic>()) {
        const Rect drawn = mark->GetWidget()->ScreenRect();
        // A graphic without area covers nothing, yet its position would widen the box.
        if (drawn.IsEmpty()) continue;
        const Vec2 low = drawn.Min() - at;
        const Vec2 high = drawn.Max() - at;
        marks = marks ? Rect::FromMinMax(glm::min(marks->Min(), low), glm::max(marks->Max(), high))
                      : Rect::FromMinMax(low, high);
    }
    return marks;
}

// Finds a place near the edge where all marks are on the screen and, if possible, none covers the
// head. It first pulls the icon inwards, then tries places round the head if the two still
// overlap. SetPos must have put the icon at its edge point before, as the search starts there.
void NpcIcon::KeepOffTheHeadAtTheEdge(const Ref<Camera>& camera) {
    const std::optional<Rect> marks = MarksAround();
    const Ref<Canvas> canvas = Canvas::RootOf(entity);
    if (!marks || !canvas) return;
    // Pixels for each canvas unit: at 1.5 the margin of 8 becomes 12 pixels.
    const float scale = canvas->ScaleFactor();
    const float margin = kScreenMargin * scale;
    const Vec2 screen = Screen::Size();
    // The range of the point that keeps every mark on the screen; a stack too wide or too tall for it is centred.
    const Vec2 lowest = Vec2(margin) - marks->Min();
    // With marks from (-50, -20) to (50, 60) and a margin of 8 on a 1920x1080 screen, the point
    // may range from (58, 28) to (1862, 1012).
    const Vec2 highest = screen - Vec2(margin) - marks->Max();
    const auto keepOn = [&](Vec2 point) {
        for (const int axis : {0, 1}) {
            // The test comes first because std::clamp is undefined when the lower bound exceeds
            // the upper.
            point[axis] = lowest[axis] <= highest[axis] ? std::clamp(point[axis], lowest[axis], highest[axis])
                                                        : (lowest[axis] + highest[axis]) / 2;
        }
        return point;
    };
    const Vec2 edge = keepOn(Vec2(entity->Position()));
    Vec2 best = edge;
    // The part of the head that shows, with room for a helmet or hair over it and a little around it.
    if (const std::optional<Rect> seen = HeadOnScreen(*camera)) {
        const float around = kLeastHeadClearance * scale;
        const float hair = std::max(around, seen->height * kHeadClearanceShare);
        // Cut to the screen, since the part of the head outside it needs no room.
        const Rect head = Rect::FromMinMax(seen->Min() - Vec2(around), seen->Max() + Vec2(around, hair))
                              .Intersection({0, 0, screen.x, screen.y});
        const auto covers = [&](Vec2 point) {
            return Rect{point.x + marks->x, point.y + marks->y, marks->width, marks->height}.Overlaps(head);
        };
        // The exact comparison holds for floats because keepOn returns a coordinate unchanged when
        // it is within range.
        const auto fits = [&](Vec2 point) { return keepOn(point) == point && !covers(point); };
        if (!head.IsEmpty() && covers(edge)) {
            // Over the head, as in the middle of the screen; else beside it, on the nearer side; under it last, where
            // the marks would cover the rest of him.
            // A pixel more, so that rounding leaves them apart.
            const Vec2 over{edge.x, head.Max().y - marks->Min().y + 1};
            // Puts the marks' left border one pixel past the head's right: with the head ending at
            // 300 and marks starting at -50 the point is 351, and the marks begin at 301.
            const Vec2 right{head.Max().x - marks->Min().x + 1, edge.y};
            const Vec2 left{head.Min().x - marks->Max().x - 1, edge.y};
            const Vec2 under{edge.x, head.Min().y - marks->Max().y - 1};
            const Vec2 beside = glm::distance(right, edge) < glm::distance(left, edge) ? right : left;
            const Vec2 other = beside == right ? left : right;
            // The first place that fits wins, so the order is the preference. If none fits, `best`
            // remains the edge position and the marks overlap the head.
            for (const Vec2& candidate : {over, beside, other, under}) {
                if (!fits(candidate)) continue;
                best = candidate;
                break;
            }
        }
    }
    entity->SetPosition(Vec3(best, 0));
}

// Rebuilds the marks from `flags`: everything is hidden first, so no mark of an earlier state is
// left over. The hand crossbow, the grenade and the skill, in that order, each show alone and
// return at once. Doubt and warning may stand together and suppress the marker for being in view,
// but not the text.
void NpcIcon::SwitchShowState(bool withAnim) {
    for (const Weak<Entity>& mark : {ProtectObj, TargetObj, TargetObj_Huang, ViewObj, DoubtObj, WarningObj, GVEObj,
                                     HrenadeObj, UseHandcrossObj, eagleObj})
        mark->SetActive(false);
    keyText->entity->SetActive(false);

    if (flags.useHandcross) return UseHandcrossObj->SetActive(true);
    if (flags.hrenade) return HrenadeObj->SetActive(true);
    if (flags.isGveSkill) return GVEObj->SetActive(true);

    const float seconds = withAnim ? kSmallMarkSeconds : 0;
    if (flags.doubt) PopIn(DoubtObj, SmallStateIconScale, seconds);
    if (flags.warning) PopIn(WarningObj, SmallStateIconScale, seconds);
    // The marker and the text depend on the actor, while doubt and warning above do without him.
    if (!ai || !ai->parent) return;
    if (flags.inView && !flags.doubt && !flags.warning) ShowInView(*ai->parent, withAnim);
    ShowText(*ai->parent);
}

void NpcIcon::ShowInView(const AIBase& actor, bool withAnim) {
    // The order decides for a character of several kinds: the eagle's prey comes before a branch
    // target, that before a friend, and a key enemy counts just when Show asked for targets.
    const auto marker = [&] {
        if (flags.eagle) return TargetObj;
        if (IsBranchTarget(actor)) return TargetObj_Huang;
        if (IsFriend(actor)) return ProtectObj;
        return actor.AiInfo->isKey && flags.showTarget ? TargetObj : ViewObj;
    };
    // Friends' markers, and all markers in the first mission, appear at full size at once.
    const bool animates = withAnim && !IsFriend(actor) && Stage::MissionID() != starting::kMission;
    eagleObj->SetActive(flags.eagle);
    PopIn(marker(), Vec3(1), animates ? kMarkerSeconds : 0);
}

void NpcIcon::ShowText(const AIBase& actor) {
    const bool isFriend = IsFriend(actor);
    // The first mission labels its enemies too, for a player who does not know the marks yet.
    if (!isFriend && Stage::MissionID() != starting::kMission) return;
    keyText->entity->SetActive(true);
    keyText->color = isFriend ? kFriendInk : kEnemyInk;
    keyText->SetText(Tr(isFriend ? "killway9" : "killway8"));
}

void NpcIcon::PopIn(const Ref<Entity>& mark, Vec3 scale, float seconds) const {
    mark->SetActive(true);
    // An older tween on the same mark would overwrite the scale set next.
    mark->KillTweens();
    // An animated mark grows from nothing; with zero seconds it takes its final scale directly and
    // no tween starts.
    mark->SetLocalScale(seconds > 0 ? Vec3(0) : scale);
    if (seconds > 0) mark->TweenScale(scale, seconds).SetEase(animationCurve);
}

// Smoke and flash grenades use the image on `HrenadeObj` itself; the other four kinds switch it
// off and show an entity of their own. The gauge has one colour for smoke and another for all the
// rest, flash included.
void NpcIcon::ConfigureGrenadeIcon(GrenadeName grenade) {
    const bool isSmoke = grenade == GrenadeName::SmokeGrenade;
    Jindutiao->color = isSmoke ? kSmokeFill : kDangerFill;
    HrenadeObj->Get<Image>()->SetEnabled(isSmoke || grenade == GrenadeName::FlashGrenade);
    ShouLei->SetActive(grenade == GrenadeName::Grenades);
    RPG->SetActive(grenade == GrenadeName::RPG);
    Tank->SetActive(grenade == GrenadeName::Tank);
    Shotgun->SetActive(grenade == GrenadeName::Shotgun);
}

}  // namespace game
