/*
 * Sends one robot at a time from the player to the densest visible group of enemies, where it
 * blows up and paralyses those in range. The skill copies its record's numbers, picks a target
 * through the selector and hands both to the robot's Init; from then on the robot steers itself in
 * Update until Explode or ForceDestroy ends it. Either end raises OnDestroyed, by which the skill
 * drops its reference unless it has already let go. The skill and the robot share the selector and
 * the visibility test, but search from different origins and with different distance limits.
 */
#include "game/skills/rogue/SelfDestructRobotSkill.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/navigation/NavMesh.h"
#include "game/ai/actor/AIBase.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/skills/rogue/RogueWorld.h"
#include "game/skills/status/BuffManager.h"
#include "game/skills/status/Buffs.h"

namespace game {
namespace {

constexpr Vec3 kLaunchLift{0, 0.5f, 0};
constexpr float kTurnRate = 10;
constexpr float kEffectSeconds = 3;

}  // namespace

// The launches

void SelfDestructRobotSkill::OnActive() {
    // Without a record of the right type the skill stays inactive: the flag is not set and no
    // launch is tried.
    _config = ConfigAs<SelfDestructRobotConfig>();
    if (!_config) return GameDebug::LogError("[{}] needs a SelfDestructRobotConfig", SkillName);
    // The record is left untouched and the skill works on copies. They are filled before
    // TryTrigger, because a launch reads the radius, the range and the duration, which are zero
    // until now.
    _currentTriggerInterval = _config->triggerInterval;
    _currentImprisonDuration = _config->imprisonDuration;
    _currentExplosionRange = _config->explosionRange;
    _currentDensitySearchRadius = _config->densitySearchRadius;
    _isActive = true;
    TryTrigger();
    GameDebug::Log("[{}] active: a robot every {} s", SkillName, _currentTriggerInterval);
}

void SelfDestructRobotSkill::OnLevelUp() { GameDebug::Log("[{}] rises to level {}", SkillName, CurrentLevel); }

// False means that no robot was sent: the player is moving, or no enemy passes the search. The
// target is found before SpawnRobot runs, so a failed search leaves a robot that is already out
// undisturbed.
bool SelfDestructRobotSkill::TriggerSkill() {
    if (RogueWorld::PlayerMoving()) return false;
    const Ref<AIBase> target = FindDensityTarget();
    if (!target) return false;
    SpawnRobot(target);
    return true;
}

Ref<AIBase> SelfDestructRobotSkill::FindDensityTarget() const {
    const Ref<Role> role = RogueWorld::Player();
    if (!role || !_config) return nullptr;
    Ref<AIBase> best;
    int neighbours = 0;
    // Here minTriggerDistance is the greatest distance from the player at which an enemy can be
    // chosen. With 15, an enemy at 14 is a candidate and one at 16 is not, though the latter still
    // counts as a neighbour of the former.
    if (!SelfDestructRobotTargetSelector::TryFindDensestTarget(role->entity->Position(), _config->minTriggerDistance,
                                                               _currentDensitySearchRadius, &CheckVisibility, best,
                                                               neighbours))
        return nullptr;
    GameDebug::Log("[{}] picks a target with {} neighbours", SkillName, neighbours);
    return best;
}

// Static, so that it can be passed as the selector's filter and be shared with the robot. The line
// runs from the camera, not from the player or the robot, to the enemy's head; with no player or
// no camera nobody is visible.
bool SelfDestructRobotSkill::CheckVisibility(const Ref<AIBase>& ai) {
    const Ref<Camera> camera = RogueWorld::WorldCamera();
    if (!RogueWorld::Player() || !ai || !ai->view() || !camera) return false;
    return RogueWorld::ClearLine(camera->entity->Position(), RogueWorld::HeadOf(ai));
}

void SelfDestructRobotSkill::SpawnRobot(const Ref<AIBase>& target) {
    if (!_config || _config->robotPrefab.empty()) return;
    // The earlier robot goes before the new one is made, which keeps the rule of one robot at a
    // time.
    DespawnRobot();
    const Ref<Role> role = RogueWorld::Player();
    const Vec3 at = role ? role->entity->Position() + kLaunchLift : Vec3(0);
    const Ref<Entity> made = RogueWorld::Spawn(_config->robotPrefab, at);
    if (!made) return;
    const Ref<SelfDestructRobotUnit> robot = made->GetOrAdd<SelfDestructRobotUnit>();
    _currentRobot = robot;
    // The skill listens before Init starts the robot, so no end of the robot can be missed. The
    // skill holds it only weakly.
    robot->OnDestroyed.Add({this, &SelfDestructRobotSkill::OnRobotDestroyed});
    // The robot gets the current numbers by value, so an upgrade taken while it walks affects the
    // next robot, not this one.
    robot->Init(target, _config->moveSpeed, _currentImprisonDuration, _currentExplosionRange,
                _currentDensitySearchRadius, _config->effectPrefab);
    GameDebug::Log("[{}] sends a robot", SkillName);
}

void SelfDestructRobotSkill::DespawnRobot() {
    // The reference is emptied first and the handler removed before the robot is destroyed, so
    // OnRobotDestroyed does not run for a robot that the skill itself takes away.
    const Ref<SelfDestructRobotUnit> robot = std::exchange(_currentRobot, nullptr).Lock();
    if (!robot) return;
    robot->OnDestroyed.Remove({this, &SelfDestructRobotSkill::OnRobotDestroyed});
    robot->ForceDestroy();
}

void SelfDestructRobotSkill::OnRobotDestroyed() { _currentRobot = nullptr; }

// The reduction is the total, not a further step, because it is taken from the record's interval
// each time. From 8, a reduction of 2 gives 6 however often it is repeated, and one of 9 gives the
// floor of 1 rather than -1.
void SelfDestructRobotSkill::ReduceTriggerInterval(float reduction) {
    if (!_config) return;
    Change("robot interval", _currentTriggerInterval, Max(_config->triggerInterval - reduction, kLeastInterval));
}

// Counted from the record as well: with a base of 3, a call with 0.5 and then one with 1 leave 4,
// not 4.5.
void SelfDestructRobotSkill::IncreaseExplosionRange(float increase) {
    if (!_config) return;
    Change("blast range", _currentExplosionRange, _config->explosionRange + increase);
}

void SelfDestructRobotSkill::IncreaseImprisonDuration(float increase) {
    if (!_config) return;
    Change("paralysis", _currentImprisonDuration, _config->imprisonDuration + increase);
}

// Only the timer stops here; a robot already out is left to finish by itself. A restart removes it
// too.
void SelfDestructRobotSkill::OnBattleEnd() {
    BaseSkill::OnBattleEnd();
    StopTimer();
}

void SelfDestructRobotSkill::OnBattleRestart() {
    BaseSkill::OnBattleRestart();
    StopTimer();
    DespawnRobot();
}

void SelfDestructRobotSkill::OnBattleExit() {
    BaseSkill::OnBattleExit();
    StopTimer();
}

void SelfDestructRobotSkill::OnDispose() {
    _isActive = false;
    StopTimer();
    DespawnRobot();
    GameDebug::Log("[{}] disposed", SkillName);
}

// The choice of target

namespace SelfDestructRobotTargetSelector {

// The position is zero whenever the result is false, so it must not be used without checking the
// result.
bool TryGetEnemyPosition(const Ref<AIBase>& ai, Vec3& position) {
    position = Vec3(0);
    if (!RogueWorld::IsHostile(ai)) return false;
    position = RogueWorld::PositionOf(ai);
    return true;
}

namespace {

/// How many of the places lie within the radius of the centre.
int CountWithin(const std::vector<Vec3>& places, Vec3 center, float radiusSqr) {
    int count = 0;
    for (const Vec3& at : places) {
        const Vec3 apart = at - center;
        if (Dot(apart, apart) <= radiusSqr) ++count;
    }
    return count;
}

// The unit is an index into the list of units, not into the shorter list of hostile places, and
// the distance is squared.
struct Candidate {
    int unit = 0;
    int neighbours = 0;
    float distance = 0;
};

}  // namespace

// An enemy standing at the centre counts itself, so a lone one gives 1.
int CountNeighborsInRadius(const List<Ref<AIBase>>& units, Vec3 center, float radiusSqr) {
    std::vector<Vec3> places;
    for (const Ref<AIBase>& ai : units) {
        if (Vec3 at; TryGetEnemyPosition(ai, at)) places.push_back(at);
    }
    return CountWithin(places, center, radiusSqr);
}

bool TryFindDensestTarget(Vec3 origin, float candidateRadius, float densityRadius, const Filter& extraFilter,
                          Ref<AIBase>& bestTarget, int& bestNeighborCount) {
    bestTarget = nullptr;
    bestNeighborCount = 0;
    // Zero, negative and infinite radii all mean no limit. The robot relies on this when it
    // searches with kInfinity.
    const bool limited = candidateRadius > 0 && std::isfinite(candidateRadius);
    const List<Ref<AIBase>> units = RogueWorld::Units();
    // Each hostile enemy's place is read once, and every candidate's neighbours are counted among those places.
    std::vector<Vec3> places;
    // Runs parallel to the places: entry n is the index in units of the enemy standing at place n.
    // Both must be filled together.
    std::vector<int> hostile;
    for (int index = 0; index < units.Count(); ++index) {
        if (Vec3 at; TryGetEnemyPosition(units[index], at)) {
            places.push_back(at);
            hostile.push_back(index);
        }
    }
    std::vector<Candidate> candidates;
    for (size_t each = 0; each < places.size(); ++each) {
        const Vec3 apart = places[each] - origin;
        const float distance = Dot(apart, apart);
        if (limited && distance > candidateRadius * candidateRadius) continue;
        // The count includes the candidate itself, which raises each one by the same 1 and leaves
        // the order unchanged. Neighbours are drawn from all hostile places, also those beyond the
        // candidate radius.
        candidates.push_back({.unit = hostile[each],
                              .neighbours = CountWithin(places, places[each], densityRadius * densityRadius),
                              .distance = distance});
    }
    // The most neighbours first, then the nearest, equals in the battle's order; the filter (a ray, say) is asked of
    // no candidate after the first that passes.
    std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
        // For example, candidates with 3 neighbours at distance 10, 3 at 6 and 5 at 14 are tried
        // as the one with 5, then the 3 at 6, then the 3 at 10. Squared distances give the same
        // order.
        return a.neighbours > b.neighbours || (a.neighbours == b.neighbours && a.distance < b.distance);
    });
    for (const Candidate& candidate : candidates) {
        // An empty filter lets every candidate pass.
        if (extraFilter && !extraFilter(units[candidate.unit])) continue;
        bestTarget = units[candidate.unit];
        bestNeighborCount = candidate.neighbours;
        return true;
    }
    return false;
}

}  // namespace SelfDestructRobotTargetSelector

