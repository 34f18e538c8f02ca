/*
 * Answers containment, overlap and ray questions for rectangles and boxes, mostly by comparing
 * their lowest and highest corners. A `Rect` leaves out its upper edges, while a `Bounds` includes
 * all its faces. The codec at the end stores a `Rect` as an array of exactly four numbers and
 * throws on any other shape.
 */
#include "engine/base/Rect.h"

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace engine {

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Raising the upper corner to `min` keeps the size from going negative: for 0 to 2 and 5 to 7,
    // both ends become 5 and the width 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Ray::Ray(Vec3 from, Vec3 along) : origin(from), direction(Normalized(along)) {}

// Grows this box by the other's size and tests the other's center, so boxes that just touch
// overlap: sizes 2 and 4 meet at a distance of 3.
bool Bounds::Overlaps(const Bounds& other) const { return Bounds{center, size + other.size}.Contains(other.center); }

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

// Narrows the stretch of the ray that lies between both faces on every axis; what remains is
// inside the box.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 gives 0 from inside, and makes a box behind the ray a miss, as `leave` ends up
    // negative.
    float enter = 0;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing by its speed would give
        // infinities or NaN.
        if (speed == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        // A negative speed meets the upper face first, hence the smaller quotient for entering and
        // the larger for leaving.
        enter = engine::Max(enter, engine::Min(toMin / speed, toMax / speed));
        leave = engine::Min(leave, engine::Max(toMin / speed, toMax / speed));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void Bounds::Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Json Codec<Rect>::Write(const Rect& value) { return Json::Array({value.x, value.y, value.width, value.height}); }

Rect Codec<Rect>::Read(const Json& json) {
    if (!json.IsArray() || json.Count() != 4) throw Error("expected [x, y, width, height] but found " + json.Dump());
    return {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json[3].AsFloat()};
}

}  // namespace engine
