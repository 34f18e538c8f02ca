/*
 * Runs a computer opponent through a PVP match, from its setup through hits and skills to repeated
 * deaths and rebirths. Construct fills in the record, the elements and the health in that order,
 * because each step reads what the one before it set; AwaitReady completes the setup once the view
 * and the weapon are there. A hit passes PriceBlow, GuardAgainst and Hurt, which share one Hit,
 * and Hurt lowers the health through ChangeHp and calls BeDead when none is left. BeDead schedules
 * Rebirth, which resets the opponent through InitBirthProperty. The disposed flag and the routine
 * handles keep delayed work from reaching an opponent that is gone.
 */
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/ai/actor/weapons/BotWeapons.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPAIInfo.h"
#include "game/pvp/PVPMatchSystem.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

/// Opponents of a player with fewer cups fight without seals.
constexpr int kSealCups = 150;
// Added to the length of the death clip: after a clip of 2 seconds, an early rebirth comes at 3
// seconds.
constexpr float kAfterDeathSeconds = 1;
// Counted on top of the first wait, not instead of it: with the same clip of 2 seconds, a late
// rebirth comes at 13 seconds.
constexpr float kLateRebirthSeconds = 10;
constexpr int kRebirthFrames = 3;
/// Where a fallen opponent waits, out of sight, until its spawn point is chosen.
constexpr Vec3 kAway{0, -1000, 0};

}  // namespace

REGISTER_AI(PVPAttacker);

// Matches names without regard to case, so "scgj_xundi" gives Search. An unknown name and a clip
// that has no case both give Idle, and Aming is never returned from here.
PVPAIStation PVPAttacker::GetStationByAnim(std::string_view name) {
    using enum PVPNPCAnim;
    const std::string lower = ToLower(std::string(name));
    for (const PVPNPCAnim anim : EnumValues<PVPNPCAnim>()) {
        if (ToLower(ToString(anim)) != lower) continue;
        switch (anim) {
            case SCGJ_XunDi:
            case LMG_XunDi: return PVPAIStation::Search;
            case SCGJ_ShouJi:
            case LMG_ShouJi: return PVPAIStation::Hit;
            case SiWang: return PVPAIStation::Dead;
            case ChouJian_DaGong: return PVPAIStation::TZ;
            case HuanDanJia: return PVPAIStation::Reload;
            case SCGJ_LMG: return PVPAIStation::Drawing;
            case SheJian: return PVPAIStation::Fire;
            default: return PVPAIStation::Idle;
        }
    }
    return PVPAIStation::Idle;
}

float PVPAttacker::PlayRoleAnim(const std::string& name, float scale) {
    // The station is set before the controls are checked, so it follows the requested clip even
    // while there is no body to play it. The length is then 0.
    station = GetStationByAnim(name);
    if (!HasCtrls()) return 0;
    AiCtrl->AnimCtrl->SetSpeedScale(scale);
    return AiCtrl->AnimCtrl->PlayAnimPVP(name) * scale;
}

float PVPAttacker::PlayAnim(const std::string& name, float scale) {
    const float length = PlayRoleAnim(name, scale);
    // The weapon takes a number instead of a name. A name that does not parse makes the weapon
    // play SCGJ_DaiJi while the body is still asked for the name itself, and the length returned
    // is the body's.
    const PVPNPCAnim anim = TryParseEnum<PVPNPCAnim>(name).value_or(PVPNPCAnim::SCGJ_DaiJi);
    if (pvpAIWeapon) pvpAIWeapon->PlayAnim(static_cast<int>(anim), scale);
    return length;
}

// Being made

void PVPAttacker::Construct() {
    HumanAttacker::Construct();
    TakeRecord();
    AddElements();
    InitBirthProperty();
    // Started last because the rest of the setup has to wait for things that load over several
    // frames. The handle is kept so that Dispose can stop the wait.
    readiness = StartRoutine(AwaitReady(this));
}

