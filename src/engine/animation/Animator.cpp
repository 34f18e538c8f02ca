#include "engine/animation/Animator.h"

#include "engine/animation/Players.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// A figure counts as in view while any of this sphere over its feet is: a tall man's height, with room to swing.
constexpr float kFigureReach = 2.5f;
constexpr float kFigureMiddle = 1.2f;

/// How the main camera sees, taken once a frame for all the figures that it judges.
struct View {
    bool exists = false;
    bool orthographic = false;
    Vec3 eye;
    Quat inverseRotation;
    /// Half the picture's width and height at a distance of 1, or at any distance when orthographic.
    Vec2 halfSize;
    /// How far out of the picture's edges, across, a middle may lie while the sphere around it still shows.
    Vec2 margin;
    float farClip = 0;

    /// Whether any of a figure's sphere around `middle` may show in the picture.
    bool MayShow(Vec3 middle) const {
        const Vec3 local = inverseRotation * (middle - eye);
        if (local.z <= kFigureReach) return local.z > -kFigureReach;
        if (local.z > farClip + kFigureReach) return false;
        const Vec2 half = orthographic ? halfSize : halfSize * local.z;
        return Abs(local.x) < half.x + margin.x && Abs(local.y) < half.y + margin.y;
    }
};

const View& MainView() {
    static int64_t frame = -1;
    static View view;
    if (frame == Time::FrameCount()) return view;
    frame = Time::FrameCount();
    const Ref<Camera> camera = Camera::Main();
    view.exists = camera != nullptr;
    if (!camera) return view;
    const float halfHeight =
        camera->orthographic ? camera->orthographicSize : std::tan(camera->fieldOfView * kDegToRad / 2);
    const Vec2 halfSize(camera->Aspect() * halfHeight, halfHeight);
    // The sides of a perspective view slant outwards, so a sphere that touches one lies farther out across.
    const Vec2 slant =
        camera->orthographic ? Vec2(1) : Vec2(std::hypot(1.0f, halfSize.x), std::hypot(1.0f, halfSize.y));
    view = {.exists = true,
            .orthographic = camera->orthographic,
            .eye = camera->entity->Position(),
            .inverseRotation = Inverse(camera->entity->Rotation()),
            .halfSize = halfSize,
            .margin = slant * kFigureReach,
            .farClip = camera->farClip};
    return view;
}

int nextTurn = 0;

}  // namespace

REGISTER_CLASS(Animator);

ClipSample Animator::Playback::Sample(float weight) const {
    const AnimationClip* clip = state ? state->clip.Get() : nullptr;
    return {clip, clip ? clip->Wrap(normalizedTime * clip->length) : 0, weight};
}

void Animator::OnEnable() {
    detail::Players::animators.Add(this);
    turn_ = nextTurn++;
}

void Animator::OnDisable() {
    detail::Players::animators.Remove(this);
    if (!entity->IsActive()) Reset();
}

void Animator::SetController(const Ref<AnimatorController>& controller) {
    if (controller == controller_) return;
    controller_ = controller;
    Reset();
}

void Animator::Rebind() {
    if (const Ref<AnimationRig> rig = entity->Get<AnimationRig>()) rig->Rebind();
    Reset();
}

void Animator::Reset() {
    ++changes_;
    rig_ = nullptr;
    layers_.Clear();
    parameters_.Clear();
    left_.Clear();
}

Animator::LayerList& Animator::MakeLayers() const {
    behavioursDue_ = true;
    for (const AnimatorLayer& layer : controller_->layers) {
        layers_.Add({.current = {&layer.states.First()}, .weight = layer.weight});
    }
    return layers_;
}

// Choosing states

const AnimatorState* Animator::StateToPlay(std::string_view name, int layer) const {
    const AnimatorState* state = controller_ ? controller_->FindState(name, layer) : nullptr;
    if (!state) Log::Warning("{} has no animation state \"{}\"", entity->Path(), name);
    return state;
}

bool Animator::Play(std::string_view name, int layer, std::optional<float> normalizedTime) {
    const AnimatorState* state = StateToPlay(name, layer);
    if (state && (normalizedTime || state != CurrentState(state->layer))) Begin(*state, normalizedTime.value_or(0), 0);
    return state != nullptr;
}

bool Animator::CrossFade(std::string_view name, float fraction, int layer) {
    const AnimatorState* state = StateToPlay(name, layer);
    if (state) Begin(*state, 0, fraction);
    return state != nullptr;
}

