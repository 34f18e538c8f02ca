/*
 * Shows the timelines of a campaign node and holds the node's steps until they end. Both steps
 * close the HUD, create a timeline by the name in the node's `playerInfo` and keep it in the
 * `timeLine` of their base, whose `RemoveTimeLine` gives the camera back and destroys it. One
 * plays up to two timelines in turn and may then make the node's characters behind the cover. The
 * other casts an enemy and a knife into its timeline and waits for the player's success.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Ragdoll.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CampaignScreens.h"
#include "game/battle/CutScenes.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/steps/NodeStep.h"
#include "game/campaign/Mission.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/qte/QTE.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"
#include "game/sdk/GA.h"

namespace game {

namespace {

IBattleScreens& Screens() { return BattleScreens(); }

/// A step that shows a timeline, and takes it away however the step ends.
class TimeLineStep : public NodeStep {
protected:
    void Dispose() override { RemoveTimeLine(); }

    // Runs at the normal end of a timeline and again from `Dispose`, so it must bear a second
    // call: the cleared reference makes that one do nothing. The camera is restored first, because
    // the timeline that restores it goes with its entity.
    void RemoveTimeLine() {
        if (!timeLine) return;
        timeLine->RestoreCamera();
        timeLine->entity->Destroy();
        timeLine = nullptr;
    }

    // Weak, so that a timeline destroyed by something else reads as empty here instead of being
    // kept alive.
    Weak<AnimatorObject> timeLine;
};

/// Plays the node's one or two cut-scenes.
class PlayCG : public TimeLineStep {
    Routine Run() override {
        constexpr float kCoverSeconds = 1;
        const PlayerInfo& info = *node->playerInfo;
        // One mark per mission, not per node: mission 12 gives "MissionPlayCGOnce12", and its
        // play-once nodes share it.
        const std::string seenKey = Format("MissionPlayCGOnce{0}", Battle<BattlePVEController>()->m_mission->missionID);
        CloseHud();
        // A mark that was never written reads as 0, so the first visit plays.
        if (!info.startCGPlayOnce || LocalFileMgr::GetInt(seenKey, 0) < 1) {
            LowerCover(0);
            OnOpening(info.CGAnimatorName);
            co_await Watch(info.CGAnimatorName);
            if (!info.CGAnimatorName2.empty()) co_await Watch(info.CGAnimatorName2);
            RaiseCover();
            // Written only once the cut-scenes are over, so a step stopped halfway plays them
            // again next time.
            if (info.startCGPlayOnce) LocalFileMgr::SetInt(seenKey, 1);
            co_await Seconds(kCoverSeconds);
            RestoreMusic();
        }
        // The cover stays up through the steps that follow, each of which ends one use of it.
        RaiseCover();
        if (!info.InitNPCAfterCG) co_return;
        // With `true` the repeating characters are made here as well, once each, so the returned
        // list is empty and can be dropped.
        CreateCharacters(node, true);
        co_await CharactersLoaded();
    }

    // Called before the first timeline starts, so that the music is already silent as it opens.
    // Only the first cut-scene's name decides; a second one plays under the same choice.
    void OnOpening(const std::string& name) {
        hasOwnMusic = name == "JX_Enter_0000" || name == "BOSS3_GC";
        if (hasOwnMusic) {
            AudioController& audio = AudioController::Instance();
            // The clip is noted before the muting, since `RestoreMusic` needs it to start the
            // music again. Without a music channel it stays empty and nothing is started.
            if (const Ref<AudioController::Channel> music = audio.GetAudioSourceByType(AudioType::Music))
                silencedMusic = music->audioSource->clip;
            audio.MuteAudio(AudioType::Music);
        }
        if (name == "TL_fanshenxiashui") GA::TryGuideGA("tutorial_step_1_2");
    }

    /// The cut-scenes with a sound of their own silence the music, which starts again as they end.
    void RestoreMusic() {
        // Clearing the flag here keeps `Dispose` from reverting the audio a second time.
        if (!std::exchange(hasOwnMusic, false)) return;
        AudioController& audio = AudioController::Instance();
        audio.RevertAudio();
        const Ref<AudioController::Channel> music = audio.GetAudioSourceByType(AudioType::Music);
        if (music && silencedMusic) audio.Play(silencedMusic, music, true);
    }

    // Plays one timeline until it is done or gone. The skip is offered after the first second: a
    // timeline started at 10.0 gets the offer at 11.0, and one that ends at 10.8 gets none. `name`
    // is a copy, because the routine may outlive the caller's string.
    Routine Watch(std::string name) {
        constexpr float kUnskippableSeconds = 1;
        timeLine = CutScenes::Create(name);
        if (!timeLine) co_return;
        timeLine->Play();
        const double skippableAt = Time::Now() + kUnskippableSeconds;
        // A timeline that has been destroyed counts as ended; otherwise both waits below would
        // hang on it.
        const auto hasEnded = [this] { return !timeLine || timeLine->isDone; };
        co_await Until([&] { return hasEnded() || Time::Now() >= skippableAt; });
        if (!hasEnded()) CutScenes::OfferSkip(timeLine);
        co_await Until(hasEnded);
        // Withdrawn whether or not it was offered, so that no skip is left for a timeline that is
        // about to go.
        Screens().WithdrawSkip();
        RemoveTimeLine();
    }

    // The flag is still set only if the step was stopped before `RestoreMusic`. Then the sound is
    // reverted, but the silenced clip is not started again.
    void Dispose() override {
        TimeLineStep::Dispose();
        if (hasOwnMusic) AudioController::Instance().RevertAudio();
    }

    bool hasOwnMusic = false;
    Ref<AudioClip> silencedMusic;
};

/// Plays a quick-time event. After a failure the step never ends: the player retries or leaves.
class PlayQTE : public TimeLineStep {
    Routine Run() override {
        const PlayerInfo& info = *node->playerInfo;
        CloseHud();
        LowerCover(0);
        timeLine = CutScenes::Create(info.QTEAnimatorName);
        // Without a timeline there is nothing to win, and the step ends at once rather than
        // waiting for a success.
        if (!timeLine) co_return;
        // These two timelines play where their prefab puts them; the others are moved to the
        // node's start point.
        const bool keepsItsPlace = info.QTEAnimatorName == "DH9_CC_CJ" || info.QTEAnimatorName == "ZJRC_CJ_6";
        if (!keepsItsPlace) timeLine->entity->SetPose(info.createPoint, FromEuler(info.createDir));
        qteTrans = timeLine->entity->GetInChildren<QTETransform>();
        // Set before the knife is asked for, because `CastKnife` reads it to choose between the
        // hand and the timeline's root.
        knifeInHand = info.QTEAnimatorName == kKnifeInHandTimeline;
        CastEnemy(info.aIModel);
        ResMgr::Instance().LoadWeaponImmediately(WeaponSystem::Instance().currentEquipKnife->name, "Prefab/Prefab",
                                                 {this, &PlayQTE::CastKnife});
        // Bound before `Play`, so that no result can come before there is a handler for it.
        timeLine->OnQTEComplete({this, &PlayQTE::OnQTEComplete});
        timeLine->Play();
        co_await Until([this] { return hasSucceeded; });
    }

    void CastEnemy(AIModelID model) {
        const Ref<Entity> prefab = ResMgr::Instance().PreloadPrefabImmediately("AI/" + ToString(model));
        const Ref<Entity> mark =
            qteTrans && qteTrans->WeiZhi ? qteTrans->WeiZhi.Lock() : timeLine->entity->Find("WeiZhi/NPC_WeiZhi");
        // Without a model or a mark the timeline plays on with no enemy cast.
        if (!prefab || !mark) return;
        const Ref<Entity> enemy = Instantiate(prefab, mark);
        enemy->SetLocalPosition(Vec3(0));
        enemy->SetLocalRotation(FromEuler(kEnemyLies));
        // The agent would contend with the timeline for the enemy's position.
        if (const Ref<NavMeshAgent> agent = enemy->Get<NavMeshAgent>()) agent->SetEnabled(false);
        // The timeline moves the body; its ragdoll would pull it down.
        if (const Ref<Ragdoll> rig = enemy->GetInChildren<Ragdoll>(); rig && rig->entity != enemy) {
            // The test above spares a ragdoll that sits on the enemy's own entity, since switching
            // that off would hide the whole enemy.
            rig->entity->SetActive(false);
        }
        timeLine->SetTrackDynamic("NPC Activation Track", enemy);
        if (const Ref<Animator> animator = enemy->GetInChildren<Animator>()) {
            // Its own states would play against the pose that the track gives.
            animator->SetEnabled(false);
            timeLine->SetTrackDynamic("NPC Animation Track", animator->entity);
        }
    }

    void CastKnife(const Ref<Entity>& prefab) {
        // The timeline may have gone by the time the weapon is handed over.
        if (!prefab || !timeLine) return;
        const Ref<Entity> hand = qteTrans && knifeInHand ? qteTrans->playerRightHand.Lock() : nullptr;
        const Ref<Entity> knife = Instantiate(prefab, hand ? hand : timeLine->entity);
        knife->SetLocalRotation(Quat());
        if (hand) {
            // In the grip of the player's right hand, without its sheath.
            knife->SetLocalPosition(kKnifeInHand);
            if (const Ref<Entity> blade = knife->Children().IsEmpty() ? nullptr : knife->Children().First()) {
                blade->SetLocalPosition(Vec3(0));
                blade->SetLocalRotation(Quat());
            }
            if (const Ref<Entity> sheath = knife->Find("TaiDao_Xiao/TaiDao_he")) sheath->SetActive(false);
        } else {
            knife->SetLocalPosition(Vec3(0));
        }
        for (const char* track :
             {"Katana Activation Track", "Katana Animation Track (1)", "Katana Animation Track (2)"})
            timeLine->SetTrackDynamic(track, knife);
    }

    void OnQTEComplete(bool success) {
        // A failure leaves this false, so `Run` goes on waiting while the failure screen is up.
        hasSucceeded = success;
        if (success) return;
        CampaignScreens().ShowQTEFailure(Completion<>([] { BattleCtrl<BattleAICtrl>()->FreezeAllAI(); }));
    }

    static constexpr const char* kKnifeInHandTimeline = "RCDH_9_CJ";
    static constexpr Vec3 kKnifeInHand{0.378f, 0, -0.032f};
    /// The turn that the timelines' enemy marks expect of the model.
    static constexpr Vec3 kEnemyLies{90, 0, 0};

    /// The timeline's marks for the enemy and the knife, where it has them.
    Ref<QTETransform> qteTrans;
    bool knifeInHand = false;
    bool hasSucceeded = false;
};

}  // namespace

// The class name is the key that `NodeStep::Create` looks up, made from a `NodeQueue` flag, so the
// class and the flag must be renamed together.
REGISTER_CLASS(PlayCG);
REGISTER_CLASS(PlayQTE);

}  // namespace game
