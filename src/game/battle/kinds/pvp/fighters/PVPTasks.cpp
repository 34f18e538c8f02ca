// The arena's opponents: find a target, turn to it, draw, aim, decide whether and where the shot hits, shoot, reload,
// pause, search and use the active skill. The trees in trees/pvp.yaml arrange them.

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/MTasks.h"
#include "game/ai/actor/weapons/BotWeapons.h"
#include "game/ai/tasks/HorizonTools.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/player/Role.h"
#include "game/pvp/PVPAIInfo.h"

namespace game::tasks {
namespace {

constexpr float kArrowSpeed = 100;
constexpr float kShownFlightSeconds = 0.1f;
constexpr float kMissSeconds = 1.5f;
constexpr float kShownArrowRise = 1.5f;
constexpr float kNockSpeed = 0.9333f;
constexpr float kKnifeChopSeconds = 2.5f;
constexpr float kBotSightHeight = 50;
constexpr char kShownArrowName[] = "pvp_attack_arrow";

// Every caller tests the result for null, since the owner is held weakly and is cast to the
// arena's kind of bot on each call.
Ref<PVPAttacker> BotOf(const Weak<AIBase>& owner) { return owner.Lock().As<PVPAttacker>(); }

// Null when any link is absent: the bot, its AI info or the difficulty row. Callers then keep a
// default or do nothing, and PVPCondition::Chance turns it into 0.
const AIDifficultyData* ProfileOf(const Ref<PVPAttacker>& bot) {
    return bot && bot->pvpAIInfo && bot->pvpAIInfo->difficulty ? bot->pvpAIInfo->difficulty.Get() : nullptr;
}

// The pointer is borrowed from the controller and owns nothing. Timer callbacks therefore ask for
// it again when they run, as in PVP_DrawFull, and do not capture the one from the start.
PVPFightController* FightOf(const Ref<AiController>& control) {
    return control && control->PVPFightCtrl ? control->PVPFightCtrl.Get() : nullptr;
}

void SwitchTree(const Ref<AiController>& control, BehaviorName tree) {
    if (control && control->BehavCtrl) control->BehavCtrl->SwitchBT(tree);
}

std::string Clip(PVPNPCAnim anim) { return ToString(anim); }

/// Whether a point of the target passes the bot's own test of sight.
bool Sees(const Ref<AIBase>& self, const Ref<Entity>& point) {
    // One instance serves every bot: it is made on the first call and kept for the rest of the
    // run.
    static const Ref<HorizonTools> sight = New<HorizonTools>(45, 15, 3);
    // A missing bot, view, eye point or target point counts as not seen, so callers can pass on
    // what they have without testing it first.
    return self && self->aiView && self->aiView->EyePoint && point &&
           sight->IsSeeTargetPVP(self->aiView, point, kBotSightHeight);
}

// Head and chest must both pass, so an opponent with only one of them showing is not in sight. The
// chest is tested only if the head has passed.
bool SeesWhole(const Ref<AIBase>& self, const Ref<IRole>& role) {
    const Ref<IRoleView> body = role ? role->roleView() : nullptr;
    return body && Sees(self, body->GetHeadPoint()) && Sees(self, body->GetChestPoint());
}

// No role at all counts as dead. So PVP_IfTargetDead succeeds for a bot without a target, and
// PVP_DrawFull goes back to searching.
bool IsDead(const Ref<IRole>& role) { return !role || role->isDead || role->destroyed; }

/// A one-shot timer on game time that the task that holds it stops when it ends.
class Timers {
public:
    // A callback may start another timer here, as Nock and AfterClip do. The new handle joins the
    // same list, so one StopAll ends the whole chain, whichever link is pending. The holder must
    // be set before the first call; PVPAction does that in OnAwake.
    void After(float seconds, std::function<void()> then) {
        handles.Add(Delay::Seconds(seconds, {holder, [then = std::move(then)] { then(); }}));
    }
    void StopAll() {
        for (RoutineHandle& handle : handles) handle.Stop();
        handles.Clear();
    }
    Weak<Object> holder;
    List<RoutineHandle> handles;
};

/// The chest turns toward the target over the profile's aiming speed.
void TurnChest(const Ref<AiController>& control, const Ref<PVPAttacker>& bot) {
    // Called from OnLateUpdate by the tasks that aim or shoot, so the chest keeps following the
    // target on each frame while they run. Without a profile the chest is left as it is.
    const AIDifficultyData* profile = ProfileOf(bot);
    if (control && control->FightingCtrl && profile) control->FightingCtrl->UpDateChestRotationPVP(profile->amingSpeed);
}

}  // namespace

/// An action of a bot; its timers end with it.
class PVPAction : public MAction {
protected:
    // A subclass with its own OnAwake has to call this one, or its timers start without a holder.
    void OnAwake() override {
        MAction::OnAwake();
        timers.holder = this;
    }
    Ref<PVPAttacker> Bot() const { return BotOf(ActionOwner); }
    PVPFightController* Fight() const { return FightOf(AiCtrl); }
    Ref<IRole> Target() const { return Fight() ? Fight()->Target() : nullptr; }
    Ref<PVPAIWeapon> Weapon() const { return Bot() ? Bot()->pvpAIWeapon : nullptr; }
    const AIDifficultyData* Profile() const { return ProfileOf(Bot()); }
    // The result is what the tasks wait for as the clip's seconds. Without a bot it is 0, so a
    // timer started from it adds no wait.
    float Play(PVPNPCAnim anim, float scale = 1) { return Bot() ? Bot()->PlayAnim(Clip(anim), scale) : 0; }
    float PlayBody(const std::string& clip, float scale = 1) { return Bot() ? Bot()->PlayRoleAnim(clip, scale) : 0; }
    /// An arrow in the hand unless one is there.
    void Arm() const {
        // Shoot clears currentArrow, and that is what this test reads: an arrow still in the hand
        // is kept, and a spent one is replaced.
        if (const Ref<PVPAIWeapon> weapon = Weapon(); weapon && !weapon->currentArrow) weapon->Filling();
    }

