// The tasks of the chapter bosses' trees: the flying bishop's volleys, shield and rest on the ground, the second
// boss's and the fifth chapter's fourth boss's bursts, and the prison warden's shooting, rolls and reloads.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/Boss02.h"
#include "game/ai/bosses/Chapter5Boss4.h"
#include "game/ai/bosses/PrisonWarden.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/core/pools/EffectController.h"
#include "game/core/time/Timer.h"
#include "game/fx/EnemyMissiles.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {

namespace {

constexpr float kBlend = 0.1f;
constexpr float kShotSpeed = 50;
// Seconds between the left hand's ball and the right hand's.
constexpr float kSecondBall = 0.3f;
// Shares are fractions of a clip's length, not seconds. For a cast of 2 seconds the ball leaves
// after 1 second, and the idle clip follows 0.6 seconds after the last ball.
constexpr float kGlowShare = 0.5f;
constexpr float kReleaseShare = 0.3f;
// The two shield shares add up to the whole clip: with 2 seconds, the shield comes at 0.6 and the
// remaining 1.4 are waited out before he rises.
constexpr float kShieldShare = 0.3f;
constexpr float kAfterShieldShare = 0.7f;
// Seconds before the end of a roll at which its consequences take hold.
constexpr float kRollArms = 0.2f;

/// A ball of dark light from `point`, which flies at the boss's target and is gone once it has burst.
void ReleaseLightBall(const Ref<AIBase>& boss, const Ref<Entity>& point) {
    const Ref<Entity> model = Assets::Load<Entity>("Effect/Guangqiu_Black");
    // A boss without that hand or weapon point simply releases nothing.
    if (!model || !point) return;
    const Ref<Entity> ball = Instantiate(model, point->Position(), Quat(1, 0, 0, 0));
    if (const Ref<LightBall> light = ball->Get<LightBall>()) {
        light->Init(boss);
        // The ball is destroyed by its own event, and the handler keeps a reference to it until
        // then.
        light->RecoveEff += {ball, [ball] { ball->Destroy(); }};
    }
}

}  // namespace

// The bishop

/// Volleys of dark light while he flies: one ball while he is unhurt, two once he has been hurt.
class BishopAttack : public MAction {
public:
    float interval = 0;
    float maxHp = 1;

private:
    void OnStart() override {
        // The test keeps a second loop from starting beside one still running, which would double
        // the volleys. The health and interval set below are first read after the loop's first
        // wait, so they may follow the start.
        if (!routine.IsRunning()) routine = StartRoutine(Volleys(ActionOwner.Lock()));
        boss = ActionOwner.Lock().As<AIBoss>();
        if (const Ref<AIBoss> flying = boss.Lock()) {
            maxHp = flying->maxHp;
            flying->bossState = BossState::fly;
        }
        interval = ActionOwner->AiInfo->reloadTime;
    }

    // Never finishes by itself; the tree has to end it, and OnEnd then stops the loop.
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    void OnEnd() override { routine.Stop(); }

    // The owner is taken by value on purpose: the coroutine keeps its own reference across the
    // waits, where one to the caller's temporary would be left dangling.
    Routine Volleys(Ref<AIBase> owner) {
        while (owner->CanAct()) {
            AudioController::Instance().PlayOneShot(AudioName::Bishop_Skill);
            const float cast = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Bishop_Skill", false, kBlend);
            const Ref<AITransform> view = owner->aiView.Lock();
            const Ref<EffectPlay> glow =
                Battlefield::PlayEffectUnder(EffectName::FaZhang_Glow, view->WeaponPoint.Lock());
            co_await Seconds(cast * kGlowShare);
            // He may have died or been stopped during a wait, so this is asked again after each
            // one before anything further is shown or released.
            if (!owner->CanAct()) co_return;
            if (glow) Battlefield::RecoverEffect(glow->effect);
            // Compared exactly with the full health noted at the start, so the slightest wound
            // switches him to two balls.
            if (owner->hp == maxHp) {
                ReleaseLightBall(owner, view->WeaponPoint.Lock());
            } else {
                ReleaseLightBall(owner, view->LeftHandPoint.Lock());
                co_await Seconds(kSecondBall);
                if (!owner->CanAct()) co_return;
                ReleaseLightBall(owner, view->RightHandPoint.Lock());
            }
            co_await Seconds(cast * kReleaseShare);
            if (!owner->CanAct()) co_return;
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Bishop_FlyIdle", false, kBlend);
            // The cast is taken off the interval if it is shorter: interval 5 and cast 2 leave 3
            // seconds. If the cast is as long or longer, the full interval is waited, so the pause
            // never drops to zero or below. The waits earlier in the loop come on top.
            co_await Seconds(interval - cast > 0 ? interval - cast : interval);
        }
    }

