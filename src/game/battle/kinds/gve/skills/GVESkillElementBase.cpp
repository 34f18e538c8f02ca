/*
 * Runs the charge of a defence fighter's skill and supplies the steps that its uses are built
 * from, along with the area strikes and monster marks that skills share. `OnCharge` fills
 * `currentValue` on game updates until it is full, then unhooks itself; `Use` empties it and hooks
 * it again. A player's use goes through `OpenPlayerUse`, `PlayerBodyController`,
 * `HidePlayerWeapon`, `TakeOutPlayerWeapon` and `EndPlayerUse` in that order, while a defender's
 * opens with `OpenDefenderUse`. Skills that need a mark keep the monster in `aimTarget` and mirror
 * it into the owner's `GVEagleElement`, which handles the icons.
 */
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattleFireCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/data/enums/BuffEnums.h"
#include "game/data/enums/IconEnums.h"
#include "game/data/tables/MagickaTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/weapons/Weapon.h"

namespace game {

namespace {

// The map lives inside the function because skills register at startup from their own source
// files, whose order of initialisation is not fixed. The first call builds it, whichever file
// makes that call.
OrderedMap<std::string, GVESkillElementBase::Maker>& Makers() {
    static OrderedMap<std::string, GVESkillElementBase::Maker> makers;
    return makers;
}

// Both sides are compared as `IRole` pointers. Without a current player the answer is false, so an
// empty role never passes for the player.
bool IsThePlayer(const Ref<IRole>& role) {
    const Ref<Role> player = Role::Current();
    return player && role.Get() == static_cast<IRole*>(player.Get());
}

}  // namespace

bool IsStanding(const Ref<AIBase>& monster) { return monster && !monster->isDead && monster->aiView; }

// Call it only for a monster that passes `IsStanding`, since the view is used here without a
// check.
Vec3 HeadOf(const Ref<AIBase>& monster) {
    const Ref<AITransform> view = monster->aiView.Lock();
    return view->HeadPoint ? view->HeadPoint->Position() : view->entity->Position();
}

// Distance is measured to the monster's own position, not to its head, and a monster at exactly
// `range` is spared. The result may hold monsters that this very blow has killed.
List<Ref<AIBase>> StrikeMonstersNear(Vec3 centre, float range, const Ref<IRole>& attacker, float damage) {
    List<Ref<AIBase>> struck;
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    if (!units) return struck;
    // Walking a snapshot keeps the loop steady if a blow changes `curAIList`.
    for (const Ref<AIBase>& ai : units->curAIList.Snapshot()) {
        if (!IsStanding(ai) || Distance(ai->view()->Position(), centre) >= range) continue;
        HitPipeline::Resolve(Hit::Dealt(ai, attacker, HitMaterial::Body, New<DamageArrow>(attacker, damage)));
        struck.Add(ai);
    }
    return struck;
}

// Both comparisons are strict, and the strike clock restarts from zero without carrying the excess
// over. With frames of 0.25 s, an interval of 0.6 and a `totalTime` of 1, it strikes at 0.75 and
// is destroyed at 1.25. A strike due in the last frame still lands, because the end is tested
// after it.
void GVEIntervalStrikeItem::Update() {
    if (!HasStarted()) return;
    if (!aiCtrl) aiCtrl = BattleCtrl<BattleGVEAIController>();
    currentAttackTimer += Time::Delta();
    currentTotalTimer += Time::Delta();
    if (currentAttackTimer > StrikeInterval()) {
        currentAttackTimer = 0;
        Attack();
    }
    if (currentTotalTimer > totalTime) entity->Destroy();
}

// The skill

bool GVESkillElementBase::Register(std::string_view className, Maker make) {
    Makers().Set(std::string(className), make);
    return true;
}

// An unknown name gives a warning and an empty result, so the caller has to check what it gets.
Ref<GVESkillElementBase> GVESkillElementBase::Create(std::string_view className, const Ref<IRole>& owner,
                                                     MagickaSkillInfo info) {
    const std::string name(className);
    if (!Makers().Contains(name)) {
        Log::Warning("No defence skill is called '{}'", name);
        return nullptr;
    }
    return Makers()[name](owner, std::move(info));
}

GVESkillElementBase::GVESkillElementBase(const Ref<IRole>& owner, MagickaSkillInfo info)
    : ElementBase(owner), info(std::move(info)) {}

void GVESkillElementBase::Construct() {
    ElementBase::Construct();
    totalValue = info.data ? info.data->maxValue : 0;
    currentValue = 0;
    speedValue = info.data ? info.data->speed : 0;
    const Ref<IRole> role = owner.Lock();
    // The summed bonus raises the speed rather than shortening a time: with a sum of 0.25, a speed
    // of 10 becomes 12.5, and a total of 100 fills in 8 seconds instead of 10. It is read once,
    // here, so a bonus gained later does not change `speedValue`.
    if (const Ref<MagickaElement> magicka = role ? role->GetElement<MagickaElement>() : nullptr)
        speedValue *= 1 + magicka->Sum(&IChangedReduceSkillCDPercent::ChangedReduceSkillCDPercent);
    // Registering does not start the charge. That waits for `OnBattleStart` or for the `StartTask`
    // event.
    Events::StartTask.Register({this, &GVESkillElementBase::OnStartTask});
    Events::Event_GVE_AddSkillPercent.Register({this, &GVESkillElementBase::OnAddCurrentValue});
}

void GVESkillElementBase::Dispose() {
    ElementBase::Dispose();
    // Stopped here so that no later step of a use runs on a disposed skill.
    useRoutine.Stop();
    Events::StartTask.Unregister({this, &GVESkillElementBase::OnStartTask});
    StopTimer();
    Events::Event_GVE_AddSkillPercent.Unregister({this, &GVESkillElementBase::OnAddCurrentValue});
}

bool GVESkillElementBase::OwnedByPlayer() const { return IsThePlayer(owner.Lock()); }

Ref<Role> GVESkillElementBase::PlayerOwner() const { return OwnedByPlayer() ? Role::Current() : nullptr; }

Ref<GVEAIDefender> GVESkillElementBase::DefenderOwner() const { return owner.Lock().As<GVEAIDefender>(); }

// Each link to the defender's target may be absent, and a target that is not an `AIBase` also
// comes back empty.
Ref<AIBase> GVESkillElementBase::DefenderTarget() const {
    const Ref<GVEAIDefender> defender = DefenderOwner();
    if (!defender || !defender->AiCtrl || !defender->AiCtrl->FightingCtrl) return nullptr;
    return defender->AiCtrl->FightingCtrl->Target().As<AIBase>();
}

Ref<BattleGVEAIController> GVESkillElementBase::Units() const { return BattleCtrl<BattleGVEAIController>(); }

// A missing GVE battle counts as an ended one, so `ResumeDefender` leaves the defender paused in
// both cases.
bool GVESkillElementBase::BattleHasEnded() {
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    return !battle || battle->gameIsEnd;
}

void GVESkillElementBase::RunUse(Routine use) {
    // A press while the player's use holds its buff is refused; stopping that use would leave the buff, the muted fire
    // and the hidden weapon behind for good.
    const Ref<Role> player = PlayerOwner();
    if (useRoutine.IsRunning() && player && player->ContainBuff(BuffID::PVPSkill)) return;
    // Whatever still runs is cut off here. For the player that can only be the tail of a use whose
    // buff has already gone, such as the heal's flask pouring out.
    useRoutine.Stop();
    useRoutine = StartRoutine(std::move(use));
}

bool GVESkillElementBase::OpenPlayerUse(bool muteFire) {
    const Ref<Role> role = PlayerOwner();
    // The buff is asked for first, so a refusal leaves the fire control and the weapon untouched
    // and the caller can simply return.
    if (!role || !role->AddBuff(BuffID::PVPSkill, BuffType::Ignore, 1, 0)) return false;
    if (muteFire) BattleFireCtrl::MuteCurrent(true);
    if (const Ref<Weapon> weapon = role->weapon.Lock(); weapon && weapon->animatorCtrl)
        weapon->animatorCtrl->Play(RoleAnimType::PutDown, "0");
    return true;
}

namespace {

/// The player's arms, which the weapon's animations drive.
Ref<Animator> BodyAnimator(const Ref<Role>& role) {
    const Ref<Weapon> weapon = role ? role->weapon.Lock() : nullptr;
    return weapon && weapon->animatorCtrl ? weapon->animatorCtrl->RoleCtrl->animator.Lock() : nullptr;
}

}  // namespace

// Read this before `HidePlayerWeapon`, which replaces the controller; afterwards it would return
// the skill's own, and the arms would never get the right one back.
Ref<AnimatorController> GVESkillElementBase::PlayerBodyController() const {
    const Ref<Animator> arms = BodyAnimator(PlayerOwner());
    return arms ? arms->Controller() : nullptr;
}

void GVESkillElementBase::HidePlayerWeapon(const std::string& state) {
    const Ref<Role> role = PlayerOwner();
    if (!role) return;
    role->ShowWeapon(false);
    const Ref<Animator> arms = BodyAnimator(role);
    // A role without a skill controller only has its weapon hidden; its arms keep the controller
    // they have.
    if (!arms || !role->GVE_SkillAnimator) return;
    arms->SetController(role->GVE_SkillAnimator);
    // Not every controller need have the state, so it is looked up before it is played.
    if (arms->HasState(state)) arms->Play(state);
}

void GVESkillElementBase::TakeOutPlayerWeapon(const Ref<AnimatorController>& remembered) {
    const Ref<Role> role = PlayerOwner();
    if (!role) return;
    BattleFireCtrl::MuteCurrent(false);
    // The controller goes back before `TakeOutWeapon` is played, so that the arms no longer run
    // the skill's controller when the bow comes out. An empty `remembered` leaves them as they
    // are.
    if (const Ref<Animator> arms = BodyAnimator(role); arms && remembered) arms->SetController(remembered);
    if (const Ref<Weapon> weapon = role->weapon.Lock(); weapon && weapon->animatorCtrl)
        weapon->animatorCtrl->Play(RoleAnimType::TakeOutWeapon, "0");
    role->ShowWeapon(true);
}

void GVESkillElementBase::EndPlayerUse() {
    if (const Ref<Role> role = PlayerOwner()) role->RemoveBuff(BuffID::PVPSkill);
}

void GVESkillElementBase::OpenDefenderUse(const std::string& clip) {
    // Set before anything else, so that `NPCJudgeCanUseSkill` refuses a second use while this one
    // runs.
    isUsingSkill = true;
    const Ref<GVEAIDefender> defender = DefenderOwner();
    if (!defender) return;
    if (defender->AiCtrl && defender->AiCtrl->BehavCtrl) defender->AiCtrl->BehavCtrl->PauseBehavior();
    ShowDefenderWeapon(false);
    if (defender->AiCtrl && defender->AiCtrl->AnimCtrl) defender->PlayRoleSkillAnim(clip, 1);
}

// `Use` is virtual, so a skill that overrides it has its effect at this moment. A skill that has
// already called `Use` in its routine must not end with this method, or the effect would come
// twice.
void GVESkillElementBase::CloseDefenderUse() {
    Use();
    isUsingSkill = false;
    ResumeDefender();
    ShowDefenderWeapon(true);
}

void GVESkillElementBase::ShowDefenderWeapon(bool shown) {
    if (const Ref<GVEAIDefender> defender = DefenderOwner(); defender && defender->aiWeapon)
        defender->aiWeapon->SetActive(shown);
}

void GVESkillElementBase::ResumeDefender() {
    const Ref<GVEAIDefender> defender = DefenderOwner();
    if (BattleHasEnded() || !defender || !defender->AiCtrl || !defender->AiCtrl->BehavCtrl) return;
    defender->AiCtrl->BehavCtrl->ContinueBehavior();
}

// `value` is a share of the full charge: 0.2 of a total of 100 adds 20. The sum is not capped
// here, and listeners are not told; the next `OnCharge` does both if the skill is charging. The
// event reaches every registered skill, hence the test for the owner.
void GVESkillElementBase::OnAddCurrentValue(float value, Ref<IRole> role) {
    if (role && role.Get() == owner.Lock().Get()) currentValue += totalValue * value;
}

// Listeners hear false here, since an empty charge is never enough to use the skill.
void GVESkillElementBase::Use() {
    currentValue = 0;
    StartTimer();
    onCanUseChanged(canUse());
}

// Unhooking first keeps a single hook however often charging is started, for example by both
// `OnBattleStart` and the `StartTask` event. Two hooks would charge at double speed.
void GVESkillElementBase::StartTimer() {
    GameHooks::OnGameUpdate -= {this, &GVESkillElementBase::OnCharge};
    GameHooks::OnGameUpdate += {this, &GVESkillElementBase::OnCharge};
}

void GVESkillElementBase::StopTimer() { GameHooks::OnGameUpdate -= {this, &GVESkillElementBase::OnCharge}; }

// The charge is capped at the total, so progress ends at exactly 1. The ready sound is for the
// player's skill alone, and the hook is dropped last, which makes this branch run once per charge.
// With a total of 0 progress stays 0 and the skill never becomes ready.
void GVESkillElementBase::OnCharge() {
    currentValue = Min(currentValue + speedValue * Time::Delta(), totalValue);
    onProgressChanged(currentProgress());
    if (currentProgress() < 1) return;
    if (OwnedByPlayer()) AudioController::Instance().PlayOneShot(AudioName::Skill_ready, AudioType::Fire);
    onCanUseChanged(canUse());
    StopTimer();
}

// Skills that need a mark

void GVESkillElementMarkable::Construct() {
    GVESkillElementBase::Construct();
    // Only the player aims by crosshair; a defender's skill takes its target from its fighting
    // controller and needs no frame hook.
    if (OwnedByPlayer()) GameHooks::OnGameUpdate += {this, &GVESkillElementMarkable::OnFrame};
    // Looked up once, so the role must already have its `GVEagleElement` by now for marks to be
    // recorded.
    if (const Ref<IRole> role = owner.Lock()) eagleElement = role->GetElement<GVEagleElement>();
    battleGVEAIController = BattleCtrl<BattleGVEAIController>();
}

void GVESkillElementMarkable::Dispose() {
    GVESkillElementBase::Dispose();
    GameHooks::OnGameUpdate -= {this, &GVESkillElementMarkable::OnFrame};
}

// The crosshair is read only while the skill is full and no use holds the target. While it
// charges, `aimTarget` keeps its last value.
void GVESkillElementMarkable::OnFrame() {
    if (!fixedTarget && currentProgress() >= 1) MarkTarget();
}

void GVESkillElementMarkable::MarkTarget() {
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        // Past the player's own body, as the crosshair sees: looking down at a monster close by meets it first.
        const RaycastHit hit = Physics::Raycast(camera->entity->Position(), camera->entity->Forward(), kMarkRange,
                                                ~LayerMask::Of({Layer::kPlayer}));
        // The ray meets a body part on the ragdoll layer, so the monster's view is sought among
        // that part's parents. A hit on another layer, a wall for instance, hides whatever stands
        // behind it.
        const Ref<AITransform> view =
            hit && hit.entity->Layer() == Layer::kRagDoll ? hit.entity->GetInParents<AITransform>() : nullptr;
        const Ref<AIBase> monster = view ? view->parent.Lock() : nullptr;
        if (monster && !monster->isDead && monster != aimTarget.Lock()) {
            markNullTimer = 0;
            SwitchTarget(monster);
            return;
        }
    }
    const Ref<AIBase> marked = aimTarget.Lock();
    // A dead monster loses its mark at once, without waiting for `kKeepMarkSeconds`.
    if (marked && marked->isDead) return SwitchTarget(nullptr);
    markNullTimer += Time::Delta();
    if (markNullTimer > kKeepMarkSeconds && marked) SwitchTarget(nullptr);
}

