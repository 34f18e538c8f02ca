#include "engine/animation/AnimationRig.h"

#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr int16_t kNotSought = -2;
constexpr int16_t kMissing = -1;

Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat Unpack(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Ref<Entity> FindNode(const Ref<Entity>& root, const std::string& name) {
    if (name == ClipTarget::kRoot) return root;
    return name.find('/') == std::string::npos ? root->FindDescendant(name) : root->Find(name);
}

std::span<float> NumbersOf(const Field& field) {
    if (float* number = field.As<float>()) return {number, 1};
    if (Vec2* vector = field.As<Vec2>()) return {&vector->x, 2};
    if (Vec3* vector = field.As<Vec3>()) return {&vector->x, 3};
    if (Color* color = field.As<Color>()) return {&color->r, 4};
    return {};
}

/// The component and the numbers that "Class.field" means on a node.
std::pair<Ref<Component>, std::span<float>> FindField(const Entity& node, std::string_view name) {
    const size_t dot = name.find('.');
    for (const Ref<Component>& component : node.Components()) {
        if (Classes::NameOf(*component) != name.substr(0, dot)) continue;
        const Fields fields = Fields::Of(*component);
        const Field* field = fields.Find(name.substr(dot + 1));
        if (field && !NumbersOf(*field).empty()) return {component, NumbersOf(*field)};
    }
    Errors::Report(fmt::format("{} has no number, vector or colour {} to animate", node.Path(), name));
    return {};
}

}  // namespace

REGISTER_CLASS(AnimationRig);

Vec4 AnimationRig::Binding::Read() const {
    switch (channel) {
        case ClipChannel::Rotation: return Pack(node->LocalRotation());
        case ClipChannel::Position:
            return isWidget ? Vec4(node.As<Widget>()->AnchoredPosition(), 0, 0) : Vec4(node->LocalPosition(), 0);
        case ClipChannel::Scale: return {node->LocalScale(), 0};
        case ClipChannel::Active: return Vec4(node->IsActiveSelf() ? 1.0f : 0.0f);
        case ClipChannel::Field: break;
    }
    Vec4 value(0);
    for (size_t axis = 0; axis < numbers.size(); ++axis) value[static_cast<int>(axis)] = numbers[axis];
    return value;
}

void AnimationRig::Binding::Write() const {
    if (!node) return;
    Entity* target = node.Get();
    switch (channel) {
        case ClipChannel::Rotation: return target->SetLocalRotation(Unpack(rest) * Unpack(blended));
        case ClipChannel::Position:
            if (isWidget) return static_cast<Widget*>(target)->SetAnchoredPosition(rest + blended);
            return target->SetLocalPosition(rest + blended);
        case ClipChannel::Scale: return target->SetLocalScale(rest * blended);
        case ClipChannel::Active: return target->SetActive(blended.x > 0.5f);
        case ClipChannel::Field: break;
    }
    if (!owner) return;
    for (size_t axis = 0; axis < numbers.size(); ++axis) numbers[axis] = blended[static_cast<int>(axis)];
}

void AnimationRig::Rebind() {
    bindings_.clear();
    bindingByTargetId_.clear();
}

AnimationRig::Binding* AnimationRig::BindingOf(const ClipTrack& track) {
    const auto id = static_cast<size_t>(track.targetId);
    if (id >= bindingByTargetId_.size()) bindingByTargetId_.resize(id + 1, kNotSought);
    int16_t& index = bindingByTargetId_[id];
    if (index == kNotSought) index = static_cast<int16_t>(AddBinding(track.target));
    return index == kMissing ? nullptr : &bindings_[static_cast<size_t>(index)];
}

int AnimationRig::AddBinding(const ClipTarget& target) {
    const Ref<Entity> node = FindNode(entity, target.node);
    if (!node) return kMissing;
    Binding binding{.channel = target.channel,
                    .returnsToRest = target.IsPose() && node != entity,
                    .isWidget = node.Is<Widget>(),
                    .node = node};
    if (target.channel == ClipChannel::Field) {
        const auto [owner, numbers] = FindField(*node, target.field);
        if (!owner) return kMissing;
        binding.owner = owner;
        binding.numbers = numbers;
    }

    const std::string name = target.Name();
    if (!restValues_.Contains(name)) restValues_.Set(name, binding.Read());
    binding.rest = restValues_[name];
    binding.neutral = target.IsPose() ? target.Neutral() : binding.rest;
    if (target.channel == ClipChannel::Rotation) binding.neutral = Pack(Quat(1, 0, 0, 0));
    binding.blended = binding.neutral;
    bindings_.push_back(std::move(binding));
    return static_cast<int>(bindings_.size()) - 1;
}

void AnimationRig::Accumulate(const ClipSample& sample) {
    for (const ClipTrack& track : sample.clip->tracks) {
        Binding* binding = BindingOf(track);
        if (!binding) continue;
        Vec4 value = track.Sample(sample.time);
        if (binding->channel == ClipChannel::Rotation) {
            // A quaternion and its negative are one rotation; mixing takes the short way only between near ones.
            value = Pack(FromEuler(Vec3(value)));
            if (glm::dot(value, binding->layerWeight > 0 ? binding->layerSum : binding->blended) < 0) value = -value;
        }
        binding->layerSum += value * sample.weight;
        binding->layerWeight += sample.weight;
    }
}

void AnimationRig::BlendLayer(std::initializer_list<ClipSample> samples) {
    for (const ClipSample& sample : samples) {
        if (sample.clip && sample.weight > 0) Accumulate(sample);
    }
    for (Binding& binding : bindings_) {
        if (binding.layerWeight == 0) continue;
        const float below = 1 - std::exchange(binding.layerWeight, 0);
        binding.blended = binding.blended * below + std::exchange(binding.layerSum, Vec4(0));
        binding.moved = true;
    }
}

void AnimationRig::Apply() {
    // By index, because showing a node runs hooks that may bind more.
    for (size_t index = 0; index < bindings_.size(); ++index) {
        if (bindings_[index].moved || bindings_[index].returnsToRest) bindings_[index].Write();
    }
    for (Binding& binding : bindings_) {
        binding.blended = binding.neutral;
        binding.moved = false;
    }
}

void AnimationRig::Sample(const AnimationClip& clip, float time) {
    BlendLayer({{&clip, time}});
    Apply();
}

}  // namespace engine
