/*
 * Evaluates a curve through keyframes and converts it to and from JSON. Evaluate finds the two
 * keys around a time and hands them to Hermite, which relies on keys_ being in order of time, so
 * the constructor and AddKey keep that order. Reading fills in smooth slopes for keys that come
 * without them, once the whole list is known.
 */
#include "engine/base/Curve.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

float SlopeBetween(const Keyframe& from, const Keyframe& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

// A cubic through both values: SmoothStep joins them with level ends, and the bend adds the
// slopes. Multiplying by the span turns slopes per unit of time into slopes per unit of t.
// Evaluate passes keys with from.time <= time < to.time, so the span is not zero.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float bend = t * (1 - t) * ((1 - t) * from.outSlope - t * to.inSlope);
    return SmoothStep(from.value, to.value, t) + bend * span;
}

float SmoothSlope(const std::vector<Keyframe>& keys, size_t index) {
    const size_t last = keys.size() - 1;
    // The clamped neighbours make an end key compare with itself, which gives 0, so a lone key is
    // level.
    const float before = SlopeBetween(keys[Max(index, 1u) - 1], keys[index]);
    const float after = SlopeBetween(keys[index], keys[Min(index + 1, last)]);
    if (index == 0) return after;
    if (index == last) return before;
    // The harmonic mean, and a level key at each peak, keep the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

constexpr std::string_view kStep = "step";

Json WriteSlope(float slope) { return std::isinf(slope) ? Json(kStep) : Json(slope); }
float ReadSlope(const Json& json) { return json == Json(kStep) ? kInfinity : json.AsFloat(); }

Keyframe ReadKey(const Json& json) {
    const int count = json.Count();
    if (!json.IsArray() || count < 2 || count > 4) throw Error(json.Dump() + " is not a key of a curve");
    if (count == 2) return {json[0].AsFloat(), json[1].AsFloat()};
    // With three entries, json[count - 1] is json[2] again, so one slope serves both sides.
    return {json[0].AsFloat(), json[1].AsFloat(), ReadSlope(json[2]), ReadSlope(json[count - 1])};
}

}  // namespace

// Keys already in order of time are taken as they are, which is where adding them one by one would put them.
Curve::Curve(const std::vector<Keyframe>& keys) {
    if (!std::ranges::is_sorted(keys, {}, &Keyframe::time)) {
        for (const Keyframe& key : keys) AddKey(key);
        return;
    }
    keys_ = keys;
}

// Every particle system starts with one of each of these, so each is made in a single allocation.
Curve Curve::Constant(float value) {
    Curve curve;
    curve.keys_ = {Keyframe{0, value}};
    return curve;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    const Keyframe start{startTime, startValue, slope, slope};
    const Keyframe end{endTime, endValue, slope, slope};
    Curve curve;
    // Swapping the ends keeps the order of time; the slope is the same in either direction.
    curve.keys_ = endTime < startTime ? std::vector{end, start} : std::vector{start, end};
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key strictly after the time, so where several keys share a time the last of them
    // counts from that moment on.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    return Hermite(*(next - 1), *next, time);
}

void Curve::AddKey(Keyframe key) { keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Keyframe::time), key); }

Json Codec<Curve>::Write(const Curve& value) {
    Json keys = Json::Array();
    for (const Keyframe& key : value.Keys())
        keys.Add(Json::Array({key.time, key.value, WriteSlope(key.inSlope), WriteSlope(key.outSlope)}));
    return keys;
}

Curve Codec<Curve>::Read(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsNumber()) return Curve::Constant(json.AsFloat());
    std::vector<Keyframe> keys;
    for (const Json& key : json.Items()) keys.push_back(ReadKey(key));
    if (!std::ranges::is_sorted(keys, {}, &Keyframe::time)) throw Error("a curve's keys must be in order of time");
    // SmoothSlope reads just times and values, so slopes filled in earlier do not affect later
    // keys.
    for (int index = 0; index < json.Count(); ++index) {
        if (json[index].Count() == 2) keys[index].inSlope = keys[index].outSlope = SmoothSlope(keys, index);
    }
    return Curve(keys);
}

}  // namespace engine
