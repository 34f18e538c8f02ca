// The scripted verbs of route points: turning, trees and states, killing, skills, flags, vanishing and vehicles.
// Hand-overs of boxes are in HandOver.cpp.

#include "game/ai/tasks/NPCActions.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Motorbike.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/layout/PointEvent.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"

namespace game {

void NPCActionBase::ActionDone() {
    if (pointEvent) pointEvent->IsComplete = true;
}

namespace npc {
namespace {

Ref<AIBase> ActorNamed(const std::string& uid) { return Battlefield::ActorWithUID(Util::ToInt(uid)); }

bool IsInteger(std::string_view text) { return TryParseInt(Trim(text)).has_value(); }

/// A name of the enumeration as the layout writes it, with its letter case, or its number.
template <NamedEnum E>
std::optional<E> ParseExactly(const std::string& text) {
    if (IsInteger(text)) return static_cast<E>(Util::ToInt(text));
    const std::optional<E> value = TryParseEnum<E>(text);
    if (value && ToString(*value) != text) return std::nullopt;
    return value;
}

void SetEvacuated(const Ref<AIBase>& actor) { actor->ChangeStation(AIState::EvacuateSuccess); }

/// A key person, or the key driver of a vehicle, has got away.
void MarkEvacuated(const Ref<AIBase>& actor, bool vanish) {
    if (actor->AiInfo->isKey) SetEvacuated(actor);
    const Ref<VehicleBase> vehicle = actor.As<VehicleBase>();
    const Ref<AIBase> driver = vehicle ? vehicle->driver.Lock() : nullptr;
    if (driver && driver->AiInfo->isKey) {
        SetEvacuated(driver);
        if (vanish) driver->DisappearDelay(1);
    }
}

}  // namespace

/// Raises the detonation of the level's bombs.
class DetonateBombs : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        GameDebug::Log("{} 引爆了炸弹", ToString(ai->AiInfo->subType));
        Events::Event_DetonateBombs.Dispatch();
        ActionDone();
    }
};
REGISTER_CLASS(DetonateBombs);

/// A vehicle lets its passengers off.
class UnLoadNPC : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        GameDebug::Log("{} 开始卸载NPC", ToString(ai->AiInfo->subType));
        if (const Ref<IndiaMoto> bike = ai.Lock().As<IndiaMoto>()) {
            bike->UnloadNpc(BehaviorName::None);
        } else if (const Ref<VehicleBase> vehicle = ai.Lock().As<VehicleBase>()) {
            vehicle->UnloadNpc();
        } else {
            GameDebug::Log("UnLoadNPC: {} is no vehicle", ai->Name());
        }
        ActionDone();
    }
};
REGISTER_CLASS(UnLoadNPC);

/// The walker boards the vehicle of the given UID.
class LoadNPC : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        GameDebug::Log("{} 开始装载NPC", ToString(ai->AiInfo->subType));
        const Ref<AIBase> found = args.IsEmpty() ? nullptr : ActorNamed(args[0]);
        if (const Ref<VehicleBase> vehicle = found.As<VehicleBase>()) {
            vehicle->LoadNPC(ai.Lock());
        } else {
            GameDebug::Log("LoadNPC: no vehicle with UID {}", args.IsEmpty() ? "" : args[0]);
        }
        ActionDone();
    }
};
REGISTER_CLASS(LoadNPC);

/// The walker vanishes a second later; so does the key driver of a vehicle.
class Dispear : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        MarkEvacuated(ai.Lock(), true);
        ai->DisappearDelay(1);
    }
};
REGISTER_CLASS(Dispear);

/// The key people of the walker have got away. The point stays running: they are gone from the fight.
class EvacuateSuccess : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        const Ref<AIBase> walker = ai.Lock();
        MarkEvacuated(walker, false);
        if (walker->IsKind(AISubType::IndiaMoto)) {
            if (const Ref<VehicleBase> bike = walker.As<VehicleBase>()) {
                for (const Weak<AIBase>& rider : bike->beLoadedNpc) {
                    if (rider) SetEvacuated(rider.Lock());
                }
            }
        }
    }
};
REGISTER_CLASS(EvacuateSuccess);

/// Looks one way after another, for three seconds each, and round again if the last text is "true".
class AITurnAround : public NPCActionBase {
public:
    List<Vec3> dirs;
    int currentIndex = 0;
    bool isCirculation = false;
    Tween tweener;

    void Do(const List<std::string>& args) override {
        // With no heading there is nothing to finish, and the walker stays at the point.
        if (args.IsEmpty()) return;
        int headings = args.Count();
        if (args.Count() >= 2) {
            isCirculation = Util::ToBool(args.Last());
            --headings;
        }
        for (int i = 0; i < headings; ++i) dirs.Add(Vec3(0, Util::ToFloat(args[i]), 0));
        turning = StartRoutine(Turn());
    }