// The robot

void SelfDestructRobotUnit::Init(const Ref<AIBase>& goal, float speed, float imprison, float range, float density,
                                 const std::string& effectPrefab) {
    target = goal;
    moveSpeed = speed;
    imprisonDuration = imprison;
    explosionRange = range;
    densitySearchRadius = density;
    if (!effectPrefab.empty()) {
        if (const Ref<Entity> pattern = Assets::Load<Entity>(effectPrefab)) {
            // The effect is made now as a hidden child, so it travels with the robot and only has
            // to be switched on at the blast. A missing prefab leaves the robot without an effect
            // but otherwise working.
            const Ref<Entity> effect = Instantiate(pattern, entity);
            effect->SetLocalPosition(Vec3(0));
            effect->SetActive(false);
            _effectInstance = effect;
        }
    }
    groundLayer = Layer::kGround;
    buildingLayer = Layer::kBuilding;
    const Ref<NavMeshAgent> agent = entity->GetOrAdd<NavMeshAgent>();
    // Must be set before TrySnapToNavMesh, which finds the agent through it.
    moveCtrl = agent;
    agent->speed = moveSpeed;
    agent->angularSpeed = 720;
    // Four times the speed, but at least 20: a speed of 5 gives 20, one of 8 gives 32, and slower
    // robots still start briskly.
    agent->acceleration = Max(moveSpeed * 4, 20.0f);
    // The agent halts at the same distance at which Update sets off the blast, so it does not stop
    // short of it.
    agent->stoppingDistance = ReachDistance;
    agent->isStopped = false;
    usingFallbackMovement = !TrySnapToNavMesh();
    GameDebug::Log("The robot walks {}", usingFallbackMovement ? "straight" : "on the navigation mesh");
    // Update does nothing until this is set, so it follows the choice of how to walk.
    isMoving = true;
    AudioController::Instance().PlayOneShot(AudioName::sfx_rougeSkill_selfDestructRobot_move, AudioType::Guide);
}

