#include "game/gve/GVETarget.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVEAIBase.h"
#include "game/gve/GVEController.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/ShieldStateParam.h"
#include "game/player/arrows/HitRecords.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

Ref<BattleGVEAIController> Monsters() { return BattleCtrl<BattleGVEAIController>(); }

Ref<ShieldStateParam> ShieldOf(const Ref<ISpecialState>& state) {
    const auto timed = state.As<TimerSpeicalState>();
    if (!timed || timed->args.Count() == 0) return nullptr;
    return timed->args[0].As<Ref<ShieldStateParam>>();
}

}  // namespace

// Making

GVETarget::GVETarget(Ref<GVEObstacleData> data) : data(std::move(data)) {}

void GVETarget::Construct() {
    Object::Construct();
    Init();
}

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
    if (!model || !BattleGVEController::Current()) return;
    const Ref<Entity> object = Instantiate(model, BattleController::Instance().aiTransform.Lock());
    object->SetPosition(data->position);
    object->SetRotation(FromEuler(data->rotation));
    view_ = object;
    if (const Ref<GVETargetView> shown = object->GetInChildren<GVETargetView>()) {
        shown->parent = Ref<IRole>(this);
        roleView_ = shown;
        if (isDead) shown->BeDead();
    }
}

Ref<IRoleView> GVETarget::roleView() { return roleView_.Lock(); }

void GVETarget::Dispose() {
    Events::Event_PVP_OnAddSpeicalState.Unregister({this, &GVETarget::OnAddSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &GVETarget::OnRemoveSpeicalState});
}

// Hits

void GVETarget::Hurt(const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>& arrow) {
    const auto fixed = arrow.As<DamageArrow>();
    if (!fixed) return;
    Hit hit = Hit::Fixed(this, fixed->damage, {}, arrow);
    hit.attacker = attacker;
    HitPipeline::Resolve(hit);
}

void GVETarget::ValueHurt(float damage) { Hurt(nullptr, HitMaterial::Body, New<DamageArrow>(nullptr, damage)); }

void GVETarget::Admit(Hit& hit) {
    // Only fixed blows reach a target: arrows, shares of health and poison pass it by.
    if (!hit.Arrow().Is<DamageArrow>()) hit.Stop();
}

void GVETarget::Shield(Hit& hit) {
    const Ref<ISpecialState> state = specialStateElement->GetState(SpecialStateID::GVEShield);
    const Ref<ShieldStateParam> param = ShieldOf(state);
    if (!param) return;
    // A shield takes the whole blow, also what exceeds it.
    hit.Stop();
    if (hit.priced) return;
    const float damage = hit.damage;
    hit.Then({this, [this, param, damage] {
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
        hp = Min(hp - value, most);
        if (hp <= 0) {
            hp = 0;
            isDead = true;
            OnDead();
        }
        GameDebug::Log("水晶剩余血量 {0}", hp);
    }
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
    if (!state || isDead || role.Get() != static_cast<IRole*>(this)) return;
    GameDebug::Log("添加护盾");
    if (state->specialStateID != SpecialStateID::GVEShield) return;
    if (const Ref<GVETargetView> shown = targetView()) shown->SwitchShieldState(GVETargetView::ShieldState::Open);
}

void GVETarget::OnRemoveSpeicalState(Ref<IRole> role, Ref<ISpecialState> state) {
    if (!state || isDead || role.Get() != static_cast<IRole*>(this)) return;
    if (state->specialStateID == SpecialStateID::GVEShield) {
        const Ref<ShieldStateParam> param = ShieldOf(state);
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
        for (const Ref<AIBase>& ai : monsters->curAIList.Snapshot()) {
            if (!ai || ai->isDead || !ai->view()) continue;
            if (Distance(ai->view()->Position(), self->Position()) >= kBoomRange) continue;
            ai->Hurt(attacker, HitMaterial::Body, New<DamageArrow>(attacker, damage));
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
    const Ref<BattleGVEController> battle = BattleGVEController::Current();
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
    waving.Stop();
    waving = Delay::Seconds(GVECrystal::kShockWaveSeconds, {this, [this] {
                                                                if (const Ref<Entity> shown = shockWave.Lock())
                                                                    shown->SetActive(false);
                                                            }});
}

REGISTER_CLASS(GVETargetView);
REGISTER_CLASS(GVECrystalView);

}  // namespace game
