// How the landing's zombies come at the player: a run with roars that all zombies take turns at, a limp after the
// first wound, the buffer's speed aura, the full model once near, and a fresh path when a lure lets them go. And the
// two small answers to a hit, the flinch and the side step.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/InteractController.h"
#include "game/ai/actor/control/MoveController.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/ai/zombies/Zombies.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/core/BattleStatic.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/time/Timer.h"
#include "game/data/enums/AIModelID.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game::tasks {
namespace {

using enum HitMaterial;

float Horizontal(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

/// Runs at the tree's target point until within `stopDistance` of where it stood when the task began.
class ZombieMoveTo : public MAction {
    // What every tick reads lies together, first, in 28 bytes: a horde's ticks find this task pushed out of the cache,
    // and each further line that a tick reads is one more miss for every zombie on the way.

    /// The figure of the zombie's view, kept from the start: the view stays the zombie's while the task runs, since
    /// the controllers, whose end ends the task, go before it. So a tick reads neither the zombie nor its view, and
    /// `heldFigure` keeps it, so that a tick asks the figure itself whether it is destroyed, beside the pose it reads,
    /// rather than a weak reference's cell elsewhere.
    Entity* figure = nullptr;
    Vec2 v2{1000, 1000};

public:
    float stopDistance = 0.5f;

private:
    float zombieBufferEffectSpeedFac = 0;
    bool canRoar = false;
    // What its row says of the zombie, read once at the start rather than at every tick.
    bool isMeleeModel = false;
    bool isBuffer = false;
    bool isSwitchRender = false;

public:
    /// The speed factor of a wounded zombie.
    float speedFac = 0.75f;
    /// A hand-to-hand zombie closer than this to the player shows its full model.
    float switchRenderDis = 20;

    void Describe(Fields& fields) override { FIELDS(stopDistance, speedFac, switchRenderDis); }

private:
    /// Shared by all zombies: one has roared less than `roarCd` ago.
    static inline AttemptStatic<bool> isRoarCd{false};
    /// Tells the cool-down's own timer from one started after it.
    static inline AttemptStatic<int> roarCdRound{0};

    Ref<Entity> heldFigure;
    bool isBeHited = false;
    HitMaterial hitMaterial = None;
    Ref<Timer> roarTimer;
    float minTime = 2, maxTime = 7;
    List<AudioName> moveAudioList = {
        AudioName::sfx_battle_zombieMelee_sound_01, AudioName::sfx_battle_zombieMelee_sound_02,
        AudioName::sfx_battle_zombieMelee_sound_03, AudioName::sfx_battle_zombieMelee_sound_04,
        AudioName::sfx_battle_zombieMelee_sound_05, AudioName::sfx_battle_zombieMelee_sound_06};
    List<std::string> meleeMoveAniList = {"Zombie_Melee_Run1", "Zombie_Melee_Run2", "Zombie_Melee_Run3",
                                          "Zombie_Melee_Run4"};
    AudioName roarAudio{};
    std::string curMoveAni;
    float roarCd = 0.5f;
    List<Ref<AIBase>> zombieBufferList;
    Ref<EffectPlay> effectPlay;

    const AIInfo& Info() const { return *ActionOwner->AiInfo; }
    Vec3 Target() const { return AiCtrl->BehavCtrl->BTGlobalData.TargetPosition; }

    void OnStart() override {
        const Ref<AITransform> view = ActionOwner->aiView.Lock();
        heldFigure = view ? view->entity : nullptr;
        figure = heldFigure.Get();
        isMeleeModel = Info().modelID == AIModelID::Zombie_Melee;
        isBuffer = ActionOwner->IsKind(AISubType::Zombie_Buffer);
        effectPlay = nullptr;
        canRoar = false;
        v2 = {Target().x, Target().z};
        curMoveAni = Info().moveToAttackAnim.Anim();
        isBeHited = false;
        Events::Event_ZombieFirstBeHited.Register({this, &ZombieMoveTo::OnZombieFirstBeHited});
        Events::Event_OnBeaconEnter.Register({this, &ZombieMoveTo::OnBeacon});
        if (!AiCtrl->InteractCtrl || !AiCtrl->InteractCtrl->IsInteracting) MoveToPoint(Target());
        ArmRoar();
        zombieBufferList = Buffers();
        zombieBufferEffectSpeedFac = 0;
    }

    TaskStatus OnUpdate() override {
        // Neither a roar nor the full model changes the view.
        Entity* const seen = figure && !figure->IsDestroyed() ? figure : nullptr;
        if (!isSwitchRender && isMeleeModel) SwitchToFullModel(seen);
        if (canRoar) Roar();
        if (seen && Horizontal(seen->Position(), {v2.x, 0, v2.y}) <= stopDistance) {
            AiCtrl->MoveCtrl->StopMove();
            return TaskStatus::Success;
        }
        if (isBuffer) return TaskStatus::Running;
        FollowAura(seen);
        return TaskStatus::Running;
    }

    void OnEnd() override {
        ZombieRules::Stop(roarTimer);
        Events::Event_ZombieFirstBeHited.Unregister({this, &ZombieMoveTo::OnZombieFirstBeHited});
        Events::Event_OnBeaconEnter.Unregister({this, &ZombieMoveTo::OnBeacon});
        DropAuraEffect();
        if (AiCtrl->AnimCtrl) AiCtrl->AnimCtrl->SetSpeed(1);
        figure = nullptr;
        heldFigure = nullptr;
    }

    void MoveToPoint(Vec3 point) {
        SetAnim(nullptr);
        AiCtrl->MoveCtrl->SetStopDistance(stopDistance);
        AiCtrl->MoveCtrl->MoveTo(point, stopDistance);
    }

    // Roars

    void ArmRoar() {
        ZombieRules::Restart(roarTimer, Random::Range(minTime, maxTime),
                             {this, [this] {
                                  if (Info().modelID != AIModelID::Zombie_Armor) canRoar = true;
                              }});
    }

    void Roar() {
        canRoar = false;
        if (!isRoarCd) {
            isRoarCd = true;
            const int round = ++roarCdRound;
            const Ref<Timer> cooling = New<Timer>(roarCd);
            cooling->OnComplete += {cooling, [round] {
                                        if (roarCdRound == round) isRoarCd = false;
                                    }};
            cooling->Start();
            roarAudio = Random::Pick(moveAudioList);
            AudioController::Instance().PlayOneShot(roarAudio);
        }
        ArmRoar();
    }

    // Looks

    void SwitchToFullModel(Entity* seen) {
        if (isSwitchRender || !isMeleeModel) return;
        const Ref<Role> player = Battlefield::PlayerRole();
        if (!player || !seen || Distance(seen->Position(), player->entity->Position()) > switchRenderDis) return;
        isSwitchRender = true;
        ActionOwner->aiView->SwitchRender(false);
    }

    // The buffer's aura

    /// Every approaching zombie asks each frame: the horde shares one search a frame, not one each.
    static List<Ref<AIBase>> Buffers() { return SharedAura().buffers; }

    /// The buffers of the battle, and where those that stand are, for the whole horde. The buffers are searched for
    /// only when somebody has joined or left the battle's lists; where they stand is read once a frame.
    struct Aura {
        List<Ref<AIBase>> buffers;
        List<Vec3> standing;
    };

    static const Aura& SharedAura() {
        static BattleStatic<int64_t> searchedAt{-1};
        static BattleStatic<int64_t> listedAt{-1};
        static BattleStatic<Aura> found;
        Aura& aura = found;
        if (searchedAt.Get() == Time::FrameCount()) return aura;
        if (const int64_t listed = Battlefield::ActorsVersion(); listedAt.Get() != listed) {
            aura.buffers = Battlefield::Actors(
                [](const Ref<AIBase>& ai) { return ai->AiInfo->subType == AISubType::Zombie_Buffer; });
            listedAt = listed;
        }
        aura.standing.Clear();
        for (const Ref<AIBase>& buffer : aura.buffers) {
            if (!buffer->isDead && buffer->aiView) aura.standing.Add(buffer->view()->Position());
        }
        searchedAt = Time::FrameCount();
        return aura;
    }

    void FollowAura(Entity* seen) {
        const List<Vec3>& buffers = SharedAura().standing;
        // Once hurried, a zombie keeps the pace while any buffer lives, near or not.
        if (seen && !buffers.IsEmpty()) {
            if (zombieBufferEffectSpeedFac == Zombie_Buffer::addSpeedFac) return;
            const Vec3 at = seen->Position();
            const bool inRange =
                buffers.Any([&](Vec3 buffer) { return Distance(buffer, at) <= Zombie_Buffer::effectDis; });
            if (inRange) TakeAura(seen);
            return;
        }
        if (zombieBufferEffectSpeedFac != 0 && zombieBufferEffectSpeedFac != Zombie_Buffer::reduceSpeedFac) {
            zombieBufferEffectSpeedFac = Zombie_Buffer::reduceSpeedFac;
            SetSpeed();
            AiCtrl->AnimCtrl->SetSpeed(1 + zombieBufferEffectSpeedFac);
            DropAuraEffect();
        }
    }

    void TakeAura(const Ref<Entity>& seen) {
        zombieBufferEffectSpeedFac = Zombie_Buffer::addSpeedFac;
        SetSpeed();
        AiCtrl->AnimCtrl->SetSpeed(1 + zombieBufferEffectSpeedFac);
        DropAuraEffect();
        const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>();
        effectPlay = effects ? effects->Play(EffectName::speedupbuff, seen)
                             : EffectController::Instance().Play(EffectName::speedupbuff, seen);
        if (effectPlay && effectPlay->effect) Util::SetParentZero(effectPlay->effect->entity, seen);
    }

    /// The effect goes back to its pool, to be shown again on the next hurried zombie rather than cloned anew.
    void DropAuraEffect() {
        const Ref<EffectPlay> shown = std::exchange(effectPlay, nullptr);
        if (shown && shown->effect) StartRoutine(RecoverAfterDrawing(shown->effect));
    }

    /// The effect leaves the scene once this frame has been drawn, as a destroyed one would.
    static Routine RecoverAfterDrawing(Weak<EffectAbstract> effect) {
        co_await EndOfFrame();
        if (!effect) co_return;
        if (const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>()) {
            effects->Recover(effect);
        } else {
            EffectController::Instance().Recover(effect);
        }
    }

    // Speed

    float GetSpeed() const { return ZombieRules::SpeedBase() + zombieBufferEffectSpeedFac; }

    /// Each call multiplies the row's speeds again, so that the aura's changes build on the wound's.
    void SetSpeed() {
        if (!isBeHited) return;
        const float factor = speedFac * (Info().isMeleeAttacker ? GetSpeed() + 1 : 1);
        AIInfo& info = *ActionOwner->AiInfo;
        info.walkSpeed *= factor;
        info.runSpeed *= factor;
        ActionOwner->WakeView();
    }

    // The move clip

    void SetAnim(const Ref<AIBase>& hit) {
        const AIInfo& info = Info();
        if (!isBeHited) {
            std::string clip = info.moveToAttackAnim.Anim();
            if (info.isMeleeAttacker && !ActionOwner->IsKind(AISubType::Zombie_Raider) &&
                !ActionOwner->IsKind(AISubType::Zombie_Armor)) {
                clip = Random::Pick(meleeMoveAniList);
            }
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, clip);
            if (info.isMeleeAttacker) AiCtrl->AnimCtrl->SetSpeedScale(GetSpeed());
            SetSpeed();
            curMoveAni = clip;
        } else if (hit == ActionOwner.Lock()) {
            const auto [clip, named] = WoundedClip();
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, clip);
            curMoveAni = named;
            SetSpeed();
        }
        if (const Ref<Zombie_BeachLanding> landing = ActionOwner.Lock().As<Zombie_BeachLanding>()) {
            landing->moevAni = curMoveAni;
        } else if (const Ref<Zombie_Buffer> buffer = ActionOwner.Lock().As<Zombie_Buffer>()) {
            buffer->moevAni = curMoveAni;
        }
    }

