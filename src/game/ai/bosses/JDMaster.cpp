/*
 * Switches the swordmaster between parrying and being hurt through one flag,
 * FightingCtrl->IsDefined, which IsOnGuard reads. WaitView sets it; GuardAgainst then stops each
 * hit and queues Block, which pauses him, plays the clip and lets EndBlock resume him when timer
 * runs out. OnLanternBreak clears the flag and starts blindTimer, whose end sets it again if he
 * can still act. The config component on his view supplies flash delays and slowdown curves by
 * struck part, and parrying goes on without it.
 */
#include "game/ai/bosses/JDMaster.h"

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/scene/Glow.h"

namespace game {

namespace {

constexpr char kGlowPath[] = "Kendo_Master/Kendo_Master/dao_D/Hit_Glow";
constexpr float kSlowSeconds = 1;

bool IsArm(HitMaterial material) {
    return material == HitMaterial::ArmL || material == HitMaterial::ArmR || material == HitMaterial::Arm;
}

bool IsLeg(HitMaterial material) {
    return material == HitMaterial::LegL || material == HitMaterial::Leg || material == HitMaterial::LegR;
}

/// The thrown copy of a held piece takes its place.
void Throw(const Ref<Entity>& view, std::string_view held) {
    // The _D piece and its _D_throw copy sit under the same parent, so the local pose can be
    // copied as it is and the thrown piece starts where the held one was. For "dao", dao and dao_D
    // are hidden while dao_throw and dao_D_throw are shown.
    const std::string root = "Kendo_Master/Kendo_Master/";
    const Ref<Entity> from = view->FindDescendant(root + std::string(held) + "_D");
    const Ref<Entity> to = view->FindDescendant(root + std::string(held) + "_D_throw");
    if (from && to) {
        to->SetLocalPosition(from->LocalPosition());
        to->SetLocalRotation(from->LocalRotation());
    }
    for (const std::string& name : {root + std::string(held), root + std::string(held) + "_D"}) {
        if (const Ref<Entity> hidden = view->FindDescendant(name)) hidden->SetActive(false);
    }
    for (const std::string& name : {root + std::string(held) + "_throw", root + std::string(held) + "_D_throw"}) {
        if (const Ref<Entity> shown = view->FindDescendant(name)) shown->SetActive(true);
    }
}

}  // namespace

REGISTER_AI(JDMaster);
REGISTER_CLASS(JDMasterMonoConfig);

// A missing part counts as None and, like a material outside the four groups, gets no delay.
float JDMasterMonoConfig::GetEffectTimer(const Ref<IHitObject>& part) const {
    const HitMaterial material = part ? part->hitMaterial : HitMaterial::None;
    if (IsArm(material)) return effect_Arm_Timer;
    if (material == HitMaterial::Head) return effect_Head_Timer;
    if (IsLeg(material)) return effect_Leg_Timer;
    if (material == HitMaterial::Body) return effect_Body_Timer;
    return 0;
}

// Returns a reference, so it must have a curve for every input: a missing part or an unlisted
// material takes the body curve.
const Curve& JDMasterMonoConfig::GetEffectAnimationCurve(const Ref<IHitObject>& part) const {
    const HitMaterial material = part ? part->hitMaterial : HitMaterial::None;
    if (IsArm(material)) return freezeTime_Arm_Curve;
    if (IsLeg(material)) return freezeTime_Leg_Curve;
    if (material == HitMaterial::Head) return freezeTime_Head_Curve;
    return freezeTime_Body_Curve;
}

// Names must match the table exactly. The left arm has no rows, so its bones reach the final
// return, as does an empty or unknown name.
std::string JDMaster::BlockAnimation(std::string_view bone) {
    struct Bone {
        std::string_view name;
        const char* clip;
    };
    // The rig's names, and the older rig's beside them.
    static constexpr Bone kBones[] = {
        {"Hips", "Kendo_Block_Body"},      {"Bip001 Pelvis", "Kendo_Block_Body"},
        {"CalfR", "Kendo_Block_LegR"},     {"Bip001 R Calf", "Kendo_Block_LegR"},
        {"ThighR", "Kendo_Block_LegR"},    {"Bip001 R Thigh", "Kendo_Block_LegR"},
        {"ForearmR", "Kendo_Block_ArmR"},  {"Bip001 R Forearm", "Kendo_Block_ArmR"},
        {"UpperArmR", "Kendo_Block_ArmR"}, {"Bip001 R UpperArm", "Kendo_Block_ArmR"},
        {"Head", "Kendo_Block_Head"},      {"Bip001 Head", "Kendo_Block_Head"},
        {"ThighL", "Kendo_Block_LegL"},    {"Bip001 L Thigh", "Kendo_Block_LegL"},
        {"CalfL", "Kendo_Block_LegL"},     {"Bip001 L Calf", "Kendo_Block_LegL"},
    };
    for (const Bone& each : kBones) {
        if (each.name == bone) return each.clip;
    }
    return "Kendo_Block_ArmL";
}

void JDMaster::Construct() {
    HumanAttacker::Construct();
    Events::Event_LanternBreak.Register({this, &JDMaster::OnLanternBreak});
}

void JDMaster::OnViewObjectLoaded(const Ref<AITransform>& model) {
    HumanAttacker::OnViewObjectLoaded(model);
    if (!model) return;
    jDMasterMonoConfig = model->entity->GetInChildren<JDMasterMonoConfig>();
    if (HasCtrls()) {
        // Unscaled time keeps his clips from slowing down with the game's time scale.
        if (const Ref<Animator> animator = AiCtrl->AnimCtrl->animator.Lock()) animator->unscaledTime = true;
    }
}

void JDMaster::WaitView() {
    HumanAttacker::WaitView();
    if (HasCtrls()) AiCtrl->FightingCtrl->IsDefined = true;
    if (!aiView) return;
    blingEffect = view()->GetInChildren<BBPropCtrl>();
    const Ref<Entity> glow = view()->FindDescendant(kGlowPath);
    hitGlowEffect = glow ? glow->Get<ParticleSystem>() : nullptr;
}

bool JDMaster::IsOnGuard() const { return HasCtrls() && AiCtrl->FightingCtrl->IsDefined; }

bool JDMaster::CanBeAttackedByPlayer() const { return !IsOnGuard() && HumanAttacker::CanBeAttackedByPlayer(); }

// Whether he was on guard is fixed here and handed to Block, so a change of guard before the
// callback runs cannot make Block treat a stopped hit as a landed one, or the reverse.
void JDMaster::GuardAgainst(Hit& hit) {
    const bool guarded = IsOnGuard();
    if (guarded) {
        hit.isBlocked = true;
        hit.Stop();
    }
    hit.Then({this, [this, part = hit.part, guarded, arrow = hit.attackObject] { Block(part, guarded, arrow); }});
}

/// Every hit plays its block and slows the scene; on guard it is parried and the arrow is gone.
void JDMaster::Block(Ref<IHitObject> part, bool guarded, Ref<IAttackObject> arrow) {
    if (!CanAct()) return;
    const Ref<Entity> bone = part ? part->gameObject() : nullptr;
    if (const auto clock = BattleCtrl<BattleTimerCtrl>(); clock && jDMasterMonoConfig) {
        clock->FreezeEnvironment(0, 0, jDMasterMonoConfig->GetEffectAnimationCurve(part), kSlowSeconds);
    }
    // The previous block's timer must go before a new one starts; otherwise its EndBlock would
    // resume him partway through this block.
    StopTimer();
    const float block =
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, BlockAnimation(bone ? bone->Name() : ""), true, 0.1f);
    timer = New<Timer>(block);
    // Off guard only the slowdown and the clip remain: he is not paused here, so there is nothing
    // for EndBlock to resume.
    if (!guarded) return;
    AiCtrl->MoveCtrl->PauseMove();
    AiCtrl->BehavCtrl->PauseBehavior();
    AudioController::Instance().PlayOneShot(AudioName::BOSS_block);
    StartRoutine(Playffect(part));
    if (const Ref<Entity> shot = arrow ? arrow->gameObject() : nullptr) shot->SetActive(false);
    timer->OnComplete += {this, &JDMaster::EndBlock};
    timer->Start();
}

