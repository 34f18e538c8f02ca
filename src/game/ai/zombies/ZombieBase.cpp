/*
 * Runs the life of a zombie from construction to the removal of its body, on top of HumanAttacker,
 * whose hooks it overrides. Construct fills the clip and sound lists, InitZombieData sets the hit
 * points and listens for critical strikes, and OnViewObjectLoaded puts up the pooled view. A hurt
 * goes through two timed states, isHurting and then isStiffCD, and new reactions wait until both
 * are clear. In death PlayDieAnimFrom schedules RemoveBody, while LayBody may burst the body and
 * remove it sooner. The ZombieRules functions serve the timers, the daily modifiers and the
 * preloading of acid throws.
 */
#include "game/ai/zombies/ZombieBase.h"

#include "engine/scene/Assets.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Holiday.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/daily/DailyModifier.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/data/enums/AIModelID.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/skills/cards/ExplosiveArrow.h"
#include "game/skills/cards/PrecisionPierce.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/falcon/FalconAidProjectiles.h"
#include "game/skills/throwing/Beacon.h"
#include "game/skills/throwing/Grenade.h"

namespace game {
namespace {

/// How far above its feet a zombie bursts.
constexpr float kBurstHeight = 0.5f;
/// The body stays this long after its death clip.
constexpr float kBodyLingers = 0.5f;

/// What blows a body apart rather than letting it fall.
bool BlowsApart(const Ref<IAttackObject>& attacker) {
    if (attacker.Is<ExplosiveArrowItem>() || attacker.Is<ThrowableItem_Grenade>() ||
        attacker.Is<FalconAidGrenadeItem>() || attacker.Is<FalconAidEagleChargeItem>() ||
        attacker.Is<ThrowableItem_Beacon>()) {
        return true;
    }
    // A precision pierce counts only in its enhanced form; a plain one leaves the body to fall.
    const Ref<PrecisionPierceItem> pierce = attacker.As<PrecisionPierceItem>();
    return pierce && pierce->IsEnhanced();
}

void ReturnArrowsIn(const Ref<Entity>& body) {
    if (!body) return;
    // The arrows are children of the body, so they go back to the stage before the body is
    // unloaded.
    for (const Ref<ArrowBase>& arrow : body->GetAllInChildren<ArrowBase>()) Stage::ReturnArrow(arrow);
}

}  // namespace

float ZombieRules::BerserkFactor() {
    if (!Battlefield::Running().IsDailyChallenge()) return 1;
    for (const Ref<DailyModifier>& modifier : DailyChallenge::Instance().allDailyModifiers) {
        // The first berserk modifier in the list decides; a challenge without one falls through to
        // 1.
        if (modifier->modeType == DailyModifierModeType::BerserkEraModifier) return modifier->value;
    }
    return 1;
}

float ZombieRules::SpeedBase() {
    float base = 1;
    if (!Battlefield::Running().IsDailyChallenge()) return base;
    for (const Ref<DailyModifier>& modifier : DailyChallenge::Instance().allDailyModifiers) {
        // The potion's value replaces the base and is not added to it: a moveSpeedAdd of 1.2 gives
        // 1.2, not 2.2. With several potions the last in the list wins.
        if (const auto potion = modifier.As<SpeedPotionModifier>()) base = potion->moveSpeedAdd;
    }
    return base;
}

void ZombieBase::Construct() {
    using enum AudioName;
    meleeDeathAudioList = {sfx_battle_zombieMelee_death_01, sfx_battle_zombieMelee_death_02,
                           sfx_battle_zombieMelee_death_03};
    remoteDeathAudioList = {sfx_battle_zombieRemote_death_01, sfx_battle_zombieRemote_death_02};
    remoteBornAudioList = {sfx_battle_zombieRemote_sound_01, sfx_battle_zombieRemote_sound_02};
    meleeDeathAniList = {"Zombie_Melee_Dead1",  "Zombie_Melee_Dead5",  "Zombie_Melee_WalkDead1", "Zombie_Melee_Dead8",
                         "Zombie_Melee_Dead12", "Zombie_Melee_Dead16", "Zombie_Melee_WalkDead3"};
    remoteDeathAniList = {"Zombie_Remote_Dead1", "Zombie_Remote_WalkDead2", "Zombie_Remote_Dead2",
                          "Zombie_Remote_Dead7"};
    HumanAttacker::Construct();
    // Held weakly, so a zombie does not keep the controller alive; each use locks it and has a
    // fallback for when it is gone.
    aiController = BattleCtrl<BattleAICtrl>();
}

void ZombieBase::InitZombieData() {
    // Both start from the same value, the row's hit points as adjusted by the battlefield.
    hp = preHP = Battlefield::Running().ZombieBirthHp(AiInfo->hp);
    isHurting = isStiffCD = isCriticalStrike = false;
    // Paired with the Unregister in Dispose. A kind that skipped this call would never learn of
    // its critical strike.
    Events::Event_CriticalStrike.Register({this, &ZombieBase::OnCriticalStrike});
}

void ZombieBase::OnCriticalStrike(const Ref<AIBase>& enemy) {
    // Every zombie listens, so the flag lands on the one struck whichever hears first.
    if (const Ref<ZombieBase> zombie = enemy.As<ZombieBase>()) zombie->isCriticalStrike = true;
}

void ZombieBase::Dispose() {
    HumanAttacker::Dispose();
    // The callbacks of these timers call into this zombie, so none may be left running once it is
    // disposed of.
    for (Ref<Timer>* timer : {&hurtTimer, &stiffTimer, &deathTimer}) ZombieRules::Stop(*timer);
    Events::Event_CriticalStrike.Unregister({this, &ZombieBase::OnCriticalStrike});
}

void ZombieRules::Restart(Ref<Timer>& timer, float seconds, const Callback<>& done) {
    // Without this the earlier timer could still complete and run its callback beside the new one.
    Stop(timer);
    timer = New<Timer>(seconds);
    timer->OnComplete += done;
    timer->Start();
}

void ZombieRules::Stop(Ref<Timer>& timer) {
    // The caller's reference is already null when Dispose runs, so stopping twice, or stopping a
    // timer that was never started, does nothing.
    if (timer) std::exchange(timer, nullptr)->Dispose();
}

void ZombieRules::LoadAcidThrow(const AIBase& thrower) {
    // The flask's path is built from the thrower's grenade value; a thrower without AiInfo still
    // gets its sounds loaded.
    if (thrower.AiInfo) Assets::Load<Entity>("AIGoods/ThrowItem/" + ToString(thrower.AiInfo->grenade));
    AudioController& audio = AudioController::Instance();
    audio.GetAudioClip(AudioName::sfx_battle_zombie_acidAttack);
    audio.GetAudioClip(AudioName::sfx_battle_zombie_acidExplosion);
}

// The view

void ZombieBase::OnViewObjectLoaded(const Ref<AITransform>& model) {
    // A view that arrives after the death is not put up, and no tip or birth sound follows.
    if (isDead) return;
    // Full health is whatever hp holds when the view arrives, so a change made since
    // InitZombieData counts towards it. It is set even when the model is null.
    MaxHp = hp;
    if (!model) return;
    // Views of one model come from one pool for the whole battle; a removed zombie's view is destroyed all the same.
    const Ref<BattleAICtrl> actors = aiController.Lock();
    PutUpPooledView(model, actors ? &actors->poolDic : nullptr);
    LoadViewComplete();
    // The weapon of an armed kind is mounted on this one.
    OnLoadViewComplete();
    OnLoadTransComplete(aiView);
    if (!AiInfo->isMeleeAttacker) AudioController::Instance().PlayOneShot(Random::Pick(remoteBornAudioList));
    Events::Event_ZombieTip.Dispatch(this);
}

// Hurts

void ZombieBase::PriceByPart(Hit& hit) {
    HumanAttacker::PriceByPart(hit);
    // A head struck costs twice, whatever the blow: an arrow's price or a fixed damage.
    if (hit.material == HitMaterial::Head) hit.damage *= 2;
}

void ZombieBase::ReactToHurt(HitMaterial material) {
    // One reaction at a time. With a flinch of 1 second and a stiffTime of 5, a hit at second 0
    // starts the flinch, and hits until second 6 pass without a new one.
    if (isDead || isHurting || isStiffCD) return;
    isHurting = true;
    // A hit with no known part flinches as a body hit. Without a controller the length is 0, but
    // the timer is still used, since its completion is what opens the stiff window.
    const float length = AiCtrl ? AiCtrl->OnHurt(material == HitMaterial::None ? HitMaterial::Body : material) : 0;
    ZombieRules::Restart(hurtTimer, length, {this, &ZombieBase::OnPlayHurtAnimComplete});
}

void ZombieBase::OnPlayHurtAnimComplete() {
    isHurting = false;
    isStiffCD = true;
    ZombieRules::Restart(stiffTimer, stiffTime, {this, [this] { isStiffCD = false; }});
}

// Death

void ZombieBase::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    // The flag goes up before the base class runs, so a second call, even one made from within
    // this death, stops here and neither the sound nor the events repeat.
    if (std::exchange(hasDied, true)) return;
    HumanAttacker::BeDead(hitPartcal, attacker, velocity);
    MournDeath();
}

