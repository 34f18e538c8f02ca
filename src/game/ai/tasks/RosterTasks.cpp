// The tasks and conditions of the brawlers, the elites who run away, the bunker duel and the elites whom the level's
// events drive.

#include "engine/scene/Assets.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/bosses/Boss_Revival_1.h"
#include "game/ai/bosses/Boss_Revival_2.h"
#include "game/ai/bosses/Maunder.h"
#include "game/ai/bosses/MercLeader.h"
#include "game/ai/bosses/ShaShengWan.h"
#include "game/ai/tasks/RosterOutcome.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/Role.h"

namespace game::tasks {

namespace {

/// The weak time of a brawler: he reels, stays dazed for `time2` seconds and recovers.
class RevivalWeak : public MAction {
public:
    // Seconds between the end of the reeling clip and the start of the recovery clip. The dazed
    // clip's own length is ignored, so this value alone decides how long the middle phase lasts.
    float time2 = 3;

    void Describe(Fields& fields) override { FIELDS(time2); }

protected:
    // Runs before the first clip starts, so the boss's flags are already set while he reels.
    virtual void Begin() = 0;
    // Runs when the timer of the third clip fires, in the same callback that marks the task as
    // ended.
    virtual void Finish() = 0;
    // Names the clip for a step: 0 reels, 1 is the daze, 2 recovers. OnStart asks for these three
    // values and no others.
    virtual const char* Clip(int step) const = 0;

    // The phases are chained through nested timers, each armed when the one before it fires, so
    // they cannot overlap. With a start clip of 1 second, `time2` at 3 and an end clip of 1.5
    // seconds, the flag that OnUpdate polls is set after about 5.5 seconds.
    void OnStart() override {
        isWeakEnd = false;
        Begin();
        const float start = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, Clip(0), false, 0.3f);
        ArmTimer(weakTimer1, start, {this, [this] {
                                         AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, Clip(1), false, 0.1f);
                                         ArmTimer(weakTimer2, time2,
                                                  {this, [this] {
                                                       const float end = AiCtrl->AnimCtrl->PlayAnim(
                                                           AIAnimType::Special, Clip(2), false, 0.3f);
                                                       ArmTimer(weakTimer3, end, {this, [this] {
                                                                                      isWeakEnd = true;
                                                                                      Finish();
                                                                                  }});
                                                   }});
                                     }});
    }

    TaskStatus OnUpdate() override { return isWeakEnd ? TaskStatus::Success : TaskStatus::Running; }

    // The timer callbacks use this task's state, so whichever one is still pending must be stopped
    // when the task ends early. Otherwise it would go on playing weak clips over the next action.
    void OnEnd() override {
        StopTimer(weakTimer1);
        StopTimer(weakTimer2);
        StopTimer(weakTimer3);
    }

    Ref<Timer> weakTimer1, weakTimer2, weakTimer3;
    bool isWeakEnd = false;
};

}  // namespace

class Boss_Revival_1Weak : public RevivalWeak {
    void Begin() override {
        // For an actor of another class the cast gives null; the clips then still play, but no
        // flag is set.
        if (const Ref<Boss_Revival_1> boss = ActionOwner.Lock().As<Boss_Revival_1>()) boss->isWeak = true;
        AiCtrl->MoveCtrl->StopMove();
    }
    void Finish() override {
        if (const Ref<Boss_Revival_1> boss = ActionOwner.Lock().As<Boss_Revival_1>()) boss->isWeak = false;
    }
    const char* Clip(int step) const override {
        // The order of the entries must match the step numbers that the base class passes, since
        // the index is not checked against the array.
        static constexpr const char* kClips[] = {"BossRevival_weak_start", "BossRevival_weak_idle",
                                                 "BossRevival_weak_end"};
        return kClips[step];
    }
};
REGISTER_CLASS(Boss_Revival_1Weak);

