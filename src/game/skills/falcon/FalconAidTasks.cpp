/*
 * Brings the falcon companion into the fight and picks its targets, with the lookups and sight
 * tests that its tasks share. The entrance advances by phases over several updates, keeps
 * returning Running, and at its end marks the runtime state initialized; the target search fails
 * until that has happened. GetRuntimeState is the gate for both tasks, since it returns nothing
 * once the state has ended. The search filters the battle's actors by range, then sends rays at
 * them from the nearest outwards.
 */
#include "game/skills/falcon/FalconAidTasks.h"

#include <algorithm>

#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/skills/falcon/FalconAidProjectiles.h"
#include "game/skills/falcon/FalconAidRuntimeState.h"

namespace game::tasks {
namespace {

// Requires the exact type Enemy. A pass also guarantees a view, which the sight test needs to
// recognise its target.
bool IsEnemy(const Ref<AIBase>& ai) {
    return ai && !ai->isDead && !ai->destroyed && ai->aiView && ai->AiInfo && ai->AiInfo->aiType == AIType::Enemy;
}

}  // namespace

// The base

List<Ref<AIBase>> FalconAidActionBase::EveryActor() {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    return actors ? actors->GetAllAiList() : List<Ref<AIBase>>();
}

Ref<FalconAidRuntimeState> FalconAidActionBase::GetRuntimeState() const {
    const Ref<AIBase> owner = ActionOwner.Lock();
    if (!owner || !owner->aiView) return nullptr;
    const Ref<Entity>& view = owner->aiView->entity;
    Ref<FalconAidRuntimeState> state = knownState_.Lock();
    // The remembered state is reused only while it sits on the owner's current view; after a
    // change of view the components are searched again.
    if (!state || state->entity != view) {
        state = view->Get<FalconAidRuntimeState>();
        knownState_ = state;
    }
    return state && !state->HasEnded ? state : nullptr;
}

bool FalconAidActionBase::IsBlockedByOther(Vec3 origin, Vec3 dirToTarget, const Ref<AITransform>& targetAIView,
                                           LayerMask lineOfSightMask) const {
    const float length = Length(dirToTarget);
    const Vec3 direction = Normalized(dirToTarget);
    if (direction == Vec3(0)) return false;
    const Ref<AIBase> owner = ActionOwner.Lock();
    const Ref<AITransform> own = owner ? owner->aiView.Lock() : nullptr;
    // The first hit that is not the owner's own body decides. With hits at 0.3 (own arm), 4 (wall)
    // and 6 (target) the wall answers blocked; without the wall, the target answers clear.
    for (const RaycastHit& hit : FalconAidSolidHits(origin, direction, length, lineOfSightMask)) {
        const Ref<AITransform> view = hit.collider->entity->GetInParents<AITransform>();
        if (view && own && view == own) continue;
        return !(view && view == targetAIView);
    }
    return false;
}

// The entrance

void FalconAidEntrance::Describe(Fields& fields) {
    FIELDS(entranceAnimName);
    OPTIONAL_FIELDS(effectStartTemplate);
}

void FalconAidEntrance::OnStart() {
    _phase = Phase::WaitWeapon;
    _animEndTime = 0;
    _weaponWaitStartTime = 0;
    _weaponReady = false;
    if (const Ref<FalconAidRuntimeState> state = GetRuntimeState(); state && effectStartTemplate) {
        state->SetEffectTemplates(effectStartTemplate, nullptr);
    }
}

TaskStatus FalconAidEntrance::OnUpdate() {
    const Ref<FalconAidRuntimeState> state = GetRuntimeState();
    // A companion that is leaving does not come in again.
    if (!state || state->IsInit || state->IsExiting()) return TaskStatus::Failure;
    switch (_phase) {
        case Phase::WaitWeapon: {
            if (_weaponReady || TryEnsureWeaponReady()) {
                _weaponReady = true;
                _phase = Phase::PlayEntrance;
                return TaskStatus::Running;
            }
            const float now = static_cast<float>(Time::Now());
            // A start time of 0 means that the wait has not begun. A wait begun at 12 seconds ends
            // at the first update past 17, and the entrance then goes on without the weapon.
            if (_weaponWaitStartTime == 0) _weaponWaitStartTime = now;
            if (now - _weaponWaitStartTime > WeaponWaitTimeout) {
                _weaponReady = true;
                _phase = Phase::PlayEntrance;
            }
            return TaskStatus::Running;
        }
        case Phase::PlayEntrance: return PlayEntrance();
        case Phase::Done: return TaskStatus::Failure;
    }
    return TaskStatus::Failure;
}

TaskStatus FalconAidEntrance::PlayEntrance() {
    if (!entranceAnimName.empty()) {
        const float now = static_cast<float>(Time::Now());
        // An end time of 0 means that the animation has not been started: started at 10 with a
        // length of 1.5, it keeps the task running until 11.5. With no name, no AnimCtrl or no
        // length, the entrance skips straight to Finish, without the start effect.
        if (_animEndTime != 0) {
            if (now < _animEndTime) return TaskStatus::Running;
        } else if (AiCtrl && AiCtrl->AnimCtrl) {
            const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, entranceAnimName, false, 0);
            if (length > 0) {
                _animEndTime = now + length;
                if (const Ref<FalconAidRuntimeState> state = GetRuntimeState()) state->PlayStartEffect();
                return TaskStatus::Running;
            }
        }
    }
    return Finish();
}