// The timer has run out, so the member is emptied before anything else, even if he can no longer
// act.
void JDMaster::EndBlock() {
    timer = nullptr;
    if (!CanAct()) return;
    BackOnGuard();
}

/// Back to the fight at his pace.
void JDMaster::BackOnGuard() {
    // Undoes the pauses made by Block and OnLanternBreak but leaves the guard flag alone; the
    // blind timer sets that itself before calling.
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, AiInfo->moveToAttackAnim.Anim());
    AiCtrl->BehavCtrl->ContinueBehavior();
    AiCtrl->MoveCtrl->ResumeMove();
}

// Holds its own Ref to the part, so the part outlives the wait. The two effects are weak and
// tested only after it, since they may have gone meanwhile.
Routine JDMaster::Playffect(Ref<IHitObject> part) {
    if (jDMasterMonoConfig) co_await Seconds(jDMasterMonoConfig->GetEffectTimer(part));
    Events::Event_ArrowBeBlocked.Dispatch("killway10");
    if (hitGlowEffect) hitGlowEffect->Play();
    if (blingEffect) blingEffect->FlashLight(jDMasterMonoConfig ? jDMasterMonoConfig->flashTimer : 0);
}

// Works only from guard, so a second lantern broken during the blindness neither restarts nor
// lengthens it.
void JDMaster::OnLanternBreak() {
    if (!IsOnGuard() || !CanAct()) return;
    AiCtrl->FightingCtrl->IsDefined = false;
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->MoveCtrl->PauseMove();
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Kendo_Blind");
    // Without this, a half-second block begun just before would end in BackOnGuard and rouse him
    // with most of the seven seconds left.
    StopTimer();
    if (blindTimer) blindTimer->Dispose();
    blindTimer = New<Timer>(kBlindSeconds);
    blindTimer->OnComplete += {this, [this] {
                                   blindTimer = nullptr;
                                   if (!CanAct()) return;
                                   AiCtrl->FightingCtrl->IsDefined = true;
                                   BackOnGuard();
                               }};
    blindTimer->Start();
}

void JDMaster::StopTimer() {
    if (const Ref<Timer> block = std::exchange(timer, nullptr)) block->Dispose();
}

void JDMaster::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    if (HasCtrls()) {
        if (const Ref<Animator> animator = AiCtrl->AnimCtrl->animator.Lock()) animator->unscaledTime = true;
    }
    HumanAttacker::BeDead(hitPartcal, attacker, velocity);
    if (!aiView) return;
    Throw(view(), "dao");
    Throw(view(), "dao_qiao");
}

void JDMaster::Destroy() {
    // Destroy and Dispose each take the lantern handler off, so neither depends on the other
    // having run.
    Events::Event_LanternBreak.Unregister({this, &JDMaster::OnLanternBreak});
    HumanAttacker::Destroy();
    StopTimer();
}

void JDMaster::Dispose() {
    HumanAttacker::Dispose();
    Events::Event_LanternBreak.Unregister({this, &JDMaster::OnLanternBreak});
    StopTimer();
    if (blindTimer) std::exchange(blindTimer, nullptr)->Dispose();
}

}  // namespace game