    Timers timers;
};

/// A condition of a bot.
class PVPCondition : public MConditional {
protected:
    Ref<PVPAttacker> Bot() const { return BotOf(ConditionalOwner); }
    PVPFightController* Fight() const { return FightOf(AiCtrl); }
    Ref<IRole> Target() const { return Fight() ? Fight()->Target() : nullptr; }
    const AIDifficultyData* Profile() const { return ProfileOf(Bot()); }
    // The column is a pointer to a member, so each condition names the profile value it wants. The
    // result is 0 without a profile. PVP_IfIdle also reads its seconds this way, so the value need
    // not be a chance.
    float Chance(float AIDifficultyData::* column) const { return Profile() ? Profile()->*column : 0; }
};

// The shots

/// Looses the arrow on the bow: the damage of a hit is dealt at once, and an arrow is seen flying there after it.
class PVP_Attack : public PVPAction {
public:
    HitMaterial hitMaterial = HitMaterial::Body;
    // The wish of the tree, not the outcome: Shoot still treats the shot as a miss when there is
    // no target or the target has no view.
    bool isHit = false;

    void Describe(Fields& fields) override { FIELDS(hitMaterial, isHit); }

protected:
    // The shot falls at the start of the clip, not at its end. The clip's length is then waited
    // twice, once before Nock and once inside it: with a clip of 0.5 seconds the nocking starts at
    // 0.5 and the task can succeed at 1.0.
    void OnStart() override {
        flag = false;
        const float length = Play(PVPNPCAnim::SheJian);
        Shoot();
        if (PVPFightController* fight = Fight()) fight->IsDrawFull = false;
        timers.After(length, [this, length] { Nock(length); });
    }

    void Shoot() {
        const Ref<PVPAIWeapon> weapon = Weapon();
        // The weapon holds its arrow weakly, so this strong reference keeps it alive to the end of
        // the shot. With no arrow nothing is loosed, but the clip and the nocking in OnStart run
        // on as usual.
        const Ref<ArrowBase> arrow = weapon ? weapon->currentArrow.Lock() : nullptr;
        if (!arrow) return;
        const Ref<PVPAttacker> bot = Bot();
        const Ref<IRole> target = Target();
        // The pose is read before Fire and before the arrow returns to its container, because
        // ShowFlight starts the visible arrow from the place where this one lay on the bow.
        const Vec3 from = arrow->entity->Position();
        const Quat turn = arrow->entity->Rotation();
        const bool hits = isHit && target && target->view();
        if (hitMaterial != HitMaterial::None) {
            // A hit is aimed at the target's position, a miss goes straight along the arrow. If
            // the target stands exactly at the arrow the vector has no length, and normalizing it
            // would give NaN, so the arrow's forward is used there as well.
            const Vec3 aim = hits ? target->view()->Position() - from : arrow->entity->Forward();
            arrow->Fire(bot, from, glm::length(aim) > 0 ? glm::normalize(aim) : arrow->entity->Forward(), kArrowSpeed,
                        0);
            arrow->isTarget = true;
            arrow->isFire = false;
            if (const Ref<Rigidbody> body = arrow->entity->Get<Rigidbody>()) {
                body->useGravity = false;
                body->SetKinematic(false);
            }
            weapon->OnFire();
            if (!hits) {
                // A miss is only seen: it strikes nothing on its way, and goes back once it is out of sight.
                arrow->SetColliderEnable(false, false);
                // This timer is the arrow's own and not one of the task's. StopAll in OnEnd does
                // not touch it, so the arrow still goes back when the attack is broken off early.
                arrow->Schedule(kMissSeconds, {arrow, [arrow] { arrow->ReturnToStore(); }});
            }
        }
        // The blood is shown before the blow is resolved, so it does not depend on what the hit
        // costs in the end.
        if (hits) Bleed(target);
        arrow->owner = bot;
        if (hits && hitMaterial != HitMaterial::None) {
            HitPipeline::Resolve(Hit::Dealt(target, bot, hitMaterial, arrow));
            // Death can be read only after Resolve has dealt the blow, so the fight controller is
            // told here and not before.
            if (IsDead(target) && Fight()) Fight()->currentTargetIsDie = true;
            // The arrow that dealt the blow goes back before anything else can take it; another is seen to fly.
            if (weapon->AIArrowContainer) weapon->AIArrowContainer->ReturnArrow(arrow);
            ShowFlight(weapon, from, turn, target);
        }
        // From here the bow counts as empty, which lets Arm and Nock bring a new arrow.
        weapon->currentArrow = nullptr;
    }

