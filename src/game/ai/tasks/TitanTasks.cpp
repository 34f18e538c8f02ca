/*
 * Runs the Titan's two attack tasks, its arms' cycles and its core's charge, on timers. OnStart
 * prepares a run, timer callbacks do the work and set flags, and OnUpdate reads the flags to give
 * the result. OnEnd stops the timers, since their callbacks are bound to the task and must not act
 * after it. The core task also listens for hurt actors from OnStart to OnEnd, so that a hit can
 * break it off.
 */
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/Titan.h"
#include "game/ai/tasks/RosterOutcome.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {

/// One arm's cycle: it acts, then waits out its action, its loop and its cooldown. An arm that cannot work is asked
/// again after a short pause.
class TitanArmAttack : public MAction {
public:
    TitanArmType armType = TitanArmType::Arm1;
    float delayAttackTime = 0;
    // Used only while the arm cannot work; a working arm brings its own cooldown. A value of 0
    // waits MinRetryTime, and 2 waits 2 seconds.
    float cdTime = 0;
    static constexpr float MinRetryTime = 0.5f;

    void Describe(Fields& fields) override { FIELDS(armType, delayAttackTime, cdTime); }

protected:
    void OnStart() override {
        isTimeEnd = false;
        hasPendingTimer = false;
        titan = ActionOwner.Lock().As<Titan>();
        // An owner that is no Titan has no arm, and the run then ends through the retry wait like
        // that of an arm that cannot work.
        currentArm = titan ? titan->GetArm(armType) : nullptr;
        if (!ArmWorks()) {
            StartRetry(Max(cdTime, MinRetryTime));
        } else if (delayAttackTime > 0) {
            ArmTimer(delayTimer, delayAttackTime, {this, &TitanArmAttack::Act});
        } else {
            Act();
        }
    }

    TaskStatus OnUpdate() override {
        // Covers an arm that fails during the run. The isTimeEnd test is needed because StartRetry
        // clears that flag: without it a finished wait would begin again and the task would not
        // end.
        if (!ArmWorks() && !isTimeEnd) StartRetry(Max(cdTime, MinRetryTime));
        if (!isTimeEnd) return TaskStatus::Running;
        isTimeEnd = false;
        return TaskStatus::Success;
    }

    void OnEnd() override {
        hasPendingTimer = false;
        StopTimer(delayTimer);
        StopTimer(cdTimer);
    }

private:
    bool ArmWorks() const { return currentArm && currentArm->CanWork(); }

    void Act() {
        // The arm may have failed during delayAttackTime.
        if (!ArmWorks()) {
            StartRetry(Max(cdTime, MinRetryTime));
            return;
        }
        currentArm->DoAction(titan.Lock());
        StartRetry(currentArm->GetActionDuration() + currentArm->GetActionLoopDuration() +
                   currentArm->GetActionCooldown());
    }

    void StartRetry(float total) {
        isTimeEnd = false;
        // OnUpdate may ask on every tick, so a wait under way runs on instead of starting over.
        if (hasPendingTimer) return;
        hasPendingTimer = true;
        ArmTimer(cdTimer, Max(total, 0.05f), {this, [this] {
                                                  hasPendingTimer = false;
                                                  isTimeEnd = true;
                                              }});
    }

    bool isTimeEnd = false;
    bool hasPendingTimer = false;
    Ref<Timer> delayTimer, cdTimer;
    Ref<TitanArmBase> currentArm;
    Weak<Titan> titan;
};
REGISTER_CLASS(TitanArmAttack);

/// How long the core stays shut before a charge, and how long the charge keeps it open.
struct TitanAttackData {
    float cdTime = 0;
    float castTime = 0;
};

/// The core's charge: shut for a while, open while the laser charges, then the laser fires and the kill timer runs.
/// A hit on the open core breaks the charge off.
class TitanAttack : public MAction {
public:
    // Keyed by the number of living arms: with 4 the core is shut for 15 seconds and then open for
    // 5, with none it is 5 and 3.
    OrderedMap<int, TitanAttackData> dic;