class Boss_Revival_2Weak : public RevivalWeak {
    void Begin() override {
        if (const Ref<Boss_Revival_2> boss = ActionOwner.Lock().As<Boss_Revival_2>()) {
            boss->isWeak = true;
            // The head hits counted so far are dropped here, so the count starts from zero with
            // this weak time.
            boss->curHeadHurtCount = 0;
        }
    }
    void Finish() override {
        if (const Ref<Boss_Revival_2> boss = ActionOwner.Lock().As<Boss_Revival_2>()) {
            boss->isWeak = false;
            boss->isCasting = false;
        }
    }
    const char* Clip(int step) const override {
        static constexpr const char* kClips[] = {"BossRevival2_weak_start", "BossRevival2_weak_idle",
                                                 "BossRevival2_weak_end"};
        return kClips[step];
    }
};
REGISTER_CLASS(Boss_Revival_2Weak);

/// The second brawler lifts a rock, holds it over his head and throws it. A head shot while he holds it drops it on
/// him, and the attack fails.
class Boss_Revival_2Attack : public MAction {
public:
    // Seconds from the start of the attack until the rock appears in his hand.
    float produceTimePoint = 1.3f;
    // Seconds that he holds the rock overhead, which is also how long a head shot can break the
    // attack.
    float castTime = 3;
    // Seconds from the start of the throwing clip until the rock leaves the hand. Keep it below
    // that clip's length: the clip's end completes the task, and OnEnd stops a throw that is still
    // pending.
    float throwTimePoint = 1;
    float flyTime = 3;

    void Describe(Fields& fields) override { FIELDS(produceTimePoint, castTime, throwTimePoint, flyTime); }

protected:
    // Two timers start together: one waits for the lifting clip to end, the other puts the rock in
    // the hand partway through. With a lifting clip of 2 seconds and the default values, the rock
    // appears at 1.3, the hold lasts from 2 to 5, and the rock flies at 6.
    void OnStart() override {
        throwObject = nullptr;
        isTimeEnd = false;
        isBreak = false;
        boss = ActionOwner.Lock().As<Boss_Revival_2>();
        if (const Ref<Boss_Revival_2> owner = boss.Lock()) {
            // Clears what an earlier run may have left set, so that hits during the lift do not
            // count before Hold opens the window.
            owner->isCasting = false;
            owner->isAttacking = true;
        }
        Events::Event_AiHurt.Register({this, &Boss_Revival_2Attack::OnHurt});
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, ActionOwner->AiInfo->attackAnim.Anim());
        ArmTimer(attackTimer1, length, {this, &Boss_Revival_2Attack::Hold});
        ArmTimer(produceTimer, produceTimePoint, {this, &Boss_Revival_2Attack::Lift});
    }

    // Both flags are cleared as they are read, so a result is reported once. The broken flag gives
    // Failure, which lets the tree branch differently from a finished throw.
    TaskStatus OnUpdate() override { return EndedOrBroken(isTimeEnd, isBreak); }

    // Reached after a throw as well as after a break. In the second case castTimer is still
    // running, and stopping it here keeps the throwing clip from starting after the rock has been
    // dropped.
    void OnEnd() override {
        if (const Ref<Boss_Revival_2> owner = boss.Lock()) owner->isAttacking = false;
        for (Ref<Timer>* timer : {&attackTimer1, &produceTimer, &castTimer, &attackTimer2, &throwTimer})
            StopTimer(*timer);
        Events::Event_AiHurt.Unregister({this, &Boss_Revival_2Attack::OnHurt});
    }