    // Purely for show, and it works only for a target that is an AIBase with the arena's own view;
    // for others it returns without effect. Every material other than the head uses the body
    // points.
    void Bleed(const Ref<IRole>& target) const {
        const Ref<AIBase> other = target.As<AIBase>();
        const auto view = other ? other->aiView.Lock().As<PVPAttackerTransform>() : nullptr;
        if (!view) return;
        const List<Weak<Entity>>& points =
            hitMaterial == HitMaterial::Head ? view->arrowInsertHeadPoints : view->arrowInsertBodyPoints;
        if (points.IsEmpty()) return;
        // The points are held weakly. If the one drawn is gone, no blood is shown and no second
        // draw is made.
        if (const Ref<Entity> point = points[Random::Range(0, points.Count())].Lock())
            other->PlayHurtBloodEffect(point->Position(), Vec3(0));
    }

    // The damage is already dealt when this runs, so an empty store costs only the picture.
    // Nothing here strikes the target.
    static void ShowFlight(const Ref<PVPAIWeapon>& weapon, Vec3 from, Quat turn, const Ref<IRole>& target) {
        const Ref<class AIArrowContainer> store = weapon->AIArrowContainer;
        const Ref<ArrowBase> shown = store ? store->GetArrow() : nullptr;
        if (!shown) return;
        // Detached before the pose is set, so the flight does not follow the movement of a parent.
        shown->entity->SetParent(nullptr);
        if (const Ref<Rigidbody> body = shown->entity->Get<Rigidbody>()) body->useGravity = false;
        shown->ShowArrow(true);
        shown->entity->SetPose(from, turn);
        shown->entity->SetName(kShownArrowName);
        shown->TrailActive(true);
        shown->ToBig();
        // Taken once, as the flight starts: a target at (4, 0, 9) gives (4, 1.5, 9), and the arrow
        // does not follow if the target moves on.
        const Vec3 end = target->view()->Position() + Vec3(0, kShownArrowRise, 0);
        // Weak, so a callback still waiting does not keep the container alive after the battle has
        // let it go.
        const Weak<class AIArrowContainer> back = store;
        // The flight takes 0.1 seconds and the rest at its end another 0.1, so the arrow returns
        // after 0.2. The sequence runs on the arrow's entity, not in the task's timers, so it
        // finishes even if the attack ends first.
        TweenSequence(shown->entity)
            .Append(shown->entity->TweenPosition(end, kShownFlightSeconds))
            .AppendInterval(kShownFlightSeconds)
            .AppendCallback({shown, [shown, back] {
                                 if (const Ref<class AIArrowContainer> pool = back.Lock()) pool->ReturnArrow(shown);
                             }});
    }

    // The length is that of the shooting clip, passed on by OnStart, and it is waited again here
    // whatever speed the nocking clip plays at. The task succeeds only after the new arrow is on
    // the bow.
    void Nock(float length) {
        const Ref<PVPAttacker> bot = Bot();
        if (const Ref<PVPAIWeapon> weapon = Weapon()) weapon->Filling();
        const float interval = bot ? PVPBattleRoleInfo::Of(bot)->GetShotInterval() : 1;
        // A longer interval between shots slows the clip: 1.4 seconds give 0.9333 / 1.4, about
        // 0.67 of its speed. An interval of zero or less would divide badly, so normal speed is
        // used then.
        Play(PVPNPCAnim::ChouJian_DaGong, interval > 0 ? kNockSpeed / interval : 1);
        timers.After(length, [this] {
            if (const Ref<PVPAIWeapon> weapon = Weapon()) weapon->SetArrow2Bow();
            Play(PVPNPCAnim::SCGJ_DaiJi);
            flag = true;
        });
    }

