/*
 * Replaces the nocked arrow's shot with a piercing arrow whose strength depends on a timing test.
 * Drawing starts a circle that shrinks through a ring, and firing inside the ring makes the shot
 * precise: it pierces and hurts more, the ring narrows for the next test and the skill goes on.
 * Firing outside it sends an ordinary piercing arrow and ends the skill shortly after. Meanwhile a
 * PrecisionPierceItem rides on the nocked arrow as a preview; the shot detaches that same object
 * and sends it flying. From then on it moves, hits and removes itself without the skill's help.
 */
#include "game/skills/cards/PrecisionPierce.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/cards/CardSkill.h"

namespace game {
namespace {

// OnInit reads the arguments 0 to 10, and its static_assert stops the build if this count is
// changed alone.
constexpr int kArgCount = 11;
/// The bow's own arrow, already shot, stays this long before it goes back to the quiver.
constexpr float kReturnArrowSeconds = 0.02f;
// Must stay longer than kReturnArrowSeconds. If the exit came first, its clean-up would let go of
// the bow's arrow before ReturnFiredArrow could send it to the store.
constexpr float kFailExitSeconds = 0.05f;
constexpr float kWaitForArrowSeconds = 2;
// A piercing arrow that meets no wall and has pierces left is removed after this time.
constexpr float kLifeSeconds = 3;
// A spin axis shorter than this is taken as unset, since normalising a vector near zero gives no
// usable direction.
constexpr float kLeastSpinAxis = 0.01f;
constexpr std::string_view kSpinPart = "PierceArrow/PierceArrow02";
constexpr std::string_view kRippleRing = "Pierce_Ripple/QiHuan";

// Falls back to the world's z axis when there is no role or camera, so callers get a unit
// direction to work with.
Vec3 CameraForward() {
    const Ref<Role> role = CardSkill::Player();
    return role && role->camera && role->camera->environCamera ? role->camera->environCamera->entity->Forward()
                                                               : Vec3(0, 0, 1);
}

}  // namespace

// Set-up and levels

void PrecisionPierce::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    // An argument the table leaves out counts as 0 instead of reading past the list.
    const auto number = [&args](int index) { return args.HasIndex(index) ? Util::ToFloat(args[index]) : 0.0f; };
    const auto whole = [&args](int index) { return args.HasIndex(index) ? Util::ToInt(args[index]) : 0; };
    static_assert(kArgCount == 11);
    basePierceDamage = number(0);
    normalPierceCount = whole(1);
    enhancedPierceCount = whole(2);
    enhancedDamageBonus = number(3);
    innerRadius = number(4);
    // The outer radius changes with each precise shot, and the base copy is what a miss or a
    // restart goes back to.
    outerRadius = baseOuterRadius = number(5);
    judgeRadius = baseJudgeRadius = number(6);
    shrinkSpeed = number(7);
    qteShrinkAmount = number(8);
    minOuterRadius = number(9);
    arrowHitRadius = baseArrowHitRadius = number(10);
    isSkillActive = isQteSuccess = isInJudgeZone = hasFiredSinceLastDraw = hasFlashedOnEnterJudgeZone = false;
    qteState = QteState::Idle;
    currentJudgeRadius = baseJudgeRadius;
    CardSkill::Log(
        *this, fmt::format("damage {} pierces {}/{} bonus {} ring {}-{} circle {} at {}/s narrowing {} to {} "
                           "hit radius {}",
                           basePierceDamage, normalPierceCount, enhancedPierceCount, enhancedDamageBonus, innerRadius,
                           outerRadius, judgeRadius, shrinkSpeed, qteShrinkAmount, minOuterRadius, arrowHitRadius));
}

