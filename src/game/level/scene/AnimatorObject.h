#pragma once

#include "engine/animation/timeline/TimelineDirector.h"
#include "game/Prelude.h"

namespace game {

/// Plays a cut-scene: the root of every timeline prefab. The menus' 3D stage is hidden for as long as it exists.
class AnimatorObject : public Component {
public:
    /// The timeline's name, which chooses its sound. Set it before `Play`.
    std::string animatorKey;
    Weak<TimelineDirector> timeline;
    bool isPlaying = false;
    bool isPuase = false;
    /// Clear it to play again.
    bool isDone = false;
    /// Stops, and so destroys the entity, on completion.
    bool autoKill = true;

    // The state of a quick-time event.
    bool actionRight = false;
    bool actionWrong = false;
    bool completed = false;
    List<Completion<bool>> onQTEComplete;

    void Play();
    void Pause();
    void Resume();
    void Jump(double time);
    /// Completes and stops at once, whatever `autoKill` says.
    void JumpToEnd();
    /// Destroys the entity. Does nothing a second time, or after `RestoreCamera`.
    void Stop();
    /// For a caller that destroys the entity itself.
    void RestoreCamera();

    void OnComplete(const Completion<>& callback) { onComplete.Add(callback); }
    void SetOnComplete(const Completion<>& callback) { onComplete = {callback}; }
    void OnQTEComplete(const Completion<bool>& callback) { onQTEComplete.Add(callback); }
    /// A track that the timeline lacks is ignored.
    void SetTrackDynamic(std::string_view trackName, const Ref<Entity>& target) { timeline->Bind(trackName, target); }

    void Describe(Fields& fields) override { FIELDS(animatorKey, autoKill); }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    void Complete();
    void SetBackgroundMuted(bool muted);

    List<Completion<>> onComplete;
    bool isStopped = false;
    bool isMuting = false;
};

}  // namespace game