    void Dispose() override {
        turning.Stop();
        tweener.Kill();
    }

private:
    static constexpr float kTurnDegreesPerSecond = 240;
    static constexpr float kSettleDegreesPerSecond = 50;
    static constexpr float kLookSeconds = 3;

    Routine Turn() {
        while (currentIndex < dirs.Count()) {
            const Ref<AIBase> walker = ai.Lock();
            if (!walker || !walker->view()) co_return;
            const float yaw = dirs[currentIndex++].y;
            // The angle is measured against the rotation's y component, as the level scripts were tuned to it.
            const float r = walker->view()->Rotation().y;
            const float angle = std::max(std::abs(r - yaw), 360 - std::abs(r - yaw));
            tweener = walker->view()->TweenRotation(Vec3(0, yaw, 0), angle / kTurnDegreesPerSecond);
            co_await Seconds(angle / kSettleDegreesPerSecond);
            if (currentIndex >= dirs.Count() && isCirculation) currentIndex = 0;
            co_await Seconds(kLookSeconds);
        }
        ActionDone();
    }

    RoutineHandle turning;
};
REGISTER_CLASS(AITurnAround);

/// Goes over to the tree named by the first text; the route resumes at the next point.
class SwitchBT : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        const auto name = args.IsEmpty() ? std::nullopt : ParseExactly<BehaviorName>(args[0]);
        if (!name || ai->hp <= 0) return;
        BehaviorController& mind = *ai->AiCtrl->BehavCtrl;
        mind.BTGlobalData.lastBTName = mind.BtName();
        if (ai->AiCtrl->FightingCtrl) ai->AiCtrl->FightingCtrl->ResetExceptionCondition();
        ++mind.BTGlobalData.moveIndex;
        mind.SwitchBT(*name);
        ActionDone();
    }
};
REGISTER_CLASS(SwitchBT);

class SwitchAIState : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        const auto state = args.IsEmpty() ? std::nullopt : ParseExactly<AIState>(args[0]);
        if (!state || ai->hp <= 0) return;
        ai->ChangeStation(*state);
        ActionDone();
    }
};
REGISTER_CLASS(SwitchAIState);

/// Another person plays an animation once, and then goes back to what it was playing.
class LetAIPlayAnimation : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        const Ref<AIBase> other = args.Count() >= 2 && IsInteger(args[0]) ? ActorNamed(args[0]) : nullptr;
        if (other && other->HasCtrls()) {
            const std::string before = other->AiCtrl->AnimCtrl->IsPlayingAnimFullName;
            const float length = other->AiCtrl->AnimCtrl->PlayAnim(args[1]);
            restore = StartRoutine(Restore(other, args[1], before, length));
        } else if (args.Count() >= 2) {
            GameDebug::Log("LetAIPlayAnimation: nobody with UID {}", args[0]);
        }
        ActionDone();
    }

    void Dispose() override { restore.Stop(); }

    Routine Restore(Weak<AIBase> other, std::string anim, std::string before, float length) {
        co_await Seconds(length);
        if (!other || other->isDead || !other->HasCtrls()) co_return;
        const Ref<AnimController> animation = other->AiCtrl->AnimCtrl;
        if (animation->IsPlayingAnimFullName == anim) animation->PlayAnim(before);
    }

    RoutineHandle restore;
};
REGISTER_CLASS(LetAIPlayAnimation);

/// The walker strikes another person, who dies after the given seconds.
class KillNPC : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        GameDebug::Log("触发击杀NPC点事件{}", Join(args, " "));
        const Ref<AIBase> victim = args.IsEmpty() ? nullptr : ActorNamed(args[0]);
        if (!victim) {
            GameDebug::Log("KillNPC: nobody with UID {}", args.IsEmpty() ? "" : args[0]);
            ActionDone();
            return;
        }
        if (victim->isDead) {
            ActionDone();
            return;
        }
        ai->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, args.Count() > 1 ? args[1] : "Default");
        const float delay = args.Count() > 2 ? Util::ToFloat(args[2]) : 0;
        // The blow lands even if the walker's route ends meanwhile.
        Delay::Seconds(delay, {this, [this, target = Weak<AIBase>(victim)] {
                                   if (target && !target->isDead) target->BeDead();
                                   ActionDone();
                               }});
    }
};
REGISTER_CLASS(KillNPC);

/// Chooses whom to aim at by the walker's kill queue, and uses its skill.
class NPCUseSkill : public NPCActionBase {
public:
    std::array<std::string, 3> attackSequence;

