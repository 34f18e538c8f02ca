/*
 * Runs an enemy's model from frame to frame: it binds the view to an actor, passes the actor's
 * pace to the controllers, walks it to a beacon and flashes its material. Init must come first, as
 * it sets the parent, wakes the update, dresses the body and starts the buff icons. Update then
 * runs until Settled finds nothing left to follow, and Wake brings it back. The vehicle views add
 * the lookup of seats.
 */
#include "game/ai/actor/view/AITransform.h"

#include "engine/physics/Ragdoll.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AIBuffIcons.h"
#include "game/ai/actor/view/BuffItem3D.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/app/GamePlay.h"
#include "game/skills/cards/BulletTime.h"
#include "game/skills/status/BuffManager.h"

namespace game {
namespace {

// The floor under every pace: an actor slowed to 0.05 still gets 0.2 as its movement speed.
constexpr float kMinSpeed = 0.2f;
/// How white the shader of the enemies' material draws them.
constexpr std::string_view kWhiteness = "_Power";

}  // namespace

REGISTER_CLASS(AITransform);
REGISTER_CLASS(UAVTransform);
REGISTER_CLASS(VehicleTransform);
REGISTER_CLASS(MilitaryTruckTransform);

void AITransform::Describe(Fields& fields) {
    FIELDS(AiTransformType, DeathBlowFly, bbTime, weaponMounts);
    OPTIONAL_FIELDS(HeadPoint, EyePoint, ChestPoint, BodyPoint, Waist, RightHandPoint, LeftHandPoint, BackPoint,
                    RealBackPoint, WeaponPoint, arrowInsertPoints, Puppet, humanHead, Render, Renders, zombieRenders,
                    needHideObj, bow, buffItem3D, buffItemObj, buffpt, biaojiStartPrefab, biaojiContinuePrefab,
                    biaojiEndPrefab, mats);
    ObjectView::Describe(fields);
}

void AITransform::OnCreate() {
    // Only gaps are filled, so a part set in the model wins over the first one found among the
    // children.
    if (!Puppet) Puppet = entity->GetInChildren<Ragdoll>();
    if (!humanHead) humanHead = entity->GetInChildren<HumanHead>();
    if (!Render) Render = entity->GetInChildren<Renderer>();
}

void AITransform::Init(const Ref<AIBase>& actor) {
    // Set before the rest, since the icons take the unit they listen to from here.
    parent = actor;
    Wake();
    entity->SetPose(actor->AiInfo->createPoint, FromEuler(actor->AiInfo->createRotation));
    Dress();
    // Made once and kept when the view is given another actor; Listen drops what belonged to the
    // last one.
    if (!buffIcons) buffIcons = New<AIBuffIcons>(this);
    buffIcons->Listen();
}

void AITransform::Destroy() {
    // The death routine is stopped first, so that it does not go on with a destroyed model.
    Remove();
    entity->Destroy();
}

void AITransform::WakeAll() {
    for (const Ref<AITransform>& view : Scene::FindComponents<AITransform>(Hidden::Include)) view->Wake();
}

// A crowd's views spend most frames with nothing to do, and the pace alone reads the actor, his controllers, his
// animation and his record: so a view leaves the round once settled, and its actor wakes it when any of that changes.
// It comes back at its own place in the round, so that it keeps pace in the same frame and order as if it had never
// left.
void AITransform::Update() {
    // Lowered before any work, so that a wake raised by the calls below keeps the view in the
    // round for one more frame, even if it looks settled at the end.
    woken = false;
    // A view without an actor has nothing to follow; Init wakes it again.
    if (!parent) return SetTicking(kUpdate, false);
    parent->UpdateBuff();
    // The dead keep pace too: their controllers outlive them for a while.
    if (parent->HasCtrls()) KeepPace();
    if (parent->isMoveToBeacon && parent->CanAct()) WalkToBeacon();
    if (!woken && Settled()) SetTicking(kUpdate, false);
}

bool AITransform::Settled() const {
    // The actor wakes only the view that it knows as its own.
    if (parent->aiView.Get() != this || !parent->BuffManager) return false;
    return parent->BuffManager->ActiveBuffs().IsEmpty() && parent->speedObjs.IsEmpty() && !parent->isMoveToBeacon &&
           !BulletTime::isBulletTime;
}

void AITransform::KeepPace() {
    const AIBase::Pace pace = parent->GetSpeed();
    const float speed = Max(pace.speed, kMinSpeed);
    // Controllers are written to only on a change. As lastSpeed starts at 0 and speed is at least
    // 0.2, the first pass gets through.
    if (speed == lastSpeed) return;
    lastSpeed = speed;
    parent->AiCtrl->MoveCtrl->SetSpeed(speed);
    parent->AiCtrl->AnimCtrl->SetSpeedScale(pace.animScale);
}

void AITransform::WalkToBeacon() {
    if (Distance(entity->Position(), parent->beaconPoint) <= AIBase::kBeaconReach) {
        // Cleared on arrival, which also lets the view settle.
        parent->isMoveToBeacon = false;
        const std::string& idle = parent->AiInfo->idleAnim.Anim();
        parent->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, idle.empty() ? "zombie_01_daiji" : idle);
    } else if (!parent->HasState(UnitState::Paralysis) && !parent->AiCtrl->MoveCtrl->HasValidPath()) {
        // The path is asked for again when it has been lost or used up short of the beacon, but
        // not while paralysis holds the actor.
        parent->MoveToBeacon();
    }
}