void PVPAttacker::TakeRecord() {
    PVPMatchSystem& match = PVPMatchSystem::Instance();
    // Records are taken from the front and removed, so no two opponents share one. An entry of
    // another type casts to null, is dropped, and the next is tried.
    Ref<PVPAIBattleRoleInfo> record;
    while (!record && !match.NPCInfos.IsEmpty()) record = match.NPCInfos.TakeAt(0).As<PVPAIBattleRoleInfo>();
    // An empty queue still yields a record, because the elements, the health and the hit stages
    // all read battleRoleInfo without checking for null.
    if (!record) {
        Log::Error("PVP: no opponent record is left; this one fights with nothing");
        record = New<PVPAIBattleRoleInfo>(New<PVPAIInfo>(1, false), nullptr, nullptr, List<Ref<SealInfo>>{},
                                          OrderedMap<EquipmentType, Ref<EquipmentInfo>>{}, false, 1,
                                          PVPBattleRoleInfo::PVPCamp::None, nullptr);
    }
    if (!record->weaponInfo) record->weaponInfo = PVPMatchSystem::GetFallbackPvpAiWeapon();
    if (!record->weaponInfo) Log::Error("PVP: opponent {} has no weapon", record->name);
    pvpAIWeapon = New<PVPAIWeapon>(this, record->weaponInfo);
    // The record is pointed at the weapon info that the PVPAIWeapon holds, so that code reading
    // the record and code reading the weapon see the same object.
    record->weaponInfo = pvpAIWeapon->weaponInfo;
    weapons.Add(pvpAIWeapon);
    // The record is the one that the preparation screen showed; the match's scores read it too.
    record->owner = this;
    pvpAIInfo = record->pvpAIInfo;
    record->passiveSkill = {
        EquipmentSkillSystem::Instance().GetEquipedPassiveSkillByID(record->rote, record->isUnlockPassiveSkill)};
    // At 149 cups the seals are cleared and at 150 they stay. This must come before AddElements
    // creates the SealElement, and it changes the shared record itself, not a copy.
    if (Player::player && Player::player->data->cup < kSealCups) record->equipedSeal.Clear();
    battleRoleInfo = record;
}

// Needs the record from TakeRecord. InitBirthProperty must follow, since it looks up the shield
// and the special states that are added here.
void PVPAttacker::AddElements() {
    const auto record = battleRoleInfo.As<PVPAIBattleRoleInfo>();
    elements.Add(New<PVPAITalentElement>(this));
    elements.Add(New<BuffElement>(this));
    elements.Add(New<EquipmentElement>(this));
    elements.Add(New<SpecialStateElement>(this));
    elements.Add(New<BirthElement>(this));
    // Create may give null or an element of another type, and the cast turns both into null. That
    // is why eagleElement is checked before it joins the list.
    eagleElement = PVPSkillElement::Create("PVPEagleElement", this).As<PVPEagleElement>();
    if (record->isUnlockPassiveSkill) elements.Add(New<PassiveSkillElement>(this));
    if (eagleElement) elements.Add(eagleElement);
    pvpShiledElement = New<PVPShieldElement>(this);
    elements.Add(pvpShiledElement);
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(record->rote);
    // A missing suit, a suit without a skill and an element of the wrong type all leave
    // currentSkill empty, so its users have to check it.
    if (const auto skill = suit ? EquipmentSkillSystem::Instance().GetEquipedSkill(suit) : nullptr) {
        currentSkill = PVPSkillElement::Create(skill->element, this, skill).As<PVPSkillElementBase>();
        if (currentSkill) elements.Add(currentSkill);
    }
    elements.Add(New<SealElement>(this));
    // Joins last, so that whoever finds this opponent among the combatants also finds its
    // elements. Dispose makes the matching Leave call.
    combat::Combatants::Join(this);
}

// The opponent is passed as a counted reference by value, which the coroutine keeps across its
// waits; a bare pointer could dangle before the view arrives.
Routine PVPAttacker::AwaitReady(Ref<PVPAttacker> self) {
    co_await Until([self] { return static_cast<bool>(self->aiView); });
    co_await Until([self] { return self->pvpAIWeapon && self->pvpAIWeapon->IsComplete(); });
    if (const auto birth = self->GetElement<BirthElement>()) birth->BirthAtFirst();
    self->pvpAIWeapon->Filling();
    // The skill check is hooked up only after the first birth and the filling of the weapon, so no
    // skill can start on an opponent that is half set up. IsComplete is set last for the same
    // reason.
    if (self->currentSkill) GameHooks::OnGameUpdate += {self, &PVPAttacker::CheckSkill};
    self->IsComplete = true;
}

