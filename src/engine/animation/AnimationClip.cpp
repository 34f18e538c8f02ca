/*
 * Works out on loading what posing would otherwise repeat for each figure: key slopes, target
 * numbers, held poses, shared key times and a packed copy of the pose keys. Loading also empties
 * two small caches, one of blends by moment and one of fades, whose places posing then fills. In
 * both, a hash picks a set of two places, and the one used less recently gives way. They match on
 * exact bits, so a hit stands for the very inputs worked out before.
 */
#include "engine/animation/AnimationClip.h"

#include <cstring>
#include <unordered_set>

namespace engine {
namespace {

// The size is read before the insertion, so new names get 0, 1, 2 and so on. Rigs index an array
// by this number, so it must stay dense.
int IdOf(const ClipTarget& target) {
    static std::unordered_map<std::string, int> ids;
    return ids.try_emplace(target.Name(), static_cast<int>(ids.size())).first->second;
}

// Two keys at one time would divide by zero, so they count as level.
Vec4 SlopeBetween(const ClipKey& from, const ClipKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec4(0);
}

/// The harmonic mean, which is level at a turning point, so that motion never overshoots a key.
Vec4 SmoothSlope(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int axis = 0; axis < 4; ++axis) {
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs or a level side fail the test,
        // which also keeps the divisor from being zero.
        const float product = before[axis] * after[axis];
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

// Needs at least one key. Without a loop, the end keys' slopes are left as they are, zero in a
// fresh key.
void DeriveSlopes(List<ClipKey>& keys, bool loop) {
    const int last = keys.Count() - 1;
    for (int index = 1; index < last; ++index) {
        keys[index].slope =
            SmoothSlope(SlopeBetween(keys[index - 1], keys[index]), SlopeBetween(keys[index], keys[index + 1]));
    }
    if (!loop || last == 0) return;
    // In a loop the last key and the first are one moment, so both take the slope between the
    // final stretch and the opening one.
    keys[0].slope = SmoothSlope(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
    keys[last].slope = keys[0].slope;
}

/// The one axis about which the keys turn, or -1. A zero of either sign, in every key's value and slope, stays a zero
/// at every moment between them.
int TurnAxisOf(const List<ClipKey>& keys) {
    int axis = -1;
    for (int each = 0; each < 3; ++each) {
        if (keys.All([each](const ClipKey& key) { return key.value[each] == 0 && key.slope[each] == 0; })) continue;
        // A second turning axis rules out the shortcut, so the caller converts all three angles.
        if (axis >= 0) return -1;
        axis = each;
    }
    return axis;
}

}  // namespace

REGISTER_CLASS(AnimationClip);

std::string ClipTarget::Name() const {
    return node + "." + (channel == ClipChannel::Field ? field : ToString(channel));
}

void ClipTrack::Describe(Fields& fields) {
    fields.Add("node", target.node);
    fields.Add("channel", target.channel);
    fields.Add("field", target.field);
    FIELDS(keys);
}

// With a length of 2, a loop shows 5 as 1 and -0.5 as 1.5, since the floor rounds down. Without a
// loop, time stops at either end.
float AnimationClip::Wrap(float seconds) const {
    return loop && length > 0 ? seconds - std::floor(seconds / length) * length : Clamp(seconds, 0, length);
}

void AnimationClip::CallEvents(Entity& receiver, float from, float to, const std::function<bool()>& interrupted) const {
    if (events.IsEmpty()) return;
    // With a length of 2, an event at 2 belongs to round 0 but is due as round 1 starts. Play from
    // 2 to 2.5 must therefore begin its search at round 0.
    const bool repeats = loop && length > 0;
    // An event at the very end of a round lies on the start of the next.
    const int firstRound = repeats ? Max(0, FloorToInt(from / length) - 1) : 0;
    const int lastRound = repeats ? FloorToInt(to / length) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const TimedCall& event : events) {
            const float due = static_cast<float>(round) * length + event.time;
            // Leaving out the end means that an event on the border of two successive spans is
            // called once, by the later span.
            if (due < from || due >= to) continue;
            Guard(event.method, [&] { receiver.CallMethod(event.method, event.argument); });
            if (interrupted()) return;
        }
    }
}

std::pair<Vec4*, bool> AnimationClip::LaidMoments::At(float time) {
    uint32_t bits = 0;
    std::memcpy(&bits, &time, sizeof(float));
    // The moments of one frame differ in their low bits as much as in their high ones.
    const uint32_t set = (bits * 0x9E3779B1u) >> 26;
    // The shift by 26 leaves six bits, which number 64 sets, so the two must change together.
    static_assert(kSets == 64);
    if (blends_.empty()) blends_.resize(perMoment_ * kMoments);
    // The known bit matters because an empty place holds zero bits, which would otherwise pass for
    // time 0.
    const auto isKnown = [&](uint32_t slot) { return (known_[slot / 64] >> (slot % 64) & 1) && times_[slot] == bits; };
    const uint64_t setBit = uint64_t{1} << set;
    uint32_t slot = 2 * set;
    const bool known = isKnown(slot) || isKnown(++slot);
    // A new moment takes the place that was not asked for last.
    if (!known) slot = 2 * set + ((lastWay_ & setBit) ? 0 : 1);
    lastWay_ = (slot & 1) ? lastWay_ | setBit : lastWay_ & ~setBit;
    Vec4* const blends = blends_.data() + slot * perMoment_;
    if (known) return {blends, true};
    // Marked before the blends exist, so the caller must fill them before anyone asks for this
    // moment again.
    known_[slot / 64] |= uint64_t{1} << (slot % 64);
    times_[slot] = bits;
    return {blends, false};
}

// The old times may stay, as no place counts without its known bit. The blends go because their
// spacing depends on `perMoment`.
void AnimationClip::LaidMoments::Clear(size_t perMoment) {
    known_ = {};
    lastWay_ = 0;
    perMoment_ = perMoment;
    blends_.clear();
}

AnimationClip::Fades::Key AnimationClip::Fades::Key::Of(const AnimationClip& other, float time, float weight,
                                                        float otherTime, float otherWeight) {
    // The load number, unlike an address, cannot match a later clip that lands in the same memory.
    Key key{.other = other.LoadNumber()};
    const std::array<float, 4> numbers{time, weight, otherTime, otherWeight};
    std::memcpy(key.bits.data(), numbers.data(), sizeof(numbers));
    return key;
}

uint32_t AnimationClip::Fades::SetOf(const Key& key) {
    uint32_t mixed = static_cast<uint32_t>(key.other);
    // Multiplying after each number makes their order count. Only the set depends on this, as
    // `Find` compares the whole key.
    for (const uint32_t bits : key.bits) mixed = (mixed ^ bits) * 0x9E3779B1u;
    static_assert(kSets == 16);
    return mixed >> 28;
}

const std::vector<AnimationClip::Fades::Blend>* AnimationClip::Fades::Find(const Key& key) {
    const uint32_t set = SetOf(key);
    for (uint32_t slot = 2 * set; slot < 2 * set + 2; ++slot) {
        if (!((known_ >> slot) & 1) || !(keys_[slot] == key)) continue;
        lastWay_ = (slot & 1) ? lastWay_ | (1u << set) : lastWay_ & ~(1u << set);
        return &blends_[slot];
    }
    return nullptr;
}

std::vector<AnimationClip::Fades::Blend>& AnimationClip::Fades::Keep(const Key& key) {
    if (blends_.empty()) blends_.resize(kPlaces);
    const uint32_t set = SetOf(key);
    // A new fade takes the place that was not asked for last.
    const uint32_t slot = 2 * set + ((lastWay_ >> set) & 1 ? 0 : 1);
    lastWay_ = (slot & 1) ? lastWay_ | (1u << set) : lastWay_ & ~(1u << set);
    known_ |= 1u << slot;
    keys_[slot] = key;
    // Emptied because the caller appends, and blends of the fade that was here before would
    // otherwise remain in front.
    blends_[slot].clear();
    return blends_[slot];
}

void AnimationClip::Fades::Clear() {
    known_ = 0;
    lastWay_ = 0;
    blends_.clear();
}

void AnimationClip::OnLoaded() {
    std::unordered_set<int> targets;
    bool repeats = false;
    // One track of each set of key times.
    List<const ClipTrack*> timelines;
    const auto sameTimes = [](const ClipTrack& one, const ClipTrack& other) {
        return one.keys.Count() == other.keys.Count() &&
               std::equal(one.keys.begin(), one.keys.end(), other.keys.begin(), [](const ClipKey& a, const ClipKey& b) {
                   return std::memcmp(&a.time, &b.time, sizeof(float)) == 0;
               });
    };
    static uint64_t loads = 0;
    // Numbers start at 1, leaving 0 for a clip that never loaded, and a reload makes rigs lay the
    // clip afresh.
    loadNumber_ = ++loads;
    workedOutInPlay_.clear();
    for (ClipTrack& track : tracks) {
        if (track.keys.IsEmpty()) throw Error(fmt::format("{} has no keys", track.target.Name()));
        track.targetId = IdOf(track.target);
        if (!targets.insert(track.targetId).second) repeats = true;
        // Must come before the test for held tracks, which reads the slopes: a slope bends the
        // line even between equal values.
        DeriveSlopes(track.keys, loop);
        const ClipKey& first = track.keys.First();
        const bool holds =
            track.keys.All([&](const ClipKey& key) { return key.value == first.value && key.slope == Vec4(0); });
        track.heldValue = holds ? std::optional(first.value) : std::nullopt;
        track.heldAlone.reset();
        track.timeline = -1;
        track.turnAxis = -1;
        if (holds) {
            const ClipChannel channel = track.target.channel;
            Vec4 value = first.value;
            if (channel == ClipChannel::Rotation) {
                track.heldRotation = FromEuler(Vec3(first.value));
                const Quat& turn = track.heldRotation;
                value = {turn.x, turn.y, turn.z, turn.w};
                // The dot product is just w here. A turn of 270 degrees about one axis has w =
                // cos(135°), below zero, so it is negated to the equal turn of -90.
                if (glm::dot(value, NoChange(channel)) < 0) value = -value;
            }
            if (track.target.IsPose()) {
                track.heldAlone = LaidAlone(NoChange(channel), value, 1);
                continue;
            }
        }
        // Held flags and fields are listed too, as their blends start from the node's rest, which
        // the clip cannot know.
        workedOutInPlay_.push_back(static_cast<uint32_t>(&track - tracks.data()));
        if (holds) continue;
        track.turnAxis = track.target.channel == ClipChannel::Rotation ? TurnAxisOf(track.keys) : -1;
        // Tracks with times A, B and A get 0, 1 and 0. Rigs keep one moment for each number.
        const int shared = timelines.FindIndex([&](const ClipTrack* other) { return sameTimes(track, *other); });
        track.timeline = shared >= 0 ? shared : timelines.Count();
        if (shared < 0) timelines.Add(&track);
    }
    laidTracks_.clear();
    laidKeys_.clear();
    for (size_t slot = 0; slot < workedOutInPlay_.size(); ++slot) {
        const ClipTrack& track = tracks[static_cast<int>(workedOutInPlay_[slot])];
        // `slot` still counts the flags and fields skipped here, so it matches the track's place
        // in each kept set of blends.
        if (!track.target.IsPose()) continue;
        laidTracks_.push_back({.firstKey = static_cast<uint32_t>(laidKeys_.size()),
                               .keyCount = static_cast<uint32_t>(track.keys.Count()),
                               .slot = static_cast<uint32_t>(slot),
                               .channel = track.target.channel,
                               .timeline = static_cast<int16_t>(track.timeline),
                               .turnAxis = static_cast<int8_t>(track.turnAxis)});
        laidKeys_.insert(laidKeys_.end(), track.keys.begin(), track.keys.end());
    }
    repeatsTargets_ = repeats;
    timelineCount_ = timelines.Count();
    laid_.Clear(workedOutInPlay_.size());
    // A fade's key names only the other clip, so fades kept from this clip's earlier load would
    // still match if they stayed.
    fades_.Clear();
}

}  // namespace engine