    // Sight is tested before the flag, so losing the target fails the attack even when the nocking
    // is done. OnEnd then stops the timers and Nock may never run, which is why the arrow is put
    // in the hand here, before the search tree takes over.
    TaskStatus OnUpdate() override {
        if (CanSeeTargetAttack() && !IgnoreInvisibleAttack()) return flag ? TaskStatus::Success : TaskStatus::Running;
        Arm();
        SwitchTree(AiCtrl, BehaviorName::Model_PVP_Attacker_Search);
        return TaskStatus::Failure;
    }

    void OnLateUpdate() override { TurnChest(AiCtrl, Bot()); }
    void OnEnd() override { timers.StopAll(); }
};
REGISTER_CLASS(PVP_Attack);

/// A bolt of the hand crossbow, from the left hand and the right in turn.
class PVP_SNAttack : public PVP_Attack {
protected:
    // Replaces the start of the bow's attack but shares its Shoot, so hitMaterial and isHit mean
    // the same here. The bolt is fetched first because no nocking step has prepared one, and Shoot
    // does nothing with an empty weapon.
    void OnStart() override {
        flag = false;
        if (const Ref<PVPAIWeapon> weapon = Weapon()) weapon->Filling();
        const auto crossbow = Bot() ? Bot()->currentSkill.As<PVPUseHandCrossbowElement>() : nullptr;
        // An odd count shoots from the left and an even one from the right: 5 is left, 4 is right.
        // Without a crossbow skill it is the right.
        const bool left = crossbow && crossbow->bulletCount % 2 == 1;
        const float length = PlayBody(Clip(left ? PVPNPCAnim::SN_Zuo_SheJi : PVPNPCAnim::SN_You_SheJi));
        Shoot();
        if (PVPFightController* fight = Fight()) fight->IsDrawFull = false;
        timers.After(length, [this] {
            // Sent when the clip has ended, not when the bolt leaves. If the target is lost before
            // that, OnEnd stops the timer and the event is not sent.
            if (const Ref<PVPAttacker> bot = Bot()) Events::Event_PVP_OnAISNFire.Dispatch(bot);
            flag = true;
        });
    }

    TaskStatus OnUpdate() override {
        if (CanSeeTarget()) return flag ? TaskStatus::Success : TaskStatus::Running;
        SwitchTree(AiCtrl, BehaviorName::Model_PVP_Attacker_SNSearch);
        return TaskStatus::Failure;
    }
};
REGISTER_CLASS(PVP_SNAttack);

/// Holds the aim for the profile's aiming time.
class PVP_AimTarget : public TimeActionBase {
protected:
    // Pose, Seconds, SearchTree and Show are the points where the crossbow's aim differs; the
    // waiting and the loss of the target are shared.
    virtual PVPNPCAnim Pose() const { return PVPNPCAnim::LMG_DaiJi; }
    virtual float Seconds(const AIDifficultyData& profile) const { return profile.aimingTime; }
    virtual BehaviorName SearchTree() const { return BehaviorName::Model_PVP_Attacker_Search; }
    virtual float Show(const Ref<PVPAttacker>& bot) const { return bot->PlayAnim(Clip(Pose()), 1); }

    void OnStart() override {
        TimeActionBase::OnStart();
        if (AiCtrl && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->animingBase = 0;
        const Ref<PVPAttacker> bot = BotOf(ActionOwner);
        if (!bot) return;
        Show(bot);
        // Written after the base class has started, so the profile's seconds hold for this aim.
        // Without a profile CastTime stays as it was.
        if (const AIDifficultyData* profile = ProfileOf(bot)) CastTime = Seconds(*profile);
    }

    // Losing sight fails the aim even in the frame where the time is up. The target is dropped
    // before the tree changes, so the search begins without one.
    TaskStatus OnUpdate() override {
        if (CanSeeTarget()) return IsTimeUp() ? TaskStatus::Success : TaskStatus::Running;
        if (PVPFightController* fight = FightOf(AiCtrl)) fight->SetTarget(nullptr);
        SwitchTree(AiCtrl, SearchTree());
        return TaskStatus::Failure;
    }

    void OnLateUpdate() override { TurnChest(AiCtrl, BotOf(ActionOwner)); }
};
REGISTER_CLASS(PVP_AimTarget);

// The same hold with the crossbow's pose, seconds and search tree. Its clip goes through
// PlayRoleAnim, as the other crossbow clips do, instead of the bow's PlayAnim.
class PVP_SNAimTarget : public PVP_AimTarget {
protected:
    PVPNPCAnim Pose() const override { return PVPNPCAnim::SN_DaiJi; }
    float Seconds(const AIDifficultyData& profile) const override { return profile.handCrossBowShootTime; }
    BehaviorName SearchTree() const override { return BehaviorName::Model_PVP_Attacker_SNSearch; }
    float Show(const Ref<PVPAttacker>& bot) const override { return bot->PlayRoleAnim(Clip(Pose()), 1); }
};
REGISTER_CLASS(PVP_SNAimTarget);

/// Draws the bow fully, unless it is drawn already.
class PVP_DrawFull : public PVPAction {
protected:
    void OnStart() override {
        flag = false;
        PVPFightController* fight = Fight();
        // The drawn state lives in the fight controller and outlasts this task; a shot or a
        // finished skill clears it. When it still stands, the task succeeds on its next update
        // without playing the clip again, provided the target lives.
        if (fight && fight->IsDrawFull) {
            flag = true;
            return;
        }
        if (const Ref<PVPAIWeapon> weapon = Weapon()) weapon->SetArrow2Bow();
        const float length = Play(PVPNPCAnim::SCGJ_LMG);
        timers.After(length, [this] {
            // Both flags are raised only when the clip has run out, so a draw that is broken off
            // does not count as full. CanPlayKnife lasts only until this task ends; IsDrawFull
            // stays.
            if (PVPFightController* drawn = Fight()) drawn->IsDrawFull = drawn->CanPlayKnife = true;
            flag = true;
        });
    }