void PVPAttacker::LoadView() {
    const std::string model = ToString(AiInfo->modelID);
    GameDebug::Log("PVP: opponent {} loads the view {}", Name(), model);
    ResMgr& resources = ResMgr::Instance();
    const Ref<BattlePVPAIController> bots = BattleCtrl<BattlePVPAIController>();
    // One flag serves all the opponents: the first caller starts the load, and later ones wait
    // until their model shows up in the cache. A model that is already cached takes the same
    // waiting path, which then ends without a load.
    if ((bots && bots->waitingRolePrefab) || resources.aiTransformCache.Contains(model)) {
        viewWaiting.Stop();
        // An earlier wait is stopped first, so that a repeated call cannot deliver the view twice.
        viewWaiting = StartRoutine(AwaitView(this, model));
        return;
    }
    if (bots) bots->waitingRolePrefab = true;
    resources.PreloadPrefab<Entity>(Format("PVP/PVPAI/{0}", model),
                                    {this, [this, model](const Ref<Entity>& prefab) {
                                         if (!prefab || disposed) return;
                                         ResMgr::Instance().aiTransformCache.Set(model, prefab);
                                         if (const Ref<AITransform> view = prefab->Get<AITransform>())
                                             OnViewObjectLoaded(view);
                                     }});
}

// The model name is taken by value because the coroutine outlives the local string of LoadView; a
// reference would dangle after the first wait.
Routine PVPAttacker::AwaitView(Ref<PVPAttacker> self, std::string model) {
    const auto held = [model] {
        const OrderedMap<std::string, Ref<Entity>>& cache = ResMgr::Instance().aiTransformCache;
        return cache.Contains(model) ? cache[model] : nullptr;
    };
    co_await Until([held] { return static_cast<bool>(held()); });
    if (const Ref<AITransform> view = held()->Get<AITransform>()) self->OnViewObjectLoaded(view);
}

void PVPAttacker::WaitView() {
    HumanAttacker::WaitView();
    // Comes after the base class has dealt with the view. AwaitReady is waiting for this weapon to
    // report itself complete.
    if (pvpAIWeapon) pvpAIWeapon->Init();
}

void PVPAttacker::ChangeWeapon(int id) {
    Ref<PVPAIWeapon> chosen;
    for (const Ref<PVPAIWeapon>& weapon : weapons) {
        // Only the first match is activated: once chosen is set, a second weapon with the same id
        // is put away like the others.
        const bool isIt = !chosen && weapon->weaponInfo && weapon->weaponInfo->weaponID == id;
        if (isIt) chosen = weapon;
        weapon->SetActive(isIt);
    }
    // A weapon not held before is created, added to the list and initialised once; later changes
    // back to it find it in the loop and skip Init.
    if (!chosen) {
        const Ref<WeaponInfo> info = WeaponSystem::Instance().GetWeapon(id);
        if (!info) return Log::Error("PVP: opponent {} has no weapon {} to change to", Name(), id);
        chosen = New<PVPAIWeapon>(this, info);
        weapons.Add(chosen);
        chosen->Init();
    }
    pvpAIWeapon = chosen;
}

Ref<Entity> PVPAttacker::CurrentArrow() const {
    // The weapon refers to its arrow weakly, so the arrow may be gone even while the weapon is
    // held. Null stands for no weapon as well as for no arrow.
    const Ref<ArrowBase> arrow = pvpAIWeapon ? pvpAIWeapon->currentArrow.Lock() : nullptr;
    return arrow ? arrow->entity : nullptr;
}

int PVPAttacker::RoleID() const {
    const auto record = PVPBattleRoleInfo::Of(const_cast<PVPAttacker*>(this));
    return record ? record->rote : 0;
}

List<std::string> PVPAttacker::EquipmentPaths() const {
    List<std::string> paths;
    const auto record = PVPBattleRoleInfo::Of(const_cast<PVPAttacker*>(this));
    if (!record) return paths;
    for (const auto& [type, piece] : record->equipedInfoDir) {
        // Slots without a piece are skipped, so the list can be shorter than the map and its
        // positions do not tell the equipment type.
        if (piece) paths.Add(piece->AIPath);
    }
    return paths;
}

// Its skill

