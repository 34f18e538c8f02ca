/*
 * Gives each kind of zombie its differences from ZombieBase, through overrides that mostly call
 * the base first and then add their own step. Each Construct ends its base work before
 * InitZombieData sets the hit points. After a flinch most kinds restart a move or idle clip, and
 * hits in the stiff window may be offered to listeners as a chance to dodge. The exploding kinds
 * turn a death into a blast that can kill others of their sort, so their flags keep each zombie to
 * one death and one blast.
 */
#include "game/ai/zombies/Zombies.h"

#include "engine/render/Renderer.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/throwing/Throwing.h"

namespace game {
namespace {

REGISTER_AI(Zombie_BeachLanding);
REGISTER_AI(Zombie_Armor);
REGISTER_AI(Zombie_Thrower);
REGISTER_AI(Zombie_Crusher);
REGISTER_AI(Zombie_Raider);
REGISTER_AI(Zombie_Bomber);
REGISTER_AI(Zombie_Buffer);
REGISTER_AI(Zombie_Screecher);

/// A self-detonation is a blow of this much.
constexpr float kSelfBlast = 100;
constexpr float kBlend = 0.1f;

void PlayMove(const Ref<AIBase>& zombie, const std::string& clip) {
    // An empty clip is skipped, which covers a zombie whose moevAni has not been set yet.
    if (zombie->HasCtrls() && !clip.empty()) zombie->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, clip, false, kBlend);
}

/// A hit in the stiff window may make the zombie step aside.
void OfferDodge(ZombieBase& zombie, HitMaterial& dodgeHitMaterial, const Hit& hit) {
    if (!hit.part || !zombie.isStiffCD) return;
    // Stored before the event goes out, so that a listener reads the part struck by this hit and
    // not by the one before.
    dodgeHitMaterial = Hit::MaterialOf(hit.part);
    Events::Event_ZombieBeHited.Dispatch(&zombie);
}

}  // namespace

// The landing zombie

void Zombie_BeachLanding::Construct() {
    ZombieBase::Construct();
    InitZombieData();
    Events::Event_LandPlayerRevive.Register({this, &Zombie_BeachLanding::OnLandPlayerRevive});
}

void Zombie_BeachLanding::Dispose() {
    ZombieBase::Dispose();
    Events::Event_LandPlayerRevive.Unregister({this, &Zombie_BeachLanding::OnLandPlayerRevive});
}

void Zombie_BeachLanding::OnViewObjectLoaded(const Ref<AITransform>& model) {
    ZombieBase::OnViewObjectLoaded(model);
    // The base class may have returned without a view, for a dead zombie or a null model.
    if (!aiView || aiView->mats.IsEmpty()) return;
    // One pick serves every renderer, so the whole body matches, and mat keeps it for
    // PlayerRebirthTlController to copy.
    mat = Random::Pick(aiView->mats);
    for (const Weak<Renderer>& renderer : aiView->zombieRenders) {
        if (renderer) renderer->material = mat;
    }
}

void Zombie_BeachLanding::ShowHit(Hit& hit) {
    // Only the first hit on a known part of a living zombie counts; later ones leave
    // firstHitMaterial as it is.
    if (!isDead && hit.part && !isFirstBeHited) {
        isFirstBeHited = true;
        firstHitMaterial = Hit::MaterialOf(hit.part);
        Events::Event_ZombieFirstBeHited.Dispatch(firstHitMaterial, this);
    }
    ZombieBase::ShowHit(hit);
}

void Zombie_BeachLanding::AnnounceHurt(Hit& hit) {
    ZombieBase::AnnounceHurt(hit);
    OfferDodge(*this, dodgeHitMaterial, hit);
}

void Zombie_BeachLanding::OnPlayHurtAnimComplete() {
    ZombieBase::OnPlayHurtAnimComplete();
    PlayMove(this, moevAni);
}

// The armoured zombie

void Zombie_Armor::Construct() {
    ZombieBase::Construct();
    InitZombieData();
}

void Zombie_Armor::GuardAgainst(Hit& hit) {
    if (!hit.attackObject.Is<ISkillBehaviorItem>()) return;
    // A skill's hit is stopped here and answered with the word IMMUNE; other attacks pass on
    // untouched.
    hit.Then({this, [] { Events::Event_ArrowBeBlocked.Dispatch("IMMUNE"); }});
    hit.Stop();
}

void Zombie_Armor::AnnounceHurt(Hit& hit) {
    ZombieBase::AnnounceHurt(hit);
    Events::Event_BossHurt.Dispatch(hit.part, this, hit.attackObject, hp);
    AudioController::Instance().PlayOneShot(AudioName::sfx_Zombie_Armor_hurt, AudioType::AI);
}

// Draws on its own clips, whichever way AiInfo says it fights.
float Zombie_Armor::PlayDieAnim(HitMaterial) { return PlayDieAnimFrom(deathAnimList); }

void Zombie_Armor::OnPlayHurtAnimComplete() {
    ZombieBase::OnPlayHurtAnimComplete();
    PlayMove(this, AiInfo->moveToMeleeAttackAnim.Anim());
}

// The acid thrower