// True when the agent ends up on the mesh. A robot spawned off it is moved to the nearest point
// within NavMeshSnapDistance; when there is none it stays where it is and walks straight.
bool SelfDestructRobotUnit::TrySnapToNavMesh() {
    const Ref<NavMeshAgent> agent = moveCtrl.Lock();
    if (!agent) return false;
    if (agent->IsOnNavMesh()) return true;
    const std::optional<Vec3> spot = NavMesh::NearestPoint(entity->Position(), NavMeshSnapDistance);
    if (!spot) return false;
    entity->SetPosition(*spot);
    // Switching the agent off and on makes it take its place afresh from the moved entity; the
    // mesh is then asked again, as the move alone proves nothing.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    return agent->IsOnNavMesh();
}

// The fallback flag wins over the agent's own state. Once MoveToTarget has set it, the robot walks
// straight for the rest of its life, also towards a new target.
bool SelfDestructRobotUnit::OnMesh() const {
    const Ref<NavMeshAgent> agent = moveCtrl.Lock();
    return !usingFallbackMovement && agent && agent->IsEnabled() && agent->IsOnNavMesh();
}

void SelfDestructRobotUnit::Update() {
    if (hasExploded || !isMoving) return;
    // A target that died or vanished on the way is replaced. When no visible enemy is left, the
    // robot explodes where it stands.
    if (!RogueWorld::IsStanding(target.Lock())) {
        FindNewTarget();
        if (!target) return Explode();
    }
    MoveToTarget();
    if (hasExploded) return;
    const Ref<NavMeshAgent> agent = moveCtrl.Lock();
    // Asked after the move, because MoveToTarget may just have switched to walking straight. On
    // the mesh the rest of the path counts, so a target 1 away behind a wall but 10 by path does
    // not set off the blast; otherwise it is the direct distance.
    const float distance =
        OnMesh() ? agent->RemainingDistance() : Distance(entity->Position(), RogueWorld::PositionOf(target.Lock()));
    if (distance <= ReachDistance) Explode();
}

