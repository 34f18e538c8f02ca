#include "engine/animation/AnimationRig.h"

#include <cstring>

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

Vec4 AnimationRig::Binding::Neutral(const Vec4& rest) const {
    switch (channel) {
        case ClipChannel::Rotation: return Pack(Quat(1, 0, 0, 0));
        case ClipChannel::Position: return Vec4(0);
        case ClipChannel::Scale: return Vec4(1);
        case ClipChannel::Active:
        case ClipChannel::Field: break;
    }
    return rest;
}

Vec4 AnimationRig::Read(size_t index) const {
    const Binding& binding = bindings_[index];
    const Ref<Entity>& node = nodes_[index];
    switch (binding.channel) {
        case ClipChannel::Rotation: return Pack(node->LocalRotation());
        case ClipChannel::Position:
            return binding.isWidget ? Vec4(node.As<Widget>()->AnchoredPosition(), 0, 0)
                                    : Vec4(node->LocalPosition(), 0);
        case ClipChannel::Scale: return {node->LocalScale(), 0};
        case ClipChannel::Active: return Vec4(node->IsActiveSelf() ? 1.0f : 0.0f);
        case ClipChannel::Field: break;
    }
    const std::span<float> numbers = fields_[index].numbers;
    Vec4 value(0);
    for (size_t axis = 0; axis < numbers.size(); ++axis) value[static_cast<int>(axis)] = numbers[axis];
    return value;
}

Vec4 AnimationRig::Posed(size_t index) const {
    const Binding& binding = bindings_[index];
    const Vec4 rest = rests_[index];
    switch (binding.channel) {
        case ClipChannel::Rotation: return Pack(Unpack(rest) * Unpack(binding.blended));
        case ClipChannel::Position: return rest + binding.blended;
        case ClipChannel::Scale: return rest * binding.blended;
        case ClipChannel::Active:
        case ClipChannel::Field: break;
    }
    return binding.blended;
}

void AnimationRig::Write(size_t index) const {
    const Binding& binding = bindings_[index];
    const Ref<Entity>& node = nodes_[index];
    if (!node) return;
    Entity* target = node.Get();
    const Vec4 posed = Posed(index);
    switch (binding.channel) {
        case ClipChannel::Rotation: return target->SetLocalRotation(Unpack(posed));
        case ClipChannel::Position:
            if (binding.isWidget) return static_cast<Widget*>(target)->SetAnchoredPosition(posed);
            return target->SetLocalPosition(posed);
        case ClipChannel::Scale: return target->SetLocalScale(posed);
        case ClipChannel::Active: return target->SetActive(binding.blended.x > 0.5f);
        case ClipChannel::Field: break;
    }
    const FieldNumbers& field = fields_[index];
    if (!field.owner) return;
    for (size_t axis = 0; axis < field.numbers.size(); ++axis) {
        field.numbers[axis] = binding.blended[static_cast<int>(axis)];
    }
}

// The same bits, not merely equal values: a zero of the other sign poses the node otherwise.
void AnimationRig::WriteKept(size_t index) {
    const Binding& binding = bindings_[index];
    const bool standsAsPosed = binding.hasWritten &&
                               binding.changesSeen == changes_[static_cast<size_t>(binding.kept)] &&
                               std::memcmp(&binding.blended, &binding.writtenBlend, sizeof(Vec4)) == 0;
    if (standsAsPosed) return;
    Write(index);
    // Looked up again, in case a hook of the write bound more nodes.
    Binding& written = bindings_[index];
    written.writtenBlend = written.blended;
    written.hasWritten = true;
    written.changesSeen = changes_[static_cast<size_t>(written.kept)];
}

int16_t AnimationRig::Keep(const Ref<Entity>& node) {
    for (size_t index = 0; index < bindings_.size(); ++index) {
        if (bindings_[index].kept >= 0 && nodes_[index] == node) return bindings_[index].kept;
    }
    const auto slot = static_cast<int16_t>(changes_.size());
    if (!node->AddKeeper(*this, slot)) return -1;
    changes_.push_back(0);
    return slot;
}