    // The target is judged only after the draw is done. If it is dead or gone by then, the bot
    // searches with the bow still drawn, and PVP_Search picks its clip for that.
    TaskStatus OnUpdate() override {
        if (!flag) return TaskStatus::Running;
        if (!IsDead(Target())) return TaskStatus::Success;
        SwitchTree(AiCtrl, BehaviorName::Model_PVP_Attacker_Search);
        return TaskStatus::Failure;
    }

    void OnEnd() override {
        flag = false;
        if (PVPFightController* fight = Fight()) fight->CanPlayKnife = false;
        timers.StopAll();
    }
};
REGISTER_CLASS(PVP_DrawFull);

/// Fills the quiver at once, and takes the reload's time over it.
class PVP_Reload : public PVPAction {
protected:
    // The weapon is refilled at the start, so a reload that is interrupted still leaves it filled.
    // The time is that of two clips in a row: 1.5 and 0.5 seconds make the task last 2.
    void OnStart() override {
        flag = false;
        const float length = Play(PVPNPCAnim::HuanDanJia);
        if (const Ref<PVPAIWeapon> weapon = Weapon()) weapon->OnRealod();
        timers.After(length, [this] {
            const float idle = Play(PVPNPCAnim::SCGJ_DaiJi);
            timers.After(idle, [this] { flag = true; });
        });
    }

    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { timers.StopAll(); }
};
REGISTER_CLASS(PVP_Reload);

/// Turns on the spot, level, toward where the target stood as it began.
class PVP_RotateToTarget : public PVPAction {
public:
    float rotationEpsilon = 0.1f;
    // Overwritten at each start by the profile's finding speed, or by the actor's turning speed
    // when there is no profile. The value set here counts only when the bot has neither.
    float rotationSpeed = 20;
    // The tree to fall back to when the target is lost, a field so that a tree for another weapon
    // can name its own search.
    BehaviorName searchBTName = BehaviorName::Model_PVP_Attacker_Search;

    void Describe(Fields& fields) override { FIELDS(rotationEpsilon, rotationSpeed, searchBTName); }

protected:
    void OnStart() override {
        if (const AIDifficultyData* profile = Profile()) {
            rotationSpeed = profile->findSpeed;
        } else if (ActionOwner) {
            rotationSpeed = ActionOwner->AiInfo->turnSpeed;
            if (rotationSpeed == 0) GameDebug::Log("Actor {} has no turning speed", ActionOwner->AiInfo->ID);
        }
        const Ref<IRole> target = Target();
        const Ref<Entity> body = ActionOwner ? ActionOwner->view() : nullptr;
        if (!target || !target->view() || !body) {
            // With nothing to turn to, the present rotation becomes the goal.
            rotation = entity->Rotation();
            return;
        }
        Vec3 way = target->view()->Position() - body->Position();
        // Height is dropped to keep the body upright: a way of (3, 4, 0) becomes (3, 0, 0). A
        // target straight above or below leaves no direction at all, and the body then keeps its
        // rotation.
        way.y = 0;
        rotation = glm::length(way) > 0 ? LookRotation(glm::normalize(way)) : body->Rotation();
    }

    // The goal was fixed in OnStart, so a target that walks on is not followed during the turn.
    // The step grows with the frame's time: a speed of 20 and a frame of 0.05 seconds allow 1.
    TaskStatus OnUpdate() override {
        if (!CanSeeTarget()) {
            SwitchTree(AiCtrl, searchBTName);
            return TaskStatus::Failure;
        }
        Entity& body = *ActionOwner->view();
        return TurnTowards(body, rotation, rotationSpeed * Time::Delta(), rotationEpsilon);
    }

