#pragma once

#include <array>
#include <span>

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

/// Where a moment falls among a track's keys. It depends only on the keys' times, so tracks keyed at the same times
/// share it.
struct KeyMoment {
    /// The first key later than the moment: 0 before the first key, the number of keys after the last.
    int next = 0;
    /// The share of the way from the key before to `next`, and the factors of the smooth line that it gives.
    float t = 0;
    float smooth = 0;
    float bend = 0;
};

/// What blending gives a pose channel's value laid alone over `neutral` at `weight`. One expression for every caller,
/// so that a value worked out ahead comes out with the same bits as one worked out in play.
inline Vec4 LaidAlone(const Vec4& neutral, const Vec4& value, float weight) {
    const Vec4 sum = Vec4(0) + value * weight;
    return neutral * (1 - weight) + sum;
}

struct ClipTrack {
    ClipTarget target;
    List<ClipKey> keys;
    /// A small number that is the same for equal targets in every clip, so that playing compares no names.
    int targetId = 0;
    /// The clip's tracks with the same key times share a number, so that playing a clip finds each moment once; -1 for
    /// a held track, which needs none.
    int timeline = -1;
    /// Set on loading when every key holds one value and so every moment shows it, as a held pose's bones do.
    std::optional<Vec4> heldValue;
    /// The held value of a rotation, turned once, so that a crowd's held bones cost no conversion each frame.
    Quat heldRotation;
    /// For a held pose channel: what it gives laid alone at full weight over no change, as a figure that plays one
    /// clip lays it, worked out once.
    std::optional<Vec4> heldAlone;
    /// For a moving rotation whose keys turn about one axis alone (0, 1 or 2 for x, y and z), as most of a figure's
    /// bones do: the other two angles are zeros at every moment. -1 for any other track.
    int turnAxis = -1;

    KeyMoment MomentOf(float time) const;
    /// The value at a moment of this track's key times.
    Vec4 ValueAt(const KeyMoment& moment) const;
    Vec4 Sample(float time) const { return ValueAt(MomentOf(time)); }
    void Describe(Fields& fields);
};

/// What a pose channel's blend starts from: no change to the rest pose. Rotations are packed as x, y, z, w.
inline Vec4 NoChange(ClipChannel channel) {
    if (channel == ClipChannel::Rotation) return {0, 0, 0, 1};
    return Vec4(channel == ClipChannel::Scale ? 1.0f : 0.0f);
}

// Inline, since posing a crowd calls them for every moving bone of every figure.

/// Where `time` falls among `keys`, which are in order of time.
inline KeyMoment MomentAmong(std::span<const ClipKey> keys, float time) {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const ClipKey& key) { return key.time > time; });
    KeyMoment moment{.next = static_cast<int>(next - keys.begin())};
    if (next == keys.begin() || next == keys.end()) return moment;
    const ClipKey& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    moment.t = t;
    moment.smooth = t * t * (3 - 2 * t);
    moment.bend = t * (1 - t) * span;
    return moment;
}

/// The value of a channel keyed by `keys` at a moment among them. A flag steps from key to key.
inline Vec4 ValueAmong(std::span<const ClipKey> keys, ClipChannel channel, const KeyMoment& moment) {
    if (moment.next == 0) return keys.front().value;
    const ClipKey& from = keys[static_cast<size_t>(moment.next - 1)];
    if (static_cast<size_t>(moment.next) == keys.size() || channel == ClipChannel::Active) return from.value;

    const ClipKey& next = keys[static_cast<size_t>(moment.next)];
    const float t = moment.t;
    const Vec4 change = next.value - from.value;
    if (next.ease != Ease::Unset) return from.value + change * Evaluate(next.ease, t);
    const Vec4 bend = (from.slope * (1 - t) - next.slope * t) * moment.bend;
    return from.value + change * moment.smooth + bend;
}

inline KeyMoment ClipTrack::MomentOf(float time) const { return MomentAmong(keys, time); }

