/*
 * Drives the strikes, deaths and view effects of the monsters in defence battles. An attack plays
 * its clip first, and the blow, bullet or burst follows after a wait, so delayed work holds its
 * target weakly or checks the view again before using it. Figures that vary by monster come from
 * the first skill row or the monster's own row. Repeating or pending work is kept in handles,
 * which `Dispose` stops after the base class has done its part.
 */
#include "game/battle/kinds/gve/monsters/GVEMinions.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/kinds/Holiday.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVETarget.h"
#include "game/gve/effects/GVEEffects.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {
namespace {

// Shared by the youmo's bullet and the first zombie's spark; the poison youmo's bullet is spawned
// without it.
constexpr float kBulletScale = 2;

// Null when the monster has no info or an empty skill list, so callers test the answer and
// otherwise keep their defaults.
Ref<MagickaMonsterSkillData> FirstSkill(const GVEAIBase& monster) {
    const Ref<GVEAIInfo> info = monster.gveAIInfo;
    return info && !info->monsterSkillDatas1.IsEmpty() ? info->monsterSkillDatas1[0] : nullptr;
}

// Read at the moment of the call, so a bullet or burst carries the damage in force when it is
// released, not when the clip began. Battle values of another type give 0.
float Damage(const GVEAIBase& monster) {
    const auto values = monster.battleRoleInfo.As<GVEAIBattleRoleInfo>();
    return values ? values->GetDamage() : 0;
}

}  // namespace

// What every minion shares

void GVEMinion::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Blood, point, euler, BloodSize());
}

// Gives 0 without controllers, so a caller that waits for half the clip then has a delay of 0.
float GVEMinion::PlayAttack() {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, AttackClip(), true) : 0;
}

// The sound needs only a view and the clip only the controllers, so one can play without the
// other. The answer is the clip's length, or 0 when none was played.
float GVEMinion::PlayDeath(const std::string& clip, AudioName sound) {
    if (view()) AudioController::Instance().PlayOneShot(sound, view()->Position());
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, clip, true) : 0;
}

Ref<IBiology> GVEMinion::FightTarget() const {
    return AiCtrl && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target() : nullptr;
}

// The felhunter

void Felhunter::Attack(const Ref<IRole>& role) { DelayAttack(role, PlayAttack() * 0.5f); }

// The self-destructing felhunter

void SelfDestructFelhunter::AfterInitData() {
    GVEMinion::AfterInitData();
    // Without a skill row the charge keeps the 2.7 seconds set in the class.
    if (const Ref<MagickaMonsterSkillData> skill = FirstSkill(*this)) chargeTime = skill->property1;
}

void SelfDestructFelhunter::OnLoadView() {
    GVEMinion::OnLoadView();
    const Ref<AITransform> shown = aiView.Lock();
    const Ref<Renderer> body = shown ? shown->Render.Lock() : nullptr;
    if (body) material = body->SharedMaterial();
}

void SelfDestructFelhunter::Attack(const Ref<IRole>& role) {
    // A charge under way is left to finish: a repeated attack neither restarts the wait nor
    // changes the target.
    if (selfDestruct.IsRunning()) return;
    selfDestruct = StartRoutine(SelfDestruct(role));
}

// The target is held weakly through the wait. If it is gone by the end, no hit is dealt, but the
// monster still bursts and dies.
Routine SelfDestructFelhunter::SelfDestruct(Weak<IRole> role) {
    if (const Ref<SpecialStateElement> states = GetElement<SpecialStateElement>())
        states->AddIgnoreState(SpecialStateID::Shock);
    if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, AttackClip(), true);
    if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->ActiveExpXL(true, chargeTime);
    co_await Seconds(chargeTime);
    // Locked afresh, because the effects seen before the wait may have gone with the view in the
    // meantime.
    if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) {
        effects->Explode(true);
        effects->ActiveExpXL(false, 0);
    }
    // The hit is resolved while the monster is still alive, as `ForceDie` comes last.
    if (const Ref<IRole> struck = role.Lock())
        HitPipeline::Resolve(Hit::Dealt(struck, this, HitMaterial::Body, New<DamageArrow>(this, Damage(*this))));
    if (const Ref<AITransform> shown = aiView.Lock()) {
        if (const Ref<Renderer> body = shown->Render.Lock()) body->SetEnabled(false);
    }
    ForceDie();
}

