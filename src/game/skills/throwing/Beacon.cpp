/*
 * Runs a thrown beacon that draws enemies to it for a time and may end in an explosion. The skill
 * gathers its numbers from the card arguments and the level bonuses, and `Init` copies them into
 * the item. From there control goes from `Throw` to `OnImpact`, which starts the timer and opens
 * the way for `Lure`, and on to `OnBeaconExpire`, which explodes, releases the enemies and puts
 * the item back in the hand. The item is reused, so each stage resets what the last throw left
 * behind.
 */
#include "game/skills/throwing/Beacon.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/SoundPlayer.h"
#include "game/player/Role.h"
#include "game/skills/cards/CardSkill.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/status/BuffManager.h"
#include "game/skills/status/Buffs.h"

namespace game {
namespace {

// `OnBeaconExpire` tests the same threshold as `> 29`, so the two must change together.
constexpr int kExplosionLevel = 30;

}  // namespace

void Beacon::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    beaconDuration = CardSkill::Arg(args, 0);
    range = baseRange = CardSkill::Arg(args, 1);
    // Bonuses start from zero here, and `OnLevelInit` then fills in those that the level grants.
    explosionDamage = explosionRange = attractSpeedBonus = 0;
    GameDebug::Log("Beacon: lures for {} s within {}", beaconDuration, range);
}

void Beacon::OnLevelInit(int level) {
    const float p1 = CardSkill::Param(*this, level);
    switch (level) {
        // The only bonus that scales with the skill's current level; the others are fixed steps.
        case 0: return CardSkill::ShortenCD(*this, p1 * GetLevel());
        case 5:
        // The gain is a share of `baseRange`, so the steps don't compound: with a base of 10 and
        // 0.2 at both levels, the range goes from 10 to 12 to 14, not 14.4.
        case 20: return CardSkill::Change(*this, "range", range, range + p1 * baseRange);
        case 10:
        case 25: return CardSkill::Change(*this, "beaconDuration", beaconDuration, beaconDuration + p1);
        case 15: attractSpeedBonus = p1; return CardSkill::Log(*this, "attractSpeedBonus", 0, attractSpeedBonus);
        case kExplosionLevel:
            explosionRange = p1;
            explosionDamage = CardSkill::Param(*this, level, 1);
            return CardSkill::Log(*this, "explosionDamage", 0, explosionDamage);
        default: return;
    }
}

void Beacon::OnBreak(const Ref<SkillBehavior>& skillBehavior) {
    timer1.Kill();
    // A break by `SwordAura` still kills the timer but doesn't bring the weapon out.
    if (skillBehavior.Is<SwordAura>()) return;
    ThrowSequence::TakeOutWeapon();
}

void Beacon::ClearThrown() {
    if (const Ref<ThrowingController> controller = ThrowingController::OfPlayer()) controller->DestroyAllBeaconItems();
}

// The beacon

void ThrowableItem_Beacon::Describe(Fields& fields) {
    ThrowableItem::Describe(fields);
    FIELDS(mesh, meshBase, effectArea, effectExplosion, trail, lightBeamEffect, maxDistance, crossFloorYThreshold);
}

void ThrowableItem_Beacon::Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>&) {
    skill = owner.As<Beacon>();
    if (!skill) return;
    // The numbers are copied, so a later change in the skill reaches this item only through
    // another `Init`.
    range = skill->range;
    beaconDuration = skill->beaconDuration;
    attractSpeedBonus = skill->attractSpeedBonus;
    explosionDamage = skill->explosionDamage;
    explosionRange = skill->explosionRange;
    if (effectArea) effectArea->SetLocalScale(Vec3(range));
    if (lightBeamEffect) lightBeamEffect->SetActive(false);
    GameDebug::Log("Beacon item: radius {}, {} s, speed bonus {}, explosion {} within {}", range, beaconDuration,
                   attractSpeedBonus, explosionDamage, explosionRange);
}

void ThrowableItem_Beacon::Throw(Vec3 initialVelocity) {
    if (isThrown) return;
    if (mesh) mesh->SetActive(true);
    if (trail) trail->SetActive(true);
    // Hides what an earlier landing or explosion switched on, as the same item is thrown again.
    for (const Weak<Entity>& part : {meshBase, effectArea, effectExplosion, lightBeamEffect}) {
        if (part) part->SetActive(false);
    }
    isBeaconActive = false;
    ThrowableItem::Throw(initialVelocity);
}

