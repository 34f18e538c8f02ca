// What civilians, hostages and hostage-takers do in a fight: choose a refuge and run there, get away, scream, stand
// vigilant, aim at the hostage, set off a bomb, and pass the time between idle poses.

#include "engine/audio/AudioSource.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/tasks/PointActions.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/GameDebug.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/LoopAudioCtrl.h"

namespace game::tasks::civilians {
namespace {

constexpr std::string_view kNoRefuge = "异常：--->>>该怪物没有配置撤退点！！！";

/// The nearest of the points, or a random one; a later point must be strictly nearer to win.
template <class Points, class PositionOf>
std::optional<Vec3> Choose(const Points& points, PositionOf positionOf, Vec3 from, bool random) {
    if (points.IsEmpty()) return std::nullopt;
    if (random) return positionOf(points[Random::Range(0, points.Count())]);
    Vec3 best = positionOf(points.First());
    for (const auto& point : points) {
        if (Distance(positionOf(point), from) < Distance(best, from)) best = positionOf(point);
    }
    return best;
}

Vec3 PositionOfPoint(const Ref<AIPointInfo>& point) { return point->pos; }

/// Aims the tree's next move at one of the actor's own refuges.
class SeekPoint : public MAction {
public:
    bool IsRandom = false;

    void Describe(Fields& fields) override { FIELDS(IsRandom); }

protected:
    /// False, with the target at the world's origin, when the actor has no refuge.
    bool Seek(TargetPointType kind) {
        BTGlobalDataController& shared = AiCtrl->BehavCtrl->BTGlobalData;
        const std::optional<Vec3> point =
            Choose(ActionOwner->AiInfo->retreatPoints, PositionOfPoint, entity->Position(), IsRandom);
        if (!point) {
            GameDebug::Log("{}", kNoRefuge);
            shared.TargetPosition = Vec3(0);
            return false;
        }
        shared.TargetPT = kind;
        shared.TargetPosition = *point;
        return true;
    }
};

}  // namespace

/// Heads for a refuge as one who is getting away.
class SeekEvacuatePoints : public SeekPoint {
    void OnStart() override {
        Seek(TargetPointType::Evacuate);
        ActionOwner->ChangeStation(AIState::Evacuate);
    }
};
REGISTER_CLASS(SeekEvacuatePoints);

/// Runs for a refuge, screaming if the fight has begun; only the first two such screams of a battle are heard.
class SeekFleePoints : public SeekPoint {
public:
    bool playedWarnAudio = false;

    void Describe(Fields& fields) override {
        SeekPoint::Describe(fields);
        FIELDS(playedWarnAudio);
    }

private:
    static constexpr int kScreamsPerBattle = 2;
    static constexpr int kScreams = 5;

    void OnStart() override {
        AiCtrl->InteractCtrl->IsInteracting = false;
        Seek(TargetPointType::Flee);
        ActionOwner->ChangeStation(AIState::Evacuate);
        const Ref<BattleAICtrl> battle = BattleCtrl<BattleAICtrl>();
        if (battle && battle->BattleStartFlag) Scream(*battle);
    }

    void Scream(BattleAICtrl& battle) {
        if (ActionOwner.Lock().Is<HumanAttacker>() || playedWarnAudio) return;
        if (battle.WarnAudioplaytime >= kScreamsPerBattle) return;
        const int which = Random::Range(1, kScreams + 1);
        const AudioName name = ParseEnum<AudioName>(Format("Scream_man_{0}", which));
        const Ref<AudioSource> voice = entity->GetOrAdd<AudioSource>();
        if (const Ref<AudioClip> clip = AudioController::Instance().GetAudioClip(name)) voice->PlayOneShot(clip);
        entity->GetOrAdd<EffectevoCtrl>();
        ++battle.WarnAudioplaytime;
        playedWarnAudio = true;
    }
};
REGISTER_CLASS(SeekFleePoints);

/// Heads for a refuge at a walk, without raising any alarm.
class SeekMoveFleePoints : public SeekPoint {
    void OnStart() override {
        AiCtrl->InteractCtrl->IsInteracting = false;
        Seek(TargetPointType::Route);
    }
};
REGISTER_CLASS(SeekMoveFleePoints);

/// Runs to the nearest way out of the level and vanishes there.
class Evacuate : public MoveActionBase {
    void OnStart() override {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, ActionOwner->AiInfo->fleeAnim.Anim());
        const Ref<BattleAICtrl> battle = BattleCtrl<BattleAICtrl>();
        const auto& exits =
            battle ? battle->positionInfoRecorder.evacuatePositionInfos : List<Ref<GameTaskAiPointInfo>>();
        moving = !exits.IsEmpty();
        if (!moving) {
            GameDebug::Log("{}", kNoRefuge);
            return;
        }
        AiCtrl->BehavCtrl->CurrentState = AIState::Evacuate;
        const auto positionOf = [](const Ref<GameTaskAiPointInfo>& exit) { return exit->Position(); };
        MoveTo(*Choose(exits, positionOf, entity->Position(), false));
    }

    TaskStatus OnUpdate() override {
        if (moving && !AiCtrl->MoveCtrl->IsMoveEnd()) return TaskStatus::Running;
        AiCtrl->MoveCtrl->StopMove();
        if (!ActionOwner->isDead) {
            entity->SetActive(false);
            AiCtrl->BehavCtrl->CurrentState = AIState::EvacuateSuccess;
        }
        return TaskStatus::Success;
    }

    bool moving = false;
};
REGISTER_CLASS(Evacuate);