bool PVPAttacker::canUseSkill() const {
    if (!currentSkill) return false;
    using enum PVPAIStation;
    // Outside these four stations a clip such as a reload, a shot or a hurt reaction is under way,
    // and a skill would cut into it.
    if (station == Idle || station == Search || station == Aming || station == Drawing) return true;
    // The knife is the exception: it may start from any station, provided the fight controller
    // allows it through CanPlayKnife.
    const bool knife = currentSkill.Is<PVPKnifeChopElement>();
    return knife && HasCtrls() && AiCtrl->PVPFightCtrl && AiCtrl->PVPFightCtrl->CanPlayKnife;
}

bool PVPAttacker::handCrossCondition() const {
    const auto record = PVPBattleRoleInfo::Of(const_cast<PVPAttacker*>(this));
    // An opponent already armed with a HandArch is refused, however ready its skill may be.
    const bool holdsCrossbow = record && record->weaponInfo && record->weaponInfo->type == WeaponType::HandArch;
    return !holdsCrossbow && canUseSkill() && currentSkill && !currentSkill->isUsingSkill;
}

std::function<bool()> PVPAttacker::UseCondition() {
    // The condition is handed to the skill and may be kept there, so it holds the opponent weakly
    // and answers false once the opponent is gone.
    const Weak<PVPAttacker> self = this;
    if (currentSkill.Is<PVPAddHPElement>()) {
        return [self] {
            // Healing waits for real need: with CureParams at 0.4 and 1000 maximum health, it is
            // allowed at 400 hit points or fewer.
            return self && self->hp <= self->battleRoleInfo->GetMaxHp() * self->pvpAIInfo->difficulty->CureParams &&
                   self->canUseSkill();
        };
    }
    if (currentSkill.Is<PVPUseHandCrossbowElement>()) return [self] { return self && self->handCrossCondition(); };
    // A block is of use only under fire, so this skill also waits for isHurt, which GuardAgainst
    // sets and a birth clears.
    if (currentSkill.Is<PVPBlockElement>()) return [self] { return self && self->canUseSkill() && self->isHurt; };
    return [self] { return self && self->canUseSkill(); };
}

/// Asked again every frame while the skill is full, so that its condition is always judged afresh.
void PVPAttacker::CheckSkill() {
    // Runs on every game update, so the cheap refusals come first: no skill, one in use, a dead
    // owner, or progress below 1.
    if (!currentSkill || currentSkill->isUsingSkill || isDead || currentSkill->currentProgress() < 1) return;
    currentSkill->NPCUse(UseCondition());
}

// Health

void PVPAttacker::InitBirthProperty() {
    isDead = false;
    WakeView();
    isHurt = false;
    const auto record = PVPBattleRoleInfo::Of(this);
    hp = preHP = record->GetMaxHp();
    if (pvpShiledElement) {
        // The fraction is cut off: 15 percent of 1010 hit points is 151.5, which gives a birth
        // shield of 151.
        pvpShiledElement->ChangeMaxValue(std::trunc(record->GetChangedRebirthShieldPercent() * record->GetMaxHp()),
                                         ShieldMaxType::Seal_BirthShield);
    }
    // Blood anger would block healing in the new life, and an old bomb stamp or crossbow bonus
    // would affect its first hits.
    if (const auto states = GetElement<SpecialStateElement>()) {
        states->RemoveState(SpecialStateID::BloodAnger);
        states->RemoveState(SpecialStateID::BombStamp);
        states->RemoveState(SpecialStateID::HandCrossAddPower);
    }
}

// Positive values are damage and negative ones healing. Blood anger refuses healing only; damage
// still goes through.
void PVPAttacker::ChangeHp(float value) {
    if (value < 0 && combat::Holds(this, SpecialStateID::BloodAnger)) {
        Log::Info("PVP: no healing under blood anger");
        return;
    }
    const float before = hp;
    // Rounds away from zero in both directions, so that no change is lost to rounding: damage of
    // 0.2 becomes 1, and healing of 2.3 becomes 3.
    float change = value < 0 ? -std::ceil(-value) : std::ceil(value);
    // Absorb returns what the shield lets through, and only that reaches the hit points. Healing
    // and poison damage pass the shield by.
    if (change > 0 && !isIgnoreShiled && pvpShiledElement) change = pvpShiledElement->Absorb(change);
    HumanAttacker::ChangeHp(change);
    // Healing may overshoot, so the health is capped before listeners are told the new figure.
    hp = Min(hp, battleRoleInfo->GetMaxHp());
    OnHpChanged(before, hp);
}