void ThrowableItem_Beacon::OnImpact(Vec3, Vec3) {
    if (trail) trail->SetActive(false);
    if (meshBase) meshBase->SetActive(true);
    if (lightBeamEffect) {
        if (const Ref<ParticleSystem> beam = lightBeamEffect->Get<ParticleSystem>()) {
            lightBeamEffect->SetActive(true);
            // Stopped and cleared before playing, so that the beam starts afresh instead of
            // carrying on from an earlier throw.
            beam->Stop();
            beam->Clear();
            beam->Play();
        }
    }
    if (effectArea) {
        effectArea->SetActive(true);
        effectArea->SetLocalScale(Vec3(range));
    }
    // The collider is added on the first landing if the entity has none, and found again on later
    // ones.
    Ref<SphereCollider> sphere = entity->Get<SphereCollider>();
    if (!sphere) sphere = entity->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(range);
    sphere->SetEnabled(true);
    isBeaconActive = true;
    // Lets `Throw` accept the item again, as it refuses while this is set.
    isThrown = false;
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_EMP);
    // A timer left from an earlier landing would end the new lure too soon.
    durationTimer.Kill();
    durationTimer = Tween::Interval(this, beaconDuration).OnComplete({this, &ThrowableItem_Beacon::OnBeaconExpire});
    // Must come before the new handle is stored, or the old loop would play on with nothing left
    // to stop it by.
    StopWave();
    waveHandle = SoundPlayer::Instance()->Play(ToString(AudioName::sfx_skill_beacon_waveLoop), true);
    beacon_waveHandle = waveHandle;
}

void ThrowableItem_Beacon::Lure(const Ref<Collider>& other) {
    if (!isBeaconActive) return;
    const Ref<AIBase> ai = CardSkill::EnemyOn(other);
    if (!ai || ai->isDead || !CardSkill::IsHostile(ai) || attractedAIs.Contains(Weak<AIBase>(ai))) return;
    // A paralysed enemy is turned away without being recorded, so a later call can still lure it
    // once the effect has gone.
    if (ai->BuffManager && ai->BuffManager->HasBuff<BuffSystem::ParalysisBuff>()) return;
    // Recorded before the event and `EnterBeacon`, so a repeated call for the same enemy stops at
    // the check above.
    attractedAIs.Add(ai);
    NavMeshPath path;
    const Vec3 point = GetBeaconCenter(ai->view()->Position(), ai, path);
    Events::Event_OnBeaconEnter.Dispatch(true, ai, this);
    ai->EnterBeacon(point, attractSpeedBonus, path);
}

// `outPath` is filled only when a complete path leads to a point at about the enemy's height;
// otherwise it stays empty and only the returned point counts. With no mesh within `maxDistance`
// that point is the beacon's own position.
Vec3 ThrowableItem_Beacon::GetBeaconCenter(Vec3 fromPosition, const Ref<AIBase>& ai, NavMeshPath& outPath) const {
    outPath = {};
    const Vec3 beacon = entity->Position();
    const std::optional<Vec3> nearest = NavMesh::NearestPoint(beacon, maxDistance);
    if (!nearest) return beacon;
    const Vec3 target = *nearest;
    const Ref<Entity> view = ai ? ai->view() : nullptr;
    const Ref<NavMeshAgent> agent = view ? view->Get<NavMeshAgent>() : nullptr;
    if (!agent || !agent->IsOnNavMesh()) return target;
    const NavMeshPath path = agent->CalculatePath(target);
    // With a threshold of 2, a target at height 5 and an enemy at 1 differ by 4, so the enemy is
    // sent to the path's last corner. Fewer than two corners make no stretch to walk, and the
    // beacon's position is used instead.
    if (std::abs(target.y - fromPosition.y) > crossFloorYThreshold || !path.IsComplete()) {
        return path.corners.Count() >= 2 ? path.corners.Last() : beacon;
    }
    outPath = path;
    return target;
}