void SelfDestructFelhunter::OnBeforeDie() {
    GVEMinion::OnBeforeDie();
    // Death can come in mid-charge, before the routine has reached the line that puts the charging
    // effect out.
    if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->ActiveExpXL(false, 0);
}

void SelfDestructFelhunter::BeDead(const Ref<IHitObject>& hitPart, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    GVEMinion::BeDead(hitPart, attacker, velocity);
    if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->ActiveFire(false);
}

void SelfDestructFelhunter::Dispose() {
    GVEMinion::Dispose();
    // Keeps a charge still waiting from resuming on a monster that has been disposed of.
    selfDestruct.Stop();
    tween.Kill();
}

// The youmo

Vec3 Youmo::Muzzle() const {
    // Falls back from the right hand to the view's own position, and to the world's origin when
    // there is no view.
    const Ref<AITransform> shown = aiView.Lock();
    const Ref<Entity> hand = shown ? shown->RightHandPoint.Lock() : nullptr;
    return hand ? hand->Position() : (view() ? view()->Position() : Vec3(0));
}

void Youmo::Attack(const Ref<IRole>& role) {
    PlayAttack();
    // A new strike replaces a throw still pending, so two attacks within half a second release one
    // bullet.
    throwing.Stop();
    const Weak<IRole> aim = role;
    throwing = Delay::Seconds(kThrowDelay, {this, [this, aim] {
                                                const Ref<IRole> struck = aim.Lock();
                                                if (struck && struck->view()) Throw(struck);
                                            }});
}

void Youmo::Throw(const Ref<IRole>& role) {
    const Ref<Entity> made = SpawnGVEPrefab("GVE/Prefab/YouMoBullet", Muzzle(), kBulletScale);
    const Ref<GVEAIBullet> bullet = made ? made->Get<GVEAIBullet>() : nullptr;
    if (!bullet) return;
    // The aim is taken at the throw, not at the start of the clip, so a target that moved
    // meanwhile is aimed at where it now stands. A target at height 0 is aimed at height 3.
    bullet->MoveTo(role->view()->Position() + Vec3(0, kAimAbove, 0));
    bullet->Init(this, role, Damage(*this));
}

void Youmo::Dispose() {
    GVEMinion::Dispose();
    throwing.Stop();
}

// The poison youmo

void PoisonYoumo::Throw(const Ref<IRole>& role) {
    const Ref<Entity> made = SpawnGVEPrefab("GVE/Prefab/PoisonYouMoBullet", Muzzle());
    const Ref<PoisonYoumoBullet> bullet = made ? made->Get<PoisonYoumoBullet>() : nullptr;
    if (!bullet) return;
    bullet->MoveTo(role->view()->Position() + Vec3(0, kAimAbove, 0));
    const Ref<MagickaMonsterData> row = gveAIInfo ? gveAIInfo->magickaMonsterData : nullptr;
    if (!row) return;
    const auto target = FightTarget().As<GVETarget>();
    // `role` only gives the aim; the bullet is handed the current fight target, which is null if
    // that is not a `GVETarget`. The columns go in as 1, 3, 2, 4 with the damage after the first,
    // so they must not be sorted.
    bullet->Init(this, target, row->property1, Damage(*this), row->property3, row->property2, row->property4);
}

// There is no death clip, hence the length of 0: `BeDead` hides the body and shows the burst in
// its place.
float PoisonYoumo::PlayDieAnim(HitMaterial) {
    if (view()) AudioController::Instance().PlayOneShot(AudioName::YoumoZibao, view()->Position());
    return 0;
}

void PoisonYoumo::BeDead(const Ref<IHitObject>& hitPart, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    // Position and presence of the view are noted before the base class handles the death, since
    // the view may not outlast that call. A monster that had no view bursts nowhere.
    const Vec3 at = view() ? view()->Position() : Vec3(0);
    const bool shown = static_cast<bool>(view());
    Youmo::BeDead(hitPart, attacker, velocity);
    if (!shown) return;
    if (const Ref<Entity> made = SpawnGVEPrefab("GVE/Prefab/Youmo_zibao", at)) {
        const Ref<MagickaMonsterSkillData> skill = FirstSkill(*this);
        if (const Ref<PoisonExplosion> cloud = made->Get<PoisonExplosion>(); cloud && skill)
            cloud->Init(skill->property4, skill->property2, skill->property1, skill->property3);
    }
    if (view()) view()->SetActive(false);
}