// The old mark goes before the new one is set, so a skill holds one mark at a time. An empty
// `target` only clears, and an empty old target is ignored by `RemoveRole`. `aimTarget` changes
// even when the role has no marks element.
void GVESkillElementMarkable::SwitchTarget(const Ref<AIBase>& target) {
    if (const Ref<GVEagleElement> marks = eagleElement.Lock()) {
        marks->RemoveRole(aimTarget.Lock());
        if (target) marks->MarkRole(target);
    }
    aimTarget = target;
}

// This repeats the base's tests for charge and a running use, then counts the crowd around the
// target.
bool GVESkillElementMarkable::NPCJudgeCanUseSkill() const {
    if (currentProgress() < 1 || isUsingSkill) return false;
    const auto defender = owner.Lock().As<AIBase>();
    const Ref<IBiology> target = defender && defender->AiCtrl && defender->AiCtrl->FightingCtrl
                                     ? defender->AiCtrl->FightingCtrl->Target()
                                     : nullptr;
    const auto monster = target.As<AIBase>();
    const Ref<BattleGVEAIController> units = battleGVEAIController.Lock();
    if (!monster || monster->isDead || !monster->view() || !units) return false;
    const Vec3 centre = monster->view()->Position();
    int crowd = 0;
    for (const Ref<AIBase>& ai : units->curAIList) {
        // The target counts itself, at distance 0. With the default values of 3 and 10, two more
        // living monsters closer than 10 are enough, and one at exactly 10 is not counted.
        if (ai && !ai->isDead && ai->view() && Distance(ai->view()->Position(), centre) < roundDistance) ++crowd;
    }
    return static_cast<float>(crowd) >= minAICount;
}