void PrecisionPierce::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level);
    switch (level) {
        case 0:
        // The step keyed 0 is multiplied by the skill's level, while level 5 adds its parameter
        // once.
        case 5: return CardSkill::ShortenCD(*this, level == 0 ? p0 * GetLevel() : p0);
        case 10:
        case 25:
            // Both steps add a share of the table's radius: from 0.2 with 0.5 each time it grows
            // to 0.3 and then 0.4, not 0.45.
            return CardSkill::Change(*this, "arrowHitRadius", arrowHitRadius, arrowHitRadius + p0 * baseArrowHitRadius);
        // A smaller inner radius widens the ring, so the circle stays inside it longer. The floor
        // of 0 is also where the circle ends.
        case 15: return CardSkill::Change(*this, "innerRadius", innerRadius, Max(innerRadius - p0, 0));
        case 20: return CardSkill::Change(*this, "enhancedDamageBonus", enhancedDamageBonus, enhancedDamageBonus + p0);
        case 30: return CardSkill::Log(*this, skillLevels[level / 5].des());
        default: return;
    }
}

// For a precise shot the level 30 count replaces the enhanced one and is not added to it. The
// answer depends on isQteSuccess, so ask only after StopQte has judged the shot.
int PrecisionPierce::GetCurrentPierceCount() const {
    if (!isQteSuccess) return normalPierceCount;
    return CardSkill::Reached(*this, 30) ? CardSkill::IntParam(*this, 30, 1) : enhancedPierceCount;
}

// Here the level 30 figure is added on top: 100 with a bonus of 50 and a last step of 30 gives
// 180. A shot that is not precise keeps the base of 100.
float PrecisionPierce::GetCurrentFinalDamage() const {
    if (!isQteSuccess) return basePierceDamage;
    const float lastStep = CardSkill::Reached(*this, 30) ? CardSkill::Param(*this, 30) : 0;
    return basePierceDamage + enhancedDamageBonus + lastStep;
}

// Entering and leaving

void PrecisionPierce::OnEnter() {
    ResetQte();
    isSkillActive = true;
    isQteSuccess = false;
    LoadPierceItemTemplate();
    // OnBreak leaves the handlers registered, so entering again without an exit would register
    // them twice; taking them off first prevents that.
    UnregisterEvents();
    Events::Event_AddBuff.Register({this, &PrecisionPierce::OnEvnentGet});
    Events::Event_RefArrow.Register({this, &PrecisionPierce::OnReload});
    Events::Event_HDWC.Register({this, &PrecisionPierce::Event_HDWC});
    Events::Event_FirePrecisionPierce.Register({this, &PrecisionPierce::Event_FirePrecisionPierce});
    PreparePierceArrowPreview();
}

void PrecisionPierce::UnregisterEvents() {
    Events::Event_AddBuff.Unregister({this, &PrecisionPierce::OnEvnentGet});
    Events::Event_RefArrow.Unregister({this, &PrecisionPierce::OnReload});
    Events::Event_HDWC.Unregister({this, &PrecisionPierce::Event_HDWC});
    Events::Event_FirePrecisionPierce.Unregister({this, &PrecisionPierce::Event_FirePrecisionPierce});
}

// Loaded once per use and held until OnExit. On failure it stays empty, CreatePierceItemInstance
// then gives null and no preview appears.
void PrecisionPierce::LoadPierceItemTemplate() {
    if (pierceItemTemplate) return;
    pierceItemTemplate = Assets::Load<Entity>(std::string(PrecisionPierceItemResourcePath));
    if (!pierceItemTemplate) Log::Error("The precise shot has no arrow at {}", PrecisionPierceItemResourcePath);
}

void PrecisionPierce::StopFailTimer() { qteFailExitTimer.Kill(); }

// Stops both delayed jobs before the state is cleared, so neither a pending exit nor a waiting
// routine acts on a skill that is over. The width of the ring is left alone.
void PrecisionPierce::EndTesting() {
    StopFailTimer();
    StopWaitForArrowRoutine();
    CleanupPierceArrowPreview();
    isSkillActive = isInJudgeZone = hasFiredSinceLastDraw = hasFlashedOnEnterJudgeZone = false;
    qteState = QteState::Idle;
    currentJudgeRadius = baseJudgeRadius;
}

void PrecisionPierce::OnExit() {
    EndTesting();
    UnregisterEvents();
    pierceItemTemplate = nullptr;
}