    Quat rotation;
};
REGISTER_CLASS(PVP_RotateToTarget);

/// Looks about, turning one way or the other at the profile's finding speed; a hit starts its clip again.
class PVP_Search : public PVPAction {
public:
    // The sign gives the direction and the size scales the finding speed: 1 with a speed of 90 and
    // a frame of 0.02 seconds turns the body by 1.8.
    float angle = 1;

    void Describe(Fields& fields) override { FIELDS(angle); }

protected:
    virtual bool Crossbow() const { return false; }

    void OnStart() override {
        if (!Crossbow()) Arm();
        if (Random::Value() < 0.5f) {
            GameDebug::Log("PVP bot searches clockwise, to the right");
        } else {
            angle = -angle;
            GameDebug::Log("PVP bot searches counter-clockwise, to the left");
        }
        PlaySearch();
        if (AiCtrl && AiCtrl->AnimCtrl) {
            // Removed before it is added, so that a start without an end in between does not leave
            // two handlers, which would restart the clip twice.
            AiCtrl->AnimCtrl->OnAnimComplete -= {this, &PVP_Search::OnAnimComplete};
            AiCtrl->AnimCtrl->OnAnimComplete += {this, &PVP_Search::OnAnimComplete};
        }
    }

    void PlaySearch() {
        if (Crossbow()) {
            PlayBody(Clip(PVPNPCAnim::SN_XunDi));
            return;
        }
        const PVPFightController* fight = Fight();
        Play(fight && fight->IsDrawFull ? PVPNPCAnim::LMG_XunDi : PVPNPCAnim::SCGJ_XunDi);
    }

    // The name comes in parts divided by dots, as in "A.Hit.B": the second must be "Hit" and the
    // third one of the two bow clips for being hit. Their end would leave the bot without its
    // search clip, so it is played again. Shorter names are dropped before the parts are indexed.
    void OnAnimComplete(const std::string& fullName) {
        const List<std::string> parts = Split(fullName, '.');
        if (parts.Count() < 3 || parts[1] != "Hit") return;
        if (parts[2] == Clip(PVPNPCAnim::LMG_ShouJi) || parts[2] == Clip(PVPNPCAnim::SCGJ_ShouJi)) PlaySearch();
    }

    // Never finishes by itself: the search goes on until the tree ends it, for instance when a
    // target is found.
    TaskStatus OnUpdate() override {
        const AIDifficultyData* profile = Profile();
        const Ref<Entity> body = ActionOwner ? ActionOwner->view() : nullptr;
        if (profile && body) body->Rotate(Vec3(0, angle * Time::Delta() * profile->findSpeed, 0));
        return TaskStatus::Running;
    }

    void OnEnd() override {
        if (AiCtrl && AiCtrl->AnimCtrl) AiCtrl->AnimCtrl->OnAnimComplete -= {this, &PVP_Search::OnAnimComplete};
    }
};
REGISTER_CLASS(PVP_Search);

// Searches with the crossbow's clip, and does not put an arrow in the hand at the start.
class PVP_SNSearch : public PVP_Search {
protected:
    bool Crossbow() const override { return true; }
};
REGISTER_CLASS(PVP_SNSearch);

/// Starts the active skill and plays its clip; a block holds its guard for the skill's seconds.
class PVP_UseSkill : public PVPAction {
protected:
    void OnStart() override {
        flag = false;
        const Ref<PVPAttacker> bot = Bot();
        const Ref<PVPSkillElementBase> skill = bot ? bot->currentSkill : nullptr;
        if (!skill || skill->isUsingSkill) return;
        if (const auto view = bot->aiView.Lock().As<RoleAITransform>()) view->ShowWeapon(false);
        // Other bots read this flag in PVP_IfHitTarget: while it is set their shots miss, except
        // against the crossbow or the block.
        skill->isUsingSkill = true;
        skill->Use();
        skill->OnNPCUseStart(bot);
        const std::string clip = skill->NPCSkillName();
        if (clip.empty()) return;
        GameDebug::Log("PVP bot {} uses {}", bot->Name(), clip);
        const float length = PlayBody(clip);
        // The chop waits a fixed 2.5 seconds whatever its clip's length; other skills wait for the
        // clip. The name is captured by value, since the local string is gone when the timer
        // fires.
        timers.After(clip == "knifeChop" ? kKnifeChopSeconds : length, [this, clip] { AfterClip(clip); });
    }

