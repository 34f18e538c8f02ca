/*
 * Decides how each thrown item ends: by landing, in OnCompletePath, or by an arrow, in OnShot.
 * Both show effects and take the item away, but only a landing can kill the player. Harpoons and
 * acid kill by count, and those counts are kept by the boss or the zombie, since each item is gone
 * after one hit. Acid and the ghost flame are removed after a delay, so they must last until their
 * callbacks have run.
 */
#include "game/ai/actor/weapons/BossThrowItems.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/Long.h"
#include "game/ai/bosses/YeCha.h"
#include "game/ai/zombies/Zombies.h"
#include "game/battle/IBattle.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/props/Tips.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

void Sound(AudioName name) { AudioController::Instance().Play(name, AudioType::Effect); }

// Only switches the arrow off; its entity is not destroyed.
void UseUp(const Ref<ArrowBase>& arrow) { arrow->entity->SetActive(false); }

}  // namespace

REGISTER_CLASS(GuiZhongThrowItem);
REGISTER_CLASS(ZombieThrowerThrowItem);
REGISTER_CLASS(LongThrowItem);
REGISTER_CLASS(WangYueThrowItem);
REGISTER_CLASS(YeChaThrowItem);
REGISTER_CLASS(ZombieThrowItem);
REGISTER_CLASS(Boss_Revival_2ThrowItem);
REGISTER_CLASS(AiSangDuoThrowItem);
REGISTER_CLASS(BanRuoThrowItem);
REGISTER_CLASS(BoreGhostFlameItem);

void ThrownBomb::OnCompletePath() {
    Burst();
    HurtPlayer();
}

void ThrownBomb::OnShot(const Ref<ArrowBase>& arrow) {
    Burst();
    UseUp(arrow);
}

// The ending that a landing and a hit have in common; the landing adds the harm.
void ThrownBomb::Burst() {
    PlayEffect(EffectName::Explosion002);
    Sound(AudioName::blast);
    RemoveGameobject();
}

void LongThrowItem::OnCompletePath() {
    // Counted before the test, so with a limit of 3 the first two landings only draw blood and the
    // third kills. A harpoon that is shot down never gets here and is not counted.
    ++Long::curAttackCount;
    PlayEffect(EffectName::Blood);
    if (Battlefield::LivingPlayer()) {
        if (Long::curAttackCount >= Long::maxAttackCount) HurtPlayer();
        Sound(AudioName::Harpoon_hit);
    }
    RemoveGameobject();
}

void LongThrowItem::OnShot(const Ref<ArrowBase>& arrow) {
    PlayEffect(EffectName::Hit_metal);
    Sound(AudioName::Hit_metal);
    RemoveGameobject();
    UseUp(arrow);
}

void WangYueThrowItem::OnCompletePath() {
    // The flag is tested first, so a harmless needle never reaches HurtPlayer, and the sound is
    // heard only when the player was killed.
    if (isReal && HurtPlayer()) Sound(AudioName::Jinzhen_hit);
    RemoveGameobject();
}

void YeChaThrowItem::OnCompletePath() {
    PlayEffect(EffectName::FireBall_Burst3);
    if (HurtPlayer()) Sound(AudioName::Fireball_hit);
    RemoveGameobject();
}

void YeChaThrowItem::OnShot(const Ref<ArrowBase>& arrow) {
    PlayEffect(EffectName::FireBall_Burst3);
    // The event carries the boss's shared index as it stands at the hit, not one remembered from
    // the throw.
    Events::Event_YeChaHuoQiuBomb.Dispatch(YeCha::attackIndex);
    RemoveGameobject();
    UseUp(arrow);
    Sound(AudioName::hit_huoqiu);
}

void ZombieThrowItem::OnCompletePath() {
    constexpr float kCorrodeSeconds = 0.9f;
    Events::Event_RemoteZombieHit.Dispatch();
    PlayEffect(EffectName::ZombieThrow_Exp);
    Sound(AudioName::sfx_battle_zombie_acidExplosion);
    // Corrode is bound to this item, so the item has to stay until then, and Corrode does the
    // removing.
    Delay::Seconds(kCorrodeSeconds, {this, &ZombieThrowItem::Corrode});
}

void ZombieThrowItem::Corrode() {
    // Comes first, so the acid is cleared away even when its zombie no longer exists. For a dead
    // zombie the hit is still counted and announced, but brings neither tip nor kill.
    RemoveGameobject();
    const Ref<Zombie_BeachLanding> zombie = bindAI;
    if (!zombie) return;
    ++zombie->attackTimes;
    Events::Event_RemoteZombieAttack.Dispatch(zombie);
    if (zombie->isDead) return;

    // The tip needs the exact count and so comes once as the count rises, while the kill takes any
    // count from the maximum on. With a limit of 2 and a maximum of 3, the second hit warns and
    // the third kills.
    if (zombie->attackTimes == zombie->limitAttackTimes) Events::Event_RemoteZombieAttackTip.Dispatch(zombie);
    if (zombie->attackTimes >= zombie->maxAttackTimes && Battlefield::LivingPlayer()) {
        Events::Event_PlayerDie.Dispatch(zombie);
        HurtPlayer();
    }
}

void Boss_Revival_2ThrowItem::Describe(Fields& fields) {
    AIThrowingItem::Describe(fields);
    FIELDS(brokenTip, fallTime);
    OPTIONAL_FIELDS(startEffect, continueEffect);
}