TaskStatus FalconAidEntrance::Finish() {
    // The order matters: PlayIdleIfNeeded reads the idle animation that RestoreCombatIdleAnim
    // sets.
    RestoreCombatIdleAnim();
    PlayIdleIfNeeded();
    if (const Ref<FalconAidRuntimeState> state = GetRuntimeState()) state->MarkInitialized();
    _phase = Phase::Done;
    return TaskStatus::Failure;
}

bool FalconAidEntrance::TryEnsureWeaponReady() const {
    const Ref<HumanAttacker> human = ActionOwner.Lock().As<HumanAttacker>();
    if (!human) return true;
    const Ref<AIWeapon> weapon = human->EnemyWeapon.Lock();
    // A missing weapon is asked for again on the next update, until OnUpdate's timeout.
    if (!weapon) return false;
    if (weapon->Type != AIWeaponType::Bow) return true;
    if (!weapon->entity->IsActiveSelf()) weapon->entity->SetActive(true);
    if (const Ref<AiBow> bow = weapon.As<AiBow>(); bow && bow->arrow && !bow->arrow->IsActiveSelf()) {
        bow->arrow->SetActive(true);
    }
    return true;
}

void FalconAidEntrance::RestoreCombatIdleAnim() const {
    if (const Ref<AIBase> owner = ActionOwner.Lock()) owner->AiInfo->idleAnim.animType = "falcon_idle";
}

void FalconAidEntrance::PlayIdleIfNeeded() const {
    const Ref<AIBase> owner = ActionOwner.Lock();
    if (!owner || !AiCtrl || !AiCtrl->AnimCtrl) return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, owner->AiInfo->idleAnim.Anim(), true, 0);
}

// Finding a target

Ref<AIBase> FalconAidActionBase::NearestVisibleEnemy(Vec3 from, float radius, LayerMask lineOfSightMask,
                                                     const std::function<bool(const Ref<AIBase>&)>& skip) const {
    struct Candidate {
        float distance;
        Vec3 aim;
        Ref<AIBase> ai;
    };
    // The nearest in sight wins, the first of equal distances in the battle's order; so the sight lines, each a ray
    // through the crowd, are tested from the nearest out and only until one is clear.
    std::vector<Candidate> candidates;
    for (const Ref<AIBase>& ai : EveryActor()) {
        if (!IsEnemy(ai) || (skip && skip(ai))) continue;
        const Vec3 aim = FalconAidAimPoint(*ai);
        const Vec3 offset = aim - from;
        const float distance = glm::dot(offset, offset);
        // Both sides are squared, which spares the root: for a radius of 10, an offset of (6, 0,
        // 7) gives 85, which is within 100.
        if (distance <= radius * radius) candidates.push_back({distance, aim, ai});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    // Range is measured from `from`, but the sight line starts at eye height, so the direction is
    // taken again from there; its length also limits the ray to the aim point.
    const Vec3 eye = from + kUp * kEyeHeight;
    for (const Candidate& candidate : candidates) {
        if (!IsBlockedByOther(eye, candidate.aim - eye, candidate.ai->aiView.Lock(), lineOfSightMask)) {
            return candidate.ai;
        }
    }
    return nullptr;
}

TaskStatus FalconAidFindTargetInRange::OnUpdate() {
    const Ref<FalconAidRuntimeState> state = GetRuntimeState();
    const Ref<AIBase> owner = ActionOwner.Lock();
    if (!state || !state->IsInit || !owner || !owner->aiView) return TaskStatus::Failure;
    const Ref<AIBase> best =
        NearestVisibleEnemy(owner->aiView->entity->Position(), state->Stats.detectRadius, lineOfSightMask, nullptr);
    // No enemy in sight is not a failure: the task keeps running, searches again on the next
    // update and leaves the current target as it was.
    if (!best || !AiCtrl || !AiCtrl->FightingCtrl) return TaskStatus::Running;
    AiCtrl->FightingCtrl->SetTarget(best);
    return TaskStatus::Success;
}

REGISTER_CLASS(FalconAidEntrance);
REGISTER_CLASS(FalconAidFindTargetInRange);
REGISTER_CLASS(FalconAidNormalAttack);
REGISTER_CLASS(FalconAidScatterArrow);
REGISTER_CLASS(FalconAidThrowGrenade);
REGISTER_CLASS(FalconAidEagleCharge);

}  // namespace game::tasks