    RoutineHandle routine;
    Weak<AIBoss> boss;
};
REGISTER_CLASS(BishopAttack);

/// Raises his shield, and takes to the air.
class BishopFly : public MAction {
public:
    bool complete = false;

private:
    void OnStart() override {
        complete = false;
        if (!routine.IsRunning()) routine = StartRoutine(Rise(ActionOwner.Lock()));
    }

    TaskStatus OnUpdate() override { return complete ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { routine.Stop(); }

    // A chain of waits: part of the shield clip, the shield itself, the rest of that clip, then
    // the whole take-off clip. If he can't act after one of them the routine ends with `complete`
    // still false, and the task stays running until the tree ends it.
    Routine Rise(Ref<AIBase> owner) {
        AudioController::Instance().PlayOneShot(AudioName::Bishop_Shield);
        const float raise = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Bishop_Shield", false, kBlend);
        co_await Seconds(raise * kShieldShare);
        if (!owner->CanAct()) co_return;
        // Other bosses may play this task too; they go through the clips but get no shield.
        if (const Ref<AIBoss> bishop = owner.As<AIBoss>(); bishop && owner->IsKind(AISubType::BOSS_Bishop)) {
            Battlefield::PlayEffect(EffectName::Mofazhao_glow, owner->aiView->BodyPoint->Position());
            bishop->ReleaseShield();
        }
        co_await Seconds(raise * kAfterShieldShare);
        if (!owner->CanAct()) co_return;
        co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Bishop_Fly", false, kBlend));
        if (!owner->CanAct()) co_return;
        // The hovering clip is started before the task reports success, so he doesn't freeze at
        // the end of the take-off while the tree picks the next task.
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Bishop_FlyIdle");
        complete = true;
    }

    RoutineHandle routine;
};
REGISTER_CLASS(BishopFly);

/// Lies on the ground for a while, where an arrow reaches him.
class BishopLie : public MAction {
public:
    float lieTime = 8;
    bool complete = false;

    void Describe(Fields& fields) override { FIELDS(lieTime); }

private:
    void OnStart() override {
        complete = false;
        if (!routine.IsRunning()) routine = StartRoutine(Lie(ActionOwner.Lock()));
        if (const Ref<AIBoss> lying = ActionOwner.Lock().As<AIBoss>()) {
            boss = lying;
            // The counterpart of BishopAttack, which sets the state back to flying when it starts.
            lying->bossState = BossState::lie;
        }
    }

    TaskStatus OnUpdate() override { return complete ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { routine.Stop(); }

    Routine Lie(Ref<AIBase> owner) {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Bishop_DownIdle", false, kBlend);
        co_await Seconds(lieTime);
        // If he can't act when the time is up, the task isn't completed, so the tree doesn't send
        // him on to his next step.
        if (owner->CanAct()) complete = true;
    }

    RoutineHandle routine;
    Weak<AIBoss> boss;
};
REGISTER_CLASS(BishopLie);

// Bursts

/// Bursts of fire until its time is up or its target is dead; each boss fires its own way.
class BossBurstAttack : public TimeActionBase, public FireBursts {
public:
    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(FixedFireCount, FixedFireInterval, shotDelay);
    }

protected:
    virtual void Shoot() = 0;