// The marks

void GVEagleElement::Construct() {
    ElementBase::Construct();
    Events::Event_GVE_OnAIDie.Register({this, &GVEagleElement::OnRoleDie});
    Events::Event_GVE_EagleLeave.Register({this, &GVEagleElement::EagleLeave});
}

bool GVEagleElement::ShowsIcons() const { return IsThePlayer(owner.Lock()); }

// The test for an empty role matters: a mark whose monster is gone also locks to empty and would
// otherwise match it.
bool GVEagleElement::IsMarked(const Ref<IRole>& role) const {
    return role && markedRoles.Any([&](const Weak<IRole>& each) { return each.Lock() == role; });
}

void GVEagleElement::MarkRole(const Ref<IRole>& role) {
    if (!role || role->isDead || IsMarked(role)) return;
    markedRoles.Add(role);
    if (const auto monster = role.As<AIBase>(); monster && ShowsIcons()) {
        BattleScreens().ShowOpponentIcon(monster, NPCIconType::GVESkill);
    }
}

void GVEagleElement::RemoveRole(const Ref<IRole>& role) {
    if (!IsMarked(role)) return;
    markedRoles.RemoveIf([&](const Weak<IRole>& each) { return each.Lock() == role; });
    if (const auto monster = role.As<AIBase>(); monster && ShowsIcons()) BattleScreens().RemoveOpponentIcon(monster);
}

// Icons go first, because `EagleLeave` finds them through `markedRoles`; clearing the list earlier
// would leave them on screen.
void GVEagleElement::RemoveAll() {
    EagleLeave();
    markedRoles.Clear();
}

void GVEagleElement::EagleLeave() {
    if (!ShowsIcons()) return;
    for (const Weak<IRole>& each : markedRoles) {
        if (const auto monster = each.Lock().As<AIBase>()) BattleScreens().RemoveOpponentIcon(monster);
    }
}

// Only the dead role matters here, and one that was never marked is ignored by `RemoveRole`.
void GVEagleElement::OnRoleDie(Ref<IRole>, Ref<IRole> dead, HitMaterial, Ref<IArrow>) { RemoveRole(dead); }

void GVEagleElement::Dispose() {
    ElementBase::Dispose();
    RemoveAll();
    Events::Event_GVE_OnAIDie.Unregister({this, &GVEagleElement::OnRoleDie});
    Events::Event_GVE_EagleLeave.Unregister({this, &GVEagleElement::EagleLeave});
}

}  // namespace game