// A new battle starts with the ring at full width, which OnExit by itself does not restore.
void PrecisionPierce::OnRestart() {
    SkillBehavior::OnRestart();
    OnExit();
    isQteSuccess = false;
    outerRadius = baseOuterRadius;
}

void PrecisionPierce::OnBreak(const Ref<SkillBehavior>&) {
    StopFailTimer();
    StopWaitForArrowRoutine();
    CleanupPierceArrowPreview();
    isInJudgeZone = hasFiredSinceLastDraw = hasFlashedOnEnterJudgeZone = false;
    qteState = QteState::Idle;
    currentJudgeRadius = baseJudgeRadius;
}

// The listeners of the test are dropped last, after the exit has run.
void PrecisionPierce::OnDispose() {
    OnExit();
    OnQteStateChanged.Clear();
}

// What the player and the bow do

bool PrecisionPierce::Hears(const Ref<Buff>& buff) const {
    return buff && isActive && CardSkill::CurrentWeaponType() == config->type;
}

void PrecisionPierce::OnEvnentGet(const Ref<Buff>& buff) {
    if (!Hears(buff)) return;
    switch (buff->buffID) {
        // Each draw allows one shot and begins a new test.
        case BuffID::Draw: hasFiredSinceLastDraw = false; return StartQte();
        case BuffID::DrawBreak:
        case BuffID::NodeMoving: return CancelQte();
        case BuffID::PlayerMove: {
            // Names the base class so as to skip this class's own OnRestart, which would widen the
            // ring again. Moving ends the skill's use but keeps the narrowing already earned.
            SkillBehavior::OnRestart();
            const float outer = outerRadius;
            OnExit();
            isQteSuccess = false;
            outerRadius = outer;
            return;
        }
        default: return;
    }
}

// When the new arrow is already on the bow the preview is fitted at once; otherwise a routine
// waits for it.
void PrecisionPierce::OnReload() {
    if (!isSkillActive) return;
    if (NockedArrow()) return PreparePierceArrowPreview();
    WaitForNewArrowAndPreview();
}

void PrecisionPierce::Event_HDWC() { OnReload(); }

void PrecisionPierce::Event_FirePrecisionPierce() {
    // The last condition turns away a second fire event from the same draw.
    if (!isActive || CardSkill::CurrentWeaponType() != config->type || hasFiredSinceLastDraw) return;
    hasFiredSinceLastDraw = true;
    // Cleared before the judgement, so that a success from the previous shot cannot strengthen
    // this one.
    isQteSuccess = false;
    // StopQte comes before the shot because it sets isQteSuccess, from which the damage and pierce
    // count are worked out. On success no exit is scheduled and the skill stays ready for another
    // arrow.
    if (StopQte()) return FirePierceArrow();
    FirePierceArrow();
    ScheduleFailExit();
}

// The test

void PrecisionPierce::SetQteState(QteState state, bool inZone) {
    qteState = state;
    OnQteStateChanged(state, inZone);
}

void PrecisionPierce::NotifyQteStateChanged() { OnQteStateChanged(qteState, isInJudgeZone); }

void PrecisionPierce::ResetQte() {
    qteState = QteState::Idle;
    currentJudgeRadius = baseJudgeRadius;
    isInJudgeZone = hasFiredSinceLastDraw = hasFlashedOnEnterJudgeZone = false;
}

// Starts from the full circle, whatever the last test left. The flash flag is cleared too, so the
// flash can show once in this draw.
void PrecisionPierce::StartQte() {
    if (!isSkillActive) return;
    isInJudgeZone = false;
    currentJudgeRadius = baseJudgeRadius;
    hasFlashedOnEnterJudgeZone = false;
    SetQteState(QteState::Shrinking, false);
}

