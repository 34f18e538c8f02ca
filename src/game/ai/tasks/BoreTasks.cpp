// The summoner's tasks: his calls, his shield, his ghost flames, his charge and its slash, and the conditions that
// tell his phases apart.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/bosses/Bore.h"
#include "game/ai/tasks/RosterOutcome.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game::tasks {
namespace {

// Half the height of the band round a patrol point in which a flame may start.
constexpr float kFlameOffset = 0.1f;
constexpr float kMostFlameDelay = 0.3f;
// Lowest and highest value of a random draw, as is the pair below: first how far a flame swings,
// then the seconds its tween takes.
constexpr float kFlameRise[] = {0.4f, 0.6f};
constexpr float kFlamePeriod[] = {2.5f, 3.5f};
constexpr char kFlamePath[] = "AnimatorPrefab/BoreGhostFlame";

/// The tasks' common ground: the owner as the summoner, and his clips.
class BoreAction : public MAction {
protected:
    // The cast is made anew at each call and gives null if the owner is gone or is no Bore, so
    // each caller tests the result.
    Ref<Bore> Owner() const { return ActionOwner.Lock().As<Bore>(); }
    // Starts the clip and returns its length in seconds, which the tasks use to arm the timer for
    // the clip's end. Without a Bore nothing plays and the length is 0.
    float Play(const std::string& clip) const {
        const Ref<Bore> bore = Owner();
        return bore ? bore->Play(AIAnimType::Attack, clip) : 0;
    }
    Ref<BoreEffectCtrl> Effects() const {
        const Ref<Bore> bore = Owner();
        return bore ? bore->effectCtrl.Lock() : nullptr;
    }
    // Takes the flag by reference and clears it on success, so one ending is reported once and
    // can't leak into the next run.
    TaskStatus RunningUntil(bool& done) const {
        if (!done) return TaskStatus::Running;
        done = false;
        return TaskStatus::Success;
    }
};

/// Calls the record's summons one after another, each in a puff of smoke.
class BoreSummon : public BoreAction {
public:
    float timePoint = 0.8f;
    float summonInterval = 0.3f;

    void Describe(Fields& fields) override { FIELDS(timePoint, summonInterval); }

private:
    void OnStart() override {
        // Set before the first call goes out, so the boss knows how many copies to expect while
        // they are still arriving.
        if (const Ref<Bore> bore = Owner()) bore->maxAvatarCount = ActionOwner->AiInfo->beSummonerUIDs.Count();
        isDone = false;
        // The clip alone decides when the task is done; the summons run beside it on their own
        // timers. With the default values the calls fall at 0.8, 1.1 and 1.4 seconds. Any still
        // due when the clip ends are dropped, because OnEnd stops the interval timer.
        ArmTimer(clipTimer, Play("Boruo_skill3"), {this, [this] { isDone = true; }});
        ArmTimer(pointTimer, timePoint, {this, &BoreSummon::SummonPoint});
    }

    void SummonPoint() {
        const AIInfo& info = *ActionOwner->AiInfo;
        if (!info.isSummoner) return;
        index = 0;
        // A summoner with an empty list still makes the sound, though nobody appears; an actor not
        // marked as a summoner does nothing at all.
        if (info.beSummonerUIDs.IsEmpty()) {
            AudioController::Instance().PlayOneShot(AudioName::sfx_bore_clone_spawn);
            return;
        }
        SummonNext();
    }

    void SummonNext() {
        const List<int>& uids = ActionOwner->AiInfo->beSummonerUIDs;
        // The list is read again at every call, so the index is checked again too before it is
        // used.
        if (index >= uids.Count()) return;
        // A summon that yields nothing gets no smoke but still uses up its place in the list.
        if (const Ref<AIBase> copy = Battlefield::Summon(uids[index])) Smoke(copy);
        // The spawn sound is played once, together with the last copy: with three entries it comes
        // when the index goes from 2 to 3.
        if (++index >= uids.Count()) {
            AudioController::Instance().PlayOneShot(AudioName::sfx_bore_clone_spawn);
            return;
        }
        // With a zero or negative interval the method calls itself instead of arming a timer, so
        // all the copies come in the same moment.
        if (summonInterval > 0) return ArmTimer(intervalTimer, summonInterval, {this, &BoreSummon::SummonNext});
        SummonNext();
    }