void ThrowableItem_Beacon::OnBeaconExpire() {
    const Ref<Beacon> owner = skill.Lock();
    // If the skill object is gone by now, the beacon ends without exploding.
    if (owner && owner->GetLevel() > 29 && explosionDamage > 0) DoExplosion();
    // Comes before `CleanUp`, because the enemies are told the beacon's position and `CleanUp`
    // moves the item to the hand.
    ReleaseAllAIs();
    CleanUp();
}

void ThrowableItem_Beacon::DoExplosion() {
    if (effectExplosion) effectExplosion->SetActive(true);
    const Vec3 center = entity->Position();
    Battlefield::PlayEffect(EffectName::Explosion002, center);
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_grenade_blast);
    // Works on a list of its own, so enemies leaving the battle through the damage don't upset the
    // loop.
    List<Ref<AIBase>> enemies = CardSkill::Enemies();
    std::reverse(enemies.begin(), enemies.end());
    for (const Ref<AIBase>& ai : enemies) {
        if (!CardSkill::IsHostile(ai) || !ai->view()) continue;
        // Measured in a straight line to the enemy's position, height included. An enemy exactly
        // at the range is hit, and the damage doesn't fall off with distance.
        if (Distance(ai->view()->Position(), center) > explosionRange) continue;
        ai->Hurt(explosionDamage, nullptr, nullptr, Vec3(1));
        GameDebug::Log("The beacon's explosion hurts an enemy by {}", explosionDamage);
    }
    Events::Event_Boom.Dispatch(center);
    GameDebug::Log("The beacon explodes: radius {}, damage {}", explosionRange, explosionDamage);
}

void ThrowableItem_Beacon::ReleaseAllAIs() {
    // Switched off first, so that `Lure` can't take an enemy back while the others are being let
    // go.
    isBeaconActive = false;
    const Vec3 center = entity->Position();
    GameDebug::Log("[BeaconTrace][Beacon.ReleaseAllAIs][Start] attractedCount={} beaconPos=({}, {}, {})",
                   attractedAIs.Count(), center.x, center.y, center.z);
    // Loops over a copy, since `ExitBeacon` or a listener may lead to changes in the original
    // list.
    for (const Weak<AIBase>& each : List<Weak<AIBase>>(attractedAIs)) {
        const Ref<AIBase> ai = each.Lock();
        // Enemies that are dead or no longer exist get neither the call nor the leaving event.
        if (!ai || ai->isDead) continue;
        ai->ExitBeacon(center);
        Events::Event_OnBeaconEnter.Dispatch(false, ai, this);
    }
    attractedAIs.Clear();
    GameDebug::Log("[BeaconTrace][Beacon.ReleaseAllAIs][End] allReleased=True");
}

void ThrowableItem_Beacon::StopWave() {
    // Handles below 1 mean that no loop is playing, so a second call has nothing to stop.
    if (waveHandle >= 1) SoundPlayer::Instance()->Stop(waveHandle);
    // Cleared only if it still names this beacon's loop; the handle of another one is left alone.
    if (beacon_waveHandle == waveHandle) beacon_waveHandle = 0;
    waveHandle = 0;
}

void ThrowableItem_Beacon::BackToHand() {
    if (const Ref<Entity> hand = Hand()) {
        entity->SetParent(hand, Keep::LocalPose);
        entity->SetLocalPosition(Vec3(0));
        entity->SetLocalRotation(Quat());
    }
    // Hidden even when there is no hand to attach it to.
    entity->SetActive(false);
}

void ThrowableItem_Beacon::CleanUp() {
    durationTimer.Kill();
    isBeaconActive = false;
    BackToHand();
    // Each beacon stops its own loop, so that two beacons at once both fall silent.
    StopWave();
}

void ThrowableItem_Beacon::OnDispose() {
    durationTimer.Kill();
    // Enemies are released while the item is still where it landed, and no explosion takes place
    // on this route.
    ReleaseAllAIs();
    isBeaconActive = false;
    isThrown = false;
    BackToHand();
}

void ThrowableItem_Beacon::OnDestroy() {
    StopWave();
    durationTimer.Kill();
}

REGISTER_CLASS(Beacon);
REGISTER_CLASS(ThrowableItem_Beacon);

}  // namespace game
