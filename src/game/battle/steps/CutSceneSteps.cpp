#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CutScenes.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/steps/BattleProcess.h"
#include "game/campaign/Mission.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"
#include "game/sdk/GA.h"

namespace game {

namespace {

IBattleScreens& Screens() { return BattleScreens(); }

/// A step that shows a timeline, and takes it away however the step ends.
class TimeLineStep : public BattleProcess {
protected:
    void Dispose() override { RemoveTimeLine(); }

    void RemoveTimeLine() {
        if (!timeLine) return;
        timeLine->RestoreCamera();
        timeLine->entity->Destroy();
        timeLine = nullptr;
    }

    Weak<AnimatorObject> timeLine;
};

/// Plays the node's one or two cut-scenes.
class PlayCG : public TimeLineStep {
    Routine Run(Node node) override {
        constexpr float kCoverSeconds = 1;
        const PlayerInfo& info = *node->playerInfo;
        const std::string seenKey =
            Format("MissionPlayCGOnce{0}", BattlePVEController::Instance().m_mission->missionID);
        CloseHud();
        if (!info.startCGPlayOnce || LocalFileMgr::GetInt(seenKey, 0) < 1) {
            Screens().CloseLoading(0);
            OnOpening(info.CGAnimatorName);
            co_await Watch(info.CGAnimatorName);
            if (!info.CGAnimatorName2.empty()) co_await Watch(info.CGAnimatorName2);
            Screens().OpenLoading();
            if (info.startCGPlayOnce) LocalFileMgr::SetInt(seenKey, 1);
            co_await Seconds(kCoverSeconds);
            RestoreMusic();
        }
        // The cover stays up through the steps that follow, each of which ends one use of it.
        Screens().OpenLoading();
        if (!info.InitNPCAfterCG) co_return;
        CreateCharacters(node, true);
        co_await CharactersLoaded();
    }

    void OnOpening(const std::string& name) {
        hasOwnMusic = name == "JX_Enter_0000" || name == "BOSS3_GC";
        if (hasOwnMusic) {
            AudioController& audio = AudioController::Instance();
            if (const Ref<AudioController::Channel> music = audio.GetAudioSourceByType(AudioType::Music))
                silencedMusic = music->audioSource->clip;
            audio.MuteAudio(AudioType::Music);
        }
        if (name == "TL_fanshenxiashui") GA::TryGuideGA("tutorial_step_1_2");
    }

    /// The cut-scenes with a sound of their own silence the music, which starts again as they end.
    void RestoreMusic() {
        if (!std::exchange(hasOwnMusic, false)) return;
        AudioController& audio = AudioController::Instance();
        audio.RevertAudio();
        const Ref<AudioController::Channel> music = audio.GetAudioSourceByType(AudioType::Music);
        if (music && silencedMusic) audio.Play(silencedMusic, music, true);
    }

    Routine Watch(std::string name) {
        constexpr float kUnskippableSeconds = 1;
        timeLine = CutScenes::Create(name);
        if (!timeLine) co_return;
        timeLine->Play();
        const double skippableAt = Time::Now() + kUnskippableSeconds;
        const auto hasEnded = [this] { return !timeLine || timeLine->isDone; };
        co_await Until([&] { return hasEnded() || Time::Now() >= skippableAt; });
        if (!hasEnded()) CutScenes::OfferSkip(timeLine);
        co_await Until(hasEnded);
        Screens().WithdrawSkip();
        RemoveTimeLine();
    }

    void Dispose() override {
        TimeLineStep::Dispose();
        if (hasOwnMusic) AudioController::Instance().RevertAudio();
    }

    bool hasOwnMusic = false;
    Ref<AudioClip> silencedMusic;
};

/// Plays a quick-time event. After a failure the step never ends: the player retries or leaves.
class PlayQTE : public TimeLineStep {
    Routine Run(Node node) override {
        const PlayerInfo& info = *node->playerInfo;
        CloseHud();
        Screens().CloseLoading(0);
        timeLine = CutScenes::Create(info.QTEAnimatorName);
        if (!timeLine) co_return;
        const bool keepsItsPlace = info.QTEAnimatorName == "DH9_CC_CJ" || info.QTEAnimatorName == "ZJRC_CJ_6";
        if (!keepsItsPlace) timeLine->entity->SetPose(info.createPoint, FromEuler(info.createDir));
        // TODO(modes): the anchors of a timeline's QTETransform, which put the knife of "RCDH_9_CJ" in the right hand.
        CastEnemy(info.aIModel);
        ResMgr::Instance().LoadWeaponImmediately(WeaponSystem::Instance().currentEquipKnife->name, "Prefab/Prefab",
                                                 {this, &PlayQTE::CastKnife});
        timeLine->OnQTEComplete({this, &PlayQTE::OnQTEComplete});
        timeLine->Play();
        co_await Until([this] { return hasSucceeded; });
    }

    void CastEnemy(AIModelID model) {
        const Ref<Entity> prefab = ResMgr::Instance().PreloadPrefabImmediately("AI/" + ToString(model));
        const Ref<Entity> mark = timeLine->entity->Find("WeiZhi/NPC_WeiZhi");
        if (!prefab || !mark) return;
        const Ref<Entity> enemy = Instantiate(prefab, mark);
        if (const Ref<NavMeshAgent> agent = enemy->Get<NavMeshAgent>()) agent->SetEnabled(false);
        timeLine->SetTrackDynamic("NPC Activation Track", enemy);
        if (const Ref<Animator> animator = enemy->GetInChildren<Animator>()) {
            animator->SetEnabled(false);
            timeLine->SetTrackDynamic("NPC Animation Track", animator->entity);
        }
    }

    void CastKnife(const Ref<Entity>& prefab) {
        if (!prefab || !timeLine) return;
        const Ref<Entity> knife = Instantiate(prefab, timeLine->entity);
        for (const char* track :
             {"Katana Activation Track", "Katana Animation Track (1)", "Katana Animation Track (2)"})
            timeLine->SetTrackDynamic(track, knife);
    }

    void OnQTEComplete(bool success) {
        hasSucceeded = success;
        if (success) return;
        Screens().ShowQTEFailure(Completion<>([] { BattleCtrl<BattleAICtrl>()->FreezeAllAI(); }));
    }

    bool hasSucceeded = false;
};

}  // namespace

REGISTER_CLASS(PlayCG);
REGISTER_CLASS(PlayQTE);

}  // namespace game