    // Only the block has a second stage. Its Percent serves as seconds here: with 3, the guard is
    // held for 3 seconds after the first clip, then the closing clip plays in full, and only then
    // does the skill finish. Any other skill finishes at once.
    void AfterClip(const std::string& clip) {
        const Ref<PVPAttacker> bot = Bot();
        const auto block = bot ? bot->currentSkill.As<PVPBlockElement>() : nullptr;
        if (clip != "Dao_GD1" || !block) return Finish();
        timers.After(block->Percent(), [this] {
            const float length = PlayBody("Dao_GD2");
            timers.After(length, [this] { Finish(); });
        });
    }

    void Finish() {
        const Ref<PVPAttacker> bot = Bot();
        if (bot && bot->currentSkill) bot->currentSkill->OnNPCUseEnd(bot);
        flag = true;
    }

    TaskStatus OnUpdate() override {
        if (!flag) return TaskStatus::Running;
        // The bow does not count as drawn after a skill, so the next PVP_DrawFull plays its clip
        // again.
        if (PVPFightController* fight = Fight()) fight->IsDrawFull = false;
        // The bot returns to the tree noted before the skill began. With none noted, or without a
        // behaviour controller, the bow's search is used.
        const BehaviorName back = AiCtrl && AiCtrl->BehavCtrl ? AiCtrl->BehavCtrl->lastBTBeforUseSkill
                                                              : BehaviorName::Model_PVP_Attacker_Search;
        SwitchTree(AiCtrl, back == BehaviorName::None ? BehaviorName::Model_PVP_Attacker_Search : back);
        return TaskStatus::Success;
    }

    void OnEnd() override {
        // ShowWeapon(false) in OnStart is undone here and not in Finish, so the weapon comes back
        // also when the task is cut short.
        if (const Ref<PVPAttacker> bot = Bot())
            if (const auto view = bot->aiView.Lock().As<RoleAITransform>()) view->ShowWeapon(true);
        timers.StopAll();
    }
};
REGISTER_CLASS(PVP_UseSkill);

// The questions

/// Chooses a target among the enemies in sight: a marked one at once, any other on its one chance to be noticed.
class PVP_IfRoleInView : public PVPCondition {
protected:
    TaskStatus OnUpdate() override {
        PVPFightController* fight = Fight();
        const Ref<PVPAttacker> bot = Bot();
        if (!fight || !bot) return TaskStatus::Failure;
        // Each check starts without a target, so a failure leaves the bot with none and not with
        // the former one.
        fight->SetTarget(nullptr);
        allRoles.Clear();
        // The player goes in first and the bots follow in the aspect's order. The loop stops at
        // the first role it takes, so this order decides between several that would do.
        if (const Ref<Role> player = Player::player ? Player::player->role.Lock() : nullptr) allRoles.Add(player);
        if (const Ref<BattlePVPAIController> aspect = BattleCtrl<BattlePVPAIController>()) {
            for (const Ref<AIBase>& ai : aspect->curAIList) {
                if (ai != bot) allRoles.Add(ai);
            }
        }
        using Camp = PVPBattleRoleInfo::PVPCamp;
        const Camp camp = PVPBattleRoleInfo::Of(bot)->pvpCamp;
        for (const Ref<IRole>& role : allRoles) {
            const auto record = PVPBattleRoleInfo::Of(role);
            const Camp theirs = record ? record->pvpCamp : Camp::None;
            // Equal camps are allies, except None: two roles without a camp are enemies, and so is
            // a role without a record, because it counts as None.
            if (theirs == camp && theirs != Camp::None) continue;
            const bool inSight = !IsDead(role) && SeesWhole(bot, role) && !IsInvisible(role);
            const int noticed = fight->InViewRoles.FindIndex([&](const Weak<IRole>& seen) { return seen == role; });
            if (!inSight) {
                // An enemy that leaves sight is forgotten, so it gets a new chance to be noticed
                // when it appears again.
                if (noticed >= 0) fight->InViewRoles.RemoveAt(noticed);
                continue;
            }
            if (IsMarked(bot, role)) return Take(*fight, role);
            if (noticed >= 0) continue;
            const bool isPlayer = role.Is<Role>();
            // The player has to pass a second draw on top of the common one, so the second can
            // only make the player harder to find than a bot. Without a profile both values are 0.
            if (IsWeights(Chance(&AIDifficultyData::isFind)) &&
                (!isPlayer || IsWeights(Chance(&AIDifficultyData::isFindPlayer))))
                return Take(*fight, role);
            // Noted as having had its chance. Without this the draw would be repeated at every
            // check, and almost any enemy would soon be found by staying in sight.
            fight->InViewRoles.Add(role);
        }
        return TaskStatus::Failure;
    }

    static bool IsMarked(const Ref<PVPAttacker>& bot, const Ref<IRole>& role) {
        if (bot->eagleElement && bot->eagleElement->IsMarked(role)) return true;
        const auto marks = bot->GetElement<PVPHandCrossbowMarkElement>();
        return marks && marks->IsMarked(role);
    }