void Boss_Revival_2ThrowItem::OnCreate() {
    brokenTip->SetEnabled(false);
    if (startEffect) startEffect->SetActive(true);
    if (continueEffect) continueEffect->SetActive(true);
    // The boss's death ends the rock as a landing does, without the breaking sound.
    Events::Event_OnBoss_Revival_2Die.Register({this, &Boss_Revival_2ThrowItem::Crumble});
}

// Until this is called the rock cannot be broken, and no thrower is known to name as the killer.
void Boss_Revival_2ThrowItem::SetData(bool isOk, const Ref<AIBase>& aiBase) {
    canBreak = isOk;
    bindAI = aiBase;
}

void Boss_Revival_2ThrowItem::ShowTip() { brokenTip->SetEnabled(true); }

void Boss_Revival_2ThrowItem::Throw(Vec3 targetPos, float flyTime) {
    AIThrowingItem::Throw(targetPos, flyTime);
    if (continueEffect) continueEffect->SetActive(true);
}

// The boss and his view must exist. The head's position is read once, at the start of the fall.
// This tween is apart from the flight, which the base class holds and which is not stopped here.
void Boss_Revival_2ThrowItem::DoFall(const Ref<AIBase>& aiBase) {
    tw.Kill();
    tw = entity->TweenPosition(aiBase->aiView->HeadPoint->Position(), fallTime)
             .OnComplete({this, &Boss_Revival_2ThrowItem::Shatter});
}

void Boss_Revival_2ThrowItem::OnCompletePath() {
    Crumble();
    if (!Battlefield::LivingPlayer()) return;
    // Names the thrower as the killer, before the kill itself, and only in battles whose rules ask
    // for it. The player is hurt either way.
    if (Battlefield::Running().Rules().thrownItemKillsPlayer) Events::Event_PlayerDie.Dispatch(bindAI);
    HurtPlayer();
    AudioController::Instance().PlayOneShot(AudioName::Harpoon_hit);
}

void Boss_Revival_2ThrowItem::OnShot(const Ref<ArrowBase>& arrow) {
    // An unbreakable rock ignores the arrow, which is not used up.
    if (!canBreak) return;
    Shatter();
    UseUp(arrow);
}

// The quiet ending; Shatter adds the sound of breaking.
void Boss_Revival_2ThrowItem::Crumble() {
    PlayEffect(EffectName::Stone_Thrown);
    RemoveGameobject();
}

void Boss_Revival_2ThrowItem::Shatter() {
    Crumble();
    AudioController::Instance().PlayOneShot(AudioName::sfx_rock_break);
}

void AiSangDuoThrowItem::Describe(Fields& fields) {
    AIThrowingItem::Describe(fields);
    FIELDS(bombRadius);
}

void AiSangDuoThrowItem::OnCompletePath() {
    PlayEffect(EffectName::Explosion002);
    if (Battlefield::LivingPlayer()) {
        Sound(AudioName::blast);
        HurtPlayer();
    }
    RemoveGameobject();
}

// Neighbours are removed directly, not through their own OnShot, so the blast does not pass from
// bomb to bomb. With a radius of 3 and bombs at 0, 2 and 4.5, leaving aside the size of their
// colliders, a hit on the first takes the second but not the third.
void AiSangDuoThrowItem::OnShot(const Ref<ArrowBase>&) {
    PlayEffect(EffectName::Explosion002);
    Sound(AudioName::blast);
    // The arrow flies on. The bomb finds itself among its neighbours, and is removed once.
    for (const Ref<Collider>& near : Physics::OverlapSphere(entity->Position(), bombRadius)) {
        const Ref<AiSangDuoThrowItem> neighbour = near->entity->Get<AiSangDuoThrowItem>();
        // A neighbour with several colliders can come up more than once; after the first time it
        // counts as removed, and its effect is not repeated.
        if (!neighbour || neighbour == Ref<AiSangDuoThrowItem>(this) || neighbour->IsRemoved()) continue;
        neighbour->PlayEffect(EffectName::Explosion002);
        neighbour->RemoveGameobject();
    }
    RemoveGameobject();
}

void BanRuoThrowItem::OnCompletePath() {
    PlayEffect(EffectName::Explosion002);
    if (Battlefield::LivingPlayer()) {
        AudioController::Instance().PlayOneShot(AudioName::sfx_slash_hit_player);
        HurtPlayer();
    }
    RemoveGameobject();
}

void BoreGhostFlameItem::Describe(Fields& fields) {
    AISceneItem::Describe(fields);
    FIELDS(showObj, hideObj, delayTime);
}

// The two objects are always set to opposite states, and either may be missing.
void BoreGhostFlameItem::SetEffectShow(bool isShow) {
    if (showObj) showObj->SetActive(isShow);
    if (hideObj) hideObj->SetActive(!isShow);
}

void BoreGhostFlameItem::OnShot(const Ref<ArrowBase>& arrow) {
    UseUp(arrow);
    SetEffectShow(false);
    AudioController::Instance().PlayOneShot(AudioName::Fireball_hit);
    Events::Event_OnBoreGhostFlameBreak.Dispatch();
    // A second arrow before it goes breaks it again and starts the count afresh; the first count removes nothing twice.
    destryTimer = New<Timer>(delayTime);
    destryTimer->OnComplete += {this, &BoreGhostFlameItem::RemoveGameobject};
    destryTimer->Start();
}

void BoreGhostFlameItem::OnDestroy() {
    // The callback is bound to this item, which may go before the count ends, for instance through
    // Explode.
    if (destryTimer) destryTimer->Stop();
}

}  // namespace game