void AnimationRig::ReleaseNodes() {
    for (const Ref<Entity>& node : nodes_) node.Get()->RemoveKeeper(*this);
}

AnimationRig::~AnimationRig() { ReleaseNodes(); }

void AnimationRig::Rebind() {
    ReleaseNodes();
    bindings_.clear();
    nodes_.clear();
    fields_.clear();
    rests_.clear();
    bindingByTargetId_.clear();
    changes_.clear();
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
    Binding binding{
        .channel = target.channel, .returnsToRest = target.IsPose() && node != entity, .isWidget = node.Is<Widget>()};
    // A widget's anchored position is not its local pose, so widgets are always written.
    if (target.IsPose() && !binding.isWidget) binding.kept = Keep(node);
    FieldNumbers field;
    if (target.channel == ClipChannel::Field) {
        std::tie(field.owner, field.numbers) = FindField(*node, target.field);
        if (!field.owner) return kMissing;
    }
    bindings_.push_back(binding);
    nodes_.push_back(node);
    fields_.push_back(std::move(field));
    const size_t index = bindings_.size() - 1;

    const std::string name = target.Name();
    if (!restValues_.Contains(name)) restValues_.Set(name, Read(index));
    rests_.push_back(restValues_[name]);
    Binding& added = bindings_[index];
    added.blended = added.Neutral(rests_[index]);
    return static_cast<int>(index);
}

void AnimationRig::Accumulate(const ClipSample& sample, std::vector<LayerShare>& shares) {
    for (const ClipTrack& track : sample.clip->tracks) {
        const Binding* binding = BindingOf(track);
        if (!binding) continue;
        const auto index = static_cast<size_t>(binding - bindings_.data());
        // Binding a node found late adds to the list.
        if (index >= shares.size()) shares.resize(bindings_.size());
        LayerShare& share = shares[index];
        const bool isHeld = track.heldValue.has_value();
        Vec4 value = isHeld ? *track.heldValue : track.Sample(sample.time);
        if (binding->channel == ClipChannel::Rotation) {
            value = Pack(isHeld ? track.heldRotation : FromEuler(Vec3(value)));
            // A quaternion and its negative are one rotation; mixing takes the short way only between near ones.
            if (glm::dot(value, share.weight > 0 ? share.sum : binding->blended) < 0) value = -value;
        }
        share.sum += value * sample.weight;
        share.weight += sample.weight;
    }
}

void AnimationRig::BlendLayer(std::initializer_list<ClipSample> samples) {
    // Posing calls no hook, so no other rig can blend while this one does.
    static thread_local std::vector<LayerShare> shares;
    shares.assign(bindings_.size(), {});
    for (const ClipSample& sample : samples) {
        if (sample.clip && sample.weight > 0) Accumulate(sample, shares);
    }
    for (size_t index = 0; index < shares.size(); ++index) {
        const LayerShare& share = shares[index];
        if (share.weight == 0) continue;
        Binding& binding = bindings_[index];
        binding.blended = binding.blended * (1 - share.weight) + share.sum;
        binding.moved = true;
    }
}

void AnimationRig::Apply() {
    // By index, because showing a node runs hooks that may bind more.
    for (size_t index = 0; index < bindings_.size(); ++index) {
        const Binding& binding = bindings_[index];
        if (!binding.moved && !binding.returnsToRest) continue;
        if (binding.kept >= 0) {
            WriteKept(index);
        } else {
            Write(index);
        }
    }
    // Only blending changes `blended`, and it marks what it changes as moved.
    for (size_t index = 0; index < bindings_.size(); ++index) {
        Binding& binding = bindings_[index];
        if (std::exchange(binding.moved, false)) binding.blended = binding.Neutral(rests_[index]);
    }
}

void AnimationRig::Sample(const AnimationClip& clip, float time) {
    BlendLayer({{&clip, time}});
    Apply();
}

}  // namespace engine