    void Do(const List<std::string>& args) override {
        const Ref<AIBase> walker = ai.Lock();
        const Ref<ISkill> skill = walker.As<ISkill>();
        if (!skill) {
            GameDebug::Log("{} cannot use a skill", walker->Name());
            ActionDone();
            return;
        }
        FillSequence(walker->AiInfo->killQueue);
        if (const Ref<FightingController> fighting = walker->AiCtrl->FightingCtrl) {
            const Ref<IBiology> target = fighting->Target();
            if (!target || target->isDead || target->destroyed) {
                fighting->SetTarget(ChooseTarget(walker));
                if (!fighting->Target()) {
                    GameDebug::Log("NPCUseSkill: no target among {} {} {}", attackSequence[0], attackSequence[1],
                                   attackSequence[2]);
                }
            }
            if (const Ref<IBiology> chosen = fighting->Target()) tasks::MarkFirstAttacker(walker, chosen);
        }
        skill->UseSkill();
        ActionDone();
    }

private:
    void FillSequence(const std::string& killQueue) {
        static const OrderedMap<std::string, List<std::string>> kSequences = {
            {"1", {"Player"}},          {"2", {"Friend", "Player"}}, {"3", {"Neutral", "Friend", "Player"}},
            {"4", {"Enemy"}},           {"5", {"Enemy", "Player"}},  {"6", {"Neutral", "Player"}},
            {"7", {"Enemy", "Friend"}},
        };
        attackSequence.fill("");
        const List<std::string>* sequence = kSequences.Find(killQueue);
        if (!sequence) {
            Log::Warning("Kill queue \"{}\" of {} is not configured", killQueue, ai->Name());
            return;
        }
        for (int i = 0; i < sequence->Count(); ++i) attackSequence[i] = (*sequence)[i];
    }

    Ref<IBiology> ChooseTarget(const Ref<AIBase>& walker) const {
        for (const std::string& side : attackSequence) {
            if (side == "Player") {
                if (const Ref<Role> player = Battlefield::PlayerRole()) return player.As<IBiology>();
            } else if (!side.empty()) {
                if (const Ref<AIBase> nearest = Nearest(walker, ParseEnum<AIType>(side))) return nearest;
            }
        }
        return nullptr;
    }

    static Ref<AIBase> Nearest(const Ref<AIBase>& walker, AIType side) {
        const int mask = walker->AiInfo->targetCampIndexs.bits;
        const auto fits = [&](const Ref<AIBase>& other) {
            if (other == walker || other->isDead || other->destroyed || !other->view()) return false;
            if (other->AiInfo->aiType != side) return false;
            const int camp = static_cast<int>(other->AiInfo->campIndex);
            return side != AIType::Enemy || (camp & mask) == camp;
        };
        Ref<AIBase> nearest;
        float best = kInfinity;
        for (const Ref<AIBase>& other : Battlefield::Actors(fits)) {
            const float distance = Distance(walker->view()->Position(), other->view()->Position());
            if (distance >= best) continue;
            best = distance;
            nearest = other;
        }
        return nearest;
    }
};
REGISTER_CLASS(NPCUseSkill);

/// "true" keeps the player's arrows off the walker, "false" lets them through again.
class SetIsDefined : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        const Ref<FightingController> fighting = ai->AiCtrl->FightingCtrl;
        if (!args.IsEmpty() && fighting) {
            const std::string answer = ToLower(Trim(args[0]));
            if (answer == "true") fighting->IsDefined = true;
            if (answer == "false") fighting->IsDefined = false;
        }
        ActionDone();
    }
};
REGISTER_CLASS(SetIsDefined);

class StopMove : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        ai->AiCtrl->MoveCtrl->StopMove();
        GameDebug::Log("点事件: 停止移动");
        ActionDone();
    }
};
REGISTER_CLASS(StopMove);

/// Calls everybody to the fight.
class Warning : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        Events::Event_AI_Fight.Dispatch(nullptr);
        ActionDone();
    }
};
REGISTER_CLASS(Warning);

/// A motorbike lets its driver off.
class UnloadDriver : public NPCActionBase {
    void Do(const List<std::string>& args) override {
        GameDebug::Log("{} 开始卸载驾驶员", ToString(ai->AiInfo->subType));
        if (const Ref<IndiaMoto> bike = ai.Lock().As<IndiaMoto>()) {
            bike->UnloadDriver(BehaviorName::None);
        } else {
            GameDebug::Log("UnloadDriver: {} is no motorbike", ai->Name());
        }
        ActionDone();
    }
};
REGISTER_CLASS(UnloadDriver);

}  // namespace npc
}  // namespace game