void PrecisionPierce::TickQte(float dt) {
    if (qteState != QteState::Shrinking) return;
    currentJudgeRadius -= shrinkSpeed * dt;
    // Both edges count as inside. With a circle from 100 at 50 a second and a ring of 20 to 40,
    // the zone opens after 1.2 seconds and closes after 1.6.
    const bool inZone = innerRadius <= currentJudgeRadius && currentJudgeRadius <= outerRadius;
    // Listeners hear of the zone only when it is entered or left, not at each tick.
    if (inZone != isInJudgeZone) {
        isInJudgeZone = inZone;
        NotifyQteStateChanged();
        if (inZone && !hasFlashedOnEnterJudgeZone) {
            hasFlashedOnEnterJudgeZone = true;
            if (const Ref<PrecisionPierceItem> preview = previewPierceArrow.Lock()) preview->PlayQteReadyFlash();
        }
    }
    // The circle has closed without a shot. The state is now Ended, so StopQte will answer false
    // and a later shot is an ordinary one.
    if (currentJudgeRadius > 0) return;
    isInJudgeZone = false;
    currentJudgeRadius = 0;
    SetQteState(QteState::Ended, false);
}

// A test that is already finished is not touched; only a running one goes back to Idle and the
// full circle.
void PrecisionPierce::CancelQte() {
    if (qteState != QteState::Shrinking) return;
    isInJudgeZone = hasFlashedOnEnterJudgeZone = false;
    currentJudgeRadius = baseJudgeRadius;
    SetQteState(QteState::Idle, false);
}

// Judges the shot by the zone as TickQte last saw it, and answers false when no test is running. A
// miss gives the ring its full width back.
bool PrecisionPierce::StopQte() {
    if (qteState != QteState::Shrinking) return false;
    qteState = QteState::Completed;
    const bool inZone = isInJudgeZone;
    if (inZone) {
        OnQteSuccess();
    } else {
        outerRadius = baseOuterRadius;
    }
    // Told last, when isQteSuccess and outerRadius already hold their new values.
    OnQteStateChanged(QteState::Completed, inZone);
    return inZone;
}

void PrecisionPierce::OnQteSuccess() {
    isQteSuccess = true;
    // Each precise shot makes the next harder, down to a floor: 40 less 5 with a floor of 30 goes
    // 35, 30 and then stays at 30.
    CardSkill::Change(*this, "precise, outerRadius", outerRadius, Max(minOuterRadius, outerRadius - qteShrinkAmount));
}

// The shots

Ref<NormalArrow> PrecisionPierce::NockedArrow() {
    const Ref<Weapon> weapon = CardSkill::PlayerWeapon();
    return weapon ? weapon->LoadedArrow().As<NormalArrow>() : nullptr;
}

// Turns the preview into the shot. It starts at the nocked arrow, or at the role's shot point if
// that arrow is gone, and Init then points it along the camera's view. Without a preview one last
// try is made to build it, and failing that nothing is fired.
void PrecisionPierce::FirePierceArrow() {
    if (!previewPierceArrow) PreparePierceArrowPreview();
    const Ref<PrecisionPierceItem> arrow = previewPierceArrow.Lock();
    if (!arrow) return Log::Error("The precise shot has no piercing arrow to fire");
    const Ref<NormalArrow> nocked = previewArrow.Lock();
    Vec3 from, dir;
    if (nocked) {
        from = nocked->entity->Position();
        dir = nocked->entity->Forward();
    } else {
        const Ref<Role> role = CardSkill::Player();
        from = role ? role->shotPoint() : arrow->entity->Position();
        dir = CameraForward();
    }
    // Guards against a direction of practically no length, which cannot be used as a forward axis.
    if (Dot(dir, dir) < 1e-10f) dir = Vec3(0, 0, 1);
    const int count = GetCurrentPierceCount();
    const float damage = GetCurrentFinalDamage();
    const float radius = GetCurrentHitRadius();

    // Detached before the bow's arrow goes back to the store, or the piercing arrow would go with
    // its parent.
    arrow->entity->SetParent(nullptr);
    arrow->entity->SetPosition(from);
    arrow->entity->SetForward(dir);
    // The arrow now belongs to itself. If the handle were kept, the next CleanupPierceArrowPreview
    // would destroy it in flight.
    previewPierceArrow = nullptr;
    // The bow has already loosed its own arrow; it goes a moment later, so that only the piercing one is seen.
    Tween::Interval(this, kReturnArrowSeconds).OnComplete({this, &PrecisionPierce::ReturnFiredArrow});

    // Undoes the OnDispose that kept the preview idle; without it Update would not move the arrow.
    arrow->SetEnabled(true);
    if (arrow->effect) arrow->effect->SetActive(true);
    arrow->Init(CameraForward(), pierceSpeed, damage, count, radius, nullptr, isQteSuccess, this);
    if (isQteSuccess) {
        PlayRipple(from, arrow, radius);
        if (!previewPierceArrow) WaitForNewArrowAndPreview();
    }
    AudioController::Instance().PlayOneShot(isQteSuccess ? AudioName::sfx_skill_pierce_QteShoot
                                                         : AudioName::sfx_skill_pierce_NoQteShoot);
    CardSkill::Log(*this,
                   fmt::format("pierce count {} damage {} radius {} precise {}", count, damage, radius, isQteSuccess));
}