    void FixedFire() {
        // A dead boss neither fires nor counts a shot, even if one was due in the same update.
        if (ActionOwner->hp <= 0) return;
        Shoot();
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
        CountShot();
    }

    /// The burst's values come from the spawn record; its length is drawn between its shortest and longest.
    void TakeRecord() {
        const AIInfo& info = *ActionOwner->AiInfo;
        CastTime = Random::Range(info.shootingMinTime, info.shootingMaxTime);
        FixedFireCount = info.fixedFireCount;
        FixedFireInterval = info.shotSpeed;
    }

    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        // Checked before the shot, so none goes at a target already dead or gone. The shot count
        // is cleared on the way out, so the next run begins with a full burst.
        if (IsTimeUp() || !target || target->isDead) {
            count = 0;
            AiCtrl->FightingCtrl->UpDateChestRotation(false);
            ActionOwner->ChangeStation(AIState::CancleShot);
            return TaskStatus::Success;
        }
        if (IsShotDue()) FixedFire();
        return TaskStatus::Running;
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(false); }
};

/// The second boss: his first shot goes as he starts, and his kill timer runs from then.
class Boss02Attack : public BossBurstAttack {
    void OnStart() override {
        TimeActionBase::OnStart();
        FixedFire();
        TakeRecord();
        AiCtrl->FightingCtrl->StartRunTimer();
        ActionOwner->ChangeStation(AIState::Attack);
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "BOSS_02_Fire", false, kBlend);
        const Ref<IBiology> target = ActionOwner->Target();
        if (const Ref<Entity> seen = target ? target->view() : nullptr) {
            // His forward is set to point from the target to him: he at x = 5 and the target at x
            // = 2 give the direction (1, 0, 0). The length test avoids normalising a zero vector
            // when both stand on the same spot.
            const Vec3 away = ActionOwner->view()->Position() - seen->Position();
            ActionOwner->view()->SetForward(Length(away) > 0 ? Normalized(away) : Vec3(0));
        }
    }

    void Shoot() override {
        if (const Ref<Boss02> boss = ActionOwner.Lock().As<Boss02>()) boss->Fire();
    }
};
REGISTER_CLASS(Boss02Attack);

/// The fifth chapter's fourth boss: his pistol counts his shots, and the sixth kills.
class Chapter5Boss4Attack : public BossBurstAttack {
    void OnStart() override {
        TimeActionBase::OnStart();
        TakeRecord();
        ActionOwner->ChangeStation(AIState::Attack);
    }

    TaskStatus OnUpdate() override {
        // Without a target he waits, where the base method would end the burst with success. A
        // target that is there but dead still goes through to the base and ends it.
        if (!ActionOwner->Target()) return TaskStatus::Running;
        return BossBurstAttack::OnUpdate();
    }

    void Shoot() override {
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        const Ref<Entity> hand = view ? view->RightHandPoint.Lock() : nullptr;
        // Smoke and tracer need the hand; the sound and the counted shot below happen without it,
        // so a missing view doesn't change how many shots the target has left.
        if (hand) {
            const Vec3 facing = ActionOwner->view()->Euler();
            Battlefield::PlayEffect(EffectName::AiShotSmoke, hand->Position(), facing);
            Battlefield::PlayTracer(EffectName::AiShot, hand->Position(), facing, kShotSpeed);
        }
        AudioController::Instance().PlayOneShot(AudioName::Battle_PistolFire);
        if (const Ref<Chapter5Boss4> boss = ActionOwner.Lock().As<Chapter5Boss4>()) boss->Attack();
    }
};
REGISTER_CLASS(Chapter5Boss4Attack);

// The prison warden