private:
    // When the model or the hand is missing no rock is made, but the attack goes on: the clips
    // play to the end, Release finds nothing to throw, and a head shot cannot break the attack.
    void Lift() {
        const Ref<AIBase> owner = ActionOwner.Lock();
        const Ref<Entity> hand = owner->aiView ? owner->aiView->RightHandPoint.Lock() : nullptr;
        const Ref<Entity> model = Assets::Load<Entity>("AIGoods/ThrowItem/" + ToString(owner->AiInfo->grenade));
        if (!model || !hand) return;
        const Ref<Entity> rock = Instantiate(model);
        Util::SetParentZero(rock, hand);
        rock->SetLocalScale(Vec3(1));
        rock->LookAt(owner->AiInfo->throwTargetPoint);
        throwObject = rock->Get<Boss_Revival_2ThrowItem>();
        if (const Ref<Boss_Revival_2ThrowItem> held = throwObject.Lock()) held->SetData(false, owner);
        Battlefield::AddDropProp(rock);
        AudioController::Instance().PlayOneShot(AudioName::sfx_Boss_Revival_2_liftRock);
    }

    // Setting `isCasting` opens the window in which OnHurt accepts a head shot. ThrowClip closes
    // it again after `castTime` seconds, before the rock is released.
    void Hold() {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "BossRevival2_attack2idle", false, 0.1f);
        if (const Ref<Boss_Revival_2> owner = boss.Lock()) owner->isCasting = true;
        ArmTimer(castTimer, castTime, {this, &Boss_Revival_2Attack::ThrowClip});
    }

    void ThrowClip() {
        if (const Ref<Boss_Revival_2> owner = boss.Lock()) owner->isCasting = false;
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "BossRevival2_attack2end", false, 0.1f);
        // The end of the clip, not the landing of the rock, completes the attack; the rock may
        // still be in the air, as `flyTime` is counted separately.
        ArmTimer(attackTimer2, length, {this, [this] { isTimeEnd = true; }});
        ArmTimer(throwTimer, throwTimePoint, {this, &Boss_Revival_2Attack::Release});
    }

    // The reference is weak and OnHurt empties it, so a rock that was dropped or has been
    // destroyed is not thrown. The rock is detached first, so that its flight does not follow the
    // moving hand.
    void Release() {
        const Ref<Boss_Revival_2ThrowItem> rock = throwObject.Lock();
        if (!rock) return;
        rock->entity->SetParent(nullptr);
        rock->Throw(ActionOwner->AiInfo->throwTargetPoint, flyTime);
        rock->SetData(true, ActionOwner.Lock());
        rock->ShowTip();
        AudioController::Instance().PlayOneShot(AudioName::sfx_Boss_Revival_2_throwRock);
    }

    // The event reports hurts of other actors too, so those of a different sub type are ignored
    // first. After that three things must hold together: he is in the holding phase, the rock
    // exists, and the part hit is the head.
    void OnHurt(const Ref<IHitObject>& part, const Ref<AIBase>& ai) {
        const Ref<Boss_Revival_2> owner = boss.Lock();
        const Ref<Boss_Revival_2ThrowItem> rock = throwObject.Lock();
        if (!part || !ai || !owner || !ai->IsKind(owner->AiInfo->subType)) return;
        if (!owner->isCasting || !rock || part->hitMaterial != HitMaterial::Head) return;
        // Closing the window before anything else means that a second head shot before the next
        // update is ignored, instead of dropping the rock and raising the weak event again.
        owner->isCasting = false;
        rock->entity->SetParent(nullptr);
        rock->DoFall(owner);
        throwObject = nullptr;
        // Read by the next OnUpdate, which fails the task; the timers are stopped by OnEnd and not
        // here.
        isBreak = true;
        Events::Event_AIWeak.Dispatch(owner);
    }

    Ref<Timer> attackTimer1, produceTimer, castTimer, attackTimer2, throwTimer;
    Weak<Boss_Revival_2ThrowItem> throwObject;
    Weak<Boss_Revival_2> boss;
    bool isTimeEnd = false;
    bool isBreak = false;
};
REGISTER_CLASS(Boss_Revival_2Attack);