// The first zombie

void Zombie_01::Construct() {
    GVEMinion::Construct();
    aiController = BattleCtrl<BattleGVEAIController>();
}

void Zombie_01::Attack(const Ref<IRole>& role) {
    // Blow and spark share this delay: a clip of 1.2 seconds puts both at 0.6.
    const float delay = PlayAttack() * 0.5f;
    DelayAttack(role, delay);
    const auto shielded = FightTarget().As<GVETarget>();
    // The shield is looked up as the strike starts, so one that ends before the blow lands still
    // gives a spark.
    if (!shielded || !SpecialStateElement::Holds(shielded, SpecialStateID::GVEShield)) return;
    Delay::Seconds(delay, {this, [this] {
                               // The zombie may have died or given its view back to the pool
                               // during the delay.
                               if (isDead || !aiView) return;
                               const Ref<Entity> hand = aiView->RightHandPoint.Lock();
                               SpawnGVEPrefab("GVE/Effect/C10zombie_hitSJ",
                                              hand ? hand->Position() : view()->Position(), kBulletScale);
                           }});
}

Ref<AIModelPool> Zombie_01::Pool() const {
    const Ref<BattleGVEAIController> units = aiController.Lock();
    return units ? units->poolDic.GetOr(AiInfo->modelID) : nullptr;
}

void Zombie_01::OnViewObjectLoaded(const Ref<AITransform>& model) {
    if (isDead) return;
    // Set before the model is tested, so the full hit points are known even when no model came.
    MaxHp = hp;
    if (!model) return;
    const Ref<BattleGVEAIController> units = aiController.Lock();
    if (PutUpPooledView(model, units ? &units->poolDic : nullptr)) {
        // The last zombie's death marked the model as a body and put out its parts.
        Util::SetTag(view(), "", true);
        // Hidden children are searched too, so parts beneath an object that is switched off are
        // also enabled.
        for (const Ref<HumanParticalBase>& part : view()->GetAllInChildren<HumanParticalBase>(Hidden::Include))
            part->SetEnabled(true);
    }
    LoadViewComplete();
}

void Zombie_01::UnloadView() {
    // Runs while the view is still held. The head and effects are then reset before the model is
    // handed over, because the next zombie to draw it from the pool would otherwise inherit them.
    Dispose();
    if (aiView) {
        const Ref<AITransform> shown = aiView.Lock();
        if (const Ref<Entity> head = shown->HeadPoint.Lock()) head->SetActive(true);
        if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) {
            effects->ActiveFire(false);
            effects->Paralysis(false);
            effects->ActiveBlood(false);
        }
        shown->Remove();
        // Without a controller or a pool for this model the view is destroyed, so it is not left
        // behind in the scene.
        if (const Ref<AIModelPool> pool = Pool()) {
            pool->ReturnObject(shown);
        } else {
            shown->Destroy();
        }
    }
    aiView = nullptr;
    if (AiCtrl) AiCtrl->ClearCtrls();
    AiCtrl = nullptr;
    NoteTargetChanged();
}

// The second zombie

std::string Zombie_02::GetMoveAnim() const {
    // Asking for the clip's name also starts the matching clip on the banner, so this is not a
    // plain getter: an extra call restarts the banner's movement.
    PlayBanner("zombie_02_zou_Q");
    return "zombie_02_zou";
}

std::string Zombie_02::GetParalysisAnima() const {
    PlayBanner("zombie_02_mabi_Q");
    return "zombie_02_mabi";
}

// The banner has an animator of its own, whose states lie under a fixed path: `zombie_02_zou_Q`
// becomes `Base.Flag.zombie_02_zou_Q`. It starts from the beginning at each call, and nothing
// happens if the effects or the animator are missing.
void Zombie_02::PlayBanner(const std::string& clip) const {
    const auto effects = effectPlay.Lock().As<GVEEffectPlay_Zoombie02>();
    if (const Ref<Animator> banner = effects ? effects->flagAnimator.Lock() : nullptr)
        banner->Play("Base.Flag." + clip, Animator::kAnyLayer, 0.0f);
}