void SelfDestructRobotUnit::FindNewTarget() {
    // Emptied first, so that a failed search leaves no target, which is what Update tests.
    target = nullptr;
    Ref<AIBase> best;
    int neighbours = 0;
    // Searches around the robot, not the player, and without a distance limit, so the nearest of
    // equal groups is the one nearest to the robot.
    if (SelfDestructRobotTargetSelector::TryFindDensestTarget(entity->Position(), kInfinity, densitySearchRadius,
                                                              &SelfDestructRobotUnit::IsVisibleFromPlayerCamera, best,
                                                              neighbours)) {
        target = best;
        GameDebug::Log("The robot turns to a group of {}", neighbours);
    }
}

bool SelfDestructRobotUnit::IsVisibleFromPlayerCamera(const Ref<AIBase>& ai) {
    return SelfDestructRobotSkill::CheckVisibility(ai);
}

void SelfDestructRobotUnit::MoveToTarget() {
    const Ref<AIBase> goal = target.Lock();
    if (!goal || !goal->view()) return;
    const Vec3 to = RogueWorld::PositionOf(goal);
    if (OnMesh()) {
        const Ref<NavMeshAgent> agent = moveCtrl.Lock();
        // A goal that the mesh cannot reach is walked to straight.
        if (agent->SetDestination(to) && std::isfinite(agent->RemainingDistance())) return;
        // The agent is switched off so that it does not steer the entity while the lines below set
        // its position directly.
        agent->SetEnabled(false);
    }
    usingFallbackMovement = true;
    const Vec3 dir = Normalized(to - entity->Position());
    // A robot standing exactly on the goal has no direction to turn or step in.
    if (Length(dir) == 0) return;
    // Turns by a share of the remaining angle: at 0.02 s a frame, 0.02 * 10 is a fifth of it, so
    // the turn slows as it nears the goal's direction.
    entity->SetRotation(Slerp(entity->Rotation(), LookRotation(dir), Time::Delta() * kTurnRate));
    entity->SetPosition(entity->Position() + dir * (moveSpeed * Time::Delta()));
}

