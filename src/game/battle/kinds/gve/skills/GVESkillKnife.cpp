/*
 * Runs the katana mode for the player and for a computer defender. An opening routine swaps the
 * bow for the knife and zeroes attackIndex; each slash counts it up and throws a KnifeAttackItem,
 * and the slash that reaches attackCount closes the mode and brings the bow back. Player slashes
 * enter through PlayerAttack, gated by canAttack, while a defender's come from its behaviour tree
 * through AIAttack. Both keep the running slash in slashRoutine, so a new slash cuts off what is
 * left of the one before. The blade flies by itself and deals its damage in one burst.
 */
#include "game/battle/kinds/gve/skills/GVESkillKnife.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/data/enums/BuffEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/weapons/Weapon.h"

namespace game {
namespace {

// With kReadySeconds this makes 0.4 + 0.6 = 1 second between the knife appearing and the first
// slash being accepted.
constexpr float kDrawSeconds = 0.4f;
constexpr float kReadySeconds = 0.6f;
constexpr float kSpinUpSeconds = 0.2f;
constexpr float kDefenderOpenSeconds = 0.4f;
constexpr float kDefenderCloseSeconds = 0.3f;

void ShowKnife(const Ref<GVEAIDefender>& defender, bool shown) {
    const auto view = defender ? defender->aiView.Lock().As<AIDefenderTransform>() : nullptr;
    if (view && view->Knife) view->Knife->SetActive(shown);
}

}  // namespace

// The skill row must hold at least three properties, in this order: burst range, damage, number of
// slashes.
void GVESkillElement_Knife::Construct() {
    GVESkillElementBase::Construct();
    range = info.gveproperty[0];
    // The cast through int drops the fraction, so 3.7 in the table deals 3.
    damage = static_cast<float>(static_cast<int>(info.gveproperty[1]));
    attackCount = static_cast<int>(info.gveproperty[2]);
}

void GVESkillElement_Knife::Dispose() {
    GVESkillElementBase::Dispose();
    // Stops only the slash. A blade already thrown is moved by its own Release routine and flies
    // on.
    slashRoutine.Stop();
}

// The buff is the gate: PlayerOpen adds it once the bow is down and PlayerClose removes it first,
// so callers get nothing during either weapon swap.
Ref<GVESkillElement_Knife> GVESkillElement_Knife::OfPlayer() {
    const Ref<Role> role = Role::Current();
    return role && role->ContainBuff(BuffID::GVEKnife) ? role->GetElement<GVESkillElement_Knife>() : nullptr;
}

void GVESkillElement_Knife::TellCount() const {
    // Sends the slashes left, then the total: with three slashes, 3 of 3 on opening and 2 of 3
    // after the first.
    Events::Event_GVE_PlayerKnifeCount.Dispatch(attackCount - attackIndex, attackCount);
}

void GVESkillElement_Knife::SetArmsTrigger(std::string_view trigger, bool on) const {
    const Ref<Role> role = PlayerOwner();
    const Ref<Weapon> weapon = role ? role->weapon.Lock() : nullptr;
    const Ref<Animator> arms =
        weapon && weapon->animatorCtrl ? weapon->animatorCtrl->RoleCtrl->animator.Lock() : nullptr;
    if (!arms) return;
    if (on)
        arms->SetTrigger(trigger);
    else
        arms->ResetTrigger(trigger);
}

void GVESkillElement_Knife::ShowPlayerKnife(bool shown) const {
    if (const Ref<Role> role = PlayerOwner(); role && role->GVE_Knife) role->GVE_Knife->SetActive(shown);
}

void GVESkillElement_Knife::PlayerUseSkill() { RunUse(PlayerOpen(this)); }

void GVESkillElement_Knife::PlayerAttack() {
    // canAttack is false while the knife is being drawn and for the first 0.4 seconds of a slash,
    // so presses in that time are dropped, not queued.
    if (!canAttack || attackIndex >= attackCount) return;
    // Cancels the earlier slash's combo wait. Otherwise its tail would return the arms to idle and
    // reset attackRight in the middle of this slash.
    slashRoutine.Stop();
    slashRoutine = StartRoutine(PlayerSlash(this));
}

Routine GVESkillElement_Knife::PlayerOpen(Ref<GVESkillElement_Knife> self) {
    if (!self->OpenPlayerUse(false)) co_return;
    self->attackIndex = 0;
    self->canAttack = false;
    // Kept before the bow is hidden, because PlayerClose must hand this controller to
    // TakeOutPlayerWeapon.
    self->usingAnimator = self->PlayerBodyController();
    co_await Seconds(kPutDownSeconds);

    self->HidePlayerWeapon("Katana1@Open");
    self->ShowPlayerKnife(true);
    AudioController::Instance().PlayOneShot(AudioName::Knife_Start);
    // From here OfPlayer finds this skill, though canAttack still holds slashes back for another
    // second.
    if (const Ref<Role> role = self->PlayerOwner()) role->AddBuff(BuffID::GVEKnife, BuffType::Ignore, 1, 0);
    self->TellCount();
    self->Use();
    co_await Seconds(kDrawSeconds);

    self->attackRight = true;
    co_await Seconds(kReadySeconds);

    self->canAttack = true;
}

// Places the blade with its "knife" child hidden; Release shows it and sets it moving. Null when
// the asset is not found, which Release accepts.
Ref<Entity> GVESkillElement_Knife::ThrowBlade(Vec3 from, Quat facing, const Ref<IRole>& attacker) const {
    const Ref<Entity> asset = Assets::Find<Entity>(kBlade);
    if (!asset) return nullptr;
    const Ref<Entity> blade = Instantiate(asset, BattleController::Instance().effectTransform.Lock());
    blade->SetPosition(from);
    blade->SetRotation(facing);
    if (const auto item = blade->GetInChildren<KnifeAttackItem>()) item->Init(attacker, range, damage);
    if (const Ref<Entity> look = blade->FindDescendant("knife")) look->SetActive(false);
    return blade;
}

Routine GVESkillElement_Knife::Release(Ref<Entity> blade) {
    co_await Seconds(kSpinUpSeconds);
    if (!blade) co_return;
    if (const Ref<Entity> look = blade->FindDescendant("knife")) look->SetActive(true);
    // The direction is the blade's own forward axis, so the roll given by the slash tilt does not
    // bend its path.
    if (const auto body = blade->Get<Rigidbody>()) body->velocity = kBladeSpeed * blade->Forward();
}

Routine GVESkillElement_Knife::PlayerSlash(Ref<GVESkillElement_Knife> self) {
    self->canAttack = false;
    // Counted before the throw, so a slash is spent even if there is no camera to throw from.
    ++self->attackIndex;
    self->TellCount();
    // Takes the current side and flips the stored one for the next slash.
    const bool right = std::exchange(self->attackRight, !self->attackRight);
    // Clears an idle trigger still pending from an earlier slash, which could otherwise pull the
    // arms out of this one.
    self->SetArmsTrigger("AttackIdle", false);
    self->SetArmsTrigger(right ? "AttackR" : "AttackL");
    AudioController::Instance().PlayOneShot(AudioName::Knife_Attack);
    if (const Ref<Role> role = self->PlayerOwner(); role && role->camera) {
        const Ref<Entity> eye = role->camera->entity;
        // Multiplying on the right rolls the blade about its own forward axis: it leans 45 degrees
        // to one side but still flies where the eye looks.
        const Quat facing = eye->Rotation() * FromEuler({0, 0, right ? -kSlashTilt : kSlashTilt});
        StartRoutine(Release(self->ThrowBlade(eye->Position() + eye->Forward(), facing, role)));
    }
    co_await Seconds(2 * kSpinUpSeconds);

    if (self->attackIndex < self->attackCount) {
        self->canAttack = true;
        // A press in these 2 seconds stops the routine here, so attackRight stays flipped. Without
        // one, the arms go idle and the next slash starts from the right again.
        co_await Seconds(kComboSeconds);
        self->SetArmsTrigger("AttackIdle");
        AudioController::Instance().PlayOneShot(AudioName::Knife_BackIdle);
        self->attackRight = true;
        co_return;
    }
    // After the last slash canAttack stays false, so no press can interrupt the closing.
    self->SetArmsTrigger("AttackIdle");
    self->SetArmsTrigger("AttackClose");
    self->RunUse(PlayerClose(self));
    co_await Seconds(0.4f);
    AudioController::Instance().PlayOneShot(AudioName::Knife_Close);
}

Routine GVESkillElement_Knife::PlayerClose(Ref<GVESkillElement_Knife> self) {
    if (const Ref<Role> role = self->PlayerOwner()) role->RemoveBuff(BuffID::GVEKnife);
    co_await Seconds(1);
    // The exchange also empties usingAnimator, so the skill does not hold on to the controller
    // after the mode ends.
    self->TakeOutPlayerWeapon(std::exchange(self->usingAnimator, nullptr));
    self->ShowPlayerKnife(false);
    co_await Seconds(0.5f);
    self->EndPlayerUse();
}

void GVESkillElement_Knife::NPCUseSkill() { RunUse(DefenderOpen(this)); }

void GVESkillElement_Knife::AIAttack() {
    slashRoutine.Stop();
    slashRoutine = StartRoutine(DefenderSlash(this));
}

Routine GVESkillElement_Knife::DefenderOpen(Ref<GVESkillElement_Knife> self) {
    self->attackIndex = 0;
    self->OpenDefenderUse("Katana3@Open");
    ShowKnife(self->DefenderOwner(), true);
    co_await Seconds(kDefenderOpenSeconds);

    self->Use();
    if (const Ref<GVEAIDefender> defender = self->DefenderOwner(); defender && defender->HasCtrls())
        defender->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_GVE_Defender_Knife);
}