    /// The clip to play and the name to remember it by.
    std::pair<std::string, std::string> WoundedClip() const {
        const bool melee = Info().isMeleeAttacker;
        const char* limb = hitMaterial == ArmL   ? "Leftarm"
                           : hitMaterial == ArmR ? "Rightarm"
                           : hitMaterial == LegL ? "Leftleg"
                           : hitMaterial == LegR ? "Rightleg"
                                                 : nullptr;
        if (limb) {
            const std::string clip = Format(melee ? "Zombie_Melee_Run_{0}Hurt" : "Zombie_Remote_Walk_{0}Hurt", limb);
            return {clip, clip};
        }
        if (melee) return {Info().moveToMeleeAttackAnim.Anim(), "Zombie_Melee_Run1"};
        return {Info().moveToAttackAnim.Anim(), "Zombie_Remote_Run1"};
    }

    // Events

    void OnZombieFirstBeHited(HitMaterial hitMat, const Ref<AIBase>& ai) {
        if (ai != ActionOwner.Lock()) return;
        static constexpr std::array kLimpers = {AIModelID::Zombie_Melee, AIModelID::Zombie_Remote,
                                                AIModelID::Zombie_Melee_Big, AIModelID::Zombie_Buffer,
                                                AIModelID::Zombie_Screecher};
        if (std::ranges::find(kLimpers, Info().modelID) == kLimpers.end()) return;
        isBeHited = true;
        hitMaterial = hitMat;
        SetAnim(ai);
    }

