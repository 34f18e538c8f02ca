/*
 * Answers actors' questions about the battle and passes their requests on to its controllers.
 * Controllers are looked up on each call and not kept, so a call finds what exists at that moment.
 * Without one, queries give null, 0 or an empty list and requests are dropped, but effects fall
 * back on the shared `EffectController`. The mission queries go through `Running` instead.
 */
#include "game/ai/actor/Battlefield.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/CampaignTables.h"
#include "game/player/Role.h"

namespace game::Battlefield {

// The player holds the role weakly; the lock gives the caller a reference that keeps it alive
// during use.
Ref<Role> PlayerRole() { return Player::player ? Player::player->role.Lock() : nullptr; }

Ref<Role> LivingPlayer() {
    const Ref<Role> role = PlayerRole();
    return role && !role->isDead ? role : nullptr;
}

namespace {

void TakeKillingBlow(const Ref<Role>& player) {
    if (!player) return;
    player->ChangeHp(kKillingBlow);
    player->AddBuff(BuffID::Death);
}

}  // namespace

// The event goes out first, and even when there is no player to take the blow. The role is looked
// up only afterwards, so it is the one in place once the listeners have run.
void KillPlayer(const Ref<AIBase>& killer) {
    Events::Event_PlayerDie.Dispatch(killer);
    TakeKillingBlow(PlayerRole());
}

void KillPlayer(const Ref<AIBase>& killer, const Ref<Role>& player) {
    Events::Event_PlayerDie.Dispatch(killer);
    TakeKillingBlow(player);
}

IBattle& Running() { return RunningBattle(); }

Ref<Mission> CurrentMission() { return Running().CurrentMission(); }

// A missing mission or a mission without its row counts as false.
bool MissionRowSays(bool MissionData::* column) {
    const Ref<Mission> mission = CurrentMission();
    return mission && mission->missionData && (*mission->missionData).*column;
}

bool IsLastArrow() { return Running().LastArrowFired(); }

bool NodeHasEndCutScene() {
    const Ref<layout::NodeInfo> node = Running().CurrentNode();
    return node && !node->playerInfo->EndCGName.empty();
}

Ref<Entity> ActorRoot() { return BattleController::Instance().aiTransform; }

List<Ref<AIBase>> Actors(const ActorTest& test) {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    return actors ? actors->GetAiList(test) : List<Ref<AIBase>>();
}

int64_t ActorsVersion() {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    return actors ? actors->ListVersion() : 0;
}

// The test reads `AiInfo` without a check, so each listed actor must have one.
Ref<AIBase> ActorWithUID(int uid) {
    const List<Ref<AIBase>> found = Actors([uid](const Ref<AIBase>& actor) { return actor->AiInfo->UID == uid; });
    return found.IsEmpty() ? nullptr : found.First();
}

Ref<AIBase> Summon(int uid) {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    return actors ? actors->SummonAI(uid) : nullptr;
}

// `BeKilledWays` is read at this moment, so it has to be filled in before the call.
void AddBonus(const Ref<AIBase>& ai, const Ref<IHitObject>& hit) {
    if (const auto values = BattleCtrl<BattleValueCtrl>()) values->AddBonus(ai, hit, ai->BeKilledWays);
}

void ShowIcon(const Ref<AIBase>& ai) {
    if (const auto ui = BattleCtrl<BattleUIController>()) ui->ShowIcon(ai->AiInfo, ai->AiInfo->isKey);
}

Ref<EffectPlay> PlayEffectUnder(EffectName name, const Ref<Entity>& parent) {
    if (const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>()) return effects->Play(name, parent);
    return EffectController::Instance().Play(name, parent);
}

// The receiver is chosen by what exists now, not by who played the effect: with the battle's
// controller gone, it goes to the shared one.
void RecoverEffect(const Ref<EffectAbstract>& effect) {
    if (!effect) return;
    if (const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>()) return effects->Recover(effect);
    EffectController::Instance().Recover(effect);
}

// Poses the effect in the battle's effect layer, or with no parent when the battle has no effect
// controller, and leaves it set to disappear.
Ref<EffectPlay> PlayEffect(EffectName name, Vec3 position, Vec3 euler, float size) {
    const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>();
    const Ref<EffectPlay> play = effects ? effects->Play(name, BattleController::Instance().effectTransform)
                                         : EffectController::Instance().Play(name, nullptr);
    // Guarantees that a result which is not null has its `effect`; `PlayTracer` relies on this.
    if (!play || !play->effect) return nullptr;
    play->effect->entity->SetPose(position, FromEuler(euler));
    // A size of 1 keeps the scale the effect came with; any other value replaces that scale and
    // does not multiply it.
    if (size != 1) play->effect->entity->SetLocalScale(Vec3(size));
    play->SetDispear(true);
    return play;
}

// Flies straight, since gravity is off and the direction is read after the pose is set: a `speed`
// of 20 is 20 units a second along the way `euler` faces. An effect without a `Rigidbody` stays
// where it was put and is still returned.
Ref<EffectPlay> PlayTracer(EffectName name, Vec3 position, Vec3 euler, float speed) {
    const Ref<EffectPlay> play = PlayEffect(name, position, euler);
    if (const Ref<Rigidbody> body = play ? play->effect->entity->Get<Rigidbody>() : nullptr) {
        body->useGravity = false;
        body->velocity = body->entity->Forward() * speed;
    }
    return play;
}

void AddDropProp(const Ref<Entity>& prop) {
    if (const auto props = BattleCtrl<BattlePropsCtrl>()) props->dropProps.Add(prop);
}

// For a prop that leaves the field early, so that it is no longer among those destroyed with the
// battle.
void RemoveDropProp(const Ref<Entity>& prop) {
    if (const auto props = BattleCtrl<BattlePropsCtrl>()) props->dropProps.Remove(prop);
}

}  // namespace game::Battlefield
