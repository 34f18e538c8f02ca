#pragma once

#include "engine/Engine.h"
#include "engine/scene/tween/Ease.h"

namespace engine {

/// What a track moves. The first three are relative to the node's rest pose, so one clip fits rigs of any proportions.
ENUM(ClipChannel, Rotation, Position, Scale, Active, Field);

/// One animated property of one node.
struct ClipTarget {
    static constexpr std::string_view kRoot = ".";

    /// The name or path of a descendant of the animated entity, or `kRoot`.
    std::string node;
    ClipChannel channel = ClipChannel::Rotation;
    /// For the field channel: "Class.field".
    std::string field;

    /// Whether the channel belongs to the node's pose, and so has a value that changes nothing.
    bool IsPose() const { return channel < ClipChannel::Active; }
    Vec4 Neutral() const { return Vec4(channel == ClipChannel::Scale ? 1.0f : 0.0f); }
    std::string Name() const;
    bool operator==(const ClipTarget&) const = default;
};

struct ClipKey {
    float time = 0;
    /// Rotations are Euler degrees, so a key may lie whole turns from the last.
    Vec4 value;
    /// How the value gets here from the key before. Unset follows a smooth line through all the keys.
    Ease ease = Ease::Unset;
    Vec4 slope;

    void Describe(Fields& fields) { FIELDS(time, value, ease); }
};

struct ClipTrack {
    ClipTarget target;
    List<ClipKey> keys;
    /// A small number that is the same for equal targets in every clip, so that playing compares no names.
    int targetId = 0;
    /// Set on loading when every key holds one value and so every moment shows it, as a held pose's bones do.
    std::optional<Vec4> heldValue;
    /// The held value of a rotation, turned once, so that a crowd's held bones cost no conversion each frame.
    Quat heldRotation;

    Vec4 Sample(float time) const;
    void Describe(Fields& fields);
};

/// A call by name to the described methods of an entity's components.
struct TimedCall {
    float time = 0;
    std::string method;
    Json argument;

    void Describe(Fields& fields) { FIELDS(time, method, argument); }
};

/// Keyed motion of named nodes. See docs/content/animation.md.
class AnimationClip : public Asset {
public:
    float length = 0;
    bool loop = false;
    List<ClipTrack> tracks;
    /// In order of time.
    List<TimedCall> events;

    /// The moment of the clip that shows after it has played for `seconds`.
    float Wrap(float seconds) const;
    /// Calls the events that play passes in [from, to), both counted from the start of the first round. Ends early once
    /// `interrupted` says so.
    void CallEvents(Entity& receiver, float from, float to, const std::function<bool()>& interrupted) const;

    void Describe(Fields& fields) override { FIELDS(length, loop, tracks, events); }
    void OnLoaded() override;

    /// Whether two tracks move the same thing, whose values then add up. Held until the clip has loaded.
    bool HasRepeatedTargets() const { return repeatsTargets_; }

private:
    bool repeatsTargets_ = true;
};

}  // namespace engine