void PVPAttacker::AddHp(int value) {
    const float before = hp;
    HumanAttacker::AddHp(value);
    OnHpChanged(before, hp);
}

// Hits

void PVPAttacker::JoinHitStages() {
    // Pricing has to precede the guard, because a partial block prices the hit again and Hurt then
    // lands the figure that results.
    hitPipeline.Join(HitStage::Defence, {this, &PVPAttacker::PriceBlow});
    hitPipeline.Join(HitStage::Guard, {this, &PVPAttacker::GuardAgainst});
    hitPipeline.Join(HitStage::Health, {this, &PVPAttacker::Hurt});
}

void PVPAttacker::PriceBlow(Hit& hit) {
    // A settled hit already carries its damage and is left alone. The attacker must have a PVP
    // record, but it is the victim's record that does the pricing.
    if (!hit.settled && hit.attacker && PVPBattleRoleInfo::Of(hit.attacker)) PVPBattleRoleInfo::Of(this)->Price(hit);
}

void PVPAttacker::GuardAgainst(Hit& hit) {
    // Ends before isHurt is touched and before any chance is drawn, so such a hit leaves no trace
    // on the opponent.
    if (hit.priced) return hit.Stop();
    // A blow that nobody dealt, such as a stray arrow's, is priced by no one's stats.
    if (!hit.attacker && !hit.settled) return hit.Stop();
    isHurt = true;
    // Cleared for each new hit, as a poison tick may have set it. Otherwise an ordinary hit after
    // a tick would also pass the shield.
    isIgnoreShiled = false;
    if (JudgeNeedHurt(hit)) return;
    hit.Stop();
    // A hit turned away still counts as a hit, so these two events are sent without the hurt
    // events, in the same order as in Hurt. The values are copied because the callback must not
    // depend on the hit reference.
    hit.Then({this, [this, attacker = hit.attacker, material = hit.material, arrow = hit.Arrow()] {
                  Events::Event_PVP_OnHitRoleSkill.Dispatch(this, attacker, material, arrow);
                  Events::Event_PVP_OnHitRole.Dispatch(this, attacker, material, arrow);
              }});
}

bool PVPAttacker::JudgeNeedHurt(Hit& hit) {
    const Ref<IRole> attacker = hit.attacker;
    const Ref<IArrow> arrow = hit.Arrow();
    const HitMaterial hitMaterial = hit.material;
    const auto record = PVPBattleRoleInfo::Of(this);
    // Refused before anything is queued or drawn, so an invincible opponent reports neither a
    // block nor a coming hurt.
    if (record->IsInvincibleAfterHurt) return false;
    const bool byPlayer = combat::IsLocalPlayer(attacker);
    // Damage arrows are let through because reflected blocks arrive as such; two opponents in full
    // block would otherwise throw the same damage back and forth.
    if (combat::Holds(this, SpecialStateID::FullBlock) && !arrow.Is<DamageArrow>()) {
        hit.Then({this, [this, attacker, hitMaterial, arrow, byPlayer] {
                      Events::Event_PVP_BlockFullSuccess.Dispatch(this, attacker, hitMaterial, arrow);
                      if (byPlayer) Events::Event_PVP_AIIgnorePlayerHurt.Dispatch("killway10");
                      Events::Event_PVP_BlockSuccess.Dispatch(this);
                  }});
        return false;
    }
    const RoleHit roleHit{this, attacker, arrow, hitMaterial};
    record->blockChance = PVPBattleRoleInfo::GetBlockChance(roleHit);
    // A chance of 0 never blocks, since no draw lies below it. Both the chance and the outcome
    // stay on the record, where they describe the latest hit that got this far.
    record->isBlock = Random::Value() < record->blockChance;
    if (record->isBlock) {
        if (!hit.settled) record->Price(hit, true);
        hit.Then({this, [this] { Events::Event_PVP_BlockSuccess.Dispatch(this); }});
        // A second, separate draw turns the block into a complete one. With a block chance of 0.3
        // and a block-all chance of 0.2, about 6 hits in 100 do nothing at all.
        if (PVPBattleRoleInfo::GetBlockAllChance(roleHit) > Random::Value()) {
            if (byPlayer) hit.Then({this, [] { Events::Event_PVP_AIIgnorePlayerHurt.Dispatch("killway10"); }});
            return false;
        }
    }
    // The state is read before the callback that announces the coming hurt is queued, so the
    // verdict does not depend on what its listeners change.
    const bool ignoring = combat::Holds(this, SpecialStateID::NextHurtIgnore);
    hit.Then({this, [this, attacker, hitMaterial, arrow] {
                  Events::Event_PVP_OnPreRoleHurt.Dispatch(this, attacker, hitMaterial, arrow);
              }});
    // An opponent that is already dead takes no further damage, which keeps it from dying a second
    // time.
    if (!ignoring) return !isDead;
    if (byPlayer) {
        hit.Then({this, [this] {
                      Events::Event_PVP_AIIgnorePlayerHurt.Dispatch("scoreType_31");
                      if (const auto view = aiView.Lock().As<PVPAttackerTransform>()) view->PlayDunAnim();
                  }});
    }
    return false;
}