void PrecisionPierce::ReturnFiredArrow() {
    // Emptying the handle as it is read means the arrow is returned once. It is already empty if a
    // clean-up came first, and then nothing is left to do.
    const Ref<NormalArrow> arrow = std::exchange(previewArrow, nullptr).Lock();
    if (!arrow) return;
    // Reverses the ShowLArrow(false) of the preview, so the arrow does not go into the store still
    // altered.
    arrow->ShowLArrow(true);
    arrow->ReturnToStore();
}

void PrecisionPierce::PlayRipple(Vec3 at, const Ref<PrecisionPierceItem>& arrow, float radius) {
    const Ref<EffectPlay> ripple = Battlefield::PlayEffect(EffectName::PrecisionPierceItem_Pierce_Ripple, at);
    if (!ripple || !ripple->effect) return;
    const Ref<Entity> body = ripple->effect->entity;
    body->SetPosition(arrow->entity->Position());
    body->SetForward(arrow->entity->Forward());
    if (const Ref<Entity> ring = body->Find(kRippleRing)) {
        const Vec3 scale = ring->LocalScale();
        // The ring widens in x and y by the hit radius, so the ripple follows the arrow's reach: a
        // scale of 1 with a radius of 0.3 becomes 1.3. Its depth stays as it was.
        ring->SetLocalScale(Vec3(scale.x + radius, scale.y + radius, scale.z));
    }
}

void PrecisionPierce::ScheduleFailExit() {
    StopFailTimer();
    // The exit waits a moment so that the bow's own arrow is returned first. If the skill has
    // ended some other way by then, the callback leaves the state alone.
    qteFailExitTimer = Tween::Interval(this, kFailExitSeconds).OnComplete({this, [this] {
                                                                               qteFailExitTimer = {};
                                                                               if (!isActive) return;
                                                                               isSkillActive = isInJudgeZone = false;
                                                                               outerRadius = baseOuterRadius;
                                                                               qteState = QteState::Idle;
                                                                               currentJudgeRadius = baseJudgeRadius;
                                                                               hasFiredSinceLastDraw = false;
                                                                               hasFlashedOnEnterJudgeZone = false;
                                                                               Exit(true);
                                                                           }});
}

// The preview

Ref<PrecisionPierceItem> PrecisionPierce::CreatePierceItemInstance() {
    if (!pierceItemTemplate) return nullptr;
    const Ref<Entity> made = Instantiate(pierceItemTemplate);
    made->SetActive(true);
    const Ref<PrecisionPierceItem> item = made->Get<PrecisionPierceItem>();
    // An instance without the component is destroyed at once, so it is not left standing in the
    // scene, and the caller gets null.
    if (!item) {
        Log::Error("The precise shot's arrow has no PrecisionPierceItem");
        made->Destroy();
    }
    return item;
}

