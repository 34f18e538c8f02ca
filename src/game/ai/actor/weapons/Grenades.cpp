/*
 * Thrown items that go off where they land. Landing leads to Explode, which the grenade kinds
 * override to give a smoke cloud, a flash event or a delayed blast before they remove themselves.
 * The bottle instead stays on the ground as a burning trigger for a set time and schedules a
 * delayed hurt for whoever enters it.
 */
#include "game/ai/actor/weapons/Grenades.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Blast.h"
#include "game/player/Role.h"

namespace game {

REGISTER_CLASS(GrenadeItem);
REGISTER_CLASS(SmokeGrenade);
REGISTER_CLASS(FlashGrenade);
REGISTER_CLASS(Grenades);
REGISTER_CLASS(BurningBottleItem);

void GrenadeItem::Explode() {
    PlayEffect(EffectName::Smoke_YanWuDan);
    RemoveGameobject();
}

void SmokeGrenade::Explode() {
    constexpr float kCloudSize = 7;
    AudioController::Instance().PlayOneShot(AudioName::Smoke_Bomb, entity->Position());
    PlayEffect(EffectName::Smoke_YanWuDan, kCloudSize);
    RemoveGameobject();
}

void FlashGrenade::Explode() {
    constexpr float kRiseSeconds = 0.1f;
    constexpr float kHoldSeconds = 1.2f;
    constexpr float kFadeSeconds = 0.5f;
    AudioController::Instance().PlayOneShot(AudioName::Flash_Bomb, entity->Position());
    // The event carries rise, hold and fade, 1.8 seconds in all; listeners do the rest, so the
    // grenade can go at once.
    Events::Event_HadFlash.Dispatch(kRiseSeconds, kHoldSeconds, kFadeSeconds);
    RemoveGameobject();
}

void Grenades::Describe(Fields& fields) {
    GrenadeItem::Describe(fields);
    FIELDS(DamageRadius);
}

void Grenades::Explode() {
    PlayEffect(EffectName::Explosion002);
    // A second call during the delay repeats the effect but not the damage.
    if (!damaging.IsRunning()) damaging = StartRoutine(MakeDemage());
}

Routine Grenades::MakeDemage() {
    constexpr float kShockDelay = 0.3f;
    co_await Seconds(kShockDelay);
    if (const Ref<Role> player = Battlefield::LivingPlayer()) {
        // Measured after the 0.3 second delay, so a player who has left the radius by then is
        // spared. Without a living player the blast is skipped as well, yet the grenade is still
        // removed.
        if (Distance(player->view()->Position(), entity->Position()) < DamageRadius) HurtPlayer();
        Blast::OfEnemyWeapon(entity->Position(), DamageRadius).Deal();
    }
    RemoveGameobject();
}

void BurningBottleItem::Describe(Fields& fields) {
    AIThrowingItem::Describe(fields);
    FIELDS(burningTime, delayDeathTime, damage, bottle, flame);
}

void BurningBottleItem::ShowFire(bool burning) {
    isBomb = burning;
    bottle->SetActive(!burning);
    flame->SetActive(burning);
}

void BurningBottleItem::Explode() {
    ShowFire(true);
    PlayEffect(EffectName::FloorFire);
    Delay::Seconds(burningTime, {this, &BurningBottleItem::RemoveGameobject});
}

void BurningBottleItem::OnTriggerEnter(const Ref<Collider>& other) {
    // Until it lands the bottle is not burning, and whatever it touches in flight is ignored.
    if (!isBomb) return;
    // The burns belong to their victims, and so outlast the fire.
    if (const auto view = other->entity->Get<AITransform>(); view && view->parent) {
        const auto burn = [enemy = view->parent, damage = damage] {
            // Checked when the delay ends, since the enemy may have died or gone in the meantime.
            if (enemy && !enemy->isDead) enemy->Hurt(damage);
        };
        Delay::Seconds(delayDeathTime, {view, burn});
    } else if (const Weak<Role> player = other->entity->Get<Role>()) {
        const auto burn = [player, damage = damage] {
            if (!player->isDead) player->ChangeHp(damage);
        };
        Delay::Seconds(delayDeathTime, {player, burn});
    }
}

}  // namespace game
