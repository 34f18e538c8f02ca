/*
 * Turns hits on the player into lost hit points, death or revival. A hit passes three stages
 * joined in Init: one rounds it, one checks whether it would kill, one charges it. Where the
 * battle's rules allow revival, the second stage stops a lethal hit and starts a routine that
 * pauses the battle, plays a death cut-scene and then revives the player, offers a revival, or
 * charges the blow after all. The campaign variant adds weapon-based battle values and shows the
 * effects of sounding props the player looks at.
 */
#include "game/player/PlayerRoleFunc.h"

#include "engine/physics/Physics.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/zombies/PlayerRebirthTlController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CampaignScreens.h"
#include "game/battle/IBattle.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/tables/Constant.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/level/props/PropObject.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/SwordAura.h"

namespace game {
namespace {

constexpr int kDefaultReviveOffers = 3;
constexpr float kSecondsUntilSkippable = 1;
/// What a revived player deals to an enemy that has got within reach.
constexpr float kRetaliation = 1000;
constexpr float kLookRange = 1000;

IBattle& Battle() { return PlayerBattle::Running(); }

/// Whole points, away from zero.
float WholeChange(float value) { return std::copysign(std::ceil(Abs(value)), value); }

}  // namespace

PlayerRoleFuncBase::PlayerRoleFuncBase(const Ref<Role>& role) : parent(role) {}

void PlayerRoleFuncBase::Init(const Ref<RoleInfo>& info) {
    // ApplyBattleRules, the choice of cut-scene and the retaliation in Revive all read the killer
    // last announced here.
    Events::Event_PlayerDie.Register({this, [this](const Ref<AIBase>& killer) { killPlayerAi = killer; }});
    // The pause window's restart, too, may come while a death's cut-scene holds its last picture, which would
    // otherwise stay over the new attempt.
    Events::Event_OnRetryGame.Register({this, &PlayerRoleFuncBase::OnRetry});
    Events::Event_OnRetryBtn.Register({this, &PlayerRoleFuncBase::OnRetry});
    Events::TaskKillSomeKeyAIChanged.Register({this, [this] { ++killAiCount; }});
    JoinHitStages();
    Reset();
}

void PlayerRoleFuncBase::JoinHitStages() {
    parent->hitPipeline.Join(HitStage::Guard, {this, &PlayerRoleFuncBase::TakeWholePoints});
    parent->hitPipeline.Join(HitStage::Battle, {this, &PlayerRoleFuncBase::ApplyBattleRules});
    parent->hitPipeline.Join(HitStage::Health, {this, &PlayerRoleFuncBase::TakeHit});
}

// Mirrors JoinHitStages pair by pair; a stage added there has to be left here too. The role may be
// gone already, and then there is nothing to leave.
void PlayerRoleFuncBase::LeaveHitStages() {
    if (!parent) return;
    parent->hitPipeline.Leave(HitStage::Guard, {this, &PlayerRoleFuncBase::TakeWholePoints});
    parent->hitPipeline.Leave(HitStage::Battle, {this, &PlayerRoleFuncBase::ApplyBattleRules});
    parent->hitPipeline.Leave(HitStage::Health, {this, &PlayerRoleFuncBase::TakeHit});
}

void PlayerRoleFuncBase::Reset() {
    // The routine stops before the counters are cleared, so it cannot go on with values of the new
    // attempt.
    revival.Stop();
    killAiCount = reviveCount = 0;
    isFirstRevive = true;
    isJumpTl = isInReviveing = false;
}

void PlayerRoleFuncBase::OnRetry() {
    // Reset comes first because it stops the routine that may still be watching the scene about to
    // be destroyed.
    Reset();
    RemoveDeathScene();
}

void PlayerRoleFuncBase::OnDestroy() { Reset(); }

void PlayerRoleFuncBase::Dispose() {
    revival.Stop();
    // Walks a copy, so an element that changes the list while it is disposed of does not upset the
    // loop.
    for (const Ref<IElement>& element : parent->elements.Snapshot()) element->Dispose();
    parent->elements.Clear();
}

// Cancels the first sword that is both on standby and charging, and leaves any further one alone.
void PlayerRoleFuncBase::CancelSwordAura() {
    for (const auto& [slot, skill] : SkillManager::Instance().equippedallSkillBehavior) {
        const Ref<SwordAura> sword = skill.As<SwordAura>();
        if (!sword || !sword->isStandby || !sword->isCharging) continue;
        sword->CancelChargeByHit();
        return;
    }
}

// Only a settled hit without an arrow is handled in full by the stages here. For every other one
// they neither round nor revive, and TakeHit leaves the hit points as they are.
bool PlayerRoleFuncBase::IsBattleBlow(const Hit& hit) { return !hit.settled || hit.Arrow(); }

void PlayerRoleFuncBase::TakeWholePoints(Hit& hit) {
    if (!IsBattleBlow(hit) && !RoundsForItself()) hit.damage = WholeChange(hit.damage);
}

void PlayerRoleFuncBase::ApplyBattleRules(Hit& hit) {
    if (IsBattleBlow(hit)) return;
    // Rounded again because a role function that rounds for itself skips the first stage. With 3
    // points left and 2.4 damage the change is 3, which is lethal; unrounded, the hit would seem
    // survivable.
    const float change = WholeChange(hit.damage);
    if (parent->hp > change || !Battle().Rules().revivesFallenPlayer) return;

    // A stopped hit does not reach TakeHit, so the sword's charge is cancelled here, and the cost
    // is handed to the routine, which charges it only if no revival follows.
    hit.Stop();
    CancelSwordAura();
    // A raider's blow lands even though it dies in dealing it.
    const bool killerIsDead =
        killPlayerAi && killPlayerAi->isDead && killPlayerAi->AiInfo->modelID != AIModelID::Zombie_Raider;
    // Otherwise the blow is dropped: a second one during a revival, or one from a killer already
    // dead, costs nothing. An unknown killer counts as alive.
    if (!killerIsDead && !isInReviveing) revival = StartRoutine(DieAndRevive(change));
}

void PlayerRoleFuncBase::TakeHit(Hit& hit) {
    if (!IsBattleBlow(hit)) return ChangeHp(hit.damage);
    CancelSwordAura();
}

void PlayerRoleFuncBase::ChangeHp(float value) {
    // A zero change cancels the charge as well; only healing spares it.
    if (value >= 0) CancelSwordAura();
    ApplyHp(WholeChange(value));
}

// Positive changes take points away. From 10 of 100 points, a change of 12 ends at 0 and kills,
// and one of -200 ends at 100. Death is set before the listeners hear of the change, so they
// already see it.
void PlayerRoleFuncBase::ApplyHp(float change) {
    const float before = parent->hp;
    parent->hp = Clamp(before - change, 0, parent->battleRoleInfo->GetMaxHp());
    if (parent->hp <= 0) parent->SetDead(true);
    parent->onHpChanged(before, parent->hp);
}

// The sign is the reverse of ChangeHp: a positive value heals. A loss is refused outright while
// BloodAnger is held.
void PlayerRoleFuncBase::AddHp(int value) {
    if (value < 0 && SpecialStateElement::Holds(parent, SpecialStateID::BloodAnger)) return;
    const float before = parent->hp;
    parent->hp = Min(before + static_cast<float>(value), parent->battleRoleInfo->GetMaxHp());
    parent->onHpChanged(before, parent->hp);
}

bool PlayerRoleFuncBase::IsLastAi() const {
    // With three enemy rows this holds only while the count of kills stands at exactly three.
    return Battle().Rules().countsKillsToLastEnemy && PlayerBattle::EnemyRowsOfNode() == killAiCount;
}

// Revival on a beach landing

int PlayerRoleFuncBase::canReviveCount() {
    const Ref<Constant> row = Constant::Of(ConstantGroup::Revive);
    return row ? Util::ToInt(row->value1) : kDefaultReviveOffers;
}

// Without a known killer the answer is no, which selects the second name of each cut-scene pair
// below.
bool PlayerRoleFuncBase::isMeleeTimeLine() const {
    if (!killPlayerAi) return false;
    const AIModelID model = killPlayerAi->AiInfo->modelID;
    return model == AIModelID::Zombie_Melee || model == AIModelID::Zombie_Melee_Big;
}

std::string PlayerRoleFuncBase::showDieTt() const {
    const Ref<Constant> row = Constant::Of(ConstantGroup::Revive);
    return isMeleeTimeLine() ? row->value5 : row->value6;
}

std::string PlayerRoleFuncBase::showReTt() const {
    const Ref<Constant> row = Constant::Of(ConstantGroup::Revive);
    return isMeleeTimeLine() ? row->value7 : row->value8;
}

// The hit points stay as they were before the blow for as long as this runs; `change` is what the
// blow costs if the player is not revived.
Routine PlayerRoleFuncBase::DieAndRevive(float change) {
    const bool isHard = Battle().Hardness() >= BattleHard::H2;
    isInReviveing = true;
    PlayerBattle::PauseForDeath();
    co_await PlayDeath();

    // One revival per attempt is free from H2 upwards and does not raise reviveCount: with an
    // allowance of 3, such a battle permits 1 + 3 = 4.
    if (isHard && isFirstRevive) {
        co_await PlayFirstRevive();
        isFirstRevive = false;
        Revive();
    } else if (reviveCount >= canReviveCount()) {
        // The allowance is used up, so no offer is made and the blow is charged at once.
        ApplyHp(change);
    } else {
        co_await OfferRevive(change);
    }
}

Routine PlayerRoleFuncBase::PlayDeath() {
    const Ref<AnimatorObject> scene = StartCutScene(showDieTt());
    dieTimeLine = scene;
    if (!scene) co_return;
    co_await WatchCutScene(scene);
    // The watch also ends when the scene is destroyed, so it is tested again before it is touched.
    if (!scene) co_return;
    // Skipped or not, it holds its last picture behind whatever comes next.
    scene->Jump(scene->timeline->Duration());
    scene->Pause();
}

Routine PlayerRoleFuncBase::PlayFirstRevive() {
    // The old scene goes before dieTimeLine is pointed at the new one; in the other order nothing
    // would be left to remove it by.
    RemoveDeathScene();
    const Ref<AnimatorObject> scene = StartCutScene(showReTt());
    // So that a retry in the meantime removes this one too.
    dieTimeLine = scene;
    if (scene) co_await WatchCutScene(scene);
    RemoveDeathScene();
}

Routine PlayerRoleFuncBase::OfferRevive(float change) {
    const auto result = New<RebirthResult>();
    const Ref<AIBase> killer = killPlayerAi;
    const Ref<Entity> killerView = killer ? killer->view() : nullptr;
    CampaignScreens().OfferRevival({.result = result,
                                    .melee = isMeleeTimeLine(),
                                    .revivesLeft = canReviveCount() - reviveCount,
                                    .player = parent->entity,
                                    .killer = killer,
                                    .killerView = killerView});
    // The window answers in two steps: isClick says a choice was made, isFinish that the window is
    // done. isClose is read once in between, so it has to be set by the time isClick is.
    co_await Until([result] { return result->isClick; });
    if (result->isClose) RemoveDeathScene();
    co_await Until([result] { return result->isFinish; });

    if (result->isRevive) {
        ++reviveCount;
        co_return Revive();
    }
    // A refusal lets the postponed blow land: with 20 points left and a change of 35, ApplyHp
    // stops at 0 and the player dies.
    isInReviveing = false;
    reviveCount = 0;
    Break();
    ApplyHp(change);
}

/// Empty when the cut-scene is missing; the revival then goes on without it.
Ref<AnimatorObject> PlayerRoleFuncBase::StartCutScene(const std::string& name) {
    const auto prefab = ResMgr::Instance().LoadTimeLine(name);
    if (!prefab) return nullptr;
    const Ref<AnimatorObject> scene = Instantiate(prefab, parent->entity);
    Util::SetPosZero(scene->entity);
    if (const auto dresser = scene->entity->Get<PlayerRebirthTlController>()) dresser->Init(killPlayerAi.Lock());
    scene->animatorKey = showDieTt();
    // PlayDeath still needs the scene after its end, to hold the last picture; RemoveDeathScene
    // destroys it.
    scene->autoKill = false;
    // PauseForDeath has paused the battle by now, so the scene must not depend on scaled time.
    scene->timeline->unscaledTime = true;
    scene->Play();
    return scene;
}

Routine PlayerRoleFuncBase::WatchCutScene(Ref<AnimatorObject> scene) {
    // An earlier skip or a refused revival leaves this set, which would end the new scene at once.
    isJumpTl = false;
    const auto isOver = [this, scene] { return !scene || scene->isDone || isJumpTl; };
    // Measured in unscaled time because of the pause. A scene that is over within this second
    // never shows the skip button.
    const double skippableAt = Time::UnscaledNow() + kSecondsUntilSkippable;
    co_await Until([isOver, skippableAt] { return isOver() || Time::UnscaledNow() >= skippableAt; });
    if (isOver()) co_return;
    BattleScreens().OfferSkip({this, &PlayerRoleFuncBase::Break});
    co_await Until(isOver);
    // Needed when the scene ran to its end; after a skip, Break has already withdrawn the button.
    BattleScreens().WithdrawSkip();
}

// Ends only the watching of the scene; the revival routine carries on with its next step.
void PlayerRoleFuncBase::Break() {
    isJumpTl = true;
    BattleScreens().WithdrawSkip();
}

void PlayerRoleFuncBase::RemoveDeathScene() {
    if (dieTimeLine) dieTimeLine->entity->Destroy();
}

// The lethal blow was stopped before it was charged, so there is no loss to give back here.
void PlayerRoleFuncBase::Revive() {
    isInReviveing = false;
    if (killPlayerAi && killPlayerAi->AiInfo->isMeleeAttacker) killPlayerAi->Hurt(kRetaliation);
    SkillManager::Instance().BreakSkill(false);
    parent->LandInvincible();
    PlayerBattle::ResumeAfterRevival();
}

// Campaign battles

void PVEPlayerRoleFunc::Init(const Ref<RoleInfo>& info) {
    PlayerRoleFuncBase::Init(info);
    // ApplyHp and AddHp take the maximum from these values, so they must be in place before the
    // first change of hit points.
    const auto stats = New<PVPBattleRoleInfo>(parent);
    stats->weaponInfo = WeaponSystem::Instance().currentWeapon;
    parent->battleRoleInfo = stats;
}

void PVEPlayerRoleFunc::Rebirth() { AudioController::Instance().Stop(AudioType::Helicopter); }

void PVEPlayerRoleFunc::Update() {
    if (parent->isDead || PlayerBattle::HasResult()) return;

    // Only the talent lets a prop show how far it is heard, so without it the look finds nothing to show: what it
    // would do is hide the props last shown, as the talent went.
    if (!Stage::HasTalent(TalentName::SoundPerception)) {
        // The list is emptied as it is read, so the effects are closed once and later frames find
        // nothing to do.
        for (const Weak<VocalizationObject>& prop : std::exchange(lastList, {})) {
            if (prop) prop->CloseEffect();
        }
        return;
    }
    List<Weak<VocalizationObject>> lookedAt;
    // Starts at the camera but follows the role's forward direction, and takes every hit along the
    // way, so a prop behind another one shows too.
    for (const RaycastHit& hit : Physics::RaycastAll(parent->camera->entity->Position(), parent->entity->Forward(),
                                                     kLookRange, LayerMask::Of({Layer::kDefault}))) {
        if (const auto prop = hit.entity->Get<VocalizationObject>()) {
            prop->ShowEffect();
            lookedAt.Add(prop);
        }
    }
    // Closes only what has dropped out of sight: after A and B, a look at B and C closes A. A prop
    // destroyed since the last frame is an empty entry and is passed over.
    for (const Weak<VocalizationObject>& prop : std::exchange(lastList, lookedAt)) {
        if (prop && !lookedAt.Contains(prop)) prop->CloseEffect();
    }
}

}  // namespace game