/// After a wound the elite runs, untouchable, to the retreat point of that wound.
class MaunderRunAway : public MoveActionBase {
protected:
    // Chooses the retreat point by `runAwayIndex`, which counts from 1 here: index 1 leads to
    // `retreatPoints[0]`. With two points in the record, index 0 or 3 starts no move, and OnUpdate
    // then succeeds as soon as the actor is not interacting.
    void OnStart() override {
        AiCtrl->FightingCtrl->IsDefined = true;
        AiCtrl->FightingCtrl->StopTimer();
        const List<Ref<AIPointInfo>>& retreatPoints = ActionOwner->AiInfo->retreatPoints;
        const Ref<Maunder> maunder = ActionOwner.Lock().As<Maunder>();
        index = maunder ? maunder->runAwayIndex : 0;
        moving = index >= 1 && retreatPoints.Count() >= index;
        if (!moving) return;
        MoveTo(retreatPoints[index - 1]->pos);
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, ActionOwner->AiInfo->fleeAnim.Anim(), false, 0.1f);
    }

    TaskStatus OnUpdate() override {
        // An interaction holds the task open even when there is nowhere to run or the point has
        // been reached.
        if (AiCtrl->InteractCtrl->IsInteracting || (moving && !AiCtrl->MoveCtrl->IsMoveEnd()))
            return TaskStatus::Running;
        AiCtrl->MoveCtrl->StopMove();
        return TaskStatus::Success;
    }

    // Undoes what OnStart set, also when the run is cut short, so the protection does not outlast
    // the run.
    void OnEnd() override { AiCtrl->FightingCtrl->IsDefined = false; }

private:
    int index = 0;
    bool moving = false;
};
REGISTER_CLASS(MaunderRunAway);

/// The attack point of the wounds taken so far, or the first when the record has fewer.
class SeekMaunderAttackPoint : public TimeActionBase {
protected:
    // Chooses the point and finishes within a single update; the walk is left to GoToAttackPoint.
    // Without controllers there is nobody to send, and the task fails.
    TaskStatus OnUpdate() override {
        if (!AiCtrl || !AiCtrl->FightingCtrl) return TaskStatus::Failure;
        const List<Ref<AIPointInfo>>& attackPoints = ActionOwner->AiInfo->attackPoints;
        Ref<AIPointInfo> point;
        if (!attackPoints.IsEmpty()) {
            const Ref<Maunder> maunder = ActionOwner.Lock().As<Maunder>();
            index = maunder ? maunder->runAwayIndex : 0;
            // Here the index counts from 0, unlike in MaunderRunAway: with three points, index 0
            // gives the first, 2 the third, and 3 falls back to the first. An empty list leaves
            // the point null, and it is passed on like that.
            point = attackPoints[index >= 0 && index < attackPoints.Count() ? index : 0];
        }
        GoToAttackPoint(*AiCtrl, *ActionOwner, point);
        return TaskStatus::Success;
    }

private:
    int index = 0;
};
REGISTER_CLASS(SeekMaunderAttackPoint);

/// Succeeds once the swordsman has blocked enough arrows.
class ShaShengWanIfBlock : public MConditional {
public:
    // The smallest count that passes. It is compared with the number that the event carries; this
    // task keeps no tally of its own.
    int needBlockCount = 2;

    void Describe(Fields& fields) override { FIELDS(needBlockCount); }

protected:
    void OnStart() override {
        isOk = false;
        Events::Event_ShaShengWanBlock.Register({this, &ShaShengWanIfBlock::OnBlock});
    }

    TaskStatus OnUpdate() override {
        if (!isOk) return TaskStatus::Running;
        isOk = false;
        return TaskStatus::Success;
    }

    void OnEnd() override { Events::Event_ShaShengWanBlock.Unregister({this, &ShaShengWanIfBlock::OnBlock}); }

private:
    // Each event overwrites the answer of the one before it. With the default of 2, a count of 1
    // leaves the condition waiting and a count of 2 or more satisfies it.
    void OnBlock(int count) { isOk = count >= needBlockCount; }

    bool isOk = false;
};
REGISTER_CLASS(ShaShengWanIfBlock);