/// Has got away; by default vanishes a few seconds later.
class EvacuateSuccess : public MAction {
public:
    float delay = 3;
    bool dispear = true;

    void Describe(Fields& fields) override { FIELDS(delay, dispear); }

private:
    void OnStart() override {
        ActionOwner->ChangeStation(AIState::EvacuateSuccess);
        if (!dispear) return;
        ActionOwner->DisappearDelay(delay);
        GameDebug::Log("开始执行撤退成功时间：{}", DateTime::Now().Format());
    }
};
REGISTER_CLASS(EvacuateSuccess);

/// Screams on the spot, for as long as the scream's clip lasts.
class Scream : public MAction {
    void OnStart() override {
        AiCtrl->MoveCtrl->PauseMove();
        AiCtrl->AnimCtrl->PlayIn("Scream", "Default", true, 0);
        startTime = Time::Now();
        lenth = 0;
        AiCtrl->BehavCtrl->CurrentState = AIState::Scream;
        ActionOwner->ChangeStation(AIState::Scream);
        measuring = StartRoutine(MeasureClip());
    }

    // The clip that plays is known once the frame's animation has run.
    Routine MeasureClip() {
        co_await EndOfFrame();
        if (!AiCtrl->HasCtrls()) co_return;
        lenth = AiCtrl->AnimCtrl->GetCurrentAnimLength();
        if (lenth == 0) lenth = 1;
    }

    TaskStatus OnUpdate() override {
        if (lenth == 0) return TaskStatus::Running;
        return lenth < Time::Now() - startTime ? TaskStatus::Success : TaskStatus::Running;
    }

    void OnEnd() override { measuring.Stop(); }

    double startTime = 0;
    float lenth = 0;
    RoutineHandle measuring;
};
REGISTER_CLASS(Scream);

/// Stands on guard for the spawn record's vigilance time.
class Vigilance : public MAction {
public:
    float VigilanceTime = 1;

private:
    void OnStart() override {
        VigilanceTime = ActionOwner->AiInfo->vigilanceTime;
        AiCtrl->MoveCtrl->StopMove();
        AiCtrl->AnimCtrl->OnVigilance();
        StartTime = Time::Now();
        AiCtrl->BehavCtrl->CurrentState = AIState::Vigilance;
    }

    TaskStatus OnUpdate() override {
        return VigilanceTime < Time::Now() - StartTime ? TaskStatus::Success : TaskStatus::Running;
    }

    double StartTime = 0;
};
REGISTER_CLASS(Vigilance);

/// Holds a gun to the hostage.
class HeldAiming : public MAction {
    void OnStart() override { AiCtrl->AnimCtrl->OnAiming("HeldAiming"); }
};
REGISTER_CLASS(HeldAiming);

/// Crouches to set off the thing that the tree's first argument names, and holds the tree there.
class Detonate : public MAction {
    void OnStart() override {
        AiCtrl->BehavCtrl->PauseBehavior();
        AiCtrl->AnimCtrl->OnDetonate();
        const Ref<BehaviorInfo> info = AiCtrl->BehavCtrl->BtInfo;
        if (!info || info->args.IsEmpty() || info->args.First().empty()) {
            GameDebug::Log("没有指定引爆物品的名字 请检查！！！");
            return;
        }
        AiCtrl->BehavCtrl->CurrentState = AIState::Detonate;
    }
};
REGISTER_CLASS(Detonate);

/// Is about to blow himself up.
class DetonateSelf : public MAction {
    void OnStart() override { AiCtrl->BehavCtrl->CurrentState = AIState::DetonateSelf; }
};
REGISTER_CLASS(DetonateSelf);

/// Goes through a list of "seconds#name" steps: an idle pose, or else a tree to switch to.
class IdleChange : public MAction {
public:
    std::string actionSequence = "5#Idle1|2#Idle2|5#Demo1_Patrol";

    void Describe(Fields& fields) override { FIELDS(actionSequence); }

private:
    void OnStart() override {
        AiCtrl->MoveCtrl->StopMove();
        AiCtrl->BehavCtrl->CurrentState = AIState::Idle;
        AiCtrl->AnimCtrl->OnIdle("1");
        lastTime = Time::Now();
        actions = actionSequence == "0" ? List<std::string>() : Split(actionSequence, '|');
    }

    TaskStatus OnUpdate() override {
        if (actions.IsEmpty()) return TaskStatus::Running;
        tempIndex %= actions.Count();
        const List<std::string> step = Split(actions[tempIndex], '#');
        const float seconds = Util::ToFloat(step[0]);
        const std::string name = step.Count() > 1 ? step[1] : "";
        if (seconds > Time::Now() - lastTime) return TaskStatus::Running;
        tempIndex = (tempIndex + 1) % actions.Count();
        lastTime = Time::Now();
        if (Contains(name, "Idle") || Contains(name, "Default")) {
            AiCtrl->AnimCtrl->OnIdle(name);
            GameDebug::Log("AI切换了待机动画：{}", name);
        } else {
            GameDebug::Log("AI切换了行为：{}", name);
            AiCtrl->BehavCtrl->SwitchBT(Util::ToEnum<BehaviorName>(name));
        }
        return TaskStatus::Running;
    }

    List<std::string> actions;
    int tempIndex = 0;
    double lastTime = 0;
};
REGISTER_CLASS(IdleChange);

/// A shot that the tree only shows.
class SingleShot : public MAction {};
REGISTER_CLASS(SingleShot);

}  // namespace game::tasks::civilians