    static void Smoke(const Ref<AIBase>& copy) {
        // A copy whose view is already there smokes at once; otherwise the puff has to wait for
        // the load, since there is no position to put it at yet.
        if (copy->aiView) {
            Battlefield::PlayEffect(EffectName::YanWu, copy->view()->Position());
            return;
        }
        // Once only: a later load of the same copy comes up without smoke.
        auto played = std::make_shared<bool>(false);
        // The handler stays on the event, so it can be called again. The flag is shared through a
        // pointer, which lets the handler change it and keeps it alive after this method returns.
        // A call without a view doesn't use it up.
        copy->OnLoadTransComplete += {copy, [played](const Ref<AITransform>& view) {
                                          if (*played || !view) return;
                                          *played = true;
                                          Battlefield::PlayEffect(EffectName::YanWu, view->entity->Position());
                                      }};
    }

    TaskStatus OnUpdate() override { return RunningUntil(isDone); }

    void OnEnd() override {
        StopTimer(clipTimer);
        StopTimer(pointTimer);
        StopTimer(intervalTimer);
    }

    Ref<Timer> clipTimer, pointTimer, intervalTimer;
    int index = 0;
    bool isDone = false;
};
REGISTER_CLASS(BoreSummon);

/// A cast of his second skill's clip, whose work comes `timePoint` seconds in. It succeeds when the clip ends, or when
/// the work says it is done.
class BoreCastClip : public BoreAction {
public:
    float timePoint = 0.9f;

    void Describe(Fields& fields) override { FIELDS(timePoint); }

protected:
    // The subclass's work at the time point. It runs at most once a start, and not at all if the
    // clip ends first, since OnEnd then stops the timer.
    virtual void AtPoint() = 0;

    void OnStart() override {
        // Cleared before the timers are armed, so an ending left from an earlier run can't finish
        // this one on its first update.
        isDone = false;
        ArmTimer(clipTimer, Play("Boruo_skill2"), {this, [this] { isDone = true; }});
        AudioController::Instance().PlayOneShot(AudioName::sfx_bore_cast);
        ArmTimer(pointTimer, timePoint, {this, [this] { AtPoint(); }});
    }
    TaskStatus OnUpdate() override { return RunningUntil(isDone); }
    void OnEnd() override {
        StopTimer(clipTimer);
        StopTimer(pointTimer);
    }

    Ref<Timer> clipTimer, pointTimer;
    bool isDone = false;
};

/// Raises his shield's look; his guard is already up.
class BoreCreateShield : public BoreCastClip {
private:
    void AtPoint() override {
        if (const Ref<Bore> bore = Owner()) bore->ProduceShieldEffect();
    }
};
REGISTER_CLASS(BoreCreateShield);

/// Raises his guard again and a ghost flame at each of the record's patrol points, bobbing out of step.
class BoreCreateGhostFlame : public BoreCastClip {
private:
    void OnStart() override {
        // The guard goes up as the cast begins, not at its time point. The base call after it is
        // needed: it arms the timers that lead to AtPoint.
        if (const Ref<Bore> bore = Owner()) bore->SetGuard(true);
        BoreCastClip::OnStart();
    }
    void AtPoint() override {
        CreateFlames();
        // Ends the task at the time point without waiting for the rest of the clip. This happens
        // even when CreateFlames made nothing, so a record without patrol points doesn't hold up
        // the tree.
        isDone = true;
    }