    // The list is emptied with the choice, so at the next search every enemy in sight is drawn for
    // anew.
    static TaskStatus Take(PVPFightController& fight, const Ref<IRole>& role) {
        fight.SetTarget(role);
        fight.InViewRoles.Clear();
        return TaskStatus::Success;
    }

    List<Ref<IRole>> allRoles;
};
REGISTER_CLASS(PVP_IfRoleInView);

/// The target's head and chest are in sight, and it is not invisible.
class PVP_IfTargetInView : public PVPCondition {
protected:
    // Sight is tested once per start and OnUpdate only reports it. Without a target or a body both
    // flags are false, and the condition fails.
    void OnStart() override {
        const Ref<IRole> target = Target();
        const Ref<IRoleView> body = target ? target->roleView() : nullptr;
        flag1 = body && Sees(ConditionalOwner.Lock(), body->GetHeadPoint());
        flag2 = body && Sees(ConditionalOwner.Lock(), body->GetChestPoint());
        isInvisible = IsInvisible(target);
    }
    TaskStatus OnUpdate() override {
        return flag1 && flag2 && !isInvisible ? TaskStatus::Success : TaskStatus::Failure;
    }

    bool flag1 = false;
    bool flag2 = false;
    bool isInvisible = false;
};
REGISTER_CLASS(PVP_IfTargetInView);

class PVP_IfTargetDead : public PVPCondition {
protected:
    TaskStatus OnUpdate() override { return IsDead(Target()) ? TaskStatus::Success : TaskStatus::Failure; }
};
REGISTER_CLASS(PVP_IfTargetDead);

/// Whether the bot draws while it still looks for a target.
class PVP_IfDrawFind : public PVPCondition {
protected:
    // Drawn at the start and kept, so repeated updates of one run give the same answer instead of
    // rolling again.
    void OnStart() override { isDrawFind = IsWeights(Chance(&AIDifficultyData::isDrawFindTarget)); }
    TaskStatus OnUpdate() override { return isDrawFind ? TaskStatus::Success : TaskStatus::Failure; }

    bool isDrawFind = false;
};
REGISTER_CLASS(PVP_IfDrawFind);

class PVP_IfHitHead : public PVPCondition {
protected:
    void OnStart() override { flag = IsWeights(Chance(&AIDifficultyData::isHitHead)); }
    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Failure; }
};
REGISTER_CLASS(PVP_IfHitHead);

/// Whether the shot hits: never an opponent in the midst of a skill other than the crossbow's or the block.
class PVP_IfHitTarget : public PVPCondition {
protected:
    // The draw comes first and the skill can only turn a hit into a miss. A target that is not an
    // arena bot, such as the player, is left to the draw alone.
    void OnStart() override {
        const Ref<IBiology> aimed = AiCtrl && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target() : nullptr;
        const Ref<PVPAttacker> other = aimed.As<PVPAttacker>();
        flag = IsWeights(Chance(&AIDifficultyData::isHit));
        if (!other) return;
        const Ref<PVPSkillElementBase> skill = other->currentSkill;
        if (skill.Is<PVPUseHandCrossbowElement>() || skill.Is<PVPBlockElement>()) return;
        flag = flag && !(skill && skill->isUsingSkill);
    }
    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Failure; }
};
REGISTER_CLASS(PVP_IfHitTarget);

/// By the profile's chance, a pause of its idle seconds; never fails.
class PVP_IfIdle : public PVPCondition {
protected:
    void OnStart() override {
        flag = false;
        isIdle = IsWeights(Chance(&AIDifficultyData::isIdle));
        if (!isIdle) {
            flag = true;
            return;
        }
        if (const Ref<PVPAttacker> bot = Bot()) bot->PlayAnim(Clip(PVPNPCAnim::SCGJ_DaiJi), 1);
        // An earlier pause may still be running. Left alone, its timer would set the flag and end
        // the new pause too soon.
        timer.Stop();
        timer = Delay::Seconds(Chance(&AIDifficultyData::idleN), {this, [this] { flag = true; }});
    }
    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Running; }

    bool isIdle = false;
    RoutineHandle timer;
};
REGISTER_CLASS(PVP_IfIdle);

// A missing bot or weapon answers that no reload is needed.
class PVP_IfNeedReload : public PVPCondition {
protected:
    TaskStatus OnUpdate() override {
        const Ref<PVPAttacker> bot = Bot();
        return bot && bot->pvpAIWeapon && bot->pvpAIWeapon->NeedReload() ? TaskStatus::Success : TaskStatus::Failure;
    }
};
REGISTER_CLASS(PVP_IfNeedReload);

}  // namespace game::tasks
