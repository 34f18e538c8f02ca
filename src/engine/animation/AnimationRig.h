#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A moment of a clip, and its share in the pose.
struct ClipSample {
    const AnimationClip* clip = nullptr;
    float time = 0;
    float weight = 1;
};

/// Ties the targets of clips to the nodes below its entity and poses them. Whatever plays clips on an entity adds one
/// and shares it. A target that the tree lacks is left out.
///
/// A crowd's figures hold most of their bones still from one frame to the next, so the rig keeps the nodes that it
/// poses (`PoseKeeper`): it hands a node its pose only when the pose differs from what it handed it last, or when
/// something else has changed the node since, and so leaves the nodes of bones that hold still unread. Nor does it
/// write the rotation of a kept node whose world pose nothing has read since the rig last turned it: it keeps the
/// rotation back until the node asks for it (`Entity::LeaveRotationWithKeeper`), so that a crowd's bones that nothing
/// reads between two frames cost no line of their nodes.
///
/// A figure that shows its clip alone again, with every rotation that the clip turns still held back and every other
/// bone as the rig left it, is not worked out at all: the rig keeps the moment (`heldSample_`) and poses from it when
/// one of its nodes asks for a rotation or is changed, which for a crowd's figures that nothing reads between two
/// frames leaves their bones unvisited. Only the places and scales that the clip moves are written at once, since the
/// watchers of the figure's colliders must hear of those as they happen.
class AnimationRig : public Component, public PoseKeeper {
public:
    ~AnimationRig() override;

    /// Finds a track's node ahead of play, before code can have moved it from its rest pose.
    void Bind(const ClipTrack& track) { BindingOf(track); }
    /// Looks for the nodes anew, after the tree has changed.
    void Rebind();

    /// Lays clips whose weights add up to at most 1 over what has been blended so far.
    void BlendLayer(std::initializer_list<ClipSample> samples);
    /// Poses the nodes as blended. Bones that no layer moved return to rest; the root, flags and fields stay as they
    /// are.
    void Apply();
    /// Lays a last layer and poses the nodes, as `BlendLayer` and then `Apply` would. A rig posed from one layer keeps
    /// no blend of its own.
    void ApplyLayer(std::initializer_list<ClipSample> samples);
    /// Shows one moment of one clip.
    void Sample(const AnimationClip& clip, float time);
    /// Whether the rig has been destroyed, told by a flag beside what posing reads rather than by its header, so that
    /// a crowd's animators read one line of their rigs the fewer each frame. Set as the live rig's destruction begins.
    bool HasGone() const { return gone_; }

    void Describe(Fields& fields) override { FIELDS(restValues_); }

private:
    void OnDestroy() override {
        PoseHeldMoment();
        gone_ = true;
    }

    /// What posing touches each frame, and nothing else, so that a figure's bindings span few cache lines: what a bone
    /// is compared with and what writing it reads lie together.
    struct Binding {
        /// For a kept node: what blending gave when the node was last written. The rest pose stays, so the same blend
        /// poses the node alike.
        Vec4 writtenBlend;
        /// The node's value at rest, which posing changes as blended.
        Vec4 rest;
        /// Held by `nodes_`. Testing it reads the line of the node that writing it reads anyway, where an observer
        /// would read a cell of its own first.
        Entity* node = nullptr;
        ClipChannel channel = ClipChannel::Rotation;
        /// For a kept node: the next binding of the same node, which hears of its changes too; -1 at the last.
        int16_t nextOfNode = -1;
        bool kept : 1 = false;
        bool isWidget : 1 = false;
        /// For a kept node: it has been destroyed, and so keeps its last pose. Learnt as the node tells of the pose
        /// that it takes as it goes, so that a write need not read the node's header before its pose.
        bool gone : 1 = false;
        /// While the rotation is held back (`kHeldBack`): the node has yet to take the rotation that `writtenBlend`
        /// gives.
        bool behind : 1 = false;

        /// What blending starts from: no change to the pose, and a flag's or field's rest value.
        Vec4 Neutral() const;
    };

    /// The sets of flags that posing keeps, a flag for each binding in each, kept apart from the bindings, so that
    /// posing finds the few that are set among many without visiting the rest.
    enum FlagSet : uint8_t {
        /// A layer has moved the binding since the nodes were last posed.
        kMoved,
        /// To be written by the posing under way.
        kDue,
        /// A bone's pose, which returns to rest when no layer moves it.
        kReturnsToRest,
        /// For a kept node: nothing has changed the node since this binding wrote it.
        kStandsAsWritten,
        /// For a kept node: the binding's blend was written at rest by a posing from one clip, and no posing has moved
        /// it since.
        kWrittenAtRest,
        /// The held pose channels of the clip in `heldClipLaid_`.
        kHeldLaid,
        /// The tracks of the clip in `heldClipLaid_` that play works out.
        kMovingLaid,
        /// For a kept node's rotation: the node leaves it with the rig until something reads it, and has been told so.
        kHeldBack,
        /// A kept node's place or scale, whose change its watchers hear of at once.
        kOffset,
        kFlagSets
    };