void SelfDestructRobotUnit::Explode() {
    if (hasExploded) return;
    isMoving = false;
    // Set before the event is raised, so a handler that ends the robot again finds it already
    // exploded and returns.
    hasExploded = true;
    GameDebug::Log("The robot explodes: range {}, paralysis {}", explosionRange, imprisonDuration);
    // The effect and the paralysis both use the entity's position and must come before it is
    // destroyed.
    PlayExplosionEffect();
    AudioController::Instance().PlayOneShot(AudioName::sfx_rougeSkill_selfDestructRobot_destruct);
    AudioController::Instance().Stop(AudioType::Guide);
    ApplyImprisonBuff();
    if (const Ref<NavMeshAgent> agent = moveCtrl.Lock(); agent && agent->IsOnNavMesh()) {
        agent->isStopped = true;
        agent->ResetPath();
    }
    OnDestroyed();
    OnDestroyed.Clear();
    if (entity) entity->Destroy();
}

void SelfDestructRobotUnit::PlayExplosionEffect() {
    // Taking the effect out of the field hands it over: from here it lives apart from the robot.
    const Ref<Entity> effect = std::exchange(_effectInstance, nullptr).Lock();
    for (const Ref<Entity>& child : entity->Children()) {
        if (child != effect) child->SetActive(false);
    }
    if (!effect) return;
    // Moved to the robot's parent, because a child would be destroyed together with the robot
    // before it could be seen.
    effect->SetParent(entity->Parent());
    effect->SetPosition(entity->Position());
    effect->SetActive(true);
    float seconds = kEffectSeconds;
    // Long enough for a particle born at the very end to live out its time: a duration of 2 and a
    // longest lifetime of 1.5 give 3.5 seconds. Without particles the fixed time holds.
    if (const Ref<ParticleSystem> particles = effect->GetInChildren<ParticleSystem>())
        seconds = particles->duration + particles->lifetime.max;
    effect->DestroyAfter(seconds);
}

void SelfDestructRobotUnit::ApplyImprisonBuff() {
    const Vec3 centre = entity->Position();
    // The enemies are gathered first and the buff added in a second pass, so nothing that a buff
    // causes happens during the walk over the units. Death is checked again for the same reason.
    List<Ref<AIBase>> caught;
    for (const Ref<AIBase>& ai : RogueWorld::Units()) {
        if (RogueWorld::IsHostile(ai) && Distance(RogueWorld::PositionOf(ai), centre) <= explosionRange) caught.Add(ai);
    }
    for (const Ref<AIBase>& ai : caught) {
        if (ai->isDead || !ai->BuffManager) continue;
        ai->BuffManager->AddBuff<BuffSystem::ParalysisBuff>(1, {imprisonDuration});
    }
    GameDebug::Log("The robot's blast holds {} enemies", caught.Count());
}

// Shares the flag with Explode, so whichever comes first is the only end. There is no paralysis
// and the hidden effect goes unseen, but listeners are still told.
void SelfDestructRobotUnit::ForceDestroy() {
    if (hasExploded) return;
    isMoving = false;
    hasExploded = true;
    if (const Ref<NavMeshAgent> agent = moveCtrl.Lock(); agent && agent->IsOnNavMesh()) agent->ResetPath();
    if (const Ref<Entity> effect = std::exchange(_effectInstance, nullptr).Lock()) effect->Destroy();
    OnDestroyed();
    OnDestroyed.Clear();
    entity->Destroy();
}

REGISTER_CLASS(SelfDestructRobotSkill);
REGISTER_CLASS(SelfDestructRobotUnit);

}  // namespace game