void Animator::Begin(const AnimatorState& state, float normalizedTime, float fadeFraction) {
    ++changes_;
    behavioursDue_ = true;
    Layer& layer = Layers()[state.layer];
    // Only two states mix, so an interrupted fade goes on from whichever of its two shows more.
    if (layer.current.entered && layer.FadeShare() >= 0.5f) std::swap(layer.current, layer.fadingOut);
    if (fadeFraction <= 0) Leave(layer.fadingOut);
    Leave(layer.current);
    layer.current = {&state, normalizedTime};
    layer.fadeSeconds = fadeFraction * state.length;
    layer.fadeElapsed = 0;
}

void Animator::Leave(Playback& playback) {
    if (playback.entered && !playback.state->behaviours.IsEmpty()) {
        left_.Add(playback.state);
        behavioursDue_ = true;
    }
    playback = {};
}

// Queries

const AnimatorState* Animator::CurrentState(int layer) const {
    return FindLayer(layer) ? layers_[layer].current.state : nullptr;
}

bool Animator::IsInState(std::string_view name, int layer) const {
    const AnimatorState* state = CurrentState(layer);
    return state && state->HasName(name);
}

bool Animator::IsFading(int layer) const { return FindLayer(layer) && layers_[layer].fadingOut.state; }

float Animator::NormalizedTime(int layer) const { return FindLayer(layer) ? layers_[layer].current.normalizedTime : 0; }

float Animator::CurrentLength(int layer) const {
    const AnimatorState* state = CurrentState(layer);
    return state && state->clip ? state->length : 0;
}

float Animator::LengthOf(std::string_view name) const {
    return controller_ ? controller_->LengthOf(name).value_or(0) : 0;
}

std::string Animator::LayerName(int layer) const { return FindLayer(layer) ? controller_->layers[layer].name : ""; }

int Animator::LayerIndex(std::string_view name) const {
    if (!controller_) return -1;
    return controller_->layers.FindIndex([&](const AnimatorLayer& layer) { return layer.name == name; });
}

float Animator::LayerWeight(int layer) const { return FindLayer(layer) ? layers_[layer].weight : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
    if (FindLayer(layer)) layers_[layer].weight = Clamp01(weight);
}

// Parameters

Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
    const int index = parameters_.FindIndex([&](const Parameter& each) { return each.name == name; });
    return index >= 0 ? parameters_[index] : parameters_.emplace_back(Parameter{std::string(name)});
}

void Animator::SetFloat(std::string_view name, float value) { ParameterNamed(name).value = value; }

void Animator::SetTrigger(std::string_view name) {
    Parameter& trigger = ParameterNamed(name);
    trigger.value = 1;
    trigger.isTrigger = true;
}

float Animator::GetFloat(std::string_view name) const {
    for (const Parameter& parameter : parameters_) {
        if (parameter.name == name) return parameter.value;
    }
    if (!controller_) return 0;
    for (const auto& [declared, value] : controller_->parameters) {
        if (declared == name) return value;
    }
    return 0;
}

// Playing

void Animator::Advance(float seconds) {
    // Called by code, perhaps on a figure that has never been live, whose rig may go without its destruction hook.
    if (rig_.Get() && !rig_) rig_ = nullptr;
    PlayOn(seconds);
    if (controller_ && entity) Pose();
}

void Animator::AdvanceFrame(float seconds) {
    PlayOn(seconds);
    if (controller_ && entity && IsPosingTurn()) Pose();
}

void Animator::PlayOn(float seconds) {
    // A callback may swap the controller while its states are still in use here.
    const Ref<AnimatorController> controller = controller_;
    // Most frames no state is left or entered. A hook that plays another state sets the flag again, for the next call.
    if (behavioursDue_) CallBehaviours();
    for (int index = 0; index < Layers().Count(); ++index) AdvanceLayer(index, seconds * speed);
    if (behavioursDue_) CallBehaviours();
}

int Animator::PoseEvery() const {
    if (hiddenPoseEvery <= 1 && farPoseEvery <= 1) return 1;
    const View& view = MainView();
    if (!view.exists) return 1;
    const Vec3 middle = entity->Position() + Vec3(0, kFigureMiddle, 0);
    if (!view.MayShow(middle)) return Max(hiddenPoseEvery, 1);
    const bool isFar = farPoseRange > 0 && SqrLength(middle - view.eye) > farPoseRange * farPoseRange;
    return isFar ? Max(farPoseEvery, 1) : 1;
}