/// The swordsman looks around and vanishes in a smoke bomb, which ends him; a block meanwhile hurries it.
class ShaShengWanRunAway : public MAction {
public:
    // Seconds between the smoke and the blow that ends him, during which his body is already out
    // of sight.
    float delayTime = 1.5f;

    void Describe(Fields& fields) override { FIELDS(delayTime); }

protected:
    // The flags are reset for a repeated run. The length of the look-around clip sets the moment
    // of vanishing unless a block comes first.
    void OnStart() override {
        Events::Event_ShaShengWanBlock.Register({this, &ShaShengWanRunAway::OnBlock});
        isPlayEnd = false;
        vanished = false;
        AiCtrl->MoveCtrl->PauseMove();
        AiCtrl->BehavCtrl->PauseBehavior();
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "shashengwan_lookaround", false, 0.1f);
        ArmTimer(timer, length, {this, &ShaShengWanRunAway::Vanish});
    }

    TaskStatus OnUpdate() override { return isPlayEnd ? TaskStatus::Success : TaskStatus::Running; }

    void OnEnd() override {
        StopTimer(timer);
        StopTimer(delayTimer);
        Events::Event_ShaShengWanBlock.Unregister({this, &ShaShengWanRunAway::OnBlock});
    }

private:
    void OnBlock(int) {
        StopTimer(timer);
        StopTimer(delayTimer);
        Vanish();
    }

    void Vanish() {
        // Both the clip's timer and a block lead here. The guard keeps the smoke and the sound
        // from playing twice and the body from sinking a further 10 units.
        if (vanished) return;
        vanished = true;
        const Ref<AIBase> owner = ActionOwner.Lock();
        if (!owner || !owner->aiView) return;
        const Ref<Entity> body = owner->view();
        // Played before the body is moved, so that the smoke rises where he stood and not under
        // the ground.
        Battlefield::PlayEffect(EffectName::YanWu, body->Position());
        AudioController::Instance().PlayOneShot(AudioName::Smoke_Bomb);
        // An enabled agent keeps its body on the navigation mesh and would work against the
        // sinking below, so it is switched off first.
        if (const Ref<NavMeshAgent> agent = AiCtrl->MoveCtrl->navMeshAgent.Lock()) agent->SetEnabled(false);
        constexpr float kBelowTheGround = 10;
        // He is hidden by being moved, not removed: from a height of 2 he goes to -8. The actor
        // still exists, which the delayed blow relies on.
        body->SetPosition(body->Position() - Vec3(0, kBelowTheGround, 0));
        ArmTimer(delayTimer, delayTime, {this, [this] {
                                             const Ref<AIBase> gone = ActionOwner.Lock();
                                             // The protection is lifted just before the blow so
                                             // that the damage can count. The controllers are
                                             // checked because they may have gone during the
                                             // delay.
                                             if (gone && gone->HasCtrls()) AiCtrl->FightingCtrl->IsDefined = false;
                                             constexpr float kEnd = 100;
                                             if (gone) gone->Hurt(kEnd);
                                             // Set even when the actor has gone in the meantime,
                                             // so the task can still end.
                                             isPlayEnd = true;
                                         }});
    }

    Ref<Timer> timer, delayTimer;
    bool isPlayEnd = false;
    bool vanished = false;
};
REGISTER_CLASS(ShaShengWanRunAway);

/// Two shotgun blasts. Each lands half a second after it is fired: on the player when he is out of cover, else on the
/// bunker.
class MercLeaderAttack : public MAction {
public:
    // Seconds from each shot to its effect, used for both blasts. Keep it below the length of the
    // second clip, whose end completes the task and so stops a blast that has not landed.
    float damageTimePoint = 0.5f;

