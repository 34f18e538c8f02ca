#pragma once

#include "engine/animation/AnimationRig.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

/// Plays the states of a controller on the nodes below its entity. Queries answer for a new state at once; its pose,
/// callbacks and events follow in the animation phase, after which `LateUpdate` may turn bones further.
///
/// A disabled animator keeps its state and leaves the bones alone. Hiding an enabled one starts it afresh.
class Animator : public Component {
public:
    static constexpr int kAnyLayer = -1;

    float speed = 1;
    bool unscaledTime = false;
    /// A crowd's figures that the player cannot make out are posed less often, each in its turn: one outside the main
    /// camera's view on every `hiddenPoseEvery`th frame, and one in view but farther than `farPoseRange` from it (0:
    /// none) on every `farPoseEvery`th. Their states, events and transitions still go on every frame. Not for a figure
    /// whose bones code turns further in `LateUpdate`, as those would be turned again on the frames between.
    int hiddenPoseEvery = 1;
    int farPoseEvery = 1;
    float farPoseRange = 0;

    const Ref<AnimatorController>& Controller() const { return controller_; }
    /// Another controller starts in its first states, with its own parameters.
    void SetController(const Ref<AnimatorController>& controller);

    /// Cuts to a state, by full or short name. Without a time, a state that already plays just goes on.
    /// False, with a warning, when there is no such state.
    bool Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    /// Fades into the start of a state over a fraction of that state's length.
    bool CrossFade(std::string_view state, float fraction, int layer = kAnyLayer);
    bool HasState(std::string_view state) const { return controller_ && controller_->FindState(state); }

    /// The state that plays or is being faded into; null without a controller.
    const AnimatorState* CurrentState(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;
    bool IsFading(int layer = 0) const;
    /// The rounds of the current state played so far. It goes on past 1, whether or not the clip loops.
    float NormalizedTime(int layer = 0) const;
    /// 0 when no clip plays on the layer.
    float CurrentLength(int layer = 0) const;
    /// Of a state or clip, in seconds; 0 when there is none.
    float LengthOf(std::string_view name) const;

    // Parameters need no declaration. A trigger stays set until a transition uses it.

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    // A layer that the controller lacks has no name, the index -1 and no weight.

    std::string LayerName(int layer) const;
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Plays on and poses the bones now, as every frame does. `Advance(0)` shows the present moment.
    void Advance(float seconds);
    /// The animation phase's step: plays on, and poses the bones unless this is not the figure's turn.
    void AdvanceFrame(float seconds);
    /// Starts afresh and looks for the bones anew.
    void Rebind();

    void Describe(Fields& fields) override {
        FIELDS(controller_, speed, unscaledTime, hiddenPoseEvery, farPoseEvery, farPoseRange);
    }

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        float normalizedTime = 0;
        bool entered = false;

        ClipSample Sample(float weight) const;
    };
    /// What every frame reads first: the state that plays, its weight and whether another fades out.
    struct Layer {
        Playback current;
        float weight = 1;
        float fadeSeconds = 0;
        Playback fadingOut;
        float fadeElapsed = 0;

        float FadeShare() const { return fadingOut.state ? Clamp01(fadeElapsed / fadeSeconds) : 1; }
    };
    /// The first layer lies in the animator itself, beside what else every frame reads, since most controllers have
    /// one; the rest follow elsewhere.
    class LayerList {
    public:
        int Count() const { return count_; }
        bool IsEmpty() const { return count_ == 0; }
        bool HasIndex(int index) const { return index >= 0 && index < count_; }
        Layer& operator[](int index) { return index == 0 ? first_ : more_[index - 1]; }
        const Layer& operator[](int index) const { return index == 0 ? first_ : more_[index - 1]; }
        void Add(const Layer& layer) {
            if (count_++ == 0) {
                first_ = layer;
            } else {
                more_.Add(layer);
            }
        }
        void Clear() {
            count_ = 0;
            more_.Clear();
        }

    private:
        int count_ = 0;
        Layer first_;
        List<Layer> more_;
    };
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Reset();
    /// The layers are made on first use, since `controller_` arrives by reflection.
    LayerList& Layers() const { return layers_.IsEmpty() && controller_ ? MakeLayers() : layers_; }
    LayerList& MakeLayers() const;
    const Layer* FindLayer(int layer) const { return Layers().HasIndex(layer) ? &layers_[layer] : nullptr; }
    Parameter& ParameterNamed(std::string_view name);
    const AnimatorState* StateToPlay(std::string_view name, int layer) const;
    void Begin(const AnimatorState& state, float normalizedTime, float fadeFraction);
    void Leave(Playback& playback);
    void AdvanceLayer(int index, float seconds);
    bool TakeTransition(const List<AnimatorTransition>& transitions, const Playback& from, bool mayRestart);
    void CallBehaviours();
    void PlayOn(float seconds);
    /// How many frames apart the figure is posed as it now stands to the main camera.
    int PoseEvery() const;
    bool IsPosingTurn() const;
    /// The rig that posing goes through; null before the first pose, and once the rig has gone.
    AnimationRig* LiveRig() const {
        AnimationRig* const rig = rig_.Get();
        return rig && !rig->HasGone() ? rig : nullptr;
    }
    void Pose();

    // What every frame reads comes first, packed behind the settings above, so that a crowd's animators span few
    // cache lines.
    /// Spreads the figures that are posed less often over the frames.
    int turn_ = 0;
    Ref<AnimatorController> controller_;
    Ref<AnimationRig> rig_;
    /// Counts changes of state, by which play notices that a callback has taken over.
    int changes_ = 0;
    /// A state may have been left or may not have been entered yet, whose behaviours have yet to hear of it.
    mutable bool behavioursDue_ = true;
    mutable LayerList layers_;
    List<Parameter> parameters_;
    /// States that were left, and whose behaviours have yet to hear of it.
    List<const AnimatorState*> left_;
};

}  // namespace engine
