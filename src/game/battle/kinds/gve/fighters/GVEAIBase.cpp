/*
 * A monster of the defence battle is carried here from its data row to its removal. InitGVEAIInfo
 * gives it hit points, battle values and a state element, and OnLoadView sets it on its route once
 * the model is there. Hits pass through the pipeline's stages: PriceBlow sets the damage,
 * GuardAgainst may stop the hit, and Hurt takes the damage off, shows it and calls Kill at zero.
 * Kill and ForceDie both report the death and end in BeDead, which disposes the monster and leaves
 * Sink to lower the body and remove it. The fields hp, isDead and hasDied carry the state between
 * these steps.
 */
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"

#include "game/ai/actor/AIState.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MoveController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/Hit.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/DefenceScreens.h"
#include "game/battle/kinds/gve/GVEFightingControllers.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/effects/GVEEffects.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/weapons/Weapon.h"

namespace game {
namespace {

Ref<BattleGVEAISpawnerController> Spawner() { return BattleCtrl<BattleGVEAISpawnerController>(); }

// Without a spawner this answers 0, which Hurt also takes as few enough monsters to show the
// health bars.
int MonstersLeft() {
    const Ref<BattleGVEAISpawnerController> spawner = Spawner();
    return spawner ? spawner->monsterCount : 0;
}

bool IsPlayer(const Ref<IRole>& role) { return role && role.Get() == static_cast<IRole*>(Role::Current().Get()); }

/// The shield boss's turret, the one monster that scores nothing, counts for nothing in the node's tally either.
bool IsTurret(const GVEAIBase& monster) { return monster.ignoreAddAICount(); }

}  // namespace

// The record

GVEAIInfo::GVEAIInfo(const Ref<GVEEditorAIInfo>& info) : editorInfo(info) {
    if (!info) return;
    if (const Ref<BattleGVEController> battle = Battle<BattleGVEController>()) {
        if (const Ref<GVELevelInfo> level = battle->LevelInfo()) actionItem = level->Route(info->actionID);
    }
    magickaMonsterData =
        Table<MagickaMonsterData>().Where([&](const MagickaMonsterData& row) { return row.ID == info->id; });
    // An id without a row stops here: the route may be set, but the skill lists stay empty and the
    // numbers keep their defaults.
    if (!magickaMonsterData) return;
    const MagickaMonsterData& row = *magickaMonsterData;
    monsterSkillDatas1 = ParseSkills(row.monsterSkill1);
    monsterSkillDatas2 = ParseSkills(row.monsterSkill2);
    monsterSkillDatas3 = ParseSkills(row.monsterSkill3);
    monsterSkillDatas4 = ParseSkills(row.monsterSkill4);
    monsterSkillDatas5 = ParseSkills(row.monsterSkill5);
    score = row.soul;
    moveSpeed = row.speed;
    Fields fields;
    FIELDS(attackDistance, damage, attackInterval, hp, priority, monsterType);
    // These columns have the same name in the row and in the record and are copied by name; soul
    // and speed are set by hand above because the record calls them score and moveSpeed.
    CopyFields(Fields::Of(row), fields);
}

// Turns a column such as "12_15" into two rows in the order written; an empty column or "0" means
// no skills. An id that matches no row still adds its entry, as null, so callers have to test each
// row before they use it.
List<Ref<MagickaMonsterSkillData>> GVEAIInfo::ParseSkills(const std::string& column) {
    List<Ref<MagickaMonsterSkillData>> skills;
    if (column.empty() || column == "0") return skills;
    for (const std::string& id : Split(column, '_')) {
        const int skillID = Util::ToInt(id);
        skills.Add(Table<MagickaMonsterSkillData>().Where(
            [skillID](const MagickaMonsterSkillData& skill) { return skill.ID == skillID; }));
    }
    return skills;
}

// Its battle values

namespace {

/// A banner's bonus is a timed state whose argument is the share; a lasting one carries it as its value.
float AttackBonus(const Ref<SpecialStateElement>& states) {
    // The timed form is tried first and reads its first argument, the lasting form its value. No
    // state, or a timed one without arguments, gives a bonus of 0.
    const Ref<ISpecialState> state = states ? states->GetState(SpecialStateID::AddAttackPercent) : nullptr;
    if (const auto timed = state.As<TimerSpeicalState>())
        return timed->args.Count() > 0 ? timed->args[0].Or<float>(0) : 0;
    const auto lasting = state.As<ValueSpecialState>();
    return lasting ? lasting->value : 0;
}

}  // namespace

float GVEAIBattleRoleInfo::GetMaxHp() const { return row ? row->hp : 1; }

float GVEAIBattleRoleInfo::GetHurtDamage(const Ref<IRole>& attacker, const Ref<IArrow>& arrow,
                                         HitMaterial hitMaterial) {
    const Ref<GVEDefenderBattleRoleInfo> values = GVEDefenderBattleRoleInfo::Of(attacker);
    return values ? values->DamageTo(owner.Lock(), arrow, hitMaterial) : 0;
}

void GVEAIBattleRoleInfo::Price(Hit& hit, const Ref<IRole>& shooter) const {
    const Ref<GVEDefenderBattleRoleInfo> values = GVEDefenderBattleRoleInfo::Of(shooter);
    if (values) values->Price(hit, owner.Lock());
}

float GVEAIBattleRoleInfo::GetAttackInterval() const { return row ? row->attackInterval : 0; }

namespace {

/// A slow holds its share as its value, or, when it is timed, as its first argument.
float SlowShare(const Ref<ISpecialState>& slow) {
    if (const auto valued = slow.As<ValueSpecialState>()) return valued->value;
    const auto timed = slow.As<TimerSpeicalState>();
    return timed && !timed->args.IsEmpty() ? timed->args[0].Or<float>(0) : 0;
}

}  // namespace

float GVEAIBattleRoleInfo::Slowed() const {
    const Ref<AIBase> monster = owner.Lock();
    const Ref<SpecialStateElement> states = monster ? monster->GetElement<SpecialStateElement>() : nullptr;
    const Ref<ISpecialState> slow = states ? states->GetState(SpecialStateID::SlowSpeed) : nullptr;
    // The share is clamped so that the factor stays between 0 and 1: a share of 0.3 gives 0.7, one
    // of 1.5 gives 0 and halts the monster instead of driving it backwards, and a negative one
    // gives 1 and does not speed it up.
    return slow ? 1 - Clamp(SlowShare(slow), 0.0f, 1.0f) : 1;
}

float GVEAIBattleRoleInfo::GetMoveSpeed() const { return (row ? row->speed : 0) * Slowed(); }

float GVEAIBattleRoleInfo::GetMoveScale() const {
    // A row's `animationSpeed` is the walking speed at which its clip plays at its own pace. A slow slows the stride
    // once more, so that a slowed monster is seen to drag itself along.
    const float pace = row && row->animationSpeed > 0 ? row->animationSpeed : 1;
    // GetMoveSpeed already holds the slow, so it counts twice here. With speed 2, animationSpeed 2
    // and a share of 0.5, the speed is 1, the pace makes that 0.5, and the second factor leaves
    // 0.25.
    return GetMoveSpeed() / pace * Slowed();
}

float GVEAIBattleRoleInfo::GetDamage() const {
    const float damage = row ? row->damage : 0;
    const Ref<AIBase> monster = owner.Lock();
    const Ref<SpecialStateElement> states = monster ? monster->GetElement<SpecialStateElement>() : nullptr;
    // The bonus is a share on top of the row's damage: 100 with a bonus of 0.2 strikes for 120.
    return damage * (1 + AttackBonus(states));
}

// Making

GVEAIBase::GVEAIBase(Ref<AIInfo> aiInfo, const Ref<Entity>& parent) : HumanAttacker(std::move(aiInfo), parent) {}

void GVEAIBase::Construct() {
    HumanAttacker::Construct();
    AiInfo->isKey = true;
    LoadViewComplete += {this, &GVEAIBase::OnLoadView};
    // These events are raised for every role, so the handlers sort out their own monster. Dispose
    // has to unregister the same two handlers.
    Events::Event_PVP_OnAddSpeicalState.Register({this, &GVEAIBase::OnAddSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Register({this, &GVEAIBase::OnRemoveSpeicalState});
}

// The record must not be null. The battle values and the state element are made before
// AfterInitData, because overrides look the element up there, as the boss base does to ignore
// Shock.
void GVEAIBase::InitGVEAIInfo(const Ref<GVEAIInfo>& info) {
    gveAIInfo = info;
    hp = preHP = MaxHp = info->hp;
    battleRoleInfo = New<GVEAIBattleRoleInfo>(this, info->magickaMonsterData);
    elements.Add(New<SpecialStateElement>(this));
    AfterInitData();
}

void GVEAIBase::OnViewObjectLoaded(const Ref<AITransform>& model) {
    // A monster killed before its model arrived never shows it.
    if (isDead) {
        if (model) model->Destroy();
        return;
    }
    HumanAttacker::OnViewObjectLoaded(model);
}

Ref<FightingController> GVEAIBase::CreateFightingController() { return New<GVEAIFightingController>(this); }

void GVEAIBase::OnLoadView() {
    if (!aiView) return;
    // Hit points start again from the record when the model arrives, and MaxHp follows them. Hurt
    // turns hits away while there is no view, so no ordinary blow is lost by this.
    hp = preHP = gveAIInfo ? gveAIInfo->hp : hp;
    MaxHp = hp;
    const Ref<GVEActionItem> route = gveAIInfo ? gveAIInfo->actionItem : nullptr;
    if (route && route->points.Count() > 0) {
        // Each point of the route is taken with its own offset, so that a wave does not walk in single file.
        AiInfo->patrolPoints.Clear();
        for (const Ref<GVEPointItem>& point : route->points) {
            // The offset is drawn apart for x and z, so a radius of 2 spreads the monsters over a
            // square from -2 to 2 on both axes; the height stays that of the point.
            const Vec3 at = point->position + Vec3(Random::Range(-1.0f, 1.0f) * point->radius, 0,
                                                   Random::Range(-1.0f, 1.0f) * point->radius);
            AiInfo->patrolPoints.Add(New<AIPointInfo>(at));
        }
        view()->SetPosition(AiInfo->patrolPoints[0]->pos);
    }
    if (HasCtrls()) {
        AiCtrl->MoveCtrl->SetSpeed(gveAIInfo ? gveAIInfo->moveSpeed : 0);
    }
    effectPlay = view()->GetInChildren<GVEEffectPlay>(Hidden::Include);
    if (const Ref<GVEDoorController> doors = BattleCtrl<GVEDoorController>()) doors->OnSpawnAI(view()->Position());
    if (gveAIInfo && gveAIInfo->monsterType == GVEMonsterType::Boss) {
        // An earlier wait is stopped first, so a view that loads again does not bring up the bar
        // twice.
        disposable.Stop();
        disposable = Delay::Seconds(kBossBarSeconds, {this, &GVEAIBase::ShowBossBar});
    }
}

void GVEAIBase::ShowBossBar() {
    // The call comes after a delay, so the monster may have died, lost its view or outlived the
    // battle by now.
    if (isDead || !aiView || BattleGVEController::GameIsEnd()) return;
    DefenceScreens().ShowGVEMonsterBar(this, 0, aiView->HeadPoint.Lock(), true);
    if (const Ref<BattleGVEAISpawnerController> spawner = Spawner()) {
        // RefMonsterNum runs before the count is read, so the event carries the count it leaves
        // behind.
        spawner->RefMonsterNum();
        Events::Event_GVE_RefAICount.Dispatch(spawner->monsterCount, false);
    }
}

// Strikes

void GVEAIBase::Attack(const Ref<IRole>& role) {
    if (!role) return;
    const auto values = battleRoleInfo.As<GVEAIBattleRoleInfo>();
    // The battle values add the attack bonus to the row's damage; the record's plain damage serves
    // only when the values are of another kind.
    const float strike = values ? values->GetDamage() : (gveAIInfo ? gveAIInfo->damage : 0);
    HitPipeline::Resolve(Hit::Dealt(role, this, HitMaterial::Body, New<DamageArrow>(this, strike)));
}

void GVEAIBase::DelayAttack(const Ref<IRole>& role, float delay) {
    // The strike belongs to the monster: it does not land once the monster has died or the battle is decided. It is
    // the strike alone: a kind's own attack, which plays its clip and calls this, would start over.
    const Weak<IRole> aim = role;
    // The target is held weakly: the wait does not keep it alive, and one that is gone by then is
    // simply not struck.
    Delay::Seconds(delay, {this, [this, aim] {
                               if (isDead || destroyed || BattleGVEController::GameIsEnd()) return;
                               if (const Ref<IRole> struck = aim.Lock()) GVEAIBase::Attack(struck);
                           }});
}

// Hits

float GVEAIBase::GetHurtDamage(HitMaterial part, const Ref<IArrow>& arrow) {
    // The hit is made only to be priced. It does not enter the pipeline, so the hit points and the
    // screens stay as they are.
    Hit hit = Hit::Dealt(this, nullptr, part, arrow);
    PriceBlow(hit);
    return hit.damage;
}

void GVEAIBase::JoinHitStages() {
    // The order of the stages carries the damage: Defence writes hit.damage, Guard may stop the
    // hit, and Health takes the damage off.
    hitPipeline.Join(HitStage::Defence, {this, &GVEAIBase::PriceBlow});
    hitPipeline.Join(HitStage::Guard, {this, &GVEAIBase::GuardAgainst});
    hitPipeline.Join(HitStage::Health, {this, [this](Hit& hit) { Hurt(hit); }});
}

// Sets hit.damage by the kind of arrow: a DamageArrow brings a fixed amount, a PercentDamageArrow
// a share of the greatest hit points, and the rest is worked out from the shooter's values. A hit
// without an arrow keeps the damage it came with.
void GVEAIBase::PriceBlow(Hit& hit) {
    const Ref<IArrow> arrow = hit.Arrow();
    if (!arrow) return;
    if (const auto fixed = arrow.As<DamageArrow>()) {
        hit.damage = fixed->damage;
    } else if (const auto share = arrow.As<PercentDamageArrow>()) {
        const float most = battleRoleInfo ? battleRoleInfo->GetMaxHp() : MaxHp;
        // The fraction is cut from the maximum before the share is taken: 1000.7 hit points and a
        // share of 0.25 give 250.
        hit.damage = std::trunc(most) * share->damage;
    } else {
        // Any other hit, a poison's too, is a fighter's shot, priced by its values; a shot of no fighter's does
        // nothing.
        hit.damage = 0;
        hit.critical.reset();
        if (const auto values = battleRoleInfo.As<GVEAIBattleRoleInfo>()) values->Price(hit, arrow->owner.Lock());
    }
}

void GVEAIBase::GuardAgainst(Hit& hit) {
    // A hit with this mark has its damage by now and is stopped before Health, so it costs no hit
    // points. The mark is not the local flag of the same name in Hurt, which tells a shot from a
    // fixed or percentage blow.
    if (hit.priced) hit.Stop();
}

// Takes the value off and holds hp at 0. Reaching 0 sets isDead but does not run the death: the
// caller still has to report it and call BeDead, as Hurt does through Kill. The event carries the
// value cut to a whole number, so 12.7 is sent as 12 while hp loses the full 12.7.
void GVEAIBase::ChangeHp(float value) {
    hp -= value;
    if (hp <= 0) {
        hp = 0;
        isDead = true;
        WakeView();
    }
    Events::Event_GVE_OnAIChangeHP.Dispatch(this, static_cast<int>(value));
    GameDebug::Log("怪物血量 {0}", hp);
}

void GVEAIBase::AddHp(int value) {
    const float most = battleRoleInfo ? battleRoleInfo->GetMaxHp() : MaxHp;
    // Healing stops at the maximum: 950 plus 100 with a maximum of 1000 gives 1000. It does not
    // touch isDead, so it brings no dead monster back.
    hp = Min(hp + static_cast<float>(value), most);
}

void GVEAIBase::Hurt(Hit& hit) {
    const Ref<IRole> attacker = hit.attacker;
    const HitMaterial hitMaterial = hit.material;
    const Ref<IArrow> arrow = hit.Arrow();
    if (isDead || !aiView || !arrow) return;
    lastHitMaterial = hitMaterial;
    if (hp <= 0) return;
    headShot = critical = false;
    bool priced = false;
    // Must come before ChangeHp: it settles the damage, says whether the blow was a priced shot
    // and sets critical, which was cleared just above.
    hurtValue = HurtValueOf(hit, priced);
    headShot = hitMaterial == HitMaterial::Head;
    aiView->Hurt();
    // The attacker and the arrow may be of a battle that has ended: the monster takes the hit all the same.
    ChangeHp(hurtValue);
    if (priced) Events::Event_PVP_OnAfterRoleHurt.Dispatch(this, attacker, hitMaterial, arrow);
    OnHurt();
    ChangeStation(AIState::Hurt);
    // Tested after the damage is off, so the share compared is what the blow left. Here hp is set
    // directly, without a second hit point event, and the test for 0 further down then leads to
    // Kill.
    if (priced && hp > 0 && IsDeclarationOfDeath(arrow)) hp = 0;

    const Ref<Entity> head = aiView ? aiView->HeadPoint.Lock() : nullptr;
    if (IsPlayer(attacker)) {
        DefenceScreens().ShowGVEDamage(this, -hurtValue, head);
        DefenceScreens().ShowGVEMonsterBar(this, hurtValue, head, false);
    }
    if (MonstersLeft() <= kShowBarsBelow) {
        if (const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>()) units->ShowAIHPSlider();
    }
    // The damage number and the bar go out before Kill, while the monster still has its view and
    // its elements.
    if (hp <= 0) Kill(attacker, hitMaterial, arrow, priced);
    if (IsPlayer(attacker)) Events::Event_AiBeHurt.Dispatch(nullptr, this, arrow);
}

// The killer is stored before any event, so handlers can read it. The first death event goes out
// before the spawner's count falls, and the count event after it, so that one carries the new
// number. Blows of fixed or percentage damage skip the last event.
void GVEAIBase::Kill(const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow, bool priced) {
    gveKiller = attacker;
    Events::Event_GVE_OnAIDie.Dispatch(attacker, this, hitMaterial, arrow);
    const Ref<BattleGVEAISpawnerController> spawner = Spawner();
    if (spawner && !IsTurret(*this)) spawner->ReduceAI();
    Events::Event_GVE_RefAICount.Dispatch(MonstersLeft(), false);
    // ChangeHp has set this already after a common killing blow, but not when a declaration of
    // death brought hp to 0.
    isDead = true;
    WakeView();
    Events::Event_GVE_OnAIDieNew.Dispatch(attacker, this, hitMaterial, arrow);
    if (priced) Events::Event_GVE_OnAIDieNotChangeScore.Dispatch(attacker, this, hitMaterial, arrow);
    BeDead(nullptr, arrow, Vec3(0));
}

float GVEAIBase::HurtValueOf(Hit& hit, bool& priced) {
    const Ref<IArrow> arrow = hit.Arrow();
    // The caller gets this flag back: it is true for a shot priced by its shooter's values and
    // false for fixed and percentage blows, which return their damage untouched.
    priced = !arrow.Is<DamageArrow>() && !arrow.Is<PercentDamageArrow>();
    if (!priced) return hit.damage;
    const Ref<GVEDefenderBattleRoleInfo> values = GVEDefenderBattleRoleInfo::Of(arrow ? arrow->owner.Lock() : nullptr);
    // Land is handed the hit itself and tells whether it was critical, so the damage is read from
    // the hit only afterwards.
    if (values && battleRoleInfo.Is<GVEAIBattleRoleInfo>()) critical = values->Land(hit);
    return hit.damage;
}

bool GVEAIBase::IsDeclarationOfDeath(const Ref<IArrow>& arrow) {
    const Ref<IRole> shooter = arrow ? arrow->owner.Lock() : nullptr;
    const Ref<SpecialStateElement> states = shooter ? shooter->GetElement<SpecialStateElement>() : nullptr;
    const auto state = states ? states->GetState(SpecialStateID::DeclarationOfDeath).As<ValueSpecialState>() : nullptr;
    if (!state) return false;
    const float most = battleRoleInfo ? battleRoleInfo->GetMaxHp() : MaxHp;
    const bool boss = gveAIInfo && gveAIInfo->monsterType == GVEMonsterType::Boss;
    // The share left has to be strictly below the state's value: with 0.25 and a maximum of 1000,
    // 249 hit points die and 250 live. Bosses are exempt, and a maximum of 0 is turned away before
    // the division.
    if (boss || most <= 0 || state->value <= hp / most) return false;
    if (IsPlayer(shooter)) Events::Event_PopDeclarationOfDeath.Dispatch();
    return true;
}

// Kills without a blow: the hit points go to 0, the count falls and the death events name no
// killer. The test of isDead keeps a monster that is already dead from being counted off twice.
void GVEAIBase::ForceDie() {
    if (isDead) return;
    ChangeHp(hp);
    const Ref<BattleGVEAISpawnerController> spawner = Spawner();
    if (spawner && !IsTurret(*this)) spawner->ReduceAI();
    Events::Event_GVE_RefAICount.Dispatch(MonstersLeft(), false);
    isDead = true;
    WakeView();
    Events::Event_GVE_OnAIDieNew.Dispatch(nullptr, this, HitMaterial::Body, nullptr);
    Events::Event_GVE_OnAIDie.Dispatch(nullptr, this, HitMaterial::Body, nullptr);
    BeDead(nullptr, nullptr, Vec3(0));
}

// Death

void GVEAIBase::BeDead(const Ref<IHitObject>& hitPart, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    // The guard is hasDied and not isDead, because ChangeHp, Kill and ForceDie have set isDead
    // before they arrive here.
    if (hasDied) return;
    hasDied = true;
    if (HasCtrls()) AiCtrl->MoveCtrl->SetSpeed(0);
    const HitMaterial material = hitPart ? hitPart->hitMaterial : GetRandomHitMaterial();
    float dieAnimTime = 0;
    // When the current clip rules out a death clip, the animation is switched off and dieAnimTime
    // stays 0; otherwise PlayDieAnim answers the time that PuppetDead is given.
    if (CurrentAnimIgnoreDieAnim()) {
        if (HasCtrls()) AiCtrl->AnimCtrl->DisableAnimCtrl();
    } else if (HasCtrls()) {
        dieAnimTime = PlayDieAnim(material);
    }
    if (aiView) Util::SetTag(view(), "DeadPeople", true);
    // A defence kill carries no kill ways.
    Events::Event_AiDead.Dispatch(this, hitPart, {});
    killer = attacker;
    ChangeStation(AIState::Die);
    isDead = true;
    WakeView();
    if (AiCtrl) AiCtrl->OnDie();
    if (aiView) PuppetDead(hitPart, attacker, velocity, dieAnimTime);
    // The wait is kept in sinking, apart from disposable, because Dispose on the next line stops
    // disposable and would end the sinking with it.
    sinking = Delay::Seconds(kSinkDelaySeconds, {this, &GVEAIBase::Sink});
    Dispose();
}

void GVEAIBase::Sink() {
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    // A monster killed before its model came has no body to lower and is removed at once.
    if (!aiView) {
        if (units) units->RemoveAI(this);
        return;
    }
    // A burn that ends after death is ignored by OnRemoveSpeicalState, so the fire has to be put
    // out here.
    if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->ActiveFire(false);
    const Ref<Entity> body = view();
    body->TweenPosition(body->Position() - Vec3(0, kSinkDepth, 0), kSinkSeconds)
        .OnComplete({this, [this] {
                         // The controller is looked up again when the movement ends, since the
                         // battle may have closed in the meantime.
                         if (const Ref<BattleGVEAIController> still = BattleCtrl<BattleGVEAIController>())
                             still->RemoveAI(this);
                     }});
}

void GVEAIBase::OnBeforeDie() {
    HumanAttacker::OnBeforeDie();
    // Only a blow to the head hides the head and shows the blood. Hurt sets headShot before the
    // death begins, so it tells of the last blow.
    if (!headShot || !aiView) return;
    if (const Ref<Entity> head = aiView->HeadPoint.Lock()) head->SetActive(false);
    if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->ActiveBlood(true);
}

void GVEAIBase::Dispose() {
    HumanAttacker::Dispose();
    // A second call still reaches the base class but goes no further, so handlers and elements are
    // let go once. The elements are walked in a snapshot, so one that leaves the list while it is
    // disposed does not upset the loop.
    if (std::exchange(disposed, true)) return;
    Events::Event_PVP_OnAddSpeicalState.Unregister({this, &GVEAIBase::OnAddSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &GVEAIBase::OnRemoveSpeicalState});
    disposable.Stop();
    for (const Ref<IElement>& element : elements.Snapshot()) element->Dispose();
}

// Special states

void GVEAIBase::OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!state || isDead || role.Get() != static_cast<IRole*>(this)) return;
    switch (state->specialStateID) {
        case SpecialStateID::SlowSpeed:
            if (HasCtrls()) {
                const auto values = battleRoleInfo.As<GVEAIBattleRoleInfo>();
                // The speed is worked out afresh from the row and the present slow, not scaled
                // from the current speed, so repeated slows do not pile up.
                if (values) AiCtrl->MoveCtrl->SetSpeed(values->GetMoveSpeed());
            }
            break;
        case SpecialStateID::Shock: OnAddShock(); break;
        case SpecialStateID::Burn:
            if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->ActiveFire(true);
            break;
        default: break;
    }
}

void GVEAIBase::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!state || isDead || role.Get() != static_cast<IRole*>(this)) return;
    switch (state->specialStateID) {
        case SpecialStateID::SlowSpeed:
            // Once the monster has reached the end of its route it stands, and its speed is left as it is.
            if (HasCtrls() && !AiCtrl->MoveCtrl->IsMoveEnd()) {
                const auto values = battleRoleInfo.As<GVEAIBattleRoleInfo>();
                if (values) AiCtrl->MoveCtrl->SetSpeed(values->GetMoveSpeed());
            }
            break;
        case SpecialStateID::Shock: OnRemoveShock(); break;
        case SpecialStateID::Burn:
            if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->ActiveFire(false);
            break;
        default: break;
    }
}

// Movement and behaviour are paused together, and OnRemoveShock has to resume both. A kind without
// a paralysis clip is held still in the clip it was playing.
void GVEAIBase::OnAddShock() {
    if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->Paralysis(true);
    if (!HasCtrls()) return;
    AiCtrl->MoveCtrl->PauseMove();
    AiCtrl->BehavCtrl->PauseBehavior();
    if (!GetParalysisAnima().empty()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, GetParalysisAnima(), true);
}

void GVEAIBase::OnRemoveShock() {
    if (const Ref<GVEEffectPlay> effects = effectPlay.Lock()) effects->Paralysis(false);
    if (!HasCtrls()) return;
    AiCtrl->MoveCtrl->ResumeMove();
    AiCtrl->BehavCtrl->ContinueBehavior();
}

REGISTER_AI(GVEAIBase);

}  // namespace game
