// The drone-healed boss's tasks: his drone, his aim and blast, his weak stance, and the conditions on his drones.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/ai/actor/weapons/BossSceneItems.h"
#include "game/ai/bosses/GuiZhong.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game::tasks {
namespace {

// Behaviour-tree tasks that launch a healing drone, aim and fire the launcher, and play the weak
// stance, along with conditions that watch the drone and the weak state. Most tasks start a clip
// or a timer in OnStart, let a callback set a flag, and have OnUpdate turn that flag into Success.
// The launching task and the condition on the drone share no pointer to each other: they meet in
// the static GuiZhong::uavItem. Wounds and downed drones arrive as global events, so a task that
// listens registers in OnStart and unregisters in OnEnd.
constexpr char kDronePath[] = "AnimatorPrefab/GuiZhongUAV";
// Added to the boss's position in world axes, without his rotation: at (10, 0, 5) the drone
// appears at (10, 3, 7), whichever way he faces.
constexpr Vec3 kDroneStart{0, 3, 2};
constexpr float kWarningLead = 1;

// Null when the owner is no HumanAttacker or holds another weapon, so callers test the result
// before they use it.
Ref<AiWeaponGuiZhong> LauncherOf(const Ref<AIBase>& owner) {
    const Ref<HumanAttacker> boss = owner.As<HumanAttacker>();
    return boss ? boss->EnemyWeapon.Lock().As<AiWeaponGuiZhong>() : nullptr;
}

/// Launches a drone from above him to one of the record's patrol points; it heals him once it is there.
class GuiZhongCloneUAV : public TimeActionBase {
public:
    float flyTime = 2;

    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(flyTime);
    }

private:
    void OnStart() override {
        TimeActionBase::OnStart();
        isCloneEnd = false;
        // Cleared first because the list is a field: a second run would otherwise add the same
        // points again and skew the random pick.
        posList.Clear();
        for (const Ref<AIPointInfo>& point : ActionOwner->AiInfo->patrolPoints) posList.Add(point->pos);
        if (!ActionOwner->aiView) return;
        UAVStartPos = ActionOwner->view()->Position() + kDroneStart;
        Launch();
        // The same flyTime drives the tween in Launch, so the task succeeds at about the moment
        // the drone arrives.
        ArmTimer(flyTimer, flyTime, {this, [this] { isCloneEnd = true; }});
    }

    void Launch() {
        const Ref<Entity> model = Assets::Load<Entity>(kDronePath);
        if (!model) return;
        const Ref<Entity> drone = Instantiate(model, UAVStartPos, Quat());
        const Ref<GuiZhongUAVItem> item = drone->Get<GuiZhongUAVItem>();
        // Stored before the null check, so a drone without the item component also replaces the
        // previous reference, and GuiZhongIfUAVExist then finds no drone.
        GuiZhong::uavItem = item;
        Battlefield::AddDropProp(drone);
        if (!item) return;
        item->SetAIBase(ActionOwner.Lock());
        // Must precede the tween, whose completion sets it to true; until then the drone counts as
        // still under way.
        item->SetMoveEnd(false);
        if (const Ref<Role> player = Battlefield::PlayerRole(); player && player->view()) {
            drone->LookAt(player->view()->Position());
        }
        // Without a point of its own the drone heals from where it was launched.
        const Vec3 to = posList.IsEmpty() ? UAVStartPos : Random::Pick(posList);
        // The callback captures the item and not the task. OnEnd stops only flyTimer, so a drone
        // already launched flies on and still reports its arrival if the task is cut short.
        drone->TweenPosition(to, flyTime).OnComplete({item, [item] { item->SetMoveEnd(true); }});
    }

    TaskStatus OnUpdate() override { return isCloneEnd ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { StopTimer(flyTimer); }

    List<Vec3> posList;
    Vec3 UAVStartPos{0};
    Ref<Timer> flyTimer;
    bool isCloneEnd = false;
};
REGISTER_CLASS(GuiZhongCloneUAV);

/// Aims his marked line at the target for a random time; each wound breaks it for `hurtTime`, and counts on.
class GuiZhongAimingTarget : public TimeActionBase {
public:
    float hurtTime = 1.8f;

    void Describe(Fields& fields) override { FIELDS(hurtTime); }

private:
    void OnStart() override {
        TimeActionBase::OnStart();
        AiCtrl->MoveCtrl->StopMove();
        const AIInfo& info = *ActionOwner->AiInfo;
        // Replaces whatever cast time the base start left, so it has to come after
        // TimeActionBase::OnStart.
        CastTime = Random::Range(info.aimmingMinTime, info.aimmingMaxTime);
        // The warning carries the aiming time plus the lead: a drawn CastTime of 2.5 is announced
        // as 3.5 seconds.
        Events::Event_WillThrowGrenade.Dispatch(ActionOwner.Lock(), GrenadeName::RPG, CastTime + kWarningLead);
        Events::Event_GuiZhongHurt.Register({this, &GuiZhongAimingTarget::OnHurt});
    }

    // Drops the line at once; isHurt then keeps OnUpdate from raising it again on the next tick,
    // until the timer clears it.
    void OnHurt() {
        if (const Ref<AiWeaponGuiZhong> launcher = LauncherOf(ActionOwner.Lock()); launcher && ActionOwner->Target()) {
            launcher->StopAim();
        }
        isHurt = true;
        ArmTimer(hurtTimer, hurtTime, {this, [this] { isHurt = false; }});
    }

