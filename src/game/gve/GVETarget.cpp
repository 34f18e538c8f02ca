/*
 * Gives the defended crystal and the three obstacle kinds their hit points, shields, models and
 * effects. A blow passes through the hit pipeline, where Admit, Shield and Suffer each join a
 * stage; Suffer lowers hp through ChangeHp, which settles death and reports through OnHpChanged.
 * AfterBlow then lets a living obstacle strike back at monsters near it. The target itself holds
 * hp and isDead, because its model loads on its own time and the view has to catch up. Shields are
 * timed states, whose coming and going arrives by two events that switch the view and set off the
 * burst.
 */
#include "game/gve/GVETarget.h"

#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/DefenceScreens.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVEController.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/ShieldStateParam.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

Ref<BattleGVEAIController> Monsters() { return BattleCtrl<BattleGVEAIController>(); }

// A shield's values travel as the first argument of its timed state. A state that is not timed or
// has no arguments gives empty, which Shield takes as no shield. The result is shared, so lowering
// its value wears down the shield itself.
Ref<ShieldStateParam> ShieldOf(const Ref<ISpecialState>& state) {
    const auto timed = state.As<TimerSpeicalState>();
    if (!timed || timed->args.Count() == 0) return nullptr;
    return timed->args[0].As<Ref<ShieldStateParam>>();
}

}  // namespace

// Making

GVETarget::GVETarget(Ref<GVEObstacleData> data) : data(std::move(data)) {}

// Init is called here because a virtual call from the constructor would not reach the Init of the
// crystal or of an obstacle.
void GVETarget::Construct() {
    Object::Construct();
    Init();
}