    TitanAttack() {
        dic.Set(0, {5, 3});
        dic.Set(1, {5, 3});
        dic.Set(2, {7, 3});
        dic.Set(3, {10, 4});
        dic.Set(4, {15, 5});
    }

protected:
    void OnStart() override {
        isTimeEnd = false;
        isBreak = false;
        titan = ActionOwner.Lock().As<Titan>();
        Events::Event_AiHurt.Register({this, &TitanAttack::OnHurt});
        const Ref<Titan> boss = titan.Lock();
        const int arms = boss ? boss->GetAliveArmCount() : 0;
        // A count without an entry, such as 5, takes the entry for 0.
        const TitanAttackData data = dic.Contains(arms) ? dic[arms] : dic[0];
        cdTime = data.cdTime;
        castTime = data.castTime;
        if (boss) boss->SetCoreVulnerable(false);
        ArmTimer(cdTimer, cdTime, {this, &TitanAttack::Charge});
    }

    TaskStatus OnUpdate() override { return EndedOrBroken(isTimeEnd, isBreak); }

    void OnEnd() override {
        StopTimer(cdTimer);
        StopTimer(castTimer);
        // Fire shuts the core itself, but a run cut short during the charge does not get that far.
        if (const Ref<Titan> boss = titan.Lock()) boss->SetCoreVulnerable(false);
        Events::Event_AiHurt.Unregister({this, &TitanAttack::OnHurt});
        RecoverEffect();
    }

private:
    // Empty when the view or the point is missing; Charge and Fire then leave out the effect and
    // go on.
    Ref<Entity> Point(Weak<Entity> AITransform::* which) const {
        const Ref<Titan> boss = titan.Lock();
        return boss && boss->aiView ? ((*boss->aiView).*which).Lock() : nullptr;
    }

    void Charge() {
        const Ref<Titan> boss = titan.Lock();
        if (!boss || boss->isDead) return;
        boss->PlayeAnim("Titan_charge");
        if (const Ref<Entity> hand = Point(&AITransform::LeftHandPoint)) {
            effect = EffectController::Instance().Play(EffectName::laser_charge, hand);
        }
        boss->SetCoreVulnerable(true);
        AudioController::Instance().Play(AudioName::sfx_Titan_coreCharge, AudioType::Dog);
        ArmTimer(castTimer, castTime, {this, &TitanAttack::Fire});
    }

    void Fire() {
        const Ref<Titan> boss = titan.Lock();
        // Comes before the check, so that the charging effect goes back even when the Titan has
        // died.
        RecoverEffect();
        if (!boss || boss->isDead) return;
        if (const Ref<Entity> hand = Point(&AITransform::RightHandPoint)) {
            EffectController::Instance().Play(EffectName::laser, hand);
        }
        boss->PlayeAnim("Titan_attack");
        if (boss->HasCtrls()) boss->AiCtrl->FightingCtrl->StartRunTimer();
        boss->SetCoreVulnerable(false);
        isTimeEnd = true;
        AudioController::Instance().Stop(AudioType::Skill);
        AudioController::Instance().Stop(AudioType::Guide);
        AudioController::Instance().Play(AudioName::sfx_Titan_coreAttack, AudioType::Dog);
    }

    void OnHurt(const Ref<IHitObject>&, const Ref<AIBase>& enemy) {
        const Ref<Titan> boss = titan.Lock();
        // A hurt actor of another kind must not break the charge.
        if (!boss || !enemy || !enemy->IsKind(boss->AiInfo->subType)) return;
        boss->OnChargeInterrupted();
        isBreak = true;
        RecoverEffect();
    }

    // Fire or OnHurt may have given the effect back before OnEnd asks again; emptying the
    // reference keeps it from being returned twice.
    void RecoverEffect() {
        if (effect && effect->effect) EffectController::Instance().Recover(effect->effect);
        effect = nullptr;
    }

    bool isTimeEnd = false;
    bool isBreak = false;
    float cdTime = 0;
    float castTime = 0;
    Ref<Timer> cdTimer, castTimer;
    Weak<Titan> titan;
    Ref<EffectPlay> effect;
};
REGISTER_CLASS(TitanAttack);

}  // namespace game::tasks
