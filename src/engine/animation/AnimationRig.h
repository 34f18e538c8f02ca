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
/// something else has changed the node since, and so leaves the nodes of bones that hold still unread.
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
    /// Shows one moment of one clip.
    void Sample(const AnimationClip& clip, float time);

    void Describe(Fields& fields) override { FIELDS(restValues_); }

private:
    /// What blending and posing touch each frame, and nothing else, so that a figure's bindings span few cache lines.
    struct Binding {
        Vec4 blended;
        /// For a kept node: what blending gave when the node was last written, and the node's count of changes just
        /// after. The rest pose stays, so the same blend poses the node alike.
        Vec4 writtenBlend;
        uint32_t changesSeen = 0;
        /// Into `changes_`; negative when the node is not kept.
        int16_t kept = -1;
        ClipChannel channel = ClipChannel::Rotation;
        bool moved = false;
        bool returnsToRest = false;
        bool isWidget = false;
        bool hasWritten = false;

        /// What `blended` starts from each frame: no change to the pose, and a flag's or field's rest value.
        Vec4 Neutral(const Vec4& rest) const;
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
    Vec4 Posed(size_t index) const;
    void Write(size_t index) const;
    /// Writes a kept node unless it already stands as posed.
    void WriteKept(size_t index);

    void OnLocalPoseChanged(int slot) override { ++changes_[static_cast<size_t>(slot)]; }
    /// The slot of a node whose pose this rig may keep, or -1 when another keeps it.
    int16_t Keep(const Ref<Entity>& node);
    void ReleaseNodes();

    /// Null when the tree lacks the target.
    Binding* BindingOf(const ClipTrack& track);
    int AddBinding(const ClipTarget& target);
    /// Adds the sample to the layer's shares, one for each binding.
    void Accumulate(const ClipSample& sample, std::vector<LayerShare>& shares);

    std::vector<Binding> bindings_;
    // The next three are beside `bindings_`, one for each.
    /// Held, since the nodes lie below the rig: testing a held node reads only the node, where an observer would read a
    /// cell of its own first, and a crowd poses thousands of nodes each frame. Apart, as only posing reads them.
    std::vector<Ref<Entity>> nodes_;
    std::vector<FieldNumbers> fields_;
    /// Apart, as only writing a node reads it, and a crowd's bones that hold still are not written.
    std::vector<Vec4> rests_;
    std::vector<int16_t> bindingByTargetId_;
    /// For each kept node, how often its local pose has changed.
    std::vector<uint32_t> changes_;
    /// Described, so that a copy of a posed figure still knows how it stands at rest.
    OrderedMap<std::string, Vec4> restValues_;
};

}  // namespace engine