    /// Every set's flags. The first word of each set lies with the others in the rig, so that the flags of a figure
    /// of up to 64 bindings take part of one cache line.
    class BindingFlags {
    public:
        void Resize(size_t count);
        size_t WordCount() const { return words_; }
        uint64_t& Word(FlagSet set, size_t word) {
            return word == 0 ? first_[set] : more_[(word - 1) * kFlagSets + set];
        }
        uint64_t Word(FlagSet set, size_t word) const {
            return word == 0 ? first_[set] : more_[(word - 1) * kFlagSets + set];
        }
        bool Has(FlagSet set, size_t index) const { return (Word(set, index / 64) >> (index % 64)) & 1; }
        void Set(FlagSet set, size_t index) { Word(set, index / 64) |= uint64_t{1} << (index % 64); }
        void Clear(FlagSet set, size_t index) { Word(set, index / 64) &= ~(uint64_t{1} << (index % 64)); }
        void ClearAll(FlagSet set);
        /// Sets the flags of `set` that are set in `other`.
        void Add(FlagSet set, FlagSet other);
        /// Sets the flags of `set` that are set in `other` but not in `unless`.
        void AddWhereNot(FlagSet set, FlagSet other, FlagSet unless);

    private:
        std::array<uint64_t, kFlagSets> first_{};
        uint32_t words_ = 1;
        /// The words past the first, word by word and, within each, set by set.
        std::vector<uint64_t> more_;
    };

    /// What the layer being blended brings to one binding. Kept out of the bindings, in one list that every rig uses in
    /// turn, since it matters only while a layer is blended.
    struct LayerShare {
        Vec4 sum;
        float weight = 0;
    };

    /// For the field channel: the numbers of the field, and whose they are. Kept apart, as bones have none.
    struct FieldNumbers {
        std::span<float> numbers;
        Weak<Component> owner;
    };

    Vec4 Read(size_t index) const;
    /// The value that posing hands the node: its rest pose changed as blended.
    Vec4 Posed(size_t index, const Vec4& blend) const;
    /// Hands a kept node the pose that its binding's blend gives, or holds a rotation back.
    void WriteKept(size_t index);
    /// Hands any other binding's node or field what was blended for it.
    void Write(size_t index) const;
    /// What the layers blended so far give a binding.
    Vec4 BlendedSoFar(size_t index) const;
    /// Sums the layer's samples, one share for each binding, into a list that every rig uses in turn.
    const std::vector<LayerShare>& SharesOf(std::initializer_list<ClipSample> samples);
    /// Poses the nodes from `layer` laid over nothing, or else from what has been blended. Decides first and then
    /// writes, since writing runs hooks that may pose other rigs.
    void Pose(const std::vector<LayerShare>* layer);
    /// Poses the nodes from two clips laid over nothing, as `Pose` would from their shares, laying what the clip faded
    /// into keeps of that fade when it keeps it.
    void PoseFade(std::initializer_list<ClipSample> samples);
    /// Keeps what the fade's shares give each binding that they move in the clip faded into, when every other figure
    /// can lay it.
    void KeepFade(const AnimationClip& one, const AnimationClip& other, const std::vector<LayerShare>& shares,
                  AnimationClip::Fades& fades, const AnimationClip::Fades::Key& key) const;
    /// Poses the nodes from the blends of a fade kept; false, with nothing done, when one of its targets has yet to be
    /// sought.
    bool PoseKeptFade(const std::vector<AnimationClip::Fades::Blend>& blends);
    /// Poses the nodes from one clip laid over nothing, as `Pose` would from its shares.
    void PoseOne(const ClipSample& sample);
    /// Keeps the moment back instead of posing it, when posing it now would write no node but the places and scales
    /// that the clip moves: those it writes at once. False, with nothing done, otherwise.
    bool HoldMoment(const ClipSample& sample);
    /// Lays a place or scale that the held clip moves from its track, and gives the binding's flag if its blend
    /// differs from the one written or its node does not stand as written (`stands`), else 0.
    uint64_t LayHeldOffset(int bound, const ClipTrack& track, float time, uint64_t stands);
    /// Poses the moment held back, if there is one, as it would have been posed when it was shown. It writes no node:
    /// each rotation that it turns stays held back.
    void PoseHeldMoment() {
        if (holdsMoment_) PoseHeldMomentNow();
    }
    [[gnu::noinline]] void PoseHeldMomentNow();
    /// Writes the bindings that posing marked as due, and then forgets the blends that it stored, if it did.
    void WriteDue(bool storedBlends);
    /// Takes `blend` for the binding at `index` and marks it due, unless its node is kept and stands as written with
    /// that blend already; true when the blend was stored for `WriteDue` to write.
    bool Decide(size_t index, const Vec4& blend);

