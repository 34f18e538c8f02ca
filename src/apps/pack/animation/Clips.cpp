#include "apps/pack/animation/Clips.h"

namespace pack {

using namespace engine;

namespace {

List<ClipKey>& KeysOf(ClipSource& clip, const ClipTarget& target) {
    const int index = clip.tracks.FindIndex([&](const ClipTrack& track) { return track.target == target; });
    return (index >= 0 ? clip.tracks[index] : clip.tracks.emplace_back(ClipTrack{target})).keys;
}

/// `written` may name the ease that leads to the key. Step holds the value before, and then jumps.
void AddKey(List<ClipKey>& keys, float time, Vec4 value, const Yaml& written, Ease usualEase) {
    const bool steps = written.Text("ease", "") == "Step";
    if (steps && !keys.IsEmpty()) keys.Add({time, keys.Last().value, Ease::Linear});
    keys.Add({time, value, steps ? Ease::Linear : written.Get("ease", usualEase)});
}

/// Each key is a whole pose: a bone that only other keys name is at its base or at rest.
void ReadKeys(ClipSource& clip, const Yaml& definition, const Definitions& definitions) {
    const Pose base = definition.Find("base") ? definitions.ReadPose(definition["base"]) : Pose();
    const auto moments = ByTime(definition.Find("keys"));
    List<Pose> poses;
    Pose fallback = base;
    for (const auto& [time, written] : moments) {
        poses.Add(definitions.ReadPose(*written));
        for (const auto& [target, value] : poses.Last()) {
            if (target.IsPose() && !fallback.Contains(target)) fallback.Set(target, target.Neutral());
        }
    }
    for (int index = 0; const auto& [time, written] : moments) {
        Pose whole = fallback;
        for (const auto& [target, value] : poses[index++]) whole.Set(target, value);
        for (const auto& [target, value] : whole) {
            AddKey(KeysOf(clip, target), time, value, *written, definition.Get("ease", Ease::Unset));
        }
    }
    if (!moments.IsEmpty()) return;
    for (const auto& [target, value] : base) {
        if (List<ClipKey>& keys = KeysOf(clip, target); keys.IsEmpty()) keys.Add({0, value});
    }
}

void ReadCurve(ClipSource& clip, const Yaml& curve, Ease usualEase) {
    const ClipTarget target = ParseTarget(curve);
    List<ClipKey>& keys = KeysOf(clip, target);
    keys.Clear();
    for (const auto& [time, written] : ByTime(&curve)) {
        AddKey(keys, time, ParseValue(target, written->IsMap() ? (*written)["value"] : *written), *written, usualEase);
    }
    if (keys.IsEmpty()) curve.Fail("a curve needs a key");
}

void Retime(ClipSource& clip, float factor, float offset) {
    for (TimedCall& event : clip.events) event.time = event.time * factor + offset;
    for (ClipTrack& track : clip.tracks) {
        for (ClipKey& key : track.keys) key.time = key.time * factor + offset;
    }
}

void Reverse(ClipSource& clip) {
    Retime(clip, -1, clip.length);
    for (ClipTrack& track : clip.tracks) {
        std::ranges::reverse(track.keys);
        // An ease belongs to the later key of its stretch.
        for (int index = track.keys.Count() - 1; index > 0; --index)
            track.keys[index].ease = track.keys[index - 1].ease;
    }
}

void Mirror(ClipSource& clip) {
    for (ClipTrack& track : clip.tracks) {
        track.target = Mirrored(track.target);
        for (ClipKey& key : track.keys) key.value = Mirrored(track.target, key.value);
    }
}

void Exaggerate(ClipSource& clip, float amount) {
    for (ClipTrack& track : clip.tracks) {
        if (!track.target.IsPose()) continue;
        for (ClipKey& key : track.keys) key.value = glm::mix(track.target.Neutral(), key.value, amount);
    }
}

ClipSource Inherit(const Yaml& definition, const Definitions& definitions) {
    const Yaml* from = definition.Find("from");
    if (!from) return {};
    ClipSource clip = definitions.Follow(*from, [&](const Yaml& other) { return ReadClip(other, definitions); });
    const float length = definition.Float("length", clip.length);
    if (clip.length > 0) Retime(clip, length / clip.length, 0);
    clip.length = length;
    return clip;
}

void SettleLength(ClipSource& clip, const Yaml& definition) {
    float end = clip.length;
    for (const ClipTrack& track : clip.tracks) end = Max(end, track.keys.Last().time);
    for (const TimedCall& event : clip.events) end = Max(end, event.time);
    clip.length = definition.Float("length", end);
    if (end > clip.length && !Approximately(end, clip.length))
        definition["length"].Fail("a key or event lies beyond the length");

    clip.loop = definition.Bool("loop", clip.loop);
    for (ClipTrack& track : clip.tracks) {
        const bool isOpen = track.keys.Count() > 1 && !Approximately(track.keys.Last().time, clip.length);
        if (clip.loop && isOpen) track.keys.Add({clip.length, track.keys.First().value, track.keys.First().ease});
    }
}

}  // namespace

List<std::pair<float, const Yaml*>> ByTime(const Yaml* map) {
    List<std::pair<float, const Yaml*>> members;
    if (!map) return members;
    for (const Yaml& member : map->Members()) {
        members.Add({Yaml(member.Key(), member.KeyPlace()).Float(), &member});
        if (members.Last().first < 0) member.Fail("a time cannot be negative");
    }
    members.SortBy([](const auto& member) { return member.first; });
    return members;
}

List<TimedCall> ReadCalls(const Yaml* map) {
    List<TimedCall> calls;
    for (const auto& [time, written] : ByTime(map)) {
        for (const Yaml& call : written->OneOrMany()) {
            if (call.IsScalar()) {
                calls.Add({time, call.Text()});
            } else {
                for (const Yaml& member : call.Members()) calls.Add({time, member.Key(), member.ToJson()});
            }
        }
    }
    return calls;
}

ClipSource ReadClip(const Yaml& definition, const Definitions& definitions) {
    definition.AllowKeys(
        {"from", "length", "loop", "ease", "base", "keys", "curves", "hold", "events", "mirror", "reverse", "amount"});
    if (definition.Find("from") && definition.Find("keys"))
        definition.Fail("change a clip with curves or hold, not keys");

    ClipSource clip = Inherit(definition, definitions);
    ReadKeys(clip, definition, definitions);
    if (const Yaml* curves = definition.Find("curves")) {
        for (const Yaml& curve : curves->Members()) ReadCurve(clip, curve, definition.Get("ease", Ease::Unset));
    }
    if (definition.Find("events")) clip.events = ReadCalls(definition.Find("events"));
    SettleLength(clip, definition);

    if (definition.Bool("mirror", false)) Mirror(clip);
    if (definition.Bool("reverse", false)) Reverse(clip);
    if (definition.Find("amount")) Exaggerate(clip, definition["amount"].Float());
    if (const Yaml* held = definition.Find("hold")) {
        for (const auto& [target, value] : definitions.ReadPose(*held)) KeysOf(clip, target) = {{0, value}};
    }
    clip.events.SortBy([](const TimedCall& event) { return event.time; });
    return clip;
}

}  // namespace pack