void AITransform::RotateTarget(const Ref<AIBase>& target) { entity->LookAt(target->view()->Position()); }

void AITransform::SetParent(const Ref<Entity>& newParent) { Util::SetParentZero(entity, newParent); }

void AITransform::HideObj() {
    for (const Weak<Entity>& part : needHideObj) part->SetActive(false);
}

void AITransform::SwitchRender(bool isLod) {
    // Needs both the full and the low detail renderer; a model with fewer keeps the Render it has.
    if (zombieRenders.Count() < 2) return;
    zombieRenders[0]->SetEnabled(!isLod);
    zombieRenders[1]->SetEnabled(isLod);
    // Render follows the visible renderer, so that material and the flashes act on what is seen.
    Render = zombieRenders[isLod ? 1 : 0];
}

Ref<Material> AITransform::material() const { return Render ? Render->OwnMaterial() : nullptr; }

void AITransform::SplashWhite(float endValue, float duration, float delay) {
    // A new hit restarts the flash, as two tweens would fight over the same shader value.
    whiteFlash.Kill();
    whiteFlash = Tween::Between<float>(this, 0, endValue, duration, [this](float value) { SetWhite(value); })
                     .SetDelay(delay)
                     .SetUnscaled()
                     .OnComplete({this, [this] { SetWhite(0); }});
    // The game's curve shapes the flash when there is a running game; without one the tween keeps
    // its default ease.
    if (const Ref<GamePlay> root = GamePlay::Instance()) whiteFlash.SetEase(root->gameCurve->aiWhiteCurve);
}

void AITransform::SetWhite(float value) {
    if (Render) material()->SetFloat(kWhiteness, value);
    for (const Weak<Renderer>& renderer : Renders) {
        if (renderer) renderer->OwnMaterial()->SetFloat(kWhiteness, value);
    }
}

void AITransform::FlashLight() {
    const Ref<Material> skin = material();
    if (!skin) return;
    const auto shine = [skin](float level) { skin->SetColor(Material::kEmissionColor, {level, level, level, 1}); };
    glow.Kill();
    // Two loops with Yoyo go up and back down, so the emission ends at 0 again: with bbTime at 0.3
    // the glow lasts 0.6 seconds.
    glow = Tween::Between<float>(this, 0, 1, bbTime, shine).SetLoops(2, LoopType::Yoyo);
}

void VehicleTransform::Describe(Fields& fields) {
    AITransform::Describe(fields);
    OPTIONAL_FIELDS(ZJS, FJS, LoadNpcPoints);
}

Ref<Entity> VehicleTransform::GetNpcPoint(int index) const {
    // The list is indexed by the seat number itself, not counted from the first passenger. With
    // FJS set and four entries in the list, seat 1 is FJS, seat 3 is the fourth entry and seat 4
    // is empty. Without FJS, seat 1 is the list's second entry.
    if (index == 0) return ZJS;
    if (index == 1 && FJS) return FJS;
    return LoadNpcPoints.HasIndex(index) ? LoadNpcPoints[index].Lock() : nullptr;
}

void MilitaryTruckTransform::Describe(Fields& fields) {
    VehicleTransform::Describe(fields);
    FIELDS(normalTruck, destroyedTruck);
}

}  // namespace game
