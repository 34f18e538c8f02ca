/*
 * Answers the player's own shots with a volley of homing arrows. While the skill is active it
 * listens to the after-fire event, filters out other owners' arrows, checks the interval since the
 * last volley, and then spawns the arrows around the shot one, handing each the nearest free enemy
 * that is left. The working count and damage are copied from the record on activation and later
 * recomputed from it when an upgrade adds to them.
 */
#include "game/skills/rogue/TrackingArrowSkill.h"

#include <numbers>

#include "game/ai/actor/AIBase.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "game/skills/rogue/ArrowSkillItems.h"
#include "game/skills/rogue/RogueWorld.h"

namespace game {
namespace {

// Gives the first candidate long enough to have a direction, at unit length. The threshold avoids
// normalising a vector of almost no length, and +Z is the answer when none qualifies.
Vec3 FirstNonZero(std::initializer_list<Vec3> candidates) {
    for (const Vec3& candidate : candidates) {
        if (Length(candidate) > 1e-5f) return Normalized(candidate);
    }
    return Vec3(0, 0, 1);
}

}  // namespace

void TrackingArrowSkill::OnActive() {
    const Ref<TrackingArrowConfig> record = ConfigAs<TrackingArrowConfig>();
    // Leaving before the handler is registered is what keeps the skill without effect.
    if (!record) return GameDebug::LogError("[{}] needs a TrackingArrowConfig; it stays without effect", SkillName);
    _currentArrowCount = record->arrowCount;
    _currentDamage = record->damage;
    // Minus infinity makes the time since the last volley infinite, so the first shot always
    // passes the interval test.
    _lastTriggerTime = -kInfinity;
    _triggerInterval = record->triggerInterval;
    Events::Event_PVP_AfterArrowFire.Register({this, &TrackingArrowSkill::OnAfterArrowFire});
    GameDebug::Log("[{}] active: {} arrows a volley", SkillName, _currentArrowCount);
}

// A level-up changes no numbers here; growth comes through AddArrowCount and AddDamage.
void TrackingArrowSkill::OnLevelUp() { GameDebug::Log("[{}] is at its highest level", SkillName); }

void TrackingArrowSkill::OnDispose() {
    // Must name the same object and method as the registration in OnActive, so that no event
    // reaches a disposed skill.
    Events::Event_PVP_AfterArrowFire.Unregister({this, &TrackingArrowSkill::OnAfterArrowFire});
    GameDebug::Log("[{}] disposed", SkillName);
}

// The bonus is added to the record's count, not to the current one, so callers pass the whole
// bonus so far. With 3 in the record, calls with 1 and then 2 ask for 4 and then 5 arrows, not 6.
void TrackingArrowSkill::AddArrowCount(int additionalCount) {
    const Ref<TrackingArrowConfig> record = ConfigAs<TrackingArrowConfig>();
    if (!record) return GameDebug::LogError("[{}] has no TrackingArrowConfig to add arrows to", SkillName);
    Change("arrows", _currentArrowCount, record->arrowCount + additionalCount);
}

// Works from the record's damage in the same way, so repeated calls replace the bonus rather than
// pile it up.
void TrackingArrowSkill::AddDamage(float addDamage) {
    const Ref<TrackingArrowConfig> record = ConfigAs<TrackingArrowConfig>();
    if (!record) return GameDebug::LogError("[{}] has no TrackingArrowConfig to add damage to", SkillName);
    Change("arrow damage", _currentDamage, record->damage + addDamage);
}

void TrackingArrowSkill::OnAfterArrowFire(const Ref<IArrow>& arrow) {
    const Ref<Role> role = RogueWorld::Player();
    if (!arrow || !role) return;
    // The owner is held weakly; an arrow whose owner is gone locks to null and cannot match the
    // player, who was tested above.
    if (arrow->owner.Lock() == Ref<IRole>(role)) TryTriggerTrackingArrow(arrow);
}

void TrackingArrowSkill::TryTriggerTrackingArrow(const Ref<IArrow>& sourceArrow) {
    const float now = static_cast<float>(Time::Now());
    // An interval of zero or less means every shot may release a volley. With an interval of 2 and
    // the last volley at 10, a shot at 11.5 is skipped with 0.50s to go, and one at 12 passes.
    if (_triggerInterval > 0 && now - _lastTriggerTime < _triggerInterval) {
        return GameDebug::Log("[{}] skips a volley, {:.2f}s to go", SkillName,
                              _triggerInterval - (now - _lastTriggerTime));
    }
    // The timer starts only after a volley that reports success, so a failed one does not use up
    // the interval.
    if (!DOTrackingArrow(sourceArrow)) return;
    _lastTriggerTime = now;
    RogueWorld::ShowCooldown(_triggerInterval, this);
}

bool TrackingArrowSkill::DOTrackingArrow(const Ref<IArrow>& sourceArrow) {
    const Ref<TrackingArrowConfig> record = ConfigAs<TrackingArrowConfig>();
    const Ref<Entity> shot = sourceArrow ? sourceArrow->gameObject() : nullptr;
    if (!record || record->prefab.empty() || !shot) return false;
    const Vec3 spawn = shot->Position();
    const Ref<Role> role = RogueWorld::Player();
    const Ref<PlayerCameraCtrl> rig = role ? role->camera.Lock() : nullptr;
    // Order of preference: where the shot is flying, where it faces, where the camera looks, then
    // +Z.
    const Vec3 forward =
        FirstNonZero({sourceArrow->velocity(), shot->Forward(), rig ? rig->forward : Vec3(0), Vec3(0, 0, 1)});
    Vec3 right = shot->Right(), up = shot->Up();
    // The offsets need two usable side axes. If the entity gives none, they are derived from the
    // flight direction.
    if (Length(right) <= 1e-5f || Length(up) <= 1e-5f) {
        const Quat look = LookRotation(forward);
        right = look * Vec3(1, 0, 0);
        up = look * Vec3(0, 1, 0);
    }
    List<Ref<AIBase>> candidates = RogueWorld::Units().Where(
        [](const Ref<AIBase>& ai) { return RogueWorld::IsHostile(ai) && !TrackingArrowItem::IsTargetClaimed(ai); });
    // Squared distance sorts the same as distance and saves the square root.
    candidates.SortBy([&](const Ref<AIBase>& ai) {
        const Vec3 apart = RogueWorld::PositionOf(ai) - spawn;
        return Dot(apart, apart);
    });
    const int found = candidates.Count();
    for (int index = 0; index < _currentArrowCount; ++index) {
        // One enemy per arrow, nearest first. With 4 arrows and 2 enemies, arrows 0 and 1 get a
        // target and 2 and 3 start with null.
        const Ref<AIBase> target = index < found ? candidates[index] : nullptr;
        const Vec3 offset = GetSpawnOffset(index, _currentArrowCount, record->spawnOffsetDistance, right, up);
        const Ref<Entity> made = RogueWorld::Spawn(record->prefab, spawn + offset);
        if (!made) return false;
        made->GetOrAdd<TrackingArrowItem>()->Init(forward, record->speed, _currentDamage, record->searchRange,
                                                  record->straightFlyDistance, target);
    }
    GameDebug::Log("Homing volley of {} with {} targets", _currentArrowCount, found);
    return true;
}

// Up to four arrows take fixed places: left, right, above, below. More are spread evenly on a
// circle of radius `d`.
Vec3 TrackingArrowSkill::GetSpawnOffset(int index, int count, float d, Vec3 right, Vec3 up) {
    if (count < 1 || d <= 0) return Vec3(0);
    if (count <= 4) {
        const Vec3 places[] = {-right * d, right * d, up * d, -up * d};
        return index >= 0 && index < 4 ? places[index] : Vec3(0);
    }
    // Starts at half a turn, which is the left side. With 6 arrows the step is 60 degrees, so
    // index 0 is on the left and index 3 on the right.
    const float theta = std::numbers::pi_v<float> +
                        2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    return Normalized(right * std::cos(theta) + up * std::sin(theta)) * d;
}

// The factory asks for this skill by this very name.
REGISTER_CLASS(TrackingArrowSkill);

}  // namespace game