// Needs maxHp set beforehand: the role info is built from it, and the first hp is read from that
// info. Each Init therefore finds maxHp before calling this.
void GVETarget::InitCommon() {
    LoadView();
    battleRoleInfo = New<GVETargetBattleRoleInfo>(maxHp);
    InitBirthProperty();
    specialStateElement = New<SpecialStateElement>(this);
    elements.Add(specialStateElement);
    hitPipeline.Join(HitStage::Part, {this, &GVETarget::Admit});
    hitPipeline.Join(HitStage::Guard, {this, &GVETarget::Shield});
    hitPipeline.Join(HitStage::Health, {this, &GVETarget::Suffer});
    Events::Event_PVP_OnAddSpeicalState.Register({this, &GVETarget::OnAddSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Register({this, &GVETarget::OnRemoveSpeicalState});
}

void GVETarget::InitBirthProperty() {
    hp = battleRoleInfo ? battleRoleInfo->GetMaxHp() : static_cast<float>(maxHp);
    isDead = false;
}

void GVETarget::LoadView() {
    if (!data) return;
    ResMgr::Instance().PreloadPrefab<Entity>("GVE/GVETarget/" + data->modelName,
                                             {this, [this](Ref<Entity> model) { OnLoadComplete(model); }});
}

void GVETarget::OnLoadComplete(const Ref<Entity>& model) {
    // A battle left before the model came places nothing.
    if (!model || !Battle<BattleGVEController>()) return;
    const Ref<Entity> object = Instantiate(model, BattleController::Instance().aiTransform.Lock());
    object->SetPosition(data->position);
    object->SetRotation(FromEuler(data->rotation));
    view_ = object;
    if (const Ref<GVETargetView> shown = object->GetInChildren<GVETargetView>()) {
        shown->parent = Ref<IRole>(this);
        roleView_ = shown;
        // The target may have died while the model loaded. OnDead found no view to tell then, so
        // the new one is told here.
        if (isDead) shown->BeDead();
    }
}

Ref<IRoleView> GVETarget::roleView() { return roleView_.Lock(); }

// Takes off the two handlers that InitCommon registered; the events are shared by all roles and do
// not belong to this target.
void GVETarget::Dispose() {
    Events::Event_PVP_OnAddSpeicalState.Unregister({this, &GVETarget::OnAddSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &GVETarget::OnRemoveSpeicalState});
}

// Hits

void GVETarget::ValueHurt(float damage) {
    HitPipeline::Resolve(Hit::Dealt(this, nullptr, HitMaterial::Body, New<DamageArrow>(nullptr, damage)));
}

void GVETarget::Admit(Hit& hit) {
    // Asked for before the check below can stop the hit. A priced hit asks for no AfterBlow, so an
    // obstacle does not strike back at it.
    if (!hit.priced) hit.Finally({this, &GVETarget::AfterBlow});
    // Only fixed blows reach a target: arrows, shares of health and poison pass it by.
    if (!hit.Arrow().Is<DamageArrow>()) hit.Stop();
}

void GVETarget::Shield(Hit& hit) {
    const Ref<ISpecialState> state = specialStateElement->GetState(SpecialStateID::GVEShield);
    const Ref<ShieldStateParam> param = ShieldOf(state);
    if (!param) return;
    // A shield takes the whole blow, also what exceeds it.
    hit.Stop();
    // A priced hit is stopped by the shield too, but does not wear it down.
    if (hit.priced) return;
    const float damage = hit.damage;
    hit.Then({this, [this, param, damage] {
                  // A shield of 50 struck for 30 keeps 20; struck for 50 or for 80 it is removed,
                  // and the 30 left over from the 80 is lost. The burst is not started here but by
                  // the handler of the removal event.
                  if (param->value > damage) {
                      param->value -= damage;
                  } else {
                      specialStateElement->RemoveState(SpecialStateID::GVEShield);
                  }
                  Events::Event_GVE_TargetHpChangedShield.Dispatch(this, param->value);
              }});
}

void GVETarget::Suffer(Hit& hit) { ChangeHp(hit.damage); }

void GVETarget::ChangeHp(float value) {
    if (!isDead) {
        const float most = battleRoleInfo ? battleRoleInfo->GetMaxHp() : static_cast<float>(maxHp);
        // A negative value heals, up to the maximum: at 90 of 100, a value of -20 gives 110, held
        // at 100.
        hp = Min(hp - value, most);
        if (hp <= 0) {
            hp = 0;
            isDead = true;
            OnDead();
        }
        GameDebug::Log("水晶剩余血量 {0}", hp);
    }
    // Reported for a dead target and for a value of 0 as well, which AddHp relies on.
    OnHpChanged();
}

void GVETarget::AddHp(int value) {
    const float most = battleRoleInfo ? battleRoleInfo->GetMaxHp() : static_cast<float>(maxHp);
    hp = Min(hp + static_cast<float>(value), most);
    ChangeHp(0);
}

void GVETarget::OnDead() {
    GameDebug::Log("水晶死亡 {0}", hp);
    if (const Ref<GVETargetView> shown = targetView()) shown->BeDead();
}

// Shields

void GVETarget::OnAddSpeicalState(Ref<IRole> role, Ref<ISpecialState> state) {
    // The event carries states of other roles too, so only this target's own pass, and only while
    // it lives.
    if (!state || isDead || role.Get() != static_cast<IRole*>(this)) return;
    GameDebug::Log("添加护盾");
    if (state->specialStateID != SpecialStateID::GVEShield) return;
    if (const Ref<GVETargetView> shown = targetView()) shown->SwitchShieldState(GVETargetView::ShieldState::Open);
}

void GVETarget::OnRemoveSpeicalState(Ref<IRole> role, Ref<ISpecialState> state) {
    if (!state || isDead || role.Get() != static_cast<IRole*>(this)) return;
    if (state->specialStateID == SpecialStateID::GVEShield) {
        const Ref<ShieldStateParam> param = ShieldOf(state);
        // Nothing here asks how the shield ended, so its removal from a living target sets off the
        // burst either way. The role that used it is held weakly; if it is gone, the burst has no
        // attacker.
        Boom(param ? param->useRole.Lock() : nullptr, param ? param->damage : 0);
        if (const Ref<GVETargetView> shown = targetView()) {
            shown->SwitchShieldState(GVETargetView::ShieldState::Explosion);
        }
    }
    GameDebug::Log("添加移除护盾");
}

void GVETarget::Boom(const Ref<IRole>& attacker, float damage) {
    const Ref<Entity> self = view();
    const Ref<BattleGVEAIController> monsters = Monsters();
    const Ref<GVETargetView> shown = targetView();
    if (self && monsters) {
        // Walks a snapshot, since a blow can kill a monster and so change the list during the
        // loop. A monster at exactly kBoomRange is not struck.
        for (const Ref<AIBase>& ai : monsters->curAIList.Snapshot()) {
            if (!ai || ai->isDead || !ai->view()) continue;
            if (Distance(ai->view()->Position(), self->Position()) >= kBoomRange) continue;
            HitPipeline::Resolve(Hit::Dealt(ai, attacker, HitMaterial::Body, New<DamageArrow>(attacker, damage)));
            // The damage is already dealt here; without an effect path only the visible burst on
            // the monster is left out.
            if (!shown || shown->dunBaoEffect.empty()) continue;
            const Ref<Entity> prefab = Assets::Find<Entity>(shown->dunBaoEffect);
            const Ref<IRoleView> points = ai->roleView();
            const Ref<Entity> head = points ? points->GetHeadPoint() : nullptr;
            if (prefab) Instantiate(prefab)->SetPosition(head ? head->Position() : ai->view()->Position());
        }
    }
    AudioController::Instance().PlayOneShot(AudioName::Flash_Bomb);
}

// The crystal

void GVECrystal::Init() {
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    maxHp = battle && battle->gveLevel ? battle->gveLevel->targetHP : 0;
    InitCommon();
}

void GVECrystal::OnHpChanged() { Events::Event_GVE_TargetHpChanged.Dispatch(hp); }

void GVECrystal::KillAllAI() {
    if (const auto shown = targetView().As<GVECrystalView>()) shown->ShowShockWave();
    AudioController::Instance().PlayOneShot(AudioName::CrystalKillAll);
    const Ref<BattleGVEAIController> monsters = Monsters();
    if (!monsters) return;
    for (const Ref<AIBase>& ai : monsters->curAIList.Snapshot()) {
        // Kills outright instead of sending a blow through the pipeline. Entries that are not a
        // GVEAIBase are passed over.
        if (const auto monster = ai.As<GVEAIBase>(); monster && !monster->isDead) monster->ForceDie();
    }
}

// The views

void GVETargetView::Start() { SwitchShieldState(ShieldState::Close); }

void GVETargetView::SwitchShieldState(ShieldState state) {
    const Ref<Entity> open = hudunOpen.Lock(), burst = hudunExplosion.Lock();
    if (open && burst) {
        open->SetActive(state == ShieldState::Open);
        burst->SetActive(state == ShieldState::Explosion);
    }
    // A shield opened during the burst would otherwise be hidden by the old burst's timer. The
    // timer's own call passes Close, which starts no new one.
    closing.Stop();
    if (state == ShieldState::Explosion) {
        closing =
            Delay::Seconds(GVETarget::kShieldBurstSeconds, {this, [this] { SwitchShieldState(ShieldState::Close); }});
    }
}

void GVECrystalView::Start() {
    GVETargetView::Start();
    if (const Ref<Entity> gathering = JuJiEffect.Lock()) gathering->SetActive(false);
    if (const Ref<Entity> explosion = BaoZhaEffect.Lock()) explosion->SetActive(false);
    if (const Ref<Entity> wave = shockWave.Lock()) wave->SetActive(false);
}

// Death shows in two steps: the gathering effect at once, then Break after kBreakSeconds, which
// swaps what is left of the crystal for the explosion.
void GVECrystalView::BeDead() {
    if (const Ref<Entity> gathering = JuJiEffect.Lock()) gathering->SetActive(true);
    AudioController::Instance().PlayOneShot(AudioName::CrystalDie);
    // The crystal bursts on time even while the battle's end slows the game down.
    breaking.Stop();
    breaking = Delay::RealSeconds(kBreakSeconds, {this, &GVECrystalView::Break});
}

void GVECrystalView::Break() {
    for (const Weak<Entity>& part : {aliveEffect, BrokenObj, JuJiEffect}) {
        if (const Ref<Entity> shown = part.Lock()) shown->SetActive(false);
    }
    if (const Ref<Entity> explosion = BaoZhaEffect.Lock()) explosion->SetActive(true);
}

void GVECrystalView::ShowShockWave() {
    const Ref<Entity> wave = shockWave.Lock();
    if (!wave) return;
    wave->SetActive(true);
    // A second wave during the first gets its full time, as the earlier timer can no longer hide
    // it.
    waving.Stop();
    waving = Delay::Seconds(GVECrystal::kShockWaveSeconds, {this, [this] {
                                                                if (const Ref<Entity> shown = shockWave.Lock())
                                                                    shown->SetActive(false);
                                                            }});
}

// Obstacles

Ref<GVEObstacle> GVEObstacle::Create(const Ref<GVEObstacleData>& data) {
    switch (data->obstacleType) {
        case ObstacleType::GVEObstacle_A: return New<GVEObstacle_A>(data);
        case ObstacleType::GVEObstacle_B: return New<GVEObstacle_B>(data);
        case ObstacleType::GVEObstacle_C: return New<GVEObstacle_C>(data);
    }
    // Reached only by a value outside the three kinds; the caller then gets no obstacle.
    return nullptr;
}

// Derived kinds call this first, because they read their own settings from the row it finds. An
// absent row throws, so no obstacle is set up without hit points.
void GVEObstacle::Init() {
    // A level names only rows that exist.
    magickaMonsterData = Table<MagickaMonsterData>().WithID(data->dataID);
    if (!magickaMonsterData)
        throw Error(Format("A defence obstacle names the row {0}, which is missing", data->dataID));
    maxHp = static_cast<int>(magickaMonsterData->hp);
    InitCommon();
}

void GVEObstacle::OnLoadComplete(const Ref<Entity>& model) {
    GVETarget::OnLoadComplete(model);
    const auto shown = targetView().As<GVEObstacleView>();
    // Read after the base has placed the model, as there is no view before that. Without a tip
    // point tipOffset keeps its value.
    if (const Ref<Entity> tip = shown ? shown->tipPoint.Lock() : nullptr) tipOffset = tip->LocalPosition();
}

void GVEObstacle::OnHpChanged() { DefenceScreens().ShowGVEObstacleBar(this, hp > 0); }

void GVEObstacle::AfterBlow() {
    // A blow that destroys the obstacle has already set isDead, so it brings no counterstroke.
    if (!isDead) StrikeBack();
}

// Lists living monsters strictly nearer than `range`. Until the obstacle's own model is placed the
// list is empty, since the distance is measured from it.
List<Ref<AIBase>> GVEObstacle::EnemiesWithin(float range) const {
    List<Ref<AIBase>> near;
    const Ref<Entity> self = view();
    const Ref<BattleGVEAIController> monsters = Monsters();
    if (!self || !monsters) return near;
    for (const Ref<AIBase>& ai : monsters->curAIList) {
        if (ai && !ai->isDead && ai->view() && Distance(ai->view()->Position(), self->Position()) < range) near.Add(ai);
    }
    return near;
}

// The row's property columns differ in meaning by kind: property2 is the cooldown here, but the
// range in GVEObstacle_C. Check both Inits before changing a column.
void GVEObstacle_B::Init() {
    GVEObstacle::Init();
    electricityTimer = magickaMonsterData->property1;
    electricityCD = magickaMonsterData->property2;
    electricityRange = magickaMonsterData->property3;
}

void GVEObstacle_B::StrikeBack() {
    if (electricityInCD) return;
    for (const Ref<AIBase>& ai : EnemiesWithin(electricityRange)) {
        if (const auto states = ai->GetElement<SpecialStateElement>()) {
            states->AddTimerState(SpecialStateID::Shock, electricityTimer, {Value(electricityAddValue)});
        }
    }
    if (const auto shown = targetView().As<GVEObstacleView_B>()) {
        if (const Ref<Entity> circle = shown->attackObj.Lock()) {
            // The ring grows with the reach but keeps its height: a range of 6 gives a scale of 6,
            // 1, 6.
            circle->SetLocalScale({electricityRange, 1, electricityRange});
            circle->SetActive(true);
            ring.Stop();
            ring = Delay::Seconds(kRingSeconds, {shown, [shown] {
                                                     if (const Ref<Entity> shownRing = shown->attackObj.Lock())
                                                         shownRing->SetActive(false);
                                                 }});
        }
    }
    // The cooldown begins even when no monster was near enough to be shocked.
    electricityInCD = true;
    rest.Stop();
    rest = Delay::Seconds(electricityCD, {this, [this] { electricityInCD = false; }});
}

void GVEObstacle_C::Init() {
    GVEObstacle::Init();
    attackCD = magickaMonsterData->property4;
    attackRange = magickaMonsterData->property2;
    dizzinessTimer = magickaMonsterData->property3;
    attackNumber = magickaMonsterData->property1;
}

namespace {

/// A bolt of the effects' pool goes back to it after its play; one made here is destroyed.
Routine FlyBolt(Ref<Entity> bolt, bool owned, Vec3 from, Weak<AIBase> aim, float stun) {
    for (float t = 0; t < GVEObstacle_C::kBoltSeconds; t += Time::Delta()) {
        const Ref<AIBase> enemy = aim.Lock();
        // The monster is held weakly, so it may vanish in mid-flight; the bolt then stops and is
        // still cleaned up below. If the bolt vanishes first, a living monster is stunned at once.
        if (!bolt || !enemy) break;
        const Ref<IRoleView> points = enemy->roleView();
        const Ref<Entity> head = points ? points->GetHeadPoint() : nullptr;
        const Vec3 to = head ? head->Position() : (enemy->view() ? enemy->view()->Position() : from);
        // The end point is read anew each frame, so the bolt follows a moving monster: at half of
        // kBoltSeconds it is midway between its start and where the head is now.
        bolt->SetPosition(Lerp(from, to, t / GVEObstacle_C::kBoltSeconds));
        co_await NextFrame();
    }
    const Ref<AIBase> enemy = aim.Lock();
    if (enemy && !enemy->isDead) {
        if (const auto states = enemy->GetElement<SpecialStateElement>()) {
            states->AddTimerState(SpecialStateID::Shock, stun);
        }
    }
    if (bolt && owned) bolt->Destroy();
    if (bolt && !owned) bolt->SetActive(false);
}

}  // namespace

void GVEObstacle_C::StrikeBack() {
    if (skillInCD) return;
    targetAl = EnemiesWithin(attackRange);
    const int count = targetAl.Count();
    // Draws monsters at random without repeats by a partial shuffle. With 5 near and an
    // attackNumber of 2, place 0 swaps with one of 0 to 4, then place 1 with one of 1 to 4, and
    // the first two are struck. When all are to be struck, no draw is needed.
    if (attackNumber > 0 && attackNumber < static_cast<float>(count)) {
        for (int index = 0; static_cast<float>(index) < attackNumber; ++index) {
            std::swap(targetAl[index], targetAl[Random::Range(index, count)]);
        }
    }
    if (attackNumber > 0) {
        // Rounding up matches the shuffle's loop: an attackNumber of 2.5 shuffles places 0, 1 and
        // 2, and fires 3 bolts if that many monsters are near.
        const int bolts = std::min(count, static_cast<int>(std::ceil(attackNumber)));
        const auto shown = targetView().As<GVEObstacleView_C>();
        const Ref<Entity> start = shown ? shown->attackPoint.Lock() : nullptr;
        const Vec3 from = start ? start->Position() : (view() ? view()->Position() : Vec3(0));
        for (int index = 0; index < bolts; ++index) {
            const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>();
            const Ref<EffectPlay> played =
                effects ? effects->Play(EffectName::FangYuTa_C_GongJi, from, Vec3(0, 0, 1)) : nullptr;
            Ref<Entity> bolt = played && played->effect ? Ref<Entity>(played->effect->entity) : nullptr;
            const bool owned = !bolt;
            // Without a pooled effect a bare entity makes the flight, so the stun still lands
            // after the same time. `owned` tells FlyBolt to destroy it at the end.
            if (owned) bolt = Entity::Create("Bolt");
            bolt->SetLocalScale(Vec3(kBoltScale));
            StartRoutine(FlyBolt(bolt, owned, from, targetAl[index], dizzinessTimer));
        }
    }
    // As with GVEObstacle_B, the rest begins even if nothing was in range.
    skillInCD = true;
    rest.Stop();
    rest = Delay::Seconds(attackCD, {this, [this] { skillInCD = false; }});
}

// The collider goes first, so the wreck no longer blocks anything while it is still seen. Both
// timers below count from the moment of death, so kGoneAfterSeconds must cover kSinkAfterSeconds
// and kSinkSeconds together, or the wreck disappears before it has sunk.
void GVEObstacleView::BeDead() {
    if (const Ref<Collider> solid = entity->GetInChildren<Collider>()) solid->SetEnabled(false);
    if (const Ref<Entity> alive = aliveObj.Lock()) alive->SetActive(false);
    if (const Ref<Entity> dead = deadObj.Lock()) dead->SetActive(true);
    AudioController::Instance().PlayOneShot(AudioName::PaoTai_Broken, entity->Position());
    sinking = Delay::Seconds(
        kSinkAfterSeconds,
        {this, [this] { entity->TweenPosition(Axis::Y, entity->Position().y - kSinkDepth, kSinkSeconds); }});
    gone = Delay::Seconds(kGoneAfterSeconds, {this, [this] { entity->Destroy(); }});
}

REGISTER_CLASS(GVETargetView);
REGISTER_CLASS(GVECrystalView);
REGISTER_CLASS(GVEObstacleView);
REGISTER_CLASS(GVEObstacleView_B);
REGISTER_CLASS(GVEObstacleView_C);

}  // namespace game