    void CreateFlames() const {
        const List<Ref<AIPointInfo>>& points = ActionOwner->AiInfo->patrolPoints;
        const Ref<Entity> model = Assets::Load<Entity>(kFlamePath);
        // Without points or without the model there are no flames and no sound.
        if (points.IsEmpty() || !model) return;
        for (const Ref<AIPointInfo>& point : points) {
            const Ref<Entity> flame = Instantiate(model);
            if (const Ref<BoreGhostFlameItem> item = flame->Get<BoreGhostFlameItem>()) item->SetEffectShow(true);
            const float offset = Random::Range(-kFlameOffset, kFlameOffset);
            const float delay = Random::Range(0.0f, kMostFlameDelay);
            const float rise = Random::Range(kFlameRise[0], kFlameRise[1]);
            const float period = Random::Range(kFlamePeriod[0], kFlamePeriod[1]);
            // Half of the flames swing up first and half down, on average. Together with the
            // random delay and period this keeps neighbours from moving in step.
            const float side = Random::Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
            const Vec3 at = point->pos + Vec3(0, offset, 0);
            flame->SetPosition(at);
            flame->SetRotation(Quat());
            // Example: a point at height 2 with offset 0.05, rise 0.5 and side -1 gives a flame
            // that starts at 2.05, sinks to 1.55 and comes back, over and over.
            flame->TweenLocalPosition(Axis::Y, at.y + rise * side, period)
                .SetDelay(delay)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
            // Hands the flame to the battlefield; this task keeps no reference to it.
            Battlefield::AddDropProp(flame);
        }
        AudioController::Instance().PlayOneShot(AudioName::sfx_bore_ghostfire_spawn);
    }
};
REGISTER_CLASS(BoreCreateGhostFlame);

/// Charges his slash for `castTime`: succeeds when the charge runs out, fails as the last flame breaks.
class BoreCast : public BoreAction {
public:
    float castTime = 10;

    void Describe(Fields& fields) override { FIELDS(castTime); }

private:
    void OnStart() override {
        isTimeEnd = isBreak = false;
        // The flames are not counted themselves: BoreCreateGhostFlame makes one for each patrol
        // point, so the length of that same list is the number to break. Changing how many it
        // makes means changing this too.
        total = ActionOwner->AiInfo->patrolPoints.Count();
        broken = 0;
        Events::Event_OnBoreGhostFlameBreak.Register({this, &BoreCast::OnFlameBreak});
        if (const Ref<BoreEffectCtrl> effects = Effects()) effects->SetCastEffect(true);
        // The charge is chained to the end of the start clip, so `castTime` counts from there: a
        // start clip of 1 second and the default 10 make 11 in all.
        ArmTimer(startTimer, Play("Boruo_attack3_start"), {this, &BoreCast::Charge});
    }

    void Charge() {
        Play("Boruo_attack3_charge_idle");
        AudioController::Instance().Play(AudioName::sfx_bore_charge, AudioType::AI);
        ArmTimer(castTimer, castTime, {this, [this] {
                                           if (const Ref<BoreEffectCtrl> effects = Effects())
                                               effects->SetCastEffect(false);
                                           isTimeEnd = true;
                                       }});
    }

    void OnFlameBreak() {
        // With three flames the first two breaks return here and the third goes on.
        if (++broken < total) return;
        // Set before the owner is looked up, so the task ends even if the boss can't be reached.
        isBreak = true;
        const Ref<Bore> bore = Owner();
        if (!bore) return;
        // Read by IfBoreMelee, which from now on succeeds and so opens the melee part of the tree.
        bore->isMelee = true;
        Events::Event_AIWeak.Dispatch(bore);
        if (const Ref<BoreEffectCtrl> effects = Effects()) {
            effects->SetCastEffect(false);
            effects->SetEndEffect(true);
        }
    }

    TaskStatus OnUpdate() override { return EndedOrBroken(isTimeEnd, isBreak); }

    void OnEnd() override {
        StopTimer(startTimer);
        StopTimer(castTimer);
        // Must name the same object and method as the registration in OnStart. Left registered,
        // the handler would go on counting breaks outside the cast, and a second start would count
        // each of them twice.
        Events::Event_OnBoreGhostFlameBreak.Unregister({this, &BoreCast::OnFlameBreak});
    }

    Ref<Timer> startTimer, castTimer;
    int total = 0;
    int broken = 0;
    bool isTimeEnd = false;
    bool isBreak = false;
};
REGISTER_CLASS(BoreCast);

/// The charged slash: a blast thrown from his left hand at the record's target point.
class BoreRemoteAttack : public BoreAction {
public:
    float flyTime = 1;
    float throwPoint = 0.2f;

