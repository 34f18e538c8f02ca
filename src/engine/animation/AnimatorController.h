#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class Animator;
struct AnimatorState;

/// A callback that content places on a state. All animators of a controller share it, so it keeps only settings.
class StateBehaviour : public Object {
public:
    /// When the state begins, which is at the start of a fade into it.
    virtual void OnStateEnter(const Ref<Animator>& animator, const AnimatorState& state) {}
    /// When the state no longer shows, which is at the end of a fade out of it.
    virtual void OnStateExit(const Ref<Animator>& animator, const AnimatorState& state) {}
};

ENUM(Comparison, NotEqual, Equal, Less, Greater);

/// A test of a parameter. The default holds for a flag or trigger that is set.
struct TransitionCondition {
    std::string parameter;
    Comparison comparison = Comparison::NotEqual;
    float value = 0;

    bool HoldsFor(float actual) const;
    void Describe(Fields& fields) { FIELDS(parameter, comparison, value); }
};

struct AnimatorTransition {
    /// The full name of the state that it leads to.
    std::string state;
    List<TransitionCondition> conditions;
    /// The normalised time that the state must have passed.
    std::optional<float> exitTime;
    /// As a fraction of the length of the state that it leads to.
    float fade = 0.1f;

    void Describe(Fields& fields) { FIELDS(state, conditions, exitTime, fade); }
};

struct AnimatorState {
    /// The layer, any groups and the short name, joined by dots: "Base.Draw.0".
    std::string name;
    /// None leaves the pose to the layers below.
    Ref<AnimationClip> clip;
    /// The seconds that one round takes, to which the clip is stretched. Left out, it is the clip's own.
    float length = 0;
    List<AnimatorTransition> transitions;
    List<Ref<StateBehaviour>> behaviours;
    int layer = 0;

    std::string_view ShortName() const { return std::string_view(name).substr(name.rfind('.') + 1); }
    bool HasName(std::string_view fullOrShort) const { return name == fullOrShort || ShortName() == fullOrShort; }
    void Describe(Fields& fields) { FIELDS(name, clip, length, transitions, behaviours); }
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    /// Play begins in the first.
    List<AnimatorState> states;
    /// Transitions that may leave any other state of the layer.
    List<AnimatorTransition> transitions;

    void Describe(Fields& fields) { FIELDS(name, weight, states, transitions); }
};

/// The states that an `Animator` can play, and the rules by which it moves between them.
class AnimatorController : public Asset {
public:
    /// Each lies over those before it.
    List<AnimatorLayer> layers;
    /// Starting values; any other parameter starts at 0.
    OrderedMap<std::string, float> parameters;

    /// By full name, or else the first of that short name; null when there is none. A negative layer means any.
    const AnimatorState* FindState(std::string_view name, int layer = -1) const;
    /// The length of a state named likewise, or else of a clip of that name.
    std::optional<float> LengthOf(std::string_view name) const;
    /// In order of definition.
    List<std::string> ShortStateNames() const;
    /// One track for each target that any state moves.
    const List<const ClipTrack*>& DistinctTracks() const { return distinctTracks_; }

    void Describe(Fields& fields) override { FIELDS(layers, parameters); }
    void OnLoaded() override;

private:
    void NoteTracks(const AnimationClip& clip);

    List<const AnimatorState*> states_;
    std::unordered_map<std::string_view, const AnimatorState*> statesByName_;
    List<const ClipTrack*> distinctTracks_;
};

}  // namespace engine