// Can be called repeatedly. For a new arrow the old preview is cleaned up first, for the same
// arrow with a preview nothing happens, and for the same arrow without one the preview is built
// again.
void PrecisionPierce::PreparePierceArrowPreview() {
    if (!CardSkill::Player() || !CardSkill::PlayerWeapon()) return;
    const Ref<NormalArrow> arrow = NockedArrow();
    if (!arrow) return;
    if (arrow != previewArrow.Lock()) {
        CleanupPierceArrowPreview();
        previewArrow = arrow;
        arrow->ShowLArrow(false);
    } else if (previewPierceArrow) {
        return;
    }
    const Ref<PrecisionPierceItem> item = CreatePierceItemInstance();
    if (!item) return;
    item->entity->SetParent(arrow->entity, Keep::LocalPose);
    item->entity->SetLocalPosition(Vec3(0));
    item->entity->SetLocalRotation(Quat());
    // It rides on the bow without striking anything until it is fired.
    item->OnDispose();
    previewPierceArrow = item;
}

// Both handles are emptied before they are used, so a second call finds nothing to do. An arrow
// still on the bow gets its ShowLArrow back.
void PrecisionPierce::CleanupPierceArrowPreview() {
    if (const Ref<PrecisionPierceItem> item = std::exchange(previewPierceArrow, nullptr).Lock())
        item->entity->Destroy();
    if (const Ref<NormalArrow> arrow = std::exchange(previewArrow, nullptr).Lock()) arrow->ShowLArrow(true);
}

void PrecisionPierce::WaitForNewArrowAndPreview() {
    // One routine at a time: a second reload event restarts the wait of up to two seconds.
    StopWaitForArrowRoutine();
    waitForArrowRoutine = engine::StartRoutine(WaitForArrow());
}

void PrecisionPierce::StopWaitForArrowRoutine() {
    if (waitForArrowRoutine.IsRunning()) waitForArrowRoutine.Stop();
    waitForArrowRoutine = {};
}

Routine PrecisionPierce::WaitForArrow() {
    for (float waited = 0; waited < kWaitForArrowSeconds; waited += Time::Delta()) {
        // Checked on each frame, since the skill may end while the bow is still empty.
        if (!isSkillActive) co_return;
        if (NockedArrow()) {
            PreparePierceArrowPreview();
            co_return;
        }
        co_await NextFrame();
    }
    GameDebug::Log("The precise shot found no new arrow on the bow");
}

// The piercing arrow

void PrecisionPierceItem::Describe(Fields& fields) {
    FIELDS(enableArrowSpin, rotationSpeed, rotationAxis);
    OPTIONAL_FIELDS(effect, Jian_Trail02, capsuleCollider, Qte_Ready_Effect);
}

void PrecisionPierceItem::EnsurePierceArrowTarget() {
    // The flag is set even when the search fails, so the error is logged once and not at each
    // call.
    if (hasTriedFindPierceArrow02) return;
    hasTriedFindPierceArrow02 = true;
    pierceArrow02 = entity->Find(kSpinPart);
    if (!pierceArrow02) Log::Error("The piercing arrow has no {}", kSpinPart);
}

void PrecisionPierceItem::SetCollidersEnabled(bool enabled) {
    // Hidden children are included, because a collider under a part that is switched off must
    // follow the same state.
    for (const Ref<Collider>& collider : entity->GetAllInChildren<Collider>(Hidden::Include))
        collider->SetEnabled(enabled);
}