void Zombie_02::Attack(const Ref<IRole>& role) {
    PlayBanner("zombie_02_gongji_Q");
    DelayAttack(role, PlayAttack() * 0.5f);
}

void Zombie_02::AfterInitData() {
    GVEMinion::AfterInitData();
    aiController = BattleCtrl<BattleGVEAIController>();
    // Stopping first keeps a second initialisation from leaving two auras running.
    aura.Stop();
    aura = Delay::RepeatSeconds(kAuraSeconds, kAuraSeconds, {this, &Zombie_02::RaiseAura});
    if (const Ref<MagickaMonsterSkillData> skill = FirstSkill(*this)) {
        buffRadius = skill->property1;
        buffAddPercent = skill->property2;
    }
}

void Zombie_02::RaiseAura() {
    const Ref<BattleGVEAIController> units = aiController.Lock();
    if (!view() || !units) return;
    const Vec3 centre = view()->Position();
    // Walks a copy of the list, so changes to the list during the loop do not disturb it.
    for (const Ref<AIBase>& ai : units->curAIList.Snapshot()) {
        if (!ai || ai->isDead || !ai->view()) continue;
        // The edge is outside: with a radius of 1, a monster at 0.9 is strengthened and one at
        // exactly 1 is not.
        if (Distance(ai->view()->Position(), centre) >= buffRadius) continue;
        // The state lasts as long as the aura's period, so it is renewed while a monster stays
        // near and runs out within half a second once it leaves or the banner bearer dies.
        if (const Ref<SpecialStateElement> states = ai->GetElement<SpecialStateElement>())
            states->AddTimerState(SpecialStateID::AddAttackPercent, kAuraSeconds, Args{Value(buffAddPercent)});
    }
}

void Zombie_02::Hurt(Hit& hit) {
    // Only hits on other materials reach the base class; a hit on armour ends here without taking
    // hit points.
    if (hit.material != HitMaterial::Armor) return GVEMinion::Hurt(hit);
    const Ref<IRole> attacker = hit.attacker;
    const Ref<IArrow> arrow = hit.Arrow();
    // A blocked hit is announced only for the current player's shots; those of other attackers are
    // dropped silently.
    if (!attacker || attacker.Get() != static_cast<IRole*>(Role::Current().Get())) return;
    Events::Event_AiHurt.Dispatch(nullptr, this);
    Events::Event_ArrowBeBlocked.Dispatch("killway10");
    Events::Event_AiBeHurt.Dispatch(nullptr, this, arrow.As<IAttackObject>());
}

float Zombie_02::PlayDieAnim(HitMaterial) {
    PlayBanner("zombie_02_siwang_Q");
    const float length = PlayDeath("zombie_02_siwang", AudioName::ZombieDie);
    Delay::Seconds(kBannerFallDelay, {this, &Zombie_02::DropBanner});
    // The length is the body's clip alone; the banner comes loose 0.35 seconds into it.
    return length;
}

void Zombie_02::DropBanner() {
    const Ref<AITransform> shown = aiView.Lock();
    // The first entry of the hide list is taken as the banner, so the model must keep it in that
    // place.
    const Ref<Entity> banner = shown && !shown->needHideObj.IsEmpty() ? shown->needHideObj[0].Lock() : nullptr;
    if (!banner) return;
    banner->SetLayerRecursively(Layer::kNPC);
    // Hung on the model's root, the banner no longer follows the part that carried it, and turning
    // off the kinematic flag lets physics drop it.
    banner->SetParent(shown->entity);
    if (const Ref<Rigidbody> body = banner->Get<Rigidbody>()) body->SetKinematic(false);
}

void Zombie_02::OnBeforeDie() {
    GVEMinion::OnBeforeDie();
    // Ends the aura at death rather than at disposal, so a body does not go on strengthening its
    // neighbours.
    aura.Stop();
}

void Zombie_02::Dispose() {
    GVEMinion::Dispose();
    aura.Stop();
}

REGISTER_AI(Felhunter);
REGISTER_AI(SelfDestructFelhunter);
REGISTER_AI(Youmo);
REGISTER_AI(PoisonYoumo);
REGISTER_AI(Zombie_01);
REGISTER_AI(Zombie_02);

}  // namespace game