Routine GVESkillElement_Knife::DefenderSlash(Ref<GVESkillElement_Knife> self) {
    // Even numbers strike from the right, odd from the left. With three slashes the numbers are 0,
    // 1, 2, and the third raises attackIndex to 3, which passes the check below and closes the
    // mode.
    const int slash = self->attackIndex++;
    const Ref<GVEAIDefender> defender = self->DefenderOwner();
    const Ref<AITransform> view = defender ? defender->aiView.Lock() : nullptr;
    if (!view) co_return;
    defender->PlayRoleSkillAnim(slash % 2 == 0 ? "Katana3@AttackR" : "Katana3@AttackL", 1);
    const Vec3 from = view->entity->Position() + view->entity->Forward();
    const Ref<AIBase> target = self->DefenderTarget();
    Quat facing = view->entity->Rotation();
    // At zero distance there is no direction to look along, so the blade keeps the defender's own
    // facing.
    if (target && target->aiView && Distance(target->view()->Position(), from) > 0) {
        facing = LookRotation(target->view()->Position() - from);
    }
    facing = facing * FromEuler({0, 0, slash % 2 == 0 ? -kSlashTilt : kSlashTilt});
    StartRoutine(Release(self->ThrowBlade(from, facing, defender)));
    co_await Seconds(2 * kSpinUpSeconds);

    if (self->attackIndex < self->attackCount) co_return;
    defender->PlayRoleSkillAnim("Katana3@Close", 1);
    co_await Seconds(kDefenderCloseSeconds);
    ShowKnife(defender, false);
    self->ShowDefenderWeapon(true);
    if (defender->HasCtrls()) defender->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_GVE_Defender_Attack_Bow);
    // Cleared last, because GVE_Defender_UseSkill reports Running for as long as this is set.
    self->isUsingSkill = false;
}

