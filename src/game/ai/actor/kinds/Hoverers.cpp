/*
 * Moves an eagle and a shark round a closed patrol route and then at the player. Hoverer collects
 * the route when the view loads and starts an endless tween at the first unfreeze that finds a
 * usable one. The attack components sit on the view's entity and, once Attack() is called, move it
 * a step in each Update() until the player is struck. Tween and component both write the position
 * of that entity, so the hover has to be stopped for an attack to have it alone.
 */
#include "game/ai/actor/kinds/Hoverers.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/Layer.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game {
namespace {

/// The dive aims at the player's head, this far above his feet.
constexpr Vec3 kHeadHeight{0, 1.8f, 0};
/// Within this the talons are out; within the second the blow lands.
constexpr float kStrikeReach = 3;
constexpr float kHitReach = 0.3f;
constexpr float kCrySeconds = 8;
constexpr float kDirectBlow = 100;
constexpr float kMostFall = 60;
constexpr float kFallSeconds = 1;

REGISTER_AI(AIEagle);
REGISTER_AI(Shark);
REGISTER_CLASS(EagleAttackFly);
REGISTER_CLASS(SharkAttackFly);

void StrikePlayer() {
    // Nothing is done to the player while IsLastArrow() holds, but the callers have ended their
    // attack by then all the same.
    if (Battlefield::IsLastArrow()) return;
    if (const Ref<Role> role = Battlefield::PlayerRole()) role->ChangeHp(kDirectBlow);
}

float ClosedLength(const List<Vec3>& points) {
    float length = 0;
    // The modulo joins the last point to the first. Points at (0,0,0), (3,0,0) and (3,0,4) give 3
    // + 4 + 5 = 12; one point or none gives 0.
    for (int i = 0; i < points.Count(); ++i) length += Distance(points[i], points[(i + 1) % points.Count()]);
    return length;
}

}  // namespace

void EagleAttackFly::Attack(const Ref<Entity>& trans, float toSpeed, const Callback<>& callBack) {
    target = trans;
    speed = toSpeed;
    playAnima += callBack;
    attack = true;
    AudioController::Instance().PlayOneShot(AudioName::eaglefuchong);
}

void EagleAttackFly::Update() {
    if (!attack || stop || !target) return;
    // The head is looked up anew on each frame, so the dive follows a player who moves.
    const Vec3 head = target->Position() + kHeadHeight;
    entity->SetPosition(MoveTowards(entity->Position(), head, speed * Time::Delta()));
    const float left = Distance(entity->Position(), head);
    if (left <= kStrikeReach) {
        AudioController::Instance().PlayOneShot(AudioName::eaglefuchong);
        playAnima();
    }
    if (left <= kHitReach) {
        attack = false;
        StrikePlayer();
    }
}

void SharkAttackFly::Describe(Fields& fields) { FIELDS(attackDis, dieDis, shuihua); }

void SharkAttackFly::Attack(const Ref<Entity>& trans, float toSpeed, const Callback<>& callBack) {
    target = trans;
    speed = toSpeed;
    playAnima += callBack;
    attack = true;
    playAni = false;
    const Vec3 at = trans->Position();
    // The end of the leap is fixed here and keeps the shark's own height. A player at (4, 1, 7)
    // and a shark at height -1 give (4, -1, 7), and a later step aside is not followed.
    targetPos = Vec3(at.x, entity->Position().y, at.z);
}

void SharkAttackFly::Update() {
    if (attack) {
        entity->SetPosition(MoveTowards(entity->Position(), targetPos, speed * Time::Delta()));
        const float left = Distance(entity->Position(), targetPos);
        // playAni lets the callbacks through once in a leap; Attack() clears it for the next.
        if (left <= attackDis && !playAni) {
            playAni = true;
            if (shuihua) shuihua->SetActive(false);
            playAnima();
        }
        if (left <= dieDis) {
            attack = false;
            StrikePlayer();
        }
    }
    // The splash stays flat on the water, however the shark rears.
    if (shuihua) shuihua->SetEuler({0, shuihua->Euler().y, 0});
}

