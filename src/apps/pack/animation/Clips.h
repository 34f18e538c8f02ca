#pragma once

#include "apps/pack/animation/Poses.h"

namespace pack {

/// The fields of an AnimationClip.
struct ClipSource {
    float length = 0;
    bool loop = false;
    engine::List<engine::ClipTrack> tracks;
    engine::List<engine::TimedCall> events;

    void Describe(engine::Fields& fields) { FIELDS(length, loop, tracks, events); }
};

ClipSource ReadClip(const Yaml& definition, const Definitions& definitions);

/// The members of a map whose keys are seconds, in order of time; none for null.
engine::List<std::pair<float, const Yaml*>> ByTime(const Yaml* map);
/// Reads a map from seconds to `Method`, `{Method: argument}` or a list of those.
engine::List<engine::TimedCall> ReadCalls(const Yaml* map);

}  // namespace pack
