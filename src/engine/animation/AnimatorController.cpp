/*
 * Indexes the states of all layers after loading and answers lookups from that index. OnLoaded
 * completes each state and fills states_, statesByName_ and distinctTracks_, which FindState,
 * LengthOf and ShortStateNames rely on. The index holds pointers and string views into layers, so
 * states must not be added, removed or renamed afterwards.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

REGISTER_CLASS(AnimatorController);

bool TransitionCondition::HoldsFor(float actual) const {
    switch (comparison) {
        case Comparison::NotEqual: return actual != value;
        case Comparison::Equal: return actual == value;
        case Comparison::Less: return actual < value;
        case Comparison::Greater: return actual > value;
    }
    return false;
}

const AnimatorState* AnimatorController::FindState(std::string_view name, int layer) const {
    // A full name wins whatever the layer; the layer narrows only the search by short name, which
    // follows layer order.
    if (const auto found = statesByName_.find(name); found != statesByName_.end()) return found->second;
    return states_.Find(
        [&](const AnimatorState* state) { return (layer < 0 || state->layer == layer) && state->ShortName() == name; });
}

std::optional<float> AnimatorController::LengthOf(std::string_view name) const {
    if (const AnimatorState* state = FindState(name)) return state->length;
    for (const AnimatorState* state : states_) {
        // The clip's own length, not that of the state that stretches it: a 1.5 second clip in a 2
        // second state gives 1.5.
        if (state->clip && state->clip->Name() == name) return state->clip->length;
    }
    return std::nullopt;
}

List<std::string> AnimatorController::ShortStateNames() const {
    List<std::string> names;
    for (const AnimatorState* state : states_) names.emplace_back(state->ShortName());
    return names;
}

void AnimatorController::OnLoaded() {
    for (int layer = 0; layer < layers.Count(); ++layer) {
        if (layers[layer].states.IsEmpty()) throw Error(fmt::format("the layer {} has no state", layers[layer].name));
        for (AnimatorState& state : layers[layer].states) {
            state.layer = layer;
            // Even a still pose takes time, so that a normalised time always has a meaning.
            if (state.length <= 0) state.length = state.clip && state.clip->length > 0 ? state.clip->length : 1;
            if (state.clip) NoteTracks(*state.clip);
            states_.Add(&state);
            // The key is a view of state.name, and emplace keeps the first state when two share a
            // full name.
            statesByName_.emplace(state.name, &state);
        }
    }
}

void AnimatorController::NoteTracks(const AnimationClip& clip) {
    for (const ClipTrack& track : clip.tracks) {
        const auto hasSameTarget = [&](const ClipTrack* known) { return known->targetId == track.targetId; };
        if (!distinctTracks_.Any(hasSameTarget)) distinctTracks_.Add(&track);
    }
}

}  // namespace engine