REGISTER_GVE_SKILL(GVESkillElement_Knife);

// The thrown blade

void KnifeAttackItem::Init(const Ref<IRole>& user, float radius, float hit) {
    attacker = user;
    range = radius;
    damage = hit;
    // Held weakly, so the timer does not keep alive a blade that has already burst.
    const Weak<Entity> blade = Ref<Entity>(entity);
    disposable = Delay::Seconds(kLifeSeconds, {entity, [blade] {
                                                   if (const Ref<Entity> gone = blade.Lock()) gone->Destroy();
                                               }});
}

void KnifeAttackItem::OnTriggerEnter(const Ref<Collider>& other) {
    if (isAttacked || !other) return;
    const int layer = other->entity->Layer();
    if (layer == Layer::kRagDoll) {
        const Ref<AITransform> view = other->entity->GetInParents<AITransform>();
        const Ref<AIBase> monster = view ? view->parent.Lock() : nullptr;
        // Defenders' hit parts share this layer, so only a GVEAIBase sets the blade off. The burst
        // is centred on the monster, not on the point touched.
        if (monster.As<GVEAIBase>()) Burst(view->entity->Position());
    } else if (layer == Layer::kBuilding || layer == Layer::kGround) {
        Burst(entity->Position());
    }
}

void KnifeAttackItem::Burst(Vec3 at) {
    // Set first, so another collider touched by the same blade cannot cause a second burst.
    isAttacked = true;
    if (const Ref<Entity> look = hitObjAsset.Lock()) {
        const Ref<Entity> made = Instantiate(look, BattleController::Instance().effectTransform.Lock());
        made->SetActive(true);
        made->SetPosition(entity->Position());
        // The effect grows with the burst: a range of 15 gives a scale of 7.5.
        made->SetLocalScale(range * Vec3(kEffectScale));
    }
    AudioController::Instance().PlayOneShot(AudioName::Knife_Extention);
    entity->SetPosition(at);
    StrikeMonstersNear(at, range, attacker.Lock(), damage);
    disposable.Stop();
    entity->Destroy();
}

REGISTER_CLASS(KnifeAttackItem);

}  // namespace game