/// Shoots from the centre until an arrow makes him roll away; his sixth shot since he began kills.
class Boss03Attack : public BossBurstAttack {
public:
    int killFireCount = 6;
    int currentKillFireCount = 0;

    void Describe(Fields& fields) override {
        BossBurstAttack::Describe(fields);
        FIELDS(killFireCount);
    }

private:
    void OnStart() override {
        TimeActionBase::OnStart();
        const AIInfo& info = *ActionOwner->AiInfo;
        CastTime = Random::Range(info.shootingMinTime, info.shootingMaxTime);
        FixedFireCount = info.fixedFireCount;
        // Must come before the FixedFire below, since that opening shot is already the first of
        // the six.
        currentKillFireCount = 0;
        FixedFireInterval = info.shotSpeed;
        FixedFire();
        ActionOwner->ChangeStation(AIState::Attack);
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Boss3_attack", false, kBlend);
    }

    void Shoot() override {
        const Ref<PrisonWarden> warden = ActionOwner.Lock().As<PrisonWarden>();
        if (!warden) return;
        AudioController::Instance().PlayOneShot(AudioName::Battle_PistolFire);
        warden->Fire();
        // Tests for equality, so the kill is called at exactly one shot of a run. With an interval
        // of 1 second and the first shot at the start, the sixth comes after about 5 seconds. If
        // there is no target at that moment, no kill is called and later shots don't make up for
        // it.
        if (++currentKillFireCount == killFireCount) {
            if (const Ref<IBiology> target = ActionOwner->Target()) AiCtrl->FightingCtrl->OnKillTimerComplete(target);
        }
    }

    TaskStatus OnUpdate() override {
        const Ref<PrisonWarden> warden = ActionOwner.Lock().As<PrisonWarden>();
        // What ends this attack is `OnAttack` turning false, not the passing of time. A missing or
        // dead target only stops the shooting and leaves the task running.
        if (warden && !warden->OnAttack) return TaskStatus::Success;
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || target->isDead) return TaskStatus::Running;
        if (Time::Now() - LastFixedFireTime > FixedFireInterval) FixedFire();
        return TaskStatus::Running;
    }

    void OnEnd() override {
        // Boss03MoveToElude raises this flag on the roll back to the centre; the attack that
        // follows lowers it as it ends.
        if (const Ref<PrisonWarden> warden = ActionOwner.Lock().As<PrisonWarden>()) warden->playEludeAnim = false;
    }
};
REGISTER_CLASS(Boss03Attack);

/// Picks the side he rolls to.
class Boss03Elude : public MAction {
    void OnStart() override {
        // Has to run before Boss03MoveToElude, which reads the direction and the goal once, in its
        // OnStart.
        if (const Ref<PrisonWarden> warden = ActionOwner.Lock().As<PrisonWarden>()) warden->Elude();
    }
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};
REGISTER_CLASS(Boss03Elude);

/// Turns his roll back towards the centre.
class Boss03EludeBack : public MAction {
    void OnStart() override {
        // Has to come after Boss03Reload, which needs the direction of the shelter to choose its
        // clip, and before the roll back.
        if (const Ref<PrisonWarden> warden = ActionOwner.Lock().As<PrisonWarden>()) warden->EludeBack();
    }
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};
REGISTER_CLASS(Boss03EludeBack);

/// The roll to a shelter or back to the centre. Rolling to a shelter, he can be hurt as he arrives; rolling back, an
/// arrow that makes him dodge again ends the roll early.
class Boss03MoveToElude : public MAction {
public:
    bool complete = false;
    // Whether the roll may be cut short. It stays false until the timer in OnStart raises
    // `OnAttack`: before that, `OnAttack` can still be false from the attack that ended, and
    // OnUpdate would take it for a new dodge.
    bool canBreakSelf = false;
    Tween tweener;