    void Describe(Fields& fields) override { FIELDS(flyTime, throwPoint); }

private:
    void OnStart() override {
        isTimeEnd = false;
        if (const Ref<BoreEffectCtrl> effects = Effects()) effects->SetAttackEffect(true);
        AudioController::Instance().Play(AudioName::sfx_bore_charge_slash, AudioType::AI);
        // Two clips in a row: when the slash ends, its callback swaps the attack effect for the
        // end effect and arms the timer for the closing clip. The task is done when that second
        // clip ends.
        ArmTimer(attackTimer, Play("Boruo_attack3_attack"),
                 {this, [this] {
                      if (const Ref<BoreEffectCtrl> effects = Effects()) {
                          effects->SetAttackEffect(false);
                          effects->SetEndEffect(true);
                      }
                      ArmTimer(endTimer, Play("Boruo_attack3_end"),
                               {this, [this] {
                                    if (const Ref<BoreEffectCtrl> effects = Effects()) effects->SetEndEffect(false);
                                    isTimeEnd = true;
                                }});
                  }});
        // The throw has its own timer, independent of the clips' chain. If the view is missing at
        // that moment no blast is thrown, but the clips still run to their end.
        ArmTimer(throwTimer, throwPoint, {this, [this] {
                                              const Ref<Bore> bore = Owner();
                                              if (!bore || !bore->aiView) return;
                                              bore->Hurl(bore->aiView->LeftHandPoint.Lock(), flyTime);
                                          }});
    }

    TaskStatus OnUpdate() override { return RunningUntil(isTimeEnd); }
    void OnEnd() override {
        StopTimer(attackTimer);
        StopTimer(endTimer);
        StopTimer(throwTimer);
    }

    Ref<Timer> attackTimer, endTimer, throwTimer;
    bool isTimeEnd = false;
};
REGISTER_CLASS(BoreRemoteAttack);

/// While his first phase lasts.
class IfBoreSummon : public MConditional {
    TaskStatus OnUpdate() override {
        const Ref<Bore> bore = ConditionalOwner.Lock().As<Bore>();
        // `isSwitchState` turns true with the second phase; an owner who is no Bore fails the
        // condition.
        return StatusOf(bore && !bore->isSwitchState);
    }
};
REGISTER_CLASS(IfBoreSummon);

/// Succeeds once his life has fallen to his second phase and his weak clips are over. It hears the change only while
/// it runs.
class IfBoreSwitchState : public MConditional {
    // Remembers the event until OnUpdate can act on it, since the change may come while the weak
    // clips are still playing.
    bool isSwitch = false;

    void OnStart() override {
        isSwitch = false;
        Events::Event_OnBoreSwitchState.Register({this, &IfBoreSwitchState::OnSwitch});
    }
    void OnSwitch() { isSwitch = true; }
    TaskStatus OnUpdate() override {
        if (!isSwitch) return TaskStatus::Running;
        const Ref<Bore> bore = ConditionalOwner.Lock().As<Bore>();
        // Keeps waiting with the flag still set, so the switch isn't lost but only put off until
        // hits show on him again.
        if (bore && bore->ignoreHitAnim()) return TaskStatus::Running;
        isSwitch = false;
        return TaskStatus::Success;
    }
    void OnEnd() override { Events::Event_OnBoreSwitchState.Unregister({this, &IfBoreSwitchState::OnSwitch}); }
};
REGISTER_CLASS(IfBoreSwitchState);

// Whether his charge has been broken: BoreCast sets `isMelee` when the last flame goes, and this
// reads it.
class IfBoreMelee : public MConditional {
    TaskStatus OnUpdate() override {
        const Ref<Bore> bore = ConditionalOwner.Lock().As<Bore>();
        return StatusOf(bore && bore->isMelee);
    }
};
REGISTER_CLASS(IfBoreMelee);

}  // namespace
}  // namespace game::tasks