void Zombie_Thrower::Construct() {
    ZombieBase::Construct();
    InitZombieData();
}

void Zombie_Thrower::AnnounceHurt(Hit& hit) {
    ZombieBase::AnnounceHurt(hit);
    OfferDodge(*this, dodgeHitMaterial, hit);
}

void Zombie_Thrower::OnPlayHurtAnimComplete() {
    ZombieBase::OnPlayHurtAnimComplete();
    if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, AiInfo->idleAnim.Anim(), false, kBlend);
}

// The crusher

void Zombie_Crusher::Construct() {
    ZombieBase::Construct();
    InitZombieData();
}

void Zombie_Crusher::ShowHit(Hit& hit) {
    // As every zombie's, without the word to the enemy archers that their arrow struck.
    if (hit.isHeadShot) BeHeadShot = true;
    if (aiView) aiView->Hurt();
    if (isDead) hit.Stop();
}

// Also stands in for the base version: it picks a melee cry without looking at AiInfo.
void Zombie_Crusher::MournDeath() {
    Events::Event_ZombieTip.Dispatch(this);
    AudioController::Instance().PlayOneShot(Random::Pick(meleeDeathAudioList));
}

void Zombie_Crusher::OnPlayHurtAnimComplete() {
    ZombieBase::OnPlayHurtAnimComplete();
    PlayMove(this, AiInfo->moveToAttackAnim.Anim());
}

// The exploding zombies

void ExplodingZombie::OnViewObjectLoaded(const Ref<AITransform>& model) {
    ZombieBase::OnViewObjectLoaded(model);
    isSelfHurt = false;
}

void ExplodingZombie::DoHurt() {
    // Set before the blow, because the death it may bring reads this flag in DoAttack to leave out
    // the burst.
    isSelfHurt = true;
    Hurt(kSelfBlast);
}

void ExplodingZombie::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    // ZombieBase::BeDead returns silently on a second death, so without this check the steps after
    // it would run again.
    if (hasDied) return;
    ZombieBase::BeDead(hitPartcal, attacker, velocity);
    // Those deaths have burst the body already.
    if (isCriticalStrike || attacker.Is<SwordAuraItem>()) return;
    // The blast and its after-effect measure from the body's position, so the removal comes last.
    DoAttack();
    AfterBlast();
    RemoveBody();
}

void ExplodingZombie::DoAttack() {
    // One blast per zombie. Two that stand in each other's radius would otherwise keep setting
    // each other off.
    if (std::exchange(hasBlown, true)) return;
    const Vec3 at = aiView ? view()->Position() : AiInfo->createPoint;
    if (!isSelfHurt && !isCriticalStrike) Burst();

    const Ref<Role> player = Battlefield::LivingPlayer();
    // The edge counts: with a radius of 3, a player exactly 3 away is hit. An invincible player is
    // passed over, but the enemies around are still hurt.
    if (player && !player->isInvincible && Distance(player->entity->Position(), at) <= damageRadius) {
        // The killer is announced before the hit points change.
        Events::Event_PlayerDie.Dispatch(this);
        player->ChangeHp(attackDamage);
    }
    // A blast may set off another exploding zombie, whose own blast walks the same enemies: each walk is a copy.
    const Ref<AIBase> self = this;
    const List<Ref<AIBase>> near = Battlefield::Actors([&](const Ref<AIBase>& other) {
        return other != self && !other->isDead && other->aiView &&
               Distance(other->view()->Position(), at) <= damageRadius;
    });
    for (const Ref<AIBase>& other : near) {
        // Checked again because the list was made before the first blow: if this blast kills B and
        // B's own blast kills C, the walk finds C dead and passes it.
        if (!other->isDead) other->Hurt(attackDamage);
    }
}

void Zombie_Raider::Construct() {
    ZombieBase::Construct();
    InitZombieData();
}

void Zombie_Bomber::Construct() {
    ZombieBase::Construct();
    InitZombieData();
}

void Zombie_Bomber::AfterBlast() {
    // Asks for the player whether living or not, since the blast just before may have killed him.
    // At a distance of 4 he is outside the default damage radius of 3 but within maskDis, so he
    // gets the mask without the damage.
    const Ref<Role> player = Battlefield::PlayerRole();
    const Vec3 at = aiView ? view()->Position() : AiInfo->createPoint;
    if (player && Distance(player->entity->Position(), at) <= maskDis) Events::Event_ZombieBomberMaskUI.Dispatch();
}

// The buffer and the screecher

void Zombie_Buffer::Construct() {
    ZombieBase::Construct();
    InitZombieData();
}

void Zombie_Buffer::OnPlayHurtAnimComplete() {
    ZombieBase::OnPlayHurtAnimComplete();
    // Resumes the clip held in moevAni, as the landing zombie does.
    PlayMove(this, moevAni);
}

void Zombie_Screecher::Construct() {
    ZombieBase::Construct();
    InitZombieData();
}

// Uses the melee clips even if AiInfo marks it as a ranged attacker, where the base class would
// choose the remote ones.
float Zombie_Screecher::PlayDieAnim(HitMaterial) { return PlayDieAnimFrom(meleeDeathAniList); }

}  // namespace game