    /// `slot` is the node's first binding.
    void OnLocalPoseChanged(int slot) override;
    void HandOverRotation(int slot) override;
    /// Keeps the node for the binding that will be at `index`, the last of the node's; false when another keeps it.
    bool Keep(const Ref<Entity>& node, size_t index);
    void ReleaseNodes();

    /// Null when the tree lacks the target.
    Binding* BindingOf(const ClipTrack& track);
    /// The index of the track's binding, or -1 when the tree lacks the target.
    int IndexOf(const ClipTrack& track) {
        const auto id = static_cast<size_t>(track.targetId);
        const int index = id < bindingByTargetId_.size() ? bindingByTargetId_[id] : kNotSought;
        if (index != kNotSought) return index;
        const Binding* binding = BindingOf(track);
        return binding ? static_cast<int>(binding - bindings_.data()) : kMissing;
    }
    int AddBinding(const ClipTarget& target);
    /// Adds the sample to the layer's shares, one for each binding.
    void Accumulate(const ClipSample& sample, std::vector<LayerShare>& shares);

    static constexpr int16_t kNotSought = -2;
    static constexpr int16_t kMissing = -1;

    // What posing reads each frame comes together, in a few lines after the component's own, ahead of what only
    // binding and blending read.
    std::vector<Binding> bindings_;
    /// With `heldClipLaid_`: the binding of each of that clip's tracks worked out in play, or -1. The first few lie
    /// in the rig itself, beside what else posing reads, as most clips move few bones; more lie in
    /// `moreWorkedOutBindings_`, all of them.
    struct WorkedOutBindings {
        static constexpr size_t kInRig = 11;
        std::array<int16_t, kInRig> first{};
        uint16_t count = 0;
    } workedOutBindings_;
    const int16_t* WorkedOutBindingsData() const {
        return workedOutBindings_.count <= WorkedOutBindings::kInRig ? workedOutBindings_.first.data()
                                                                     : moreWorkedOutBindings_.data();
    }
    void AddWorkedOutBinding(int16_t binding);
    /// The clip (by `AnimationClip::LoadNumber`) whose held pose channels were laid alone at full weight by the last
    /// posing, all on kept nodes, and their bindings (`kHeldLaid`); 0 after any other posing. The same clip at full
    /// weight then writes only those of its held nodes that something has changed since, without a look at the
    /// others, and finds the bindings of the rest (`kMovingLaid`) without a search.
    uint64_t heldClipLaid_ = 0;
    /// With `heldClipLaid_`: the moment at which that clip was laid, whose moving tracks then gave their kept nodes
    /// the blends written last.
    float heldClipTime_ = 0;
    /// With `heldClipLaid_`: whether the bindings of that clip's tracks worked out in play are all kept.
    bool movingAllKept_ = false;
    /// Some layer has been blended into `blended_` since the nodes were last posed.
    bool blending_ = false;
    bool gone_ = false;
    /// A moment of the clip in `heldClipLaid_` has been shown but not posed: `heldSample_`.
    bool holdsMoment_ = false;
    ClipSample heldSample_;
    /// With `holdsMoment_`: the kept places and scales that the held clip moves, each by its binding and its track,
    /// laid and written at each hold. A clip moves few: more than the rig holds leaves a hold to find them again.
    struct HeldOffsets {
        static constexpr size_t kInRig = 2;
        struct Offset {
            int16_t binding = 0;
            uint16_t track = 0;
        };
        std::array<Offset, kInRig> first{};
        uint8_t count = 0;
    } heldOffsets_;
    BindingFlags flags_;
    /// Every worked out track's binding, once there are more than the rig holds in itself.
    std::vector<int16_t> moreWorkedOutBindings_;
    /// One for each binding: its node, held.
    std::vector<Ref<Entity>> nodes_;
    std::vector<int16_t> bindingByTargetId_;
    /// One for each binding: what the layers blended so far give it, kept only while more than one layer is laid. In
    /// between, the binding's neutral value.
    std::vector<Vec4> blended_;
    /// One for each binding.
    std::vector<FieldNumbers> fields_;
    /// Described, so that a copy of a posed figure still knows how it stands at rest.
    OrderedMap<std::string, Vec4> restValues_;
    /// The clip of the moment last held back, kept loaded while the moment may still be posed.
    Ref<AnimationClip> heldClip_;
};

}  // namespace engine