// Takes the arrow from idle preview to flight. Colliders are switched on only after the radius and
// trigger settings are in place, and the list of hit enemies starts empty.
void PrecisionPierceItem::Init(Vec3 direction, float flySpeed, float hurt, int count, float radius,
                               const Ref<AIBase>& from, bool enhanced, const Ref<SkillBehavior>& owner) {
    EnsurePierceArrowTarget();
    dir = Normalized(direction);
    speed = flySpeed;
    damage = hurt;
    pierceCount = count;
    hitRadius = radius;
    aiFrom = from;
    isEnhanced = enhanced;
    skill = owner;
    if (capsuleCollider) capsuleCollider->SetRadius(hitRadius);
    entity->SetForward(dir);
    entity->SetLayerRecursively(Layer::kDefault);
    groundLayer = Layer::kGround;
    buildingLayer = Layer::kBuilding;
    ragDollLayer = Layer::kRagDoll;
    const Ref<CapsuleCollider> own = entity->GetOrAdd<CapsuleCollider>();
    own->SetTrigger(true);
    own->SetRadius(hitRadius);
    sphereCollider = own;
    const Ref<Rigidbody> body = entity->GetOrAdd<Rigidbody>();
    // Kinematic and without gravity, so that physics does not push or drop an arrow that Update
    // moves itself.
    body->SetKinematic(true);
    body->useGravity = false;
    SetCollidersEnabled(true);
    isStopped = false;
    hitAIs.Clear();
    lifeTimer.Kill();
    lifeTimer = Tween::Interval(this, kLifeSeconds).OnComplete({this, &PrecisionPierceItem::Recover});
    if (effect) effect->SetActive(true);
    // The trail is thickened by the hit radius only for an ordinary shot: a scale of 1 with a
    // radius of 0.3 becomes 1.3.
    if (!isEnhanced && Jian_Trail02) Jian_Trail02->SetLocalScale(Jian_Trail02->LocalScale() + Vec3(hitRadius));
}

void PrecisionPierceItem::Update() {
    if (isStopped) return;
    if (enableArrowSpin && pierceArrow02) {
        const Vec3 axis = Length(rotationAxis) < kLeastSpinAxis ? Vec3(0, 0, 1) : Normalized(rotationAxis);
        pierceArrow02->SetLocalRotation(pierceArrow02->LocalRotation() *
                                        glm::angleAxis(glm::radians(rotationSpeed * Time::Delta()), axis));
    }
    // The ray covers just this frame's path, so a fast arrow cannot jump a thin wall: at speed 60
    // and 0.02 seconds it looks 1.2 ahead. Enemies are not in the mask and are met through
    // OnTriggerEnter.
    const float step = speed * Time::Delta();
    const LayerMask walls = LayerMask::Of({groundLayer, buildingLayer});
    const List<RaycastHit> hits = Physics::RaycastAll(entity->Position(), dir, step, walls, Triggers::Ignore);
    if (!hits.IsEmpty()) return Recover();
    entity->SetPosition(entity->Position() + dir * step);
}

void PrecisionPierceItem::OnTriggerEnter(const Ref<Collider>& other) {
    if (isStopped || !other || other->entity->Layer() != ragDollLayer) return;
    const Ref<AIBase> ai = CardSkill::EnemyOn(other);
    if (!ai || ai->isDead || ai == aiFrom.Lock()) return;
    // An enemy can bring several colliders into the arrow. Remembering whom it has hit makes each
    // enemy cost one pierce and one hurt.
    if (hitAIs.Any([&ai](const Weak<AIBase>& each) { return each.Lock() == ai; })) return;
    ai->Hurt(damage, nullptr, this, Vec3(1));
    hitAIs.Add(ai);
    --pierceCount;
    GameDebug::Log("The piercing arrow hurts for {}, {} left", damage, pierceCount);
    // With a count of 2 the arrow passes the first enemy and is removed at the second.
    if (pierceCount <= 0) Recover();
}

void PrecisionPierceItem::PlayQteReadyFlash() {
    const Ref<Entity> flash = Qte_Ready_Effect.Lock();
    const Ref<ParticleSystem> particles = flash ? flash->Get<ParticleSystem>() : nullptr;
    if (!particles) return Log::Error("The piercing arrow has no ready flash");
    flash->SetActive(true);
    particles->Play();
}

// The idle state, used both for a preview on the bow and for an arrow that is finished. The entity
// itself stays; Recover destroys it.
void PrecisionPierceItem::OnDispose() {
    isStopped = true;
    lifeTimer.Kill();
    hitAIs.Clear();
    if (effect) effect->SetActive(false);
    if (Qte_Ready_Effect) Qte_Ready_Effect->SetActive(false);
    SetCollidersEnabled(false);
    SetEnabled(false);
}

void PrecisionPierceItem::Recover() {
    OnDispose();
    entity->Destroy();
}

REGISTER_CLASS(PrecisionPierce);
REGISTER_CLASS(PrecisionPierceItem);

}  // namespace game