void Hoverer::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AnimalAttacker::OnViewObjectLoaded(model);
    if (!aiView) return;
    // A view can be loaded again, and without this the route would hold its points twice.
    wayPoints.Clear();
    for (const Ref<AIPointInfo>& point : AiInfo->patrolPoints) wayPoints.Add(point->pos);
    dis = ClosedLength(wayPoints);
}

void Hoverer::UnFreeze() {
    AnimalAttacker::UnFreeze();
    // A route of one point has no way round; one that is not walked has no time.
    if (hoverBegun || !aiView || wayPoints.Count() < 2 || AiInfo->walkSpeed <= 0) return;
    hoverBegun = true;
    // A route of 60 units at a walking speed of 5 gives a lap of 12 seconds.
    tween = view()
                ->TweenAlong(wayPoints, dis / AiInfo->walkSpeed, {.smooth = true, .closed = true, .faceForward = true})
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever);
    // This comes after the tween is stored, because the eagle hangs its OnKill callback on it.
    OnHoverBegins();
}

void Hoverer::PriceByPart(Hit& hit) {
    if (hit.settled) return;
    const Ref<IArrow> arrow = hit.Arrow();
    // The base damage is 1 whatever part was struck; only CheckDoubleDamage() can change it.
    hit.damage = CheckDoubleDamage(1, arrow);
    if (!arrow) return;
    // A factor of 0 would make the hit worthless. The 1 is written back to the arrow too, so later
    // readers of it see the same value.
    if (arrow->fac == 0) arrow->fac = 1;
    hit.factor = arrow->fac;
}

void Hoverer::Dispose() {
    AnimalAttacker::Dispose();
    tween.Kill();
}

void AIEagle::OnViewObjectLoaded(const Ref<AITransform>& model) {
    Hoverer::OnViewObjectLoaded(model);
    if (aiView) attackFly = view()->Get<EagleAttackFly>();
}

void AIEagle::OnHoverBegins() {
    cry = StartRoutine(PlayAudio());
    // Tying the cry to the end of the tween silences it for StopHover(), death and disposal alike,
    // with no call of its own in any of them.
    tween.OnKill({this, [this] { cry.Stop(); }});
}

Routine AIEagle::PlayAudio() {
    while (true) {
        co_await Seconds(kCrySeconds);
        AudioController::Instance().PlayOneShot(AudioName::eaglefuchong);
    }
}

float AIEagle::PlayDieAnim(HitMaterial) {
    dieAnimName = "eagle_die";
    const float tumble = HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, dieAnimName) : 0;
    // It tumbles where it was struck, and then drops to whatever lies below.
    if (aiView) {
        const Vec3 at = view()->Position();
        const RaycastHit ground = Physics::Raycast(at, -kUp, kMostFall, Layer::kScenery, Triggers::Ignore);
        // An eagle struck at height 20 above ground at 2 drops to 2. With nothing within 60 units
        // below, it drops to -40.
        const float floor = ground ? ground.point.y : at.y - kMostFall;
        // This fall is not kept in the member tween, so the Kill() calls in OnBeforeDie() and
        // Dispose() do not cut it short.
        view()->TweenPosition(Axis::Y, floor, kFallSeconds).SetEase(Ease::InQuad).SetDelay(tumble);
    }
    return tumble;
}

void AIEagle::OnBeforeDie() {
    Hoverer::OnBeforeDie();
    // Without this a dive under way would go on carrying the dying eagle towards the player.
    if (attackFly) attackFly->stop = true;
    tween.Kill();
    ShowMark(0, false);
}

void Shark::OnViewObjectLoaded(const Ref<AITransform>& model) {
    Hoverer::OnViewObjectLoaded(model);
    if (!aiView) return;
    attackFly = view()->Get<SharkAttackFly>();
    // A single point is no route: the shark waits there for its leap.
    if (wayPoints.Count() < 2) wayPoints.Clear();
}

float Shark::PlayDieAnim(HitMaterial) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "Shark_Die") : 0;
}

void Shark::OnBeforeDie() {
    Hoverer::OnBeforeDie();
    // The tree is stopped so that it gives a dying shark no further orders.
    if (HasCtrls()) AiCtrl->BehavCtrl->StopBehavior();
    tween.Kill();
    if (attackFly && attackFly->shuihua) attackFly->shuihua->SetActive(false);
}

}  // namespace game