    TaskStatus OnUpdate() override {
        // Returns before the base update, so the aim cannot finish during a flinch. With a
        // CastTime of 3 and a single wound at 2.5 seconds, the flinch lasts until 4.3, and only
        // then can the elapsed time end the task.
        if (isHurt) return TaskStatus::Running;
        const Ref<IBiology> target = ActionOwner->Target();
        if (const Ref<AiWeaponGuiZhong> launcher = LauncherOf(ActionOwner.Lock()); launcher && target) {
            launcher->Aim(target);
        }
        return TimeActionBase::OnUpdate();
    }

    // Takes the line down however the aim ended, and removes the listener so that later wounds no
    // longer reach this task.
    void OnEnd() override {
        if (const Ref<AiWeaponGuiZhong> launcher = LauncherOf(ActionOwner.Lock()); launcher && ActionOwner->Target()) {
            launcher->StopAim();
        }
        Events::Event_GuiZhongHurt.Unregister({this, &GuiZhongAimingTarget::OnHurt});
    }

    Ref<Timer> hurtTimer;
    bool isHurt = false;
};
REGISTER_CLASS(GuiZhongAimingTarget);

/// Lobs a blast from his launcher at the target point; it kills where it lands unless an arrow meets it.
class GuiZongAttack : public MAction {
public:
    float delayTime = 0;
    float flyTime = 3;

    void Describe(Fields& fields) override { FIELDS(delayTime, flyTime); }

private:
    void OnStart() override {
        isTimeEnd = false;
        // Only a positive delay goes through the timer; zero or less fires within OnStart.
        if (delayTime > 0) return ArmTimer(delayTimer, delayTime, {this, &GuiZongAttack::Fire});
        Fire();
    }

    void Fire() {
        const Ref<GuiZhong> boss = ActionOwner.Lock().As<GuiZhong>();
        // Tested here and not in OnStart, because the boss may have lost the ability to act while
        // the delay ran.
        if (!boss || !boss->CanAct()) return;
        const float length = boss->Play(AIAnimType::Attack, boss->AiInfo->attackAnim.Anim());
        const Ref<AIWeapon> launcher = boss->EnemyWeapon.Lock();
        boss->Hurl(launcher ? launcher->gunPos.Lock() : nullptr, flyTime, false);
        AudioController::Instance().Play(AudioName::Guizhong_attack, AudioType::Effect);
        // Success follows the length of the attack clip, not flyTime. With a clip of 1.2 seconds
        // and a flight of 3, the tree moves on while the blast has 1.8 seconds left in the air.
        ArmTimer(attackTimer, length, {this, [this] { isTimeEnd = true; }});
    }

    TaskStatus OnUpdate() override { return isTimeEnd ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override {
        // Cancels a shot still waiting out its delay, so an interrupted attack does not fire
        // later.
        StopTimer(delayTimer);
        StopTimer(attackTimer);
    }

    Ref<Timer> delayTimer, attackTimer;
    bool isTimeEnd = false;
};
REGISTER_CLASS(GuiZongAttack);

/// Doubles over as his last drone falls, his tree held meanwhile.
class GuiZhongShiHeng : public MAction {
    void OnStart() override {
        AiCtrl->BehavCtrl->PauseBehavior();
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "GuiZhong_to_shiheng");
        ArmTimer(idleTimer, length, {this, [this] {
                                         // A boss who died during the clip keeps his tree paused;
                                         // resuming it would let a dead actor take up new tasks.
                                         if (ActionOwner->isDead) return;
                                         isTimeEnd = true;
                                         AiCtrl->BehavCtrl->ContinueBehavior();
                                     }});
    }
    TaskStatus OnUpdate() override {
        if (!isTimeEnd) return TaskStatus::Running;
        // Cleared as it is consumed, since OnStart does not reset it; a second run would otherwise
        // succeed on its first update.
        isTimeEnd = false;
        return TaskStatus::Success;
    }

    Ref<Timer> idleTimer;
    bool isTimeEnd = false;
};
REGISTER_CLASS(GuiZhongShiHeng);

/// Stands doubled over for good.
class GuiZhongWeakIdle : public MAction {
    void OnStart() override { AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "GuiZhong_shiheng_idle"); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};
REGISTER_CLASS(GuiZhongWeakIdle);

/// Runs while his drone flies or heals.
class GuiZhongIfUAVExist : public MConditional {
    // Polls the shared reference on each update. Success means there is no active drone, whether
    // it was destroyed, deactivated or never launched.
    TaskStatus OnUpdate() override {
        const Ref<GuiZhongUAVItem> drone = GuiZhong::uavItem.Lock();
        return drone && drone->entity->IsActive() ? TaskStatus::Running : TaskStatus::Success;
    }
};
REGISTER_CLASS(GuiZhongIfUAVExist);

/// Succeeds once a drone is brought down.
class GuiZhongIfShiHeng : public MConditional {
    void OnStart() override {
        isShiHeng = false;
        Events::Event_GuiZhongUAVBomb.Register({this, &GuiZhongIfShiHeng::OnBomb});
    }
    // Only latches the event; the next OnUpdate reports it. Two drones downed between updates
    // therefore count as one, and one downed before OnStart is not seen.
    void OnBomb() { isShiHeng = true; }
    TaskStatus OnUpdate() override {
        if (!isShiHeng) return TaskStatus::Running;
        isShiHeng = false;
        return TaskStatus::Success;
    }
    void OnEnd() override {
        isShiHeng = false;
        Events::Event_GuiZhongUAVBomb.Unregister({this, &GuiZhongIfShiHeng::OnBomb});
    }

    bool isShiHeng = false;
};
REGISTER_CLASS(GuiZhongIfShiHeng);

class GuiZhongIfNotWeak : public MConditional {
    // The flag is static, so it is read from the class and not from this task's owner.
    TaskStatus OnUpdate() override { return StatusOf(!GuiZhong::isWeak); }
};
REGISTER_CLASS(GuiZhongIfNotWeak);

}  // namespace
}  // namespace game::tasks