void ZombieBase::MournDeath() {
    AudioName cry;
    if (AiInfo->isMeleeAttacker) {
        cry = Random::Pick(meleeDeathAudioList);
    } else {
        cry = Random::Pick(remoteDeathAudioList);
        Events::Event_RemoteZombieAttackTip.Dispatch(this);
    }
    Events::Event_ZombieTip.Dispatch(this);
    // The armoured model stays silent here, although a cry has been picked for it; the events
    // above are sent for it as well.
    if (AiInfo->modelID != AIModelID::Zombie_Armor) AudioController::Instance().PlayOneShot(cry);
}

float ZombieBase::PlayDieAnim(HitMaterial) {
    return PlayDieAnimFrom(AiInfo->isMeleeAttacker ? meleeDeathAniList : remoteDeathAniList);
}

float ZombieBase::PlayDieAnimFrom(const List<std::string>& clips) {
    // With no view, controllers or clips the death takes no time, and no removal is scheduled from
    // here.
    if (!aiView || !HasCtrls() || clips.IsEmpty()) return 0;
    dieAnimName = Random::Pick(clips);
    const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, dieAnimName, true, 0);
    // A clip of 2 seconds has the body removed after 2.5. On the last arrow no timer is started,
    // so the body stays in sight.
    if (!Battlefield::IsLastArrow())
        ZombieRules::Restart(deathTimer, length + kBodyLingers, {this, &ZombieBase::RemoveBody});
    return length;
}

