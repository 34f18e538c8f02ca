#include "engine/animation/AnimationRig.h"

#include <array>
#include <bit>
#include <cstring>

#include <immintrin.h>

#include "engine/ui/Widget.h"

namespace engine {
namespace {

Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat Unpack(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

/// `Unpack(rest) * Unpack(blend)`, the library's product of two rotations, with its four sums worked out side by side:
/// each lane adds the same products in the same order, a difference being the sum of the negated product, so the
/// rotation comes out the same to the bit in about half the instructions that the compiler made of the library's.
[[gnu::always_inline]] inline Quat TurnedBy(const Vec4& rest, const Vec4& blend) {
    static_assert(sizeof(Quat) == sizeof(Vec4) && offsetof(Quat, x) == 0 && offsetof(Quat, w) == 3 * sizeof(float));
    const __m128 p = _mm_loadu_ps(&rest.x);
    const __m128 q = _mm_loadu_ps(&blend.x);
    // The lanes hold x, y, z and w; only w subtracts its second and third products.
    const __m128 negateW = _mm_setr_ps(0.0f, 0.0f, 0.0f, -0.0f);
    __m128 sum = _mm_mul_ps(_mm_shuffle_ps(p, p, _MM_SHUFFLE(3, 3, 3, 3)), q);
    const __m128 second =
        _mm_mul_ps(_mm_shuffle_ps(p, p, _MM_SHUFFLE(0, 2, 1, 0)), _mm_shuffle_ps(q, q, _MM_SHUFFLE(0, 3, 3, 3)));
    sum = _mm_add_ps(sum, _mm_xor_ps(second, negateW));
    const __m128 third =
        _mm_mul_ps(_mm_shuffle_ps(p, p, _MM_SHUFFLE(1, 0, 2, 1)), _mm_shuffle_ps(q, q, _MM_SHUFFLE(1, 1, 0, 2)));
    sum = _mm_add_ps(sum, _mm_xor_ps(third, negateW));
    const __m128 fourth =
        _mm_mul_ps(_mm_shuffle_ps(p, p, _MM_SHUFFLE(2, 1, 0, 2)), _mm_shuffle_ps(q, q, _MM_SHUFFLE(2, 0, 2, 1)));
    sum = _mm_sub_ps(sum, fourth);
    Quat turned;
    _mm_storeu_ps(&turned.x, sum);
    return turned;
}

/// `FromEuler` of angles that are zeros about all but `kAxis`, with one sine worked out: the sine and cosine of a zero
/// are the zero itself, with its sign, and 1, as the library gives them, so the product comes out the same to the bit.
template <int kAxis>
Quat TurnAbout(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) * 0.5f;
    Vec3 sine = half;
    Vec3 cosine(1);
    sincosf(half[kAxis], &sine[kAxis], &cosine[kAxis]);
    return FromHalfAngleSines(sine, cosine);
}

/// The rotation of a moving track's Euler angles, given the track's `turnAxis`.
Quat TurnOf(int turnAxis, Vec3 degrees) {
    switch (turnAxis) {
        case 0: return TurnAbout<0>(degrees);
        case 1: return TurnAbout<1>(degrees);
        case 2: return TurnAbout<2>(degrees);
        default: return FromEuler(degrees);
    }
}

/// How many moments among a clip's key times one posing keeps at hand, for the tracks that share them.
constexpr int kSharedMoments = 8;

/// What each pose channel among the tracks that play works out gives at `time`, laid alone at full weight over no
/// change, as a figure that plays only this clip lays it: the blends that the clip keeps for the figures that show the
/// same moment (`AnimationClip::LaidMoments`). The slots of flags and fields stay as they were, as their blends start
/// from the node's rest.
void LayAlone(const AnimationClip& clip, float time, Vec4* blends) {
    std::array<KeyMoment, kSharedMoments> moments;
    unsigned found = 0;
    for (const AnimationClip::LaidTrack& track : clip.TracksLaidAlone()) {
        const ClipChannel channel = track.channel;
        const std::span<const ClipKey> keys = clip.KeysOf(track);
        // Never held: those pose channels are laid on loading.
        Vec4 value;
        if (track.timeline < kSharedMoments) {
            const unsigned bit = 1u << track.timeline;
            if (!(found & bit)) moments[static_cast<size_t>(track.timeline)] = MomentAmong(keys, time);
            found |= bit;
            [[clang::always_inline]] value = ValueAmong(keys, channel, moments[static_cast<size_t>(track.timeline)]);
        } else {
            value = ValueAmong(keys, channel, MomentAmong(keys, time));
        }
        if (channel == ClipChannel::Rotation) {
            [[clang::always_inline]] value = Pack(TurnOf(track.turnAxis, Vec3(value)));
            if (glm::dot(value, NoChange(channel)) < 0) value = -value;
        }
        blends[track.slot] = LaidAlone(NoChange(channel), value, 1);
    }
}

/// What a layer's share gives a binding that it moved, over the binding's neutral value.
template <class Share>
Vec4 Faded(const Vec4& neutral, const Share& share) {
    return neutral * (1 - share.weight) + share.sum;
}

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

Vec4 AnimationRig::Binding::Neutral() const { return channel < ClipChannel::Active ? NoChange(channel) : rest; }

void AnimationRig::BindingFlags::Resize(size_t count) {
    words_ = count > 64 ? static_cast<uint32_t>((count + 63) / 64) : 1;
    more_.resize((words_ - 1) * kFlagSets);
}

void AnimationRig::BindingFlags::ClearAll(FlagSet set) {
    for (size_t word = 0; word < WordCount(); ++word) Word(set, word) = 0;
}

void AnimationRig::BindingFlags::Add(FlagSet set, FlagSet other) {
    for (size_t word = 0; word < WordCount(); ++word) Word(set, word) |= Word(other, word);
}

void AnimationRig::BindingFlags::AddWhereNot(FlagSet set, FlagSet other, FlagSet unless) {
    for (size_t word = 0; word < WordCount(); ++word) Word(set, word) |= Word(other, word) & ~Word(unless, word);
}

Vec4 AnimationRig::Read(size_t index) const {
    const Binding& binding = bindings_[index];
    const Entity* node = binding.node;
    switch (binding.channel) {
        case ClipChannel::Rotation: return Pack(node->LocalRotation());
        case ClipChannel::Position:
            return binding.isWidget ? Vec4(static_cast<const Widget*>(node)->AnchoredPosition(), 0, 0)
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

Vec4 AnimationRig::Posed(size_t index, const Vec4& blend) const {
    const Binding& binding = bindings_[index];
    const Vec4 rest = binding.rest;
    switch (binding.channel) {
        case ClipChannel::Rotation: return Pack(TurnedBy(rest, blend));
        case ClipChannel::Position: return rest + blend;
        case ClipChannel::Scale: return rest * blend;
        case ClipChannel::Active:
        case ClipChannel::Field: break;
    }
    return blend;
}

// Inline, as it writes every moving bone of a crowd.
[[gnu::always_inline]] inline void AnimationRig::WriteKept(size_t index) {
    Binding& binding = bindings_[index];
    if (binding.gone) return;
    Entity* const node = binding.node;
    const Vec4& blend = binding.writtenBlend;
    switch (binding.channel) {
        case ClipChannel::Rotation:
            // Its world pose is still stale, so setting the rotation now would change nothing else: the node takes it
            // when read, from the blend just kept.
            if (flags_.Has(kHeldBack, index)) {
                binding.behind = true;
                return;
            }
            node->SetLocalRotationAsKeeper(TurnedBy(binding.rest, blend));
            if (node->LeaveRotationWithKeeper()) flags_.Set(kHeldBack, index);
            return;
        case ClipChannel::Position: return node->SetLocalPositionAsKeeper(binding.rest + blend);
        case ClipChannel::Scale: return node->SetLocalScaleAsKeeper(binding.rest * blend);
        case ClipChannel::Active:
        case ClipChannel::Field: break;
    }
}

void AnimationRig::Write(size_t index) const {
    const Binding& binding = bindings_[index];
    Entity* const target = binding.node;
    if (target->IsDestroyed()) return;
    const Vec4 blend = blended_[index];
    const Vec4 posed = Posed(index, blend);
    switch (binding.channel) {
        case ClipChannel::Rotation: return target->SetLocalRotation(Unpack(posed));
        case ClipChannel::Position:
            if (binding.isWidget) return static_cast<Widget*>(target)->SetAnchoredPosition(posed);
            return target->SetLocalPosition(posed);
        case ClipChannel::Scale: return target->SetLocalScale(posed);
        case ClipChannel::Active: return target->SetActive(blend.x > 0.5f);
        case ClipChannel::Field: break;
    }
    const FieldNumbers& field = fields_[index];
    if (!field.owner) return;
    for (size_t axis = 0; axis < field.numbers.size(); ++axis) field.numbers[axis] = blend[static_cast<int>(axis)];
}

void AnimationRig::OnLocalPoseChanged(int slot) {
    // The moment held back was shown before this change, and posing it writes no node.
    PoseHeldMoment();
    // Never the rig's own write, which leaves the node's other channels as they stood.
    for (int index = slot; index >= 0; index = bindings_[static_cast<size_t>(index)].nextOfNode) {
        flags_.Clear(kStandsAsWritten, static_cast<size_t>(index));
    }
    // A node that is being destroyed tells of the world pose that it keeps as its local one.
    if (!bindings_[static_cast<size_t>(slot)].node->IsDestroyed()) return;
    for (int index = slot; index >= 0; index = bindings_[static_cast<size_t>(index)].nextOfNode) {
        bindings_[static_cast<size_t>(index)].gone = true;
    }
}

void AnimationRig::HandOverRotation(int slot) {
    PoseHeldMoment();
    for (int index = slot; index >= 0; index = bindings_[static_cast<size_t>(index)].nextOfNode) {
        Binding& binding = bindings_[static_cast<size_t>(index)];
        if (binding.channel != ClipChannel::Rotation || !flags_.Has(kHeldBack, static_cast<size_t>(index))) continue;
        const bool behind = binding.behind;
        flags_.Clear(kHeldBack, static_cast<size_t>(index));
        binding.behind = false;
        if (behind && !binding.gone)
            binding.node->SetLocalRotationAsKeeper(TurnedBy(binding.rest, binding.writtenBlend));
    }
}

bool AnimationRig::Keep(const Ref<Entity>& node, size_t index) {
    for (size_t first = 0; first < bindings_.size(); ++first) {
        if (!bindings_[first].kept || bindings_[first].node != node.Get()) continue;
        size_t last = first;
        while (bindings_[last].nextOfNode >= 0) last = static_cast<size_t>(bindings_[last].nextOfNode);
        bindings_[last].nextOfNode = static_cast<int16_t>(index);
        return true;
    }
    return node->AddKeeper(*this, static_cast<int>(index));
}

void AnimationRig::ReleaseNodes() {
    for (const Ref<Entity>& node : nodes_) node.Get()->RemoveKeeper(*this);
}

AnimationRig::~AnimationRig() {
    PoseHeldMoment();
    ReleaseNodes();
}

void AnimationRig::Rebind() {
    PoseHeldMoment();
    ReleaseNodes();
    bindings_.clear();
    bindingByTargetId_.clear();
    flags_ = {};
    heldClipLaid_ = 0;
    blended_.clear();
    blending_ = false;
    nodes_.clear();
    fields_.clear();
}

AnimationRig::Binding* AnimationRig::BindingOf(const ClipTrack& track) {
    const auto id = static_cast<size_t>(track.targetId);
    if (id >= bindingByTargetId_.size()) bindingByTargetId_.resize(id + 1, kNotSought);
    int16_t& index = bindingByTargetId_[id];
    if (index == kNotSought) index = static_cast<int16_t>(AddBinding(track.target));
    return index == kMissing ? nullptr : &bindings_[static_cast<size_t>(index)];
}

int AnimationRig::AddBinding(const ClipTarget& target) {
    PoseHeldMoment();
    const Ref<Entity> node = FindNode(entity, target.node);
    if (!node) return kMissing;
    Binding binding{.node = node.Get(), .channel = target.channel, .isWidget = node.Is<Widget>()};
    // A widget's anchored position is not its local pose, so widgets are always written.
    if (target.IsPose() && !binding.isWidget) binding.kept = Keep(node, bindings_.size());
    FieldNumbers field;
    if (target.channel == ClipChannel::Field) {
        std::tie(field.owner, field.numbers) = FindField(*node, target.field);
        if (!field.owner) return kMissing;
    }
    bindings_.push_back(binding);
    flags_.Resize(bindings_.size());
    if (target.IsPose() && node != entity) flags_.Set(kReturnsToRest, bindings_.size() - 1);
    if (binding.kept && target.channel != ClipChannel::Rotation) flags_.Set(kOffset, bindings_.size() - 1);
    blended_.emplace_back();
    nodes_.push_back(node);
    fields_.push_back(std::move(field));
    const size_t index = bindings_.size() - 1;

    const std::string name = target.Name();
    if (!restValues_.Contains(name)) restValues_.Set(name, Read(index));
    bindings_[index].rest = restValues_[name];
    blended_[index] = bindings_[index].Neutral();
    return static_cast<int>(index);
}

// A clip's pose channels take what it keeps laid at full weight for the moment, shared with the figures that show the
// same moment, to the same bits: a rotation laid alone was turned the short way from no change, and is turned the short
// way from what it mixes with again, but the track's own value is used where the two are a half turn apart and either
// way is as short; adding a blend changes no sum but for the sign of a zero, which only an empty sum would show.
void AnimationRig::Accumulate(const ClipSample& sample, std::vector<LayerShare>& shares) {
    const AnimationClip& clip = *sample.clip;
    Vec4* laidAlone = nullptr;
    if (clip.LoadNumber() != 0) {
        bool known = false;
        std::tie(laidAlone, known) = clip.LaidAtFullWeight().At(sample.time);
        if (!known) LayAlone(clip, sample.time, laidAlone);
    }
    // The track's place among those worked out in play.
    size_t each = 0;
    for (const ClipTrack& track : clip.tracks) {
        const size_t slot = track.heldAlone ? 0 : each++;
        const Binding* binding = BindingOf(track);
        if (!binding) continue;
        const auto index = static_cast<size_t>(binding - bindings_.data());
        // Binding a node found late adds to the list.
        if (index >= shares.size()) shares.resize(bindings_.size());
        LayerShare& share = shares[index];
        const bool isHeld = track.heldValue.has_value();
        const auto own = [&] {
            const Vec4 value = isHeld ? *track.heldValue : track.Sample(sample.time);
            if (binding->channel != ClipChannel::Rotation) return value;
            return Pack(isHeld ? track.heldRotation : TurnOf(track.turnAxis, Vec3(value)));
        };
        const bool laid = laidAlone && track.target.IsPose();
        Vec4 value = !laid ? own() : track.heldAlone ? *track.heldAlone : laidAlone[slot];
        if (binding->channel == ClipChannel::Rotation) {
            // A quaternion and its negative are one rotation; mixing takes the short way only between near ones.
            const Vec4 against = share.weight > 0 ? share.sum : BlendedSoFar(index);
            const float alike = glm::dot(value, against);
            if (laid && alike == 0) {
                value = own();
                if (glm::dot(value, against) < 0) value = -value;
            } else if (alike < 0) {
                value = -value;
            }
        }
        share.sum += value * sample.weight;
        share.weight += sample.weight;
    }
}

Vec4 AnimationRig::BlendedSoFar(size_t index) const { return blending_ ? blended_[index] : bindings_[index].Neutral(); }

const std::vector<AnimationRig::LayerShare>& AnimationRig::SharesOf(std::initializer_list<ClipSample> samples) {
    // Blending calls no hook, so no other rig can blend while this one does.
    static thread_local std::vector<LayerShare> shares;
    shares.assign(bindings_.size(), {});
    for (const ClipSample& sample : samples) {
        if (sample.clip && sample.weight > 0) Accumulate(sample, shares);
    }
    return shares;
}

void AnimationRig::BlendLayer(std::initializer_list<ClipSample> samples) {
    PoseHeldMoment();
    const std::vector<LayerShare>& shares = SharesOf(samples);
    for (size_t index = 0; index < shares.size(); ++index) {
        const LayerShare& share = shares[index];
        if (share.weight == 0) continue;
        blended_[index] = blended_[index] * (1 - share.weight) + share.sum;
        flags_.Set(kMoved, index);
    }
    blending_ = true;
}

void AnimationRig::Apply() {
    PoseHeldMoment();
    Pose(nullptr);
}

void AnimationRig::ApplyLayer(std::initializer_list<ClipSample> samples) {
    if (blending_) {
        BlendLayer(samples);
        return Apply();
    }
    const ClipSample* only = nullptr;
    int playing = 0;
    for (const ClipSample& sample : samples) {
        if (sample.clip && sample.weight > 0) only = &sample, ++playing;
    }
    if (playing == 1 && !only->clip->HasRepeatedTargets()) {
        if (HoldMoment(*only)) return;
        PoseHeldMoment();
        return PoseOne(*only);
    }
    PoseHeldMoment();
    if (playing == 2 && flags_.WordCount() == 1) return PoseFade(samples);
    Pose(&SharesOf(samples));
}

// A fade of two clips gives each pose channel a blend that depends on nothing but the clips, their moments and their
// weights, so the first figure to show it keeps what it worked out in the clip faded into, and the figures after it
// lay that, to the same bits, without sampling either clip.
void AnimationRig::PoseFade(std::initializer_list<ClipSample> samples) {
    const ClipSample* into = nullptr;
    const ClipSample* from = nullptr;
    for (const ClipSample& sample : samples) {
        if (!sample.clip || !(sample.weight > 0)) continue;
        (into ? from : into) = &sample;
    }
    const AnimationClip& one = *into->clip;
    const AnimationClip& other = *from->clip;
    if (one.LoadNumber() == 0 || other.LoadNumber() == 0 || one.HasRepeatedTargets() || other.HasRepeatedTargets())
        return Pose(&SharesOf(samples));
    AnimationClip::Fades& fades = one.FadesInto();
    const auto key = AnimationClip::Fades::Key::Of(other, into->time, into->weight, from->time, from->weight);
    if (const std::vector<AnimationClip::Fades::Blend>* kept = fades.Find(key); kept && PoseKeptFade(*kept)) return;
    const std::vector<LayerShare>& shares = SharesOf(samples);
    KeepFade(one, other, shares, fades, key);
    Pose(&shares);
}

// Kept only when every track of both clips moves a pose channel that this figure binds, so that a figure with more
// bones than this one finds them all.
void AnimationRig::KeepFade(const AnimationClip& one, const AnimationClip& other, const std::vector<LayerShare>& shares,
                            AnimationClip::Fades& fades, const AnimationClip::Fades::Key& key) const {
    if (flags_.WordCount() != 1) return;
    for (const AnimationClip* clip : {&one, &other}) {
        for (const ClipTrack& track : clip->tracks) {
            const auto id = static_cast<size_t>(track.targetId);
            if (!track.target.IsPose() || id >= bindingByTargetId_.size() || bindingByTargetId_[id] < 0) return;
        }
    }
    std::vector<AnimationClip::Fades::Blend>& blends = fades.Keep(key);
    uint64_t laid = 0;
    for (const AnimationClip* clip : {&one, &other}) {
        for (const ClipTrack& track : clip->tracks) {
            const auto index = static_cast<size_t>(bindingByTargetId_[static_cast<size_t>(track.targetId)]);
            if ((laid >> index) & 1) continue;
            laid |= uint64_t{1} << index;
            blends.push_back({Faded(NoChange(track.target.channel), shares[index]), track.targetId});
        }
    }
}

// As `Pose` would from the fade's shares: the blends kept are what it works out of them for the bindings that they
// move, and the rest return to rest.
bool AnimationRig::PoseKeptFade(const std::vector<AnimationClip::Fades::Blend>& blends) {
    constexpr size_t kMost = 64;
    if (blends.size() > kMost) return false;
    std::array<int16_t, kMost> bound;
    for (size_t each = 0; each < blends.size(); ++each) {
        const auto id = static_cast<size_t>(blends[each].targetId);
        bound[each] = id < bindingByTargetId_.size() ? bindingByTargetId_[id] : kNotSought;
        // Binding a node first found now is left to the shares, which bind in their order.
        if (bound[each] == kNotSought) return false;
    }
    heldClipLaid_ = 0;
    flags_.ClearAll(kWrittenAtRest);
    bool storedBlends = false;
    const uint64_t stands = flags_.Word(kStandsAsWritten, 0);
    uint64_t due = flags_.Word(kDue, 0);
    const auto decide = [&](size_t index, const Vec4& blend) {
        Binding& binding = bindings_[index];
        const uint64_t bit = uint64_t{1} << index;
        if (binding.kept) {
            // The same bits, not merely equal values: a zero of the other sign poses the node otherwise.
            if ((stands & bit) && std::memcmp(&blend, &binding.writtenBlend, sizeof(Vec4)) == 0) return;
            binding.writtenBlend = blend;
        } else {
            blended_[index] = blend;
            storedBlends = true;
        }
        due |= bit;
    };
    uint64_t moved = 0;
    for (size_t each = 0; each < blends.size(); ++each) {
        if (bound[each] < 0) continue;
        const auto index = static_cast<size_t>(bound[each]);
        moved |= uint64_t{1} << index;
        decide(index, blends[each].value);
    }
    for (uint64_t resting = flags_.Word(kReturnsToRest, 0) & ~moved; resting; resting &= resting - 1) {
        const auto index = static_cast<size_t>(std::countr_zero(resting));
        decide(index, bindings_[index].Neutral());
    }
    flags_.Word(kDue, 0) = due;
    WriteDue(storedBlends);
    return true;
}

// Inline, as it lays the hips' place of every figure held.
[[gnu::always_inline]] inline uint64_t AnimationRig::LayHeldOffset(int bound, const ClipTrack& track, float time,
                                                                   uint64_t stands) {
    Binding& binding = bindings_[static_cast<size_t>(bound)];
    const Vec4 value = track.heldValue ? *track.heldValue : track.Sample(time);
    const Vec4 blend = LaidAlone(binding.Neutral(), value, 1);
    const uint64_t bit = uint64_t{1} << bound;
    if ((stands & bit) && std::memcmp(&blend, &binding.writtenBlend, sizeof(Vec4)) == 0) return 0;
    binding.writtenBlend = blend;
    return bit;
}

// Posing the same clip again at full weight, with every held bone and every bone at rest standing as written, writes
// only the moving bindings, and a moving rotation that is held back only marks its binding behind: so while all of them
// are held back, nothing but the moving places and scales would reach a node, and no node changes in between without
// first asking for the moment held back. Those few are laid from their tracks, which gives the bits that the clip's
// laid moments give, and written now, so that their watchers hear of them as before.
bool AnimationRig::HoldMoment(const ClipSample& sample) {
    // The same clip held again: every change to a node or a binding poses the moment held first, so what the tests
    // below read stands as it stood at the last hold, and each place and scale that it wrote stands as written. Only
    // those are laid and written, from the bindings and tracks that the last hold found, without a look at the flags.
    if (holdsMoment_ && sample.clip == heldSample_.clip && sample.weight == 1 &&
        heldOffsets_.count <= HeldOffsets::kInRig) {
        heldSample_.time = sample.time;
        const ClipTrack* const tracks = sample.clip->tracks.data();
        uint64_t due = 0;
        for (size_t each = 0; each < heldOffsets_.count; ++each) {
            const HeldOffsets::Offset offset = heldOffsets_.first[each];
            due |= LayHeldOffset(offset.binding, tracks[offset.track], sample.time, ~uint64_t{0});
        }
        // In the order of the bindings, as `WriteDue` writes them.
        for (; due; due &= due - 1) WriteKept(static_cast<size_t>(std::countr_zero(due)));
        return true;
    }
    const AnimationClip& clip = *sample.clip;
    if (sample.weight != 1 || heldClipLaid_ == 0 || heldClipLaid_ != clip.LoadNumber() || !movingAllKept_ ||
        flags_.WordCount() != 1) {
        return false;
    }
    const uint64_t stands = flags_.Word(kStandsAsWritten, 0);
    const uint64_t held = flags_.Word(kHeldLaid, 0);
    const uint64_t moving = flags_.Word(kMovingLaid, 0);
    const uint64_t offsets = moving & flags_.Word(kOffset, 0);
    const uint64_t resting = flags_.Word(kReturnsToRest, 0) & ~(held | moving);
    if ((held & ~stands) != 0 || (moving & ~offsets & ~flags_.Word(kHeldBack, 0)) != 0 ||
        (resting & ~(flags_.Word(kWrittenAtRest, 0) & stands)) != 0) {
        return false;
    }
    uint64_t due = 0;
    heldOffsets_.count = 0;
    if (offsets != 0) {
        const std::vector<uint32_t>& workedOut = clip.TracksWorkedOutInPlay();
        const int16_t* const bindings = WorkedOutBindingsData();
        const ClipTrack* const tracks = clip.tracks.data();
        for (size_t each = 0; each < workedOut.size(); ++each) {
            const int bound = bindings[each];
            if (bound < 0 || !((offsets >> bound) & 1)) continue;
            if (heldOffsets_.count < HeldOffsets::kInRig) {
                heldOffsets_.first[heldOffsets_.count] = {static_cast<int16_t>(bound),
                                                          static_cast<uint16_t>(workedOut[each])};
            }
            // One past the most that the rig holds says that there are more, and the next hold then tests and finds
            // them all again.
            heldOffsets_.count = static_cast<uint8_t>(Min(heldOffsets_.count + 1, HeldOffsets::kInRig + 1));
            due |= LayHeldOffset(bound, tracks[workedOut[each]], sample.time, stands);
        }
    }
    holdsMoment_ = true;
    heldSample_ = sample;
    if (heldClip_.Get() != &clip) heldClip_ = const_cast<AnimationClip*>(&clip);
    if (due == 0) return true;
    flags_.Word(kDue, 0) |= due;
    WriteDue(false);
    return true;
}

void AnimationRig::PoseHeldMomentNow() {
    holdsMoment_ = false;
    PoseOne(heldSample_);
}

// The common case of a figure that plays one clip: as `Pose` would from that clip's shares, with each track's sum
// worked out where it is read, in the same operations, so that the pose comes out the same to the bit. Tracks keyed
// at the same times share the moment among their keys, and a held pose channel at full weight lays what its clip
// worked out on loading: when the same clip laid it last, nothing unless the node has changed since. At full weight
// the moving pose channels lay what the last figure to play the clip at the same moment worked out.
[[gnu::always_inline]] inline bool AnimationRig::Decide(size_t index, const Vec4& blend) {
    Binding& binding = bindings_[index];
    bool stored = false;
    if (binding.kept) {
        // The same bits, not merely equal values: a zero of the other sign poses the node otherwise.
        if (flags_.Has(kStandsAsWritten, index) && std::memcmp(&blend, &binding.writtenBlend, sizeof(Vec4)) == 0)
            return false;
        binding.writtenBlend = blend;
    } else {
        blended_[index] = blend;
        stored = true;
    }
    flags_.Set(kDue, index);
    return stored;
}

void AnimationRig::PoseOne(const ClipSample& sample) {
    bool storedBlends = false;
    const auto decide = [&](size_t index, const Vec4& blend) { storedBlends |= Decide(index, blend); };
    std::array<KeyMoment, kSharedMoments> moments;
    unsigned found = 0;
    const float weight = sample.weight;
    const auto laid = [&](const ClipTrack& track, ClipChannel channel, const Vec4& neutral)
                          __attribute__((always_inline)) {
                              const bool isHeld = track.heldValue.has_value();
                              Vec4 value;
                              if (isHeld) {
                                  value = *track.heldValue;
                              } else if (track.timeline < kSharedMoments) {
                                  const unsigned bit = 1u << track.timeline;
                                  if (!(found & bit))
                                      moments[static_cast<size_t>(track.timeline)] = track.MomentOf(sample.time);
                                  found |= bit;
                                  value = track.ValueAt(moments[static_cast<size_t>(track.timeline)]);
                              } else {
                                  value = track.Sample(sample.time);
                              }
                              if (channel == ClipChannel::Rotation) {
                                  value = Pack(isHeld ? track.heldRotation : TurnOf(track.turnAxis, Vec3(value)));
                                  if (glm::dot(value, neutral) < 0) value = -value;
                              }
                              return LaidAlone(neutral, value, weight);
                          };

    // The clip's bindings are marked as moved while this runs: nothing else is, since no layer is being blended.
    const AnimationClip& clip = *sample.clip;
    const bool full = weight == 1;
    // A clip that never loaded has no room kept for its blends.
    const bool shares = full && clip.LoadNumber() != 0;
    // At full weight, the blends of the tracks worked out in play that the clip keeps for this moment.
    Vec4* shared = nullptr;
    const auto share = [&] {
        if (!shares) return;
        bool known = false;
        std::tie(shared, known) = clip.LaidAtFullWeight().At(sample.time);
        if (!known) LayAlone(clip, sample.time, shared);
    };
    // `each` is the track's place among those worked out in play; `bound` its binding, or -1.
    const auto layWorkedOut = [&](const ClipTrack& track, size_t each, int bound) __attribute__((always_inline)) {
        if (bound < 0) return;
        const auto index = static_cast<size_t>(bound);
        const ClipChannel channel = bindings_[index].channel;
        if (shared && channel < ClipChannel::Active) return decide(index, shared[each]);
        decide(index, laid(track, channel, bindings_[index].Neutral()));
    };

    if (full && heldClipLaid_ == clip.LoadNumber()) {
        // Their blends are still the ones that this clip gives them, so only a node changed since is written again.
        flags_.Add(kMoved, kHeldLaid);
        flags_.AddWhereNot(kDue, kHeldLaid, kStandsAsWritten);
        const std::vector<uint32_t>& workedOut = clip.TracksWorkedOutInPlay();
        // The same moment again, as a figure that has finished a clip shows its end: every kept node's blend is the
        // one written last.
        const bool showsAgain = std::memcmp(&heldClipTime_, &sample.time, sizeof(float)) == 0;
        if (showsAgain && movingAllKept_) {
            flags_.Add(kMoved, kMovingLaid);
            flags_.AddWhereNot(kDue, kMovingLaid, kStandsAsWritten);
        } else if (showsAgain) {
            for (size_t each = 0; each < workedOut.size(); ++each) {
                const int bound = WorkedOutBindingsData()[each];
                if (bound < 0) continue;
                const auto index = static_cast<size_t>(bound);
                flags_.Set(kMoved, index);
                if (!bindings_[index].kept) {
                    layWorkedOut(clip.tracks.data()[workedOut[each]], each, bound);
                } else if (!flags_.Has(kStandsAsWritten, index)) {
                    flags_.Set(kDue, index);
                }
            }
        } else {
            flags_.Add(kMoved, kMovingLaid);
            share();
            const ClipTrack* const tracks = clip.tracks.data();
            const int16_t* const bindings = WorkedOutBindingsData();
            const size_t count = workedOut.size();
            if (shared && movingAllKept_ && flags_.WordCount() == 1) {
                // A crowd's figure: its moving bones all kept and its bindings few, so that their flags stay at hand
                // while the laid blends are held to the ones written last.
                Binding* const kept = bindings_.data();
                const uint64_t stands = flags_.Word(kStandsAsWritten, 0);
                uint64_t due = flags_.Word(kDue, 0);
                for (size_t each = 0; each < count; ++each) {
                    const int bound = bindings[each];
                    if (bound < 0) continue;
                    Binding& binding = kept[bound];
                    const Vec4& blend = shared[each];
                    const uint64_t bit = uint64_t{1} << bound;
                    if ((stands & bit) && std::memcmp(&blend, &binding.writtenBlend, sizeof(Vec4)) == 0) continue;
                    std::memcpy(&binding.writtenBlend, &blend, sizeof(Vec4));
                    due |= bit;
                }
                flags_.Word(kDue, 0) = due;
            } else {
                for (size_t each = 0; each < count; ++each) {
                    if (bindings[each] >= 0) layWorkedOut(tracks[workedOut[each]], each, bindings[each]);
                }
            }
        }
    } else {
        share();
        flags_.ClearAll(kHeldLaid);
        flags_.ClearAll(kMovingLaid);
        workedOutBindings_.count = 0;
        bool heldAllKept = true;
        movingAllKept_ = true;
        for (const ClipTrack& track : clip.tracks) {
            const int bound = IndexOf(track);
            if (!(track.heldAlone && full)) {
                const size_t each = workedOutBindings_.count;
                AddWorkedOutBinding(static_cast<int16_t>(bound));
                if (bound >= 0) {
                    const auto index = static_cast<size_t>(bound);
                    flags_.Set(kMoved, index);
                    flags_.Set(kMovingLaid, index);
                    movingAllKept_ = movingAllKept_ && bindings_[index].kept;
                }
                layWorkedOut(track, each, bound);
                continue;
            }
            if (bound < 0) continue;
            const auto index = static_cast<size_t>(bound);
            flags_.Set(kMoved, index);
            decide(index, *track.heldAlone);
            flags_.Set(kHeldLaid, index);
            heldAllKept = heldAllKept && bindings_[index].kept;
        }
        heldClipLaid_ = full && heldAllKept ? clip.LoadNumber() : 0;
    }
    heldClipTime_ = sample.time;
    // A kept bone whose blend was last written at rest, by a posing that did not move it, and that nothing has
    // changed since, needs no look: its neutral blend would only be found equal to the one written.
    for (size_t word = 0; word < flags_.WordCount(); ++word) {
        const uint64_t moved = std::exchange(flags_.Word(kMoved, word), 0);
        uint64_t& atRest = flags_.Word(kWrittenAtRest, word);
        atRest &= ~moved;
        for (uint64_t resting =
                 flags_.Word(kReturnsToRest, word) & ~moved & ~(atRest & flags_.Word(kStandsAsWritten, word));
             resting; resting &= resting - 1) {
            const int bit = std::countr_zero(resting);
            const size_t index = word * 64 + static_cast<size_t>(bit);
            decide(index, bindings_[index].Neutral());
            if (bindings_[index].kept) atRest |= uint64_t{1} << bit;
        }
    }
    WriteDue(storedBlends);
}

void AnimationRig::AddWorkedOutBinding(int16_t binding) {
    WorkedOutBindings& held = workedOutBindings_;
    if (held.count < WorkedOutBindings::kInRig) {
        held.first[held.count++] = binding;
        return;
    }
    if (held.count++ == WorkedOutBindings::kInRig) moreWorkedOutBindings_.assign(held.first.begin(), held.first.end());
    moreWorkedOutBindings_.push_back(binding);
}

void AnimationRig::Pose(const std::vector<LayerShare>* layer) {
    heldClipLaid_ = 0;
    flags_.ClearAll(kWrittenAtRest);
    bool storedBlends = blending_;
    for (size_t index = 0; index < bindings_.size(); ++index) {
        Binding& binding = bindings_[index];
        Vec4 blend;
        if (layer) {
            const bool moved = index < layer->size() && (*layer)[index].weight != 0;
            if (!moved && !flags_.Has(kReturnsToRest, index)) continue;
            blend = binding.Neutral();
            if (moved) blend = Faded(blend, (*layer)[index]);
        } else {
            if (!flags_.Has(kMoved, index) && !flags_.Has(kReturnsToRest, index)) continue;
            blend = blended_[index];
        }
        storedBlends |= Decide(index, blend);
    }
    WriteDue(storedBlends);
}

void AnimationRig::WriteDue(bool storedBlends) {
    // By index. A kept node's setter tells none but the node's watchers, who only take note; any other write may run
    // hooks that bind more nodes or pose this rig again, so the flags are read again after it.
    for (size_t word = 0; word < flags_.WordCount(); ++word) {
        uint64_t due = flags_.Word(kDue, word);
        uint64_t written = 0;
        while (due) {
            const int bit = std::countr_zero(due);
            const size_t index = word * 64 + static_cast<size_t>(bit);
            due &= due - 1;
            if (bindings_[index].kept) {
                WriteKept(index);
                written |= uint64_t{1} << bit;
                continue;
            }
            flags_.Word(kDue, word) = due;
            flags_.Word(kStandsAsWritten, word) |= std::exchange(written, 0);
            Write(index);
            due = word < flags_.WordCount() ? flags_.Word(kDue, word) : 0;
        }
        if (word >= flags_.WordCount()) break;
        flags_.Word(kDue, word) = 0;
        flags_.Word(kStandsAsWritten, word) |= written;
    }
    if (!storedBlends) return;
    for (size_t index = 0; index < bindings_.size(); ++index) {
        const Binding& binding = bindings_[index];
        if (!flags_.Has(kMoved, index) && binding.kept) continue;
        flags_.Clear(kMoved, index);
        blended_[index] = binding.Neutral();
    }
    blending_ = false;
}

void AnimationRig::Sample(const AnimationClip& clip, float time) { ApplyLayer({{&clip, time}}); }

}  // namespace engine