void PVPAttacker::Hurt(Hit& blow) {
    const Ref<IRole> attacker = blow.attacker;
    const Ref<IArrow> arrow = blow.Arrow();
    const HitMaterial hitMaterial = blow.material;
    bombShowHp = 0;
    float damage = 0;
    // A settled hit, such as a reflected one, brings its own damage and gets no critical roll.
    // Only a poison arrow among them sets the flag that passes the shield.
    if (blow.settled) {
        damage = blow.damage;
        isIgnoreShiled = arrow.Is<PoisonArrow>();
    } else {
        damage = PVPBattleRoleInfo::Of(this)->Land(blow);
    }
    // Noted before DetonateBomb runs, while the stamp and the attacker's bombing state are still
    // those of this hit.
    if (combat::IsStamped(this, attacker) && combat::IsBombing(attacker)) bombShowHp = damage;

    if (aiView) aiView->Hurt();
    ChangeHp(damage);
    const RoleHit hit{this, attacker, arrow, hitMaterial};
    PVPBattleRoleInfo::Of(this)->DetonateBomb(hit);

    Events::Event_PVP_OnAfterRoleHurt.Dispatch(this, attacker, hitMaterial, arrow);
    Events::Event_PVP_OnHitRoleSkill.Dispatch(this, attacker, hitMaterial, arrow);
    Events::Event_PVP_OnHitRole.Dispatch(this, attacker, hitMaterial, arrow);
    OnHurt();
    // Poison ticks are kept from the controller, so that they do not make the opponent flinch as a
    // shot does.
    if (!isIgnoreShiled && HasCtrls()) AiCtrl->OnHurt(hitMaterial);
    ChangeStation(AIState::Hurt);

    // Death is settled after the hurt events above have gone out, so their listeners are called
    // before BeDead.
    if (hp <= 0) BeDead(nullptr, arrow, Vec3(0));
    if (isDead) {
        OnRoleDie(attacker, hitMaterial, arrow);
    } else {
        // Bomb stamps and blood anger are only for a survivor; on a dead opponent they would be
        // left over for its next life.
        PVPBattleRoleInfo::Of(this)->AddBombSate(hit);
        PVPBattleRoleInfo::BloodAnger(hit);
    }
    // Reports the damage before the shield took its part: a hit of 250 with 100 absorbed is still
    // reported as 250.
    Events::Event_PVP_OnAfterRoleHurtValue.Dispatch(this, attacker, damage, arrow);
    if (combat::IsLocalPlayer(attacker)) {
        Events::Event_AiBeHurt.Dispatch(nullptr, this, arrow);
        if (hp <= 0) Events::Newbie_PVPKill.Dispatch();
    }
}

std::optional<std::string> PVPAttacker::GetHurtAnim(HitMaterial) {
    // The hurt clip has to fit the bow: one is for a full draw, the other for every other pose,
    // and also for an opponent without controls.
    const bool drawn = HasCtrls() && AiCtrl->PVPFightCtrl && AiCtrl->PVPFightCtrl->IsDrawFull;
    return ToString(drawn ? PVPNPCAnim::LMG_ShouJi : PVPNPCAnim::SCGJ_ShouJi);
}

// Death and rebirth

void PVPAttacker::OnRoleDie(const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow) {
    Events::Event_PVP_OnRoleDie.Dispatch(this, attacker, hitMaterial, arrow);
    if (combat::IsLocalPlayer(attacker))
        AudioController::Instance().PlayOneShot(AudioName::Kill_enemy, AudioType::Fire);
}