void ZombieBase::LayBody(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity,
                         float dieAnimTime) {
    if (!BlowsApart(attacker)) {
        PuppetDead(hitPartcal, attacker, velocity, dieAnimTime);
    } else if (LetGoOfBody(velocity)) {
        aiView->ZombieBeDead(attacker);
    }

    // A critical strike comes before the sword aura, so a death with both bursts once. The heads
    // are looked for among the body's children, so they go off before RemoveBody gives the arrows
    // back and hides the view.
    if (isCriticalStrike) {
        Burst();
        ExplodeArrowHeads();
        RemoveBody();
    } else if (attacker.Is<SwordAuraItem>()) {
        Burst();
        RemoveBody();
    }
}

void ZombieBase::Burst() const {
    // A zombie without a view bursts where it was created.
    const Vec3 at = aiView ? view()->Position() : AiInfo->createPoint;
    Battlefield::PlayEffect(EffectName::Explosion_Zombie, at + kUp * kBurstHeight);
    AudioController::Instance().PlayOneShot(AudioName::sfx_zombie_raider_explosion);
}

void ZombieBase::ExplodeArrowHeads() const {
    if (!aiView) return;
    for (const Ref<ExplosiveArrowItem>& head : view()->GetAllInChildren<ExplosiveArrowItem>()) {
        if (!head->isActive || head->isExplore) continue;
        // Marked before its damage is dealt, so that another walk over the same heads, started by
        // that damage, does not set it off twice.
        head->isExplore = true;
        const Vec3 at = head->entity->Position();
        Battlefield::PlayEffect(EffectName::ExplosionArrow, at, ToEuler(head->entity->Rotation()));
        AudioController::Instance().PlayOneShot(AudioName::sfx_skill_blastArrow_blast);
        Events::Event_Boom.Dispatch(at);
        head->MakeDamage(at);
    }
}

void ZombieBase::RemoveBody() {
    // Without a view there is nothing to give back or hide, and the controller is not told.
    if (!aiView) return;
    ReturnArrowsIn(view());
    // Whoever is still handling the hit or the death that removed it may reach for its view and controllers until
    // the frame ends: the body is hidden now and unloaded afterwards.
    view()->SetActive(false);
    Delay::Frames(1, {this, [this] {
                          if (const Ref<BattleAICtrl> actors = aiController.Lock()) {
                              // The controller takes the zombie out of the battle. If it has gone
                              // by the next frame, the zombie unloads its own view.
                              actors->RemoveAI(this);
                          } else {
                              UnloadView();
                          }
                      }});
}

}  // namespace game
