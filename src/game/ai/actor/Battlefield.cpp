#include "game/ai/actor/Battlefield.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/core/pools/EffectController.h"
#include "game/data/profile/Player.h"
#include "game/player/Role.h"

namespace game::Battlefield {

Ref<Role> PlayerRole() { return Player::player ? Player::player->role.Lock() : nullptr; }

Ref<Role> LivingPlayer() {
    const Ref<Role> role = PlayerRole();
    return role && !role->isDead ? role : nullptr;
}

bool IsPVE() {
    // TODO(battle): whether BattleController's CurrentBattleType is PVE.
    return false;
}

Ref<Mission> CurrentMission() {
    // TODO(battle): the PVE controller's m_mission.
    return nullptr;
}

bool IsLastArrow() {
    // TODO(battle): the PVE controller's IsLastArrow.
    return false;
}

bool NodeHasEndCutScene() {
    // TODO(battle): whether the running node's playerInfo has an EndCGName.
    return false;
}

Ref<Entity> ActorRoot() {
    // TODO(battle): BattleController's aiTransform.
    return nullptr;
}

List<Ref<AIBase>> Actors(const ActorTest& test) {
    // TODO(battle): BattleAICtrl's GetAiList.
    return {};
}

Ref<AIBase> ActorWithUID(int uid) {
    const List<Ref<AIBase>> found = Actors([uid](const Ref<AIBase>& actor) { return actor->AiInfo->UID == uid; });
    return found.IsEmpty() ? nullptr : found.First();
}

Ref<AIBase> Summon(int uid) {
    // TODO(battle): BattleAICtrl's SummonAI.
    return nullptr;
}

void Blast(Vec3 center, float radius) {
    constexpr float kDamage = 200;
    constexpr float kPush = 10;
    const auto isCaught = [&](const Ref<AIBase>& actor) {
        const AIType side = actor->AiInfo->aiType;
        return (side == AIType::Enemy || side == AIType::Neutral) && actor->view() &&
               Distance(actor->view()->Position(), center) <= radius;
    };
    for (const Ref<AIBase>& victim : Actors(isCaught)) {
        if (!victim->view()) continue;
        victim->Hurt(kDamage, nullptr, nullptr, Normalized(Horizontal(victim->view()->Position() - center)) * kPush);
    }
}

List<Ref<KillWayInfo>> GetKillWay(const Ref<AIBase>& ai, const Ref<IHitObject>& part,
                                  const Ref<IAttackObject>& attacker) {
    // TODO(battle): BattleAICtrl's GetKillWay.
    return {};
}

void AddBonus(const Ref<AIBase>& ai, const Ref<IHitObject>& part) {
    // TODO(battle): BattleValueCtrl's AddBonus, with the actor's BeKilledWays.
}

void ShowIcon(const Ref<AIBase>& ai) {
    // TODO(battle): BattleUIController's ShowIcon, with the record and its isKey.
}

Ref<EffectPlay> PlayEffect(EffectName name, Vec3 position, Vec3 euler, float size) {
    // TODO(battle): go through BattleEffectCtrl while there is one, so that the battle's end clears the effect.
    const Ref<EffectPlay> play = EffectController::Instance().Play(name, nullptr);
    if (!play || !play->effect) return nullptr;
    play->effect->entity->SetPose(position, FromEuler(euler));
    if (size != 1) play->effect->entity->SetLocalScale(Vec3(size));
    play->SetDispear(true);
    return play;
}

Ref<EffectPlay> PlayTracer(EffectName name, Vec3 position, Vec3 euler, float speed) {
    const Ref<EffectPlay> play = PlayEffect(name, position, euler);
    if (const Ref<Rigidbody> body = play ? play->effect->entity->Get<Rigidbody>() : nullptr) {
        body->useGravity = false;
        body->velocity = body->entity->Forward() * speed;
    }
    return play;
}

void AddDropProp(const Ref<Entity>& prop) {
    // TODO(battle): add it to BattlePropsCtrl's dropProps.
}

void RemoveDropProp(const Ref<Entity>& prop) {
    // TODO(battle): remove it from BattlePropsCtrl's dropProps.
}

}  // namespace game::Battlefield