    void Describe(Fields& fields) override { FIELDS(damageTimePoint); }

protected:
    // Each shot has its own damage timer beside the timer of its clip. If the first clip lasts 1.2
    // seconds, the shots are fired at 0 and 1.2 and land at 0.5 and 1.7; the end of the second
    // clip completes the attack.
    void OnStart() override {
        isAttackEnd = false;
        Fire();
        ArmTimer(damageTimer1, damageTimePoint, {this, [this] { Land(false); }});
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "MercLeader_attack3", false, 0.1f);
        ArmTimer(attackTImer, length, {this, &MercLeaderAttack::Second});
    }

    TaskStatus OnUpdate() override { return isAttackEnd ? TaskStatus::Success : TaskStatus::Running; }

    // Stops blasts that are still on their way too, so an attack broken off between shot and
    // landing does no harm.
    void OnEnd() override {
        for (Ref<Timer>* timer : {&attackTImer, &attackTimer2, &damageTimer1, &damageTimer2}) StopTimer(*timer);
    }

private:
    void Second() {
        const Ref<Role> player = Battlefield::PlayerRole();
        // The first blast may already have killed the player, and a dead one is not shot at again.
        if (player && player->isDead) return;
        Fire();
        ArmTimer(damageTimer2, damageTimePoint, {this, [this] { Land(true); }});
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "MercLeader_attack2", false, 0.1f);
        ArmTimer(attackTimer2, length, {this, [this] { isAttackEnd = true; }});
    }

    void Fire() {
        const Ref<AIBase> owner = ActionOwner.Lock();
        // Without a view or a weapon point the muzzle flash is left out, but the shot is still
        // heard.
        const Ref<Entity> point = owner && owner->aiView ? owner->aiView->WeaponPoint.Lock() : nullptr;
        if (point) {
            constexpr float kAhead = 0.5f;
            Battlefield::PlayEffect(EffectName::ShotGun_Muzzle_effect, point->Position() + point->Forward() * kAhead,
                                    point->Forward());
        }
        AudioController::Instance().PlayOneShot(AudioName::sfx_shotgun_fire);
    }

    // Cover is judged when the blast lands, not when it is fired, so the player has
    // `damageTimePoint` seconds after the shot to change the outcome. An owner of another class
    // counts as hitting the bunker.
    void Land(bool second) {
        const Ref<MercLeader> boss = ActionOwner.Lock().As<MercLeader>();
        if (boss && boss->canHurt) {
            // Listeners learn who the killer is before the damage is dealt.
            Events::Event_PlayerDie.Dispatch(boss);
            Stage::HurtPlayer(Battlefield::kKillingBlow);
            return;
        }
        Events::Event_MercLeaderBlock.Dispatch();
        // The line is spoken after the second blast only, so it is heard at most once per attack.
        if (second) AudioController::Instance().PlayOneShot(AudioName::vo_MercLeader_hitBunker, AudioType::AI);
    }

    Ref<Timer> attackTImer, attackTimer2, damageTimer1, damageTimer2;
    bool isAttackEnd = false;
};
REGISTER_CLASS(MercLeaderAttack);

/// Waits until the elite is alerted: by one of four events, by a listed sound that reaches him, or by an enemy of the
/// node who attacks. Once alerted he stays alerted.
class IfLinGetEvent : public MConditional {
public:
    // These four are names of events, looked up when the task starts and again when it ends. They
    // must stay the same in between, or the handlers would not be removed from the events they
    // were added to.
    std::string enentStr1 = "E4";
    std::string enentStr2 = "Event_PlayerFirstKill";
    // The one event whose effect is delayed; the other three alert him at the next update.
    std::string enentStr3 = "Event_InteractiveObject";
    std::string enentStr4 = "Event_PlayerHurtAI";
    // Seconds between the third event and the alert it causes.
    float delayTime = 2;
    // The sounds that alert him. With an empty list no sound does, however near it is.
    List<AudioName> audioName;

    void Describe(Fields& fields) override { FIELDS(enentStr1, enentStr2, enentStr3, enentStr4, delayTime, audioName); }

protected:
    void OnStart() override {
        for (const std::string* name : {&enentStr1, &enentStr2, &enentStr4}) {
            Event<>{*name}.Register({this, &IfLinGetEvent::OnGetEvent});
        }
        Event<>{enentStr3}.Register({this, &IfLinGetEvent::OnDelayGetEvent});
    }