inline Vec4 ClipTrack::ValueAt(const KeyMoment& moment) const { return ValueAmong(keys, target.channel, moment); }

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
    /// How many different sets of key times the tracks have, counting only tracks that move.
    int TimelineCount() const { return timelineCount_; }
    /// The indices of the tracks whose values play works out, in order: all but the held pose channels, whose values
    /// laid at full weight are worked out on loading.
    const std::vector<uint32_t>& TracksWorkedOutInPlay() const { return workedOutInPlay_; }
    /// Differs for every clip loaded, so that a rig can tell the clip that it posed last from a later one at the same
    /// address.
    uint64_t LoadNumber() const { return loadNumber_; }

    /// What the tracks worked out in play give at a moment, laid alone at full weight as a figure that plays only this
    /// clip lays them, kept for the last few moments that figures worked out: the figures of a crowd that play the
    /// clip at the same moment (a wave that set off together, soldiers who drew at once), alone or mixed with another
    /// clip, so sample it once. Only the pose channels' blends are kept, which depend on nothing but the clip and the
    /// moment, where a flag's or a field's starts from its node's rest.
    class LaidMoments {
    public:
        /// The blends of `time`, one for each of `TracksWorkedOutInPlay` (unused for those that are not pose
        /// channels), and whether they are known; when not, the caller works them out there, and they are known from
        /// then on. Posing runs on one thread, and a figure reads them only between its own sampling and writing,
        /// which call no hook, so another figure's posing never changes them under a reader.
        std::pair<Vec4*, bool> At(float time);
        void Clear(size_t perMoment);

    private:
        /// Two places for each set of moments, so that two moments of one frame that fall in the same set both stay:
        /// a crowd shows a clip at a few dozen moments a frame, which pushed one another out when there were 32
        /// places of one moment each.
        static constexpr int kSets = 64;
        static constexpr int kMoments = 2 * kSets;
        std::array<uint32_t, kMoments> times_{};
        /// A bit for each place.
        std::array<uint64_t, kMoments / 64> known_{};
        /// A bit for each set: which of its two places was asked for last, so that a new moment takes the other.
        uint64_t lastWay_ = 0;
        size_t perMoment_ = 0;
        /// Room for `kMoments`, made when first asked for.
        std::vector<Vec4> blends_;
    };
    LaidMoments& LaidAtFullWeight() const { return laid_; }

    /// What a fade from another clip into this one gives the pose channels of both, kept for the last few fades that
    /// figures worked out: a crowd's figures that take the same turn fade from the same moment of one clip into the
    /// start of another at the same pace, and so show one fade at the same moments, which depend on nothing but the
    /// two clips, their moments and their weights.
    class Fades {
    public:
        /// A fade, by the bits of its moments and weights: this clip's first, the other's second.
        struct Key {
            uint64_t other = 0;
            std::array<uint32_t, 4> bits{};

            static Key Of(const AnimationClip& other, float time, float weight, float otherTime, float otherWeight);
            bool operator==(const Key&) const = default;
        };
        /// What the fade gives one target's binding: the blend that posing compares with the one written.
        struct Blend {
            Vec4 value;
            int targetId = 0;
        };
        /// The blends of a fade kept, in the order of this clip's tracks and then the other's new targets; null when it
        /// is not kept.
        const std::vector<Blend>* Find(const Key& key);
        /// Room for a fade that is not kept, which the caller fills; it is kept from then on.
        std::vector<Blend>& Keep(const Key& key);
        void Clear();

    private:
        static constexpr int kSets = 16;
        static constexpr int kPlaces = 2 * kSets;
        static uint32_t SetOf(const Key& key);
        std::array<Key, kPlaces> keys_{};
        /// A bit for each place.
        uint32_t known_ = 0;
        /// A bit for each set: which of its two places was asked for last, so that a new fade takes the other.
        uint32_t lastWay_ = 0;
        /// Made when first kept.
        std::vector<std::vector<Blend>> blends_;
    };
    Fades& FadesInto() const { return fades_; }

    /// What working out a moment laid alone reads of a pose channel among the tracks worked out in play, with a copy
    /// of its keys among the others', so that the clip's figures read few lines of it.
    struct LaidTrack {
        uint32_t firstKey = 0;
        uint32_t keyCount = 0;
        /// The track's place among `TracksWorkedOutInPlay`.
        uint32_t slot = 0;
        ClipChannel channel = ClipChannel::Rotation;
        /// As the track's.
        int16_t timeline = -1;
        int8_t turnAxis = -1;
    };
    /// In the order of `TracksWorkedOutInPlay`.
    const std::vector<LaidTrack>& TracksLaidAlone() const { return laidTracks_; }
    std::span<const ClipKey> KeysOf(const LaidTrack& track) const {
        return {laidKeys_.data() + track.firstKey, track.keyCount};
    }

private:
    bool repeatsTargets_ = true;
    int timelineCount_ = 0;
    std::vector<uint32_t> workedOutInPlay_;
    std::vector<LaidTrack> laidTracks_;
    std::vector<ClipKey> laidKeys_;
    uint64_t loadNumber_ = 0;
    mutable LaidMoments laid_;
    mutable Fades fades_;
};

}  // namespace engine
