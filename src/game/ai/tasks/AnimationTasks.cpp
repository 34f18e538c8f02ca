// Actions that play a clip or a sound on the actor, loop random clips of one kind, or end the player outright.

#include "engine/animation/AnimatorController.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/GameDebug.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game::tasks {
namespace {

/// The clips of that kind in the actor's controller, in the order in which it lists them.
List<std::string> ClipsOf(const AnimController& animation, AIAnimType kind) {
    const Ref<AnimatorController> controller = animation.GetRuningAC();
    if (!controller || controller->layers.IsEmpty()) return {};
    const std::string prefix = AnimController::GetAnimName({"Base", ToString(kind)}) + ".";
    List<std::string> clips;
    for (const AnimatorState& state : controller->layers.First().states) {
        if (state.name.starts_with(prefix)) clips.Add(state.name.substr(prefix.size()));
    }
    return clips;
}

}  // namespace

/// Plays the spawn record's idle clip under the tree's kind, without end.
class PlayConfigurableAnim : public TimeActionBase {
public:
    AIAnimType animType = AIAnimType::Idle;

    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(animType);
    }

private:
    void OnStart() override {
        TimeActionBase::OnStart();
        AiCtrl->AnimCtrl->PlayAnim(animType, ActionOwner->AiInfo->idleAnim.param1);
    }

    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};
REGISTER_CLASS(PlayConfigurableAnim);

/// Plays a clip, with a sound if it names one, for the clip's length or for `CastTime`.
class PlaySpecifiedAnim : public TimeActionBase {
public:
    AIAnimType animType = AIAnimType::Idle;
    std::string anim;
    AudioName audioName = AudioName::None;
    bool loop = false;
    bool useCastTime = false;

    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(animType, anim, audioName, loop, useCastTime);
    }

private:
    void OnStart() override {
        TimeActionBase::OnStart();
        endTime = AiCtrl->AnimCtrl->PlayAnim(animType, anim);
        AudioController& audio = AudioController::Instance();
        if (audioName != AudioName::None) {
            audio.Play(audio.GetAudioClip(audioName), audio.GetAudioSourceByType(AudioType::Dog), loop);
        }
        GameDebug::Log("AI发出了声音: {}", ToString(audioName));
    }

    TaskStatus OnUpdate() override {
        const float limit = useCastTime ? CastTime : endTime;
        return Elapsed() <= limit ? TaskStatus::Running : TaskStatus::Success;
    }

    void OnEnd() override { AudioController::Instance().Stop(AudioType::Dog); }

    float endTime = 0;
};
REGISTER_CLASS(PlaySpecifiedAnim);

/// Plays one random clip of a kind after another; a kind without clips leaves the actor as it is.
class RandomAnim : public MAction {
public:
    AIAnimType type = AIAnimType::Idle;

    void Describe(Fields& fields) override { FIELDS(type); }

private:
    void OnStart() override {
        anims = ClipsOf(*AiCtrl->AnimCtrl, type);
        Pick();
    }

    void Pick() {
        startPT = Time::Now();
        animTime = 0;
        if (anims.IsEmpty()) return;
        animTime = AiCtrl->AnimCtrl->PlayAnim(type, anims[Random::Range(0, anims.Count())]);
    }

    TaskStatus OnUpdate() override {
        if (!anims.IsEmpty() && animTime <= Time::Now() - startPT) Pick();
        return TaskStatus::Running;
    }

    List<std::string> anims;
    double startPT = 0;
    float animTime = 0;
};
REGISTER_CLASS(RandomAnim);

/// Plays a sound once, by name.
class PlaySpecifiedSound : public MAction {
public:
    std::string audioName;

    void Describe(Fields& fields) override { FIELDS(audioName); }

private:
    void OnStart() override {
        AudioController::Instance().PlayOneShot(Util::ToEnum<AudioName>(audioName));
        GameDebug::Log("AI发出了声音: {}", audioName);
    }
};
REGISTER_CLASS(PlaySpecifiedSound);

/// Takes all the player's hit points.
class PlayerDie : public MAction {
    void OnStart() override {
        if (const Ref<Role> player = Battlefield::PlayerRole()) player->ChangeHp(player->hp);
    }
};
REGISTER_CLASS(PlayerDie);

/// Does nothing, and succeeds.
class Protect : public MAction {};
REGISTER_CLASS(Protect);

}  // namespace game::tasks
