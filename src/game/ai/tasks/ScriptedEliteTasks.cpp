// Two scripted scenes of the elites: an execution of a hostage, and a mercenary's sweep of the area that only a talent
// lets the player pass unseen.

#include "engine/behavior/BehaviorTask.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/data/profile/Player.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game::tasks {
namespace {

/// Shoots the enemy of the current node whose UID the record's `defaultBTParams` names, half-way through the clip.
/// Without such a victim the scene has nobody to play, and the task ends at once.
class SBKill : public MAction {
public:
    int other = 0;

    void Describe(Fields& fields) override { FIELDS(other); }

private:
    void OnStart() override {
        other = Util::ToInt(ActionOwner->AiInfo->defaultBTParams);
        end = false;
        if (!ActionOwner->isDead) routine = StartRoutine(Kill(ActionOwner.Lock(), other));
    }

    Routine Kill(Ref<AIBase> owner, int uid) {
        const Ref<AIBase> victim = Battlefield::ActorWithUID(uid);
        if (!victim || !owner->HasCtrls()) {
            end = true;
            co_return;
        }
        const float clip = owner->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "chapter8_jiechiqiangji");
        if (victim->HasCtrls()) victim->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "women_jiechiqiangji", true, 0);
        co_await Seconds(clip / 2);
        if (const Ref<HumanAttacker> shooter = owner.As<HumanAttacker>()) {
            if (const Ref<AIWeapon> gun = shooter->EnemyWeapon.Lock()) gun->Fire();
        }
        victim->BeDead();
        routine = {};
        end = true;
    }

    TaskStatus OnUpdate() override { return end ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { std::exchange(routine, {}).Stop(); }

    RoutineHandle routine;
    bool end = false;
};
REGISTER_CLASS(SBKill);

/// Sweeps the area: the player passes only in the invisible armour; anyone else sets off the alarm.
class MercenaryScan : public MAction {
    void OnStart() override {
        if (onWaiting) return;
        onWaiting = true;
        Begin();
    }

    void Begin() { routine = StartRoutine(Scan(ActionOwner.Lock())); }

    Routine Scan(Ref<AIBase> owner) {
        scanComplete = false;
        const float clip =
            owner->HasCtrls() ? owner->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "chapter8_yongbing_CZPB") : 0;
        co_await Seconds(clip / 2);
        if (owner->aiView) Battlefield::PlayEffect(EffectName::YongBingSaoMiao, owner->view()->Position());
        AudioController::Instance().Play(AudioName::saomiaoquanchang, AudioType::Effect);
        scanComplete = true;
        co_await Seconds(clip / 2);
        routine = {};
        if (Player::player && Player::player->talent &&
            Player::player->talent->CheckTalent(TalentName::InvisibleArmor)) {
            onWaiting = false;
            co_return;
        }
        owner->ChangeStation(AIState::Warning);
        if (owner->HasCtrls()) owner->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Attacker_Attack);
    }

    TaskStatus OnUpdate() override { return onWaiting ? TaskStatus::Running : TaskStatus::Success; }

    /// A pause before the sweep stops it, and the end of the pause begins it again; after the sweep it runs on.
    void OnPause(bool pause) override {
        paused = pause;
        if (!onWaiting || scanComplete) return;
        if (pause) {
            std::exchange(routine, {}).Stop();
        } else if (!routine.IsRunning()) {
            Begin();
        }
    }

    void OnEnd() override {
        if (!routine.IsRunning()) return;
        std::exchange(routine, {}).Stop();
        onWaiting = false;
    }

    RoutineHandle routine;
    bool onWaiting = false;
    bool paused = false;
    bool scanComplete = false;
};
REGISTER_CLASS(MercenaryScan);

}  // namespace
}  // namespace game::tasks