bool PVPAttacker::HasResult() const { return RunningBattle().HasResult(); }

// Despite its name, attacker is the attacking object: Hurt passes the arrow here and reports the
// role separately through OnRoleDie.
void PVPAttacker::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    station = PVPAIStation::Dead;
    float clip = 0;
    if (HasCtrls()) {
        // The clip is played directly on the controller, so the station is set by hand above.
        // Without controls the clip length stays 0 and the rebirth wait is shorter.
        clip = AiCtrl->AnimCtrl->PlayAnimPVP(ToString(PVPNPCAnim::SiWang));
        AiCtrl->OnDie();
    }
    Events::Event_Ai_Remove_Icon.Dispatch(this);
    killer = attacker;
    ChangeStation(AIState::Die);
    isDead = true;
    WakeView();
    if (const auto view = aiView.Lock().As<PVPAttackerTransform>()) {
        view->HideAllSkillProp();
        PuppetDead(hitPartcal, attacker, velocity, 0);
    }
    if (const auto states = GetElement<SpecialStateElement>()) states->RemoveState(SpecialStateID::BloodAnger);
    // CheckSkill turns back while this flag is set, so a skill cut off by death would block its
    // own use in the next life.
    if (currentSkill) currentSkill->isUsingSkill = false;

    // Drawn once, at death. With RebirthNow at 0.3, about 3 deaths in 10 skip the long wait;
    // without pvpAIInfo the chance is 0.
    const bool soon = Random::Value() < (pvpAIInfo ? pvpAIInfo->difficulty->RebirthNow : 0);
    respawnDelay.Stop();
    respawnDelay = Delay::Seconds(clip + kAfterDeathSeconds, {this, [this, soon] {
                                                                  // Checked again when the wait is over, because the
                                                                  // match may have been decided or the opponent
                                                                  // disposed of meanwhile.
                                                                  if (HasResult() || disposed) return;
                                                                  if (soon) return Rebirth();
                                                                  // The second wait reuses the handle of the first, so
                                                                  // that the single Stop in Dispose covers whichever
                                                                  // is running.
                                                                  respawnDelay =
                                                                      Delay::Seconds(kLateRebirthSeconds,
                                                                                     {this, [this] {
                                                                                          if (!HasResult() && !disposed)
                                                                                              Rebirth();
                                                                                      }});
                                                              }});
}

void PVPAttacker::Rebirth() {
    Log::Info("PVP: {} is born again", Name());
    // A rebirth still in progress is stopped first, so that two of them cannot both place the
    // opponent.
    respawn.Stop();
    respawn = StartRoutine(BeBornAgain(this));
}

Routine PVPAttacker::BeBornAgain(Ref<PVPAttacker> self) {
    if (const Ref<AITransform> view = self->aiView.Lock()) {
        view->Rebirth();
        // Moved out of sight before it is revived, so that it is not seen standing up where it
        // fell.
        view->entity->SetPosition(kAway);
    }
    self->InitBirthProperty();
    self->station = PVPAIStation::Idle;
    if (self->HasCtrls()) {
        self->AiCtrl->OnRebirth();
        self->AiCtrl->AnimCtrl->PlayAnimPVP(ToString(PVPNPCAnim::SCGJ_DaiJi));
    }
    // Health and station are already reset during these frames; only then does the BirthElement
    // bring the opponent back into the match.
    co_await Frames(kRebirthFrames);
    if (const auto birth = self->GetElement<BirthElement>()) birth->Rebirth();
}

void PVPAttacker::Dispose() {
    // The flag is set before anything is torn down, so a second call does nothing and callbacks
    // that test it see the end at once.
    if (std::exchange(disposed, true)) return;
    HumanAttacker::Dispose();
    // Walks a snapshot, so that an element that changes the list while being disposed does not
    // upset the loop.
    for (const Ref<IElement>& element : elements.Snapshot()) element->Dispose();
    respawnDelay.Stop();
    respawn.Stop();
    readiness.Stop();
    viewWaiting.Stop();
    // Undoes the hook from AwaitReady; left in place, it would call CheckSkill on a disposed
    // opponent at every update.
    if (currentSkill) GameHooks::OnGameUpdate -= {this, &PVPAttacker::CheckSkill};
    combat::Combatants::Leave(this);
}

}  // namespace game