    // Checks the cheapest source first: the event flag, then the sounds in the pool, then the
    // enemies. The last two are polled, so their result is kept in `flag`; the condition still
    // holds after the sound has faded or the enemy has stopped attacking.
    TaskStatus OnUpdate() override {
        if (isGet) return TaskStatus::Success;
        const Ref<AIBase> owner = ConditionalOwner.Lock();
        // Without a view the distances are measured from the origin of the world.
        const Vec3 here = owner && owner->aiView ? owner->view()->Position() : Vec3(0);
        for (const Ref<SoundInfo>& sound : AIPerception::Instance().soundPool) {
            if (sound->soundType != AudioType::AI || !audioName.Contains(sound->soundName)) continue;
            // The reach belongs to the sound, not to the listener, and its edge counts: a sound
            // with a radius of 100 is heard at exactly 100 but not at 101.
            if (Distance(sound->from, here) <= sound->soundRadius) {
                flag = true;
                return TaskStatus::Success;
            }
        }
        if (const Ref<BattleAICtrl> enemies = BattleCtrl<BattleAICtrl>()) {
            for (const Ref<AIBase>& ai : enemies->GetNowNodeAIList(
                     [](const Ref<AIBase>& each) { return each->AiInfo->aiType == AIType::Enemy; })) {
                // The dead and those without controllers are passed over, since their last state
                // may still read as an attack.
                if (!ai->isDead && ai->HasCtrls() && ai->state == AIState::Attack) {
                    flag = true;
                    return TaskStatus::Success;
                }
            }
        }
        return flag ? TaskStatus::Success : TaskStatus::Running;
    }

    // Only the handlers are removed. Neither flag is reset here or in OnStart, which is why a
    // later run succeeds at its first update.
    void OnEnd() override {
        for (const std::string* name : {&enentStr1, &enentStr2, &enentStr4}) {
            Event<>{*name}.Unregister({this, &IfLinGetEvent::OnGetEvent});
        }
        Event<>{enentStr3}.Unregister({this, &IfLinGetEvent::OnDelayGetEvent});
    }

private:
    void OnGetEvent() { isGet = true; }
    // Each event starts a countdown of its own, and the first to run out raises the alert. The
    // list keeps a reference to every timer after the local one is gone.
    void OnDelayGetEvent() {
        Ref<Timer> timer;
        ArmTimer(timer, delayTime, {this, [this] { isGet = true; }});
        timers.Add(timer);
    }

    bool isGet = false;
    List<Ref<Timer>> timers;
};
REGISTER_CLASS(IfLinGetEvent);

/// Glides the elite in a straight line to his first attack point; a record without one leaves him where he is.
class SuoLuoMenMove : public TimeActionBase {
public:
    // Seconds for the whole glide, whatever the distance: at 2, a point 10 units away is
    // approached at an average of 5 units a second.
    float flyTime = 2;

    void Describe(Fields& fields) override { FIELDS(flyTime); }

protected:
    void OnStart() override {
        TimeActionBase::OnStart();
        isMoveEnd = false;
        const List<Ref<AIPointInfo>>& points = ActionOwner->AiInfo->attackPoints;
        // With no point or no body the move counts as done, so the next update succeeds and the
        // tree is not held up.
        if (points.IsEmpty() || !ActionOwner->aiView) {
            isMoveEnd = true;
            return;
        }
        // The view is moved directly instead of through the move controller, so the path ignores
        // obstacles and the navigation mesh. The tween's completion is what ends the task.
        ActionOwner->view()->TweenPosition(points[0]->pos, flyTime).OnComplete({this, [this] { isMoveEnd = true; }});
    }

    TaskStatus OnUpdate() override { return isMoveEnd ? TaskStatus::Success : TaskStatus::Running; }

private:
    bool isMoveEnd = false;
};
REGISTER_CLASS(SuoLuoMenMove);

}  // namespace game::tasks