bool Animator::IsPosingTurn() const {
    // The first pose binds the bones, before code can have moved them from rest.
    if (!LiveRig()) return true;
    const int64_t turn = Time::FrameCount() + turn_;
    // A turn of both the hidden and the far figures poses whatever the view.
    if (turn % Max(hiddenPoseEvery, 1) == 0 && turn % Max(farPoseEvery, 1) == 0) return true;
    const int every = PoseEvery();
    return every == 1 || turn % every == 0;
}

void Animator::AdvanceLayer(int index, float seconds) {
    Layer& layer = layers_[index];
    const AnimatorState& state = *layer.current.state;
    const float before = layer.current.normalizedTime;
    layer.current.normalizedTime += seconds / state.length;
    if (layer.fadingOut.state) {
        layer.fadingOut.normalizedTime += seconds / layer.fadingOut.state->length;
        layer.fadeElapsed += Abs(seconds);
        if (layer.fadeElapsed >= layer.fadeSeconds) Leave(layer.fadingOut);
    }

    const Playback playback = layer.current;
    const int changes = changes_;
    if (state.clip && !state.clip->events.IsEmpty() && layer.weight > 0) {
        const float length = state.clip->length;
        state.clip->CallEvents(*entity, before * length, playback.normalizedTime * length,
                               [this, changes] { return changes_ != changes; });
        if (changes_ != changes) return;
    }
    // Most states and layers have no transitions of their own.
    const List<AnimatorTransition>& anyState = controller_->layers[index].transitions;
    if (!anyState.IsEmpty() && TakeTransition(anyState, playback, false)) return;
    if (!state.transitions.IsEmpty()) TakeTransition(state.transitions, playback, true);
}

bool Animator::TakeTransition(const List<AnimatorTransition>& transitions, const Playback& from, bool mayRestart) {
    const auto holds = [this](const TransitionCondition& each) { return each.HoldsFor(GetFloat(each.parameter)); };
    for (const AnimatorTransition& transition : transitions) {
        // Only once past the exit time, so that an event at that very time is not lost.
        if (transition.exitTime && from.normalizedTime <= *transition.exitTime) continue;
        if (!transition.conditions.All(holds)) continue;

        bool triggered = false;
        for (Parameter& parameter : parameters_) {
            const auto tests = [&](const TransitionCondition& each) { return each.parameter == parameter.name; };
            if (!parameter.isTrigger || !transition.conditions.Any(tests)) continue;
            parameter.value = 0;
            triggered = true;
        }
        // A condition that stays true would hold its own state at the first frame for ever.
        if (!mayRestart && !triggered && transition.state == from.state->name) continue;
        return CrossFade(transition.state, transition.fade);
    }
    return false;
}

void Animator::CallBehaviours() {
    behavioursDue_ = false;
    const auto call = [this](const AnimatorState& state, auto hook) {
        const Ref<AnimatorController> owner = controller_;
        for (const Ref<StateBehaviour>& behaviour : state.behaviours) {
            Guard(state.name, [&] { (*behaviour.*hook)(this, state); });
        }
    };
    while (!left_.IsEmpty()) call(*left_.TakeAt(0), &StateBehaviour::OnStateExit);
    for (int index = 0; index < Layers().Count(); ++index) {
        Playback& playback = layers_[index].current;
        if (!std::exchange(playback.entered, true)) call(*playback.state, &StateBehaviour::OnStateEnter);
    }
}

void Animator::Pose() {
    AnimationRig* rig = LiveRig();
    if (!rig) {
        rig_ = entity->GetOrAdd<AnimationRig>();
        rig = rig_.Get();
        for (const ClipTrack* track : controller_->DistinctTracks()) rig->Bind(*track);
    }
    const LayerList& layers = Layers();
    if (layers.IsEmpty()) return rig->Apply();
    for (int index = 0; index < layers.Count(); ++index) {
        const Layer& layer = layers[index];
        const bool last = index == layers.Count() - 1;
        if (!layer.fadingOut.state) {
            // Mostly a layer plays one state, and no other fades out.
            const ClipSample sample = layer.current.Sample(layer.weight);
            if (last) return rig->ApplyLayer({sample});
            rig->BlendLayer({sample});
            continue;
        }
        const float share = layer.FadeShare();
        const std::initializer_list<ClipSample> samples = {layer.current.Sample(layer.weight * share),
                                                           layer.fadingOut.Sample(layer.weight * (1 - share))};
        if (last) return rig->ApplyLayer(samples);
        rig->BlendLayer(samples);
    }
}

}  // namespace engine