    void OnBeacon(bool attracted, const Ref<AIBase>& enemy, const Ref<ThrowableItem_Beacon>&) {
        if (enemy == ActionOwner.Lock() && !attracted) MoveToPoint(Target());
    }
};
REGISTER_CLASS(ZombieMoveTo);

/// A wounded hand-to-hand zombie's flinch, by where its first wound is.
class ZombieMeleeHurt : public MAction {
    Ref<Timer> hurtTimer;
    bool isTimeEnd = false;

    void OnStart() override {
        AiCtrl->MoveCtrl->StopMove();
        const Ref<Zombie_BeachLanding> zombie = ActionOwner.Lock().As<Zombie_BeachLanding>();
        const HitMaterial first = zombie ? zombie->firstHitMaterial : None;
        const char* clip = first == ArmL || first == LegL   ? "Zombie_Melee_Hurt2"
                           : first == ArmR || first == LegR ? "Zombie_Melee_Hurt1"
                                                            : "Zombie_Melee_Hurt3";
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, clip);
        ZombieRules::Restart(hurtTimer, length, {this, [this] {
                                                     if (ActionOwner && ActionOwner->isDead)
                                                         return ZombieRules::Stop(hurtTimer);
                                                     isTimeEnd = true;
                                                 }});
    }

    TaskStatus OnUpdate() override {
        if (!isTimeEnd) return TaskStatus::Running;
        isTimeEnd = false;
        return TaskStatus::Success;
    }

    void OnEnd() override { ZombieRules::Stop(hurtTimer); }
};
REGISTER_CLASS(ZombieMeleeHurt);

