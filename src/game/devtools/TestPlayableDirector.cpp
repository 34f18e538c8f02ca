/*
 * Prepares the cut-scene of a boss's execution for the boss, the player's arrows and the chapter
 * of the current battle. OnCreate turns the configured tracks into a lookup by boss name. Start
 * then collects the timeline's track names, creates the boss's model under this entity and hands
 * it to TrySetBossTrack, which mutes the track that does not suit the boss and binds the model to
 * the others. The names must be collected first, since SetTrackDynamic refuses a track that is not
 * among them.
 */
#include "game/devtools/TestPlayableDirector.h"

#include "engine/animation/Animator.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/campaign/Mission.h"
#include "game/core/GameDebug.h"
#include "game/player/Role.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"

namespace game {

namespace {

constexpr char kTitan[] = "Titan";
constexpr char kControlTrack[] = "Control Track";
constexpr char kCaptainHurtTrack[] = "captain2Hurt";
constexpr char kActivationTrack[] = "Activation Track (3)";
constexpr char kAnimationTrack[] = "Animation Track (3)";

}  // namespace

REGISTER_CLASS(TestPlayableDirector);

void TestPlayableDirector::Describe(Fields& fields) {
    FIELDS(playableDirector, bossTrackConfigs, arrowsBoss1, arrowsBoss2, hideArrow, huizhangSpriteRenderer);
}

void TestPlayableDirector::OnCreate() {
    for (const BossTrackConfig& config : bossTrackConfigs) {
        // An entry that lacks either name is skipped without a message. When a boss is listed
        // twice, the first entry stays and the later one is only logged.
        if (config.bossName.empty() || config.trackDynamicName.empty()) continue;
        if (bossTrackDict.Contains(config.bossName)) {
            GameDebug::LogError("重复的Boss轨道配置：{}", config.bossName);
            continue;
        }
        bossTrackDict.Set(config.bossName, config.trackDynamicName);
    }
}

Ref<TimelineDirector> TestPlayableDirector::Director() {
    // A director set in the template wins; otherwise the one on this entity is looked up and kept.
    // The result can still be null, so callers test it.
    if (!playableDirector) playableDirector = entity->Get<TimelineDirector>();
    return playableDirector.Lock();
}

void TestPlayableDirector::Start() {
    const Ref<TimelineDirector> director = Director();
    bindingDict.Clear();
    if (director) {
        const List<std::string> names = director->TrackNames();
        for (int index = 0; index < names.Count(); ++index) {
            // Of several tracks with the same name, the first one's index is kept.
            if (!bindingDict.Contains(names[index])) bindingDict.Set(names[index], index);
        }
    }
    const auto& pve = BattleController::Instance().battlePVEController;
    const std::string boss = pve ? pve->boosName : std::string();
    if (boss.empty()) {
        GameDebug::Log("没有找到BOSS");
    } else if (const Ref<Entity> model = LoadExecutionModel(boss)) {
        TrySetBossTrack(boss, Instantiate(model, entity));
    }
    if (const Ref<Role> role = Battlefield::PlayerRole()) {
        const Ref<Weapon> weapon = role->weapon.Lock();
        const Ref<WeaponInfo> info = weapon ? weapon->info : nullptr;
        // Any link from role to arrow part may be missing; the arrows then keep the state they
        // have in the scene.
        const Ref<WeaponPartInfo> arrows = info ? info->partInfo.GetOr(WeaponPartName::Arrow) : nullptr;
        if (arrows) ShowArrows(arrows->level);
    }
    if (const Ref<Mission> mission = Battlefield::CurrentMission(); mission && huizhangSpriteRenderer) {
        // The emblem is found by chapter: chapter 3 takes "UI/HuiZhang/HuiZhang_Boss_3".
        huizhangSpriteRenderer->sprite =
            Assets::Find<Sprite>("UI/HuiZhang/HuiZhang_Boss_" + std::to_string(mission->chapterID));
    }
}

/// The built-in model first. The chapters' bundles hold no execution models of their own yet, so a boss without a
/// built-in one has none.
Ref<Entity> TestPlayableDirector::LoadExecutionModel(const std::string& bossName) {
    // For the boss "Titan" the path is "AI/Titan_KO".
    const std::string path = "AI/" + bossName + "_KO";
    GameDebug::Log("结束加载boss处决{}", path);
    return Assets::Find<Entity>(path);
}

void TestPlayableDirector::ShowArrows(int arrowLevel) {
    const int index = ArrowIndex(arrowLevel);
    for (const List<Weak<Entity>>* arrows : {&arrowsBoss1, &arrowsBoss2}) {
        // The range is tested for each list on its own, as they may differ in length: index 3
        // still works in a list of four when the other has only two.
        if (index < 0 || index >= arrows->Count()) continue;
        if (const Ref<Entity> shown = (*arrows)[index].Lock()) shown->SetActive(!hideArrow);
    }
}

void TestPlayableDirector::TrySetBossTrack(const std::string& bossName, const Ref<Entity>& model) {
    // The two calls always mute one track and unmute the other. For Titan "Control Track" is muted
    // and "captain2Hurt" plays; for any other boss it is the reverse.
    LockCaptain2HurtTrack(bossName == kTitan, kControlTrack);
    LockCaptain2HurtTrack(bossName != kTitan, kCaptainHurtTrack);
    // A configured track replaces both default tracks; only a boss without an entry has its model
    // bound to the activation and the animation track.
    if (const std::string* track = bossTrackDict.Find(bossName)) {
        SetTrackDynamic(*track, model);
        return;
    }
    SetTrackDynamic(kActivationTrack, model);
    SetTrackDynamic(kAnimationTrack, model);
}

void TestPlayableDirector::LockCaptain2HurtTrack(bool isMuted, const std::string& name) {
    const Ref<TimelineDirector> director = Director();
    if (!director || !director->timeline) {
        GameDebug::LogError("playableDirector.playableAsset 不是 TimelineAsset");
        return;
    }
    // Time and play state are read before anything changes, because Stop below ends the playback
    // they describe. A track that is not found returns before Stop, so the cut-scene runs on
    // undisturbed.
    const float time = director->CurrentTime();
    const bool playing = director->IsPlaying();
    if (!director->SetMuted(name, isMuted)) {
        GameDebug::LogError("没有找到轨道：{}", name);
        return;
    }
    // The change shows at once, from the same moment, and a playing cut-scene plays on.
    director->Stop();
    director->Seek(time);
    director->Evaluate();
    if (playing) {
        director->Play();
        // The seek is repeated after Play, so that playback goes on from the saved moment even if
        // starting it moves the clock.
        director->Seek(time);
        director->Evaluate();
    }
    GameDebug::Log("{} muted = {}", name, isMuted);
}

void TestPlayableDirector::SetTrackDynamic(const std::string& trackName, const Ref<Entity>& gameObject) {
    if (!gameObject) return;
    // Hidden children are searched too, so a model whose animated part is still switched off is
    // accepted.
    if (!gameObject->GetInChildren<Animator>(Hidden::Include)) {
        GameDebug::LogError("{} 没有 Animator，无法绑定到轨道 {}", gameObject->Name(), trackName);
        return;
    }
    const Ref<TimelineDirector> director = Director();
    // The tests run from left to right, so Bind is tried only for a known track and an existing
    // director. A failure of any of the three gives the same message.
    if (!bindingDict.Contains(trackName) || !director || !director->Bind(trackName, gameObject)) {
        GameDebug::LogError("没有找到轨道 {}", trackName);
    }
}

}  // namespace game
