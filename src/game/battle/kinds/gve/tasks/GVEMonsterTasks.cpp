// The defence monsters' own tasks: they come out at their door, walk their route to the defended targets, look for a
// target within their reach and strike it at their row's pace. The trees in trees/gve.yaml arrange them, and the
// bosses' tasks that choose their attack tree and their kind of attack.

#include "engine/physics/Physics.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MTasks.h"
#include "game/ai/actor/control/MoveController.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/kinds/gve/bosses/GVEAIBossBase.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/core/Layer.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"

namespace game::tasks {
namespace {

/// A place of a route point, scattered within its radius so that a wave does not walk in single file.
Vec3 Scattered(const GVEPointItem& point) {
    const float rx = Random::Range(-1.0f, 1.0f), rz = Random::Range(-1.0f, 1.0f);
    return point.position + Vec3(rx * point.radius, 0, rz * point.radius);
}

Ref<GVEAIBase> Monster(const Weak<AIBase>& owner) { return owner.Lock().As<GVEAIBase>(); }

}  // namespace

/// Sets the monster at its route's first point.
class GVE_AIBirth : public MAction {
protected:
    void OnStart() override {
        const Ref<GVEAIBase> monster = Monster(ActionOwner);
        const Ref<GVEActionItem> route = monster && monster->gveAIInfo ? monster->gveAIInfo->actionItem : nullptr;
        if (route && !route->points.IsEmpty() && monster->view())
            monster->view()->SetPosition(Scattered(*route->points[0]));
    }
};
REGISTER_CLASS(GVE_AIBirth);

/// Walks the monster's route from its second point to the last, then stands.
class GVE_RouteMove : public MoveByRouteBase {
protected:
    void OnStart() override {
        const Ref<GVEAIBase> monster = Monster(ActionOwner);
        const Ref<GVEActionItem> route = monster && monster->gveAIInfo ? monster->gveAIInfo->actionItem : nullptr;
        pathInfo.Clear();
        if (route) {
            for (int index = 1; index < route->points.Count(); ++index)
                pathInfo.Add(New<AIPointInfo>(Scattered(*route->points[index])));
        }
        hasPatrolPoints = !pathInfo.IsEmpty();
        AiCtrl->BehavCtrl->BTGlobalData.TargetPT = TargetPointType::Route;
        StopDistance = 0.1f;
        StartMove();
    }

    void SetAnim() override {
        const Ref<GVEAIBase> monster = Monster(ActionOwner);
        if (!monster) return;
        const auto values = monster->battleRoleInfo.As<GVEAIBattleRoleInfo>();
        if (values) AiCtrl->MoveCtrl->SetSpeed(values->GetMoveSpeed());
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, monster->GetMoveAnim());
        if (values) AiCtrl->AnimCtrl->SetSpeed(values->GetMoveScale());
    }

    TaskStatus OnAfterPointerMove() override {
        if (moveIndex() >= LastIndex()) {
            PlayIdleAnim();
            AiCtrl->MoveCtrl->StopMove();
            return TaskStatus::Success;
        }
        ++moveIndex();
        StartMove();
        return TaskStatus::Running;
    }
};
REGISTER_CLASS(GVE_RouteMove);

/// Succeeds once a living defended target stands within the monster's reach; it keeps the first it finds.
class GVE_IfTargetInDistance : public MConditional {
protected:
    void OnStart() override { target = nullptr; }

    TaskStatus OnUpdate() override {
        if (!target.Lock()) Search();
        return target.Lock() ? TaskStatus::Success : TaskStatus::Failure;
    }

private:
    void Search() {
        const Ref<GVEAIBase> monster = Monster(ConditionalOwner);
        if (!monster || !monster->view() || !monster->gveAIInfo) return;
        // The sweep is a short one upwards: what it overlaps where it starts is what lies within reach.
        const List<RaycastHit> hits =
            Physics::SphereCastAll(monster->view()->Position(), monster->gveAIInfo->attackDistance, Vec3(0, 1, 0), 1,
                                   LayerMask::Of({Layer::kGVETarget}));
        for (const RaycastHit& hit : hits) {
            const Ref<GVETargetView> view = hit.entity->GetInParents<GVETargetView>();
            const Ref<IRole> found = view ? view->parent.Lock() : nullptr;
            if (!found || found->isDead) continue;
            target = found;
            if (AiCtrl && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->SetTarget(found);
            return;
        }
    }

    Weak<IRole> target;
};
REGISTER_CLASS(GVE_IfTargetInDistance);

/// Strikes the target at once and then at the row's interval, until it is dead.
class GVE_Attack : public MAction {
public:
    float interval = 2;
    float timer = std::numeric_limits<float>::max();

    void Describe(Fields& fields) override { FIELDS(interval); }

protected:
    void OnStart() override {
        const Ref<GVEAIBase> monster = Monster(ActionOwner);
        const Ref<IBiology> chosen = AiCtrl && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target() : nullptr;
        target = chosen.As<IRole>();
        if (monster && monster->gveAIInfo && monster->gveAIInfo->magickaMonsterData)
            interval = monster->gveAIInfo->magickaMonsterData->attackInterval;
        timer = std::numeric_limits<float>::max();
    }

    TaskStatus OnUpdate() override {
        const Ref<IRole> struck = target.Lock();
        if (!struck) return TaskStatus::Success;
        timer += Time::Delta();
        if (timer > interval) {
            timer = 0;
            if (const Ref<GVEAIBase> monster = Monster(ActionOwner)) monster->Attack(struck);
        }
        return struck->isDead ? TaskStatus::Success : TaskStatus::Running;
    }

    void OnPause(bool paused) override {
        MAction::OnPause(paused);
        if (const Ref<GVEAIBase> monster = Monster(ActionOwner)) monster->StopAttack();
        timer = std::numeric_limits<float>::max();
    }

    void OnEnd() override {
        MAction::OnEnd();
        if (const Ref<GVEAIBase> monster = Monster(ActionOwner)) monster->StopAttack();
    }

private:
    Weak<IRole> target;
};
REGISTER_CLASS(GVE_Attack);

// The bosses' steps

class GVE_BossSwitchAttackType : public MAction {
public:
    GVEAIBossBase::BossAttackType type = GVEAIBossBase::BossAttackType::None;

    void Describe(Fields& fields) override { FIELDS(type); }

protected:
    void OnStart() override {
        if (const auto boss = ActionOwner.Lock().As<GVEAIBossBase>()) boss->SwitchAttackType(type);
    }
};
REGISTER_CLASS(GVE_BossSwitchAttackType);

/// A boss's skills are judged on its hits, not here: the step only marks the place in its tree.
class GVE_Boss_JudgeSkill : public MAction {};
REGISTER_CLASS(GVE_Boss_JudgeSkill);

/// Moves a living monster into its attack tree.
class GVE_SwitchAttackBehavior : public MAction {
protected:
    void OnStart() override {
        const Ref<AIBase> owner = ActionOwner.Lock();
        if (!owner || owner->hp <= 0 || !AiCtrl || !AiCtrl->BehavCtrl) return;
        AiCtrl->BehavCtrl->SwitchBT(owner->GetAttackBehaviorName());
    }
};
REGISTER_CLASS(GVE_SwitchAttackBehavior);

}  // namespace game::tasks