    /// The roll's clip for each direction.
    static const char* Clip(PrisonWarden::EludeDirection direction) {
        using enum PrisonWarden::EludeDirection;
        switch (direction) {
            case Left: return "Boss3_Z_ZF";
            case Right: return "Boss3_Y_YF";
            case LeftToCenter: return "Boss3_Z_YF";
            case RightToCenter: return "Boss3_Y_ZF";
        }
        return nullptr;
    }

private:
    void OnStart() override {
        complete = canBreakSelf = false;
        warden = ActionOwner.Lock().As<PrisonWarden>();
        const Ref<PrisonWarden> rolling = warden.Lock();
        if (!rolling) return;
        const PrisonWarden::EludeDirection direction = rolling->eludeDirection;
        const char* clip = Clip(direction);
        // The clip's length is also the time of the move, so he arrives as the roll ends. With no
        // clip it is 0.
        const float roll = clip ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, clip, false, kBlend) : 0;
        tweener = rolling->view()->TweenPosition(rolling->GetEludePosition(), roll).OnComplete({this, [this] {
                                                                                                    complete = true;
                                                                                                }});
        // The roll's last moment is his; it is not called back when the task ends.
        const Ref<Timer> arms = New<Timer>(Max(roll - kRollArms, 0));
        // The timer may outlive the task, so the task is held weakly and looked up when needed,
        // while the boss is held firmly. The direction is copied, because the boss's own may have
        // changed by the time this runs.
        arms->OnComplete += {rolling, [rolling, direction, task = Weak<Boss03MoveToElude>(this)] {
                                 using enum PrisonWarden::EludeDirection;
                                 if (direction == Left || direction == Right) {
                                     // Arriving at a shelter he drops his defence, slightly before
                                     // the reload there begins.
                                     if (rolling->HasCtrls()) rolling->AiCtrl->FightingCtrl->IsDefined = false;
                                     return;
                                 }
                                 if (const Ref<Boss03MoveToElude> self = task.Lock()) self->canBreakSelf = true;
                                 // Back at the centre he is ready to attack again. Boss03Attack
                                 // would end on its first update if this were still false.
                                 rolling->OnAttack = true;
                                 rolling->playEludeAnim = true;
                             }};
        arms->Start();
    }

    TaskStatus OnUpdate() override {
        const Ref<PrisonWarden> rolling = warden.Lock();
        using enum PrisonWarden::EludeDirection;
        const bool centreBound =
            rolling && (rolling->eludeDirection == LeftToCenter || rolling->eludeDirection == RightToCenter);
        // Once armed, `OnAttack` falling back to false means that he has to dodge again, so the
        // rest of the roll is given up.
        if (canBreakSelf && centreBound && !rolling->OnAttack) complete = true;
        if (!complete) return TaskStatus::Running;
        // On an early end this stops the body where it is; otherwise the old move would go on
        // pulling him to the centre against the next roll.
        tweener.Kill();
        return TaskStatus::Success;
    }

    Weak<PrisonWarden> warden;
};
REGISTER_CLASS(Boss03MoveToElude);

/// Reloads behind his shelter, where an arrow reaches him.
class Boss03Reload : public TimeActionBase {
    void OnStart() override {
        TimeActionBase::OnStart();
        const Ref<PrisonWarden> warden = ActionOwner.Lock().As<PrisonWarden>();
        if (warden) {
            using enum PrisonWarden::EludeDirection;
            // The clip depends on which shelter he is in. The two directions back to the centre
            // have no reload clip and leave the current one playing.
            if (warden->eludeDirection == Right) {
                AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Boss3_Y_SD", false, kBlend);
            } else if (warden->eludeDirection == Left) {
                AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Boss3_Z_SD", false, kBlend);
            }
        }
        // Open to arrows for the length of the reload; OnEnd puts the defence back up, so he is
        // covered again before he rolls back.
        AiCtrl->FightingCtrl->IsDefined = false;
    }

    void OnEnd() override { AiCtrl->FightingCtrl->IsDefined = true; }
};
REGISTER_CLASS(Boss03Reload);

}  // namespace game::tasks