/// Steps aside, away from the side that was hit.
class ZombieDoDodge : public MAction {
public:
    float dodgeDis = 2;

    void Describe(Fields& fields) override { FIELDS(dodgeDis); }

private:
    HitMaterial hitMaterial = None;
    bool isMoveLeft = false;

    void OnStart() override {
        if (const auto landing = ActionOwner.Lock().As<Zombie_BeachLanding>()) hitMaterial = landing->dodgeHitMaterial;
        if (const auto thrower = ActionOwner.Lock().As<Zombie_Thrower>()) hitMaterial = thrower->dodgeHitMaterial;
        if (hitMaterial == ArmL || hitMaterial == LegL) {
            isMoveLeft = false;
        } else if (hitMaterial == ArmR || hitMaterial == LegR) {
            isMoveLeft = true;
        } else {
            isMoveLeft = Random::Value() < 0.5f;
        }
        const Ref<Entity> view = ActionOwner->view();
        if (!view) return;
        AiCtrl->MoveCtrl->MoveTo(view->Position() + view->Right() * (isMoveLeft ? -dodgeDis : dodgeDis));
    }

    TaskStatus OnUpdate() override { return AiCtrl->MoveCtrl->IsMoveEnd() ? TaskStatus::Success : TaskStatus::Running; }
};
REGISTER_CLASS(ZombieDoDodge);

}  // namespace game::tasks
